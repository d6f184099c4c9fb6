/*
 * Checks the outline item that draws a component's polygon on the board. Its bounds come from the
 * polygon's extreme points, and it starts hidden with a thin light pen and no fill. Highlighting
 * leaves its look unchanged, and scene hit tests follow the polygon itself rather than its
 * bounding rectangle. Each test builds the item from a stack BoardItem and the L-shaped polygon
 * below, whose notch gives a point inside the bounds but outside the shape.
 */
#include "board/boardgraphicspolygonaloutline.h"
#include "core/boarditem.h"
#include "testmain.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// An L: the notch at the top right is not part of the component.
QPolygonF ell()
{
    // The extreme points are 10 and 40 on both axes, which gives the 30 by 30 bounds expected in
    // the geometry rows.
    return QPolygonF({QPointF(10, 10), QPointF(20, 10), QPointF(20, 30), QPointF(40, 30),
                      QPointF(40, 40), QPointF(10, 40)});
}

} // namespace

class BoardGraphicsPolygonalOutlineTest : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void looksAndHighlight();
    void sceneFindsOnlyThePolygon();
};

void BoardGraphicsPolygonalOutlineTest::geometry_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QRectF>("bounds");
    // An empty polygon must give a null rectangle rather than one at the origin with size.
    QTest::newRow("empty") << QPolygonF() << QRectF();
    QTest::newRow("ell") << ell() << QRectF(10, 10, 30, 30);
}

void BoardGraphicsPolygonalOutlineTest::geometry()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(QRectF, bounds);
    BoardItem r;
    BoardGraphicsPolygonalOutline item(&r, polygon);
    QCOMPARE(item.boundingRect(), bounds);
    QCOMPARE(item.type(), 66550);
    QCOMPARE(item.zValue(), 2.0);
}

void BoardGraphicsPolygonalOutlineTest::looksAndHighlight()
{
    BoardItem r;
    r.attr = BoardItem::Access;
    QGraphicsScene scene;
    auto* item = new BoardGraphicsPolygonalOutline(&r, ell());
    scene.addItem(item);
    QCOMPARE(item->opacity(), BoardGraphicsItem::HiddenOpacity);
    QCOMPARE(item->pen().color(), QColor(0xef, 0xef, 0xef));
    QCOMPARE(item->pen().widthF(), 0.5);
    QCOMPARE(item->brush().style(), Qt::NoBrush);

    const QPen pen = item->pen();
    // Highlighting must change neither pen nor brush, so an outline never fills in.
    item->setIsHighlighted(true);
    QCOMPARE(item->pen(), pen);
    QCOMPARE(item->brush().style(), Qt::NoBrush);

    item->show();
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 50, 50), QRectF(0, 0, 50, 50));
    }
    QCOMPARE(image.pixelColor(15, 35).alpha(), 0); // inside: no fill
    // The thin border is drawn at part coverage.
    int border = 0;
    // Scans a 7-column by 3-row strip around the top edge at y = 10, between its corners. Seven or
    // more hits in the pen's colour, at any alpha, show the edge along its length.
    for (int y = 9; y <= 11; ++y)
        for (int x = 12; x <= 18; ++x)
            border += qAlpha(image.pixel(x, y)) > 0 && (image.pixel(x, y) & 0xffffff) == 0xefefef;
    QVERIFY(border >= 7);
}

void BoardGraphicsPolygonalOutlineTest::sceneFindsOnlyThePolygon()
{
    BoardItem r;
    QGraphicsScene scene;
    auto* item = new BoardGraphicsPolygonalOutline(&r, ell());
    scene.addItem(item);
    QVERIFY(!scene.items(QPointF(15, 35)).contains(item)); // hidden
    item->show();
    QVERIFY(scene.items(QPointF(15, 35)).contains(item));
    // (30, 20) lies inside the 10..40 bounds yet in the notch, so the item must be hit-tested by
    // its polygon shape.
    QVERIFY(!scene.items(QPointF(30, 20)).contains(item)); // in the notch
}

NORVANE_TEST_MAIN(BoardGraphicsPolygonalOutlineTest)
#include "boardgraphicspolygonaloutlinetest.moc"
