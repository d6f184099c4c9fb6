#include "renderworker.h"

#include "pdf/qpdfdocument.h"

#include <QMutexLocker>

RenderWorker::RenderWorker() = default;

RenderWorker::~RenderWorker() = default;

void RenderWorker::setDocument(QPdfDocument* document)
{
    QMutexLocker lock(&m_mutex);
    if (m_document == document)
        return;
    m_document = document;
}

void RenderWorker::requestPage(quint64 requestId, int page, QSize imageSize, QPdfDocumentRenderOptions options)
{
    QMutexLocker lock(&m_mutex);
    if (!m_document || m_document->status() != QPdfDocument::Ready)
        return;
    const QImage image = m_document->render(page, imageSize, options);
    emit pageRendered(page, imageSize, image, options, requestId);
}
