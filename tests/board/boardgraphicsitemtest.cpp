/*
 * Checks the behaviour shared by the board's graphics items: type numbers and groups, casting,
 * colours under highlight, hiding, stacking and tooltips. Each test builds a pad record with
 * padRecord and turns it into an item of the wanted kind with make. Where pixels matter, the test
 * adds the item to a scene and paints the 40 by 40 scene into an image with render. Colours come
 * from the application settings, which init resets before every test because one test changes the
 * active colour. Each test declares its record before the item or scene that points at it, so the
 * record is destroyed last.
 */
#include "board/boardgraphicsitem.h"
#include "board/boardgraphicsellipse.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicspath.h"
#include "board/boardgraphicspolygonaloutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicsring.h"
#include "board/boardgraphicstext.h"
#include "core/boarditem.h"
#include "core/settings.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbgraphicsline.h"
#include "testmain.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The colours the items are expected to paint with. init writes the last three into the settings,
// so each highlight colour can be told apart from the others.
const QColor Marker(255, 71, 136);
const QColor Pad(0xff, 0xcb, 0x42);
const QColor Shield(0xa9, 0xa9, 0xa9);
const QColor Active(10, 20, 200);
const QColor Ground(20, 200, 30);
const QColor NoContact(200, 30, 40);

// The kinds make can build. Data rows carry them as int and cast them back.
enum Kind { Rect, Ellipse, Path, Ring, Outline, Polygonal, Text };

// Stands in for the SmartBox items, which sit in the same scenes.
class ForeignItem : public QGraphicsRectItem
{
public:
    // Reports whatever type number it is given, so cast can be checked against the SmartBox type
    // numbers without building those items.
    explicit ForeignItem(int type)
        : m_type(type)
    {
    }
    int type() const override { return m_type; }

private:
    int m_type;
};

// A pad record at (10, 10), 20 by 20, in the middle of a 40 by 40 scene.
std::unique_ptr<BoardItem> padRecord(int attr = 3, bool shield = false)
{
    // rx and ry serve as the ring's radii, and value gives a text item something to write.
    auto r = std::make_unique<BoardItem>();
    r->attr = BoardItem::LayerType(attr);
    r->shield = shield;
    r->x = 10;
    r->y = 10;
    r->w = 20;
    r->h = 20;
    r->rx = 10;
    r->ry = 10;
    r->value = QStringLiteral("X");
    return r;
}

// Returns a new item that the caller owns, or null for a value outside Kind. Path and Polygonal
// get a square over the record's box, so every shape kind covers the pad box.
BoardGraphicsItem* make(Kind kind, BoardItem* r)
{
    switch (kind) {
    case Rect:
        return new BoardGraphicsRect(r, false);
    case Ellipse:
        return new BoardGraphicsEllipse(r);
    case Path: {
        QPainterPath p;
        p.addRect(r->x, r->y, r->w, r->h);
        return new BoardGraphicsPath(r, p);
    }
    // Unlike the other cases, this one rewrites the record, so the caller's record no longer holds
    // the box at (10, 10).
    case Ring: {
        // A ring's centre is (x, y): put it in the middle of the pad box.
        r->x = 20;
        r->y = 20;
        r->w = 4;
        r->h = 4;
        return new BoardGraphicsRing(r);
    }
    case Outline:
        return new BoardGraphicsOutline(r);
    case Polygonal:
        return new BoardGraphicsPolygonalOutline(
            r, QPolygonF({QPointF(10, 10), QPointF(30, 10), QPointF(30, 30), QPointF(10, 30)}));
    case Text:
        return new BoardGraphicsText(r);
    }
    // Reached only for an int outside Kind. Callers that dereference the result assume a valid
    // kind.
    return nullptr;
}

QImage render(QGraphicsScene& scene)
{
    // Scene rect and target rect are both 0..40, so image pixel (x, y) shows scene point (x, y) at
    // scale 1. The transparent fill lets alpha checks see exactly what was drawn.
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 40, 40), QRectF(0, 0, 40, 40));
    return image;
}

bool anyPainted(const QImage& image)
{
    // Returns true as soon as any pixel has non-zero alpha. An image from render with nothing
    // drawn stays fully transparent and gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class BoardGraphicsItemTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void typeNumbersAndGroups_data();
    void typeNumbersAndGroups();
    void castRejectsForeignItems_data();
    void castRejectsForeignItems();
    void colourRules_data();
    void colourRules();
    void colourChangeReachesItemOnlyOnRecolour();
    void hiddenItemIsNotFoundOrPainted_data();
    void hiddenItemIsNotFoundOrPainted();
    void stackingValues_data();
    void stackingValues();
    void higherStackingValuePaintsOnTop();
    void toolTip_data();
    void toolTip();
    void attributePredicates_data();
    void attributePredicates();
};

