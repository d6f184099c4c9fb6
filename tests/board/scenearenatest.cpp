/*
 * Tests SceneArena, which hands out memory from blocks sized in whole 2 MiB huge pages and gives
 * the blocks back only on release. SceneArenaTestAccess reads the bytes held by one arena and by
 * all arenas together. init and cleanup both require that total to be zero, so each test must
 * leave nothing behind. The tests cover alignment, non-overlap, a free that keeps bytes, the heap
 * fallback when no arena is given, and that a board's items, their Qt private parts and their
 * labels come from the board's arena. They also check that the arena is reused, with a smaller
 * footprint, when another board is loaded.
 */
#include "boardviewwindow.h"
#include "brdwriter.h"
#include "testmain.h"

#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicstext.h"
#include "board/boardview.h"
#include "board/scenearena.h"
#include "core/boarditem.h"
#include "scenearenatestaccess.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets/private/qgraphicsitem_p.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// 2 << 20 = 2097152 bytes, one 2 MiB huge page.
constexpr size_t HugePage = size_t(2) << 20;

using Access = SceneArenaTestAccess;

// Both the item and its QGraphicsItemPrivate must lie in the arena, so Qt's private part is placed
// there too.
bool fromArena(const SceneArena& arena, QGraphicsItem* item)
{
    return Access::contains(arena, item)
           && Access::contains(arena, QGraphicsItemPrivate::get(item));
}

} // namespace

