// The board view's SmartBox markers as the user reaches them: a right drag
// from a pad in a SmartBox mode, the value dialog, the label menu, showing
// a stored set, the "SMX Values" switch and loading another board.

#include "boardfixture.h"
#include "boardmouse.h"
#include "boardviewwindow.h"
#include "modaldriver.h"
#include "smartboxsets.h"
#include "smbdatabasetestaccess.h"
#include "testmain.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "core/catalog.h"
#include "core/settings.h"
#include "smartbox/smbconnection.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbeditdialog.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbgraphicsline.h"

#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace BoardFixture;

using BoardMouse::rightDrag;

namespace {

// Side A pad 1000011 (net PP_A) at 100,100; side B pad 2000012 (net PP_B)
// at 300,100 before side B is turned over.
QJsonArray twoPads()
{
    // Pad 11 on TopLayer and pad 12 on BottomLayer are the pads the tests look up as 1000011 and
    // 2000012. init() checks that both exist, so a change to how pad ids are formed fails there
    // first. The pads keep their own net names, PP_A and PP_B, which labels show.
    return QJsonArray{outline(0, 0, 400, 300), pad(11, "TopLayer", 100, 100, 1, "PP_A"),
                      pad(12, "BottomLayer", 300, 100, 2, "PP_B")};
}

// Load registers the view under catalog board 3, and the stored sets in these tests also name
// board 3. The file name is never found, so the matching warning must be ignored before the call.
// LoadFromBuffer then supplies the pads and outline that are actually drawn.
void loadBoard(BoardView& view, const QJsonArray& elements)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
    view.Load(NorvaneFile(NorvaneFileId(3), 0, 0, QStringLiteral("no_such_board"),
                          QStringLiteral("T"), QString()));
    view.LoadFromBuffer(boardFile(elements));
}

// A linear search over the view's items that returns the first item whose board item has the id.
// It returns null when no item matches, as with 1000999 in showSetById.
BoardGraphicsItem* padWithId(const BoardView& view, int id)
{
    for (BoardGraphicsItem* item : view.graphicsItems()) {
        if (item->boardItem()->id == id)
            return item;
    }
    return nullptr;
}

// Labels and leader lines in a scene.
QList<QGraphicsItem*> markerItems(const QGraphicsScene* scene)
{
    // Each marker adds two items to its side's scene: a label and its leader line. A count of 2
    // therefore means one marker on that scene.
    QList<QGraphicsItem*> found;
    for (QGraphicsItem* item : scene->items()) {
        if (item->type() == SMBGraphicsItem::Type || item->type() == SMBGraphicsLine::Type)
            found << item;
    }
    return found;
}

// The value dialog answered with the given values, or cancelled.
ModalDriver::Step answer(bool accept, double volts = 0, int microamps = 0)
{
    // Builds one queued step for the modal driver, to act on the next SMBEditDialog. A cancelled
    // answer leaves both fields untouched and rejects. An accepted answer sets volts and microamps
    // first and then accepts, so the view reads the typed values.
    return ModalDriver::step<SMBEditDialog>([=](SMBEditDialog* d) {
        if (!accept) {
            d->reject();
            return;
        }
        d->voltageField()->setValue(volts);
        d->currentField()->setValue(microamps);
        d->accept();
    });
}

// Every set stored here is on board 3 with the description "Rails", a label at 200,250, 1.25 V and
// 150 µA. Only the author differs, which keeps the ids distinct. The id comes back empty when
// storing fails, which callers check.
QString storeSet(const QString& author, const QList<int32_t>& pins)
{
    return SmartBoxSets::store(NorvaneFileId(3), author, QStringLiteral("Rails"), pins,
                               QPointF(200, 250), 1.25, 150);
}

// A board item's stand-in that notes the activation events the scene sends
// its top-level items.
struct ActivationRecorder : QGraphicsRectItem {
    // A 1×1 rectangle gives the scene a real top-level item to deliver events to, beside the
    // board's own items.
    ActivationRecorder()
        : QGraphicsRectItem(0, 0, 1, 1)
    {
    }
    // Only window activation and deactivation are noted. Every event still goes to the base class,
    // so the item otherwise behaves like a plain rectangle.
    bool sceneEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            received << event->type();
        return QGraphicsRectItem::sceneEvent(event);
    }
    QList<QEvent::Type> received;
};

} // namespace

// init() builds a fresh window, view and two-pad board for every test function and data row, and
// cleanup() deletes them. Markers and modes therefore never carry from one test to the next,
// although stored sets in the database do.
class BoardViewSmartBoxTest : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    // The view is a child of m_window and is freed with it. This pointer is only a handle for the
    // tests.
    BoardView* m_view = nullptr;

