/*
 * Exercises the rectangular and elliptical pad items and the labels they write. It covers which
 * labels a pad gets from its net name and part value, and how they sit inside the pad on either
 * board side. It also checks how their point size is fitted to the pad and snapped to shared font
 * steps, and how pads and letters paint. Labels are child BoardGraphicsText items that makeLabels
 * writes on first request and that stay hidden until shown. The helpers below build a pad record,
 * make a pad of either shape and pick out its single label of one class. Many checks measure with
 * the application font, which init pins before every test.
 */
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicsellipse.h"
#include "board/boardgraphicsring.h"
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

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const QFont PinnedFont(QStringLiteral("DejaVu Sans"), 10);

// Builds a pad record with a net name and a dashed value, so both labels appear by default. The
// side number is cast straight to BoardSide.
std::unique_ptr<BoardItem> pad(double x, double y, double w, double h, int rotation = 0,
                               int side = 0)
{
    auto r = std::make_unique<BoardItem>();
    r->attr = BoardItem::Access;
    r->x = x;
    r->y = y;
    r->w = w;
    r->h = h;
    r->rotation = rotation;
    r->side = BoardSide(side);
    r->netName = QStringLiteral("PP3V0_S2");
    r->name = QStringLiteral("R12-2");
    r->value = QStringLiteral("R12-2");
    return r;
}

BoardGraphicsRect* makePad(BoardItem* r, bool ellipse)
{
    // Both shapes are used through the BoardGraphicsRect interface, so each test can run against
    // either one.
    return ellipse ? new BoardGraphicsEllipse(r) : new BoardGraphicsRect(r, false);
}

// The label of the given class (5 net name, 3 pin number), or null. Pads
// write their labels when first asked.
BoardGraphicsText* label(BoardGraphicsRect* maker, int attr)
{
    // makeLabels writes labels only on its first call, so calling label repeatedly on one pad
    // finds the same children each time.
    maker->makeLabels();
    BoardGraphicsText* found = nullptr;
    for (QGraphicsItem* child : maker->childItems()) {
        // Only text children count, picked out by their item type.
        if (child->type() != BoardGraphicsItem::TextType)
            continue;
        auto* text = static_cast<BoardGraphicsText*>(child);
        if (text->boardItem()->attr == attr) {
            if (found)
                return nullptr; // two labels of one kind is a fault too
            found = text;
        }
    }
    return found;
}

QString shownText(BoardGraphicsText* text)
{
    // The letters are a QGraphicsSimpleTextItem, so this is the text actually drawn, not the
    // record's value.
    return static_cast<QGraphicsSimpleTextItem*>(text->writeLetters())->text();
}

// Rectangle of a label's letters in the pad's coordinates.
QRectF letterBox(const BoardGraphicsRect* pad, BoardGraphicsText* text)
{
    const QGraphicsItem* letters = text->writeLetters();
    // Mapping through the item tree includes the label's rotation and any side B flip, so the box
    // is where the letters end up within the pad.
    return letters->mapRectToItem(pad, letters->boundingRect());
}

double fitted(const QString& text, double w, double h)
{
    // Measures the text's single-line box in the default font, then scales that font's point size
    // by the tighter of two ratios. For a text 40 wide and 10 high in a pad 10 wide and 4 high: a
    // = 0.5 * 4 / 40 = 0.05 and b = 0.5 * 10 / 10 = 0.5. The result is then 0.05 times the pinned
    // 10 points, which is 0.5.
    const QRect r = QFontMetrics(QFont()).boundingRect(QRect(), Qt::TextSingleLine, text);
    // Both ratios and the product are rounded to single precision before being returned as double.
    const float a = float(0.5 * h / r.width());
    const float b = float(0.5 * w / r.height());
    return float(std::min(a, b) * QFont().pointSizeF());
}

// Reaches the fitting rule on its own, for inputs no board element gives.
struct FitProbe : BoardGraphicsRect {
    using BoardGraphicsRect::fittedPointSize;
};

} // namespace

class BoardGraphicsRectTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void labelPresence_data();
    void labelPresence();
    void labelsStartHiddenAsChildren();
    void netNameLabelPlacement_data();
    void netNameLabelPlacement();
    void pinNumberLabelIsCentredOnBothSides_data();
    void pinNumberLabelIsCentredOnBothSides();
    void lettersReadTheSameOnMirroredSideB_data();
    void lettersReadTheSameOnMirroredSideB();
    void labelSizeFitsThePad_data();
    void labelSizeFitsThePad();
    void labelSizeFollowsTheDefaultFont();
    void padWithoutRoomGetsNoLabel_data();
    void padWithoutRoomGetsNoLabel();
    void fittingNeverGivesAnInvalidSize_data();
    void fittingNeverGivesAnInvalidSize();
    void labelsShareFontsWhateverTheirSizes();
    void boardTextIsNotRichText();
    void paintsPadAndLabelLetters_data();
    void paintsPadAndLabelLetters();
    void padsOfAPixelOrTwoShowTheirColour_data();
    void padsOfAPixelOrTwoShowTheirColour();
};

void BoardGraphicsRectTest::init()
{
    // Runs before every test function, so a test that changes the application font cannot affect
    // the next one, and fitted() always measures with this font.
    QApplication::setFont(PinnedFont);
}

void BoardGraphicsRectTest::labelPresence_data()
{
    // Each row gives the record's fields and the labels expected. A null string means no label of
    // that class.
    QTest::addColumn<QString>("netName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("netLabel"); // null: none
    QTest::addColumn<QString>("pinLabel");

    // The pin number is the value's second dash-separated field, so R12-2 gives 2.
    QTest::newRow("net and pin") << "PP3V0"
                                 << "R12-2"
                                 << "R12-2"
                                 << "PP3V0"
                                 << "2";
    // GND, NC and an empty net get no net label, but the lowercase rows keep theirs, so the match
    // is case-sensitive.
    QTest::newRow("ground") << "GND"
                            << "R12-2"
                            << "R12-2" << QString() << "2";
    QTest::newRow("not connected") << "NC"
                                   << "R12-2"
                                   << "R12-2" << QString() << "2";
    QTest::newRow("no net") << ""
                            << "R12-2"
                            << "R12-2" << QString() << "2";
    QTest::newRow("ground lower case") << "gnd"
                                       << "R1"
                                       << ""
                                       << "gnd" << QString();
    QTest::newRow("nc lower case") << "nc"
                                   << "R1"
                                   << ""
                                   << "nc" << QString();
    // These rows get no pin label when the name has no dash, the value has no second field, or the
    // value is empty. U3-A-7 shows that the second field is taken, not the last.
    QTest::newRow("name without dash") << ""
                                       << "R12"
                                       << "R12-2" << QString() << QString();
    QTest::newRow("second field of three") << ""
                                           << "U3-A"
                                           << "U3-A-7" << QString() << "A";
    QTest::newRow("value without second field") << ""
                                                << "U3-7"
                                                << "U37" << QString() << QString();
    QTest::newRow("brd pad, empty value") << ""
                                          << "U3-7"
                                          << "" << QString() << QString();
}

void BoardGraphicsRectTest::labelPresence()
{
    QFETCH(QString, netName);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, netLabel);
    QFETCH(QString, pinLabel);

    // Every row runs for both shapes, since rectangle and ellipse must agree on labels.
    for (bool ellipse : {false, true}) {
        auto r = pad(0, 0, 40, 20);
        r->netName = netName;
        r->name = name;
        r->value = value;
        // The pad item holds a pointer into r, so r must outlive it, which the declaration order
        // ensures.
        std::unique_ptr<BoardGraphicsRect> item(makePad(r.get(), ellipse));

        BoardGraphicsText* net = label(item.get(), BoardItem::NetLabel);
        BoardGraphicsText* pin = label(item.get(), BoardItem::Access);
        // The labels are the pad's only children, so the child count equals the number of expected
        // labels.
        QCOMPARE(item->childItems().size(), int(!netLabel.isNull()) + int(!pinLabel.isNull()));
        QCOMPARE(net != nullptr, !netLabel.isNull());
        QCOMPARE(pin != nullptr, !pinLabel.isNull());
        for (BoardGraphicsText* l : {net, pin}) {
            if (!l)
                continue;
            // Each label gets a record of its own, distinct from the pad's, with the fixed id,
            // shape, side and zero height checked below.
            const BoardItem* rec = l->boardItem();
            QVERIFY(rec != r.get());
            QCOMPARE(rec->id, -1);
            QCOMPARE(int(rec->shape), 10);
            QCOMPARE(int(rec->side), -1);
            QCOMPARE(rec->h, 0.0);
        }
        if (net) {
            QCOMPARE(net->boardItem()->value, netLabel);
            QCOMPARE(shownText(net), netLabel);
        }
        if (pin) {
            QCOMPARE(pin->boardItem()->value, pinLabel);
            QCOMPARE(shownText(pin), pinLabel);
            QCOMPARE(pin->boardItem()->rotation, 0);
        }
    }
}

