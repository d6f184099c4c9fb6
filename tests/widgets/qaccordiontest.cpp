/*
 * Tests QAccordion together with its ContentPane panes and their ClickableFrame headers. It covers
 * the index and duplicate rules of insertContentPane and how a non-collapsible accordion opens and
 * locks a lone pane. It also covers the rule that at most one pane is open, the open and close
 * height animations of a pane, and the header's styles and trigger modes. The two helpers send
 * synthetic mouse input: a hand-built double-click whose acceptance is reported back, and a left
 * click on a pane's header.
 */
#include "widgets/qaccordion.h"
#include "testmain.h"
#include "widgets/clickableframe.h"
#include "widgets/contentpane.h"

#include <QFrame>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

class QAccordionTest : public QObject
{
    Q_OBJECT

    static bool sendDoubleClick(QWidget* w)
    {
        // The event is marked as not accepted before it is sent, so the value returned afterwards
        // shows whether the receiver accepted it.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        dbl.setAccepted(false);
        QApplication::sendEvent(w, &dbl);
        return dbl.isAccepted();
    }

    static void clickHeader(ContentPane* pane)
    {
        // The click lands at (5, 5), inside the header frame.
        QTest::mouseClick(pane->header(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

private slots:
    void insertChecksIndexAndDuplicates()
    {
        QAccordion acc;
        QSignalSpy count(&acc, &QAccordion::numberOfContentPanesChanged);
        // An insert index must lie between 0 and the current count, so index 1 on an empty
        // accordion is rejected.
        QVERIFY(!acc.insertContentPane(1, QStringLiteral("beyond")));
        QVERIFY(acc.insertContentPane(0, QStringLiteral("A")));
        QVERIFY(acc.insertContentPane(1, QStringLiteral("B"))); // equal to count: appends
        QVERIFY(acc.insertContentPane(0, QStringLiteral("C"))); // front
        QVERIFY(!acc.insertContentPane(5, QStringLiteral("D")));
        // A header text already in use is rejected at any position.
        QVERIFY(!acc.insertContentPane(0, QStringLiteral("A"))); // duplicate header
        QVERIFY(acc.insertContentPane(3, QString()));
        QVERIFY(acc.insertContentPane(4, QString())); // empty headers never clash
        QCOMPARE(acc.numberOfContentPanes(), 5);
        // The signal fires once for each successful insert and never for a rejected one: five
        // successes give five emissions, and the last one carries 5.
        QCOMPARE(count.size(), 5);
        QCOMPARE(count.last().at(0).toInt(), 5);
        QCOMPARE(acc.getContentPane(0)->header()->getHeader(), QStringLiteral("C"));
        QCOMPARE(acc.getContentPane(1)->header()->getHeader(), QStringLiteral("A"));
        QCOMPARE(acc.getContentPane(2)->header()->getHeader(), QStringLiteral("B"));
        // Valid indices run from 0 to count - 1, so index 5 with five panes yields null.
        QVERIFY(acc.getContentPane(5) == nullptr);
        QVERIFY(acc.getContentPane(4) != nullptr);
    }

    void singlePaneOfNonCollapsibleOpensAndLocks()
    {
        QAccordion acc;
        acc.setCollapsible(false);
        QVERIFY(acc.insertContentPane(0, QStringLiteral("IPHONE")));
        ContentPane* pane = acc.getContentPane(0);
        QVERIFY(pane->getActive());
        // The lone pane's header is locked: it has no trigger and an arrow cursor, yet it keeps
        // the active look.
        QCOMPARE(pane->header()->trigger(), ClickableFrame::NONE);
        QCOMPARE(pane->header()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(pane->header()->isActive());

        // The locked header ignores clicks: the pane stays open.
        QSignalSpy clicked(pane, &ContentPane::clicked);
        clickHeader(pane);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(pane->getActive());

        // It opens towards the default target; raised while the animation
        // runs, the animation carries on to the new height.
        pane->setMaximumHeight(4000);
        // Raising the maximum height updates both the open animation's end and the close
        // animation's start.
        QCOMPARE(pane->openAnimation()->endValue().toInt(), 4000);
        QCOMPARE(pane->closeAnimation()->startValue().toInt(), 4000);
        // QTRY_COMPARE waits while the running animation carries the container up to the new
        // height.
        QTRY_COMPARE(pane->container()->maximumHeight(), 4000);

        // On an open pane at rest the new height applies at once.
        pane->setMaximumHeight(300);
        // With the pane open and no animation running, the container takes the new height
        // directly.
        QCOMPARE(pane->container()->maximumHeight(), 300);
    }

    void panesChangedOnEmptyAccordionChangesNothing()
    {
        // The slot is public; a count of one with no pane used to read
        // the first pane of an empty list.
        QAccordion acc;
        acc.setCollapsible(false);
        // The slot is called directly with a count of 1 while no pane exists, and the accordion
        // must stay empty.
        acc.numberOfPanesChanged(1);
        QCOMPARE(acc.numberOfContentPanes(), 0);
    }

    void collapsibleLeavesFirstPaneClosed()
    {
        QAccordion acc;
        QVERIFY(acc.insertContentPane(0, QStringLiteral("A")));
        ContentPane* pane = acc.getContentPane(0);
        QVERIFY(!pane->getActive());
        // A closed pane's container has a maximum height of 0.
        QCOMPARE(pane->container()->maximumHeight(), 0);
        QCOMPARE(pane->header()->cursor().shape(), Qt::PointingHandCursor);
    }

    void clickRule_data()
    {
        QTest::addColumn<bool>("collapsible");
        QTest::newRow("collapsible") << true;
        QTest::newRow("not collapsible") << false;
    }

    void clickRule()
    {
        QFETCH(bool, collapsible);
        QAccordion acc;
        acc.setCollapsible(collapsible);
        QVERIFY(acc.insertContentPane(0, QStringLiteral("A")));
        QVERIFY(acc.insertContentPane(1, QStringLiteral("B")));
        ContentPane* a = acc.getContentPane(0);
        ContentPane* b = acc.getContentPane(1);
        if (!collapsible) {
            // The first pane opened alone (count was 1); the second is closed.
            QVERIFY(a->getActive());
            a->header()->setTrigger(ClickableFrame::SINGLECLICK);
        } else {
            clickHeader(a);
            QVERIFY(a->getActive());
        }
        // Opening b closes a, so at most one pane is open at a time.
        clickHeader(b);
        QVERIFY(!a->getActive());
        QVERIFY(b->getActive());

        clickHeader(b);
        // A second click on the open pane closes it only when the accordion is collapsible, so the
        // expected state is the negation of collapsible.
        QCOMPARE(b->getActive(), !collapsible);
    }

    void openAndCloseAreIdempotent()
    {
        ContentPane pane(QStringLiteral("P"));
        // Closing a pane that is already closed starts no animation.
        pane.closeContentPane();
        QCOMPARE(pane.closeAnimation()->state(), QAbstractAnimation::Stopped);
        pane.openContentPane();
        QCOMPARE(pane.openAnimation()->state(), QAbstractAnimation::Running);
        pane.openAnimation()->stop();
        pane.openContentPane();
        // Opening an already open pane does not restart the stopped animation, and the pane stays
        // active.
        QCOMPARE(pane.openAnimation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(pane.getActive());
    }

    void animationReachesTargetHeight()
    {
        ContentPane pane(QStringLiteral("P"));
        pane.openContentPane();
        // Without a set maximum height, the pane opens to a height of 150.
        QTRY_COMPARE(pane.container()->maximumHeight(), 150);
        pane.closeContentPane();
        QTRY_COMPARE(pane.container()->maximumHeight(), 0);
        QVERIFY(pane.header()->isActive()); // closing keeps the header's look
    }

    void headerLooks()
    {
        ClickableFrame frame(QStringLiteral("H"));
        QCOMPARE(frame.objectName(), QStringLiteral("accordionItemParent"));
        QCOMPARE(frame.styleSheet(), ClickableFrame::kNormalStyle);
        QSignalSpy triggered(&frame, &ClickableFrame::triggered);

        QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
        QCOMPARE(triggered.size(), 1);
        // The triggered signal carries the press position.
        QCOMPARE(triggered.at(0).at(0).toPoint(), QPoint(3, 4));
        QVERIFY(frame.isActive());
        QCOMPARE(frame.styleSheet(), ClickableFrame::kActiveStyle);
        // A second press toggles the header back to inactive and the normal style.
        QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
        QVERIFY(!frame.isActive());
        QCOMPARE(frame.styleSheet(), ClickableFrame::kNormalStyle);

        // Single-click mode ignores the double-click event itself.
        QCOMPARE(sendDoubleClick(&frame), false);
        QCOMPARE(triggered.size(), 2);

        // Hover look only on an inactive header.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&frame, &enter);
        QCOMPARE(frame.styleSheet(), ClickableFrame::kHoverStyle);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&frame, &leave);
        QCOMPARE(frame.styleSheet(), ClickableFrame::kNormalStyle);
        frame.setActive();
        QApplication::sendEvent(&frame, &enter);
        // Entering an active header keeps the active style instead of switching to hover.
        QCOMPARE(frame.styleSheet(), ClickableFrame::kActiveStyle);

        // Double-click mode: the double click triggers, the look stays.
        frame.setTrigger(ClickableFrame::DOUBLECLICK);
        QCOMPARE(sendDoubleClick(&frame), true);
        QCOMPARE(triggered.size(), 3);
        QVERIFY(frame.isActive());
        QCOMPARE(frame.styleSheet(), ClickableFrame::kActiveStyle);

        frame.setTrigger(ClickableFrame::NONE);
        const int before = triggered.size();
        // In NONE mode a press emits nothing.
        QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(triggered.size(), before);
    }
};

NORVANE_TEST_MAIN(QAccordionTest)
#include "qaccordiontest.moc"
