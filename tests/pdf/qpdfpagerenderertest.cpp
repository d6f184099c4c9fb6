/*
 * Tests QPdfPageRenderer, which turns page requests (page and image size) into pageRendered
 * deliveries identified by request ids. requestPage returns 0 when it refuses a request; while an
 * equal request is still pending it returns that request's id; otherwise it returns the next id,
 * starting from 1. Renders run on the renderer's thread through the event loop in the
 * single-threaded mode and on a worker thread in the multi-threaded mode, but they are always
 * delivered on the renderer's own thread. RenderLog records each delivery and the thread that
 * received it. idle() reads the renderer's private queue and busy state, so a test that expects
 * nothing more to arrive waits for a definite end instead of a timeout.
 */
#include "pdf/qpdfpagerenderer.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagerenderer_p.h"

#include "pdftestfiles.h"
#include "testmain.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <mutex>

using namespace PdfTestFiles;

namespace {

// One delivery: the pageRendered arguments plus the thread on which the log's lambda ran.
struct Rendered {
    int page = -1;
    QSize size;
    QImage image;
    // Refused requests get id 0, and accepted ones start at 1, so 0 here never matches a real
    // request.
    quint64 id = 0;
    QThread* thread = nullptr;
};

// Collects what a renderer delivers, and on which thread the worker ran.
class RenderLog : public QObject
{
public:
    explicit RenderLog(QPdfPageRenderer* renderer)
    {
        // The log is the connection's context object, so the lambda runs on the log's thread and
        // is disconnected when the log is destroyed.
        connect(renderer, &QPdfPageRenderer::pageRendered, this,
                [this](int page, QSize size, const QImage& image, QPdfDocumentRenderOptions,
                       quint64 id) {
                    entries.append({page, size, image, id, QThread::currentThread()});
                });
    }
    QList<Rendered> entries;
};

// Nothing waits and nothing is under way: whatever the worker rendered has
// been delivered, since its "done" comes after its image, in order, on the
// renderer's thread. A test that shows nothing (more) arrives waits for this.
bool idle(QPdfPageRenderer& renderer)
{
    const QPdfPageRendererPrivate* d = QPdfPageRendererPrivate::get(&renderer);
    // A zero in workerBusyWith is read as no request in the worker; together with an empty queue,
    // nothing more can be delivered.
    return d->workerBusyWith == 0 && d->requestQueue.isEmpty();
}

// Counts as ink every pixel whose alpha exceeds 128. Each scan line is read as 32-bit QRgb values,
// so the image must be in a 32-bit format.
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(line[x]) > 128 ? 1 : 0;
    }
    return count;
}

} // namespace

class QPdfPageRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void equalRequestsShareOneRender();
    void otherSizeIsANewRequest();
    void idsCountOnlyAcceptedRequests();
    void refusedWhileNotReady();
    void closedBeforeItsTurnRendersNothing();
    void pendingRequestDoesNotOutliveTheFile();
    void multiThreadedModeRendersOnItsOwnThread();
    void multiThreadedRenderAlongsideTextLookups();
    void backToSingleThreadedKeepsQueuedRequests();
    void cancelledRequestsDeliverNothing_data();
    void cancelledRequestsDeliverNothing();
    void documentClosedOrDestroyedWhileRendering_data();
    void documentClosedOrDestroyedWhileRendering();
    void requestsOfTheOldDocumentAreDropped();
    void modeSignal();

private:
    QTemporaryDir m_dir;
    QString m_five;
    QString m_other;
};

void QPdfPageRendererTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << QStringLiteral("Page%1 R10%1 C20%1 U30%1").arg(i);
    m_five = writeFile(m_dir.path(), QStringLiteral("five.pdf"),
                       makePdf(equalPages(5, {300, 375}, texts)));
    m_other = writeFile(m_dir.path(), QStringLiteral("other.pdf"),
                        makePdf(equalPages(5, {300, 375}, {QStringLiteral("Other")})));
}

