/*
 * Table-driven test of dockedGeometry, which places a 500-wide side window next to a main window
 * or, if neither side has room, inside the available screen area. Each row gives the main window,
 * the screen's available area, the expected result and an optional board area. The test slot
 * compares the result exactly, then checks that it stays on the screen and that any part over the
 * main window stays within the board area's rows.
 */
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
    QTest::addColumn<QRect>("overlap"); // the main window's board area; null: none

    const QRect screen(0, 0, 1600, 1000);
    // 500 wide, at least 400, 16 from the main window's last column.
    QTest::newRow("room on the right")
        << QRect(50, 50, 1000, 700) << screen << QRect(1065, 50, 500, 700) << QRect();
    QTest::newRow("just fits on the right")
        << QRect(0, 0, 1085, 700) << screen << QRect(1100, 0, 500, 700) << QRect();
    QTest::newRow("room on the left only")
        << QRect(600, 50, 1000, 700) << screen << QRect(85, 50, 500, 700) << QRect();
    QTest::newRow("shrinks into the larger side")
        << QRect(0, 50, 1150, 700) << screen << QRect(1165, 50, 435, 700) << QRect();
    QTest::newRow("shrinks into the left side")
        << QRect(450, 50, 1150, 700) << screen << QRect(0, 50, 435, 700) << QRect();
    // Right of the main window there are only 285 columns (1315..1599) and left of it only 284
    // (0..283), both under the 400 minimum. So it goes flush with the screen's right edge, 1600 -
    // 500 = 1100, and covers the main window.
    QTest::newRow("centred, no room: over the main window's edge")
        << QRect(300, 150, 1000, 700) << screen << QRect(1100, 150, 500, 700) << QRect();
    QTest::newRow("maximised") << screen << screen << QRect(1100, 0, 500, 1000) << QRect();
    QTest::newRow("full screen over a panel") << QRect(0, 0, 1600, 1000) << QRect(0, 30, 1560, 950)
                                              << QRect(1060, 30, 500, 950) << QRect();
    // The main window's rows are clamped to the available area, so the height shrinks from 1300 to
    // 1000.
    QTest::newRow("taller than the screen, above its top")
        << QRect(50, -80, 1000, 1300) << screen << QRect(1065, 0, 500, 1000) << QRect();
    // The main window would end at row 1299, so the result is shifted up until its bottom is row
    // 999, giving y = 600 - 300 = 300.
    QTest::newRow("low on the screen")
        << QRect(50, 600, 1000, 700) << screen << QRect(1065, 300, 500, 700) << QRect();
    QTest::newRow("main window partly off the right")
        << QRect(1500, 50, 1000, 700) << screen << QRect(985, 50, 500, 700) << QRect();
    QTest::newRow("main window partly off the left")
        << QRect(-900, 50, 1000, 700) << screen << QRect(115, 50, 500, 700) << QRect();
    // With no side of the main window on this screen, it goes to the screen's right edge, as in
    // the case with no room.
    QTest::newRow("main window on another screen")
        << QRect(3000, 50, 1000, 700) << screen << QRect(1100, 50, 500, 700) << QRect();
    QTest::newRow("second screen") << QRect(1700, 100, 1000, 700) << QRect(1600, 0, 1920, 1080)
                                   << QRect(2715, 100, 500, 700) << QRect();
    // With fewer than 400 columns available, it takes the whole 360-column area.
    QTest::newRow("screen narrower than the window")
        << QRect(0, 0, 360, 300) << QRect(0, 0, 360, 300) << QRect(0, 0, 360, 300) << QRect();
    // Over the main window it keeps to the board area, below the tool bar
    // and above the status bar.
    QTest::newRow("maximised, over the board area")
        << screen << screen << QRect(1100, 100, 500, 850) << QRect(60, 100, 1530, 850);
    QTest::newRow("centred, no room: over the board area")
        << QRect(300, 150, 1000, 700) << screen << QRect(1100, 240, 500, 580)
        << QRect(350, 240, 940, 580);
    QTest::newRow("full screen over a panel, over the board area")
        << QRect(0, 0, 1600, 1000) << QRect(0, 30, 1560, 950) << QRect(1060, 70, 500, 900)
        << QRect(50, 70, 1550, 900);
    // The board area is rows 480..1059, but the screen ends at row 999, so the height is 520.
    QTest::newRow("board area partly below the screen")
        << QRect(300, 400, 1000, 700) << screen << QRect(1100, 480, 500, 520)
        << QRect(350, 480, 940, 580);
    QTest::newRow("room on the right: beside, whatever the board area")
        << QRect(50, 50, 1000, 700) << screen << QRect(1065, 50, 500, 700)
        << QRect(100, 120, 900, 600);
    // The board area does not meet the screen, so it falls back to the main window's rows
    // 150..849.
    QTest::newRow("board area off the screen: over the main window's edge")
        << QRect(300, 150, 1000, 700) << screen << QRect(1100, 150, 500, 700)
        << QRect(350, 1240, 940, 580);
}

void DockGeometryTest::placesBesideOrWithinTheScreen()
{
    QFETCH(QRect, main);
    QFETCH(QRect, available);
    QFETCH(QRect, docked);
    QFETCH(QRect, overlap);
    const QRect placed = dockedGeometry(main, 500, 400, available, 16, overlap);
    QCOMPARE(placed, docked);
    QVERIFY(available.contains(placed));
    // Whatever of the main window it covers lies in the board area.
    const QRect area = overlap & available;
    if (!area.isEmpty() && placed.intersects(main))
        QVERIFY(placed.top() >= area.top() && placed.bottom() <= area.bottom());
}

NORVANE_TEST_MAIN(DockGeometryTest)
#include "dockgeometrytest.moc"