void BoardGraphicsItemTest::initTestCase()
{
    // Sets one font for the whole application before any test runs, so text items measure the same
    // in every test.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

void BoardGraphicsItemTest::init()
{
    // Reset before each test, since colourChangeReachesItemOnlyOnRecolour writes a different
    // active colour into the same shared settings.
    Util::AppSettings()->setActiveColor(Active);
    Util::AppSettings()->setGroundColor(Ground);
    Util::AppSettings()->setNoContactColor(NoContact);
}

void BoardGraphicsItemTest::typeNumbersAndGroups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<bool>("outline");

    // Only the four filled shapes are clickable and only the two outline kinds count as outlines.
    // Text is neither.
    QTest::newRow("rect") << int(Rect) << 66537 << true << false;
    QTest::newRow("ellipse") << int(Ellipse) << 66538 << true << false;
    QTest::newRow("path") << int(Path) << 66539 << true << false;
    QTest::newRow("ring") << int(Ring) << 66545 << true << false;
    QTest::newRow("outline") << int(Outline) << 66549 << false << true;
    QTest::newRow("polygonal") << int(Polygonal) << 66550 << false << true;
    QTest::newRow("text") << int(Text) << 66577 << false << false;
}

void BoardGraphicsItemTest::typeNumbersAndGroups()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, clickable);
    QFETCH(bool, outline);

    auto record = padRecord();
    std::unique_ptr<BoardGraphicsItem> item(make(Kind(kind), record.get()));
    QCOMPARE(item->type(), type);
    // cast hands back the same pointer for a board item, and the static predicates on the bare
    // type number must agree with the item's own answers.
    QCOMPARE(BoardGraphicsItem::cast(item.get()), item.get());
    QCOMPARE(item->isClickable(), clickable);
    QCOMPARE(item->isOutline(), outline);
    QCOMPARE(BoardGraphicsItem::isClickableType(type), clickable);
    QCOMPARE(BoardGraphicsItem::isOutlineType(type), outline);
    QCOMPARE(item->boardItem(), record.get());
}

void BoardGraphicsItemTest::castRejectsForeignItems_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("smartbox line") << 0;
    QTest::newRow("smartbox label") << 1;
    QTest::newRow("plain path") << 2;
    QTest::newRow("rubber line") << 3;
    QTest::newRow("text child") << 4;
}

void BoardGraphicsItemTest::castRejectsForeignItems()
{
    QFETCH(int, which);
    auto record = padRecord();
    // The text item lives until the end of the test, so the item that writeLetters returns stays
    // valid through the checks. The other cases keep their item in owned.
    BoardGraphicsText text(record.get());
    std::unique_ptr<QGraphicsItem> owned;
    QGraphicsItem* item = nullptr;
    switch (which) {
    case 0:
        owned.reset(new ForeignItem(SMBGraphicsLine::Type));
        break;
    case 1:
        owned.reset(new ForeignItem(SMBGraphicsItem::Type));
        break;
    case 2:
        owned.reset(new QGraphicsPathItem);
        break;
    case 3:
        owned.reset(new QGraphicsLineItem);
        break;
    case 4:
        item = text.writeLetters();
        break;
    }
    if (owned)
        item = owned.get();
    QVERIFY(item);
    // cast must give null for these type numbers, and neither type predicate may accept them.
    QCOMPARE(BoardGraphicsItem::cast(item), nullptr);
    QVERIFY(!BoardGraphicsItem::isClickableType(item->type()));
    QVERIFY(!BoardGraphicsItem::isOutlineType(item->type()));
}

void BoardGraphicsItemTest::colourRules_data()
{
    QTest::addColumn<int>("attr");
    QTest::addColumn<bool>("shield");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("highlighted");

    // Unhighlighted, each class paints the pad colour, and a shielded pad paints grey.
    // Highlighting picks the class colour: 0 shares the no-contact colour, and 4, 5, 9 and -1 get
    // the marker colour. Class 4 keeps the marker colour in both states.
    QTest::newRow("access") << 3 << false << Pad << Active;
    QTest::newRow("ground") << 1 << false << Pad << Ground;
    QTest::newRow("not connected") << 2 << false << Pad << NoContact;
    QTest::newRow("attr 0") << 0 << false << Pad << NoContact;
    QTest::newRow("value marker") << 4 << false << Marker << Marker;
    QTest::newRow("net label") << 5 << false << Pad << Marker;
    QTest::newRow("unknown class") << 9 << false << Pad << Marker;
    QTest::newRow("negative class") << -1 << false << Pad << Marker;
    QTest::newRow("shielded access") << 3 << true << Shield << Active;
    QTest::newRow("shielded ground") << 1 << true << Shield << Ground;
}

