/*
 * Checks the component outline item: its look and starting state, the name label it writes as a
 * child text item, the pad labels it can add, and how its labels stay visible while the outline is
 * hidden. outlineRecord builds a 160 by 160 outline at (20, 20) whose tooltip is a heading around
 * the name. label asks the outline to write its labels, then picks the child text whose record has
 * the wanted class. Pixel checks paint the 200 by 200 scene one to one with render and count exact
 * colours with countPixels.
 */
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicstext.h"
#include "core/boarditem.h"
#include "testmain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<BoardItem> outlineRecord(int rotation, const QString& name)
{
    auto r = std::make_unique<BoardItem>();
    r->attr = BoardItem::Access;
    r->shape = ShapeComponentOutline;
    r->x = 20;
    r->y = 20;
    r->w = 160;
    r->h = 160;
    r->rotation = rotation;
    r->rawTooltip = name;
    // An empty name leaves the rewritten tooltip empty too. noNameWithoutTooltip overrides it with
    // a bare heading.
    r->tooltip =
        name.isEmpty() ? QString() : QStringLiteral("<h1>") + name + QStringLiteral("</h1>");
    return r;
}

// Returns the first child text whose record class equals attr, or null. padLabelsAsWell calls it
// three times on one outline and still finds three children, so writing the labels again adds no
// duplicates.
BoardGraphicsText* label(BoardGraphicsOutline* maker, int attr)
{
    // Labels are written when first asked for.
    maker->makeNameLabel();
    maker->makeLabels();
    for (QGraphicsItem* child : maker->childItems()) {
        if (child->type() == BoardGraphicsItem::TextType
            && static_cast<BoardGraphicsText*>(child)->boardItem()->attr == attr)
            return static_cast<BoardGraphicsText*>(child);
    }
    return nullptr;
}

QImage render(QGraphicsScene& scene)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    return image;
}

// Counts pixels exactly equal to colour inside area, edges included. Antialiased pixels in other
// shades are not counted.
int countPixels(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

} // namespace

class BoardGraphicsOutlineTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void looksAndStartsHidden();
    void nameLabel_data();
    void nameLabel();
    void noNameWithoutTooltip();
    void padLabelsAsWell();
    void highlightChangesNothing();
    void hiddenOutlineStillShowsItsName();
};

void BoardGraphicsOutlineTest::init()
{
    // Set before each test, so the QFont() that nameLabel measures with is this font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

void BoardGraphicsOutlineTest::looksAndStartsHidden()
{
    auto r = outlineRecord(0, QStringLiteral("U1200"));
    BoardGraphicsOutline outline(r.get());
    QCOMPARE(outline.type(), 66549);
    QCOMPARE(outline.zValue(), 7.0);
    QCOMPARE(outline.pen().color(), QColor(0xff, 0xcb, 0x42));
    QCOMPARE(outline.pen().widthF(), 1.0);
    QCOMPARE(outline.brush().style(), Qt::NoBrush);
    QCOMPARE(outline.boundingRect(), QRectF(20, 20, 160, 160));
    QCOMPARE(outline.toolTip(), QStringLiteral("U1200"));
    // A new outline starts almost transparent at HiddenOpacity rather than invisible.
    QCOMPARE(outline.opacity(), BoardGraphicsItem::HiddenOpacity);

    // Shown, only the border is drawn.
    QGraphicsScene scene;
    auto* item = new BoardGraphicsOutline(r.get());
    scene.addItem(item);
    item->show();
    const QImage image = render(scene);
    // The strip x 19..21, y 19..180 covers the left border. More than 100 pad-coloured pixels
    // there shows the border is drawn, and the transparent pixel at (60, 60) shows the inside is
    // not filled.
    QVERIFY(countPixels(image, QRect(19, 19, 3, 162), QColor(0xff, 0xcb, 0x42)) > 100);
    QCOMPARE(image.pixelColor(60, 60).alpha(), 0);
}

void BoardGraphicsOutlineTest::nameLabel_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("turned");
    // Only rotations 0 and 90 turn the label; 180, 270 and 45 leave it level.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("90") << 90 << true;
    QTest::newRow("180") << 180 << false;
    QTest::newRow("270") << 270 << false;
    QTest::newRow("45") << 45 << false;
}