void BoardGraphicsRectTest::labelsStartHiddenAsChildren()
{
    auto r = pad(0, 0, 40, 20);
    QGraphicsScene scene;
    auto* item = new BoardGraphicsRect(r.get(), false);
    scene.addItem(item);
    // Written when first asked for, once.
    QVERIFY(!item->labelsMade());
    QVERIFY(item->childItems().isEmpty());
    // The first call returns the two new labels. The second returns nothing because labels are
    // written only once.
    const QList<BoardGraphicsText*> made = item->makeLabels();
    QCOMPARE(made.size(), 2);
    QVERIFY(item->labelsMade());
    QVERIFY(item->makeLabels().isEmpty());
    QCOMPARE(item->childItems().size(), 2);
    BoardGraphicsText* net = label(item, BoardItem::NetLabel);
    QVERIFY(made.contains(net));
    QVERIFY(net);
    QCOMPARE(net->parentItem(), item);
    QVERIFY(!net->isVisible());
    // At the pad's centre only the pad is hit, since hidden labels take no part in hit tests.
    QCOMPARE(scene.items(QPointF(20, 10)), QList<QGraphicsItem*>{item});
    net->show();
    // Showing a label also makes its letters child visible.
    QVERIFY(net->writeLetters()->isVisible());
}

void BoardGraphicsRectTest::netNameLabelPlacement_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("labelRotation");
    QTest::addColumn<bool>("turned");

    // Rectangles at right angles rotate the net label to 90. A turn of 180 reads as 0, and other
    // angles such as 45 are copied. Ellipses never rotate their label.
    QTest::newRow("rect 0 A") << false << 0 << 0 << 0 << false;
    QTest::newRow("rect 0 B") << false << 0 << 1 << 0 << false;
    QTest::newRow("rect 90 A") << false << 90 << 0 << 90 << true;
    QTest::newRow("rect 90 B") << false << 90 << 1 << 90 << true;
    QTest::newRow("rect 180 A") << false << 180 << 0 << 0 << false;
    QTest::newRow("rect 270 A") << false << 270 << 0 << 90 << true;
    QTest::newRow("rect 270 B") << false << 270 << 1 << 90 << true;
    QTest::newRow("rect 45 A") << false << 45 << 0 << 45 << false;
    QTest::newRow("ellipse 90 A") << true << 90 << 0 << 0 << false;
    QTest::newRow("ellipse 270 B") << true << 270 << 1 << 0 << false;
}

void BoardGraphicsRectTest::netNameLabelPlacement()
{
    QFETCH(bool, ellipse);
    QFETCH(int, rotation);
    QFETCH(int, side);
    QFETCH(int, labelRotation);
    QFETCH(bool, turned);

    // Turned pads stand upright: tall rather than wide.
    const double x = 10, y = 20, w = turned ? 40 : 100, h = turned ? 100 : 40;
    auto r = pad(x, y, w, h, rotation, side);
    std::unique_ptr<BoardGraphicsRect> item(makePad(r.get(), ellipse));
    BoardGraphicsText* net = label(item.get(), BoardItem::NetLabel);
    QVERIFY(net);
    QCOMPARE(net->boardItem()->rotation, labelRotation);
    const QGraphicsItem* letters = net->writeLetters();
    QCOMPARE(letters->rotation(), qreal(labelRotation));
    // Side B letters carry a vertical flip, which the board view's mirror later undoes on screen.
    QCOMPARE(letters->transform(), side == 1 ? QTransform().scale(1, -1) : QTransform());

    const QRectF br = letters->boundingRect();
    QPointF expected;
    if (turned)
        expected =
            QPointF(float(x + w / 2 + br.height() / 4),
                    float(side == 1 ? y + h / 2 + br.width() / 2 : y + h / 2 - br.width() / 2));
    else
        expected = QPointF(float(x + w / 2 - br.width() / 2), float(y + h - br.height()));
    QCOMPARE(letters->pos(), expected);

    // Where the letters land in the pad.
    const QRectF box = letterBox(item.get(), net);
    const QRectF padRect(x, y, w, h);
    // Turned labels are checked for vertical centring and containment. Flat 0-degree labels are
    // also checked for their bottom edge. The 45-degree row is checked only for position above.
    if (turned) {
        QVERIFY(std::abs(box.center().y() - padRect.center().y()) < 1e-3);
        QVERIFY(padRect.contains(box));
    } else if (labelRotation == 0) {
        QVERIFY(std::abs(box.center().x() - padRect.center().x()) < 1e-3);
        QVERIFY(padRect.contains(box));
        // Side A writes along the bottom edge; side B one line higher, which
        // the board view's mirror brings to the bottom edge on screen.
        const double bottom = side == 1 ? y + h - br.height() : y + h;
        QVERIFY(std::abs(box.bottom() - bottom) < 1e-3);
    }
}