class SceneArenaTest : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    BoardView* m_view = nullptr;
    QTemporaryDir m_dir;

    bool loadPins(int pins) { return loadSyntheticBrd(*m_view, m_dir.path(), pins); }

    // The arena of the loaded board, as its items and their labels know it.
    const SceneArena* boardArena() const
    {
        // Takes the first item's arena. boardItemsComeFromTheBoardsArena checks that every item
        // reports the same one.
        return m_view->graphicsItems().isEmpty() ? nullptr
                                                 : m_view->graphicsItems().first()->arena();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // A test that leaked arena blocks would make the next test fail here.
        QCOMPARE(Access::totalBytesHeld(), size_t(0));
        m_view = showBoardViewWindow(m_window);
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_view = nullptr;
        // Nothing survives its board view.
        QCOMPARE(Access::totalBytesHeld(), size_t(0));
    }

    void allocationsLieInWholeHugePagesUntilRelease_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::newRow("one") << 1 << 24;
        // 200000 * 40 = 8,000,000 bytes is more than three huge pages, so several blocks are
        // needed.
        QTest::newRow("many small, several blocks") << 200000 << 40;
        QTest::newRow("odd sizes") << 5000 << 333;
        // Each 6 MiB request exceeds a single huge page, so the arena must take larger blocks.
        QTest::newRow("larger than a first block") << 3 << int(3 * HugePage);
    }
    void allocationsLieInWholeHugePagesUntilRelease()
    {
        QFETCH(int, count);
        QFETCH(int, size);
        SceneArena arena;
        QCOMPARE(Access::bytesHeld(arena), size_t(0));
        std::vector<unsigned char*> made;
        for (int i = 0; i < count; ++i) {
            auto* p = static_cast<unsigned char*>(SceneArena::allocate(size_t(size), &arena));
            QVERIFY(Access::contains(arena, p));
            QVERIFY(Access::contains(arena, p + size - 1));
            // Alignment checked at the returned address itself.
            QCOMPARE(reinterpret_cast<uintptr_t>(p) % SceneArena::Alignment, uintptr_t(0));
            // Every byte is the caller's own: no allocation overlaps another.
            std::memset(p, i & 0xff, size_t(size));
            made.push_back(p);
        }
        for (int i = 0; i < count; ++i) {
            QCOMPARE(int(made[size_t(i)][0]), i & 0xff);
            QCOMPARE(int(made[size_t(i)][size - 1]), i & 0xff);
        }
        const size_t held = Access::bytesHeld(arena);
        QVERIFY(held >= size_t(count) * size_t(size));
        // Held memory is whole huge pages: one 24-byte allocation still holds 2097152 bytes.
        QCOMPARE(held % HugePage, size_t(0));
        QCOMPARE(Access::totalBytesHeld(), held);
        // Freeing an arena allocation keeps its bytes (and must not crash).
        SceneArena::free(made.front());
        QCOMPARE(Access::bytesHeld(arena), held);

        // release gives back every block at once; afterwards no earlier pointer lies in the arena.
        arena.release();
        QCOMPARE(Access::bytesHeld(arena), size_t(0));
        QCOMPARE(Access::totalBytesHeld(), size_t(0));
        QVERIFY(!Access::contains(arena, made.front()));
        QVERIFY(!Access::contains(arena, made.back()));
    }

    // Without an arena the heap serves, and free() gives it back.
    void heapAllocationsStayOutOfArenas()
    {
        SceneArena arena;
        // Gives the arena one block first, so the heap allocation below is compared against a
        // nonzero held size.
        SceneArena::free(SceneArena::allocate(64, &arena));
        const size_t held = Access::bytesHeld(arena);
        void* p = SceneArena::allocate(64, nullptr);
        QVERIFY(p);
        QVERIFY(!Access::contains(arena, p));
        QCOMPARE(Access::bytesHeld(arena), held);
        SceneArena::free(p);
        // free must accept null.
        SceneArena::free(nullptr);

        // An item deleted before its arena goes keeps its bytes till then.
        BoardItem kept;
        kept.w = kept.h = 10;
        BoardGraphicsRect* made = BoardGraphicsItem::make<BoardGraphicsRect>(&arena, &kept, false);
        QVERIFY(fromArena(arena, made));
        // The destructor runs, but the bytes stay held until the arena itself goes. cleanup's zero
        // check relies on this local arena giving its blocks back at scope exit.
        delete made;
        QCOMPARE(Access::bytesHeld(arena), held);

        BoardItem record;
        record.w = record.h = 10;
        auto* pad = new BoardGraphicsRect(&record, false);
        QVERIFY(!pad->arena());
        QVERIFY(!Access::contains(arena, pad));
        // A plain new of an item adds nothing to any arena's total.
        QCOMPARE(Access::totalBytesHeld(), held);
        delete pad;
    }

    // The items of a board, Qt's parts of them and the labels they write
    // later all live in the board's arena.
    void boardItemsComeFromTheBoardsArena()
    {
        QVERIFY(loadPins(2000));
        QVERIFY(boardArena());
        const SceneArena& arena = *boardArena();
        QVERIFY(Access::bytesHeld(arena) > 0);
        // Only the board's arena exists, so it accounts for every held byte.
        QCOMPARE(Access::totalBytesHeld(), Access::bytesHeld(arena));
        int labels = 0;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            QVERIFY2(fromArena(arena, item), qPrintable(item->boardItem()->name));
            QCOMPARE(item->arena(), &arena);
            QList<BoardGraphicsText*> made;
            // Labels are made on demand: outlines make a name label, clickable pads their pad
            // labels.
            if (item->type() == BoardGraphicsItem::OutlineType) {
                if (BoardGraphicsText* name =
                        static_cast<BoardGraphicsOutline*>(item)->makeNameLabel())
                    made.append(name);
            } else if (item->isClickable()) {
                made = static_cast<BoardGraphicsRect*>(item)->makeLabels();
            }
            for (BoardGraphicsText* label : made) {
                QVERIFY(fromArena(arena, label));
                QCOMPARE(label->parentItem(), item);
                ++labels;
            }
        }
        QVERIFY(labels > 0);
    }

    // A board going (another board loaded, the view closed) returns its
    // blocks; a file that could not be read leaves the board and its arena.
    void blocksGoWithTheirBoard()
    {
        // 20000 pins need more than one huge page, so a smaller board later shows that blocks are
        // returned.
        QVERIFY(loadPins(20000));
        const SceneArena* arena = boardArena();
        QVERIFY(arena);
        const size_t big = Access::bytesHeld(*arena);
        QVERIFY(big > HugePage);

        // A failed load must leave the current board and its arena untouched.
        QVERIFY(!m_view->LoadFileBRD(m_dir.filePath(QStringLiteral("missing.brd"))));
        QCOMPARE(boardArena(), arena);
        QCOMPARE(Access::bytesHeld(*arena), big);

        // A new board reuses the same arena object but holds fewer bytes, so the old board's
        // blocks were released first.
        QVERIFY(loadPins(50));
        QCOMPARE(boardArena(), arena);
        const size_t small = Access::bytesHeld(*arena);
        QVERIFY(small > 0);
        QVERIFY(small < big);
        QCOMPARE(Access::totalBytesHeld(), small);
        for (BoardGraphicsItem* item : m_view->graphicsItems())
            QVERIFY(fromArena(*arena, item));
        // The same board again: the old one's blocks went, not piled up.
        QVERIFY(loadPins(50));
        QCOMPARE(Access::totalBytesHeld(), small);
    }
};

NORVANE_TEST_MAIN(SceneArenaTest)
#include "scenearenatest.moc"
