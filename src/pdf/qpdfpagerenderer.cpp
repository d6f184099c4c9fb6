/*
 * Queues page render requests and runs them one at a time on a RenderWorker, either on this
 * object's thread or on a "pdf-render" thread of its own. requestPage merges a request with an
 * identical running or waiting one and returns its id; handleNextRequest hands the next request to
 * the worker only while workerBusyWith is 0. The worker answers with pageRendered and then
 * requestDone, which frees it and starts the next request. current holds the request whose image
 * is still wanted: cancelling or dropping clears it, so a late image is discarded. The worker
 * holds the document only while it is Ready.
 */
#include "qpdfpagerenderer.h"

#include "pdf/qpdfpagerenderer_p.h"

#include <limits>

void QPdfPageRendererPrivate::handleNextRequest()
{
    // workerBusyWith stays set until the worker's requestDone, even after a cancel clears current,
    // so a request given up still keeps the next one waiting until the worker finishes it.
    if (workerBusyWith != 0 || requestQueue.isEmpty())
        return;
    current = requestQueue.dequeue();
    workerBusyWith = current.id;
    // Queued even when the worker lives on this thread, so requestPage returns the id before any
    // image can arrive.
    QMetaObject::invokeMethod(renderWorker.get(), "requestPage", Qt::QueuedConnection,
                              Q_ARG(quint64, current.id), Q_ARG(int, current.pageNumber),
                              Q_ARG(QSize, current.imageSize), Q_ARG(QRect, current.area),
                              Q_ARG(QPdfDocumentRenderOptions, current.options));
}

void QPdfPageRendererPrivate::requestRendered(int page, QSize imageSize, const QImage& image,
                                              QPdfDocumentRenderOptions options, quint64 requestId)
{
    Q_Q(QPdfPageRenderer);
    // A result of a request given up, or of a file closed since, is dropped.
    if (current.id != requestId)
        return;
    // Cleared before the emit, so a handler asking for the same render again gets a new request
    // rather than this finished id.
    current = PageRequest();
    emit q->pageRendered(page, imageSize, image, options, requestId);
}

void QPdfPageRendererPrivate::requestDone(quint64 requestId)
{
    if (current.id == requestId)
        current = PageRequest();
    // Only the request the worker was busy with frees it; the next waiting request starts straight
    // away.
    if (workerBusyWith == requestId)
        workerBusyWith = 0;
    handleNextRequest();
}

void QPdfPageRendererPrivate::dropRequests()
{
    requestQueue.clear();
    current = PageRequest();
    // Every id handed out so far is below the counter, so all of them are abandoned while ids
    // issued later still run; with the counter at 7, ids up to 6 are abandoned.
    renderWorker->abandonAllBelow(requestIdCounter);
}

void QPdfPageRendererPrivate::documentStatusChanged()
{
    // The worker holds the document only while it is ready: taking it back
    // waits for a render under way, so the document is never closed or
    // destroyed beneath one.
    if (document && document->status() == QPdfDocument::Ready) {
        renderWorker->setDocument(document);
        return;
    }
    // Null, Loading, Unloading or Error: pending work names pages that may no longer exist.
    dropRequests();
    renderWorker->setDocument(nullptr);
}

QPdfPageRenderer::QPdfPageRenderer(QObject* parent)
    : QObject(*new QPdfPageRendererPrivate, parent)
{
    Q_D(QPdfPageRenderer);
    // Q_ARG and the queued signal carry these types between threads, which needs them registered
    // by name.
    qRegisterMetaType<QPdfDocumentRenderOptions>("QPdfDocumentRenderOptions");
    qRegisterMetaType<quint64>("quint64");
    // Direct in the single-threaded mode; queued back to this thread when the
    // worker runs on its own.
    connect(d->renderWorker.get(), &RenderWorker::pageRendered, this,
            [d](int page, QSize size, const QImage& image, QPdfDocumentRenderOptions options,
                quint64 id) { d->requestRendered(page, size, image, options, id); });
    connect(d->renderWorker.get(), &RenderWorker::requestDone, this,
            [d](quint64 id) { d->requestDone(id); });
}