void BoardGraphicsOutlineTest::nameLabel()
{
    QFETCH(int, rotation);
    QFETCH(bool, turned);
    const QString name = QStringLiteral("U1200");
    auto r = outlineRecord(rotation, name);
    // The outline is made wide, 200 by 80 with its centre at (120, 60), so turned and level labels
    // are limited differently.
    r->w = 200;
    r->h = 80;
    std::unique_ptr<BoardGraphicsOutline> outline(new BoardGraphicsOutline(r.get()));
    BoardGraphicsText* text = label(outline.get(), BoardItem::NotConnected);
    QVERIFY(text);
    // Only the name label is written for this record.
    QCOMPARE(outline->childItems().size(), 1);

    const BoardItem* rec = text->boardItem();
    // The outline makes the label's record itself: id -1, shape 10, the name as value, and
    // rotation 90 when turned.
    QCOMPARE(rec->id, -1);
    QCOMPARE(int(rec->shape), 10);
    QCOMPARE(rec->value, name);
    QCOMPARE(rec->rotation, turned ? 90 : 0);
    QVERIFY(text->flags() & QGraphicsItem::ItemIgnoresParentOpacity);

    const QRect m = QFontMetrics(QFont()).boundingRect(QRect(), Qt::TextSingleLine, name);
    // The point size is the default size scaled by the smaller of two ratios: half the room along
    // the text over its width, and half the room across it over its height. For example, turned,
    // with a 50 by 15 pixel name at 10 points: a = 0.5*80/50 = 0.8, b = 0.5*200/15 ≈ 6.67, giving
    // 8 points. The expected value is rounded through float and must match exactly.
    const double a = turned ? 0.5 * 80 / m.width() : 0.5 * 200 / m.width();
    const double b = turned ? 0.5 * 200 / m.height() : 0.5 * 80 / m.height();
    QCOMPARE(rec->w, double(float(std::min(float(a), float(b)) * QFont().pointSizeF())));
    if (turned) {
        // Half of each measured size uses integer division, so a height of 15 gives 7. Turned, the
        // top left sits right of the centre by half the height and above it by half the width,
        // which centres the text once it is turned 90 degrees.
        QCOMPARE(rec->x, 20 + 100 + double(m.height() / 2));
        QCOMPARE(rec->y, 20 + 40 - double(m.width() / 2));
    } else {
        QCOMPARE(rec->x, 20 + 100 - double(m.width() / 2));
        QCOMPARE(rec->y, 20 + 40 - double(m.height() / 2));
    }

    auto* letters = static_cast<QGraphicsSimpleTextItem*>(text->writeLetters());
    QCOMPARE(letters->text(), name);
    QCOMPARE(letters->font().weight(), int(QFont::Bold));
    QCOMPARE(letters->brush().color(), QColor(Qt::white));
    QCOMPARE(letters->transform(), QTransform());
    QCOMPARE(letters->rotation(), qreal(turned ? 90 : 0));
    // Centred in the outline, turned or not.
    const QRectF box = letters->mapRectToItem(outline.get(), letters->boundingRect());
    QVERIFY(std::abs(box.center().x() - 120) < 1e-6);
    QVERIFY(std::abs(box.center().y() - 60) < 1e-6);
    if (turned)
        QVERIFY(box.height() > box.width());
    else
        QVERIFY(box.width() > box.height());
}

void BoardGraphicsOutlineTest::noNameWithoutTooltip()
{
    auto r = outlineRecord(0, QString());
    r->tooltip = QStringLiteral("<h1></h1>"); // rewritten headings exist without a name
    BoardGraphicsOutline outline(r.get());
    // With no raw name, neither the name label nor any pad label is written, and the tooltip stays
    // empty although the rewritten one holds a heading.
    QVERIFY(!outline.makeNameLabel());
    QVERIFY(outline.makeLabels().isEmpty());
    QVERIFY(outline.childItems().isEmpty());
    QCOMPARE(outline.toolTip(), QString());
    QCOMPARE(outline.opacity(), BoardGraphicsItem::HiddenOpacity);
}

void BoardGraphicsOutlineTest::padLabelsAsWell()
{
    auto r = outlineRecord(0, QStringLiteral("U1"));
    // With net PP1V8 and name U1-3, the outline writes the name label plus a net label and an
    // access label. The second outline, with net GND and name U1, writes only the name label.
    r->netName = QStringLiteral("PP1V8");
    r->name = QStringLiteral("U1-3");
    r->value = QStringLiteral("U1-3");
    BoardGraphicsOutline outline(r.get());
    QVERIFY(label(&outline, BoardItem::NotConnected));
    QVERIFY(label(&outline, BoardItem::NetLabel));
    QVERIFY(label(&outline, BoardItem::Access));
    QCOMPARE(outline.childItems().size(), 3);

    r->netName = QStringLiteral("GND");
    r->name = QStringLiteral("U1");
    BoardGraphicsOutline ground(r.get());
    QVERIFY(ground.makeNameLabel());
    QVERIFY(ground.makeLabels().isEmpty());
    QCOMPARE(ground.childItems().size(), 1);
}

void BoardGraphicsOutlineTest::highlightChangesNothing()
{
    auto r = outlineRecord(0, QStringLiteral("U1"));
    BoardGraphicsOutline outline(r.get());
    const QPen pen = outline.pen();
    const QBrush brush = outline.brush();
    // Highlighting is recorded but leaves the pen and brush as they were.
    outline.setIsHighlighted(true);
    QVERIFY(outline.isHighlighted());
    QCOMPARE(outline.pen(), pen);
    QCOMPARE(outline.brush(), brush);
}

void BoardGraphicsOutlineTest::hiddenOutlineStillShowsItsName()
{
    auto r = outlineRecord(180, QStringLiteral("U1200"));
    QGraphicsScene scene;
    auto* outline = new BoardGraphicsOutline(r.get());
    scene.addItem(outline);
    BoardGraphicsText* name = label(outline, BoardItem::NotConnected);
    QVERIFY(name);

    QImage image = render(scene);
    // Neither the hidden outline's border nor its label, which also starts hidden, paints
    // anything.
    QCOMPARE(countPixels(image, image.rect(), QColor(0xff, 0xcb, 0x42)), 0);
    QCOMPARE(countPixels(image, image.rect(), Qt::white), 0); // labels start hidden

    // The label ignores its parent's opacity, so once shown it paints white inside the still
    // hidden outline. The outline itself stays out of scene lookups.
    name->show();
    image = render(scene);
    QCOMPARE(countPixels(image, image.rect(), QColor(0xff, 0xcb, 0x42)), 0);
    QVERIFY(countPixels(image, QRect(20, 20, 160, 160), Qt::white) > 20);
    QVERIFY(!scene.items(QPointF(100, 100)).contains(outline));
}

NORVANE_TEST_MAIN(BoardGraphicsOutlineTest)
#include "boardgraphicsoutlinetest.moc"
