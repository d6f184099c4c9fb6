/*
 * Renders page requests one at a time under a mutex guarding the document pointer, so setDocument
 * waits for a render under way. Any thread can cancel requests by id through the atomics, which
 * are checked before, during and after each render.
 */
#include "renderworker.h"

#include "pdf/qpdfdocument.h"

RenderWorker::RenderWorker() = default;

RenderWorker::~RenderWorker() = default;

void RenderWorker::setDocument(QPdfDocument* document)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_document = document;
}

void RenderWorker::abandon(quint64 requestId)
{
    m_abandonedId.store(requestId);
}

void RenderWorker::abandonAllBelow(quint64 requestId)
{
    quint64 below = m_abandonedBelow.load();
    // Only raises the threshold: a failed exchange reloads `below`, so with 10 stored a call for 7
    // leaves 10.
    while (below < requestId && !m_abandonedBelow.compare_exchange_weak(below, requestId)) {
    }
}

bool RenderWorker::abandoned(quint64 requestId) const
{
    // Only the latest single id is held; a later abandon() replaces it.
    return requestId == m_abandonedId.load() || requestId < m_abandonedBelow.load();
}

void RenderWorker::requestPage(quint64 requestId, int page, QSize imageSize, QRect area,
                               QPdfDocumentRenderOptions options)
{
    bool rendered = false;
    QImage image;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_document && !abandoned(requestId)) {
            image = m_document->render(page, imageSize, area, options,
                                       [this, requestId] { return abandoned(requestId); });
            rendered = true;
        }
    }
    // Sent without the mutex: a receiver may hand the worker another document.
    if (rendered && !abandoned(requestId))
        emit pageRendered(page, imageSize, image, options, requestId);
    // Sent even when nothing rendered, so every id is accounted for.
    emit requestDone(requestId);
}