void QPdfPageRendererTest::equalRequestsShareOneRender()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    RenderLog log(&renderer);

    // Both calls come before the event loop runs, so the second finds the first still pending and
    // gets its id, 1.
    const quint64 first = renderer.requestPage(3, QSize(800, 1000));
    const quint64 second = renderer.requestPage(3, QSize(800, 1000));
    QCOMPARE(first, quint64(1));
    QCOMPARE(second, first);
    QVERIFY(log.entries.isEmpty()); // nothing before the event loop runs

    QTRY_VERIFY(idle(renderer));
    QCOMPARE(log.entries.size(), 1);
    QCOMPARE(log.entries.at(0).page, 3);
    QCOMPARE(log.entries.at(0).id, first);
    QCOMPARE(log.entries.at(0).image.size(), QSize(800, 1000));
    QVERIFY(inkPixels(log.entries.at(0).image) > 0);
    // The default single-threaded mode renders on the test's own thread.
    QCOMPARE(log.entries.at(0).thread, QThread::currentThread());

    // Done: the same request again is rendered anew.
    QCOMPARE(renderer.requestPage(3, QSize(800, 1000)), quint64(2));
    QTRY_COMPARE(log.entries.size(), 2);
}

void QPdfPageRendererTest::otherSizeIsANewRequest()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    RenderLog log(&renderer);

    // A different size does not match the pending request, so it gets id 2; deliveries arrive in
    // request order.
    const quint64 big = renderer.requestPage(3, QSize(800, 1000));
    const quint64 small = renderer.requestPage(3, QSize(400, 500));
    QVERIFY(small != big);
    QTRY_COMPARE(log.entries.size(), 2);
    QCOMPARE(log.entries.at(0).id, big);
    QCOMPARE(log.entries.at(0).size, QSize(800, 1000));
    QCOMPARE(log.entries.at(1).id, small);
    QCOMPARE(log.entries.at(1).image.size(), QSize(400, 500));
}

void QPdfPageRendererTest::idsCountOnlyAcceptedRequests()
{
    QPdfDocument doc;
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    // A refused request does not use up an id, so the first accepted request after the load is
    // still 1.
    QCOMPARE(renderer.requestPage(0, QSize(100, 100)), quint64(0)); // not ready
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QCOMPARE(renderer.requestPage(0, QSize(100, 100)), quint64(1));
    QCOMPARE(renderer.requestPage(1, QSize(100, 100)), quint64(2));
    // Page 0 at 100 x 100 is still pending and keeps id 1; the next new request then takes 3, so
    // ids count distinct accepted requests only.
    QCOMPARE(renderer.requestPage(0, QSize(100, 100)), quint64(1));
    QCOMPARE(renderer.requestPage(2, QSize(100, 100)), quint64(3));
}

void QPdfPageRendererTest::refusedWhileNotReady()
{
    QPdfPageRenderer renderer;
    RenderLog log(&renderer);
    QCOMPARE(renderer.requestPage(0, QSize(100, 100)), quint64(0)); // no document

    QPdfDocument doc;
    renderer.setDocument(&doc);
    // A failed load leaves the document not ready, so the request is still refused.
    QCOMPARE(doc.load(m_dir.filePath(QStringLiteral("missing.pdf"))),
             QPdfDocument::FileNotFoundError);
    QCOMPARE(renderer.requestPage(0, QSize(100, 100)), quint64(0));
    QVERIFY(idle(renderer)); // nothing was queued
    // Runs queued work so that a delivery, had anything been queued, would show up in the log.
    QVERIFY(TestSupport::runQueuedWork());
    QVERIFY(log.entries.isEmpty());
}

void QPdfPageRendererTest::closedBeforeItsTurnRendersNothing()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    RenderLog log(&renderer);
    QVERIFY(renderer.requestPage(1, QSize(300, 375)) > 0);
    doc.close();
    // The worker still takes its turn, and finds no document.
    QTRY_VERIFY(idle(renderer));
    QVERIFY(log.entries.isEmpty());
}

void QPdfPageRendererTest::pendingRequestDoesNotOutliveTheFile()
{
    // A request whose turn came while no file was open must not stand in
    // for the same request on the next file: that page would stay blank.
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    RenderLog log(&renderer);
    // Accepted while the file was open; its turn comes only after the close.
    const quint64 stale = renderer.requestPage(1, QSize(300, 375));
    doc.close();
    QTRY_VERIFY(idle(renderer));
    QVERIFY(log.entries.isEmpty());

    QCOMPARE(doc.load(m_other), QPdfDocument::NoError);
    // Same page and size as the stale request, yet it must get a new id and really be rendered.
    const quint64 fresh = renderer.requestPage(1, QSize(300, 375));
    QVERIFY(fresh != stale);
    QTRY_COMPARE(log.entries.size(), 1);
    QCOMPARE(log.entries.at(0).id, fresh);
}

