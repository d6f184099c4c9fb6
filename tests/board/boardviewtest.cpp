#include "boardfixture.h"
#include "boardviewwindow.h"
#include "brdwriter.h"
#include "screengrab.h"
#include "smartboxsets.h"
#include "testmain.h"
#include "viewfit.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicstext.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "core/boardfilekey.h"
#include "core/boardkeys.h"
#include "core/brdfileparser.h"
#include "core/catalog.h"
#include "core/settings.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"
#include "widgets/miniprogressbar.h"
#include "widgets/overlayprogress.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <malloc.h>

using namespace BoardFixture;

namespace {

QList<int> idsOf(const BoardView& view)
{
    QList<int> ids;
    for (const auto& r : view.records())
        ids.append(r->id);
    return ids;
}

BoardGraphicsItem* itemWithId(const BoardView& view, int id)
{
    for (BoardGraphicsItem* item : view.graphicsItems()) {
        if (item->boardItem()->id == id)
            return item;
    }
    return nullptr;
}

QGraphicsPathItem* boardOutline(const BoardView& view, int side)
{
    QGraphicsItem* frame = view.drawing(BoardSide(side))->frameItem();
    return frame && frame->type() == QGraphicsPathItem::Type
               ? static_cast<QGraphicsPathItem*>(frame)
               : nullptr;
}

// Counts the paints a widget gets.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

} // namespace

class BoardViewTest : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    BoardView* m_view = nullptr;