void BoardGraphicsRectTest::pinNumberLabelIsCentredOnBothSides_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<int>("side");
    QTest::newRow("rect A") << false << 0;
    QTest::newRow("rect B") << false << 1;
    QTest::newRow("ellipse A") << true << 0;
    QTest::newRow("ellipse B") << true << 1;
}

void BoardGraphicsRectTest::pinNumberLabelIsCentredOnBothSides()
{
    QFETCH(bool, ellipse);
    QFETCH(int, side);
    // A 30 by 30 pad at (10, 20) has its centre at (25, 35), where the pin label's box must centre
    // on either side despite the flip.
    auto r = pad(10, 20, 30, 30, 90, side);
    std::unique_ptr<BoardGraphicsRect> item(makePad(r.get(), ellipse));
    BoardGraphicsText* pin = label(item.get(), BoardItem::Access);
    QVERIFY(pin);
    QCOMPARE(pin->writeLetters()->transform(),
             side == 1 ? QTransform().scale(1, -1) : QTransform());
    const QRectF box = letterBox(item.get(), pin);
    QVERIFY(std::abs(box.center().x() - 25) < 1e-3);
    QVERIFY(std::abs(box.center().y() - 35) < 1e-3);
}

void BoardGraphicsRectTest::lettersReadTheSameOnMirroredSideB_data()
{
    QTest::addColumn<int>("rotation");
    QTest::newRow("0") << 0;
    QTest::newRow("90") << 90;
}

void BoardGraphicsRectTest::lettersReadTheSameOnMirroredSideB()
{
    QFETCH(int, rotation);
    auto a = pad(10, 20, 60, 60, rotation, 0);
    auto b = pad(10, 20, 60, 60, rotation, 1);
    QGraphicsScene scene;
    auto* padA = new BoardGraphicsRect(a.get(), false);
    auto* padB = new BoardGraphicsRect(b.get(), false);
    scene.addItem(padA);
    scene.addItem(padB);
    // The board view's mirror for side B.
    padB->setTransform(QTransform().scale(1, -1).translate(1, -99000));

    for (int attr : {int(BoardItem::NetLabel), int(BoardItem::Access)}) {
        const QTransform ta = label(padA, attr)->writeLetters()->sceneTransform();
        const QTransform tb = label(padB, attr)->writeLetters()->sceneTransform();
        // Only the linear part of the scene transforms is compared. Side B's own flip and the
        // view's mirror cancel, so the letters are oriented as on side A while the translation
        // differs.
        QCOMPARE(tb.m11(), ta.m11());
        QCOMPARE(tb.m12(), ta.m12());
        QCOMPARE(tb.m21(), ta.m21());
        QCOMPARE(tb.m22(), ta.m22());
    }
}

void BoardGraphicsRectTest::labelSizeFitsThePad_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    // Wide, tall, very flat and very thin pads, plus a large one, so that either ratio in the
    // fitting rule can be the smaller.
    QTest::newRow("wide 10x4") << 10.0 << 4.0;
    QTest::newRow("tall 4x10") << 4.0 << 10.0;
    QTest::newRow("flat 100x1") << 100.0 << 1.0;
    QTest::newRow("thin 1x100") << 1.0 << 100.0;
    QTest::newRow("big 300x200") << 300.0 << 200.0;
}

