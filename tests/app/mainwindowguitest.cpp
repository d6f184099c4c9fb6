// The program as main starts it, on a real X server: the main window shows
// the side tab bar and the toolbar, and paints them.

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "testsupport.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaywelcome.h"

#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QtTest>

class MainWindowGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithItsWindowShown()
    {
        MainWindow* window = Norvane::app()->mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        QVERIFY(window->width() >= 1000);
        QVERIFY(window->height() >= 640);

        FancyTabWidget* frame = window->tabWidget();
        QVERIFY(frame->tabBar()->isVisible());
        QVERIFY(frame->tabBar()->width() >= 44);
        QVERIFY(window->toolBar()->isVisible());
        QVERIFY(window->statusBar()->isVisible());
        // The toolbar's thirteen controls are laid out side by side.
        const auto buttons = window->toolBar()->findChildren<QPushButton*>();
        QVERIFY(buttons.size() >= 12);
        for (QPushButton* button : buttons) {
            if (button->parentWidget() == window->toolBar())
                QVERIFY(button->isVisible());
        }
    }

    void paintsTheFrame()
    {
        MainWindow* window = Norvane::app()->mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Past the welcome screen, as a user goes.
        QTest::mouseClick(window->overlayWelcome()->startButton(), Qt::LeftButton);
        QVERIFY(!window->overlayWelcome()->isVisible());
        // Let pending layout events run; grab() paints the window itself.
        QVERIFY(TestSupport::runQueuedWork());
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const QString path = TestSupport::artifactDir() + QStringLiteral("/mainwindow.png");
        QVERIFY(image.save(path));

        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 20,
                 qPrintable(QStringLiteral("only %1 colours").arg(colours.size())));

        // The dark tab column on the left, the toolbar strip on top.
        FancyTabWidget* frame = window->tabWidget();
        const QPoint inBar =
            frame->tabBar()->mapTo(window, QPoint(10, frame->tabBar()->height() - 10));
        QCOMPARE(QColor(image.pixel(inBar)), QColor(34, 43, 53));
        MainToolBar* toolBar = window->toolBar();
        const QPoint inToolBar = toolBar->mapTo(window, QPoint(toolBar->width() - 3, 2));
        QCOMPARE(QColor(image.pixel(inToolBar)), QColor(34, 43, 54));
        // The toolbar buttons are drawn in the style sheet's button colour,
        // inside their 4-pixel side margins.
        QPushButton* zoomIn = nullptr;
        for (QPushButton* button : toolBar->findChildren<QPushButton*>()) {
            if (button->toolTip() == QLatin1String("Zoom in"))
                zoomIn = button;
        }
        QVERIFY(zoomIn);
        const QPoint inButton = zoomIn->mapTo(window, QPoint(5, zoomIn->height() / 2));
        QCOMPARE(QColor(image.pixel(inButton)), QColor(44, 54, 68));
    }
};

int main(int argc, char** argv)
{
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    app.start();
    MainWindowGuiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "mainwindowguitest.moc"
