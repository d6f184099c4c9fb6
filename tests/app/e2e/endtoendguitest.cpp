// The program as a user meets it, on a real X server: start, open the
// phone list, pick a board, and see it drawn.

#include "app/app.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "board/boarddrawing.h"
#include "board/boardview.h"
#include "screengrab.h"
#include "testsupport.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaywelcome.h"
#include "widgets/overlaywidget.h"

#include <QGraphicsPathItem>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

class EndToEndGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void pickAPhoneBoardAndSeeItDrawn()
    {
        // Norvane::app() is the App that main starts before qExec, so its main window already
        // exists here.
        MainWindow* window = Norvane::app()->mainWindow();
        QVERIFY(window);
        // A fixed 1400 by 900 size keeps both side views large enough for the pixel checks below.
        window->resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The welcome screen covers the window at start; its button hides it.
        OverlayWelcome* welcome = window->overlayWelcome();
        QVERIFY(welcome->isVisible());
        QTest::mouseClick(welcome->startButton(), Qt::LeftButton);
        QVERIFY(!welcome->isVisible());
        // Every overlay must be hidden, not only the welcome one, because any visible overlay
        // would cover the board in the screenshot.
        for (OverlayWidget* overlay : window->findChildren<OverlayWidget*>())
            QVERIFY(!overlay->isVisible());

        // Open the phone list from the side tabs, as a user does.
        FancyTabBar* tabs = window->tabWidget()->tabBar();
        int phones = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QLatin1String("Phones"))
                phones = i;
        }
        // The check rejects index 0 as well as a missing tab, so the Phones tab must exist and not
        // be the first tab.
        QVERIFY(phones > 0);
        // Clicks the centre of that tab's rectangle, as a mouse user would.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(phones).center());

        const QString title = QStringLiteral("IPhone 6 [820-3486-A]");
        QPushButton* button = nullptr;
        // If several buttons carry the title, the last one found is used.
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->text() == title)
                button = b;
        }
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        QTRY_VERIFY(ScreenGrab::animationsDone(window)); // the panel slides open
        QVERIFY(ScreenGrab::waitForPaint(window));
        ScreenGrab::screenOf(window).save(TestSupport::artifactDir()
                                          + QStringLiteral("/norvane-phone-list.png"));
        QSignalSpy loaded(window->boardView(), &BoardView::boardLoaded);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        // Allows up to 30 seconds for boardLoaded. The window title must then end with the board's
        // title.
        QVERIFY(loaded.wait(30000));
        QCOMPARE(window->windowTitle(), QStringLiteral("Norvane | ") + title);
        // Runs queued work and waits for a fresh paint so the screenshot shows the finished
        // drawing.
        QVERIFY(TestSupport::runQueuedWork());
        QVERIFY(ScreenGrab::waitForPaint(window));

        const QImage shot = ScreenGrab::screenOf(window);
        QVERIFY(
            shot.save(TestSupport::artifactDir() + QStringLiteral("/norvane-board-loaded.png")));

        // Both sides show the board: its outline colour fills much of each
        // side view, and pads stand out on it in their own colours.
        BoardView* boardView = window->boardView();
        for (int side = 0; side < 2; ++side) {
            BoardDrawing* view = boardView->drawing(BoardSide(side));
            QVERIFY(view->isVisible());
            // Cast to a path item so its brush colour can be read; the pixel samples are compared
            // against that colour.
            auto* outline = static_cast<QGraphicsPathItem*>(view->frameItem());
            QVERIFY(outline);
            // Where the board lies on screen: the outline's box, within the view.
            const QRect viewport(view->viewport()->mapTo(window, QPoint(0, 0)),
                                 view->viewport()->size());
            // Maps the outline's scene box into viewport coordinates, then shifts it by the
            // viewport's place in the window, so it lines up with the pixels of the window grab.
            const QRect onScreen = view->mapFromScene(outline->sceneBoundingRect())
                                       .boundingRect()
                                       .translated(viewport.topLeft());
            const QRect area = onScreen.intersected(viewport);
            QVERIFY(area.width() > 50 && area.height() > 50);
            int board = 0;
            int background = 0;
            int samples = 0;
            QSet<QRgb> colours;
            // Samples every third pixel in each direction. A 300 by 300 area gives 100 by 100,
            // about 10,000 samples.
            for (int y = area.top(); y < area.bottom(); y += 3) {
                for (int x = area.left(); x < area.right(); x += 3) {
                    const QColor c = shot.pixelColor(x, y);
                    ++samples;
                    colours.insert(c.rgb());
                    if (ScreenGrab::near(c, outline->brush().color(), 6))
                        ++board;
                    else if (ScreenGrab::near(c, Qt::black, 6))
                        ++background;
                }
            }
            const QString counts = QStringLiteral("side %1: board %2, black %3 of %4, %5 colours")
                                       .arg(side)
                                       .arg(board)
                                       .arg(background)
                                       .arg(samples)
                                       .arg(colours.size());
            // Within a tolerance of 6, over a quarter of the samples must match the board colour,
            // under half may be black, and more than 10 distinct colours show the pads. With
            // 10,000 samples that means over 2,500 board and under 5,000 black.
            QVERIFY2(board * 4 > samples, qPrintable(counts));
            QVERIFY2(background * 2 < samples, qPrintable(counts));
            QVERIFY2(colours.size() > 10, qPrintable(counts));
        }
    }
};

// The App is prepared and started before qExec, so the test slot finds a running main window.
int main(int argc, char** argv)
{
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    app.start();
    EndToEndGuiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "endtoendguitest.moc"
