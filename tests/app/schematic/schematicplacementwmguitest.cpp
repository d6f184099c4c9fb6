// Where the schematic window opens beside the main window under a real
// window manager, and that it stays in sight of it: tests/run-test.sh runs
// this test under openbox, whose configuration keeps a strip at the top and
// the right of the screen free, as a panel would, so the screen's available
// area is smaller than it. Frames, stacking and the active window are read
// from the X server (xwininfo, xprop), where they are sure, rather than
// from Qt, which can hear of them late; clicks go through it (xdotool).

#include "testmain.h"

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "board/boardview.h"
#include "pdf/pdfwindow.h"
#include "pdf/qpdfdocument.h"
#include "widgets/overlaywelcome.h"

#include "pdftestfiles.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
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

// The managed windows from the bottom of the stack to its top, as the
// window manager keeps them.
QList<WId> stacking()
{
    const QString list =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> ids;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(list);
    while (it.hasNext())
        ids << WId(it.next().captured(0).toULongLong(nullptr, 16));
    return ids;
}

// Whether `upper` is stacked above `lower`; both must be managed.
bool stackedAbove(QWidget* upper, QWidget* lower)
{
    const QList<WId> ids = stacking();
    const int u = ids.indexOf(upper->winId());
    const int l = ids.indexOf(lower->winId());
    return u >= 0 && l >= 0 && u > l;
}

