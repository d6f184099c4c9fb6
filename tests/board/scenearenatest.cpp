#include "boardviewwindow.h"
#include "brdwriter.h"
#include "testmain.h"

#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicstext.h"
#include "board/boardview.h"
#include "board/scenearena.h"
#include "core/boarditem.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets/private/qgraphicsitem_p.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t HugePage = size_t(2) << 20;

bool fromArena(const SceneArena& arena, QGraphicsItem* item)
{
    return arena.contains(item) && arena.contains(QGraphicsItemPrivate::get(item));
}

} // namespace

class SceneArenaTest : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    BoardView* m_view = nullptr;
    QTemporaryDir m_dir;

    bool loadPins(int pins) { return loadSyntheticBrd(*m_view, m_dir.path(), pins); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(SceneArena::totalBytesHeld(), size_t(0));
        m_view = showBoardViewWindow(m_window);
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_view = nullptr;
        // Nothing survives its board view.
        QCOMPARE(SceneArena::totalBytesHeld(), size_t(0));
    }

    void allocationsLieInWholeHugePagesUntilRelease_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::newRow("one") << 1 << 24;
        QTest::newRow("many small, several blocks") << 200000 << 40;
        QTest::newRow("odd sizes") << 5000 << 333;
        QTest::newRow("larger than a first block") << 3 << int(3 * HugePage);
    }
    void allocationsLieInWholeHugePagesUntilRelease()
    {
        QFETCH(int, count);
        QFETCH(int, size);
        SceneArena arena;
        QCOMPARE(arena.bytesHeld(), size_t(0));
        std::vector<unsigned char*> made;
        for (int i = 0; i < count; ++i) {
            auto* p = static_cast<unsigned char*>(SceneArena::allocate(size_t(size), &arena));
            QVERIFY(arena.contains(p));
            QVERIFY(arena.contains(p + size - 1));
            QCOMPARE(reinterpret_cast<uintptr_t>(p) % SceneArena::Alignment, uintptr_t(0));
            // Every byte is the caller's own: no allocation overlaps another.
            std::memset(p, i & 0xff, size_t(size));
            made.push_back(p);
        }
        for (int i = 0; i < count; ++i) {
            QCOMPARE(int(made[size_t(i)][0]), i & 0xff);
            QCOMPARE(int(made[size_t(i)][size - 1]), i & 0xff);
        }
        const size_t held = arena.bytesHeld();
        QVERIFY(held >= size_t(count) * size_t(size));
        QCOMPARE(held % HugePage, size_t(0));
        QCOMPARE(SceneArena::totalBytesHeld(), held);
        // Freeing an arena allocation keeps its bytes (and must not crash).
        SceneArena::free(made.front());
        QCOMPARE(arena.bytesHeld(), held);

        arena.release();
        QCOMPARE(arena.bytesHeld(), size_t(0));
        QCOMPARE(SceneArena::totalBytesHeld(), size_t(0));
        QVERIFY(!arena.contains(made.front()));
        QVERIFY(!arena.contains(made.back()));
    }

    // Without an arena the heap serves, and free() gives it back.
    void heapAllocationsStayOutOfArenas()
    {
        SceneArena arena;
        SceneArena::free(SceneArena::allocate(64, &arena));
        const size_t held = arena.bytesHeld();
        void* p = SceneArena::allocate(64, nullptr);
        QVERIFY(p);
        QVERIFY(!arena.contains(p));
        QCOMPARE(arena.bytesHeld(), held);
        SceneArena::free(p);
        SceneArena::free(nullptr);

        BoardItem record;
        record.w = record.h = 10;
        auto* pad = new BoardGraphicsRect(&record, false);
        QVERIFY(!pad->arena());
        QVERIFY(!arena.contains(pad));
        QCOMPARE(SceneArena::totalBytesHeld(), held);
        delete pad;
    }

    // The items of a board, Qt's parts of them and the labels they write
    // later all live in the board's arena.
    void boardItemsComeFromTheBoardsArena()
    {
        QVERIFY(loadPins(2000));
        const SceneArena& arena = m_view->sceneArena();
        QVERIFY(!m_view->graphicsItems.isEmpty());
        QVERIFY(arena.bytesHeld() > 0);
        QCOMPARE(SceneArena::totalBytesHeld(), arena.bytesHeld());
        int labels = 0;
        for (BoardGraphicsItem* item : m_view->graphicsItems) {
            QVERIFY2(fromArena(arena, item), qPrintable(item->boardItem()->name));
            QCOMPARE(item->arena(), &arena);
            QList<BoardGraphicsText*> made;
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
        QVERIFY(loadPins(20000));
        const size_t big = m_view->sceneArena().bytesHeld();
        QVERIFY(big > HugePage);
        // An item deleted while its board stays keeps its bytes till then.
        BoardGraphicsItem* single = m_view->graphicsItems.takeLast();
        delete single;
        QCOMPARE(m_view->sceneArena().bytesHeld(), big);

        QVERIFY(!m_view->LoadFileBRD(m_dir.filePath(QStringLiteral("missing.brd"))));
        QCOMPARE(m_view->sceneArena().bytesHeld(), big);

        QVERIFY(loadPins(50));
        const size_t small = m_view->sceneArena().bytesHeld();
        QVERIFY(small > 0);
        QVERIFY(small < big);
        QCOMPARE(SceneArena::totalBytesHeld(), small);
        for (BoardGraphicsItem* item : m_view->graphicsItems)
            QVERIFY(fromArena(m_view->sceneArena(), item));
        // The same board again: the old one's blocks went, not piled up.
        QVERIFY(loadPins(50));
        QCOMPARE(SceneArena::totalBytesHeld(), small);
    }
};

NORVANE_TEST_MAIN(SceneArenaTest)
#include "scenearenatest.moc"
