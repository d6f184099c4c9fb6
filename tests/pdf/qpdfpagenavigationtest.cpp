/*
 * Checks that QPdfPageNavigation tracks a QPdfDocument's page count and status and keeps its
 * current page inside that count. Each slot builds its own document and navigation, then drives
 * them through load, stepping, close, reload or destruction, and reads the navigation's getters
 * afterwards. Signal spies are created before the step whose signals they count, so they see only
 * that step's changes; the tests expect each signal once per real change and never for a setter
 * given its present value. initTestCase must run first, since every slot reads the two files it
 * writes.
 */
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfdocument.h"

#include "pdftestfiles.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfTestFiles;

// Every slot has its own document and navigation; only the two file paths written in initTestCase
// are shared.
class QPdfPageNavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsTheDocumentsPageCount();
    void stepsWithinThePages();
    void setCurrentPageIgnoresOutOfRange_data();
    void setCurrentPageIgnoresOutOfRange();
    void onePageAndNoDocument();
    void closingResetsCountAndPage();
    void reloadReturnsToFirstPage();
    void documentDestroyedLeavesNoDanglingPointer();

private:
    // Holds the generated files, which must stay on disk for every slot, so it lives as long as
    // the test object.
    QTemporaryDir m_dir;
    QString m_five;
    QString m_one;
};

void QPdfPageNavigationTest::initTestCase()
{
    // QSignalSpy can only record arguments of registered types, and documentChanged carries a
    // QPdfDocument*.
    qRegisterMetaType<QPdfDocument*>();
    QVERIFY(m_dir.isValid());
    // Five equal pages of 200 x 100 points; m_one below is the same with a single page.
    m_five =
        writeFile(m_dir.path(), QStringLiteral("five.pdf"), makePdf(equalPages(5, {200, 100})));
    m_one = writeFile(m_dir.path(), QStringLiteral("one.pdf"), makePdf(equalPages(1, {200, 100})));
}

void QPdfPageNavigationTest::followsTheDocumentsPageCount()
{
    QPdfDocument doc;
    QPdfPageNavigation nav;
    QSignalSpy docSpy(&nav, &QPdfPageNavigation::documentChanged);
    QSignalSpy countSpy(&nav, &QPdfPageNavigation::pageCountChanged);
    QSignalSpy nextSpy(&nav, &QPdfPageNavigation::canGoToNextPageChanged);

    // The document is still empty, so the count stays 0 and pageCountChanged must not fire, since
    // the value did not change.
    nav.setDocument(&doc);
    QCOMPARE(docSpy.count(), 1);
    QCOMPARE(nav.document(), &doc);
    QCOMPARE(nav.pageCount(), 0);
    QCOMPARE(countSpy.count(), 0);

    nav.setDocument(&doc); // unchanged: nothing
    QCOMPARE(docSpy.count(), 1);

    // Loading goes through the document alone: the navigation must see it and emit
    // pageCountChanged once with 5, stay on page 0 and turn canGoToNextPage true once.
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QCOMPARE(nav.pageCount(), 5);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(countSpy.last().at(0).toInt(), 5);
    QCOMPARE(nav.currentPage(), 0);
    QVERIFY(!nav.canGoToPreviousPage());
    QVERIFY(nav.canGoToNextPage());
    QCOMPARE(nextSpy.count(), 1);
}

void QPdfPageNavigationTest::stepsWithinThePages()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageNavigation nav;
    nav.setDocument(&doc);
    QSignalSpy pageSpy(&nav, &QPdfPageNavigation::currentPageChanged);
    QSignalSpy prevSpy(&nav, &QPdfPageNavigation::canGoToPreviousPageChanged);
    QSignalSpy nextSpy(&nav, &QPdfPageNavigation::canGoToNextPageChanged);

    // Four steps from page 0 reach the last index, 4; each step emits currentPageChanged.
    for (int i = 0; i < 4; ++i)
        nav.goToNextPage();
    QCOMPARE(nav.currentPage(), 4);
    QCOMPARE(pageSpy.count(), 4);
    QVERIFY(nav.canGoToPreviousPage());
    QVERIFY(!nav.canGoToNextPage());
    QCOMPARE(prevSpy.count(), 1); // became true once, on the first step
    QCOMPARE(nextSpy.count(), 1); // became false once, on the last step

    nav.goToNextPage(); // past the last page: nothing
    QCOMPARE(nav.currentPage(), 4);
    QCOMPARE(pageSpy.count(), 4);

    nav.goToPreviousPage();
    QCOMPARE(nav.currentPage(), 3);
    QVERIFY(nav.canGoToNextPage());
    // Counting the page signals: four steps, one step back to 3, this jump to 0, and the final
    // goToPreviousPage at page 0 adds none, which gives 6.
    nav.setCurrentPage(0);
    QVERIFY(!nav.canGoToPreviousPage());
    nav.goToPreviousPage();
    QCOMPARE(nav.currentPage(), 0);
    QCOMPARE(pageSpy.count(), 6);
}

