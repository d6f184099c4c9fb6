// The overlays in the main window: the welcome screen at start, the settings
// overlay behind the gear tab, and a language chosen there reaching the
// window's texts at once.

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "core/settings.h"
#include "core/translations.h"
#include "testmain.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaysettings.h"
#include "widgets/overlaywelcome.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QStackedLayout>
#include <QtTest>

#include <memory>

// Each test gets a fresh window from init, with settings cleared and English loaded, so no test
// depends on what an earlier one stored or switched.
class OverlaysTest : public QObject
{
    Q_OBJECT

private:
    // Owned here so cleanup can destroy the window before the language is reset and settings are
    // cleared.
    std::unique_ptr<MainWindow> m_window;

    // Matches the View menu action by its English text or its current translation, so it finds the
    // action in either language; nullptr when there is no match.
    QAction* componentNameAction() const
    {
        for (QAction* action : m_window->toolBar()->viewMenu()->actions()) {
            if (action->text() == QLatin1String("Component name")
                || action->text() == qApp->translate("MainToolBar", "Component name"))
                return action;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        // Cleared before the window is built, so it reads nothing left behind, such as the
        // language saved by languageReachesTheWindowAtOnce.
        QSettings().clear();
        Util::loadLanguage(QStringLiteral("en"));
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->resize(1100, 720);
        m_window->show();
        // Sizes and childAt only reflect the real layout once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, then the language is reset and settings are cleared, so the next
        // init starts with English and empty settings.
        m_window.reset();
        Util::loadLanguage(QStringLiteral("en"));
        QSettings().clear();
    }

    void welcomeCoversTheWindowUntilItsButton()
    {
        OverlayWelcome* welcome = m_window->overlayWelcome();
        QVERIFY(welcome);
        QVERIFY(welcome->isVisible());
        // Retried because the overlay may take the window's size after a later layout pass;
        // matching sizes mean it covers the whole window.
        QTRY_COMPARE(welcome->size(), m_window->size());
        QVERIFY(!m_window->overlaySettings()->isVisible());
        // On top of everything else in the window.
        QCOMPARE(m_window->childAt(m_window->width() / 2, m_window->height() - 5)->window(),
                 m_window.get());
        // The probe point is centred and 5 pixels above the bottom edge, for example (550, 715) in
        // the 1100x720 window; it must belong to the welcome or one of its children.
        QVERIFY(
            welcome->isAncestorOf(m_window->childAt(m_window->width() / 2, m_window->height() - 5))
            || m_window->childAt(m_window->width() / 2, m_window->height() - 5) == welcome);

        QTest::mouseClick(welcome->startButton(), Qt::LeftButton);
        QVERIFY(!welcome->isVisible());
        // After the start button is clicked, the window's centre, (550, 360), must hit a widget
        // outside the welcome.
        QWidget* below = m_window->childAt(m_window->width() / 2, m_window->height() / 2);
        QVERIFY(below && !welcome->isAncestorOf(below) && below != welcome);
    }

    void gearTabOpensTheSettingsOnTheLastPage()
    {
        // The welcome is dismissed first so that the clicks reach the tab bar.
        QTest::mouseClick(m_window->overlayWelcome()->startButton(), Qt::LeftButton);
        OverlaySettings* overlay = m_window->overlaySettings();
        FancyTabBar* tabs = m_window->tabWidget()->tabBar();
        // Tab 0 is the gear tab, clicked at the centre of its rect.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
        // The tab bar reports the click on a later turn of the loop.
        QTRY_VERIFY(overlay->isVisible());
        // The first opening shows AboutPage. The second opening below shows SettingsPage, the page
        // the overlay was last left on.
        QCOMPARE(overlay->pageStack->currentIndex(), int(OverlaySettings::AboutPage));
        QCOMPARE(overlay->size(), m_window->size());

        // The File menu's entries open a page directly.
        overlay->showPage(OverlaySettings::SettingsPage);
        // Hidden so that the next gear click opens the overlay again.
        overlay->hide();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
        QTRY_VERIFY(overlay->isVisible());
        QCOMPARE(overlay->pageStack->currentIndex(), int(OverlaySettings::SettingsPage));
    }

    void languageReachesTheWindowAtOnce()
    {
        MainToolBar* toolBar = m_window->toolBar();
        QCOMPARE(toolBar->searchField()->placeholderText(), QStringLiteral("Search..."));
        QCOMPARE(toolBar->viewButton()->text(), QStringLiteral("View"));
        // Fetched once: the checks after each switch read this same pointer, so the action must be
        // retranslated in place.
        QAction* componentName = componentNameAction();
        QVERIFY(componentName);

        OverlaySettings* overlay = m_window->overlaySettings();
        overlay->showPage(OverlaySettings::SettingsPage);
        auto* box = overlay->findChild<QComboBox*>(QStringLiteral("languageBox"));
        QVERIFY(box);
        const int german = box->findData(QStringLiteral("de"));
        box->setCurrentIndex(german);
        // setCurrentIndex does not emit activated, so the test emits it to follow the path a
        // user's choice takes.
        emit box->activated(german);

        // Stored at once, and every visible text follows without a restart.
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
        // Retried because language change events are posted, and widgets retranslate on a later
        // turn of the loop.
        QTRY_COMPARE(toolBar->searchField()->placeholderText(), QStringLiteral("Suchen..."));
        QCOMPARE(toolBar->viewButton()->text(), QStringLiteral("Ansicht"));
        QCOMPARE(componentName->text(), QStringLiteral("Bauteilname"));
        // Compared against translate() so the check holds whatever the German catalog gives for
        // tab 2.
        QCOMPARE(m_window->tabWidget()->tabBar()->tabText(2),
                 qApp->translate("MainWindow", "Phones"));
        QCOMPARE(overlay->categoryList->model()->index(1, 0).data().toString(),
                 qApp->translate("OverlaySettings", "Settings"));

        // Switching back checks the other direction: the stored value and the texts return to
        // English.
        const int english = box->findData(QStringLiteral("en"));
        box->setCurrentIndex(english);
        emit box->activated(english);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QTRY_COMPARE(toolBar->searchField()->placeholderText(), QStringLiteral("Search..."));
        QCOMPARE(componentName->text(), QStringLiteral("Component name"));
        QCOMPARE(m_window->tabWidget()->tabBar()->tabText(2), QStringLiteral("Phones"));
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, OverlaysTest)

#include "overlaystest.moc"
