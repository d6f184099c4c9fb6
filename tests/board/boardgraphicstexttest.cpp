/*
 * Checks BoardGraphicsText, an item that draws nothing itself and holds its letters as a child
 * QGraphicsSimpleTextItem, written on demand by writeLetters or on showing. Tests cover the text
 * shown for markers and the font, colour and stacking chosen from the record's attr. They also
 * cover the letters' position, rotation and flip taken from the record, hiding, and font sharing
 * by size and weight. The remaining tests check writing a moved position back to the record and
 * skipping letters too small to read. The application font is pinned once for the whole case.
 */
#include "board/boardgraphicstext.h"
#include "core/boarditem.h"
#include "testmain.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The position, width 9.5 and rotation 30 reappear as the letters' position, point size and
// rotation, as the style test checks.
std::unique_ptr<BoardItem> textRecord(int attr, const QString& value)
{
    auto r = std::make_unique<BoardItem>();
    r->attr = BoardItem::LayerType(attr);
    r->shape = ShapeText;
    r->x = 12;
    r->y = 30;
    r->w = 9.5;
    r->rotation = 30;
    r->value = value;
    return r;
}

QGraphicsSimpleTextItem* letters(BoardGraphicsText& text)
{
    return static_cast<QGraphicsSimpleTextItem*>(text.writeLetters());
}

} // namespace

class BoardGraphicsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownText_data();
    void shownText();
    void style_data();
    void style();
    void hiddenByVisibility();
    void lettersAreWrittenWhenNeeded();
    void textItemItselfDrawsNothing();
    void movedLettersWriteBackOnlyWhenAsked();
    void sameSizeSharesOneFont();
    void fontsStayRightPastTheCacheCeiling();
    void markupIsShownAsWritten();
    void lettersTooSmallToReadAreNotDrawn_data();
    void lettersTooSmallToReadAreNotDrawn();
};

void BoardGraphicsTextTest::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

void BoardGraphicsTextTest::shownText_data()
{
    QTest::addColumn<int>("attr");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    // Short marker values are padded with two U+2006 characters, and long ones are replaced by
    // U+221E.
    const QString spaces = QString(QChar(0x2006)) + QChar(0x2006);
    const QString infinity(QChar(0x221E));
    // For attr 4, four-character values such as Inf. and 1234 become the single sign. Shorter
    // values, even an empty one, keep their text followed by the padding. Attr 3 shows the value
    // unchanged.
    QTest::newRow("marker Inf.") << 4 << "Inf." << infinity;
    QTest::newRow("marker four characters") << 4 << "1234" << infinity;
    QTest::newRow("marker three characters") << 4 << "512" << QString("512" + spaces);
    QTest::newRow("marker empty") << 4 << "" << spaces;
    QTest::newRow("text Inf.") << 3 << "Inf."
                               << "Inf.";
    QTest::newRow("text long") << 3 << "C1234"
                               << "C1234";
}

void BoardGraphicsTextTest::shownText()
{
    QFETCH(int, attr);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    auto r = textRecord(attr, value);
    BoardGraphicsText text(r.get());
    QCOMPARE(letters(text)->text(), shown);
    // Only the displayed text changes; the record keeps its value.
    QCOMPARE(r->value, value);
}

void BoardGraphicsTextTest::style_data()
{
    QTest::addColumn<int>("attr");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("z");

    // Style is keyed on attr: only 2 is bold, 2 is white, 5 is dark green and the rest are black.
    // Only 4 stacks higher, at 13.
    QTest::newRow("component name") << 2 << int(QFont::Bold) << QColor(Qt::white) << 5.0;
    QTest::newRow("net label") << 5 << int(QFont::Normal) << QColor(Qt::darkGreen) << 5.0;
    QTest::newRow("access") << 3 << int(QFont::Normal) << QColor(Qt::black) << 5.0;
    QTest::newRow("ground") << 1 << int(QFont::Normal) << QColor(Qt::black) << 5.0;
    QTest::newRow("value marker") << 4 << int(QFont::Normal) << QColor(Qt::black) << 13.0;
}

