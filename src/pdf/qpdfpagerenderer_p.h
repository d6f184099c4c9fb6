#ifndef NORVANE_PDF_QPDFPAGERENDERER_P_H
#define NORVANE_PDF_QPDFPAGERENDERER_P_H

#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagerenderer.h"
#include "pdf/renderworker.h"

#include <QtCore/private/qobject_p.h>

#include <QPointer>
#include <QQueue>
#include <QThread>

#include <memory>

class QPdfPageRendererPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QPdfPageRenderer)

public:
    struct PageRequest {
        quint64 id = 0;
        int pageNumber = 0;
        QSize imageSize;
        QRect area; // the part of the page image drawn
        QPdfDocumentRenderOptions options;

        bool sameRender(int page, QSize size, const QRect& part,
                        QPdfDocumentRenderOptions opts) const
        {
            return pageNumber == page && imageSize == size && area == part && options == opts;
        }
    };

    static QPdfPageRendererPrivate* get(QPdfPageRenderer* renderer) { return renderer->d_func(); }

    void handleNextRequest();
    void requestRendered(int page, QSize imageSize, const QImage& image,
                         QPdfDocumentRenderOptions options, quint64 requestId);
    void requestDone(quint64 requestId);
    // Drops every request of the current file, the one under way included.
    void dropRequests();
    void documentStatusChanged();

    QPdfPageRenderer::RenderMode renderMode = QPdfPageRenderer::SingleThreadedRenderMode;
    QPointer<QPdfDocument> document;
    QMetaObject::Connection documentStatusChangedConnection;
    // Requests wait here until the worker is idle, so that one given up
    // before its turn costs nothing.
    QQueue<PageRequest> requestQueue;
    // The request handed to the worker; id 0 when none, or when it was given
    // up (its result is then dropped).
    PageRequest current;
    // The id the worker is busy with, 0 while it is idle.
    quint64 workerBusyWith = 0;
    quint64 requestIdCounter = 1;
    QThread* renderThread = nullptr;
    std::unique_ptr<RenderWorker> renderWorker{new RenderWorker};
};

#endif
