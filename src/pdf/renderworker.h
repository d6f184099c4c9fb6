#ifndef NORVANE_PDF_RENDERWORKER_H
#define NORVANE_PDF_RENDERWORKER_H

#include "pdf/qpdfdocumentrenderoptions.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>

class QPdfDocument;

// Renders the page requests the page renderer hands it, one at a time, on
// whichever thread it lives on.
//
// Thread safety: the worker's own mutex serialises its document pointer
// against a render. The engine below is not thread-safe; every document call
// that reaches it (render, sizes, text, word lookup, search) holds the PDF
// layer's process-wide lock for its whole length, so a render on this thread
// never overlaps a text lookup on the GUI thread.
class RenderWorker : public QObject
{
    Q_OBJECT

public:
    RenderWorker();
    ~RenderWorker() override;

    // Nothing when unchanged. Never call it from a slot of pageRendered: the
    // signal is sent with the mutex held.
    void setDocument(QPdfDocument* document);

    Q_INVOKABLE void requestPage(quint64 requestId, int page, QSize imageSize, QPdfDocumentRenderOptions options);

signals:
    void pageRendered(int page, QSize imageSize, const QImage& image, QPdfDocumentRenderOptions options,
                      quint64 requestId);

private:
    Q_DISABLE_COPY(RenderWorker)
    QPointer<QPdfDocument> m_document;
    QMutex m_mutex;
};

#endif
