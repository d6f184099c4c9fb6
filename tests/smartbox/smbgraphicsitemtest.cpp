/*
 * Checks SMBGraphicsItem, the scene label that shows a net name above its voltage and current, and
 * SMBGraphicsLine, the red line from a pad to that label. The tests cover the label's size and
 * placement from its text widths, its text formats and font, the flags switched by setEditable,
 * and how an attached SMBEntry is updated by moves and value setters. They also cover the context
 * menu, and how the line finds the pad's centre under a transform and sets its bounds. Pads are
 * plain QGraphicsRectItems whose geometry sits in the rect at position (0, 0). The line is linked
 * with addArrow and then placed with updatePosition. The last test renders a scene to an image and
 * samples pixels.
 */
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsline.h"
#include "testmain.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

int textWidth(const QString& text)
{
    // Measures text in the same font the item uses, so the expected box widths match the item's
    // own measurement.
    return QFontMetrics(SMBGraphicsItem::labelFont()).horizontalAdvance(text);
}

// A pad stand-in: geometry in item coordinates at position (0, 0), like
// the board's pad items.
QGraphicsRectItem* addPad(QGraphicsScene& scene, const QRectF& rect)
{
    auto* pad = new QGraphicsRectItem(rect);
    scene.addItem(pad);
    return pad;
}

} // namespace

class SMBGraphicsItemTest : public QObject
{
    Q_OBJECT

private slots:
    void boxFitsTheWiderText_data();
    void boxFitsTheWiderText();
    void textFormats_data();
    void textFormats();
    void labelFontIsBoldTimes();
    void editableSwitchesAllThreeFlags();
    void dragWritesEntryAndLineFollows();
    void movesOfAFixedLabelWriteNothing();
    void valueSetters_data();
    void valueSetters();
    void settersWithoutEntry();
    void contextMenuOnlyWhenEnabled();
    void lineEndsAtPadCentre_data();
    void lineEndsAtPadCentre();
    void lineBoundsAndLooks();
    void paintsBandBoxAndTexts();
};

void SMBGraphicsItemTest::boxFitsTheWiderText_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("current");
    // The rows cover a short net, a net name that is wider than the values line, and an empty net
    // where only the values text sets the width.
    QTest::newRow("GND 1.8 V 100 uA") << "GND" << 1.8 << 100;
    QTest::newRow("long net name") << "PP_VDD_MAIN_SNS_LONG_NAME" << 0.0 << 100;
    QTest::newRow("empty net") << "" << 12.34 << 99999;
}

void SMBGraphicsItemTest::boxFitsTheWiderText()
{
    QFETCH(QString, net);
    QFETCH(double, voltage);
    QFETCH(int, current);

    SMBGraphicsItem label(nullptr, nullptr, net, voltage, current);
    label.setPos(300.5, 200.25);
    // The box width comes from the wider of the two text lines, so each row checks the case where
    // a different line is wider.
    const int widest =
        std::max(textWidth(net), textWidth(SMBGraphicsItem::valuesText(voltage, current)));
    QVERIFY(widest > 0);
    const QRectF box = label.rect();
    // For a widest text of 80 pixels the box is 100 wide, because 20 is added, and always 40 high.
    QCOMPARE(box.width(), qreal(widest + 20));
    QCOMPARE(box.height(), 40.0);
    // The position is the box's bottom-right corner.
    QCOMPARE(box.bottomRight(), QPointF(300.5, 200.25));
    // The polygon is in item coordinates and reaches up and to the left of the origin. With the
    // 100-wide example it is the rect (-100, -40, 100, 40).
    QCOMPARE(label.polygon().boundingRect(), QRectF(-(widest + 20), -40, widest + 20, 40));
    QVERIFY(label.polygon().isClosed());
    QCOMPARE(label.type(), int(QGraphicsItem::UserType) + 15);
    QCOMPARE(label.zValue(), 24.0);
}

void SMBGraphicsItemTest::textFormats_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("voltageText");
    QTest::addColumn<QString>("currentText");
    // 0.0 is written as "0", not "0.00", so these texts are not the fixed two-decimal format of
    // the edit dialog.
    QTest::newRow("zero") << 0.0 << 100 << "0 V 100 uA"
                          << "0 V"
                          << "100 uA";
    QTest::newRow("two decimals") << 1.25 << 250 << "1.25 V 250 uA"
                                  << "1.25 V"
                                  << "250 uA";
    // Voltages keep six significant digits: 3.3333333 becomes "3.33333".
    QTest::newRow("six significant digits") << 3.3333333 << 99999 << "3.33333 V 99999 uA"
                                            << "3.33333 V"
                                            << "99999 uA";
    QTest::newRow("tenth") << 1.8 << 100 << "1.8 V 100 uA"
                           << "1.8 V"
                           << "100 uA";
}

