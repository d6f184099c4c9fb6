/*
 * Drives FancyTabBar through its public API and through simulated mouse input. makeBar builds a
 * shown bar in m_bar for the interactive tests, and cleanup, which QtTest runs after each test
 * function, destroys it; the other tests make a local bar. The tests pin down the bar's rules.
 * Tabs start disabled. The selection changes at once, but a click's currentChanged arrives on a
 * later event-loop turn. Tab 0 reports clicks without becoming selected, and -2 is passed on as a
 * close request. The selection follows its tab when other tabs are inserted or removed.
 */
#include "widgets/fancytabbar.h"
#include "testmain.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class FancyTabBarTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FancyTabBar> m_bar;

    // Three enabled tabs on a bar tall enough for all of them.
    void makeBar(int tabs = 3, int height = 400)
    {
        m_bar = std::make_unique<FancyTabBar>(nullptr);
        for (int i = 0; i < tabs; ++i) {
            m_bar->insertTab(i, QIcon(), QStringLiteral("T%1").arg(i));
            m_bar->setTabEnabled(i, true);
        }
        m_bar->resize(74, height);
        m_bar->show();
        // The bar must be exposed before mouse events reach it at the positions tabRect reports.
        QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    }

    // Clicks and moves aim at the centre of a tab, away from its edges.
    QPoint centreOf(int tab) const { return m_bar->tabRect(tab).center(); }