void BoardGraphicsTextTest::style()
{
    QFETCH(int, attr);
    QFETCH(int, weight);
    QFETCH(QColor, colour);
    QFETCH(qreal, z);
    auto r = textRecord(attr, QStringLiteral("AB"));
    BoardGraphicsText text(r.get());
    QCOMPARE(text.type(), 66577);
    QCOMPARE(text.zValue(), z);
    const QFont f = letters(text)->font();
    QCOMPARE(f.family(), QStringLiteral("Arial"));
    // Point size comes straight from the record's w.
    QCOMPARE(f.pointSizeF(), 9.5);
    QCOMPARE(f.weight(), weight);
    QCOMPARE(letters(text)->brush().color(), colour);
    QCOMPARE(letters(text)->pos(), QPointF(12, 30));
    QCOMPARE(letters(text)->rotation(), 30.0);
    // The free textColor function agrees with the brush the letters received.
    QCOMPARE(textColor(r.get()), colour);
}

void BoardGraphicsTextTest::lettersAreWrittenWhenNeeded()
{
    auto r = textRecord(3, QStringLiteral("AB"));
    QGraphicsScene scene;
    auto* text = new BoardGraphicsText(r.get());
    scene.addItem(text);
    // Before letters exist, the bounding rect already sits at the record's position.
    QVERIFY(!text->hasLetters());
    QCOMPARE(text->boundingRect().topLeft(), QPointF(12, 30));
    // showWithoutLetters makes the item visible but writes no letters. The later hide and show
    // writes them, applying the flip requested in between.
    text->showWithoutLetters();
    QVERIFY(text->isVisible());
    QVERIFY(!text->hasLetters());
    // Flipped before they exist, the letters come out flipped.
    text->flipLetters();
    text->hide();
    text->show();
    QVERIFY(text->hasLetters());
    QCOMPARE(text->writeLetters()->transform(), QTransform::fromScale(1, -1));
    QCOMPARE(letters(*text)->text(), QStringLiteral("AB"));
    QCOMPARE(text->writeLetters()->pos(), QPointF(12, 30));
}

void BoardGraphicsTextTest::hiddenByVisibility()
{
    auto r = textRecord(3, QStringLiteral("WWWW"));
    r->rotation = 0;
    r->w = 20;
    QGraphicsScene scene;
    auto* text = new BoardGraphicsText(r.get());
    scene.addItem(text);
    const QPointF inLetters =
        text->writeLetters()->mapToScene(text->writeLetters()->boundingRect().center());

    // Hidden by visibility, not opacity: the item starts hidden at opacity 1, and writing the
    // letters early does not show them.
    QVERIFY(!text->isVisible());
    QCOMPARE(text->opacity(), 1.0);
    QVERIFY(scene.items(inLetters).isEmpty());

    text->show();
    QVERIFY(text->isVisible());
    // Once shown, only the letters answer a hit test, since the text item itself has no contents.
    QCOMPARE(scene.items(inLetters), QList<QGraphicsItem*>{text->writeLetters()});

    text->hide();
    QVERIFY(!text->writeLetters()->isVisible());
    QVERIFY(scene.items(inLetters).isEmpty());
}

void BoardGraphicsTextTest::textItemItselfDrawsNothing()
{
    auto r = textRecord(3, QStringLiteral("AB"));
    BoardGraphicsText text(r.get());
    QVERIFY(text.boundingRect().isEmpty());
    // Filed where the letters are, not at the origin.
    QCOMPARE(text.boundingRect().topLeft(), text.writeLetters()->pos());
    QVERIFY(text.flags() & QGraphicsItem::ItemHasNoContents);
    QCOMPARE(text.writeLetters()->parentItem(), &text);
    QVERIFY(!text.writeLetters()->boundingRect().isEmpty());
    // Highlighting recolours only the invisible item, never the letters.
    text.setIsHighlighted(true);
    QCOMPARE(letters(text)->brush().color(), QColor(Qt::black));
}

