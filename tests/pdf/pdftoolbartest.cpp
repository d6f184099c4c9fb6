/*
 * Tests the PDF tool bar both on its own and wired to a page navigation over a loaded document.
 * The fixture links document, navigation and bar in that order, so a load reaches the bar through
 * the navigation and sets its page count. The navigation counts pages from 0, while the page field
 * shows them from 1. The tests check the controls' starting state, the find buttons following the
 * find text, the first zoom unchecking fit-page, and the page field and page buttons tracking the
 * navigation both ways. initTestCase writes files of twelve pages and one page once, and every
 * test reads them.
 */
#include "pdf/pdftoolbar.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"

#include "pdftestfiles.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfTestFiles;

namespace {

// A tool bar following the navigation of a document, loaded when a file
// is given.
struct Fixture {
    // Members are built in declaration order and destroyed in reverse. The bar is therefore
    // destroyed before the navigation it points to, and the navigation before the document.
    QPdfDocument doc;
    QPdfPageNavigation nav;
    PdfToolBar bar{nullptr};

    explicit Fixture(const QString& file = QString())
    {
        nav.setDocument(&doc);
        bar.setPageNavigation(&nav);
        // With no file the document stays unloaded, so a test can load it itself and check the
        // status load() returns.
        if (!file.isEmpty())
            doc.load(file);
    }
};

} // namespace

class PdfToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithItsControlsSet();
    void findButtonsFollowTheFindText();
    void firstZoomUnchecksFitPage_data();
    void firstZoomUnchecksFitPage();
    void pageFieldFollowsTheNavigation();
    void pageEntry_data();
    void pageEntry();
    void pageButtonsStepAndFollowTheirFlags();
    void onePageDocument();

private:
    // Holds the generated files for the whole run and is removed with the test object.
    QTemporaryDir m_dir;
    QString m_twelve;
    QString m_one;
};

void PdfToolBarTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Twelve pages of 200 by 100, enough to step through and type page numbers into.
    m_twelve =
        writeFile(m_dir.path(), QStringLiteral("twelve.pdf"), makePdf(equalPages(12, {200, 100})));
    m_one = writeFile(m_dir.path(), QStringLiteral("one.pdf"), makePdf(equalPages(1, {200, 100})));
}

void PdfToolBarTest::startsWithItsControlsSet()
{
    PdfToolBar bar(nullptr);
    QCOMPARE(bar.minimumHeight(), 44);
    QCOMPARE(bar.maximumHeight(), 44);
    QVERIFY(!bar.isMovable());
    // With no document the page field already reads "1" and the count label is empty. Page down is
    // enabled, but page up is not.
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("1"));
    QCOMPARE(bar.pageCountLabel()->text(), QString());
    QVERIFY(!bar.pageUpButton()->isEnabled());
    QVERIFY(bar.pageDownButton()->isEnabled());
    QCOMPARE(bar.pageUpButton()->focusPolicy(), Qt::NoFocus);
    QVERIFY(bar.fitPageButton()->isChecked());
    QVERIFY(!bar.fitPageButton()->isEnabled());
    QVERIFY(!bar.singlePageButton()->isEnabled());
    QVERIFY(!bar.findPrevButton()->isEnabled());
    QVERIFY(!bar.findNextButton()->isEnabled());
    QVERIFY(bar.zoomInButton()->isEnabled());
    // Without a navigation the page buttons do nothing.
    bar.pageDownButton()->click();
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("1"));
}

void PdfToolBarTest::findButtonsFollowTheFindText()
{
    PdfToolBar bar(nullptr);
    QSignalSpy edited(&bar, &PdfToolBar::editedFindText);
    QSignalSpy next(&bar, &PdfToolBar::clickedFindNextButton);
    QSignalSpy prev(&bar, &PdfToolBar::clickedFindPrevButton);

    // keyClicks sends one key at a time, so editedFindText fires twice, for "U" and then for "U1".
    QTest::keyClicks(bar.findEdit(), QStringLiteral("U1"));
    QVERIFY(bar.findPrevButton()->isEnabled());
    QVERIFY(bar.findNextButton()->isEnabled());
    QCOMPARE(edited.count(), 2);
    QCOMPARE(edited.last().at(0).toString(), QStringLiteral("U1"));
    bar.findNextButton()->click();
    bar.findPrevButton()->click();
    QCOMPARE(next.count(), 1);
    QCOMPARE(prev.count(), 1);

    // The first backspace leaves "U", so the buttons stay on. The second empties the field, turns
    // them off and reports an empty text.
    QTest::keyClick(bar.findEdit(), Qt::Key_Backspace);
    QVERIFY(bar.findNextButton()->isEnabled());
    QTest::keyClick(bar.findEdit(), Qt::Key_Backspace);
    QVERIFY(!bar.findPrevButton()->isEnabled());
    QVERIFY(!bar.findNextButton()->isEnabled());
    QCOMPARE(edited.last().at(0).toString(), QString());
}

