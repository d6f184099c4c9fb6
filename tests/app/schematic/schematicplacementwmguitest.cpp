// Where the schematic window opens beside the main window under a real
// window manager: tests/run-test.sh runs this test under openbox, whose
// configuration keeps a strip at the top and the right of the screen free,
// as a panel would, so the screen's available area is smaller than it.

#include "testmain.h"

#include "app/app.h"
#include "app/mainwindow.h"
#include "pdf/pdfwindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

class SchematicPlacementWmGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensBesideTheMainWindowOnScreen_data();
    void opensBesideTheMainWindowOnScreen();
};

void SchematicPlacementWmGuiTest::initTestCase()
{
    QVERIFY2(
        run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).contains(QLatin1String("Openbox")),
        "openbox is not managing the screen");
    // The work area as the window manager reports it is what Qt calls the
    // available geometry.
    const QString desktops = run(QStringLiteral("wmctrl"), {QStringLiteral("-d")});
    const QRegularExpressionMatch wa =
        QRegularExpression(QStringLiteral("WA: (\\d+),(\\d+) (\\d+)x(\\d+)")).match(desktops);
    QVERIFY2(wa.hasMatch(), qPrintable(desktops));
    const QRect workArea(wa.captured(1).toInt(), wa.captured(2).toInt(), wa.captured(3).toInt(),
                         wa.captured(4).toInt());
    QScreen* screen = QGuiApplication::primaryScreen();
    QTRY_COMPARE(screen->availableGeometry(), workArea);
    QVERIFY(workArea != screen->geometry());
}

void SchematicPlacementWmGuiTest::opensBesideTheMainWindowOnScreen_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QRect>("mainGeometry");
    QTest::addColumn<QString>(
        "side"); // right, left, or edge: over the main window at the screen's edge

    // Screen 1600x1200 less openbox's strips at the top and the right; the
    // main window is at least 1000 wide.
    QTest::newRow("room on the right") << "normal" << QRect(20, 100, 1000, 700) << "right";
    QTest::newRow("room on the left only") << "normal" << QRect(550, 100, 1000, 700) << "left";
    QTest::newRow("room on neither side") << "normal" << QRect(200, 100, 1300, 700) << "edge";
    QTest::newRow("maximised") << "maximised" << QRect(100, 100, 1000, 700) << "edge";
    QTest::newRow("full screen") << "fullscreen" << QRect(100, 100, 1000, 700) << "edge";
}

void SchematicPlacementWmGuiTest::opensBesideTheMainWindowOnScreen()
{
    QFETCH(QString, state);
    QFETCH(QRect, mainGeometry);
    QFETCH(QString, side);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindow main(nullptr);
    main.setGeometry(mainGeometry);
    if (state == QLatin1String("maximised"))
        main.showMaximized();
    else if (state == QLatin1String("fullscreen"))
        main.showFullScreen();
    else
        main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    if (state == QLatin1String("maximised"))
        QTRY_COMPARE(main.frameGeometry(), available);
    else if (state == QLatin1String("fullscreen"))
        QTRY_COMPARE(main.frameGeometry(), QGuiApplication::primaryScreen()->geometry());
    else
        QTRY_COMPARE(main.geometry(), mainGeometry);

    PdfWindow* pdf = main.pdfWindow();
    pdf->show();
    QVERIFY(QTest::qWaitForWindowExposed(pdf));
    const QRect mainFrame = main.frameGeometry();
    // Wholly on the screen's available area, as high as the main window
    // allows there, level with it where it can be.
    QTRY_VERIFY2(available.contains(pdf->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(pdf->frameGeometry().x())
                                .arg(pdf->frameGeometry().y())
                                .arg(pdf->frameGeometry().width())
                                .arg(pdf->frameGeometry().height())));
    QTRY_COMPARE(pdf->frameGeometry().height(), qMin(mainFrame.height(), available.height()));
    QTRY_COMPARE(pdf->frameGeometry().top(),
                 qBound(available.top(), mainFrame.top(),
                        available.bottom() - pdf->frameGeometry().height() + 1));
    QVERIFY(pdf->width() >= pdf->minimumWidth());
    if (side == QLatin1String("right")) {
        QTRY_COMPARE(pdf->frameGeometry().left(), mainFrame.right() + 16);
        QCOMPARE(pdf->width(), 500);
    } else if (side == QLatin1String("left")) {
        QTRY_COMPARE(pdf->frameGeometry().right(), mainFrame.left() - 16);
        QCOMPARE(pdf->width(), 500);
    } else {
        QTRY_COMPARE(pdf->frameGeometry().right(), available.right());
        QVERIFY(pdf->frameGeometry().intersects(mainFrame));
    }
    QVERIFY(pdf->isAttached());

    // And it follows the main window from there.
    if (state == QLatin1String("normal")) {
        main.move(main.pos() + QPoint(0, -40));
        QTRY_COMPARE(pdf->frameGeometry().top(), main.frameGeometry().top());
        QVERIFY(available.contains(pdf->frameGeometry()));

        // Dragged away through the window manager it stays there; dropped
        // near its place it docks again.
        const QPoint docked = pdf->pos();
        pdf->move(docked + QPoint(0, 150));
        QTRY_VERIFY(!pdf->isAttached());
        QTRY_COMPARE(pdf->pos(), docked + QPoint(0, 150));
        main.move(main.pos() + QPoint(0, 20));
        QTRY_COMPARE(main.frameGeometry().top(), mainFrame.top() - 20);
        // The window manager answers moves late: what counts is where the
        // window ends.
        QTRY_COMPARE(pdf->pos(), docked + QPoint(0, 150));
        QVERIFY(!pdf->isAttached());
        pdf->move(docked + QPoint(4, 24));
        QTRY_VERIFY(pdf->isAttached());
        QTRY_COMPARE(pdf->pos(), docked + QPoint(0, 20));
    }
}

NORVANE_TEST_MAIN_WITH(Norvane::App, SchematicPlacementWmGuiTest)
#include "schematicplacementwmguitest.moc"
