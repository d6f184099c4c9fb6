/*
 * Checks the ring pad item for three combinations of outer radius and hole. It verifies the type,
 * stacking value and bounds from the record's rx and ry around its centre, and that it writes no
 * labels. It also checks that, when highlighted, the ring paints a full disc in the settings'
 * active colour, hole included.
 */
#include "board/boardgraphicsring.h"
#include "core/boarditem.h"
#include "core/settings.h"
#include "testmain.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

class BoardGraphicsRingTest : public QObject
{
    Q_OBJECT

private slots:
    void geometryAndPainting_data();
    void geometryAndPainting();
};

void BoardGraphicsRingTest::geometryAndPainting_data()
{
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("inner");
    QTest::newRow("round") << 5.0 << 5.0 << 2.0;
    QTest::newRow("oval") << 8.0 << 4.0 << 1.0;
    QTest::newRow("no hole") << 6.0 << 6.0 << 0.0;
}

void BoardGraphicsRingTest::geometryAndPainting()
{
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(double, inner);
    auto r = std::make_unique<BoardItem>();
    r->attr = BoardItem::Access;
    r->x = 100;
    r->y = 100;
    r->rx = rx;
    r->ry = ry;
    r->w = inner;
    r->h = inner;
    r->netName = QStringLiteral("PP3V0"); // rings write no labels
    r->name = QStringLiteral("J1-1");
    r->value = QStringLiteral("J1-1");

    QGraphicsScene scene;
    auto* ring = new BoardGraphicsRing(r.get());
    scene.addItem(ring);
    QCOMPARE(ring->type(), 66545);
    QCOMPARE(ring->zValue(), 6.0);
    // Bounds span rx and ry each way from (100, 100), so the oval row gives (92, 96, 16, 8).
    QCOMPARE(ring->boundingRect(), QRectF(100 - rx, 100 - ry, 2 * rx, 2 * ry));
    QVERIFY(ring->childItems().isEmpty());

    ring->setIsHighlighted(true);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The scene square from 80 to 120 maps one to one onto the image, so the centre lands at
        // pixel (20, 20).
        scene.render(&painter, QRectF(0, 0, 40, 40), QRectF(80, 80, 40, 40));
    }
    // A full disc: the hole is filled in the same colour.
    const QColor active = Util::AppSettings()->activeColor();
    QCOMPARE(image.pixelColor(20, 20), active);
    QCOMPARE(image.pixelColor(20 + int(rx) - 1, 20), active);
    QCOMPARE(image.pixelColor(20, 20 + int(ry) - 1), active);
    QCOMPARE(image.pixelColor(20 + int(rx) + 1, 20).alpha(), 0);
    // In the round row, pixel (24, 24) has its centre 4.5 units off on both axes. Since 2 * (4.5 /
    // 5)^2 = 1.62 exceeds 1, it lies outside the ellipse and must stay transparent.
    QCOMPARE(image.pixelColor(20 + int(rx) - 1, 20 + int(ry) - 1).alpha(), 0);
}

NORVANE_TEST_MAIN(BoardGraphicsRingTest)
#include "boardgraphicsringtest.moc"