void BoardGraphicsItemTest::colourRules()
{
    QFETCH(int, attr);
    QFETCH(bool, shield);
    QFETCH(QColor, normal);
    QFETCH(QColor, highlighted);

    auto record = padRecord(attr, shield);
    QGraphicsScene scene;
    auto* pad = new BoardGraphicsRect(record.get(), false);
    scene.addItem(pad);

    QCOMPARE(pad->color(), normal);
    QCOMPARE(pad->brush().color(), normal);
    QCOMPARE(pad->brush().style(), Qt::SolidPattern);

    // Pixel (20, 20) is the centre of the pad box, so the colour painted there must match the
    // brush.
    QCOMPARE(render(scene).pixelColor(20, 20), normal);

    pad->setIsHighlighted(true);
    QVERIFY(pad->isHighlighted());
    QCOMPARE(pad->color(), highlighted);
    QCOMPARE(pad->brush().color(), highlighted);
    // activeColor gives the record's highlight colour and backgroundColor its unhighlighted one,
    // which for a shielded record is the shield colour.
    QCOMPARE(activeColor(record.get()), highlighted);
    QCOMPARE(backgroundColor(record.get()), shield ? Shield : Pad);

    QCOMPARE(render(scene).pixelColor(20, 20), highlighted);

    // Turning highlight off restores the normal colour in both the brush and the pixels.
    pad->setIsHighlighted(false);
    QCOMPARE(pad->brush().color(), normal);
    QCOMPARE(render(scene).pixelColor(20, 20), normal);
}

void BoardGraphicsItemTest::colourChangeReachesItemOnlyOnRecolour()
{
    auto padRec = padRecord(3);
    auto ringRec = padRecord(3);
    // Two scenes are used, so each render shows only one item at (20, 20).
    QGraphicsScene padScene;
    QGraphicsScene ringScene;
    auto* pad = new BoardGraphicsRect(padRec.get(), false);
    auto* ring = make(Ring, ringRec.get());
    padScene.addItem(pad);
    ringScene.addItem(ring);
    pad->setIsHighlighted(true);
    ring->setIsHighlighted(true);
    QCOMPARE(render(padScene).pixelColor(20, 20), Active);
    QCOMPARE(render(ringScene).pixelColor(20, 20), Active);

    const QColor changed(90, 0, 90);
    // Only the setting changes; neither item is told about it.
    Util::AppSettings()->setActiveColor(changed);

    // The pad keeps its brush until it is recoloured; the ring reads the
    // colour at every paint.
    QCOMPARE(pad->brush().color(), Active);
    QCOMPARE(render(padScene).pixelColor(20, 20), Active);
    QCOMPARE(render(ringScene).pixelColor(20, 20), changed);

    // updateColor re-reads the settings into the pad's brush, after which its pixels follow.
    pad->updateColor();
    QCOMPARE(pad->brush().color(), changed);
    QCOMPARE(render(padScene).pixelColor(20, 20), changed);
}

void BoardGraphicsItemTest::hiddenItemIsNotFoundOrPainted_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("rect") << int(Rect);
    QTest::newRow("ellipse") << int(Ellipse);
    QTest::newRow("path") << int(Path);
    QTest::newRow("ring") << int(Ring);
    QTest::newRow("outline") << int(Outline);
    QTest::newRow("polygonal") << int(Polygonal);
}

void BoardGraphicsItemTest::hiddenItemIsNotFoundOrPainted()
{
    QFETCH(int, kind);
    auto record = padRecord();
    QGraphicsScene scene;
    BoardGraphicsItem* item = make(Kind(kind), record.get());
    scene.addItem(item);
    const QPointF middle(20, 20);

    item->show();
    QVERIFY(scene.items(middle).contains(item));
    QVERIFY(anyPainted(render(scene)));

    // hide works through opacity, not visibility. The item keeps isVisible true with a tiny
    // non-zero opacity, yet scene lookups do not return it and it paints nothing.
    item->hide();
    QCOMPARE(item->opacity(), 2.220446049250313e-16);
    QVERIFY(item->isVisible());
    QVERIFY(!scene.items(middle).contains(item));
    // The rect from 5 to 35 holds the whole item, so an empty result means no part of it is found.
    QVERIFY(scene.items(QRectF(5, 5, 30, 30)).isEmpty());
    QVERIFY(!anyPainted(render(scene)));

    item->show();
    // show restores full opacity, and lookups find the item again.
    QCOMPARE(item->opacity(), 1.0);
    QVERIFY(scene.items(middle).contains(item));
}

