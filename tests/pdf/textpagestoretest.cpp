#include "pdf/textpagestore.h"

#include "testmain.h"

#include <QtTest>

#include <atomic>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

constexpr int kHour = 3600 * 1000;

// One character naming the page, so a page handed out can be told apart.
CPDF_TextPage pageText(int page)
{
    CPDF_TextPage::Char c;
    c.unicode = char32_t(0x1000 + page);
    c.box = {0, 0, 10, 10};
    return CPDF_TextPage({c});
}

int pageOf(const CPDF_TextPage& text)
{
    return text.CountChars() == 1 ? int(text.GetUnicode(0)) - 0x1000 : -1;
}

// Stands in for the engine's page builders: counts what is built where.
struct Builds {
    explicit Builds(int pages)
        : perPage(std::size_t(pages), 0)
    {
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> perPage;
    std::vector<int> background; // in the order built
    int opened = 0;

    CPDF_TextPage build(int page, bool inBackground)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++perPage[std::size_t(page)];
        if (inBackground)
            background.push_back(page);
        changed.notify_all();
        return pageText(page);
    }

    TextPageStore::Opener opener()
    {
        return [this](const std::atomic<bool>&) -> TextPageStore::Builder {
            std::lock_guard<std::mutex> lock(mutex);
            ++opened;
            return [this](int page) { return build(page, true); };
        };
    }

    // Whether the background built a page within `seconds`.
    bool awaitBackground(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(seconds),
                                [this] { return !background.empty(); });
    }

    std::vector<int> backgroundOrder()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return background;
    }

    std::vector<int> counts()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return perPage;
    }
};

} // namespace

class TextPageStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void cancelledBuildIsNotKept();
    void peekNeverBuilds();
    void backgroundBuildsFromTheLastPageDown();
    void everyPageIsBuiltOnce_data();
    void everyPageIsBuiltOnce();
    void waitingCallerGetsTheBackgroundsHelp_data();
    void waitingCallerGetsTheBackgroundsHelp();
};

void TextPageStoreTest::backgroundBuildsFromTheLastPageDown()
{
    // As a pin search reads: its hit is the last page naming the part.
    constexpr int kPages = 12;
    Builds builds(kPages);
    TextPageStore store(kPages, {0, 0});
    store.startBackground(1, builds.opener());
    store.release();
    QTRY_COMPARE(store.countBuilt(), kPages);
    std::vector<int> expected;
    for (int page = kPages - 1; page >= 0; --page)
        expected.push_back(page);
    QCOMPARE(builds.backgroundOrder(), expected);
    store.stop();
    QCOMPARE(builds.opened, 1);
}

void TextPageStoreTest::everyPageIsBuiltOnce_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("downwards"); // how the caller scans, as a search once or all
    QTest::newRow("caller alone") << 0 << true;
    QTest::newRow("one thread, caller scans down") << 1 << true;
    QTest::newRow("seven threads, caller scans down") << 7 << true;
    QTest::newRow("seven threads, caller scans up") << 7 << false;
}

void TextPageStoreTest::everyPageIsBuiltOnce()
{
    // Caller and threads meet on the pages: who finds a page built or being
    // built takes that one (or waits), never builds it again.
    QFETCH(int, threads);
    QFETCH(bool, downwards);
    constexpr int kPages = 300;
    for (int round = 0; round < 5; ++round) {
        Builds builds(kPages);
        TextPageStore store(kPages, {0, 0});
        if (threads > 0)
            store.startBackground(threads, builds.opener());
        const auto build = [&builds](int page) { return builds.build(page, false); };
        for (int i = 0; i < kPages; ++i) {
            const int page = downwards ? kPages - 1 - i : i;
            QCOMPARE(pageOf(store.get(page, build)), page);
        }
        QCOMPARE(store.countBuilt(), kPages);
        // Asked again: from the store.
        QCOMPARE(pageOf(store.get(kPages / 2, build)), kPages / 2);
        store.stop();
        QCOMPARE(builds.counts(), std::vector<int>(std::size_t(kPages), 1));
    }
}

void TextPageStoreTest::waitingCallerGetsTheBackgroundsHelp_data()
{
    QTest::addColumn<bool>("afterRender");
    QTest::newRow("before the first render") << false;
    QTest::newRow("in the quiet after a render") << true;
}

void TextPageStoreTest::waitingCallerGetsTheBackgroundsHelp()
{
    // The background holds back for the pages being drawn, but not while
    // someone waits for text: a search then reads the pages above its hit,
    // and the threads build them beside it.
    QFETCH(bool, afterRender);
    constexpr int kPages = 40;
    Builds builds(kPages);
    TextPageStore store(kPages, {afterRender ? 0 : kHour, afterRender ? kHour : 0});
    if (afterRender) {
        store.beginRender();
        store.endRender();
    }
    store.startBackground(2, builds.opener());
    // The caller builds the last page itself, and takes its time: long
    // enough for the threads to join in unless they hold back.
    bool helped = false;
    const CPDF_TextPage last = store.get(kPages - 1, [&](int page) {
        helped = builds.awaitBackground(10);
        return builds.build(page, false);
    });
    QCOMPARE(pageOf(last), kPages - 1);
    QVERIFY(helped);
    const std::vector<int> order = builds.backgroundOrder();
    QVERIFY(!order.empty());
    QCOMPARE(order.front(), kPages - 2);
    store.stop();
    for (int count : builds.counts())
        QVERIFY(count <= 1);
}

void TextPageStoreTest::cancelledBuildIsNotKept()
{
    TextPageStore store(4);
    std::atomic<bool> cancelled{false};
    int built = 0;
    auto build = [&built](int page) {
        ++built;
        return pageText(page);
    };
    // The search is given up while the page is built: an empty page, and
    // the half-built one is not kept.
    const CPDF_TextPage cut = store.get(
        2,
        [&](int page) {
            cancelled = true;
            return build(page);
        },
        &cancelled);
    QCOMPARE(pageOf(cut), -1);
    QCOMPARE(store.countBuilt(), 0);
    QVERIFY(!store.peek(2));
    // Asked again while still cancelled: not built at all.
    QCOMPARE(pageOf(store.get(2, build, &cancelled)), -1);
    QCOMPARE(built, 1);
    // A search not given up builds it and keeps it.
    QCOMPARE(pageOf(store.get(2, build)), 2);
    QCOMPARE(built, 2);
    QCOMPARE(store.countBuilt(), 1);
}

void TextPageStoreTest::peekNeverBuilds()
{
    TextPageStore store(3);
    QVERIFY(!store.peek(1));
    QVERIFY(!store.peek(-1));
    QVERIFY(!store.peek(3));
    QCOMPARE(store.countBuilt(), 0);
    QCOMPARE(pageOf(store.get(1, [](int page) { return pageText(page); })), 1);
    const std::optional<CPDF_TextPage> kept = store.peek(1);
    QVERIFY(kept);
    QCOMPARE(pageOf(*kept), 1);
}

NORVANE_TEST_MAIN_WITH(QCoreApplication, TextPageStoreTest)
#include "textpagestoretest.moc"
