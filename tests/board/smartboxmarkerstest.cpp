/*
 * Tests SmartBoxMarkers, which turns a stored set of pin measurements into a label and a
 * connecting line on one of two side scenes. The board is a small one that the TwoSides helper
 * builds from rectangular pads. Each test wires the markers to the scenes and pad list with
 * setBoard before calling show or createSmartBox, then picks a mode with setMode and, where labels
 * must be editable, calls setEditable. Sets are written through SmartBoxSets or SMBDatabase, and
 * several tests read them back after closing the main database, so the check is on what was
 * persisted rather than what is in memory.
 */
#include "board/smartboxmarkers.h"
#include "board/boardgraphicsrect.h"
#include "core/boarditem.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbgraphicsline.h"
#include "smartboxsets.h"
#include "smbdatabasetestaccess.h"
#include "testmain.h"

#include <QGraphicsScene>
#include <QMenu>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Two side scenes with rectangular pads, owned here as the board view owns
// its records and scenes.
class TwoSides
{
public:
    // Both scenes exist from construction, so addPad can place a pad on either side at once.
    TwoSides()
    {
        for (auto& s : scenes)
            s = std::make_unique<QGraphicsScene>();
    }
    BoardGraphicsItem* addPad(int side, int pinId, const QString& net, double x, double y)
    {
        // The pad gets the record as a raw pointer while records keeps it alive; the pad itself is
        // owned by the scene it is added to.
        auto record = std::make_unique<BoardItem>();
        record->id = pinId;
        record->side = BoardSide(side);
        record->netName = net;
        record->name = QStringLiteral("R1");
        record->attr = BoardItem::LayerType(3);
        record->x = float(x);
        record->y = float(y);
        // A pad of this 20 by 10 size at (100, 100) is expected to have its marker line end at
        // (110, 105), half the size past its x and y.
        record->w = 20;
        record->h = 10;
        auto* pad = new BoardGraphicsRect(record.get(), false);
        // Side 1 goes to the second scene; every other side value, including 0, goes to the first.
        scenes[side == 1 ? 1 : 0]->addItem(pad);
        items.append(pad);
        records.push_back(std::move(record));
        return pad;
    }
    // Members are destroyed in reverse order, so the scenes and their pads go before the records
    // the pads point into; declaring records first keeps that order.
    std::vector<std::unique_ptr<BoardItem>> records;
    std::unique_ptr<QGraphicsScene> scenes[2];
    QList<BoardGraphicsItem*> items;
};

// Stores a set of the given pins through the store and returns its id.
QString storeSet(const QString& author, const QList<int32_t>& pins)
{
    // Every set shares file id 1 and the description "Rails"; callers pass distinct authors, and
    // (500, 600) is where pinIdSidesTheMarker expects the shown label.
    return SmartBoxSets::store(NorvaneFileId(1), author, QStringLiteral("Rails"), pins,
                               QPointF(500, 600), 1.5, 100);
}

} // namespace

class SmartBoxMarkersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pinIdSidesTheMarker_data();
    void pinIdSidesTheMarker();
    void showTwiceRestoresDeletedEntries();
    void showingMakesHiddenLabelsVisible();
    void unknownSetShowsNothing();
    void deleteWhileCreatingLeavesThePadOut();
    void measurementInEditModeJoinsTheShownSet();
    void measuringAPadAgainReplacesItsMeasurement_data();
    void measuringAPadAgainReplacesItsMeasurement();
    void newPendingSetClearsItsLabels();
};

void SmartBoxMarkersTest::initTestCase()
{
    // Qt derives QSettings and QStandardPaths locations from these names, so whatever the code
    // under test keeps there falls under the organization NorvaneTest.
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
}

void SmartBoxMarkersTest::pinIdSidesTheMarker_data()
{
    // Each row gives the pin id, whether both sides carry that id, and the side the marker must
    // land on, 0 for A and 1 for B.
    QTest::addColumn<int>("pin");
    QTest::addColumn<bool>("onBothSides");
    QTest::addColumn<int>("side");
    // The same id on both sides: only the side the range names is used.
    QTest::newRow("2000000 on both is side A") << 2000000 << true << 0;
    QTest::newRow("2000001 on both is side B") << 2000001 << true << 1;
    QTest::newRow("1000005 on both is side A") << 1000005 << true << 0;
    // Otherwise the pad carrying the id tells: a .brd file numbers its
    // elements on from side A, a big panel's side A ids pass 2000000.
    QTest::newRow("side A pad past 2000000") << 2000005 << false << 0;
    // These two rows contradict the id ranges, so they pass only if the marker follows the pad
    // that carries the id rather than the number.
    QTest::newRow("side B pad below 2000001") << 1999999 << false << 1;
}

