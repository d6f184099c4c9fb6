// The schematic window docked beside the main window on a real X server.
// There is no window manager: frames are 0 wide and moves arrive late.

#include "testmain.h"

#include "app/app.h"
#include "app/mainwindow.h"
#include "pdf/pdfwindow.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

class PdfWindowGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void docksFollowsDetachesAndSnapsBack();
};

void PdfWindowGuiTest::docksFollowsDetachesAndSnapsBack()
{
    MainWindow main(nullptr);
    PdfWindow* pdf = main.pdfWindow();
    QVERIFY(pdf);
    QVERIFY(!pdf->isVisible());
    QVERIFY(pdf->isAttached());
    QCOMPARE(pdf->width(), 500);

    main.move(50, 50);
    main.resize(1000, 700);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(main.pos(), QPoint(50, 50));
    pdf->show();
    QVERIFY(QTest::qWaitForWindowExposed(pdf));
    // 16 pixels right of the main window's last column, level with its top.
    QTRY_COMPARE(pdf->pos(), QPoint(1065, 50));
    QTRY_COMPARE(pdf->height(), 700);
    QCOMPARE(pdf->width(), 500);

    // Follows a move of the main window.
    main.move(60, 70);
    QTRY_COMPARE(pdf->pos(), QPoint(1075, 70));

    // And a resize: as high as the main window, its own width kept.
    main.resize(1000, 900);
    QTRY_COMPARE(pdf->height(), 900);
    QCOMPARE(pdf->width(), 500);
    main.resize(1000, 700);
    QTRY_COMPARE(pdf->height(), 700);

    main.move(50, 50);
    QTRY_COMPARE(pdf->pos(), QPoint(1065, 50));

    // Dragged away it stays where it was put: it hears of the main window's
    // move and does not follow.
    pdf->move(1200, 50);
    QTRY_VERIFY(!pdf->isAttached());
    QSignalSpy mainMoved(&main, &MainWindow::windowMoved);
    main.move(60, 70);
    QTRY_COMPARE(main.pos(), QPoint(60, 70));
    QTRY_VERIFY(!mainMoved.isEmpty()
                && mainMoved.last().at(0).toRect().topLeft() == QPoint(60, 70));
    // A move it had asked for in answer is through the X server and back
    // once the server has answered a round trip and the events are run.
    QGuiApplication::sync();
    QCOMPARE(pdf->pos(), QPoint(1200, 50));
    QVERIFY(!pdf->isAttached());

    // Dropped near the main window's top-right corner it docks again.
    main.move(50, 50);
    QTRY_COMPARE(main.pos(), QPoint(50, 50));
    pdf->move(1060, 60);
    QTRY_VERIFY(pdf->isAttached());
    QTRY_COMPARE(pdf->pos(), QPoint(1065, 50));
    main.move(70, 50);
    QTRY_COMPARE(pdf->pos(), QPoint(1085, 50));
}

NORVANE_TEST_MAIN_WITH(Norvane::App, PdfWindowGuiTest)
#include "pdfwindowguitest.moc"
