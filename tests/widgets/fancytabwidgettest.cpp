/*
 * Exercises FancyTabWidget as the main window builds it. The frame holds a toolbar handed in from
 * outside, a status bar, a side tab bar, and a panel that shows the selected tab's page beside the
 * main widget. makeFrame builds the window in m_window, which owns the frame, toolbar and pages
 * through parenting, and cleanup destroys it after each test. Tab clicks travel through
 * FancyTabBar, which reports them a turn later, so tests wait on the frame's currentChanged before
 * checking the panel. The status bar's context menu is answered through ModalDriver.
 */
#include "modaldriver.h"
#include "testmain.h"
#include "testsupport.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class FancyTabWidgetTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    // Points into m_window's widget tree; cleanup nulls it when the window goes.
    FancyTabWidget* m_frame = nullptr;
    QToolBar* m_toolBar = nullptr;
    // Holds the page widgets in insertion order, so tests can compare them with what the frame
    // returns after tabs move.
    QList<QWidget*> m_pages;

    // A 720-pixel-high window with the frame filling it and four enabled
    // tabs, as the main window builds it.
    void makeFrame(int height = 720)
    {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // A toolbar of the main toolbar's height, handed in from outside.
        m_toolBar = new QToolBar();
        m_toolBar->setMinimumHeight(44);
        m_frame = new FancyTabWidget(m_window.get(), m_toolBar);
        layout->addWidget(m_frame);
        m_pages.clear();
        for (int i = 0; i < 4; ++i) {
            auto* page = new QWidget(m_window.get());
            page->setObjectName(QStringLiteral("page%1").arg(i));
            m_pages << page;
            // Each page is parented to the window and passed to the frame together with its tab.
            m_frame->insertTab(i, page, QIcon(), QStringLiteral("Tab %1").arg(i));
            m_frame->setTabEnabled(i, true);
        }
        m_window->resize(1000, height);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void click(int tab)
    {
        FancyTabBar* bar = m_frame->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    }

private slots:
    void cleanup()
    {
        m_window.reset();
        m_frame = nullptr;
    }

    void buildsItsParts()
    {
        makeFrame();
        QCOMPARE(m_frame->toolBar(), m_toolBar);
        QVERIFY(m_frame->isAncestorOf(m_frame->toolBar()));
        QVERIFY(m_frame->toolBar()->isVisible());
        QCOMPARE(m_frame->statusBar()->parentWidget(), m_frame);
        QCOMPARE(m_frame->statusBar()->minimumHeight(), 24);
        QVERIFY(m_frame->sideLabel());
        QVERIFY(m_frame->sideLabel()->text().isEmpty());
        // The toolbar sits above the main area, the status bar below it.
        QVERIFY(m_frame->toolBarArea()->geometry().bottom()
                < m_frame->mainWidget()->mapTo(m_frame, QPoint()).y());
        // The status bar reaches the frame's last pixel row.
        QCOMPARE(m_frame->statusBar()->geometry().bottom(), m_frame->height() - 1);
        QVERIFY(!m_frame->panel()->isVisible());
        // Tabs come in disabled whatever the caller says.
        m_frame->insertTab(4, new QWidget(m_window.get()), QIcon(), QStringLiteral("late"), true);
        QVERIFY(!m_frame->tabBar()->isTabEnabled(4));
    }

    void clickingATabOpensAndClosesThePanel()
    {
        makeFrame();
        QSignalSpy changed(m_frame, &FancyTabWidget::currentChanged);
        QSignalSpy aboutToShow(m_frame, &FancyTabWidget::currentAboutToShow);

        click(2);
        // wait() spins the event loop until the deferred signal arrives, and fails after its
        // timeout.
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        // currentAboutToShow comes with the same index as currentChanged when a page is shown.
        QCOMPARE(aboutToShow.count(), 1);
        QCOMPARE(aboutToShow.at(0).at(0).toInt(), 2);
        QVERIFY(m_frame->panel()->isVisible());
        QCOMPARE(m_frame->currentPage(), 2);
        // The shown page takes focus, either itself or through a child.
        QVERIFY(m_pages.at(2)->isVisible());
        QVERIFY(m_pages.at(2)->hasFocus()
                || m_pages.at(2)->isAncestorOf(QApplication::focusWidget()));

        // Another page only switches the stack.
        const QPoint where = m_frame->panel()->pos();
        click(3);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 3);
        QCOMPARE(m_frame->currentPage(), 3);
        // Switching pages leaves the panel where it was.
        QCOMPARE(m_frame->panel()->pos(), where);

        click(3);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(2).at(0).toInt(), -1);
        QVERIFY(!m_frame->panel()->isVisible());

        // The first tab only reports its click.
        click(0);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(3).at(0).toInt(), 0);
        QVERIFY(!m_frame->panel()->isVisible());
        QCOMPARE(m_frame->tabBar()->currentIndex(), -1);
        // Opening tab 2 and switching to tab 3 each sent currentAboutToShow; closing the panel and
        // clicking tab 0 did not.
        QCOMPARE(aboutToShow.count(), 2);
    }

    void panelGeometry()
    {
        makeFrame(720);
        const int toolBarHeight = m_frame->toolBarArea()->height();
        const int statusHeight = m_frame->statusBar()->height();
        QCOMPARE(statusHeight, 24);
        QCOMPARE(toolBarHeight, 44); // the toolbar's minimum height

        click(2);
        QTRY_VERIFY(m_frame->panel()->isVisible());
        QCOMPARE(m_frame->panel()->pos(),
                 QPoint(m_frame->tabBar()->tabRect(0).width(), toolBarHeight - 1));
        QCOMPARE(m_frame->panel()->minimumSize(),
                 QSize(360, 720 - toolBarHeight - 2 * statusHeight + 5));
        QCOMPARE(m_frame->panel()->width(), 360);
        QCOMPARE(m_frame->panel()->minimumHeight(), 633);

        // After the next resize: 720 - 44 - 24 + 1 = 653 at 720 pixels.
        m_window->resize(1000, 800);
        QTRY_COMPARE(m_frame->height(), 800);
        // At 800 pixels this is 800 - 44 - 24 + 1 = 733.
        QCOMPARE(m_frame->panel()->minimumHeight(), 800 - toolBarHeight - statusHeight + 1);
        m_window->resize(1000, 720);
        QTRY_COMPARE(m_frame->panel()->minimumHeight(), 653);

        // A closed panel keeps its size on resize.
        click(2);
        QTRY_VERIFY(!m_frame->panel()->isVisible());
        const int closedMinimum = m_frame->panel()->minimumHeight();
        m_window->resize(1000, 900);
        QTRY_COMPARE(m_frame->height(), 900);
        // The minimum height only follows the frame's height while the panel is open.
        QCOMPARE(m_frame->panel()->minimumHeight(), closedMinimum);
    }

    void fastCloseLeavesNoTabSelected()
    {
        makeFrame();
        QSignalSpy changed(m_frame, &FancyTabWidget::currentChanged);
        // Even with nothing open, a fast close emits -2 at once.
        m_frame->fastCloseCurrentTab();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), -2);
        QCOMPARE(m_frame->tabBar()->currentIndex(), -1);

        click(1);
        QTRY_VERIFY(m_frame->panel()->isVisible());
        m_frame->fastCloseCurrentTab();
        QCOMPARE(changed.last().at(0).toInt(), -2);
        QVERIFY(!m_frame->panel()->isVisible());
        QCOMPARE(m_frame->tabBar()->currentIndex(), -1);
        // It opens again at the next click.
        click(1);
        QTRY_VERIFY(m_frame->panel()->isVisible());
        QCOMPARE(changed.last().at(0).toInt(), 1);
    }

    void setCurrentIndexOpensThroughTheBar()
    {
        makeFrame();
        QSignalSpy changed(m_frame, &FancyTabWidget::currentChanged);
        m_frame->setCurrentIndex(3);
        // Unlike a click, setCurrentIndex emits at once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 3);
        QVERIFY(m_frame->panel()->isVisible());
        QCOMPARE(m_frame->currentPage(), 3);
    }

    void removeTabKeepsThePage()
    {
        makeFrame();
        QWidget* page = m_pages.at(1);
        QPointer<QWidget> guard(page);
        QCOMPARE(m_frame->page(1), page);
        // removeTab returns the page without deleting it. The guard stays set, and the test frees
        // the page itself at the end.
        QCOMPARE(m_frame->removeTab(1), page);
        QVERIFY(guard);
        QCOMPARE(m_frame->page(1), m_pages.at(2));
        // An out-of-range index returns nullptr and leaves the three remaining tabs untouched.
        QCOMPARE(m_frame->removeTab(7), nullptr);
        QCOMPARE(m_frame->tabBar()->count(), 3);
        QCOMPARE(m_frame->tabBar()->tabText(1), QStringLiteral("Tab 2"));
        m_frame->setTabText(1, QStringLiteral("Phones"));
        QCOMPARE(m_frame->tabBar()->tabText(1), QStringLiteral("Phones"));
        // Page indexes follow the tabs.
        click(1);
        QTRY_VERIFY(m_frame->panel()->isVisible());
        // After the removal, tab 1 opens what used to be page 2.
        QVERIFY(m_pages.at(2)->isVisible());
        delete page;
    }

    void setMainWidgetReplacesThePlaceholder()
    {
        makeFrame();
        QPointer<QWidget> placeholder = m_frame->mainWidget();
        auto* board = new QLabel(QStringLiteral("board"), m_window.get());
        m_frame->setMainWidget(board);
        QCOMPARE(m_frame->mainWidget(), board);
        QVERIFY(m_frame->isAncestorOf(board));
        // The placeholder goes away on a later turn, hence the retry.
        QTRY_VERIFY(placeholder.isNull());
        QTRY_VERIFY(board->isVisible());
        // The new main widget fills most of the 720-pixel window.
        QVERIFY(board->height() > 500);

        auto* other = new QLabel(QStringLiteral("other"), m_window.get());
        m_frame->setMainWidget(other);
        QCOMPARE(m_frame->mainWidget(), other);
        QCOMPARE(board->parentWidget() != nullptr, true); // the caller's widget is not deleted
    }

    void statusBarMenu()
    {
        makeFrame();
        NVStatusBar* bar = m_frame->statusBar();
        QSignalSpy copy(m_frame, &FancyTabWidget::statusBarCopyTriggered);

        QStringList seen;
        QPoint menuPos;
        ModalDriver driver;
        // This step runs when a QMenu appears. It records the menu's actions and position,
        // triggers the first action and closes the menu.
        driver.then<QMenu>([&](QMenu* menu) {
            for (QAction* action : menu->actions())
                seen << action->text();
            menuPos = menu->pos();
            if (!menu->actions().isEmpty())
                menu->actions().first()->trigger();
            menu->close();
        });

        // A left click opens nothing: the step for the menu stays unused.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(TestSupport::runQueuedWork());
        QVERIFY(!QApplication::activePopupWidget());
        // The step is still pending, which shows that no menu was shown.
        QCOMPARE(driver.pending(), 1);
        QVERIFY(seen.isEmpty());
        QCOMPARE(copy.count(), 0);

        // A right click runs the menu at the pointer until it is answered.
        const QPoint cursor = bar->mapToGlobal(QPoint(40, 10));
        // Moves the pointer to where the click happens, so the menu's position can be checked
        // against it.
        QCursor::setPos(cursor);
        QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, QPoint(40, 10));
        // The menu has already been answered and closed when mouseClick returns, so it ran inside
        // the click.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(seen, QStringList{QStringLiteral("Copy")});
        // Triggering Copy emitted statusBarCopyTriggered exactly once.
        QCOMPARE(copy.count(), 1);
        QCOMPARE(menuPos.x(), QCursor::pos().x());
        NORVANE_VERIFY_ANSWERED(driver);
    }
};

NORVANE_TEST_MAIN(FancyTabWidgetTest)
#include "fancytabwidgettest.moc"