void SmartBoxMarkersTest::pinIdSidesTheMarker()
{
    QFETCH(int, pin);
    QFETCH(bool, onBothSides);
    QFETCH(int, side);
    TwoSides board;
    // The expected side always gets the pin; the other side gets the same pin only when
    // onBothSides is set, and pin + 1 otherwise, so the id is then unique to the expected side.
    const int other = 1 - side;
    board.addPad(side, pin, side ? QStringLiteral("NET_B") : QStringLiteral("NET_A"), 100, 100);
    board.addPad(other, onBothSides ? pin : pin + 1,
                 other ? QStringLiteral("NET_B") : QStringLiteral("NET_A"), 100, 100);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    // The author embeds the pin, so each row stores a set that differs from the other rows' sets.
    const QString id = storeSet(QStringLiteral("side %1").arg(pin), {pin});
    QVERIFY(!id.isEmpty());
    QVERIFY(markers.show(id));
    QCOMPARE(markers.items().size(), 1);
    const SmartBoxContainer& m = markers.items().front();
    QCOMPARE(m.side, side);
    // The label and the line both land in the scene of the chosen side, and the label takes the
    // net of that side's pad.
    QCOMPARE(m.item->scene(), board.scenes[side].get());
    QCOMPARE(m.line->scene(), board.scenes[side].get());
    QCOMPARE(m.item->netName(), side ? QStringLiteral("NET_B") : QStringLiteral("NET_A"));
    QCOMPARE(m.item->pos(), QPointF(500, 600));
    // A shown set stays read-only until setEditable(true), which the editing tests call.
    QVERIFY(!m.item->isEditable());
    // The line ends at 100 + 20/2 and 100 + 10/2, the middle of the 20 by 10 pad placed at (100,
    // 100).
    QCOMPARE(m.line->line().p2(), QPointF(110, 105));
}