void BoardGraphicsTextTest::movedLettersWriteBackOnlyWhenAsked()
{
    auto r = textRecord(3, QStringLiteral("AB"));
    QGraphicsScene scene;
    auto* text = new BoardGraphicsText(r.get());

    text->writeLetters()->setPos(1, 2); // not in a scene yet
    scene.addItem(text);
    text->writeLetters()->setPos(3, 4); // in a scene, but Qt sends no change
    QCOMPARE(r->x, 12.0);
    QCOMPARE(r->y, 30.0);

    // With ItemSendsGeometryChanges set, a move is written back into the record's x and y.
    text->writeLetters()->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    text->writeLetters()->setPos(5, 6);
    QCOMPARE(r->x, 5.0);
    QCOMPARE(r->y, 6.0);
}

void BoardGraphicsTextTest::sameSizeSharesOneFont()
{
    auto a = textRecord(3, QStringLiteral("A"));
    a->w = 7.25;
    BoardGraphicsText first(a.get());
    auto b = textRecord(3, QStringLiteral("B"));
    b->w = 7.25;
    BoardGraphicsText second(b.get());
    // isCopyOf holds only when both letters use one shared QFont, which equal size and weight
    // produce.
    QVERIFY(letters(second)->font().isCopyOf(letters(first)->font()));

    // Bold or another size is another font.
    auto c = textRecord(2, QStringLiteral("C"));
    c->w = 7.25;
    BoardGraphicsText third(c.get());
    QVERIFY(!letters(third)->font().isCopyOf(letters(first)->font()));
    QCOMPARE(letters(third)->font().weight(), int(QFont::Bold));
}

void BoardGraphicsTextTest::fontsStayRightPastTheCacheCeiling()
{
    // More sizes than the font cache keeps: it starts over, never mixes up.
    BoardItem r;
    r.attr = BoardItem::Access;
    // 5000 distinct sizes stepping by 1/1024 from 1, with every third one bold, and each font must
    // match its own record exactly.
    for (int i = 0; i < 5000; ++i) {
        r.w = 1.0 + i / 1024.0;
        r.attr = BoardItem::LayerType(i % 3 == 0 ? 2 : 3);
        BoardGraphicsText text(&r);
        const QFont f = letters(text)->font();
        QCOMPARE(f.pointSizeF(), r.w);
        QCOMPARE(f.weight(), int(r.attr == 2 ? QFont::Bold : QFont::Normal));
    }
}

void BoardGraphicsTextTest::markupIsShownAsWritten()
{
    auto r = textRecord(3, QStringLiteral("<i>R1</i>&amp;"));
    BoardGraphicsText text(r.get());
    QCOMPARE(letters(text)->text(), QStringLiteral("<i>R1</i>&amp;"));
    // Interpreted as markup it would be as wide as "R1&" only.
    const QFontMetricsF fm(letters(text)->font());
    // The one-unit slack allows for rounding between the bounding rect and the metric.
    QVERIFY(text.writeLetters()->boundingRect().width()
            >= fm.horizontalAdvance(QStringLiteral("<i>R1</i>&amp;")) - 1);
}

void BoardGraphicsTextTest::lettersTooSmallToReadAreNotDrawn_data()
{
    QTest::addColumn<double>("pixels"); // height of the letters on the image
    QTest::addColumn<bool>("drawn");
    QTest::newRow("one pixel") << 1.0 << false;
    QTest::newRow("just below two pixels") << 1.9 << false;
    QTest::newRow("readable") << 12.0 << true;
}

void BoardGraphicsTextTest::lettersTooSmallToReadAreNotDrawn()
{
    QFETCH(double, pixels);
    QFETCH(bool, drawn);
    auto r = textRecord(3, QStringLiteral("MMMM"));
    r->x = 1;
    r->y = 1;
    r->w = 1.0;
    r->rotation = 0;
    QGraphicsScene scene;
    auto* text = new BoardGraphicsText(r.get());
    scene.addItem(text);
    text->show();
    const QRectF box = text->writeLetters()->sceneBoundingRect();
    // Scales the render so the letters' box, one unit high, spans the requested pixel height, with
    // a one-unit margin around it.
    const double scale = pixels / box.height();
    const QRectF source = box.adjusted(-1, -1, 1, 1);
    QImage image((source.size() * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(image.rect()), source);
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixel(x, y) != qRgb(255, 255, 255);
    QCOMPARE(dark > 0, drawn);
}

NORVANE_TEST_MAIN(BoardGraphicsTextTest)
#include "boardgraphicstexttest.moc"