void QPdfPageRendererTest::multiThreadedModeRendersOnItsOwnThread()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    // Rendered on this thread straight from the document, to compare with what the worker
    // produced.
    const QImage expected = doc.render(2, QSize(300, 375));

    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    renderer.setRenderMode(QPdfPageRenderer::MultiThreadedRenderMode);
    RenderLog log(&renderer);
    QList<QThread*> renderThreads;
    // A standard mutex, which ThreadSanitizer sees (Qt's is not instrumented).
    std::mutex threadsMutex;
    // The worker's own signal, connected directly, runs the lambda on the thread that emits it,
    // which records where rendering happened and not where it was delivered.
    RenderWorker* worker = QPdfPageRendererPrivate::get(&renderer)->renderWorker.get();
    connect(
        worker, &RenderWorker::pageRendered, worker,
        [&](int, QSize, const QImage&, QPdfDocumentRenderOptions, quint64) {
            std::lock_guard<std::mutex> lock(threadsMutex);
            renderThreads.append(QThread::currentThread());
        },
        Qt::DirectConnection);

    for (int page = 0; page < 5; ++page)
        QVERIFY(renderer.requestPage(page, QSize(300, 375)) > 0);
    QTRY_COMPARE(log.entries.size(), 5);
    for (int page = 0; page < 5; ++page) {
        QCOMPARE(log.entries.at(page).page, page);
        // Delivered on the renderer's own thread.
        QCOMPARE(log.entries.at(page).thread, QThread::currentThread());
    }
    QCOMPARE(log.entries.at(2).image, expected);
    // The lambda writes the list from the worker thread, so it is read under the same lock.
    std::lock_guard<std::mutex> lock(threadsMutex);
    QCOMPARE(renderThreads.size(), 5);
    for (QThread* thread : qAsConst(renderThreads))
        QVERIFY(thread != QThread::currentThread());
}

void QPdfPageRendererTest::multiThreadedRenderAlongsideTextLookups()
{
    // Renders run on the worker's thread while the GUI thread asks the
    // same document for words: both go through the engine, never together.
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    renderer.setRenderMode(QPdfPageRenderer::MultiThreadedRenderMode);
    RenderLog log(&renderer);
    const QPoint onWord(45, 375 - 56);
    // Widths 300 to 303 keep the 4 x 5 requests distinct, so 20 renders are queued and none is
    // shared.
    for (int round = 0; round < 4; ++round) {
        for (int page = 0; page < 5; ++page)
            renderer.requestPage(page, QSize(300 + round, 375));
    }
    int lookups = 0;
    // Word lookups on this thread alternate with processEvents, which delivers renders meanwhile;
    // the cap of 20000 lookups ends the loop even if renders stall, and the QTRY below waits for
    // the rest.
    while (log.entries.size() < 20 && lookups < 20000) {
        const int page = lookups % 5;
        const QPdfDocument::TextSelection word = doc.pageGetTextAt(page, onWord);
        QCOMPARE(doc.text(word), QStringLiteral("Page%1").arg(page));
        ++lookups;
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(log.entries.size(), 20);
    for (const Rendered& r : qAsConst(log.entries))
        QVERIFY(inkPixels(r.image) > 0);
}

void QPdfPageRendererTest::backToSingleThreadedKeepsQueuedRequests()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    renderer.setRenderMode(QPdfPageRenderer::MultiThreadedRenderMode);
    RenderLog log(&renderer);
    // Queued in the multi-threaded mode; switching modes right after must not lose any of the
    // five.
    for (int page = 0; page < 5; ++page)
        renderer.requestPage(page, QSize(600, 750));
    renderer.setRenderMode(QPdfPageRenderer::SingleThreadedRenderMode);
    QTRY_COMPARE(log.entries.size(), 5);
    // Later requests render on this thread.
    QVERIFY(renderer.requestPage(4, QSize(60, 75)) > 0);
    QTRY_COMPARE(log.entries.size(), 6);
    QCOMPARE(log.entries.last().size, QSize(60, 75));
}

void QPdfPageRendererTest::cancelledRequestsDeliverNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("single-threaded") << int(QPdfPageRenderer::SingleThreadedRenderMode);
    QTest::newRow("multi-threaded") << int(QPdfPageRenderer::MultiThreadedRenderMode);
}