void SmartBoxMarkersTest::showTwiceRestoresDeletedEntries()
{
    TwoSides board;
    board.addPad(0, 1000001, QStringLiteral("A"), 0, 0);
    board.addPad(0, 1000002, QStringLiteral("B"), 50, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    const QString id = storeSet(QStringLiteral("twice"), {1000001, 1000002});
    QVERIFY(markers.show(id));
    // Edit mode with editable labels is what lets deleteSelected act on the shown set.
    markers.setMode(false, true);
    markers.setEditable(true);
    QCOMPARE(markers.items().size(), 2);
    SMBEntry* first = markers.items().front().item->entry();
    markers.items().front().item->setSelected(true);
    markers.deleteSelected();
    QCOMPARE(markers.items().size(), 1);
    // The deleted entry is marked removed but stays reachable through the pointer taken earlier,
    // so a later show can bring it back.
    QVERIFY(first->removed);
    int labels = 0;
    // Counting by graphics item type leaves the pads out; a count of 2 means the deleted label and
    // its line left the scene while the other pair stayed.
    for (QGraphicsItem* item : board.scenes[0]->items())
        labels += item->type() == SMBGraphicsItem::Type || item->type() == SMBGraphicsLine::Type;
    QCOMPARE(labels, 2); // one label and its line left
    // Showing the same id again rebuilds both markers and clears the removed flag on the old
    // entry.
    QVERIFY(markers.show(id));
    QCOMPARE(markers.items().size(), 2);
    QVERIFY(!first->removed);
}

void SmartBoxMarkersTest::showingMakesHiddenLabelsVisible()
{
    TwoSides board;
    board.addPad(1, 2000007, QStringLiteral("B7"), 0, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    const QString id = storeSet(QStringLiteral("visible"), {2000007});
    QVERIFY(markers.show(id));
    // setVisible(false) hides the lines as well as the labels.
    markers.setVisible(false);
    QVERIFY(!markers.items().front().item->isVisible());
    QVERIFY(!markers.items().front().line->isVisible());
    // show makes the hidden label visible again; the hide and show round after it checks that
    // setVisible(true) restores the line.
    QVERIFY(markers.show(id));
    QVERIFY(markers.items().front().item->isVisible());
    markers.setVisible(false);
    markers.setVisible(true);
    QVERIFY(markers.items().front().line->isVisible());
}

void SmartBoxMarkersTest::unknownSetShowsNothing()
{
    TwoSides board;
    board.addPad(0, 1000009, QStringLiteral("N"), 0, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    // A successful show puts one marker up first, so the empty list afterwards proves that a
    // failed show also takes down what was shown before.
    QVERIFY(markers.show(storeSet(QStringLiteral("before"), {1000009})));
    QCOMPARE(markers.items().size(), 1);
    QVERIFY(!markers.show(QString(40, QLatin1Char('0'))));
    QVERIFY(markers.items().isEmpty());
}

void SmartBoxMarkersTest::deleteWhileCreatingLeavesThePadOut()
{
    TwoSides board;
    BoardGraphicsItem* a = board.addPad(0, 1000011, QStringLiteral("A"), 0, 0);
    BoardGraphicsItem* b = board.addPad(1, 2000012, QStringLiteral("B"), 40, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    // createSmartBox starts a pending set in memory; setMode(true, false) is the creating mode, in
    // which each measurement goes into that set.
    markers.createSmartBox(NorvaneFileId(1), QStringLiteral("Creator"),
                           QStringLiteral("Delete one"));
    markers.setMode(true, false);
    // The side arguments 0 and 1 match the scenes of pads a and b.
    SMBGraphicsItem* la = markers.addMeasurement(0, QPointF(300, 300), a, 1.8, 100);
    SMBGraphicsItem* lb = markers.addMeasurement(1, QPointF(400, 300), b, 3.3, 250);
    QVERIFY(la && lb);
    QVERIFY(la->isEditable());
    // Labels of a pending set are editable and have their menu from the start, without
    // setEditable.
    QVERIFY(la->isMenuEnabled());
    QCOMPARE(markers.pendingSet()->entries.size(), 2);
    la->setSelected(true);
    // Unlike a shown set, where deletion only marks the entry removed, deleting from a pending set
    // takes the entry out of its list.
    markers.deleteSelected();
    QCOMPARE(markers.pendingSet()->entries.size(), 1);

    // Importing the pending set is what stores it; only pad b's row, with x 400, 3.3 and 250, must
    // come back.
    const SMBResult r = SMBDatabase().import({markers.pendingSet()}, true);
    QVERIFY2(r.ok, qPrintable(r.error));
    const SMBValue* stored = SMBDatabase().value(r.storedIds.front());
    QVERIFY(stored);
    QCOMPARE(stored->entries.size(), 1);
    QCOMPARE(stored->entries.front()->pinId, 2000012);
    QCOMPARE(stored->entries.front()->x, 400.0);
    QCOMPARE(stored->entries.front()->voltage, 3.3);
    QCOMPARE(stored->entries.front()->current, 250);
}

void SmartBoxMarkersTest::measurementInEditModeJoinsTheShownSet()
{
    TwoSides board;
    board.addPad(0, 1000021, QStringLiteral("A"), 0, 0);
    BoardGraphicsItem* extra = board.addPad(0, 1000022, QStringLiteral("X"), 60, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    const QString id = storeSet(QStringLiteral("editor"), {1000021});
    QVERIFY(markers.show(id));
    markers.setMode(false, true);
    // A measurement added while a shown set is in edit mode goes into the database's own copy of
    // that set, not into a separate pending set.
    SMBGraphicsItem* label = markers.addMeasurement(0, QPointF(700, 100), extra, 0.9, 120);
    QVERIFY(label);
    QVERIFY(label->isEditable());
    SMBValue* set = SMBDatabase().value(id);
    QCOMPARE(set->entries.size(), 2);
    // update writes the grown set back; the read after closing must find both rows, with the new
    // pad's row last.
    const SMBResult r = SMBDatabase().update(set);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Read back as after a restart.
    SMBDatabaseTestAccess::closeMainDatabase();
    markers.forget();
    const SMBValue* again = SMBDatabase().value(id);
    QVERIFY(again);
    QCOMPARE(again->entries.size(), 2);
    QCOMPARE(again->entries.back()->pinId, 1000022);
    QCOMPARE(again->entries.back()->voltage, 0.9);
}

void SmartBoxMarkersTest::measuringAPadAgainReplacesItsMeasurement_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("storedRows"); // rows of the pad in the stored set
    QTest::newRow("creating") << false << 0;
    QTest::newRow("editing") << true << 1;
    // This row stores the pad twice, so re-measuring must retire both old rows, not only the
    // first.
    QTest::newRow("editing a pad an older version stored twice") << true << 2;
}

void SmartBoxMarkersTest::measuringAPadAgainReplacesItsMeasurement()
{
    QFETCH(bool, editing);
    QFETCH(int, storedRows);
    constexpr int32_t kPin = 1000041;
    TwoSides board;
    BoardGraphicsItem* pad = board.addPad(0, kPin, QStringLiteral("PP_R"), 0, 0);
    BoardGraphicsItem* other = board.addPad(0, 1000042, QStringLiteral("PP_S"), 60, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    // The author carries both data values, so each row stores a distinct set.
    const QString author = QStringLiteral("again %1 %2").arg(editing).arg(storedRows);
    QString id;
    SMBValue* set = nullptr;
    if (editing) {
        QList<int32_t> pins;
        for (int i = 0; i < storedRows; ++i)
            pins << kPin;
        // The pins are storedRows copies of kPin followed by 1000042; for storedRows 2 that is
        // {1000041, 1000041, 1000042}.
        id = storeSet(author, pins << 1000042);
        QVERIFY(markers.show(id));
        markers.setMode(false, true);
        markers.setEditable(true);
        set = SMBDatabase().value(id);
    } else {
        markers.createSmartBox(NorvaneFileId(1), author, QStringLiteral("Rails"));
        markers.setMode(true, false);
        QVERIFY(markers.addMeasurement(0, QPointF(100, 100), pad, 1.0, 100));
        QVERIFY(markers.addMeasurement(0, QPointF(160, 100), other, 2.0, 200));
        set = markers.pendingSet();
    }
    // Markers before re-measuring: when editing, one per stored row plus the other pad (2 rows
    // give 3); when creating, the two measurements just added (0 + 1 + 1 = 2).
    QCOMPARE(markers.items().size(), storedRows + 1 + (editing ? 0 : 1));

    // Measures the same pad again, at a new place and with new values.
    SMBGraphicsItem* label = markers.addMeasurement(0, QPointF(300, 200), pad, 4.5, 450);
    QVERIFY(label);
    // One marker for the pad, showing what was measured last.
    QList<SMBGraphicsItem*> ofPad;
    for (const SmartBoxContainer& m : markers.items()) {
        if (m.item->entry()->pinId == kPin)
            ofPad << m.item;
    }
    QCOMPARE(ofPad, QList<SMBGraphicsItem*>{label});
    QCOMPARE(label->voltage(), 4.5);
    QCOMPARE(label->current(), 450);
    // Whatever the start, only the pad's new label and the other pad's label remain.
    QCOMPARE(markers.items().size(), 2);
    QList<const SMBEntry*> live;
    // Older rows of the pad may stay in the list marked removed; exactly one unremoved row may
    // remain, and it must be the new label's entry.
    for (const SMBEntry* e : set->entries) {
        if (e->pinId == kPin && !e->removed)
            live << e;
    }
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.front(), label->entry());

    // As stored, read back after a restart: one row for the pad, the newer one.
    const SMBResult r = editing ? SMBDatabase().update(set) : SMBDatabase().import({set}, true);
    QVERIFY2(r.ok, qPrintable(r.error));
    if (!editing)
        id = r.storedIds.front();
    markers.clear();
    SMBDatabaseTestAccess::closeMainDatabase();
    const SMBValue* again = SMBDatabase().value(id);
    QVERIFY(again);
    QStringList rows;
    // Each row becomes one string of pin, position, voltage and current, so sorting orders the
    // rows by pin, 1000041 before 1000042.
    for (const SMBEntry* e : again->entries)
        rows << QStringLiteral("%1 %2,%3 %4 V %5 uA")
                    .arg(e->pinId)
                    .arg(e->x)
                    .arg(e->y)
                    .arg(e->voltage)
                    .arg(e->current);
    rows.sort();
    QCOMPARE(rows.size(), 2);
    // The pad's only stored row is the newer measurement: position 300,200, 4.5 V and 450.
    QCOMPARE(rows.front(), QStringLiteral("1000041 300,200 4.5 V 450 uA"));
    // The other pad's values differ between the cases, so only its pin is checked.
    QVERIFY2(rows.back().startsWith(QLatin1String("1000042 ")), qPrintable(rows.back()));
}

void SmartBoxMarkersTest::newPendingSetClearsItsLabels()
{
    TwoSides board;
    BoardGraphicsItem* a = board.addPad(0, 1000031, QStringLiteral("A"), 0, 0);
    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(board.scenes[0].get(), board.scenes[1].get(), &board.items);
    markers.createSmartBox(NorvaneFileId(1), QStringLiteral("p"), QStringLiteral("first"));
    markers.setMode(true, false);
    QVERIFY(markers.addMeasurement(0, QPointF(10, 10), a, 1, 100));
    // The count is taken while the first set's label and its line are in the scene.
    const int before = board.scenes[0]->items().size();
    // Starting a second pending set drops the first set's markers; their label and line leave the
    // scene, which gives before - 2.
    markers.createSmartBox(NorvaneFileId(1), QStringLiteral("p"), QStringLiteral("second"));
    // No label is left pointing into the freed first set.
    QVERIFY(markers.items().isEmpty());
    QCOMPARE(board.scenes[0]->items().size(), before - 2);
    // The new pending set starts empty, under the new description.
    QVERIFY(markers.pendingSet()->entries.isEmpty());
    QCOMPARE(markers.pendingSet()->description, QStringLiteral("second"));
}

NORVANE_TEST_MAIN(SmartBoxMarkersTest)
#include "smartboxmarkerstest.moc"
