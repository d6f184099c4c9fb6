#include "pdf/dockgeometry.h"

#include "testmain.h"

#include <QtTest>

class DockGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void placesBesideOrWithinTheScreen_data();
    void placesBesideOrWithinTheScreen();
};

void DockGeometryTest::placesBesideOrWithinTheScreen_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("docked");

    const QRect screen(0, 0, 1600, 1000);
    // 500 wide, at least 400, 16 from the main window's last column.
    QTest::newRow("room on the right")
        << QRect(50, 50, 1000, 700) << screen << QRect(1065, 50, 500, 700);
    QTest::newRow("just fits on the right")
        << QRect(0, 0, 1085, 700) << screen << QRect(1100, 0, 500, 700);
    QTest::newRow("room on the left only")
        << QRect(600, 50, 1000, 700) << screen << QRect(85, 50, 500, 700);
    QTest::newRow("shrinks into the larger side")
        << QRect(0, 50, 1150, 700) << screen << QRect(1165, 50, 435, 700);
    QTest::newRow("shrinks into the left side")
        << QRect(450, 50, 1150, 700) << screen << QRect(0, 50, 435, 700);
    QTest::newRow("centred, no room: over the main window's edge")
        << QRect(300, 150, 1000, 700) << screen << QRect(1100, 150, 500, 700);
    QTest::newRow("maximised") << screen << screen << QRect(1100, 0, 500, 1000);
    QTest::newRow("full screen over a panel")
        << QRect(0, 0, 1600, 1000) << QRect(0, 30, 1560, 950) << QRect(1060, 30, 500, 950);
    QTest::newRow("taller than the screen, above its top")
        << QRect(50, -80, 1000, 1300) << screen << QRect(1065, 0, 500, 1000);
    QTest::newRow("low on the screen")
        << QRect(50, 600, 1000, 700) << screen << QRect(1065, 300, 500, 700);
    QTest::newRow("main window partly off the right")
        << QRect(1500, 50, 1000, 700) << screen << QRect(985, 50, 500, 700);
    QTest::newRow("main window partly off the left")
        << QRect(-900, 50, 1000, 700) << screen << QRect(115, 50, 500, 700);
    QTest::newRow("main window on another screen")
        << QRect(3000, 50, 1000, 700) << screen << QRect(1100, 50, 500, 700);
    QTest::newRow("second screen")
        << QRect(1700, 100, 1000, 700) << QRect(1600, 0, 1920, 1080) << QRect(2715, 100, 500, 700);
    QTest::newRow("screen narrower than the window")
        << QRect(0, 0, 360, 300) << QRect(0, 0, 360, 300) << QRect(0, 0, 360, 300);
}

void DockGeometryTest::placesBesideOrWithinTheScreen()
{
    QFETCH(QRect, main);
    QFETCH(QRect, available);
    QFETCH(QRect, docked);
    const QRect placed = dockedGeometry(main, 500, 400, available, 16);
    QCOMPARE(placed, docked);
    QVERIFY(available.contains(placed));
}

NORVANE_TEST_MAIN(DockGeometryTest)
#include "dockgeometrytest.moc"