void BoardGraphicsRectTest::labelSizeFitsThePad()
{
    QFETCH(double, w);
    QFETCH(double, h);
    // Two pads alike: the second answers from the caches and must agree.
    for (int round = 0; round < 2; ++round) {
        auto r = pad(0, 0, w, h);
        std::unique_ptr<BoardGraphicsRect> item(makePad(r.get(), false));
        BoardGraphicsText* net = label(item.get(), BoardItem::NetLabel);
        BoardGraphicsText* pin = label(item.get(), BoardItem::Access);
        QVERIFY(net && pin);
        // The record's w and h are passed as the pad's width and height, and the net text is the
        // one pad() sets.
        QCOMPARE(net->boardItem()->w, fitted(QStringLiteral("PP3V0_S2"), w, h));
        QCOMPARE(pin->boardItem()->w, fitted(QStringLiteral("2"), w, h));
        // The letters are set in the shared size step nearest the fitted size.
        for (BoardGraphicsText* l : {net, pin}) {
            const QFont f = static_cast<QGraphicsSimpleTextItem*>(l->writeLetters())->font();
            const double w = l->boardItem()->w;
            // labelFontSize snaps the fitted size to a step. At 32 steps an octave, each step is a
            // factor of 2^(1/32), about 2.2 percent, so the nearest step is within about 1.09
            // percent, hence the 0.011 tolerance.
            QCOMPARE(f.pointSizeF(), BoardGraphicsText::labelFontSize(w));
            QVERIFY2(std::abs(f.pointSizeF() / w - 1) <= 0.011, qPrintable(QString::number(w)));
        }
    }
}

void BoardGraphicsRectTest::labelSizeFollowsTheDefaultFont()
{
    auto r = pad(0, 0, 100, 40);
    std::unique_ptr<BoardGraphicsRect> before(makePad(r.get(), false));
    const double sizeBefore = label(before.get(), BoardItem::NetLabel)->boardItem()->w;

    // Another shape of letters: sizes scale with the font, shapes do not.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 17));
    std::unique_ptr<BoardGraphicsRect> after(makePad(r.get(), false));
    const double sizeAfter = label(after.get(), BoardItem::NetLabel)->boardItem()->w;
    // The new size equals the rule re-run with the new default font's metrics and point size, so
    // the result tracks the font.
    QCOMPARE(sizeAfter, fitted(QStringLiteral("PP3V0_S2"), 100, 40));
    QVERIFY(sizeAfter != sizeBefore);

    // A default font given in pixels has no point size of its own.
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(15);
    QApplication::setFont(pixels);
    std::unique_ptr<BoardGraphicsRect> inPixels(makePad(r.get(), false));
    const double sizePixels = label(inPixels.get(), BoardItem::NetLabel)->boardItem()->w;
    // QFont::pointSizeF returns -1 for a pixel-sized font, so the fitted size must still come out
    // finite and positive.
    QVERIFY(std::isfinite(sizePixels));
    QVERIFY(sizePixels > 0);
}

void BoardGraphicsRectTest::padWithoutRoomGetsNoLabel_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    // Zero or negative extent on either axis leaves no room, and then neither shape writes any
    // label.
    QTest::newRow("no width") << 0.0 << 20.0;
    QTest::newRow("no height") << 20.0 << 0.0;
    QTest::newRow("nothing") << 0.0 << 0.0;
    QTest::newRow("negative width") << -20.0 << 20.0;
}

void BoardGraphicsRectTest::padWithoutRoomGetsNoLabel()
{
    QFETCH(double, w);
    QFETCH(double, h);
    for (bool ellipse : {false, true}) {
        auto r = pad(5, 5, w, h);
        std::unique_ptr<BoardGraphicsRect> item(makePad(r.get(), ellipse));
        // makeLabels must return nothing here, not even empty labels.
        QVERIFY(item->makeLabels().isEmpty());
        QVERIFY(item->childItems().isEmpty());
    }
}

void BoardGraphicsRectTest::fittingNeverGivesAnInvalidSize_data()
{
    QTest::addColumn<QSize>("measured");
    QTest::addColumn<double>("widthRoom");
    QTest::addColumn<double>("heightRoom");
    QTest::addColumn<bool>("fits");

    // Columns are the measured box, the width and height room, and whether a real size comes out.
    // Every other row must give exactly zero, never a non-finite value.
    QTest::newRow("ordinary") << QSize(40, 10) << 4.0 << 10.0 << true;
    QTest::newRow("font without width") << QSize(0, 10) << 4.0 << 10.0 << false;
    QTest::newRow("font without height") << QSize(40, 0) << 4.0 << 10.0 << false;
    QTest::newRow("font without metrics") << QSize(0, 0) << 4.0 << 10.0 << false;
    QTest::newRow("no room") << QSize(40, 10) << 0.0 << 10.0 << false;
    QTest::newRow("negative room") << QSize(40, 10) << 4.0 << -10.0 << false;
    // 1e300 exceeds the float range and 1e-300 falls below it, so these rows check the result
    // after conversion to single precision.
    QTest::newRow("beyond single precision") << QSize(1, 1) << 1e300 << 1e300 << false;
    QTest::newRow("below single precision") << QSize(40, 10) << 1e-300 << 10.0 << false;
}