void SMBGraphicsItemTest::textFormats()
{
    QFETCH(double, voltage);
    QFETCH(int, current);
    QFETCH(QString, values);
    QFETCH(QString, voltageText);
    QFETCH(QString, currentText);
    QCOMPARE(SMBGraphicsItem::valuesText(voltage, current), values);
    QCOMPARE(SMBGraphicsItem::voltageText(voltage), voltageText);
    QCOMPARE(SMBGraphicsItem::currentText(current), currentText);
}

void SMBGraphicsItemTest::labelFontIsBoldTimes()
{
    const QFont font = SMBGraphicsItem::labelFont();
    QCOMPARE(font.family(), QStringLiteral("Times"));
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(font.weight(), int(QFont::Bold));
    QVERIFY(!font.italic());
    QCOMPARE(font.styleStrategy(), QFont::ForceOutline);
}

void SMBGraphicsItemTest::editableSwitchesAllThreeFlags()
{
    SMBGraphicsItem label(nullptr, nullptr, QStringLiteral("N"), 1, 100);
    QVERIFY(!label.isEditable());
    // A new label has none of the three flags, so by default it cannot be dragged or selected and
    // does not report moves.
    QCOMPARE(label.flags()
                 & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                    | QGraphicsItem::ItemSendsGeometryChanges),
             QGraphicsItem::GraphicsItemFlags());
    label.setEditable(true);
    QVERIFY(label.flags().testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(label.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QVERIFY(label.flags().testFlag(QGraphicsItem::ItemSendsGeometryChanges));
    QVERIFY(label.isEditable());
    label.setEditable(false);
    QVERIFY(!label.flags().testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(!label.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QVERIFY(!label.flags().testFlag(QGraphicsItem::ItemSendsGeometryChanges));
}

void SMBGraphicsItemTest::dragWritesEntryAndLineFollows()
{
    QGraphicsScene scene;
    QGraphicsRectItem* pad = addPad(scene, QRectF(100, 100, 20, 10));
    auto* label = new SMBGraphicsItem(nullptr, nullptr, QStringLiteral("PP3V0"), 3.0, 150);
    scene.addItem(label);
    label->setPos(400, 300);
    // The line holds both ends, and addArrow lets the label update the line when it moves.
    // updatePosition sets the first geometry.
    auto* line = new SMBGraphicsLine(pad, label, nullptr);
    label->addArrow(line);
    scene.addItem(line);
    line->updatePosition();
    SMBEntry entry;
    entry.x = 400;
    entry.y = 300;
    // setEditable(true) comes after setEntry so that the drag below is reported and written into
    // this entry.
    label->setEntry(&entry);
    label->setEditable(true);

    // Moving from (400, 300) by (10, 5) must write 410 and 305 into the entry and mark it modified
    // but not removed.
    label->moveBy(10, 5);
    QCOMPARE(entry.x, 410.0);
    QCOMPARE(entry.y, 305.0);
    QVERIFY(entry.modified);
    QVERIFY(!entry.removed);
    // The line runs from the label's centre to the pad's centre.
    QCOMPARE(line->line().p1(), label->rect().center());
    // The pad rect (100, 100, 20, 10) has its centre at (110, 105), which is where the line's pad
    // end lies.
    QCOMPARE(line->line().p2(), QPointF(110, 105));
}

void SMBGraphicsItemTest::movesOfAFixedLabelWriteNothing()
{
    QGraphicsScene scene;
    auto* label = new SMBGraphicsItem(nullptr, nullptr, QStringLiteral("N"), 1, 100);
    scene.addItem(label);
    SMBEntry entry;
    entry.x = 7;
    entry.y = 8;
    label->setEntry(&entry);
    // The label is not editable, so ItemSendsGeometryChanges is off. setPos therefore leaves the
    // entry's coordinates and modified flag alone.
    label->setPos(50, 60);
    QCOMPARE(entry.x, 7.0);
    QCOMPARE(entry.y, 8.0);
    QVERIFY(!entry.modified);
}

void SMBGraphicsItemTest::valueSetters_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("modified");
    // The entry starts at 1.8 V and 100 uA. Only rows that change at least one of these values
    // expect modified to become true.
    QTest::newRow("same values") << 1.8 << 100 << false;
    QTest::newRow("new voltage") << 2.5 << 100 << true;
    QTest::newRow("new current") << 1.8 << 200 << true;
    QTest::newRow("both") << 0.0 << 99999 << true;
}

void SMBGraphicsItemTest::valueSetters()
{
    QFETCH(double, voltage);
    QFETCH(int, current);
    QFETCH(bool, modified);

    SMBGraphicsItem label(nullptr, nullptr, QStringLiteral("N"), 1.8, 100);
    SMBEntry entry;
    entry.voltage = 1.8;
    entry.current = 100;
    label.setEntry(&entry);
    label.setVoltage(voltage);
    label.setCurrent(current);
    QCOMPARE(label.voltage(), voltage);
    QCOMPARE(label.current(), current);
    QCOMPARE(entry.voltage, voltage);
    QCOMPARE(entry.current, current);
    // Both setters write their value into the entry even when it is unchanged, but only a real
    // change sets modified.
    QCOMPARE(entry.modified, modified);
}

void SMBGraphicsItemTest::settersWithoutEntry()
{
    SMBGraphicsItem label(nullptr, nullptr, QStringLiteral("N"), 1.8, 100);
    // Without an entry the setters only change the label's own values. The rect taken here shows
    // that new values do not resize the box.
    const QRectF before = label.rect();
    label.setVoltage(42.125);
    label.setCurrent(12345);
    QCOMPARE(label.voltage(), 42.125);
    QCOMPARE(label.current(), 12345);
    // The box keeps the size it was made with.
    QCOMPARE(label.rect(), before);
}

void SMBGraphicsItemTest::contextMenuOnlyWhenEnabled()
{
    QGraphicsScene scene;
    QMenu menu;
    menu.addAction(QStringLiteral("Edit"));
    auto* label = new SMBGraphicsItem(&menu, nullptr, QStringLiteral("N"), 1, 100);
    auto* other = new SMBGraphicsItem(&menu, nullptr, QStringLiteral("M"), 1, 100);
    scene.addItem(label);
    scene.addItem(other);
    label->setEditable(true);
    other->setEditable(true);
    // The other label starts selected, so the test can see whether a shown menu changes the
    // selection.
    other->setSelected(true);

    bool shown = false;
    auto sendMenuEvent = [&] {
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScreenPos(QPoint(10, 10));
        // The event starts ignored, so the check below proves that the label accepted it.
        event.ignore();
        // The single shot is queued before the event is sent. If the menu opens, its blocking
        // popup runs the timer, which records that the menu is the active popup and then closes
        // it.
        QTimer::singleShot(0, &menu, [&] {
            shown = QApplication::activePopupWidget() == &menu;
            menu.close();
        });
        scene.sendEvent(label, &event);
        // Handled either way: nothing below the label gets it.
        QVERIFY(event.isAccepted());
    };

    sendMenuEvent();
    // With the menu disabled no popup loop runs, so processEvents is what fires the pending timer
    // here.
    QCoreApplication::processEvents();
    QVERIFY(!shown);
    // A refused menu leaves the selection as it was.
    QVERIFY(other->isSelected());

    label->setMenuEnabled(true);
    // Here the menu opens, and its own event loop has run the timer by the time sendEvent returns,
    // so no processEvents call is needed.
    sendMenuEvent();
    QVERIFY(shown);
    // The menu's actions act on the selected label: this one alone.
    QVERIFY(label->isSelected());
    QVERIFY(!other->isSelected());

    // Without a menu nothing opens, enabled or not.
    auto* bare = new SMBGraphicsItem(nullptr, nullptr, QStringLiteral("B"), 1, 100);
    // A label built with no menu opens no popup even with the menu enabled, so no popup widget is
    // active afterwards.
    scene.addItem(bare);
    bare->setMenuEnabled(true);
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    scene.sendEvent(bare, &event);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void SMBGraphicsItemTest::lineEndsAtPadCentre_data()
{
    QTest::addColumn<QTransform>("padTransform");
    QTest::addColumn<QPointF>("padCentre");
    // Pad at (100, 100) 20 x 10: centre (110, 105).
    QTest::newRow("side A") << QTransform() << QPointF(110, 105);
    // Side B pads are mirrored: (x, y) -> (x + 1, 99000 - y).
    QTransform mirror;
    // QTransform applies the operation called last to a point first, so a point moves by (1,
    // -99000) and is then flipped in y. The centre (110, 105) becomes (111, 99000 - 105) = (111,
    // 98895).
    mirror.scale(1, -1);
    mirror.translate(1, -99000);
    QTest::newRow("mirrored side B") << mirror << QPointF(111, 98895);
}

void SMBGraphicsItemTest::lineEndsAtPadCentre()
{
    QFETCH(QTransform, padTransform);
    QFETCH(QPointF, padCentre);

    QGraphicsScene scene;
    QGraphicsRectItem* pad = addPad(scene, QRectF(100, 100, 20, 10));
    // The transform is set on the pad item, so the centre must be mapped through it to scene
    // coordinates and not read from the plain rect.
    pad->setTransform(padTransform);
    auto* label = new SMBGraphicsItem(nullptr, nullptr, QStringLiteral("N"), 1, 100);
    scene.addItem(label);
    // The label is placed far from the pad so that a wrong end point would be far from the
    // expected one.
    label->setPos(-500, 800);
    auto* line = new SMBGraphicsLine(pad, label, nullptr);
    label->addArrow(line);
    scene.addItem(line);
    line->updatePosition();
    // padPoint is the mapped centre of the pad rect in scene coordinates.
    QCOMPARE(line->padPoint(), padCentre);
    QCOMPARE(line->line(), QLineF(label->rect().center(), padCentre));
    // Not the pad's position, which is the scene origin for board items.
    QVERIFY(line->line().p2() != pad->pos());
}

void SMBGraphicsItemTest::lineBoundsAndLooks()
{
    QGraphicsScene scene;
    QGraphicsRectItem* pad = addPad(scene, QRectF(0, 0, 10, 10));
    auto* label = new SMBGraphicsItem(nullptr, nullptr, QStringLiteral("N"), 1, 100);
    scene.addItem(label);
    label->setPos(300, 400);
    // This line is built but not yet placed, so its line is still null until updatePosition is
    // called below.
    SMBGraphicsLine line(pad, label, nullptr);
    QCOMPARE(line.type(), int(QGraphicsItem::UserType) + 14);
    QCOMPARE(line.zValue(), 10.0);
    QCOMPARE(line.color(), QColor(Qt::red));
    QCOMPARE(line.pen().widthF(), 2.0);
    QCOMPARE(line.pen().capStyle(), Qt::RoundCap);
    QVERIFY(line.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // Before updatePosition the line has no geometry, so a freshly built line is empty.
    QVERIFY(line.line().isNull());

    line.updatePosition();
    const QLineF l = line.line();
    // The line's box grown by 11 on each side for the 2-pixel pen.
    const QRectF expected = QRectF(l.p1(), l.p2()).normalized().adjusted(-11, -11, 11, 11);
    // With the pad at (0, 0, 10, 10) the pad end is (5, 5). The bounds must hold both ends after
    // the 11-pixel margin is added.
    QCOMPARE(line.boundingRect(), expected);
    QVERIFY(line.boundingRect().contains(QPointF(5, 5)));
    QVERIFY(line.boundingRect().contains(label->rect().center()));
}

void SMBGraphicsItemTest::paintsBandBoxAndTexts()
{
    QGraphicsScene scene;
    auto* label = new SMBGraphicsItem(nullptr, nullptr, QStringLiteral("PP1V8"), 1.8, 100);
    scene.addItem(label);
    label->setPos(200, 100);
    const QRectF box = label->rect();

    // The image is filled blue first, so any pixel that the scene does not paint stays blue.
    QImage image(300, 150, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    {
        QPainter painter(&image);
        // The source and target rects are the same, so scene coordinates map 1:1 onto image pixels
        // and box coordinates can be used as pixel positions.
        scene.render(&painter, QRectF(0, 0, 300, 150), QRectF(0, 0, 300, 150));
    }
    // Fractions are cut off by the int cast, so sample points are kept a few pixels inside the
    // edges they test.
    auto at = [&](qreal x, qreal y) { return QColor(image.pixel(int(x), int(y))); };
    // Outside the box: untouched.
    QCOMPARE(at(box.left() - 5, box.top() + 10), QColor(Qt::blue));
    // Top band yellow, lower half white, outline black.
    QCOMPARE(at(box.left() + 2, box.top() + 10), QColor(Qt::yellow));
    QCOMPARE(at(box.left() + 2, box.bottom() - 3), QColor(Qt::white));
    // One pixel inside the right edge lies on the black outline drawn around the box.
    QCOMPARE(at(box.right() - 1, box.center().y()), QColor(Qt::black));
    // Texts in the band and in the lower half: dark pixels among the light.
    auto darkPixels = [&](const QRectF& r) {
        int n = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    // The yellow band, 3 to 17 pixels below the top and 4 pixels in from each side, must hold dark
    // text pixels.
    QVERIFY(darkPixels(QRectF(box.left() + 4, box.top() + 3, box.width() - 8, 14)) > 10);
    // The lower half, 23 to 37 pixels below the top, is checked in its left and right halves. Each
    // half must hold text.
    QVERIFY(darkPixels(QRectF(box.left() + 4, box.top() + 23, box.width() / 2 - 4, 14)) > 10);
    QVERIFY(darkPixels(QRectF(box.center().x(), box.top() + 23, box.width() / 2 - 4, 14)) > 10);
}

NORVANE_TEST_MAIN(SMBGraphicsItemTest)
#include "smbgraphicsitemtest.moc"
