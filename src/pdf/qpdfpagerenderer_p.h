#ifndef NORVANE_PDF_QPDFPAGERENDERER_P_H
#define NORVANE_PDF_QPDFPAGERENDERER_P_H

#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagerenderer.h"
#include "pdf/renderworker.h"

#include <QtCore/private/qobject_p.h>

#include <QPointer>
#include <QQueue>
#include <QThread>
#include <QVector>

#include <memory>

class QPdfPageRendererPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QPdfPageRenderer)

public:
    struct PageRequest
    {
        quint64 id = 0;
        int pageNumber = 0;
        QSize imageSize;
        QPdfDocumentRenderOptions options;

        bool sameRender(int page, QSize size, QPdfDocumentRenderOptions opts) const
        {
            return pageNumber == page && imageSize == size && options == opts;
        }
    };

    static QPdfPageRendererPrivate* get(QPdfPageRenderer* renderer) { return renderer->d_func(); }

    void handleNextRequest();
    void requestRendered(int page, QSize imageSize, const QImage& image, QPdfDocumentRenderOptions options,
                         quint64 requestId);
    void documentStatusChanged();

    QPdfPageRenderer::RenderMode renderMode = QPdfPageRenderer::SingleThreadedRenderMode;
    QPointer<QPdfDocument> document;
    QMetaObject::Connection documentStatusChangedConnection;
    QQueue<PageRequest> requestQueue;
    QVector<PageRequest> pendingRequests;
    quint64 requestIdCounter = 1;
    QThread* renderThread = nullptr;
    std::unique_ptr<RenderWorker> renderWorker{new RenderWorker};
};

#endif