void QPdfPageRendererTest::cancelledRequestsDeliverNothing()
{
    QFETCH(int, mode);
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&doc);
    renderer.setRenderMode(QPdfPageRenderer::RenderMode(mode));
    RenderLog log(&renderer);

    // The first is handed to the worker at once; the others wait.
    QList<quint64> ids;
    for (int page = 0; page < 5; ++page)
        ids.append(renderer.requestPage(page, QSize(300, 375)));
    // Cancels the request already with the worker and two of those still queued; only pages 1 and
    // 4 may be delivered, in that order.
    renderer.cancelRequest(ids.at(0));
    renderer.cancelRequest(ids.at(2));
    renderer.cancelRequest(ids.at(3));
    QTRY_VERIFY(idle(renderer));
    QCOMPARE(log.entries.size(), 2);
    QCOMPARE(log.entries.at(0).id, ids.at(1));
    QCOMPARE(log.entries.at(1).id, ids.at(4));

    // A cancelled request asked for again is rendered anew.
    const quint64 again = renderer.requestPage(0, QSize(300, 375));
    QVERIFY(again != ids.at(0));
    QTRY_COMPARE(log.entries.size(), 3);
    QCOMPARE(log.entries.at(2).id, again);
    QVERIFY(inkPixels(log.entries.at(2).image) > 0);
}

void QPdfPageRendererTest::documentClosedOrDestroyedWhileRendering_data()
{
    // Closing keeps the document object; destroying removes it, and the renderer must cope with
    // both.
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

void QPdfPageRendererTest::documentClosedOrDestroyedWhileRendering()
{
    // The worker's thread must be done with the document before it goes.
    QFETCH(bool, destroy);
    QPdfPageRenderer renderer;
    renderer.setRenderMode(QPdfPageRenderer::MultiThreadedRenderMode);
    RenderLog log(&renderer);
    // Each round uses a new document and a width of 600 + round, so no request matches one left
    // from an earlier round.
    for (int round = 0; round < 10; ++round) {
        auto doc = std::make_unique<QPdfDocument>();
        QCOMPARE(doc->load(m_five), QPdfDocument::NoError);
        renderer.setDocument(doc.get());
        for (int page = 0; page < 5; ++page)
            renderer.requestPage(page, QSize(600 + round, 750));
        // Gives the worker a chance to start on a request, so the close or destruction can meet a
        // render under way.
        QThread::yieldCurrentThread();
        // Renders delivered before the close or destruction are allowed; none may follow.
        const int before = log.entries.size();
        if (destroy)
            doc.reset();
        else
            doc->close();
        // Nothing of the gone file arrives afterwards.
        QTRY_VERIFY(idle(renderer));
        QCOMPARE(log.entries.size(), before);
        // With the file closed or gone, the renderer refuses new requests.
        QCOMPARE(renderer.requestPage(0, QSize(60, 75)), quint64(0));
    }
}

void QPdfPageRendererTest::requestsOfTheOldDocumentAreDropped()
{
    QPdfDocument five;
    QCOMPARE(five.load(m_five), QPdfDocument::NoError);
    QPdfDocument other;
    QCOMPARE(other.load(m_other), QPdfDocument::NoError);
    QPdfPageRenderer renderer;
    renderer.setDocument(&five);
    RenderLog log(&renderer);
    // Five requests for five.pdf are queued; switching to the other document drops them, so the
    // only delivery is the one request for other, matching a direct render of its page 0.
    for (int page = 0; page < 5; ++page)
        renderer.requestPage(page, QSize(300, 375));
    renderer.setDocument(&other);
    const quint64 id = renderer.requestPage(0, QSize(300, 375));
    QTRY_VERIFY(idle(renderer));
    QCOMPARE(log.entries.size(), 1);
    QCOMPARE(log.entries.at(0).id, id);
    QCOMPARE(log.entries.at(0).image, other.render(0, QSize(300, 375)));
}

void QPdfPageRendererTest::modeSignal()
{
    QPdfPageRenderer renderer;
    QCOMPARE(renderer.renderMode(), QPdfPageRenderer::SingleThreadedRenderMode);
    QSignalSpy spy(&renderer, &QPdfPageRenderer::renderModeChanged);
    // Setting the current mode again must not signal.
    renderer.setRenderMode(QPdfPageRenderer::SingleThreadedRenderMode);
    QCOMPARE(spy.count(), 0);
    renderer.setRenderMode(QPdfPageRenderer::MultiThreadedRenderMode);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(renderer.renderMode(), QPdfPageRenderer::MultiThreadedRenderMode);
    // Destroyed while its thread runs: the thread is stopped first.
}

// Runs under a QGuiApplication, where the navigation test needs only a QCoreApplication.
NORVANE_TEST_MAIN_WITH(QGuiApplication, QPdfPageRendererTest)
#include "qpdfpagerenderertest.moc"