void BoardGraphicsRectTest::fittingNeverGivesAnInvalidSize()
{
    QFETCH(QSize, measured);
    QFETCH(double, widthRoom);
    QFETCH(double, heightRoom);
    QFETCH(bool, fits);
    const float size = FitProbe::fittedPointSize(measured, widthRoom, heightRoom);
    QVERIFY(std::isfinite(size));
    if (fits) {
        // The example of a pad 10 wide and 4 high: a = 0.05, b = 0.5.
        QCOMPARE(size, float(0.05f * QFont().pointSizeF()));
    } else {
        QCOMPARE(size, 0.0f);
    }
}

void BoardGraphicsRectTest::boardTextIsNotRichText()
{
    auto r = pad(0, 0, 200, 50);
    r->netName = QStringLiteral("<b>X</b>");
    std::unique_ptr<BoardGraphicsRect> item(makePad(r.get(), false));
    BoardGraphicsText* net = label(item.get(), BoardItem::NetLabel);
    QVERIFY(net);
    QCOMPARE(shownText(net), QStringLiteral("<b>X</b>"));
    // Set as plain text, the markup takes the width of its characters.
    const QFontMetricsF fm(static_cast<QGraphicsSimpleTextItem*>(net->writeLetters())->font());
    QVERIFY(net->writeLetters()->boundingRect().width()
            >= fm.horizontalAdvance(QStringLiteral("<b>X</b>")) - 1);
}

void BoardGraphicsRectTest::labelsShareFontsWhateverTheirSizes()
{
    // Pads of thousands of distinct sizes, tiny to absurd (a crafted board
    // of spread-out parts): every distinct font is an engine in Qt's font
    // cache, so the labels must share a bounded number of them.
    std::vector<std::unique_ptr<BoardItem>> records;
    std::vector<std::unique_ptr<BoardGraphicsRect>> pads;
    // Sides grow 1 percent per pad from 0.001. 1.01 to the 4000th power is about 2^57.4, the 58
    // octaves counted below.
    double side = 0.001;
    for (int i = 0; i < 4000; ++i, side *= 1.01) {
        records.push_back(pad(0, 0, side, side));
        pads.emplace_back(new BoardGraphicsRect(records.back().get(), false));
        // Every size, however small or large, must still get both labels.
        QCOMPARE(pads.back()->makeLabels().size(), 2);
    }
    // 4,000 sizes over 58 octaves; the letters use at most 32 steps an octave
    // within their 36-octave range, for two texts of one weight.
    // One QFont shared by many letters is one font.
    std::vector<QFont> distinct;
    for (const auto& p : pads) {
        for (QGraphicsItem* child : p->childItems()) {
            const QFont font = static_cast<QGraphicsSimpleTextItem*>(
                                   static_cast<BoardGraphicsText*>(child)->writeLetters())
                                   ->font();
            // isCopyOf detects a QFont sharing another's data, so this counts separate font
            // objects rather than equal settings.
            if (std::none_of(distinct.begin(), distinct.end(),
                             [&font](const QFont& seen) { return font.isCopyOf(seen); }))
                distinct.push_back(font);
        }
    }
    const int fonts = int(distinct.size());
    // 32 * 36 + 2 = 1154 is the ceiling worked out above. More than 100 shows the sizes were not
    // merged into a handful.
    QVERIFY2(fonts <= 32 * 36 + 2, qPrintable(QString::number(fonts)));
    QVERIFY(fonts > 100);
    for (const auto& p : pads) {
        for (QGraphicsItem* child : p->childItems()) {
            auto* text = static_cast<BoardGraphicsText*>(child);
            const double w = text->boardItem()->w;
            const double size =
                static_cast<QGraphicsSimpleTextItem*>(text->writeLetters())->font().pointSizeF();
            // Sizes outside the label range are clamped to its ends. Within it, the nearest step
            // must again be within 1.1 percent.
            const double expected = std::clamp(w, BoardGraphicsText::MinLabelFontSize,
                                               BoardGraphicsText::MaxLabelFontSize);
            QVERIFY2(std::abs(size / expected - 1) <= 0.011,
                     qPrintable(QStringLiteral("%1 for %2").arg(size).arg(w)));
        }
    }
}