// Page indices run 0 to 4, so 5 is one past the end and -1 is below it; 0 is in range but equals
// the current page, so it must also change nothing.
void QPdfPageNavigationTest::setCurrentPageIgnoresOutOfRange_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("past the last") << 5;
    QTest::newRow("negative") << -1;
    QTest::newRow("the current one") << 0;
}

void QPdfPageNavigationTest::setCurrentPageIgnoresOutOfRange()
{
    QFETCH(int, page);
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageNavigation nav;
    nav.setDocument(&doc);
    QSignalSpy pageSpy(&nav, &QPdfPageNavigation::currentPageChanged);
    QSignalSpy prevSpy(&nav, &QPdfPageNavigation::canGoToPreviousPageChanged);
    // In every row the page stays 0 and neither the page nor the previous-page signal fires.
    nav.setCurrentPage(page);
    QCOMPARE(nav.currentPage(), 0);
    QCOMPARE(pageSpy.count(), 0);
    QCOMPARE(prevSpy.count(), 0);
}

void QPdfPageNavigationTest::onePageAndNoDocument()
{
    // A navigation with no document reports no pages, cannot move either way, and a step leaves it
    // at 0.
    QPdfPageNavigation empty;
    QCOMPARE(empty.pageCount(), 0);
    QVERIFY(!empty.canGoToPreviousPage());
    QVERIFY(!empty.canGoToNextPage());
    empty.goToNextPage();
    QCOMPARE(empty.currentPage(), 0);

    QPdfDocument doc;
    QCOMPARE(doc.load(m_one), QPdfDocument::NoError);
    QPdfPageNavigation nav;
    nav.setDocument(&doc);
    // With a single page there is nowhere to go in either direction.
    QCOMPARE(nav.pageCount(), 1);
    QVERIFY(!nav.canGoToPreviousPage());
    QVERIFY(!nav.canGoToNextPage());
}

void QPdfPageNavigationTest::closingResetsCountAndPage()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageNavigation nav;
    nav.setDocument(&doc);
    // Page 3 is set before the spies exist, so they count only what closing does.
    nav.setCurrentPage(3);
    QSignalSpy countSpy(&nav, &QPdfPageNavigation::pageCountChanged);
    QSignalSpy pageSpy(&nav, &QPdfPageNavigation::currentPageChanged);

    // Closing must bring the count to 0 in one signal and move the page from 3 back to 0 in one
    // more.
    doc.close();
    QCOMPARE(nav.pageCount(), 0);
    QCOMPARE(nav.currentPage(), 0);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(countSpy.first().at(0).toInt(), 0);
    QCOMPARE(pageSpy.count(), 1);
    QVERIFY(!nav.canGoToPreviousPage());
    QVERIFY(!nav.canGoToNextPage());
}

void QPdfPageNavigationTest::reloadReturnsToFirstPage()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
    QPdfPageNavigation nav;
    nav.setDocument(&doc);
    nav.setCurrentPage(2);
    // Loading another file into the same document object while on page 2 must restart at page 0
    // with the new count of 1; page 2 would be out of range there.
    QCOMPARE(doc.load(m_one), QPdfDocument::NoError);
    QCOMPARE(nav.currentPage(), 0);
    QCOMPARE(nav.pageCount(), 1);
}

void QPdfPageNavigationTest::documentDestroyedLeavesNoDanglingPointer()
{
    QPdfPageNavigation nav;
    {
        QPdfDocument doc;
        QCOMPARE(doc.load(m_five), QPdfDocument::NoError);
        // The document is destroyed at the end of this block while the navigation still holds it.
        nav.setDocument(&doc);
    }
    // The closing document took its pages along.
    QCOMPARE(nav.document(), nullptr);
    QCOMPARE(nav.pageCount(), 0);
    // Stepping with no document must not move off page 0.
    nav.goToNextPage();
    QCOMPARE(nav.currentPage(), 0);
}

NORVANE_TEST_MAIN_WITH(QCoreApplication, QPdfPageNavigationTest)
#include "qpdfpagenavigationtest.moc"