QPdfPageRenderer::~QPdfPageRenderer()
{
    Q_D(QPdfPageRenderer);
    // The maximum id abandons everything, so a render under way stops early instead of holding up
    // the wait below.
    d->renderWorker->abandonAllBelow(std::numeric_limits<quint64>::max());
    if (d->renderThread) {
        d->renderThread->quit();
        d->renderThread->wait();
        delete d->renderThread;
        d->renderThread = nullptr;
    }
    // The worker goes only after its thread has stopped, so no render is still running in it.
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
    // Requests name pages of the document they were made for.
    d->dropRequests();
    d->document = document;
    if (document) {
        d->documentStatusChangedConnection = connect(document, &QPdfDocument::statusChanged, this,
                                                     [d] { d->documentStatusChanged(); });
    }
    // Runs even for a null document, taking the old one back from the worker.
    d->documentStatusChanged();
    emit documentChanged(document);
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
        // The mode check above keeps this to one render thread at a time.
        d->renderThread = new QThread;
        d->renderThread->setObjectName(QStringLiteral("pdf-render"));
        d->renderWorker->moveToThread(d->renderThread);
        d->renderThread->start(QThread::InheritPriority);
    } else if (d->renderThread) {
        // Only the worker's own thread may push it elsewhere. Requests it has
        // not run yet travel with it and run here.
        RenderWorker* worker = d->renderWorker.get();
        QThread* home = thread();
        // Blocking, so the worker is back on this thread before its old thread is told to quit and
        // waited for.
        QMetaObject::invokeMethod(
            worker, [worker, home] { worker->moveToThread(home); }, Qt::BlockingQueuedConnection);
        d->renderThread->quit();
        d->renderThread->wait();
        delete d->renderThread;
        d->renderThread = nullptr;
    }
}

quint64 QPdfPageRenderer::requestPage(int pageNumber, QSize imageSize,
                                      QPdfDocumentRenderOptions options)
{
    // The whole page: the area covers the full image.
    return requestPage(pageNumber, imageSize, QRect(QPoint(0, 0), imageSize), options);
}

quint64 QPdfPageRenderer::requestPage(int pageNumber, QSize imageSize, const QRect& area,
                                      QPdfDocumentRenderOptions options)
{
    Q_D(QPdfPageRenderer);
    // 0 means no request was made; cancelRequest ignores it.
    if (!d->document || d->document->status() != QPdfDocument::Ready)
        return 0;
    // The same page, size, area and options as a running or waiting request share that request's
    // id, so two callers get one image.
    if (d->current.id != 0 && d->current.sameRender(pageNumber, imageSize, area, options))
        return d->current.id;
    for (const QPdfPageRendererPrivate::PageRequest& waiting : qAsConst(d->requestQueue)) {
        if (waiting.sameRender(pageNumber, imageSize, area, options))
            return waiting.id;
    }
    QPdfPageRendererPrivate::PageRequest request;
    request.id = d->requestIdCounter++;
    request.pageNumber = pageNumber;
    request.imageSize = imageSize;
    request.area = area;
    request.options = options;
    d->requestQueue.enqueue(request);
    // Starts at once only if the worker is idle; otherwise requestDone will start it later.
    d->handleNextRequest();
    return request.id;
}

void QPdfPageRenderer::cancelRequest(quint64 requestId)
{
    Q_D(QPdfPageRenderer);
    if (requestId == 0)
        return;
    // A waiting request has not reached the worker, so removing it from the queue is enough.
    for (int i = 0; i < d->requestQueue.size(); ++i) {
        if (d->requestQueue.at(i).id == requestId) {
            d->requestQueue.removeAt(i);
            return;
        }
    }
    // For the running request, clearing current makes requestRendered drop its image, and abandon
    // asks the worker to stop early; the worker stays busy until its requestDone.
    if (d->current.id == requestId) {
        d->current = QPdfPageRendererPrivate::PageRequest();
        d->renderWorker->abandon(requestId);
    }
}
