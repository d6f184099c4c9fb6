// The welcome and settings overlays as the program draws them on a real X
// server, with its style sheet; the pictures are kept as artifacts.

#include "app/app.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "screengrab.h"
#include "testsupport.h"
#include "widgets/overlaysettings.h"
#include "widgets/overlaywelcome.h"

#include <QListView>
#include <QScreen>
#include <QStackedLayout>
#include <QtTest>

namespace {

// Saves the shot under the test artifact directory; a failed save marks the running test failed,
// but QVERIFY only leaves this helper, so the caller goes on.
void keep(const QImage& image, const QString& name)
{
    QVERIFY(image.save(TestSupport::artifactDir() + QLatin1Char('/') + name));
}

} // namespace

// The slots share the application's one main window, so their order matters: the welcome overlay
// must still be up when welcomeOverlay runs, and its click hides it before the settings pages are
// grabbed.
class OverlaysGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MainWindow* window = Norvane::app()->mainWindow();
        QVERIFY(window);
        // Every shot is grabbed at this size, which is above the window's 1000 by 640 minimum.
        window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Waiting for a paint keeps the first grab from catching an unpainted window.
        QVERIFY(ScreenGrab::waitForPaint(window));
    }

    void welcomeOverlay()
    {
        MainWindow* window = Norvane::app()->mainWindow();
        OverlayWelcome* welcome = window->overlayWelcome();
        QVERIFY(welcome->isVisible());
        // Retried until the overlay has grown to cover the whole window.
        QTRY_COMPARE(welcome->size(), window->size());
        const QImage shot = ScreenGrab::screenOf(window);
        keep(shot, QStringLiteral("overlay-welcome.png"));

        // Dark ground, drawn tiles in many colours, the button below them.
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(34, 43, 54));
        // Both samples sit 5 pixels in from opposite corners, so the ground must fill the window
        // edge to edge.
        QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(34, 43, 54));
        QSet<QRgb> colours;
        // Every fourth pixel in each direction is sampled; a 1280 by 800 shot gives 320 times 200,
        // or 64000, samples, and more than 30 distinct colours shows the tiles were drawn.
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 4)
                colours.insert(shot.pixel(x, y));
        }
        QVERIFY2(colours.size() > 30, qPrintable(QString::number(colours.size())));

        QTest::mouseClick(welcome->startButton(), Qt::LeftButton);
        QVERIFY(!welcome->isVisible());
    }

    void settingsOverlayPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("file");
        // The page value also serves as the category list's row.
        QTest::newRow("About") << int(OverlaySettings::AboutPage) << "overlay-settings-about.png";
        QTest::newRow("Settings") << int(OverlaySettings::SettingsPage)
                                  << "overlay-settings-settings.png";
        QTest::newRow("Schematics")
            << int(OverlaySettings::SchematicsPage) << "overlay-settings-schematics.png";
        QTest::newRow("Changelog")
            << int(OverlaySettings::ChangelogPage) << "overlay-settings-changelog.png";
    }

    void settingsOverlayPages()
    {
        QFETCH(int, page);
        QFETCH(QString, file);
        MainWindow* window = Norvane::app()->mainWindow();
        OverlaySettings* overlay = window->overlaySettings();
        overlay->showPage(OverlaySettings::Page(page));
        // The grab waits for the overlay's animations to end and for a fresh paint.
        QTRY_VERIFY(ScreenGrab::animationsDone(window));
        QVERIFY(ScreenGrab::waitForPaint(window));
        const QImage shot = ScreenGrab::screenOf(window);
        keep(shot, file);

        // White page area; the category list in the style sheet's grey with
        // the chosen row darker.
        QListView* list = overlay->categoryList;
        // 20 pixels right of the list, at half its height, lies in the page area.
        const QPoint inPage = list->mapTo(window, QPoint(list->width() + 20, list->height() / 2));
        QCOMPARE(QColor(shot.pixel(inPage)), QColor(Qt::white));
        const QPoint belowRows =
            list->mapTo(window, QPoint(list->width() / 2, list->height() - 10));
        QCOMPARE(QColor(shot.pixel(belowRows)), QColor(0xf3, 0xf3, 0xf4));
        // The page value is used as the model row, so each page must sit at the row of the same
        // number.
        const QRect chosen = list->visualRect(list->model()->index(page, 0));
        const QPoint inChosen =
            list->viewport()->mapTo(window, QPoint(chosen.right() - 3, chosen.center().y()));
        // The list grey 0xf3, 0xf3, 0xf4 has lightness (244 + 243) / 2 = 243, above the 240 limit,
        // so only a darker row passes.
        QVERIFY2(QColor(shot.pixel(inChosen)).lightness() < 0xf0,
                 qPrintable(QColor(shot.pixel(inChosen)).name()));
        // Hiding the overlay lets the next data row start with it closed.
        overlay->hide();
    }
};

int main(int argc, char** argv)
{
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    // Starting the application creates the main window that every slot fetches through
    // Norvane::app().
    app.start();
    OverlaysGuiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "overlaysguitest.moc"