WId activeWindow()
{
    const QString active = run(QStringLiteral("xprop"),
                               {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("0x[0-9a-f]+")).match(active);
    return m.hasMatch() ? WId(m.captured(0).toULongLong(nullptr, 16)) : 0;
}

bool viewable(QWidget* window)
{
    return run(QStringLiteral("xwininfo"),
               {QStringLiteral("-id"), QString::number(window->winId())})
        .contains(QLatin1String("IsViewable"));
}

// A click of the mouse's left button at a point of the screen, through
// the X server as a user's: the window manager sees it.
bool clickAt(const QPoint& global)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(global.x()),
                   QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Shows the main window ordinary at `geometry`, "maximised" or
// "fullscreen", and waits until the window manager has put it there.
bool showMainWindow(MainWindow& main, const QString& state, const QRect& geometry)
{
    main.setGeometry(geometry);
    if (state == QLatin1String("maximised"))
        main.showMaximized();
    else if (state == QLatin1String("fullscreen"))
        main.showFullScreen();
    else
        main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QTest::qWaitFor([&] {
        if (state == QLatin1String("maximised"))
            return main.frameGeometry() == screen->availableGeometry();
        if (state == QLatin1String("fullscreen"))
            return main.frameGeometry() == screen->geometry();
        return main.geometry() == geometry;
    });
}

QRect globalRect(QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

class SchematicPlacementWmGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensBesideTheMainWindowOnScreen_data();
    void opensBesideTheMainWindowOnScreen();
    void staysInSightOfTheMainWindow_data();
    void staysInSightOfTheMainWindow();

private:
    QTemporaryDir m_dir;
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
    QVERIFY(showMainWindow(main, state, mainGeometry));

    PdfWindow* pdf = main.pdfWindow();
    pdf->show();
    QVERIFY(QTest::qWaitForWindowExposed(pdf));
    QTRY_VERIFY(serverFrame(&main).isValid());
    const QRect mainFrame = serverFrame(&main);
    // Wholly on the screen's available area. Beside the main window as high
    // as the main window allows there, level with it where it can be; over
    // it, over its board area only, below its tool bar.
    QTRY_VERIFY2(available.contains(serverFrame(pdf)), qPrintable(text(serverFrame(pdf))));
    if (side == QLatin1String("edge")) {
        const QRect board = globalRect(main.boardView()) & available;
        QTRY_COMPARE(serverFrame(pdf).top(), board.top());
        QTRY_COMPARE(serverFrame(pdf).bottom(), board.bottom());
    } else {
        QTRY_COMPARE(serverFrame(pdf).height(), qMin(mainFrame.height(), available.height()));
        QTRY_COMPARE(serverFrame(pdf).top(),
                     qBound(available.top(), mainFrame.top(),
                            available.bottom() - serverFrame(pdf).height() + 1));
    }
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
        if (side == QLatin1String("edge"))
            QTRY_COMPARE(serverFrame(pdf).top(), globalRect(main.boardView()).top());
        else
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

void SchematicPlacementWmGuiTest::staysInSightOfTheMainWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QRect>("mainGeometry");
    QTest::addColumn<bool>("overlaps");

    // Room on the right of an ordinary window; none beside a default-size
    // one in the middle of the screen, nor beside a maximised or full-screen
    // one.
    QTest::newRow("ordinary") << "normal" << QRect(20, 100, 1000, 700) << false;
    QTest::newRow("default size, centred") << "normal" << QRect(280, 250, 1000, 640) << true;
    QTest::newRow("maximised") << "maximised" << QRect(100, 100, 1000, 700) << true;
    QTest::newRow("full screen") << "fullscreen" << QRect(100, 100, 1000, 700) << true;
}

void SchematicPlacementWmGuiTest::staysInSightOfTheMainWindow()
{
    QFETCH(QString, state);
    QFETCH(QRect, mainGeometry);
    QFETCH(bool, overlaps);
    QVERIFY(m_dir.isValid());
    const QString file = PdfTestFiles::writeFile(
        m_dir.path(), QStringLiteral("sight.pdf"),
        PdfTestFiles::makePdf(PdfTestFiles::equalPages(
            3, {600, 400},
            {QStringLiteral("R1"), QStringLiteral("U1201 R2"), QStringLiteral("R3")})));

    MainWindow main(nullptr);
    main.overlayWelcome()->hide();
    QVERIFY(showMainWindow(main, state, mainGeometry));
    QTRY_COMPARE(activeWindow(), main.winId());

    PdfWindow* pdf = main.pdfWindow();
    pdf->loadAndShowPdf(file);
    QCOMPARE(pdf->document()->status(), QPdfDocument::Ready);
    QVERIFY(QTest::qWaitForWindowExposed(pdf));
    QTRY_VERIFY(serverFrame(pdf).isValid());

    // It opens in front of the main window, full screen too, and covers
    // neither its tool bar nor its status bar.
    QTRY_VERIFY(stackedAbove(pdf, &main));
    QTRY_VERIFY(viewable(pdf));
    const QRect toolBar = globalRect(main.toolBar());
    const QRect statusBar = globalRect(main.statusBar());
    QTRY_VERIFY2(!serverFrame(pdf).intersects(toolBar),
                 qPrintable(text(serverFrame(pdf)) + QStringLiteral(" over ") + text(toolBar)));
    QVERIFY2(!serverFrame(pdf).intersects(statusBar), qPrintable(text(serverFrame(pdf))));
    QTRY_COMPARE(serverFrame(pdf).intersects(serverFrame(&main)), overlaps);

    // A click into the main window (its board area, left of the schematic)
    // makes it the active window; the schematic stays above it.
    const QRect board = globalRect(main.boardView());
    QVERIFY(clickAt(board.topLeft() + QPoint(40, 40)));
    QTRY_COMPARE(activeWindow(), main.winId());
    QVERIFY(TestSupport::runQueuedWork());
    QVERIFY(stackedAbove(pdf, &main));
    QVERIFY(viewable(pdf));

    // Behind another window, a pin clicked brings it up, without taking
    // the keyboard from the window that has it.
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("cover"));
    cover.setGeometry(serverFrame(pdf));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-a"), QString::number(cover.winId())});
    QTRY_COMPARE(activeWindow(), cover.winId());
    QTRY_VERIFY(stackedAbove(&cover, pdf));
    emit main.activePinChanged(QStringLiteral("U1201-5"));
    QTRY_VERIFY(stackedAbove(pdf, &cover));
    QCOMPARE(activeWindow(), cover.winId());
    cover.hide();

    // Closed, a pin click shows it again, in front.
    QVERIFY(!pdf->close());
    QTRY_VERIFY(!viewable(pdf));
    QVERIFY(!main.toolBar()->schematicButton()->isChecked());
    emit main.activePinChanged(QStringLiteral("U1201-5"));
    QTRY_VERIFY(viewable(pdf));
    QVERIFY(main.toolBar()->schematicButton()->isChecked());
    QTRY_VERIFY(stackedAbove(pdf, &main));
    QTRY_VERIFY(!serverFrame(pdf).intersects(toolBar));
}

NORVANE_TEST_MAIN_WITH(Norvane::App, SchematicPlacementWmGuiTest)
#include "schematicplacementwmguitest.moc"