private slots:
    void cleanup() { m_bar.reset(); }

    void tabsAreCreatedDisabled()
    {
        FancyTabBar bar(nullptr);
        bar.insertTab(0, QIcon(), QStringLiteral("A"));
        QVERIFY(!bar.isTabEnabled(0));
        bar.setTabEnabled(0, true);
        QVERIFY(bar.isTabEnabled(0));
        // Out of range: a disabled tab, and setting it is ignored.
        QVERIFY(!bar.isTabEnabled(1));
        QVERIFY(!bar.isTabEnabled(-1));
        bar.setTabEnabled(5, true);
        QVERIFY(!bar.isTabEnabled(5));
        QCOMPARE(bar.count(), 1);
    }

    void sizeHints()
    {
        FancyTabBar bar(nullptr);
        QCOMPARE(bar.tabSizeHint(false).width(), 74);
        QCOMPARE(bar.maximumWidth(), 74);
        QCOMPARE(bar.minimumWidth(), 44);
        QFont font = bar.font();
        font.setPointSizeF(7.5);
        font.setWeight(QFont::Bold);
        const QFontMetrics fm(font);
        // Tab heights come from a 7.5-point bold font. The full hint adds 66 pixels to its line
        // height, and the minimum hint adds only 2.
        QCOMPARE(bar.tabSizeHint(false).height(), fm.height() + 66);
        QCOMPARE(bar.tabSizeHint(true).height(), fm.height() + 2);

        bar.insertTab(0, QIcon(), QStringLiteral("A"));
        bar.insertTab(1, QIcon(), QStringLiteral("B"));
        // The two tabs stack, so the bar's hints are twice a tab's.
        QCOMPARE(bar.sizeHint(), QSize(74, 2 * (fm.height() + 66)));
        QCOMPARE(bar.minimumSizeHint(), QSize(74, 2 * (fm.height() + 2)));

        // A long label widens every tab, not the bar.
        const QString wide = QStringLiteral("A rather long side tab label");
        QVERIFY(fm.horizontalAdvance(wide) > 70);
        bar.setTabText(1, wide);
        // Every tab takes the widest label's advance plus 4 pixels, while the bar's maximumWidth
        // stays 74.
        QCOMPARE(bar.tabSizeHint(false).width(), fm.horizontalAdvance(wide) + 4);
        QCOMPARE(bar.tabRect(0).width(), fm.horizontalAdvance(wide) + 4);
        QCOMPARE(bar.maximumWidth(), 74);
    }

    void tabsShareAShortBar_data()
    {
        QTest::addColumn<int>("barHeight");
        QTest::newRow("tall") << 1000;
        QTest::newRow("200") << 200;
        QTest::newRow("100") << 100;
    }

    void tabsShareAShortBar()
    {
        QFETCH(int, barHeight);
        FancyTabBar bar(nullptr);
        for (int i = 0; i < 3; ++i)
            bar.insertTab(i, QIcon(), QString());
        bar.resize(74, barHeight);
        const int hint = bar.tabSizeHint(false).height();
        // A hint above 67 means three tabs need more than 201 pixels, so the 200 and 100 rows
        // really are squeezed.
        QVERIFY(hint > 67); // so that 200 is short for three tabs
        // Squeezed tabs share the height by integer division: 200 / 3 = 66 and 100 / 3 = 33. The
        // tall row keeps the hint.
        const int expected = 3 * hint > barHeight ? barHeight / 3 : hint;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bar.tabRect(i), QRect(0, i * expected, 74, expected));
        if (barHeight == 200)
            QCOMPARE(bar.tabRect(1).height(), 66);
        if (barHeight == 100)
            QCOMPARE(bar.tabRect(1).height(), 33);
    }

    void clicksReportOnALaterTurn()
    {
        makeBar();
        QSignalSpy spy(m_bar.get(), &FancyTabBar::currentChanged);

        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(2));
        // The selection is already 2, but the signal waits for the event loop; QTRY_COMPARE spins
        // the loop until the report arrives.
        QCOMPARE(spy.count(), 0); // deferred
        QCOMPARE(m_bar->currentIndex(), 2);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);

        // Same tab again: deselected.
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(2));
        QTRY_COMPARE(spy.count(), 2);
        // Clicking the selected tab reports -1 and clears the selection.
        QCOMPARE(spy.at(1).at(0).toInt(), -1);
        QCOMPARE(m_bar->currentIndex(), -1);

        // Tab 0 only reports; the selection stays.
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(1));
        QTRY_COMPARE(spy.count(), 3);
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(spy.at(3).at(0).toInt(), 0);
        // The click on tab 0 emitted 0, but tab 1, selected by the click before, is still current.
        QCOMPARE(m_bar->currentIndex(), 1);

        // Switching tabs reports the new one.
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(2));
        QTRY_COMPARE(spy.count(), 5);
        QCOMPARE(spy.at(4).at(0).toInt(), 2);
    }

    void disabledTabsAndEmptySpaceIgnoreClicks()
    {
        makeBar();
        m_bar->setTabEnabled(1, false);
        m_bar->setTabEnabled(0, false);
        QSignalSpy spy(m_bar.get(), &FancyTabBar::currentChanged);
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(1));
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
        // This point near the bottom of the 400-pixel bar lies below the third tab.
        QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 390));
        // Runs the queued work so that any deferred signal would have arrived before the count is
        // checked.
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_bar->currentIndex(), -1);
    }

    void setCurrentIndexRules()
    {
        makeBar();
        m_bar->setTabEnabled(2, false);
        QSignalSpy spy(m_bar.get(), &FancyTabBar::currentChanged);

        // Disabled and out-of-range indexes are ignored without a signal.
        m_bar->setCurrentIndex(2); // disabled
        m_bar->setCurrentIndex(7); // out of range
        QCOMPARE(spy.count(), 0);

        m_bar->setCurrentIndex(1);
        QCOMPARE(spy.count(), 1); // at once, not deferred
        QCOMPARE(m_bar->currentIndex(), 1);
        m_bar->setCurrentIndex(1); // unchanged
        QCOMPARE(spy.count(), 1);

        // -2 is reported, then nothing stays selected; also when nothing was.
        m_bar->setCurrentIndex(-2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), -2);
        QCOMPARE(m_bar->currentIndex(), -1);
        m_bar->setCurrentIndex(-2);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(m_bar->currentIndex(), -1);
        m_bar->setCurrentIndex(-1); // already -1
        QCOMPARE(spy.count(), 3);
    }

    void selectionFollowsItsTabWhenTabsComeAndGo_data()
    {
        QTest::addColumn<bool>("insert"); // else remove
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("selectedText"); // empty: nothing selected
        // Every row starts with T1 selected. T1 must stay selected wherever it moves, unless T1
        // itself is removed.
        QTest::newRow("insert before") << true << 0 << "T1";
        QTest::newRow("insert at") << true << 1 << "T1";
        QTest::newRow("insert after") << true << 2 << "T1";
        QTest::newRow("remove before") << false << 0 << "T1";
        QTest::newRow("remove it") << false << 1 << QString();
        QTest::newRow("remove after") << false << 2 << "T1";
    }

    void selectionFollowsItsTabWhenTabsComeAndGo()
    {
        QFETCH(bool, insert);
        QFETCH(int, index);
        QFETCH(QString, selectedText);
        makeBar();
        m_bar->setCurrentIndex(1);
        QSignalSpy spy(m_bar.get(), &FancyTabBar::currentChanged);
        if (insert)
            m_bar->insertTab(index, QIcon(), QStringLiteral("new"));
        else
            m_bar->removeTab(index);
        if (selectedText.isEmpty())
            QCOMPARE(m_bar->currentIndex(), -1);
        else
            QCOMPARE(m_bar->tabText(m_bar->currentIndex()), selectedText);
        // Moving the selection to follow its tab emits nothing.
        QCOMPARE(spy.count(), 0);
    }

    void hoverFadesTabs()
    {
        makeBar();
        QTest::mouseMove(m_bar.get(), centreOf(0));
        QTest::mouseMove(m_bar.get(), centreOf(1));
        QTRY_COMPARE(m_bar->hoverIndex(), 1);
        // The hovered tab's fader animates toward 1.0, so the comparison retries until the
        // animation ends. The tab that is not hovered stays at 0.
        QTRY_COMPARE(m_bar->tab(1)->fader(), 1.0f);
        QCOMPARE(m_bar->tab(2)->fader(), 0.0f);

        QTest::mouseMove(m_bar.get(), centreOf(2));
        QTRY_COMPARE(m_bar->hoverIndex(), 2);
        QTRY_COMPARE(m_bar->tab(2)->fader(), 1.0f);
        QTRY_COMPARE(m_bar->tab(1)->fader(), 0.0f);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_bar.get(), &leave);
        // Leave clears the hover index at once; only the fade back runs later.
        QCOMPARE(m_bar->hoverIndex(), -1);
        QTRY_COMPARE(m_bar->tab(2)->fader(), 0.0f);
    }

    void removingTheHoveredTabIsSafe()
    {
        makeBar();
        QTest::mouseMove(m_bar.get(), centreOf(0));
        QTest::mouseMove(m_bar.get(), centreOf(2));
        QTRY_COMPARE(m_bar->hoverIndex(), 2);
        // This removes the tab the hover index points at. The next move must still find tab 1.
        m_bar->removeTab(2);
        QCOMPARE(m_bar->count(), 2);
        QTest::mouseMove(m_bar.get(), centreOf(1));
        QTRY_COMPARE(m_bar->hoverIndex(), 1);
        m_bar->removeTab(9); // out of range: nothing
        QCOMPARE(m_bar->count(), 2);
    }

    void paintsSelectedTabWithItsMarker()
    {
        makeBar(3, 300);
        m_bar->setCurrentIndex(1);
        // grab renders the bar into an image so that single pixels can be compared with the
        // expected colours.
        const QImage image = m_bar->grab().toImage();
        const QRect r = m_bar->tabRect(1);
        // Selected background and the red bar on its left edge.
        QCOMPARE(QColor(image.pixel(r.center().x(), r.top() + 3)), QColor(44, 54, 68));
        QCOMPARE(QColor(image.pixel(r.left(), r.center().y())), QColor(210, 60, 50));
        // Unselected tabs keep the bar colour.
        QCOMPARE(QColor(image.pixel(m_bar->tabRect(2).center().x(), m_bar->tabRect(2).top() + 3)),
                 QColor(34, 43, 53));
    }
};

NORVANE_TEST_MAIN(FancyTabBarTest)
#include "fancytabbartest.moc"
