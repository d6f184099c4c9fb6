// Where the schematic window opens beside the main window under a real
// window manager: tests/run-test.sh runs this test under openbox, whose
// configuration keeps a strip at the top and the right of the screen free,
// as a panel would, so the screen's available area is smaller than it.
// Frames are read from the X server (xwininfo, xprop), where they are
// sure, rather than from Qt, which can hear of them late.

#include "testmain.h"

#include "app/app.h"
#include "app/mainwindow.h"
#include "pdf/pdfwindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <climits>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The frame as the X server has it: the window's inside where the server
// put it, widened by the extents the window manager set on it. Qt's own
// reading of a new frame can lag behind under load. Invalid until both
// are there.
QRect serverFrame(QWidget* window)
{
    const QString id = QString::number(window->winId());
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto field = [&info](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const QString extents = run(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch e =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    const int x = field("Absolute upper-left X");
    const int y = field("Absolute upper-left Y");
    const int width = field("Width");
    const int height = field("Height");
    if (!e.hasMatch() || x == INT_MIN || y == INT_MIN || width <= 0 || height <= 0)
        return QRect();
    const int left = e.captured(1).toInt();
    const int right = e.captured(2).toInt();
    const int top = e.captured(3).toInt();
    const int bottom = e.captured(4).toInt();
    return QRect(x - left, y - top, width + left + right, height + top + bottom);
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
    QTRY_VERIFY(serverFrame(&main).isValid());
    const QRect mainFrame = serverFrame(&main);
    // Wholly on the screen's available area, as high as the main window
    // allows there, level with it where it can be.
    QTRY_VERIFY2(available.contains(serverFrame(pdf)), qPrintable(text(serverFrame(pdf))));
    QTRY_COMPARE(serverFrame(pdf).height(), qMin(mainFrame.height(), available.height()));
    QTRY_COMPARE(serverFrame(pdf).top(),
                 qBound(available.top(), mainFrame.top(),
                        available.bottom() - serverFrame(pdf).height() + 1));
    QVERIFY(pdf->width() >= pdf->minimumWidth());
    if (side == QLatin1String("right")) {
        QTRY_COMPARE(serverFrame(pdf).left(), mainFrame.right() + 16);
        QCOMPARE(pdf->width(), 500);
    } else if (side == QLatin1String("left")) {
        QTRY_COMPARE(serverFrame(pdf).right(), mainFrame.left() - 16);
        QCOMPARE(pdf->width(), 500);
    } else {
        QTRY_COMPARE(serverFrame(pdf).right(), available.right());
        QVERIFY(serverFrame(pdf).intersects(mainFrame));
    }
    QVERIFY(pdf->isAttached());

    // And it follows the main window from there.
    if (state == QLatin1String("normal")) {
        main.move(main.pos() + QPoint(0, -40));
        QTRY_COMPARE(serverFrame(pdf).top(), serverFrame(&main).top());
        QVERIFY(available.contains(serverFrame(pdf)));

        // Dragged away through the window manager it stays there; dropped
        // near its place it docks again.
        const QPoint docked = pdf->pos();
        pdf->move(docked + QPoint(0, 150));
        QTRY_VERIFY(!pdf->isAttached());
        QTRY_COMPARE(pdf->pos(), docked + QPoint(0, 150));
        main.move(main.pos() + QPoint(0, 20));
        QTRY_COMPARE(serverFrame(&main).top(), mainFrame.top() - 20);
        // The window manager answers moves late: what counts is where the
        // window ends.
        QTRY_COMPARE(pdf->pos(), docked + QPoint(0, 150));
        QVERIFY(!pdf->isAttached());
        pdf->move(docked + QPoint(4, 24));
        QTRY_VERIFY(pdf->isAttached());
        QTRY_COMPARE(pdf->pos(), docked + QPoint(0, 20));

        // Closed and opened again: where it was, framed as before.
        const QRect shown = serverFrame(pdf);
        pdf->hide();
        QTRY_VERIFY(!pdf->windowHandle()->isExposed());
        pdf->show();
        QVERIFY(QTest::qWaitForWindowExposed(pdf));
        QTRY_COMPARE(serverFrame(pdf), shown);
    }
}

NORVANE_TEST_MAIN_WITH(Norvane::App, SchematicPlacementWmGuiTest)
#include "schematicplacementwmguitest.moc"