private slots:
    void init()
    {
        Util::AppSettings()->setShowGround(true);
        Util::AppSettings()->setShowNoContact(true);
        Util::AppSettings()->setShowImpedance(false);
        m_view = showBoardViewWindow(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_view = nullptr;
    }

    void placementBySideAndType()
    {
        QJsonArray e;
        e.append(QJsonObject{{"Id", 1}, {"Type", 11}, {"Layer", "BottomLayer"}});
        e.append(QJsonObject{{"Id", 2}, {"Type", 11}});
        e.append(QJsonObject{{"Id", 3}, {"Type", 3}, {"Layer", "toplayer"}});
        e.append(QJsonObject{{"Id", 4}, {"Type", 13}, {"Layer", "TopLayer"}});
        e.append(QJsonObject{{"Id", 5}, {"Type", 3}, {"Layer", "TopLayer"}});
        e.append(QJsonObject{{"Id", 6}, {"Type", 3}}); // no Layer: side A
        e.append(QJsonObject{{"Id", 7}, {"Type", 12}});
        loadAs(*m_view, 8, e);

        QCOMPARE(idsOf(*m_view), (QList<int>{2000001, 1000002, 2000002, 2000003, 1000004, 2000004,
                                             1000005, 1000006, 1000007, 2000007}));
        // Type 13 (via) draws nothing; the pads are the only items.
        QCOMPARE(m_view->graphicsItems().size(), 3);
        QCOMPARE(int(itemWithId(*m_view, 2000003)->boardItem()->side), 1);
        QCOMPARE(int(itemWithId(*m_view, 1000006)->boardItem()->side), 0);
        QVERIFY(itemWithId(*m_view, 2000003)->scene() == m_view->drawing(SideB)->scene());
    }

    void mirroring_data()
    {
        QTest::addColumn<int>("boardId");
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<bool>("mirrored");
        const QJsonObject ringB{{"Id", 9}, {"Type", 6}, {"Layer", "B"}, {"x", 5},
                                {"y", 5},  {"rx", 3},   {"ry", 3}};
        const QJsonObject padB{{"Id", 9}, {"Type", 3}, {"Layer", "B"}, {"w", 4}, {"h", 4}};
        const QJsonObject roundB{{"Id", 9}, {"Type", 5}, {"Layer", "B"}, {"w", 4}, {"h", 4}};
        const QJsonObject padA{{"Id", 9}, {"Type", 3}, {"Layer", "TopLayer"}, {"w", 4}, {"h", 4}};
        const QJsonObject pathB{
            {"Id", 9}, {"Type", 7}, {"Layer", "B"}, {"Value", "[move,0,0][line,5,5][line,9,0]"}};
        const QJsonObject rectB{{"Id", 9}, {"Type", 1}, {"Layer", "B"},
                                {"w", 20}, {"h", 10},   {"Name", "U1"}};
        const QJsonObject textB{{"Id", 9}, {"Type", 9}, {"Layer", "B"}, {"Value", "TXT"}, {"w", 8}};
        QTest::newRow("ring B on board 21") << 21 << ringB << true;
        QTest::newRow("ring B on board 18") << 18 << ringB << false;
        QTest::newRow("ring B on board 19") << 19 << ringB << true;
        QTest::newRow("ring B on board 24") << 24 << ringB << true;
        QTest::newRow("ring B on board 25") << 25 << ringB << false;
        QTest::newRow("pad B on board 18") << 18 << padB << true;
        QTest::newRow("round pad B on board 3") << 3 << roundB << true;
        QTest::newRow("pad A on board 21") << 21 << padA << false;
        QTest::newRow("path B on board 21") << 21 << pathB << false;
        QTest::newRow("outline B on board 20") << 20 << rectB << true;
        QTest::newRow("outline B on board 2") << 2 << rectB << false;
        QTest::newRow("text B on board 22") << 22 << textB << true;
        QTest::newRow("text B on board 6") << 6 << textB << false;
    }

    void mirroring()
    {
        QFETCH(int, boardId);
        QFETCH(QJsonObject, element);
        QFETCH(bool, mirrored);
        loadAs(*m_view, boardId, QJsonArray{element});
        QCOMPARE(m_view->graphicsItems().size(), 1);
        BoardGraphicsItem* item = m_view->graphicsItems().first();
        QCOMPARE(item->transform().isIdentity(), !mirrored);
        if (mirrored) {
            QCOMPARE(item->mapToScene(QPointF(0, 0)), QPointF(1, 99000));
            QCOMPARE(item->mapToScene(QPointF(10, 20)), QPointF(11, 98980));
        }
        if (element.value("Type").toInt() == 9) {
            auto* text = static_cast<BoardGraphicsText*>(item);
            QCOMPARE(text->writeLetters()->transform().m22() < 0, mirrored);
        }
    }

    void boardOutlineRules()
    {
        loadAs(*m_view, 2, QJsonArray{outline(0, 0, 100, 50)});
        QGraphicsPathItem* a = boardOutline(*m_view, 0);
        QGraphicsPathItem* b = boardOutline(*m_view, 1);
        QVERIFY(a && b);
        QCOMPARE(a->path().boundingRect(), QRectF(0, 0, 100, 50));
        QCOMPARE(a->brush().color(), QColor("#2c3644"));
        QCOMPARE(a->zValue(), 0.0);
        QVERIFY(a->transform().isIdentity());
        // Side B's outline is always turned, like its pads.
        QCOMPARE(b->mapToScene(QPointF(0, 0)), QPointF(1, 99000));
        QVERIFY(m_view->graphicsItems().isEmpty());

        loadAs(*m_view, 2, QJsonArray{outline(0, 0, 100, 50)}, 1);
        QCOMPARE(boardOutline(*m_view, 0)->brush().color(), QColor("#12465a"));

        // Two segments are too few to draw.
        loadAs(*m_view, 2,
               QJsonArray{QJsonObject{{"Type", 0}, {"Value", "[move,0,0][line,10,0]"}}});
        QVERIFY(!boardOutline(*m_view, 0));
    }

    void pathTexts()
    {
        QPainterPath p = BoardView::pathFromText(
            QStringLiteral("[move,0,0][line,100,0][line,100,50][line,0,50]"), true, true);
        QCOMPARE(p.boundingRect(), QRectF(0, 0, 100, 50));
        QCOMPARE(p.elementCount(), 4);
        // "arc" and "cubic" only where allowed; unknown commands add nothing.
        p = BoardView::pathFromText(
            QStringLiteral("[move,0,0][arc,0,0,10,10,0,90][bogus,5,5][line,1,1]"), true, false);
        QCOMPARE(p.elementCount(), 2);
        p = BoardView::pathFromText(QStringLiteral("[move,0,0][cubic,1,1,2,2,3,3][line,x,1]"),
                                    false, false);
        QCOMPARE(p.elementCount(), 2);
        QCOMPARE(p.currentPosition(), QPointF(0, 1)); // "x" reads as 0
        // A missing "]" takes the rest of the text.
        p = BoardView::pathFromText(QStringLiteral("[move,1,2][line,3,4][line,5,6"), true, true);
        QCOMPARE(p.currentPosition(), QPointF(5, 6));

        QCOMPARE(BoardView::polygonFromText(QStringLiteral("[1,2][3,4][5,6]")).size(), 3);
        QVERIFY(BoardView::polygonFromText(QStringLiteral("[1,2]")).isEmpty());

        // A polygonal outline is made even without corners.
        loadAs(*m_view, 2,
               QJsonArray{
                   QJsonObject{{"Id", 1}, {"Type", 2}, {"Layer", "TopLayer"}, {"Value", "[1,2]"}}});
        QCOMPARE(m_view->graphicsItems().size(), 1);
    }

    void commandPaths()
    {
        Util::AppSettings()->setActiveColor(QColor(1, 2, 3));
        QJsonArray e;
        e.append(QJsonObject{{"Id", 1},
                             {"Type", 10},
                             {"Layer", "TopLayer"},
                             {"Attr", 3},
                             {"Tooltip", "tip"},
                             {"Value", "[move,0,0][line,5,5]"}});
        e.append(QJsonObject{{"Id", 2},
                             {"Type", 10},
                             {"Layer", "TopLayer"},
                             {"Attr", 1},
                             {"Value", "[move,0,0][line,5,5]"}});
        loadAs(*m_view, 2, e);
        QList<QGraphicsPathItem*> paths;
        for (QGraphicsItem* i : m_view->drawing(SideA)->scene()->items(Qt::AscendingOrder)) {
            if (i->type() == QGraphicsPathItem::Type)
                paths.append(static_cast<QGraphicsPathItem*>(i));
        }
        QCOMPARE(paths.size(), 2);
        QSet<QRgb> colours;
        for (QGraphicsPathItem* p : paths) {
            QCOMPARE(p->zValue(), 8.0);
            QCOMPARE(p->brush().style(), Qt::NoBrush);
            colours.insert(p->pen().color().rgb());
        }
        QCOMPARE(colours, (QSet<QRgb>{QColor(1, 2, 3).rgb(), QColor(Qt::red).rgb()}));
        QVERIFY(m_view->graphicsItems().isEmpty());
        Util::AppSettings()->setActiveColor(Util::Settings::DefaultActiveColor());
    }

    void clickHighlightsNetAndReportsPin()
    {
        Util::AppSettings()->setShowImpedance(true);
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT", 3, "C1-1"));
        e.append(pad(11, "TopLayer", 60, 20, 42, "PP_VBATT", 3, "C1-2"));
        e.append(pad(12, "TopLayer", 100, 20, 7, "I2C0_SCL"));
        e.append(pad(13, "TopLayer", 140, 20, 1, "GND", 1));
        e.append(pad(14, "TopLayer", 180, 20, 2, "NC", 2));
        e.append(QJsonObject{{"Id", 15},
                             {"Type", 9},
                             {"Layer", "TopLayer"},
                             {"Attr", 4},
                             {"Value", "412"},
                             {"x", 5},
                             {"y", 5},
                             {"w", 5}});
        loadAs(*m_view, 2, e);
        QSignalSpy pin(m_view, &BoardView::onActivePinChanged);

        BoardGraphicsItem* clicked = itemWithId(*m_view, 1000011);
        BoardDrawing* side = m_view->drawing(SideA);
        const QPoint pos = side->mapFromScene(clicked->sceneBoundingRect().center());
        m_view->onDrawingLeftClick(SideA, pos);

        QCOMPARE(pin.size(), 1);
        QCOMPARE(pin.at(0).at(0).value<BoardSide>(), SideA);
        QCOMPARE(pin.at(0).at(1).toString(), QStringLiteral("C1-2"));
        QCOMPARE(pin.at(0).at(2).toString(), QStringLiteral("PP_VBATT"));
        QCOMPARE(pin.at(0).at(3).toBool(), false);
        QVERIFY(itemWithId(*m_view, 1000010)->isHighlighted());
        QVERIFY(clicked->isHighlighted());
        QVERIFY(!itemWithId(*m_view, 1000012)->isHighlighted());
        QVERIFY(itemWithId(*m_view, 1000013)->isHighlighted()); // ground marking on
        QVERIFY(itemWithId(*m_view, 1000014)->isHighlighted()); // no-contact marking on
        QVERIFY(itemWithId(*m_view, 1000015)->isHighlighted()); // values shown
        // The clicked pad first, then every access item of the net, itself again.
        QCOMPARE(m_view->netLine(),
                 (QList<BoardGraphicsItem*>{clicked, itemWithId(*m_view, 1000010), clicked}));
        QCOMPARE(m_view->netLineCurrentIndex(), 0);

        // A marked ground pad takes no click; unmarked, it highlights its net.
        BoardGraphicsItem* ground = itemWithId(*m_view, 1000013);
        m_view->onDrawingLeftClick(SideA, side->mapFromScene(ground->sceneBoundingRect().center()));
        QCOMPARE(pin.size(), 1);
        Util::AppSettings()->setShowGround(false);
        m_view->onDrawingLeftClick(SideA, side->mapFromScene(ground->sceneBoundingRect().center()));
        QCOMPARE(pin.size(), 2);
        QCOMPARE(pin.at(1).at(2).toString(), QStringLiteral("GND"));
        QVERIFY(!clicked->isHighlighted());

        // Empty board area: nothing changes.
        m_view->onDrawingLeftClick(SideA, side->mapFromScene(QPointF(300, 250)));
        QCOMPARE(pin.size(), 2);
    }

    void bothSidesReport()
    {
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT"));
        e.append(pad(11, "BottomLayer", 60, 20, 42, "PP_VBATT"));
        loadAs(*m_view, 2, e);
        QSignalSpy pin(m_view, &BoardView::onActivePinChanged);
        BoardGraphicsItem* a = itemWithId(*m_view, 1000010);
        m_view->onDrawingLeftClick(
            SideA, m_view->drawing(SideA)->mapFromScene(a->sceneBoundingRect().center()));
        QCOMPARE(pin.size(), 1);
        QCOMPARE(pin.at(0).at(3).toBool(), true);
        // The mirrored pad on side B is found where it is drawn.
        BoardGraphicsItem* b = itemWithId(*m_view, 2000011);
        m_view->onDrawingLeftClick(
            SideB, m_view->drawing(SideB)->mapFromScene(b->sceneBoundingRect().center()));
        QCOMPARE(pin.size(), 2);
        QCOMPARE(pin.at(1).at(0).value<BoardSide>(), SideB);
    }

    void netBrowserWraps()
    {
        QJsonArray e{outline(0, 0, 400, 300)};
        for (int i = 0; i < 3; ++i)
            e.append(pad(10 + i, "TopLayer", 20 + 40 * i, 20, 42, "PP_VBATT"));
        e.append(pad(20, "TopLayer", 20, 200, 43, "OTHER"));
        loadAs(*m_view, 2, e);
        BoardGraphicsItem* first = itemWithId(*m_view, 1000010);

        m_view->netLineShowNext(); // empty list: nothing
        QCOMPARE(m_view->netLineCurrentIndex(), 0);

        m_view->highlightNetName(itemWithId(*m_view, 1000011));
        QCOMPARE(m_view->netLine().size(), 3);
        QVERIFY(!m_view->netLine().contains(itemWithId(*m_view, 1000020)));
        // Nothing of the searched net is shown yet: the first step forward
        // goes to its first item, the first step back to its last.
        QCOMPARE(m_view->netLineCurrentIndex(), -1);
        m_view->netLineShowNext();
        QCOMPARE(m_view->netLineCurrentIndex(), 0);
        m_view->highlightNetName(itemWithId(*m_view, 1000011));
        m_view->netLineShowPrevious();
        QCOMPARE(m_view->netLineCurrentIndex(), 2);
        m_view->netLineShowNext();
        QCOMPARE(m_view->netLineCurrentIndex(), 0);
        m_view->netLineShowNext();
        QCOMPARE(m_view->netLineCurrentIndex(), 1);
        QCOMPARE(m_view->netLine().at(0), first);
        QCOMPARE(m_view->drawing(SideA)->currentZoomLevel(), 10 * BoardDrawing::ZoomInFactor);
    }

    // With one side shown the net browser steps through the items of that
    // side only: one on the hidden side would zoom a view nobody sees.
    void netStepsStayOnTheSidesShown()
    {
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT"));
        e.append(pad(11, "BottomLayer", 60, 20, 42, "PP_VBATT"));
        e.append(pad(12, "TopLayer", 100, 20, 42, "PP_VBATT"));
        loadAs(*m_view, 2, e);
        m_view->showBoardSide(SideB);
        m_view->highlightNetName(itemWithId(*m_view, 2000011));
        QCOMPARE(m_view->netLine().size(), 3);
        const struct {
            const char* action;
            int index;
        } steps[] = {{"next", 1}, {"next", 1}, {"previous", 1}, {"both", 2}, {"A", 0}};
        for (const auto& step : steps) {
            const QByteArray action(step.action);
            if (action == "next" || action == "both") {
                if (action == "both")
                    m_view->showBothSides();
                m_view->netLineShowNext();
            } else {
                if (action == "A")
                    m_view->showBoardSide(SideA);
                m_view->netLineShowPrevious();
            }
            QVERIFY2(m_view->netLineCurrentIndex() == step.index, step.action);
        }
    }

    // Every step of the net browser leaves the pad's tip on screen, also
    // where the view draws a part of the board for the first time at that
    // zoom and writes the letters of its texts (which focuses the scene).
    void netStepsKeepTheirTips()
    {
        Util::AppSettings()->setShowPinName(true);
        QJsonArray e{outline(0, 0, 400, 300)};
        const QPointF at[] = {{30, 30}, {370, 270}, {200, 150}};
        for (int i = 0; i < 3; ++i) {
            e.append(pad(10 + i, "TopLayer", at[i].x(), at[i].y(), 42, "PP_VBATT"));
            e.append(QJsonObject{{"Id", 20 + i},
                                 {"Type", 9},
                                 {"Layer", "TopLayer"},
                                 {"x", at[i].x()},
                                 {"y", at[i].y()},
                                 {"w", 4},
                                 {"Attr", 3},
                                 {"Value", "1"}});
        }
        loadAs(*m_view, 2, e);
        BoardDrawing* side = m_view->drawing(SideA);
        QVERIFY(ScreenGrab::waitForPaint(side->viewport()));
        // The keys are typed elsewhere (the search field): the views and
        // their scenes are without focus.
        auto* field = new QLineEdit(m_window);
        field->show();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(!side->scene()->hasFocus());
        m_view->highlightNetName(itemWithId(*m_view, 1000010));
        QCOMPARE(m_view->netLine().size(), 3);
        for (int step = 0; step < 3; ++step) {
            m_view->netLineShowNext();
            BoardGraphicsItem* shown = m_view->netLine().at(step);
            QVERIFY(ScreenGrab::waitForPaint(side->viewport()));
            QVERIFY2(QToolTip::isVisible(), qPrintable(QString::number(step)));
            QCOMPARE(QToolTip::text(), shown->toolTip());
        }
    }

    // By the time anyone hears that the board went, nothing of the view still
    // names its items: they and their arena are gone. A listener that asks
    // the view, highlights or marks finds an empty board.
    void boardIsForgottenBeforeItIsReportedGone_data()
    {
        QTest::addColumn<bool>("brd");
        QTest::newRow("built-in board next") << false;
        QTest::newRow(".brd board next") << true;
    }
    void boardIsForgottenBeforeItIsReportedGone()
    {
        QFETCH(bool, brd);
        QJsonArray e{outline(0, 0, 400, 300)};
        for (int i = 0; i < 3; ++i)
            e.append(pad(10 + i, "TopLayer", 20 + 40 * i, 20, 42, "PP_VBATT"));
        e.append(pad(20, "BottomLayer", 20, 200, 1, "GND", 1));
        loadAs(*m_view, 2, e);
        m_view->onDrawingLeftClick(SideA,
                                   m_view->drawing(SideA)->mapFromScene(
                                       itemWithId(*m_view, 1000011)->sceneBoundingRect().center()));
        QCOMPARE(m_view->netLine().size(), 4);

        int heard = 0;
        bool empty = false;
        connect(m_view, &BoardView::smartBoxCleared, this, [&] {
            ++heard;
            empty = m_view->graphicsItems().isEmpty() && m_view->netLine().isEmpty()
                    && m_view->records().empty()
                    && m_view->getComponentItemModelList(SideBoth).isEmpty();
            // These walk the lit, per-net and marked lists.
            m_view->highlightNetNumber(42);
            m_view->toggleGroundContacts(true);
            m_view->toggleNoConnectionContacts(true);
            empty = empty && m_view->netLine().isEmpty();
        });
        QTemporaryDir dir;
        if (brd)
            QVERIFY(loadSyntheticBrd(*m_view, dir.path(), 50));
        else
            loadAs(*m_view, 2, e);
        QCOMPARE(heard, 1);
        QVERIFY(empty);
        QVERIFY(!m_view->graphicsItems().isEmpty());
    }

    // Each step of a table row, in order: "net N" highlights net N as a net
    // search does, "part" picks the part U1 in the search, "ground on" and
    // "ground off" switch the ground marking. After every step each item is
    // lit exactly when the rules say, however it was lit before.
    void highlightFollowsTheLastRequestOnly_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("net B after net A") << QStringList{"net 42", "net 43"};
        QTest::newRow("back to net A") << QStringList{"net 42", "net 43", "net 42"};
        QTest::newRow("same net twice") << QStringList{"net 43", "net 43"};
        QTest::newRow("net after part") << QStringList{"part", "net 43"};
        QTest::newRow("part after net") << QStringList{"net 42", "part"};
        QTest::newRow("ground marking comes and goes")
            << QStringList{"ground on", "net 42", "ground off", "net 43", "ground on", "net 42"};
        QTest::newRow("net without items") << QStringList{"net 42", "net 77"};
    }

    void highlightFollowsTheLastRequestOnly()
    {
        QFETCH(QStringList, steps);
        Util::AppSettings()->setShowGround(false);
        Util::AppSettings()->setShowNoContact(false);
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(component(5, "TopLayer", 10, 10, 100, 40, "U1"));
        for (int i = 0; i < 4; ++i) {
            e.append(pad(10 + i, "TopLayer", 20 + 20 * i, 20, 42, "PP_VBATT")); // inside U1
            e.append(pad(20 + i, "TopLayer", 200 + 20 * i, 200, 43, "I2C_SCL")); // elsewhere
            e.append(pad(30 + i, "TopLayer", 200 + 20 * i, 100, 1, "GND", 1));
        }
        loadAs(*m_view, 2, e);

        int net = -1;
        bool part = false;
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("net "))) {
                net = step.mid(4).toInt();
                part = false;
                BoardGraphicsItem* any = nullptr;
                for (BoardGraphicsItem* item : m_view->graphicsItems()) {
                    if (item->boardItem()->netNumber == net)
                        any = item;
                }
                if (any) {
                    m_view->highlightNetName(any);
                } else {
                    m_view->highlightNetNumber(net);
                }
            } else if (step == QLatin1String("part")) {
                part = true;
                m_view->highlightItem(itemWithId(*m_view, 1000005));
            } else {
                Util::AppSettings()->setShowGround(step == QLatin1String("ground on"));
            }
        }
        const bool ground = Util::AppSettings()->showGround();
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            const BoardItem* r = item->boardItem();
            bool lit;
            if (part) {
                // The part and its pads; pads of the net lit before are
                // access items and go off, ground pads keep their marking.
                lit = r->id == 1000005 || (r->netNumber == 42 && r->attr == BoardItem::Access)
                      || (ground && r->attr == BoardItem::Ground);
            } else {
                lit = r->netNumber == net || (ground && r->attr == BoardItem::Ground);
            }
            QVERIFY2(
                item->isHighlighted() == lit,
                qPrintable(QStringLiteral("item %1 after %2").arg(r->id).arg(steps.join(", "))));
            // Brushes follow the state.
            if (!item->isOutline())
                QCOMPARE(item->brush().color(), item->color());
        }
        if (!part && net != 77)
            QCOMPARE(m_view->netLine().size(), 4);
    }

    // Part names on a board drawn from below read the right way round, in
    // the middle of their part, turned or not.
    void partNamesOnMirroredSideReadRight_data()
    {
        QTest::addColumn<int>("boardId");
        QTest::addColumn<int>("rotation");
        QTest::newRow("mirrored board, upright name") << 21 << 180;
        QTest::newRow("mirrored board, turned name") << 21 << 90;
        QTest::newRow("mirrored board, turned at 0") << 19 << 0;
        QTest::newRow("plain board") << 18 << 180;
    }

    void partNamesOnMirroredSideReadRight()
    {
        QFETCH(int, boardId);
        QFETCH(int, rotation);
        QJsonObject part = component(5, "BottomLayer", 40, 60, 120, 50, "U1234");
        part.insert("Rotation", rotation);
        loadAs(*m_view, boardId, QJsonArray{outline(0, 0, 400, 300), part});
        BoardGraphicsItem* item = itemWithId(*m_view, 2000005);
        QVERIFY(item);
        QCOMPARE(item->type(), int(BoardGraphicsItem::OutlineType));
        const QGraphicsItem* letters =
            static_cast<BoardGraphicsOutline*>(item)->makeNameLabel()->writeLetters();
        // Mirror writing has a negative determinant on screen.
        QVERIFY(letters->deviceTransform(m_view->drawing(SideB)->viewportTransform()).determinant()
                > 0);
        const QPointF middle = letters->sceneBoundingRect().center();
        const QPointF partMiddle = item->sceneBoundingRect().center();
        QVERIFY2(QLineF(middle, partMiddle).length() < 0.5,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(middle.x())
                                .arg(middle.y())
                                .arg(partMiddle.x())
                                .arg(partMiddle.y())));
    }

    // An outline crafted to run back and forth across the board is drawn
    // from a path of bounded size (filling its raw path took seconds per
    // repaint); a real outline keeps its corners.
    void outlineDrawsFromABoundedPath_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("maxElements");
        QTest::addColumn<bool>("filled");
        QByteArray two;
        QByteArray three;
        QByteArray jittered;
        for (int i = 0; i < 50000; ++i) {
            two += i % 2 ? "2000 1000\n" : "0 0\n";
            three += i % 3 == 0 ? "0 0\n" : i % 3 == 1 ? "2000 0\n" : "1000 1000\n";
            jittered += i % 2 ? QByteArray("2000 " + QByteArray::number(1000 - i % 7) + '\n')
                              : QByteArray(QByteArray::number(i % 5) + " 0\n");
        }
        // Every tooth in a grid cell of its own and fewer corners than are
        // kept: the outline stays whole, too costly to fill.
        QByteArray comb;
        for (int i = 0; i < 8000; ++i)
            comb += QByteArray::number(i / 2 * 8) + (i % 2 ? " 32000\n" : " 0\n");
        QTest::newRow("between two corners") << two << 8 << true;
        QTest::newRow("among three corners") << three << 8 << true;
        QTest::newRow("between corners that move a little") << jittered << 64 << true;
        QTest::newRow("comb of 4,000 teeth") << comb << 8002 << false;
        QTest::newRow("a real rectangle")
            << QByteArray("0 0\n2000 0\n2000 1000\n0 1000\n") << 6 << true;
    }

    void outlineDrawsFromABoundedPath()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, maxElements);
        QFETCH(bool, filled);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("outline.brd"));
        QVERIFY(BrdWriter::writeFile(path, "Format:\n" + format + "\nParts:\n\nPins:\n\n"));
        m_view->LoadFileBRD(path);
        for (int side = 0; side < 2; ++side) {
            QGraphicsPathItem* frame = boardOutline(*m_view, side);
            QVERIFY(frame);
            QVERIFY2(frame->path().elementCount() <= maxElements,
                     qPrintable(QString::number(frame->path().elementCount())));
            QCOMPARE(frame->brush().style() != Qt::NoBrush, filled);
            QCOMPARE(frame->pen().style(), Qt::SolidLine);
        }
        if (QByteArray(QTest::currentDataTag()) == "a real rectangle")
            QCOMPARE(boardOutline(*m_view, 0)->path().boundingRect(), QRectF(0, 0, 2000, 1000));
    }

    // A .brd board is drawn from below on side B: its part names read right.
    void brdPartNamesOnSideBReadRight()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::syntheticBoard(400)));
        m_view->LoadFileBRD(path);
        const QTransform toScreen = m_view->drawing(SideB)->viewportTransform();
        int names = 0;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            if (item->type() != BoardGraphicsItem::OutlineType || item->boardItem()->side != SideB)
                continue;
            BoardGraphicsText* name = static_cast<BoardGraphicsOutline*>(item)->makeNameLabel();
            if (!name)
                continue;
            ++names;
            QVERIFY(name->writeLetters()->deviceTransform(toScreen).determinant() > 0);
        }
        QVERIFY(names > 0);
    }

    // Pads write their labels once they are drawn large enough for pin
    // texts to show, only in view; the labels then follow the zoom rules.
    void padLabelsAppearWhereTheyShow()
    {
        Util::AppSettings()->setShowPinName(true);
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT", 3, "C1-1"));
        e.append(pad(11, "TopLayer", 360, 260, 43, "I2C0_SCL", 3, "C2-1"));
        e.append(component(5, "TopLayer", 10, 10, 100, 40, "U1"));
        e.append(component(6, "TopLayer", 300, 250, 90, 40, "U2"));
        // Board texts, such as the pin numbers of a .brd board.
        e.append(QJsonObject{{"Id", 7},
                             {"Type", 9},
                             {"Layer", "TopLayer"},
                             {"Value", "1"},
                             {"x", 22},
                             {"y", 22},
                             {"w", 4},
                             {"Attr", 3}});
        e.append(QJsonObject{{"Id", 8},
                             {"Type", 9},
                             {"Layer", "TopLayer"},
                             {"Value", "2"},
                             {"x", 362},
                             {"y", 262},
                             {"w", 4},
                             {"Attr", 3}});
        loadAs(*m_view, 2, e);
        auto* nearText = static_cast<BoardGraphicsText*>(itemWithId(*m_view, 1000007));
        auto* farText = static_cast<BoardGraphicsText*>(itemWithId(*m_view, 1000008));
        auto* part = static_cast<BoardGraphicsOutline*>(itemWithId(*m_view, 1000005));
        auto* farPart = static_cast<BoardGraphicsOutline*>(itemWithId(*m_view, 1000006));
        auto* near = static_cast<BoardGraphicsRect*>(itemWithId(*m_view, 1000010));
        auto* far = static_cast<BoardGraphicsRect*>(itemWithId(*m_view, 1000011));
        BoardDrawing* side = m_view->drawing(SideA);
        const auto labels = [](BoardGraphicsRect* p) {
            QList<QGraphicsItem*> texts;
            for (QGraphicsItem* child : p->childItems()) {
                if (child->type() == BoardGraphicsItem::TextType)
                    texts << child;
            }
            return texts;
        };

        side->viewport()->grab();
        QVERIFY(labels(near).isEmpty()); // fitted: pin texts do not show
        QVERIFY(!part->nameLabelMade()); // nor part names
        QVERIFY(!nearText->isVisible());
        QVERIFY(!nearText->hasLetters());

        side->zoomLevel(10);
        side->centerOn(near);
        side->viewport()->grab();
        // The net name (the fixture's pads carry no value for a pin number).
        QCOMPARE(labels(near).size(), 1);
        for (QGraphicsItem* text : labels(near))
            QVERIFY(text->isVisible());
        QVERIFY(labels(far).isEmpty()); // out of view
        // The part's name, shown by the rule for names of its size.
        QVERIFY(part->nameLabel());
        QVERIFY(part->nameLabel()->boardItem()->w <= 20);
        QVERIFY(part->nameLabel()->isVisible());
        QCOMPARE(part->nameLabel()->opacity(), 0.7);
        QVERIFY(!farPart->nameLabelMade());
        // Every pin text is shown, letters are written only in view.
        QVERIFY(nearText->isVisible());
        QVERIFY(nearText->hasLetters());
        QVERIFY(farText->isVisible());
        QVERIFY(!farText->hasLetters());

        // The zoom rules reach labels made after the last zoom step.
        side->zoomReset(true);
        for (QGraphicsItem* text : labels(near))
            QVERIFY(!text->isVisible());
        side->zoomLevel(10);
        side->centerOn(near);
        side->viewport()->grab();
        for (QGraphicsItem* text : labels(near))
            QVERIFY(text->isVisible());
        Util::AppSettings()->setShowPinName(false);
        for (QGraphicsItem* text : labels(near))
            QVERIFY(!text->isVisible());
        side->centerOn(far);
        side->viewport()->grab();
        QVERIFY(labels(far).isEmpty()); // pin texts off: none written
        Util::AppSettings()->setShowPinName(true);
        side->viewport()->grab();
        QCOMPARE(labels(far).size(), 1);
    }

    // A .brd file writes each pin's number as a text after its pad. The
    // text becomes an item only once it could be read, in view: on its pad,
    // reading right on either side, and following the pin-text setting.
    void brdPinNumbersAppearWhereTheyCanBeRead_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("side A") << int(SideA);
        QTest::newRow("side B") << int(SideB);
    }

    void brdPinNumbersAppearWhereTheyCanBeRead()
    {
        QFETCH(int, side);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        // A board of a few hundred units, small enough for the numbers'
        // 5 points to be read close up: an 8-pin chip on side A, two parts
        // of two pins far apart on side B.
        QByteArray pins;
        for (int i = 0; i < 8; ++i)
            pins += QByteArray::number(100 + 30 * i) + " 100 " + QByteArray::number(i + 1)
                    + " 1 NET_" + QByteArray::number(i) + '\n';
        pins += "200 300 9 2 NET_1\n230 300 10 2 NET_2\n";
        pins += "450 300 11 3 NET_3\n480 300 12 3 NET_4\n";
        QVERIFY(BrdWriter::writeFile(path, "var_data: 4 3 12 0\n"
                                           "Format:\n0 0\n600 0\n600 400\n0 400\n\n"
                                           "Parts:\nU1 5 0\nC2 10 0\nR3 10 0\n\n"
                                           "Pins:\n"
                                               + pins + "\nNails:\n"));
        Util::AppSettings()->setShowPinName(true);
        QVERIFY(m_view->LoadFileBRD(path));
        BoardDrawing* d = m_view->drawing(BoardSide(side));
        const auto numberTexts = [d] {
            QList<BoardGraphicsText*> texts;
            for (QGraphicsItem* item : d->scene()->items()) {
                auto* text = dynamic_cast<BoardGraphicsText*>(item);
                if (text && text->boardItem()->netNumber == BoardNet::PinNumberLabel)
                    texts << text;
            }
            return texts;
        };
        // Every pad holds its number, none is an item yet.
        QList<BoardGraphicsRect*> pads;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            auto* pad = dynamic_cast<BoardGraphicsRect*>(item);
            const BoardItem* record = item->boardItem();
            if (!pad || record->side != side
                || (record->shape != ShapeRectPad && record->shape != ShapeRoundPad))
                continue;
            pads << pad;
            const BoardItem* number = pad->deferredNumberLabel();
            QVERIFY2(number, qPrintable(pad->boardItem()->name));
            QCOMPARE(number->value, pad->boardItem()->name.section(QLatin1Char('-'), -1));
        }
        QCOMPARE(pads.size(), side == SideA ? 8 : 4);
        d->viewport()->grab();
        QVERIFY(numberTexts().isEmpty()); // fitted: pin texts do not show

        BoardGraphicsRect* pad = pads.at(pads.size() / 2);
        const BoardItem* own = pad->deferredNumberLabel();
        d->zoomLevel(10);
        d->centerOn(pad);
        d->viewport()->grab();
        const QRectF visible = d->mapToScene(d->viewport()->rect()).boundingRect();
        const QList<BoardGraphicsText*> made = numberTexts();
        QVERIFY(!made.isEmpty());
        QVERIFY(made.size() < pads.size()); // only around the view
        for (BoardGraphicsText* text : made) {
            QVERIFY(text->isVisible());
            if (!text->hasLetters())
                continue;
            QGraphicsItem* letters = text->writeLetters();
            QVERIFY(letters->deviceTransform(d->viewportTransform()).determinant() > 0);
            QVERIFY(letters->sceneBoundingRect().intersects(visible.adjusted(-50, -50, 50, 50)));
        }
        // The centred pad's number starts on it and is written over it.
        QVERIFY(!pad->deferredNumberLabel());
        BoardGraphicsText* ownText = nullptr;
        for (BoardGraphicsText* text : made) {
            if (text->boardItem() == own)
                ownText = text;
        }
        QVERIFY(ownText);
        QVERIFY(ownText->hasLetters());
        const QRectF padRect = pad->sceneBoundingRect().adjusted(-0.01, -0.01, 0.01, 0.01);
        QVERIFY(padRect.contains(ownText->mapToScene(QPointF(own->x, own->y))));
        QVERIFY(ownText->writeLetters()->sceneBoundingRect().intersects(padRect));
        // Each number is made once; pads far away keep theirs unmade.
        d->viewport()->grab();
        QCOMPARE(numberTexts().size(), made.size());
        int unmade = 0;
        for (BoardGraphicsRect* p : qAsConst(pads))
            unmade += p->deferredNumberLabel() != nullptr;
        QCOMPARE(unmade, pads.size() - made.size());

        // The setting hides and shows them as any pin text.
        Util::AppSettings()->setShowPinName(false);
        for (BoardGraphicsText* text : made)
            QVERIFY(!text->isVisible());
        Util::AppSettings()->setShowPinName(true);
        d->viewport()->grab();
        for (BoardGraphicsText* text : made)
            QVERIFY(text->isVisible());
    }

    void stackedPadsWriteOneSetOfLabels_data()
    {
        QTest::addColumn<int>("pads");
        QTest::newRow("1,000 pads") << 1000;
        QTest::newRow("30,000 pads") << 30000;
    }

    // Pads at one point would write their labels over each other: one pad
    // of the stack writes its net name and number, one part its name, at
    // every zoom, turned, and with one side shown alone.
    void stackedPadsWriteOneSetOfLabels()
    {
        QFETCH(int, pads);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stacked.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::stackedPads(pads)));
        Util::AppSettings()->setShowPinName(true);
        Util::AppSettings()->setShowComponentName(true);
        QVERIFY(m_view->LoadFileBRD(path));
        BoardDrawing* d = m_view->drawing(SideA);
        const QPointF stack(200, 200);
        struct Texts {
            int netNames = 0, numbers = 0, partNames = 0, all = 0;
        };
        const auto texts = [d] {
            Texts t;
            for (QGraphicsItem* item : d->scene()->items()) {
                if (item->type() != BoardGraphicsItem::TextType)
                    continue;
                ++t.all;
                const BoardItem* record = BoardGraphicsItem::cast(item)->boardItem();
                t.netNames += record->attr == BoardItem::NetLabel;
                t.numbers += record->netNumber == BoardNet::PinNumberLabel;
                t.partNames += record->attr == BoardItem::NotConnected;
            }
            return t;
        };
        const std::function<void()> views[] = {
            [d] { d->zoomLevel(4); },
            [d] { d->zoomLevel(6); },
            [d] { d->zoomLevel(30); },
            [d] { d->rotateRight(); },
            [this] { m_view->showBoardSide(SideA); },
            [d] { d->zoomLevel(10); },
        };
        for (const auto& view : views) {
            view();
            d->centerOn(stack);
            d->viewport()->grab();
            const Texts t = texts();
            QVERIFY2(t.all <= 3 && t.netNames <= 1 && t.numbers <= 1 && t.partNames <= 1,
                     qPrintable(QStringLiteral("%1 texts: %2 net names, %3 numbers, %4 part names")
                                    .arg(t.all)
                                    .arg(t.netNames)
                                    .arg(t.numbers)
                                    .arg(t.partNames)));
        }
        // Close up, the stack's top pad is labelled and its part named.
        const Texts t = texts();
        QCOMPARE(t.netNames, 1);
        QCOMPARE(t.numbers, 1);
        QCOMPARE(t.partNames, 1);
        // Only the top pad of the stack is painted; the others lie under it.
        int covered = 0, shown = 0;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            if (item->type() != BoardGraphicsItem::EllipseType)
                continue;
            ++shown;
            covered += static_cast<BoardGraphicsRect*>(item)->isCovered();
        }
        QCOMPARE(shown, pads);
        QCOMPARE(covered, pads - 1);
    }

    // A stack of pads and parts at one point is one pad and one part to the
    // scene's look-ups, which every repaint, hover and label pass makes; the
    // rest stay in the scene and the board's lists. A part searched in the
    // middle of the stack comes out and is drawn; a pad whose cover is
    // hidden is drawn in its place, and goes back under when the cover
    // shows again.
    void stackIsOneItemToEveryLookUp()
    {
        const int pads = 1000;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stacked.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::stackedPads(pads)));
        QVERIFY(m_view->LoadFileBRD(path));
        BoardDrawing* d = m_view->drawing(SideA);
        const QPointF stack(200, 200);
        const auto found = [d, stack](int type) {
            QList<BoardGraphicsItem*> items;
            for (QGraphicsItem* item : d->scene()->items(stack)) {
                if (item->type() == type)
                    items.append(BoardGraphicsItem::cast(item));
            }
            return items;
        };
        QCOMPARE(found(BoardGraphicsItem::EllipseType).size(), 1);
        // Parts not searched are transparent, which look-ups pass over:
        // counted by whether Qt would draw or file them at all.
        int inScene = 0, outlines = 0, drawnOutlines = 0;
        BoardGraphicsItem* middlePart = nullptr;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            inScene += item->scene() == d->scene();
            if (item->type() == BoardGraphicsItem::OutlineType) {
                ++outlines;
                drawnOutlines += item->isVisible();
                if (item->boardItem()->name == QLatin1String("U100"))
                    middlePart = item;
            }
        }
        QCOMPARE(inScene, m_view->graphicsItems().size());
        QCOMPARE(outlines, pads / 4);
        QCOMPARE(drawnOutlines, 1);
        QVERIFY(middlePart);
        QVERIFY(!middlePart->isVisible());

        // Close up, the stack fills the middle of the view.
        d->zoomLevel(30);
        d->centerOn(stack);
        const QPoint centre = d->mapFromScene(stack);
        const auto colourAtStack = [d, centre] {
            return d->viewport()->grab().toImage().pixelColor(centre);
        };
        const QColor padColour = colourAtStack();
        QVERIFY(padColour != d->backgroundBrush().color());

        BoardGraphicsItem* top = found(BoardGraphicsItem::EllipseType).first();
        top->hide();
        const QList<BoardGraphicsItem*> uncovered = found(BoardGraphicsItem::EllipseType);
        // The hidden one is transparent to look-ups; the one under it shows.
        QCOMPARE(uncovered.size(), 1);
        QVERIFY(uncovered.first() != top);
        QCOMPARE(colourAtStack(), padColour);
        top->show();
        QCOMPARE(found(BoardGraphicsItem::EllipseType), (QList<BoardGraphicsItem*>{top}));

        m_view->highlightItem(middlePart);
        QVERIFY(middlePart->isVisible());
        QVERIFY(found(BoardGraphicsItem::OutlineType).contains(middlePart));
        // Its border is drawn: the part's yellow shows around the stack.
        const QImage picture = d->viewport()->grab().toImage();
        int yellow = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                yellow += c.red() > 0xe0 && c.green() > 0xb0 && c.green() < 0xe0 && c.blue() < 0x80;
            }
        }
        QVERIFY2(yellow > 20, qPrintable(QString::number(yellow)));
    }

    // A load does not return to the event loop until it is done: the
    // overlay's bar paints as it goes, from the reading of the file to the
    // last items, and stays up to the end.
    void bigBrdLoadPaintsItsProgress()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.brd"));
        // Some 65,000 records (more than the bar has steps), read from a file
        // of several of the reader's progress intervals.
        const QByteArray text = BrdWriter::syntheticBoard(30000);
        QVERIFY(text.size() > 3 * BRDFileParser::ProgressBytes);
        QVERIFY(BrdWriter::writeFile(path, text));
        OverlayProgress* overlay = m_view->progressOverlay();
        struct Painted {
            int value;
            size_t records;
        };
        struct Watcher : QObject {
            Watcher(OverlayProgress* overlay, BoardView* view)
                : overlay(overlay)
                , view(view)
            {
                overlay->progressBar->installEventFilter(this);
            }
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && overlay->isVisible())
                    paints.push_back({overlay->progressBar->value(), view->records().size()});
                return false;
            }
            OverlayProgress* overlay;
            BoardView* view;
            std::vector<Painted> paints;
        } watcher(overlay, m_view);

        QVERIFY(m_view->LoadFileBRD(path));
        const size_t records = m_view->records().size();
        QVERIFY(records > 60000);
        QVERIFY(overlay->isHidden());
        const int maximum = overlay->progressBar->maximum();
        const auto& paints = watcher.paints;
        QVERIFY2(paints.size() >= 10, qPrintable(QString::number(paints.size())));
        bool whileReading = false, nearTheEnd = false;
        for (size_t i = 0; i < paints.size(); ++i) {
            if (i > 0)
                QVERIFY(paints[i].value >= paints[i - 1].value);
            QVERIFY(paints[i].value < maximum);
            whileReading |=
                paints[i].records == 0 && paints[i].value > 0 && paints[i].value <= maximum / 4;
            nearTheEnd |= paints[i].records >= records * 9 / 10;
        }
        QVERIFY(whileReading);
        QVERIFY(nearTheEnd);
    }

    // The board is drawn when the load returns to the event loop, once;
    // nothing of the load paints the views while the overlay is up, also
    // on a board of more elements than the overlay's bar has steps.
    void loadPaintsTheViewsOnlyAfterwards()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::syntheticBoard(12000)));
        PaintCounter a(m_view->drawing(SideA)->viewport());
        PaintCounter b(m_view->drawing(SideB)->viewport());
        QVERIFY(m_view->LoadFileBRD(path));
        QCOMPARE(a.count + b.count, 0);
        // Again, over the board now shown.
        QVERIFY(m_view->LoadFileBRD(path));
        QCOMPARE(a.count + b.count, 0);
        QTRY_VERIFY(a.count > 0 && b.count > 0);
    }

    void highlightItemFindsPadsOfMirroredPart()
    {
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(component(5, "BottomLayer", 10, 10, 100, 40, "U1"));
        e.append(pad(10, "BottomLayer", 20, 20, 42, "PP_VBATT"));
        e.append(pad(11, "BottomLayer", 300, 200, 43, "OTHER"));
        loadAs(*m_view, 21, e); // a board whose outlines on side B are turned too
        BoardGraphicsItem* part = itemWithId(*m_view, 2000005);
        m_view->highlightItem(part);
        QVERIFY(part->isHighlighted());
        QVERIFY(itemWithId(*m_view, 2000010)->isHighlighted());
        QVERIFY(!itemWithId(*m_view, 2000011)->isHighlighted());
        // Zoomed in as far as keeps the part whole in view.
        BoardDrawing* b = m_view->drawing(SideB);
        QVERIFY(b->currentZoomLevel() > 2.0);
        QVERIFY(b->viewport()->rect().contains(
            b->mapFromScene(part->sceneBoundingRect()).boundingRect()));
    }

    // A searched part is brought close, but never so close that it no
    // longer fits the view: a big chip shows whole, a small part is
    // zoomed to the usual level.
    void searchedPartStaysWhole_data()
    {
        QTest::addColumn<QRectF>("part");
        QTest::addColumn<bool>("usualLevel");
        QTest::newRow("small part") << QRectF(200, 150, 4, 3) << true;
        QTest::newRow("big chip") << QRectF(100, 80, 180, 120) << false;
        QTest::newRow("long connector") << QRectF(20, 140, 360, 12) << false;
    }

    void searchedPartStaysWhole()
    {
        QFETCH(QRectF, part);
        QFETCH(bool, usualLevel);
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(component(5, "TopLayer", part.x(), part.y(), part.width(), part.height(), "U1"));
        loadAs(*m_view, 2, e);
        BoardGraphicsItem* item = itemWithId(*m_view, 1000005);
        BoardDrawing* a = m_view->drawing(SideA);
        for (const bool turned : {false, true}) {
            if (turned)
                a->rotateLeft();
            m_view->highlightItem(item);
            const QRect shown = a->mapFromScene(item->sceneBoundingRect()).boundingRect();
            QVERIFY2(a->viewport()->rect().contains(shown),
                     qPrintable(QStringLiteral("part at %1,%2 %3x%4")
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())));
            if (usualLevel) {
                QCOMPARE(a->currentZoomLevel(), 20 * BoardDrawing::ZoomInFactor);
            } else {
                // As close as keeps it whole: it fills most of the view one way.
                QVERIFY(a->currentZoomLevel() > 1.0);
                QVERIFY(shown.width() > a->viewport()->width() / 2
                        || shown.height() > a->viewport()->height() / 2);
            }
        }
        a->rotationReset();
    }

    // Names switched on show at once: the view paints them without a zoom
    // or a pan of the user's. The event loop paints, as it does for the user.
    void switchedOnNamesShowWithoutAnotherStep_data()
    {
        QTest::addColumn<bool>("pins");
        QTest::newRow("pin names") << true;
        QTest::newRow("part names") << false;
    }

    void switchedOnNamesShowWithoutAnotherStep()
    {
        QFETCH(bool, pins);
        Util::AppSettings()->setShowPinName(false);
        Util::AppSettings()->setShowComponentName(false);
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT", 3, "C1-1"));
        e.append(component(5, "TopLayer", 10, 10, 100, 40, "U1"));
        loadAs(*m_view, 2, e);
        auto* near = static_cast<BoardGraphicsRect*>(itemWithId(*m_view, 1000010));
        auto* part = static_cast<BoardGraphicsOutline*>(itemWithId(*m_view, 1000005));
        BoardDrawing* side = m_view->drawing(SideA);
        PaintCounter paints(side->viewport());
        side->zoomLevel(10);
        side->centerOn(near);
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(!near->labelsMade());
        QVERIFY(!part->nameLabelMade());

        if (pins) {
            Util::AppSettings()->setShowPinName(true);
            QTRY_VERIFY(near->labelsMade());
            bool shown = false;
            for (QGraphicsItem* child : near->childItems())
                shown =
                    shown || (child->type() == BoardGraphicsItem::TextType && child->isVisible());
            QVERIFY(shown);
        } else {
            Util::AppSettings()->setShowComponentName(true);
            QTRY_VERIFY(part->nameLabelMade());
            QVERIFY(part->nameLabel()->isVisible());
        }
        Util::AppSettings()->setShowPinName(false);
        Util::AppSettings()->setShowComponentName(false);
    }

    // A .brd board without an outline (fewer than three Format points) is
    // fitted to what it draws: not left at the scale of the board before.
    void brdWithoutOutlineIsFitted()
    {
        loadAs(*m_view, 2, QJsonArray{outline(0, 0, 10, 10), pad(10, "TopLayer", 1, 1, 1, "A")});
        m_view->drawing(SideA)->zoomIn();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frameless.brd"));
        QByteArray text = BrdWriter::syntheticBoard(200);
        const QByteArray frame = "Format:\n0 0\n2000000 0\n2000000 2000000\n0 2000000\n";
        QVERIFY(text.contains(frame));
        text.replace(frame, "Format:\n0 0\n2000000 0\n");
        QVERIFY(BrdWriter::writeFile(path, text));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outline has 2 point"));
        QVERIFY(m_view->LoadFileBRD(path));
        for (const BoardSide s : {SideA, SideB}) {
            BoardDrawing* d = m_view->drawing(s);
            QVERIFY(!d->frameItem());
            const QRectF drawn = d->scene()->itemsBoundingRect();
            QString problem = ViewFit::problem(*d, drawn);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // Zooming out stops at the fitted view, and a reset comes back to it.
            d->zoomIn();
            d->zoomIn();
            QVERIFY(d->currentZoomLevel() > 1.0);
            d->zoomReset(true);
            problem = ViewFit::problem(*d, drawn);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    void searchList()
    {
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(component(5, "TopLayer", 10, 10, 100, 40, "U1"));
        e.append(component(6, "BottomLayer", 10, 10, 100, 40, "C9"));
        e.append(component(7, "TopLayer", 10, 10, 100, 40, ""));
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT"));
        e.append(pad(11, "BottomLayer", 20, 20, 42, "PP_VBATT"));
        e.append(pad(12, "BottomLayer", 60, 20, 43, "B_ONLY"));
        e.append(pad(13, "BottomLayer", 90, 20, 44, "SHARED", 3, "R1-1", true));
        e.append(pad(14, "TopLayer", 90, 60, 45, ""));
        e.append(pad(15, "TopLayer", 90, 90, 46, "U1")); // a net named like a part: the later wins
        loadAs(*m_view, 2, e);

        auto names = [](const QList<BoardSearchEntry>& items) {
            QStringList n;
            for (const auto& i : items)
                n << QStringLiteral("%1:%2").arg(i.name).arg(i.type);
            return n;
        };
        QCOMPARE(names(m_view->getComponentItemModelList(SideBoth)),
                 (QStringList{"B_ONLY:1", "C9:0", "PP_VBATT:1", "SHARED:1", "U1:1"}));
        QCOMPARE(names(m_view->getComponentItemModelList(SideA)),
                 (QStringList{"PP_VBATT:1", "SHARED:1", "U1:1"}));
        QCOMPARE(names(m_view->getComponentItemModelList(SideB)),
                 (QStringList{"B_ONLY:1", "C9:0", "PP_VBATT:1", "SHARED:1"}));
        // A net is represented by its last item.
        const auto all = m_view->getComponentItemModelList(SideBoth);
        QCOMPARE(all.at(2).item, itemWithId(*m_view, 2000011));
    }

    void sides()
    {
        QCOMPARE(m_view->visibleSide(), -1);
        m_view->toggleSide();
        QCOMPARE(m_view->visibleSide(), 1);
        m_view->toggleSide();
        QCOMPARE(m_view->visibleSide(), 0);
        m_view->showBoardSide(SideA); // the other side is hidden already
        QCOMPARE(m_view->visibleSide(), 0);
        m_view->showBothSides();
        QCOMPARE(m_view->visibleSide(), -1);
        // Without a focused side view, zoom acts on every shown side.
        m_view->drawing(SideA)->clearFocus();
        m_view->drawing(SideB)->clearFocus();
        QVERIFY(!m_view->focusedDrawing());
        m_view->zoomIn();
        const double a = m_view->drawing(SideA)->currentZoomLevel();
        const double b = m_view->drawing(SideB)->currentZoomLevel();
        QVERIFY(a > 1.0);
        QVERIFY(b > 1.0);
        // Only side B on screen: only side B zooms.
        m_view->showBoardSide(SideB);
        m_view->zoomIn();
        QCOMPARE(m_view->drawing(SideA)->currentZoomLevel(), a);
        QVERIFY(m_view->drawing(SideB)->currentZoomLevel() > b);
        m_view->showBothSides();
    }

    // The board lies far from the origin, and one part beyond its outline.
    // Both sides show the whole board centred after the load and after the
    // view is resized; the part beyond the outline can be brought to the
    // middle of the view.
    void boardIsFittedAndEverythingReachable()
    {
        QJsonArray e{outline(20000, 10000, 60000, 40000)};
        e.append(component(5, "TopLayer", 90000, 70000, 400, 200, "FAR"));
        e.append(pad(10, "TopLayer", 30000, 20000, 42, "PP_VBATT"));
        e.append(pad(11, "BottomLayer", 50000, 30000, 42, "PP_VBATT"));
        loadAs(*m_view, 2, e);
        const auto checkFitted = [this](const char* when) {
            for (const BoardSide side : {SideA, SideB}) {
                BoardDrawing* d = m_view->drawing(side);
                const QString problem = ViewFit::problem(*d, d->frameItem()->sceneBoundingRect());
                QVERIFY2(
                    problem.isEmpty(),
                    qPrintable(QStringLiteral("%1, side %2: %3").arg(when).arg(side).arg(problem)));
            }
        };
        checkFitted("after the load");
        m_view->setGeometry(0, 0, 700, 500);
        checkFitted("after a resize");
        m_view->setGeometry(0, 0, 1000, 600);
        checkFitted("after another resize");

        BoardGraphicsItem* far = itemWithId(*m_view, 1000005);
        QVERIFY(far);
        BoardDrawing* a = m_view->drawing(SideA);
        a->zoomLevel(10);
        a->centerOn(far);
        const QPoint shown = a->mapFromScene(far->sceneBoundingRect().center());
        QVERIFY2((shown - a->viewport()->rect().center()).manhattanLength() <= 5,
                 qPrintable(QStringLiteral("at %1,%2").arg(shown.x()).arg(shown.y())));
    }

    // The ground and no-contact switches of the settings mark and unmark
    // their pads on the board at once, wherever they are switched.
    void markingSettingsReachTheBoard_data()
    {
        QTest::addColumn<int>("attr");
        QTest::newRow("ground") << int(BoardItem::Ground);
        QTest::newRow("not connected") << int(BoardItem::NotConnected);
    }

    void markingSettingsReachTheBoard()
    {
        QFETCH(int, attr);
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(pad(10, "TopLayer", 20, 20, 1, "GND", BoardItem::Ground));
        e.append(pad(11, "BottomLayer", 60, 20, 2, "NC_1", BoardItem::NotConnected));
        e.append(pad(12, "TopLayer", 100, 20, 7, "I2C0_SCL"));
        loadAs(*m_view, 2, e);
        Util::Settings* settings = Util::AppSettings();
        const auto set = [&](bool on) {
            if (attr == BoardItem::Ground)
                settings->setShowGround(on);
            else
                settings->setShowNoContact(on);
        };
        BoardGraphicsItem* marked =
            itemWithId(*m_view, attr == BoardItem::Ground ? 1000010 : 2000011);
        BoardGraphicsItem* other =
            itemWithId(*m_view, attr == BoardItem::Ground ? 2000011 : 1000010);
        BoardGraphicsItem* plain = itemWithId(*m_view, 1000012);
        other->setIsHighlighted(false);
        for (const bool on : {false, true, false, true}) {
            set(on);
            QCOMPARE(marked->isHighlighted(), on);
            QVERIFY(!other->isHighlighted());
            QVERIFY(!plain->isHighlighted());
        }
    }

    // Showing one side alone hands it the keyboard focus, so zoom and
    // rotation act on the side the user now sees.
    void shownSideTakesTheFocus()
    {
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_view->drawing(SideA)->setFocus();
        QTRY_VERIFY(m_view->drawing(SideA)->hasFocus());
        m_view->showBoardSide(SideB);
        QTRY_VERIFY(m_view->drawing(SideB)->hasFocus());
        QCOMPARE(m_view->focusedDrawing(), m_view->drawing(SideB));
        m_view->toggleSide();
        QTRY_VERIFY(m_view->drawing(SideA)->hasFocus());
        QCOMPARE(m_view->focusedDrawing(), m_view->drawing(SideA));
        m_view->showBothSides();
    }

    void recolourSkipsOutlines()
    {
        QJsonArray e{outline(0, 0, 400, 300)};
        e.append(component(5, "TopLayer", 10, 10, 100, 40, "U1"));
        e.append(pad(10, "TopLayer", 20, 20, 42, "PP_VBATT"));
        loadAs(*m_view, 2, e);
        BoardGraphicsItem* padItem = itemWithId(*m_view, 1000010);
        BoardGraphicsItem* part = itemWithId(*m_view, 1000005);
        padItem->setIsHighlighted(true);
        part->setIsHighlighted(true);
        const QColor partBefore = part->brush().color();
        Util::AppSettings()->setActiveColor(QColor(0, 200, 0));
        QCOMPARE(padItem->brush().color(), QColor(0, 200, 0));
        QCOMPARE(part->brush().color(), partBefore);
        Util::AppSettings()->setActiveColor(Util::Settings::DefaultActiveColor());
    }

    void failingLoads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not compressed")
            << QByteArray("garbage bytes that are no board") << "decompress";
        QTest::newRow("not json") << boardFile(QJsonArray()).left(0) + [] {
            QByteArray d = qCompress("{{{ not json");
            Util::DecodeByteArray(d);
            return d;
        }() << "not a list";
        QTest::newRow("object, not array") << [] {
            QByteArray d = qCompress("{\"Id\":1}");
            Util::DecodeByteArray(d);
            return d;
        }() << "not a list";
    }

    void failingLoads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        loadAs(*m_view, 2, QJsonArray{outline(0, 0, 10, 10), pad(10, "TopLayer", 1, 1, 1, "A")});
        QCOMPARE(m_view->graphicsItems().size(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        m_view->Load(fakeEntry(2));
        QVERIFY(m_view->graphicsItems().isEmpty());
        QVERIFY(m_view->records().empty());
        QVERIFY(m_view->progressOverlay()->isHidden());
        if (warning == QLatin1String("decompress"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("qUncompress"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        m_view->LoadFromBuffer(bytes);
        QVERIFY(m_view->graphicsItems().isEmpty());
    }

    void missingResourceStillFinishes()
    {
        QSignalSpy loaded(m_view, &BoardView::boardLoaded);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no_such_board"));
        m_view->Load(fakeEntry(12));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(m_view->currentBoardId(), 12);
        QVERIFY(m_view->progressOverlay()->isHidden());
    }

    void brdLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::syntheticBoard(400)));
        QSignalSpy loaded(m_view, &BoardView::boardLoaded);
        m_view->LoadFileBRD(path);
        QCOMPARE(loaded.size(), 1);
        const NorvaneFile reported = loaded.at(0).at(0).value<NorvaneFile>();
        // A key of its own from the file's content, and the file's name.
        QVERIFY(isBrdBoardKey(reported.id));
        QCOMPARE(m_view->currentBoardKey(), reported.id);
        QCOMPARE(reported.title, QStringLiteral("board.brd"));
        QCOMPARE(m_view->currentBoardId(), -1);
        QVERIFY(!Util::AppSettings()->showGround());
        QVERIFY(!Util::AppSettings()->showNoContact());
        QVERIFY(m_view->progressOverlay()->isHidden());

        // Side B lines up: each part rectangle holds its pads where they are drawn,
        // and pads and parts carry tool tips like a built-in board's.
        int partsOnB = 0;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            const BoardItem* r = item->boardItem();
            if (!item->isOutline() || r->side != 1)
                continue;
            ++partsOnB;
            QVERIFY2(r->tooltip.contains(QLatin1String("<h1")), qPrintable(r->tooltip));
            for (BoardGraphicsItem* padItem : m_view->graphicsItems()) {
                const BoardItem* p = padItem->boardItem();
                if (p->side == 1 && padItem->isClickable()
                    && p->name.startsWith(r->name + QLatin1Char('-'))) {
                    QVERIFY2(item->sceneBoundingRect().contains(padItem->sceneBoundingRect()),
                             qPrintable(p->name));
                    QVERIFY(p->tooltipHtml().contains(QLatin1String("<b>Pin: </b>")));
                }
            }
        }
        QVERIFY(partsOnB > 0);

        // A file that cannot be read leaves the board as it was, not a crash.
        const QList<BoardGraphicsItem*> items = m_view->graphicsItems();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QVERIFY(!m_view->LoadFileBRD(dir.filePath(QStringLiteral("missing.brd"))));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(m_view->graphicsItems(), items);
        QVERIFY(m_view->progressOverlay()->isHidden());
    }

    // The file's first net (number 0) lights its pads and no part outline.
    void brdFirstNetLightsNoPart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::syntheticBoard(400)));
        QVERIFY(m_view->LoadFileBRD(path));
        m_view->highlightNetNumber(0);
        int pads = 0;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            if (item->isOutline())
                QVERIFY2(!item->isHighlighted(), qPrintable(item->boardItem()->name));
            else if (item->isHighlighted() && item->isClickable())
                ++pads;
        }
        QVERIFY(pads > 0);
    }

    // A file read in part or not at all is reported once, after the load,
    // with the reader's words; a whole file is not.
    void brdProblemsAreReported_data()
    {
        QTest::addColumn<QByteArray>("text"); // decoded .brd text; empty for a missing file
        QTest::addColumn<QString>("problems");
        QTest::addColumn<bool>("nothingRead");
        QTest::newRow("whole") << BrdWriter::syntheticBoard(50) << QString() << false;
        QTest::newRow("missing") << QByteArray() << "cannot be opened" << true;
        QTest::newRow("no board") << QByteArray("just some text\n") << "not a .brd file" << true;
        QTest::newRow("in part") << BrdWriter::syntheticBoard(50) + "Pins:\n1 2\n"
                                 << "skipped 1 line" << false;
    }

    void brdProblemsAreReported()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problems);
        QFETCH(bool, nothingRead);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        QVERIFY(text.isEmpty() || BrdWriter::writeFile(path, text));
        QSignalSpy loaded(m_view, &BoardView::boardLoaded);
        QSignalSpy reported(m_view, &BoardView::boardFileProblems);
        if (!problems.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(problems));
        QCOMPARE(m_view->LoadFileBRD(path), !nothingRead);
        // Nothing read: no load took place.
        QCOMPARE(loaded.size(), nothingRead ? 0 : 1);
        if (problems.isEmpty()) {
            QCOMPARE(reported.size(), 0);
            return;
        }
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(0).toString(), path);
        QVERIFY2(reported.at(0).at(1).toString().contains(problems),
                 qPrintable(reported.at(0).at(1).toString()));
        QCOMPARE(reported.at(0).at(2).toBool(), nothingRead);
        // What was read is on the board all the same.
        QCOMPARE(m_view->graphicsItems().isEmpty(), nothingRead);
    }

    // A .brd board whose part and net names were cut (a name of a megabyte
    // made the net browser take seconds a step) loads, reports the cut, and
    // its search list, net highlight, net browser and tool tips work with
    // the names as kept.
    void brdCutNamesInSearchAndNetBrowser()
    {
        const int cap = BRDFileParser::MaxNameBytes;
        const QByteArray part(20000, 'U');
        const QByteArray net(20000, 'N');
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names.brd"));
        // OTHER comes first: net 0 is also the part outlines' number.
        const QByteArray pins =
            "200 10 4 2 OTHER\n10 10 1 1 " + net + "\n40 10 2 1 " + net + "\n70 10 3 1 " + net;
        QVERIFY(BrdWriter::writeFile(path, "Format:\n0 0\n1000 0\n1000 1000\nParts:\n" + part
                                               + " 5 0\nR2 5 0\nPins:\n" + pins + "\n"));
        QSignalSpy reported(m_view, &BoardView::boardFileProblems);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cut 4 name\\(s\\) longer"));
        QVERIFY(m_view->LoadFileBRD(path));
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(1).toString(),
                 QStringLiteral("cut 4 name(s) longer than 256 bytes to that length "
                                "(first: line 6)"));

        const QString partKept(cap, QLatin1Char('U'));
        const QString netKept(cap, QLatin1Char('N'));
        QStringList search;
        BoardGraphicsItem* netEntry = nullptr;
        for (const BoardSearchEntry& entry : m_view->getComponentItemModelList(SideBoth)) {
            search << QStringLiteral("%1:%2").arg(entry.name.left(8)).arg(entry.name.size());
            if (entry.name == netKept)
                netEntry = entry.item;
        }
        QCOMPARE(search, (QStringList{"NNNNNNNN:256", "OTHER:5", "R2:2", "UUUUUUUU:256"}));
        QVERIFY(netEntry);

        // The net found by its name lights its three pads; the browser
        // steps through them and shows each one's tip.
        m_view->highlightNetName(netEntry);
        QCOMPARE(m_view->netLine().size(), 3);
        for (int step = 0; step < 3; ++step) {
            m_view->netLineShowNext();
            QCOMPARE(m_view->netLineCurrentIndex(), step);
            BoardGraphicsItem* pad = m_view->netLine().at(step);
            QVERIFY(pad->isHighlighted());
            QCOMPARE(pad->boardItem()->netName, netKept);
            QCOMPARE(pad->boardItem()->name,
                     partKept + QLatin1Char('-')
                         + QString::number(int(pad->boardItem()->x) / 30 + 1));
            QVERIFY2(pad->toolTip().contains(netKept) && pad->toolTip().contains(partKept),
                     qPrintable(pad->toolTip().left(200)));
            QVERIFY(pad->toolTip().size() < 4 * cap);
        }
    }

    // A .brd panel numbers its elements on from side A: past half a
    // million side A pins their ids pass 2,000,000, the range a stored id
    // once said was side B. A stored measurement of such a pad comes back
    // on side A, one of a side B pad on side B.
    void brdPanelPadPastTheSideBRangeShowsItsMarker()
    {
        // Side A parts of 500 pins in 25 by 20 grids; the last side A pin is
        // alone on its net. Two side B pins follow.
        constexpr int kPinsPerPart = 500;
        constexpr int kSideAParts = 1002;
        QByteArray parts;
        QByteArray pins;
        // Room for the longest line: each append within it copies nothing.
        pins.reserve(kSideAParts * kPinsPerPart * 40);
        int pin = 0;
        for (int p = 0; p <= kSideAParts; ++p) {
            const bool sideB = p == kSideAParts;
            parts +=
                (sideB ? "C" : "U") + QByteArray::number(p + 1) + (sideB ? " 10 0\n" : " 5 0\n");
            const int count = sideB ? 2 : kPinsPerPart;
            const int baseX = 1000 + (p % 40) * 45000;
            const int baseY = 1000 + (p / 40) * 45000;
            for (int i = 0; i < count; ++i, ++pin) {
                const bool last = p == kSideAParts - 1 && i == count - 1;
                const QByteArray net = sideB  ? QByteArray("PP_B")
                                       : last ? QByteArray("PP_LAST")
                                              : "N_" + QByteArray::number(p);
                pins += QByteArray::number(baseX + (i % 25) * 1500) + ' '
                        + QByteArray::number(baseY + (i / 25) * 1500) + ' '
                        + QByteArray::number(pin + 1) + ' ' + QByteArray::number(p + 1) + ' ' + net
                        + '\n';
            }
        }
        const QByteArray text = "var_data: 4 " + QByteArray::number(kSideAParts + 1) + ' '
                                + QByteArray::number(pin)
                                + " 0\nFormat:\n0 0\n2000000 0\n2000000 2000000\n0 2000000\n\n"
                                  "Parts:\n"
                                + parts + "\nPins:\n" + pins + "\nNails:\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("panel.brd"));
        QVERIFY(BrdWriter::writeFile(path, text));
        QVERIFY(m_view->LoadFileBRD(path));

        const BoardGraphicsItem* lastA = nullptr;
        const BoardGraphicsItem* padB = nullptr;
        for (const BoardGraphicsItem* item : m_view->graphicsItems()) {
            const BoardItem* record = item->boardItem();
            if (record->shape != ShapeRectPad && record->shape != ShapeRoundPad)
                continue;
            if (record->netName == QLatin1String("PP_LAST"))
                lastA = item;
            else if (record->netName == QLatin1String("PP_B"))
                padB = item;
        }
        QVERIFY(lastA && padB);
        QCOMPARE(lastA->boardItem()->side, SideA);
        QCOMPARE(padB->boardItem()->side, SideB);
        // The fixture does what it is for.
        QVERIFY2(lastA->boardItem()->id > 2000000,
                 qPrintable(QString::number(lastA->boardItem()->id)));

        const QString id = SmartBoxSets::store(
            m_view->currentBoardKey(), QStringLiteral("Panel"), QStringLiteral("Far pads"),
            {lastA->boardItem()->id, padB->boardItem()->id}, QPointF(1500000, 1200000), 3.3, 10);
        QVERIFY(!id.isEmpty());
        m_view->showSmartboxValues(id);
        QStringList shown;
        for (const SmartBoxContainer& m : m_view->smartBoxMarkers().items()) {
            QCOMPARE(m.item->scene(), m_view->drawing(BoardSide(m.side))->scene());
            shown << QStringLiteral("%1 %2").arg(m.side).arg(m.item->netName());
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("0 PP_LAST"), QStringLiteral("1 PP_B")}));
        m_view->clearSmartBoxItems();
        QVERIFY(SMBDatabase().remove(SMBDatabase().value(id)).ok);
    }

    // Memory follows the pins, however the parts lie. A crafted file whose
    // parts each spread over the board must not cost more than a few times
    // an ordinary board of as many pins: the scene's index files each item in
    // every cell it covers, quadratic in such parts unless the cells follow.
    void spreadOutPartsCostAboutWhatOrdinaryPartsDo()
    {
        QTemporaryDir dir;
        const int pins = 20000;
        size_t cost[2] = {};
        int records[2] = {};
        for (int spread = 0; spread < 2; ++spread) {
            const QString path = dir.filePath(QStringLiteral("board%1.brd").arg(spread));
            QVERIFY(BrdWriter::writeFile(path, spread ? BrdWriter::spreadOutParts(pins)
                                                      : BrdWriter::syntheticBoard(pins)));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no_such_board"));
            m_view->Load(fakeEntry(2)); // an empty board to measure from
            const size_t before = heapInUse();
            m_view->LoadFileBRD(path);
            // A query builds the index, as the first paint or hover would.
            for (int side = 0; side < 2; ++side) {
                QGraphicsScene* scene = m_view->drawing(BoardSide(side))->scene();
                scene->items(scene->sceneRect().center());
            }
            cost[spread] = heapInUse() - before;
            records[spread] = int(m_view->records().size());
        }
        QVERIFY(records[1] > pins);
        const double ratio = double(cost[1]) / double(cost[0]);
        QVERIFY2(ratio < 2.0,
                 qPrintable(
                     QStringLiteral("%1 bytes spread out, %2 ordinary").arg(cost[1]).arg(cost[0])));
    }

    void reloadsKeepMemoryFlat()
    {
        QJsonArray e{outline(0, 0, 4000, 3000)};
        for (int i = 0; i < 3000; ++i)
            e.append(pad(10 + i, i % 2 ? "TopLayer" : "BottomLayer", 10 + (i % 60) * 50,
                         10 + (i / 60) * 50, i % 97, "NET", 3, "R1-1"));
        const QByteArray bytes = boardFile(e);
        auto load = [&] {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("not in the program's resources"));
            m_view->Load(fakeEntry(2));
            m_view->LoadFromBuffer(bytes);
            QCoreApplication::processEvents();
        };
        load();
        load();
        const size_t afterTwo = heapInUse();
        for (int i = 0; i < 8; ++i)
            load();
        const size_t afterTen = heapInUse();
        QCOMPARE(m_view->graphicsItems().size(), 3000);
        // A leak of the records or items of one load would be about a megabyte.
        QVERIFY2(afterTen < afterTwo + afterTwo / 50,
                 qPrintable(QStringLiteral("%1 -> %2 bytes").arg(afterTwo).arg(afterTen)));
    }
};

NORVANE_TEST_MAIN(BoardViewTest)
#include "boardviewtest.moc"
