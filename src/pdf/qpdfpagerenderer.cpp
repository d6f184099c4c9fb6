#include "qpdfpagerenderer.h"

#include "pdf/qpdfpagerenderer_p.h"

void QPdfPageRendererPrivate::handleNextRequest()
{
    if (requestQueue.isEmpty())
        return;
    const PageRequest request = requestQueue.dequeue();
    pendingRequests.append(request);
    QMetaObject::invokeMethod(renderWorker.get(), "requestPage", Qt::QueuedConnection, Q_ARG(quint64, request.id),
                              Q_ARG(int, request.pageNumber), Q_ARG(QSize, request.imageSize),
                              Q_ARG(QPdfDocumentRenderOptions, request.options));
}

void QPdfPageRendererPrivate::requestRendered(int page, QSize imageSize, const QImage& image,
                                              QPdfDocumentRenderOptions options, quint64 requestId)
{
    Q_Q(QPdfPageRenderer);
    for (int i = 0; i < pendingRequests.size(); ++i) {
        if (pendingRequests.at(i).sameRender(page, imageSize, options)) {
            pendingRequests.remove(i);
            break;
        }
    }
    emit q->pageRendered(page, imageSize, image, options, requestId);
    handleNextRequest();
}

void QPdfPageRendererPrivate::documentStatusChanged()
{
    // A request whose turn came while the document was not ready is never
    // rendered; kept as pending, it would swallow every later equal request
    // and leave that page blank in the next file. Drop it with the file.
    if (document && document->status() == QPdfDocument::Ready)
        return;
    requestQueue.clear();
    pendingRequests.clear();
}

QPdfPageRenderer::QPdfPageRenderer(QObject* parent)
    : QObject(*new QPdfPageRendererPrivate, parent)
{
    Q_D(QPdfPageRenderer);
    qRegisterMetaType<QPdfDocumentRenderOptions>("QPdfDocumentRenderOptions");
    qRegisterMetaType<quint64>("quint64");
    // Direct in the single-threaded mode; queued back to this thread when the
    // worker runs on its own.
    connect(d->renderWorker.get(), &RenderWorker::pageRendered, this,
            [d](int page, QSize size, const QImage& image, QPdfDocumentRenderOptions options, quint64 id) {
                d->requestRendered(page, size, image, options, id);
            });
}

QPdfPageRenderer::~QPdfPageRenderer()
{
    Q_D(QPdfPageRenderer);
    if (d->renderThread) {
        d->renderThread->quit();
        d->renderThread->wait();
        delete d->renderThread;
        d->renderThread = nullptr;
    }
    d->renderWorker.reset();
}

QPdfDocument* QPdfPageRenderer::document() const
{
    Q_D(const QPdfPageRenderer);
    return d->document;
}

void QPdfPageRenderer::setDocument(QPdfDocument* document)
{
    Q_D(QPdfPageRenderer);
    if (d->document == document)
        return;
    disconnect(d->documentStatusChangedConnection);
    d->document = document;
    if (document) {
        d->documentStatusChangedConnection =
            connect(document, &QPdfDocument::statusChanged, this, [d] { d->documentStatusChanged(); });
    }
    d->documentStatusChanged();
    emit documentChanged(document);
    d->renderWorker->setDocument(document);
}

QPdfPageRenderer::RenderMode QPdfPageRenderer::renderMode() const
{
    Q_D(const QPdfPageRenderer);
    return d->renderMode;
}

void QPdfPageRenderer::setRenderMode(RenderMode mode)
{
    Q_D(QPdfPageRenderer);
    if (d->renderMode == mode)
        return;
    d->renderMode = mode;
    emit renderModeChanged(mode);

    if (mode == MultiThreadedRenderMode) {
        d->renderThread = new QThread;
        d->renderWorker->moveToThread(d->renderThread);
        d->renderThread->start(QThread::InheritPriority);
    } else if (d->renderThread) {
        // Only the worker's own thread may push it elsewhere. Requests it has
        // not run yet travel with it and run here.
        RenderWorker* worker = d->renderWorker.get();
        QThread* home = thread();
        QMetaObject::invokeMethod(worker, [worker, home] { worker->moveToThread(home); },
                                  Qt::BlockingQueuedConnection);
        d->renderThread->quit();
        d->renderThread->wait();
        delete d->renderThread;
        d->renderThread = nullptr;
    }
}

quint64 QPdfPageRenderer::requestPage(int pageNumber, QSize imageSize, QPdfDocumentRenderOptions options)
{
    Q_D(QPdfPageRenderer);
    if (!d->document || d->document->status() != QPdfDocument::Ready)
        return 0;
    for (const QPdfPageRendererPrivate::PageRequest& pending : qAsConst(d->pendingRequests)) {
        if (pending.sameRender(pageNumber, imageSize, options))
            return pending.id;
    }
    QPdfPageRendererPrivate::PageRequest request;
    request.id = d->requestIdCounter++;
    request.pageNumber = pageNumber;
    request.imageSize = imageSize;
    request.options = options;
    d->requestQueue.enqueue(request);
    d->handleNextRequest();
    return request.id;
}