void BoardGraphicsItemTest::stackingValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("attr");
    QTest::addColumn<qreal>("z");

    // Paths and polygonal outlines sit lowest at 2, texts at 5, filled shapes at 6 and outlines at
    // 7. A text of class 4 is raised to 13, above them all.
    QTest::newRow("path") << int(Path) << 3 << 2.0;
    QTest::newRow("polygonal") << int(Polygonal) << 3 << 2.0;
    QTest::newRow("text") << int(Text) << 3 << 5.0;
    QTest::newRow("rect") << int(Rect) << 3 << 6.0;
    QTest::newRow("ellipse") << int(Ellipse) << 3 << 6.0;
    QTest::newRow("ring") << int(Ring) << 3 << 6.0;
    QTest::newRow("outline") << int(Outline) << 3 << 7.0;
    QTest::newRow("value marker") << int(Text) << 4 << 13.0;
}

void BoardGraphicsItemTest::stackingValues()
{
    QFETCH(int, kind);
    QFETCH(int, attr);
    QFETCH(qreal, z);
    auto record = padRecord(attr);
    // No scene is needed, because the stacking value is already set when the item is made.
    std::unique_ptr<BoardGraphicsItem> item(make(Kind(kind), record.get()));
    QCOMPARE(item->zValue(), z);
}

void BoardGraphicsItemTest::higherStackingValuePaintsOnTop()
{
    // A pad added before a path at the same place still covers it.
    auto padRec = padRecord(3);
    // Class 1 makes the highlighted path paint the ground colour, which differs from the pad
    // colour.
    auto pathRec = padRecord(1);
    QGraphicsScene scene;
    auto* pad = new BoardGraphicsRect(padRec.get(), false);
    scene.addItem(pad);
    auto* path = make(Path, pathRec.get());
    scene.addItem(path);
    path->setIsHighlighted(true);
    // The pad's z of 6 beats the path's z of 2, even though the pad was added first, so the
    // unhighlighted pad colour shows. Hiding the pad then uncovers the path's ground colour.
    QCOMPARE(render(scene).pixelColor(20, 20), Pad);
    pad->hide();
    QCOMPARE(render(scene).pixelColor(20, 20), Ground);
}

void BoardGraphicsItemTest::toolTip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    // A pad shows the rewritten HTML only when the raw tooltip is non-empty, and a path without
    // one shows nothing. An outline shows the raw text unchanged.
    const QString html = QStringLiteral("<b>Pin: </b>1");
    QTest::newRow("pad with tooltip") << int(Rect) << QStringLiteral("Pin No:1") << html;
    QTest::newRow("pad without tooltip") << int(Rect) << QString() << QString();
    QTest::newRow("path without tooltip") << int(Path) << QString() << QString();
    QTest::newRow("outline shows raw text")
        << int(Outline) << QStringLiteral("Pin No:1") << QStringLiteral("Pin No:1");
    QTest::newRow("outline without tooltip") << int(Outline) << QString() << QString();
}

void BoardGraphicsItemTest::toolTip()
{
    QFETCH(int, kind);
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    auto record = padRecord();
    record->rawTooltip = raw;
    // The rewritten text is set even where the element had none.
    record->tooltip = QStringLiteral("<b>Pin: </b>1");
    std::unique_ptr<BoardGraphicsItem> item(make(Kind(kind), record.get()));
    QCOMPARE(item->toolTip(), expected);
}

void BoardGraphicsItemTest::attributePredicates_data()
{
    QTest::addColumn<int>("attr");
    QTest::addColumn<bool>("access");
    QTest::addColumn<bool>("ground");
    QTest::addColumn<bool>("noContact");
    // Only classes 1, 2 and 3 answer true, each to one predicate. Classes 0 and 4 answer false to
    // all three.
    QTest::newRow("0") << 0 << false << false << false;
    QTest::newRow("1") << 1 << false << true << false;
    QTest::newRow("2") << 2 << false << false << true;
    QTest::newRow("3") << 3 << true << false << false;
    QTest::newRow("4") << 4 << false << false << false;
}

void BoardGraphicsItemTest::attributePredicates()
{
    QFETCH(int, attr);
    QFETCH(bool, access);
    QFETCH(bool, ground);
    QFETCH(bool, noContact);
    auto record = padRecord(attr);
    // Declared after the record, so the item is destroyed before the record it points at.
    BoardGraphicsRect pad(record.get(), false);
    QCOMPARE(pad.isAccess(), access);
    QCOMPARE(pad.isGround(), ground);
    QCOMPARE(pad.isNoContact(), noContact);
}

NORVANE_TEST_MAIN(BoardGraphicsItemTest)
#include "boardgraphicsitemtest.moc"