void PdfToolBarTest::firstZoomUnchecksFitPage_data()
{
    QTest::addColumn<bool>("zoomIn");
    QTest::newRow("zoom in") << true;
    QTest::newRow("zoom out") << false;
}

void PdfToolBarTest::firstZoomUnchecksFitPage()
{
    QFETCH(bool, zoomIn);
    PdfToolBar bar(nullptr);
    QSignalSpy in(&bar, &PdfToolBar::clickedZoomInButton);
    QSignalSpy out(&bar, &PdfToolBar::clickedZoomOutButton);
    QSignalSpy fit(&bar, &PdfToolBar::clickedFitPageButton);
    QPushButton* button = zoomIn ? bar.zoomInButton() : bar.zoomOutButton();

    // Any zoom click unchecks both page-fit buttons without emitting clickedFitPageButton, and a
    // second click keeps them unchecked.
    button->click();
    QVERIFY(!bar.fitPageButton()->isChecked());
    QVERIFY(!bar.singlePageButton()->isChecked());
    button->click();
    QVERIFY(!bar.fitPageButton()->isChecked());
    QCOMPARE((zoomIn ? in : out).count(), 2);
    QCOMPARE((zoomIn ? out : in).count(), 0);
    QCOMPARE(fit.count(), 0);
}

void PdfToolBarTest::pageFieldFollowsTheNavigation()
{
    Fixture f;
    QPdfPageNavigation& nav = f.nav;
    PdfToolBar& bar = f.bar;
    QCOMPARE(f.doc.load(m_twelve), QPdfDocument::NoError);
    QCOMPARE(bar.pageCountLabel()->text(), QStringLiteral("/ 12"));
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("1"));
    // Zero-based page 2 shows as "3". Setting the page through the bar, 6 shows as "7".
    nav.setCurrentPage(2);
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("3"));
    bar.setCurrentPage(6);
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("7"));
}

void PdfToolBarTest::pageEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    // Typed numbers count from 1, so "12" lands on page 11. "13" is past the last page and "0" is
    // refused; both leave the page at 2.
    QTest::newRow("the last page") << QStringLiteral("12") << 11;
    QTest::newRow("page 5") << QStringLiteral("5") << 4;
    QTest::newRow("past the last") << QStringLiteral("13") << 2;
    QTest::newRow("zero is refused") << QStringLiteral("0") << 2;
}

void PdfToolBarTest::pageEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    Fixture f(m_twelve);
    QPdfPageNavigation& nav = f.nav;
    PdfToolBar& bar = f.bar;
    QCOMPARE(nav.pageCount(), 12);
    // Starting on page 2, not 0, lets a refused entry be told apart from one that resets to the
    // first page.
    nav.setCurrentPage(2);

    // The field already holds "3", so it is cleared before typing, or the keys would be appended.
    bar.pageEdit()->clear();
    QTest::keyClicks(bar.pageEdit(), typed);
    QTest::keyClick(bar.pageEdit(), Qt::Key_Return);
    QCOMPARE(nav.currentPage(), page);
}

void PdfToolBarTest::pageButtonsStepAndFollowTheirFlags()
{
    Fixture f(m_twelve);
    QPdfPageNavigation& nav = f.nav;
    PdfToolBar& bar = f.bar;
    bar.pageDownButton()->click();
    QCOMPARE(nav.currentPage(), 1);
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("2"));
    QVERIFY(bar.pageUpButton()->isEnabled());
    bar.pageUpButton()->click();
    QCOMPARE(nav.currentPage(), 0);
    QVERIFY(!bar.pageUpButton()->isEnabled());
    // On page 11 of 12, page down turns off and page up stays on.
    nav.setCurrentPage(11);
    QVERIFY(!bar.pageDownButton()->isEnabled());
    QVERIFY(bar.pageUpButton()->isEnabled());
}

void PdfToolBarTest::onePageDocument()
{
    Fixture f(m_one);
    QPdfPageNavigation& nav = f.nav;
    PdfToolBar& bar = f.bar;
    QCOMPARE(bar.pageCountLabel()->text(), QStringLiteral("/ 1"));
    // With one page, page up is off and page down stays enabled. Clicking it leaves the page at 0
    // and the field at "1".
    QVERIFY(!bar.pageUpButton()->isEnabled());
    QVERIFY(bar.pageDownButton()->isEnabled());
    bar.pageDownButton()->click();
    QCOMPARE(nav.currentPage(), 0);
    QCOMPARE(bar.pageEdit()->text(), QStringLiteral("1"));
}

NORVANE_TEST_MAIN(PdfToolBarTest)
#include "pdftoolbartest.moc"
