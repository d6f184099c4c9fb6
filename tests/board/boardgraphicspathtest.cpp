/*
 * Checks the path item. It keeps the given path and bounds itself by the path's control points,
 * and setPath tells the scene only when the path really changes. When highlighted, its fill
 * switches from the pad colour to the ground colour. triangle supplies a closed shape with one
 * curved side, inside the 40 by 40 area the tests paint.
 */
#include "board/boardgraphicspath.h"
#include "core/boarditem.h"
#include "core/settings.h"
#include "testmain.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QPainterPath triangle()
{
    QPainterPath p;
    p.moveTo(10, 10);
    p.lineTo(30, 10);
    p.cubicTo(QPointF(40, 20), QPointF(20, 40), QPointF(10, 30));
    p.closeSubpath();
    return p;
}

} // namespace

class BoardGraphicsPathTest : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void setPathNotifiesOnlyOnChange();
    void fillFollowsHighlight();
};

void BoardGraphicsPathTest::geometry_data()
{
    QTest::addColumn<bool>("curve");
    QTest::newRow("empty") << false;
    QTest::newRow("curve") << true;
}

void BoardGraphicsPathTest::geometry()
{
    QFETCH(bool, curve);
    const QPainterPath path = curve ? triangle() : QPainterPath();
    BoardItem r;
    BoardGraphicsPath item(&r, path);
    QCOMPARE(item.path(), path);
    // The bounding rect is the control point rect with no pen margin; for the empty row, that is
    // the empty path's rect.
    QCOMPARE(item.boundingRect(), path.controlPointRect());
    QCOMPARE(item.zValue(), 2.0);
    QCOMPARE(item.type(), 66539);
}

void BoardGraphicsPathTest::setPathNotifiesOnlyOnChange()
{
    BoardItem r;
    QGraphicsScene scene;
    auto* item = new BoardGraphicsPath(&r, triangle());
    scene.addItem(item);
    // The scene reports changes from the event loop, so pending events are flushed before the spy
    // starts and after each setPath.
    QCoreApplication::processEvents();
    QSignalSpy changed(&scene, &QGraphicsScene::changed);

    item->setPath(triangle());
    QCoreApplication::processEvents();
    // Setting an equal path causes no change.
    QCOMPARE(changed.count(), 0);

    QPainterPath other;
    other.addRect(50, 50, 10, 10);
    item->setPath(other);
    QCOMPARE(item->boundingRect(), QRectF(50, 50, 10, 10));
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QVERIFY(scene.items(QPointF(55, 55)).contains(item));
    QVERIFY(!scene.items(QPointF(15, 12)).contains(item));
}

void BoardGraphicsPathTest::fillFollowsHighlight()
{
    BoardItem r;
    r.attr = BoardItem::Ground;
    QGraphicsScene scene;
    auto* item = new BoardGraphicsPath(&r, triangle());
    scene.addItem(item);
    QImage image(40, 40, QImage::Format_ARGB32);
    auto paint = [&] {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 40, 40), QRectF(0, 0, 40, 40));
    };
    paint();
    // (20, 15) lies inside the triangle and (35, 35) outside its curve. A ground record paints the
    // pad colour until it is highlighted.
    QCOMPARE(image.pixelColor(20, 15), QColor(0xff, 0xcb, 0x42));
    item->setIsHighlighted(true);
    paint();
    QCOMPARE(image.pixelColor(20, 15), Util::AppSettings()->groundColor());
    QCOMPARE(image.pixelColor(35, 35).alpha(), 0);
}

NORVANE_TEST_MAIN(BoardGraphicsPathTest)
#include "boardgraphicspathtest.moc"
