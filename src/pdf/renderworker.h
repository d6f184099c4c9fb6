#ifndef NORVANE_PDF_RENDERWORKER_H
#define NORVANE_PDF_RENDERWORKER_H

#include "pdf/qpdfdocumentrenderoptions.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

#include <atomic>
#include <mutex>

class QPdfDocument;

// Renders the page requests the page renderer hands it, one at a time, on
// whichever thread it lives on.
//
// Thread safety: the worker only ever touches the document it was given
// under its own mutex, and the renderer hands it a document only while that
// document is ready: it takes it back (waiting for a render under way) before
// the document closes or is destroyed. So a render never runs on a closing
// document, and the worker never reads the document's state from its own
// thread.
class RenderWorker : public QObject
{
    Q_OBJECT

public:
    RenderWorker();
    ~RenderWorker() override;

    // Waits for a render under way. Nothing when unchanged.
    void setDocument(QPdfDocument* document);

    // Thread-safe: the render of this request, if one is under way or
    // waiting, is given up, midway through the page where it has begun.
    void abandon(quint64 requestId);
    void abandonAllBelow(quint64 requestId);

    // Draws the part `area` of the page drawn at imageSize.
    Q_INVOKABLE void requestPage(quint64 requestId, int page, QSize imageSize, QRect area,
                                 QPdfDocumentRenderOptions options);

signals:
    // After a render, with the image (null when the page did not render).
    void pageRendered(int page, QSize imageSize, const QImage& image,
                      QPdfDocumentRenderOptions options, quint64 requestId);
    // After every request, rendered, abandoned or without a document.
    void requestDone(quint64 requestId);

private:
    bool abandoned(quint64 requestId) const;

    Q_DISABLE_COPY(RenderWorker)
    QPdfDocument* m_document = nullptr;
    // A standard mutex, not a QMutex: Qt's futex-based lock is invisible to
    // ThreadSanitizer, which checks this class.
    std::mutex m_mutex;
    std::atomic<quint64> m_abandonedId{0};
    std::atomic<quint64> m_abandonedBelow{0};
};

#endif