void BoardGraphicsRectTest::paintsPadAndLabelLetters_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::newRow("rect") << false;
    QTest::newRow("ellipse") << true;
}

void BoardGraphicsRectTest::paintsPadAndLabelLetters()
{
    QFETCH(bool, ellipse);
    // A 160 by 80 pad at (20, 20). Name R1 has no dash, so only the net label exists, and it is
    // the one shown.
    auto r = pad(20, 20, 160, 80);
    r->name = QStringLiteral("R1");
    QGraphicsScene scene;
    auto* item = makePad(r.get(), ellipse);
    scene.addItem(item);
    label(item, BoardItem::NetLabel)->show();

    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 120), QRectF(0, 0, 200, 120));
    }
    const QColor padColour(0xff, 0xcb, 0x42);
    // (100, 40) lies inside both shapes and must show the pad colour exactly.
    QCOMPARE(image.pixelColor(100, 40), padColour);
    // (21, 21) lies inside the rectangle but outside the ellipse's curve.
    QCOMPARE(image.pixelColor(21, 21).alpha(), ellipse ? 0 : 255);
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The pad colour has red above green, so opaque pixels whose green exceeds red by over
            // 40 can only be the dark green net letters.
            if (c.green() > c.red() + 40 && c.alpha() == 255) {
                QVERIFY2(QRect(20, 20, 160, 80).contains(x, y), "label letters outside the pad");
                ++green;
            }
        }
    }
    // More than 20 such pixels shows the letters were really painted, and the check above keeps
    // every one inside the pad.
    QVERIFY(green > 20);
}

void BoardGraphicsRectTest::padsOfAPixelOrTwoShowTheirColour_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("pixels"); // the pad's size on the image
    // The row titles name the shape numbers: rect, ellipse and ring.
    for (int shape : {4, 6, 7}) {
        const QByteArray name = shape == 4 ? "rect" : shape == 6 ? "ellipse" : "ring";
        QTest::newRow(QByteArray(name + " of one pixel").constData()) << shape << 1.0;
        QTest::newRow(QByteArray(name + " of 1.9 pixels").constData()) << shape << 1.9;
        QTest::newRow(QByteArray(name + " of 12 pixels").constData()) << shape << 12.0;
    }
}

void BoardGraphicsRectTest::padsOfAPixelOrTwoShowTheirColour()
{
    QFETCH(int, shape);
    QFETCH(double, pixels);
    // A pad 0.02 units wide at (1, 1), as a big board's pads are at the
    // fitted view; the ring's outer radius makes the same size.
    auto r = pad(1, 1, 0.02, 0.02);
    r->name = QStringLiteral("R1");
    r->netName.clear();
    if (shape == 7) {
        // For a ring, outer radii of 0.01 give the same 0.02 extent, with a smaller inner w and h.
        r->rx = r->ry = 0.01;
        r->w = r->h = 0.004;
    }
    QGraphicsScene scene;
    QGraphicsItem* item = shape == 7 ? static_cast<QGraphicsItem*>(new BoardGraphicsRing(r.get()))
                                     : makePad(r.get(), shape == 6);
    scene.addItem(item);
    const QRectF box = item->boundingRect();
    // Maps the item's bounding width to the requested number of image pixels.
    const double scale = pixels / box.width();

    // The pad in the middle of a 16-pixel image, on black.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A source square 16 image pixels wide in scene units, centred on the pad, so the pad
        // lands in the middle of the image.
        const QRectF source(box.center() - QPointF(8, 8) / scale, QSizeF(16, 16) / scale);
        scene.render(&painter, QRectF(image.rect()), source);
    }
    // Drawn in its own colour (#ffcb42), red above blue, and only in the
    // middle.
    const QColor middle =
        image.pixelColor(8, 8).red() > 0 ? image.pixelColor(8, 8) : image.pixelColor(7, 7);
    QVERIFY2(middle.red() > 40 && middle.red() > middle.blue() * 2, qPrintable(middle.name()));
    // Both corners stay black, so nothing is drawn beyond the pad.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::black));
}

NORVANE_TEST_MAIN(BoardGraphicsRectTest)
#include "boardgraphicsrecttest.moc"