private slots:
    // The SmartBox value switch is turned on before the view is built, so tests start with labels
    // shown. The pad check stops every test early if the fixture's ids change.
    void init()
    {
        Util::AppSettings()->setShowSmartBoxValues(true);
        m_view = showBoardViewWindow(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        loadBoard(*m_view, twoPads());
        QVERIFY(padWithId(*m_view, 1000011) && padWithId(*m_view, 2000012));
    }

    // Deleting the window also deletes the view. Both pointers are then nulled so no later step
    // can use a freed view.
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_view = nullptr;
    }

    // Mode 1 is the mode in which a right drag asks for values, and mode 0 is normal use. Only the
    // mode-1 rows expect the dialog, each on both sides with an accepted and a cancelled answer.
    void rightDragAsksForValues_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accept");
        QTest::newRow("create, side A, accepted") << 0 << 1 << true;
        QTest::newRow("create, side B, accepted") << 1 << 1 << true;
        QTest::newRow("create, side A, cancelled") << 0 << 1 << false;
        QTest::newRow("create, side B, cancelled") << 1 << 1 << false;
        QTest::newRow("normal: no dialog") << 0 << 0 << true;
    }

    void rightDragAsksForValues()
    {
        QFETCH(int, side);
        QFETCH(int, mode);
        QFETCH(bool, accept);
        // A pending set is created in every row, the normal-mode row included. This is why
        // getSmartBoxNew() is expected to be non-null below even when no dialog appears.
        m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("Rails"));
        m_view->setSmartBoxMode(SmartBoxMode(mode));
        const int pin = side ? 2000012 : 1000011;
        BoardGraphicsItem* pad = padWithId(*m_view, pin);
        BoardDrawing* drawing = m_view->drawing(BoardSide(side));
        // The drop lands 60 right and 80 below the pad centre in scene units. It later becomes the
        // label's bottom-right corner.
        const QPointF drop = pad->sceneBoundingRect().center() + QPointF(60, 80);

        ModalDriver driver;
        // An answer is queued only in a SmartBox mode. In normal mode handled() must stay 0, so an
        // unexpected dialog would fail the test rather than be answered.
        if (mode)
            driver.then(answer(accept, 1.8, 250));
        rightDrag(drawing, pad, drop);
        // This waits until every queued step has run, then checks that the driver saw no dialog it
        // was not told to answer.
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(driver.handled(), mode ? 1 : 0);

        // A marker exists only when the drag was in a SmartBox mode and the dialog was accepted.
        // It then adds a label and a line to the dragged side's scene and nothing to the other
        // side's scene.
        const bool made = mode && accept;
        QGraphicsScene* own = drawing->scene();
        QGraphicsScene* other = m_view->drawing(BoardSide(1 - side))->scene();
        QCOMPARE(markerItems(own).size(), made ? 2 : 0);
        QVERIFY(markerItems(other).isEmpty());
        // The pending set is kept even when nothing is measured. A cancelled dialog must not leave
        // an entry in it.
        SMBValue* pending = m_view->getSmartBoxNew();
        QVERIFY(pending);
        QCOMPARE(pending->entries.size(), made ? 1 : 0);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), made ? 1 : 0);
        if (!made)
            return;
        const SmartBoxContainer& marker = m_view->smartBoxMarkers().items().front();
        QCOMPARE(marker.side, side);
        QCOMPARE(marker.item->netName(), side ? QStringLiteral("PP_B") : QStringLiteral("PP_A"));
        QCOMPARE(marker.item->voltage(), 1.8);
        QCOMPARE(marker.item->current(), 250);
        QCOMPARE(marker.line->pin(), static_cast<QGraphicsItem*>(pad));
        // The label's bottom-right corner is where the drag ended (to the
        // pixel the mouse can reach).
        QVERIFY((marker.item->pos() - drop).manhattanLength() < 4 / drawing->transform().m11());
        const SMBEntry* entry = pending->entries.front();
        QCOMPARE(entry->pinId, pin);
        // The entry stores the label's position, which is the same point as its bottom-right
        // corner. This lets the set reproduce the label later.
        QCOMPARE(QPointF(entry->x, entry->y), marker.item->pos());
        QCOMPARE(entry->voltage, 1.8);
        QCOMPARE(entry->current, 250);
        QCOMPARE(marker.item->entry(), entry);
        // While a set is created its labels can be moved.
        QVERIFY(marker.item->isEditable());
    }

    // Showing a stored set by id emits smartBoxValuesShown once with that id, and records the id
    // as current.
    void showSetById()
    {
        QSignalSpy shown(m_view, &BoardView::smartBoxValuesShown);
        // Pin 1000999 is in the stored set but not on this board. Only two of the three entries
        // can find a pad.
        const QString id = storeSet(QStringLiteral("show"), {1000011, 2000012, 1000999});
        QVERIFY(!id.isEmpty());
        m_view->showSmartboxValues(id);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().at(0).toString(), id);
        QCOMPARE(m_view->currentSmartBoxId(), id);
        // The pad that is not on the board makes no marker.
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 2);
        // Both side scenes hold two marker items, a label and a line. So the side A pad's marker
        // and the side B pad's marker each land on their own side.
        QCOMPARE(markerItems(m_view->drawing(SideA)->scene()).size(), 2);
        QCOMPARE(markerItems(m_view->drawing(SideB)->scene()).size(), 2);
        for (const SmartBoxContainer& m : m_view->smartBoxMarkers().items())
            QVERIFY(!m.item->isEditable());

        // An id nobody stored: the markers go, nothing is announced.
        m_view->showSmartboxValues(QString(40, QLatin1Char('a')));
        QCOMPARE(shown.count(), 1);
        QVERIFY(m_view->smartBoxMarkers().items().isEmpty());
        QVERIFY(markerItems(m_view->drawing(SideA)->scene()).isEmpty());
    }

    void smxSettingHidesAndShows()
    {
        const QString first = storeSet(QStringLiteral("smx 1"), {1000011});
        const QString second = storeSet(QStringLiteral("smx 2"), {2000012});
        m_view->showSmartboxValues(first);
        // The lambda is false when there are no markers at all. Without that, an empty view would
        // pass as "all visible".
        const auto labelsVisible = [this] {
            for (const SmartBoxContainer& m : m_view->smartBoxMarkers().items()) {
                if (!m.item->isVisible() || !m.line->isVisible())
                    return false;
            }
            return !m_view->smartBoxMarkers().items().isEmpty();
        };
        QVERIFY(labelsVisible());
        // Turning the switch off hides the label and line that are already shown, without removing
        // them.
        Util::AppSettings()->setShowSmartBoxValues(false);
        QVERIFY(!m_view->smartBoxMarkers().items().front().item->isVisible());
        QVERIFY(!m_view->smartBoxMarkers().items().front().line->isVisible());
        // Showing a set makes its labels visible whatever the switch says.
        m_view->showSmartboxValues(second);
        QVERIFY(labelsVisible());
        // Switching on and then off again shows that the switch still hides a set that was shown
        // while it was off.
        Util::AppSettings()->setShowSmartBoxValues(true);
        Util::AppSettings()->setShowSmartBoxValues(false);
        QVERIFY(!m_view->smartBoxMarkers().items().front().item->isVisible());
        Util::AppSettings()->setShowSmartBoxValues(true);
        QVERIFY(labelsVisible());
    }

    void loadForgetsMarkersButKeepsSets()
    {
        // The set is created and measured first, and then a stored set is shown. The reload below
        // must clear the markers of both.
        m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("Across loads"));
        m_view->setSmartBoxMode(SmartBoxMode::Create);
        ModalDriver driver;
        driver.then(answer(true, 3.3, 400));
        BoardGraphicsItem* pad = padWithId(*m_view, 1000011);
        rightDrag(m_view->drawing(SideA), pad, pad->sceneBoundingRect().center() + QPointF(50, 50));
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);
        // The pointer is kept so the test can show that loading a board keeps the very same
        // pending set object, with its entries and values, not a copy.
        SMBValue* pending = m_view->getSmartBoxNew();
        const QString shownId = storeSet(QStringLiteral("kept id"), {1000011});
        m_view->showSmartboxValues(shownId);

        // This reloads the same catalog board 3 with the same pads. Markers go, but both the
        // pending set and the current shown id survive.
        loadBoard(*m_view, twoPads());
        QVERIFY(m_view->smartBoxMarkers().items().isEmpty());
        QVERIFY(markerItems(m_view->drawing(SideA)->scene()).isEmpty());
        QCOMPARE(m_view->getSmartBoxNew(), pending);
        QCOMPARE(pending->entries.size(), 1);
        QCOMPARE(pending->entries.front()->voltage, 3.3);
        QCOMPARE(m_view->currentSmartBoxId(), shownId);

        // The next measurement lands on the new board's scene.
        driver.then(answer(true, 1.0, 100));
        pad = padWithId(*m_view, 2000012);
        rightDrag(m_view->drawing(SideB), pad,
                  pad->sceneBoundingRect().center() + QPointF(40, -40));
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(pending->entries.size(), 2);
        // The new measurement is on side B, so its label and line appear in side B's scene of the
        // reloaded board. This shows the view kept using the new scenes.
        QCOMPARE(markerItems(m_view->drawing(SideB)->scene()).size(), 2);
    }

    // A set belongs to the board it was made or shown on: its pin ids name
    // that board's pads. Measured on another board, a pad would be stored
    // under an id that means another pad there.
    void anotherBoardsSetTakesNoMeasurement_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("creating") << int(SmartBoxMode::Create);
        QTest::newRow("editing") << int(SmartBoxMode::Edit);
    }

    // Both rows make a set for board 3, one by creating it and one by showing a stored set to
    // edit. Then board 4 is loaded and a measurement is tried on it.
    void anotherBoardsSetTakesNoMeasurement()
    {
        QFETCH(int, mode);
        // The data tag is part of the author, so the two rows store separate sets.
        const QString id = storeSet(
            QStringLiteral("other board, ") + QLatin1String(QTest::currentDataTag()), {1000011});
        SMBValue* set = nullptr;
        // In creating mode the set to watch is the view's pending set. In editing mode it is the
        // stored set, read back from the database by id.
        if (mode == int(SmartBoxMode::Create)) {
            m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("Board 3"));
            set = m_view->getSmartBoxNew();
        } else {
            m_view->showSmartboxValues(id);
            set = SMBDatabase().value(id);
        }
        QVERIFY(set);
        // The entry count is noted so the test can show the refused measurement added nothing and
        // the accepted one later added exactly one.
        const int entries = set->entries.size();
        m_view->setSmartBoxMode(SmartBoxMode(mode));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        // Catalog board 4 gets the same two pads as board 3. Only the board id shows the set does
        // not belong here.
        m_view->Load(NorvaneFile(NorvaneFileId(4), 0, 0, QStringLiteral("no_such_board"),
                                 QStringLiteral("U"), QString()));
        m_view->LoadFromBuffer(boardFile(twoPads()));
        ModalDriver driver;
        QString text;
        // A message box is expected instead of the value dialog. Its text is kept for the check
        // after the driver has finished.
        driver.then(ModalDriver::step<QMessageBox>([&text](QMessageBox* box) {
            text = box->text();
            box->accept();
        }));
        BoardGraphicsItem* pad = padWithId(*m_view, 2000012);
        rightDrag(m_view->drawing(SideB), pad,
                  pad->sceneBoundingRect().center() + QPointF(40, -40));
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QVERIFY2(text.contains(QStringLiteral("no SmartBox set")), qPrintable(text));
        QCOMPARE(set->entries.size(), entries);
        QVERIFY(m_view->smartBoxMarkers().items().isEmpty());

        // Back on the set's own board it takes measurements again.
        loadBoard(*m_view, twoPads());
        driver.then(answer(true, 1.0, 100));
        pad = padWithId(*m_view, 2000012);
        rightDrag(m_view->drawing(SideB), pad,
                  pad->sceneBoundingRect().center() + QPointF(40, -40));
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(set->entries.size(), entries + 1);
    }

    // The label menu holds two actions: the first edits the selected label's values and the second
    // deletes it. A single measurement created through the dialog is the starting point.
    void labelMenuEditsAndDeletes()
    {
        m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("Menu"));
        m_view->setSmartBoxMode(SmartBoxMode::Create);
        ModalDriver driver;
        driver.then(answer(true, 1.2, 200));
        BoardGraphicsItem* pad = padWithId(*m_view, 1000011);
        rightDrag(m_view->drawing(SideA), pad, pad->sceneBoundingRect().center() + QPointF(50, 50));
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);
        SMBGraphicsItem* label = m_view->smartBoxMarkers().items().front().item;
        SMBEntry* entry = label->entry();

        const QList<QAction*> actions = m_view->smartBoxMarkerMenu()->actions();
        // Only the action count and the first action's empty shortcut are checked. The order, edit
        // then delete, is relied on below.
        QCOMPARE(actions.size(), 2);
        QVERIFY(actions.at(0)->shortcut().isEmpty());

        // Nothing selected: neither asks nor deletes.
        actions.at(0)->trigger();
        actions.at(1)->trigger();
        QCOMPARE(driver.handled(), 1);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);

        label->setSelected(true);
        // A cancelled edit dialog must leave the label's voltage as it was.
        driver.then(answer(false));
        actions.at(0)->trigger();
        QCOMPARE(label->voltage(), 1.2);
        // This step checks the dialog is filled with the label's current values before changing
        // only the voltage.
        driver.then(ModalDriver::step<SMBEditDialog>([](SMBEditDialog* d) {
            // The dialog offers the label's values.
            QCOMPARE(d->voltageField()->value(), 1.2);
            QCOMPARE(d->currentField()->value(), 200);
            d->voltageField()->setValue(5.0);
            d->accept();
        }));
        actions.at(0)->trigger();
        QCOMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(label->voltage(), 5.0);
        // The edit reaches both the label and the SMBEntry behind it. The entry pointer was taken
        // before the edit, so this also shows the entry object was updated in place.
        QCOMPARE(entry->voltage, 5.0);
        QCOMPARE(label->current(), 200);

        // Delete, with the label still selected, removes the marker, its scene items and its entry
        // in the pending set.
        actions.at(1)->trigger();
        QVERIFY(m_view->smartBoxMarkers().items().isEmpty());
        QVERIFY(markerItems(m_view->drawing(SideA)->scene()).isEmpty());
        // Left out of the set that will be saved.
        QVERIFY(m_view->getSmartBoxNew()->entries.isEmpty());
    }

    // A picked set is brought into view, and its labels read the same at
    // every zoom: their boxes keep their size on screen, the leader lines
    // still end at the boxes' middles.
    void pickedSetIsInViewAndLegible()
    {
        // A label beside each pad, on the board of its side.
        SMBValue set;
        // The set is built by hand with one entry per pad, each label 90 right and 60 below its
        // pad's centre. It is then imported directly rather than measured.
        set.boardId = NorvaneFileId(3);
        set.author = QStringLiteral("Bench");
        set.description = QStringLiteral("Seen");
        for (const int pin : {1000011, 2000012}) {
            auto e = std::make_unique<SMBEntry>();
            e->pinId = pin;
            const QPointF padCentre = padWithId(*m_view, pin)->sceneBoundingRect().center();
            e->x = padCentre.x() + 90;
            e->y = padCentre.y() + 60;
            e->voltage = 1.8;
            e->current = 120;
            set.addEntry(std::move(e));
        }
        // The id of the imported set is taken from the result. A failed import shows its error in
        // the test output.
        const SMBResult stored = SMBDatabase().import({&set}, true);
        QVERIFY2(stored.ok, qPrintable(stored.error));
        const QString id = stored.storedIds.front();
        // The user looks at a far corner of each side, closely.
        for (const BoardSide side : {SideA, SideB}) {
            BoardDrawing* d = m_view->drawing(side);
            // Each side is zoomed in to level 30 and centred far from the pads. Showing the set
            // must move the view so its labels come into sight.
            d->zoomLevel(30);
            d->centerOn(QPointF(395, side == SideA ? 5 : 98995));
        }
        m_view->showSmartboxValues(id);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 2);
        for (const SmartBoxContainer& marker : m_view->smartBoxMarkers().items()) {
            BoardDrawing* d = m_view->drawing(BoardSide(marker.side));
            const QRect port = d->viewport()->rect();
            const QRect box = d->mapFromScene(marker.item->rect()).boundingRect();
            QVERIFY2(port.contains(box), qPrintable(QStringLiteral("side %1: box at %2,%3 %4x%5")
                                                        .arg(marker.side)
                                                        .arg(box.x())
                                                        .arg(box.y())
                                                        .arg(box.width())
                                                        .arg(box.height())));
            QVERIFY(port.contains(d->mapFromScene(marker.line->padPoint())));
            // Showing the set brings the labels into view without zooming the drawing back out to
            // level 1 or below.
            QVERIFY(d->currentZoomLevel() > 1.0);

            // Level 0 means zoomReset, and 30 means a close zoom. In both cases the label must
            // still measure about 40 pixels high on screen.
            for (const int level : {0, 30}) {
                if (level)
                    d->zoomLevel(level);
                else
                    d->zoomReset(true);
                d->centerOn(marker.item->pos());
                // Once the view painted, as it does for the user.
                const auto height = [&] {
                    return marker.item->deviceTransform(d->viewportTransform())
                        .mapRect(marker.item->boundingRect())
                        .height();
                };
                QTRY_VERIFY2(
                    height() >= 40 && height() <= 44,
                    qPrintable(QStringLiteral("level %1: %2 px high").arg(level).arg(height())));
                // The line follows the box's middle.
                const auto gap = [&] {
                    return (d->mapFromScene(marker.line->line().p1())
                            - d->mapFromScene(marker.item->rect().center()))
                        .manhattanLength();
                };
                QTRY_VERIFY2(gap() <= 1, qPrintable(QStringLiteral("level %1, side %2: %3 px")
                                                        .arg(level)
                                                        .arg(marker.side)
                                                        .arg(gap())));
            }
        }
        // Markers are cleared before the set is removed from the database, so the view does not
        // hold entries of a removed set.
        m_view->clearSmartBoxItems();
        QVERIFY(SMBDatabase().remove(SMBDatabase().value(id)).ok);
    }

    // Editing one value of a stored label writes only that value back: the
    // other may lie outside what the dialog's field can show.
    void editKeepsTheValueNotTouched_data()
    {
        // Each row stores a value the dialog might not hold, 0 µA or 120 V, and then edits the
        // other field.
        QTest::addColumn<double>("volts");
        QTest::addColumn<int>("microamps");
        QTest::addColumn<bool>("editVoltage"); // else the current
        QTest::newRow("stored 0 uA, voltage edited") << 1.5 << 0 << true;
        QTest::newRow("imported 120 V, current edited") << 120.0 << 300 << false;
    }

    void editKeepsTheValueNotTouched()
    {
        QFETCH(double, volts);
        QFETCH(int, microamps);
        QFETCH(bool, editVoltage);
        // The set is stored with the row's values, so the untouched value reaches the label
        // exactly as stored.
        const QString id = SmartBoxSets::store(NorvaneFileId(3), QStringLiteral("Import"),
                                               QString::fromLatin1(QTest::currentDataTag()),
                                               {1000011}, QPointF(200, 250), volts, microamps);
        QVERIFY(!id.isEmpty());
        m_view->showSmartboxValues(id);
        m_view->setSmartBoxMode(SmartBoxMode::Edit);
        // Both edit settings are turned on before the menu is used, so the label counts as
        // editable in a stored set.
        m_view->setSmartBoxEditMode(true);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);
        SMBGraphicsItem* label = m_view->smartBoxMarkers().items().front().item;
        SMBEntry* entry = label->entry();
        label->setSelected(true);
        ModalDriver driver;
        // Only one field is changed. The other keeps whatever the dialog showed for it.
        driver.then(ModalDriver::step<SMBEditDialog>([=](SMBEditDialog* d) {
            if (editVoltage)
                d->voltageField()->setValue(2.5);
            else
                d->currentField()->setValue(450);
            d->accept();
        }));
        m_view->smartBoxMarkerMenu()->actions().at(0)->trigger();
        QCOMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        // The entry is flagged as modified. The edited field takes the new value, while the other
        // keeps the stored one even if the dialog could not show it.
        QVERIFY(entry->modified);
        QCOMPARE(entry->voltage, editVoltage ? 2.5 : volts);
        QCOMPARE(entry->current, editVoltage ? microamps : 450);
        QCOMPARE(label->voltage(), entry->voltage);
        QCOMPARE(label->current(), entry->current);
        m_view->setSmartBoxMode(SmartBoxMode::Off);
        m_view->clearSmartBoxItems();
        QVERIFY(SMBDatabase().remove(SMBDatabase().value(id)).ok);
    }

    // The label menu acts on the label it was opened on: a label selected
    // earlier on the other side is no longer selected.
    void labelMenuActsOnItsOwnLabel()
    {
        m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("Two sides"));
        m_view->setSmartBoxMode(SmartBoxMode::Create);
        ModalDriver driver;
        // The answers are used in queue order: the side A drag gets 1.2 V and 200 µA, and the side
        // B drag gets 3.3 V and 400 µA.
        driver.then(answer(true, 1.2, 200));
        driver.then(answer(true, 3.3, 400));
        BoardGraphicsItem* a = padWithId(*m_view, 1000011);
        rightDrag(m_view->drawing(SideA), a, a->sceneBoundingRect().center() + QPointF(50, 50));
        BoardGraphicsItem* b = padWithId(*m_view, 2000012);
        rightDrag(m_view->drawing(SideB), b, b->sceneBoundingRect().center() + QPointF(50, 50));
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 2);
        // The markers are expected in creation order, side A's first.
        SMBGraphicsItem* onA = m_view->smartBoxMarkers().items().at(0).item;
        SMBGraphicsItem* onB = m_view->smartBoxMarkers().items().at(1).item;

        // The menu was opened on side A's label, then on side B's, which
        // selects its label as the menu opens.
        onA->setSelected(true);
        // The side A label is in side A's scene, so clearing side B's scene does not deselect it.
        // The check below shows the view drops the earlier selection itself when side B's label is
        // selected.
        onB->scene()->clearSelection();
        onB->setSelected(true);
        QVERIFY(!onA->isSelected());
        // Delete must remove only side B's label, and the remaining pending entry must be side A's
        // pin 1000011.
        m_view->smartBoxMarkerMenu()->actions().at(1)->trigger();
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);
        QCOMPARE(m_view->smartBoxMarkers().items().front().item, onA);
        QCOMPARE(m_view->getSmartBoxNew()->entries.size(), 1);
        QCOMPARE(m_view->getSmartBoxNew()->entries.front()->pinId, 1000011);
    }

    // Values the user would type and then lose are not asked for; a store
    // that cannot be read is said, not just shown as an empty board.
    void problemsAreTold()
    {
        ModalDriver driver;
        // Edit mode with no set shown and none created: a right drag must tell the user there is
        // no set instead of opening the value dialog.
        m_view->setSmartBoxMode(SmartBoxMode::Edit);
        driver.then(ModalDriver::step<QMessageBox>([](QMessageBox* box) {
            const QString text = box->text();
            box->accept();
            QVERIFY2(text.contains(QStringLiteral("no SmartBox set")), qPrintable(text));
        }));
        BoardGraphicsItem* pad = padWithId(*m_view, 1000011);
        rightDrag(m_view->drawing(SideA), pad, pad->sceneBoundingRect().center() + QPointF(50, 50));
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY(m_view->smartBoxMarkers().items().isEmpty());
        m_view->setSmartBoxMode(SmartBoxMode::Off);

        // Another program holds the database while a set is read.
        const QString id = storeSet(QStringLiteral("locked"), {1000011});
        // The main database is closed so the next SMBDatabase, given the quick options, opens it
        // again with a 100 ms busy timeout.
        SMBDatabaseTestAccess::closeMainDatabase();
        // The view's own handles share the main connection as this one sets
        // it: the lock fails a read after 0.1 s, not after 5 s.
        SMBConnection::Options quick;
        quick.busyTimeoutMs = 100;
        QVERIFY(SMBDatabase(quick).isOpen());
        {
            // A second connection, named "other", opens the same database file. Its exclusive
            // transaction keeps the view's read from getting the lock.
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(SMBConnection::mainFilePath());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QString text;
            driver.then(ModalDriver::step<QMessageBox>([&text](QMessageBox* box) {
                text = box->text();
                box->accept();
            }));
            // Showing the set must fail the read and report it in a message box, leaving no
            // markers rather than an empty view with no explanation.
            m_view->showSmartboxValues(id);
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY2(text.contains(QStringLiteral("could not be read")), qPrintable(text));
            QVERIFY(m_view->smartBoxMarkers().items().isEmpty());
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        // The connection is removed only after the block has ended, since "other" and its query no
        // longer exist then.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Opened again, the main connection waits as the program's does.
        SMBDatabaseTestAccess::closeMainDatabase();
        NORVANE_VERIFY_ANSWERED(driver);
        m_view->showSmartboxValues(id);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);
    }

    // Clicking into another window and back, or showing one side and then
    // the other, sends the board's items nothing: on a big panel every such
    // event made the scene walk its whole board. Hovering, clicking and the
    // SmartBox labels work as before afterwards.
    void switchesLeaveTheBoardAlone_data()
    {
        QTest::addColumn<QString>("switchTo");
        QTest::newRow("another window and back") << QStringLiteral("window");
        QTest::newRow("one side, then the other") << QStringLiteral("side");
        QTest::newRow("window hidden and shown") << QStringLiteral("hidden");
    }

    void switchesLeaveTheBoardAlone()
    {
        QFETCH(QString, switchTo);
        QJsonArray board = twoPads();
        // Component 20 on TopLayer covers pad 11's spot and is looked up as 1000020. Hovering
        // there names it "U1".
        board.append(component(20, "TopLayer", 100, 100, 60, 60, "U1"));
        loadBoard(*m_view, board);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // One recorder is added to each side's scene so any activation event the scene sends to
        // its top-level items is noted.
        ActivationRecorder recorders[2];
        for (int side = 0; side < 2; ++side)
            m_view->drawing(BoardSide(side))->scene()->addItem(&recorders[side]);

        QWidget other;
        // Each row switches in a different way: activating another window and coming back, showing
        // one side and then the other before both, or hiding and showing the window.
        if (switchTo == QLatin1String("window")) {
            other.show();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!m_window->isActiveWindow());
            QApplication::setActiveWindow(m_window);
            QVERIFY(QTest::qWaitForWindowActive(m_window));
        } else if (switchTo == QLatin1String("side")) {
            m_view->showBoardSide(SideB);
            m_view->showBoardSide(SideA);
            m_view->showBothSides();
        } else {
            m_window->hide();
            m_window->show();
            QVERIFY(QTest::qWaitForWindowActive(m_window));
        }
        // Pending events are delivered before the recorders are read, so late activation events
        // would still be counted.
        QCoreApplication::processEvents();
        // Every row ends with both sides shown, so the later mouse checks act on side A's drawing
        // as before.
        QCOMPARE(m_view->visibleSide(), int(SideBoth));
        for (const ActivationRecorder& recorder : recorders)
            QCOMPARE(recorder.received, QList<QEvent::Type>());

        BoardDrawing* drawing = m_view->drawing(SideA);
        BoardGraphicsItem* pad = padWithId(*m_view, 1000011);
        const QPoint onPad = drawing->mapFromScene(pad->sceneBoundingRect().center());
        // A click lights the pad's net.
        BoardMouse::send(drawing, QEvent::MouseButtonPress, onPad, Qt::LeftButton, Qt::LeftButton);
        BoardMouse::send(drawing, QEvent::MouseButtonRelease, onPad, Qt::LeftButton, Qt::NoButton);
        QTRY_VERIFY(pad->isHighlighted());
        // Hovering names the part under the mouse once it is shown (found).
        m_view->highlightItem(padWithId(*m_view, 1000020));
        QSignalSpy hover(drawing, &BoardDrawing::onHoverItemChange);
        BoardMouse::send(drawing, QEvent::MouseMove, onPad + QPoint(1, 0), Qt::NoButton,
                         Qt::NoButton);
        // One mouse move one pixel off the pad centre must give exactly one hover change, and it
        // must name U1.
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.first().first().toString(), QStringLiteral("U1"));

        // A new label is selected by a click and follows a left drag.
        m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("Switches"));
        m_view->setSmartBoxMode(SmartBoxMode::Create);
        ModalDriver driver;
        driver.then(answer(true, 3.3, 10));
        rightDrag(drawing, pad, pad->sceneBoundingRect().center() + QPointF(80, 80));
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 1);
        SMBGraphicsItem* label = m_view->smartBoxMarkers().items().front().item;
        // A newly made label starts unselected. The left press on it must both select it and start
        // the drag.
        QVERIFY(!label->isSelected());
        const QPointF before = label->pos();
        const QPoint grip = drawing->mapFromScene(label->rect().center());
        const QPoint to = grip + QPoint(40, 30);
        BoardMouse::send(drawing, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        BoardMouse::send(drawing, QEvent::MouseMove, grip + QPoint(20, 15), Qt::NoButton,
                         Qt::LeftButton);
        BoardMouse::send(drawing, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        BoardMouse::send(drawing, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QVERIFY(label->isSelected());
        // The expected movement is the drag's screen offset mapped to scene units. The label must
        // follow within 2 pixels, converted by the view's scale, and its entry must store the new
        // position.
        const QPointF moved = drawing->mapToScene(to) - drawing->mapToScene(grip);
        QVERIFY2((label->pos() - (before + moved)).manhattanLength()
                     < 2 / drawing->transform().m11(),
                 qPrintable(QStringLiteral("%1,%2").arg(label->pos().x()).arg(label->pos().y())));
        const SMBEntry* entry = label->entry();
        QCOMPARE(QPointF(entry->x, entry->y), label->pos());

        // What the recorders would have seen of a scene walk.
        for (int side = 0; side < 2; ++side) {
            QGraphicsScene* scene = m_view->drawing(BoardSide(side))->scene();
            // The event sent is the opposite of the scene's current state, so it is a change the
            // scene passes on to its items.
            QEvent change(scene->isActive() ? QEvent::WindowDeactivate : QEvent::WindowActivate);
            QApplication::sendEvent(scene, &change);
            QCOMPARE(recorders[side].received, QList<QEvent::Type>{change.type()});
        }
    }

    // Creating a new set removes the markers of the shown one from both sides. It gives a pending
    // set for board 3 with the new description and no id, because it has not been stored yet.
    void newSetClearsTheBoard()
    {
        const QString id = storeSet(QStringLiteral("replaced"), {1000011, 2000012});
        m_view->showSmartboxValues(id);
        QCOMPARE(m_view->smartBoxMarkers().items().size(), 2);
        m_view->createSmartBox(3, QStringLiteral("Tech"), QStringLiteral("New"));
        QVERIFY(m_view->smartBoxMarkers().items().isEmpty());
        QVERIFY(markerItems(m_view->drawing(SideB)->scene()).isEmpty());
        QCOMPARE(m_view->getSmartBoxNew()->description, QStringLiteral("New"));
        QCOMPARE(m_view->getSmartBoxNew()->boardId, NorvaneFileId(3));
        QVERIFY(m_view->getSmartBoxNew()->id.isNull());
    }
};

// The test class declares Q_OBJECT inside this .cpp file, so the moc output for it is included
// after the main macro.
NORVANE_TEST_MAIN(BoardViewSmartBoxTest)
#include "boardviewsmartboxtest.moc"
