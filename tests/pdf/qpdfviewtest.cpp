/*
 * Tests QPdfView through PdfViewFixture and the view's private state: page layout under each page
 * and zoom mode, scroll bars, page navigation tied to scrolling, word selection by double-click,
 * the cursor over text, searching, rendering into a byte-bounded cache of page tiles, zoom limits
 * and anchoring, hostile page sizes, and files that do not open. Searches are asynchronous:
 * findText with true searches once and lands on a hit, findNext and findPrev step through the hits
 * of one search, and a result counts only if its id is the one the view waits for. Images come
 * from the view's QPdfPageRenderer child and reach the tile cache keyed by page, page size and
 * area. The helpers read that cache and the layout directly. settle() repaints until every page in
 * view is drawn. initTestCase writes every file the slots use and must run first.
 */
#include "pdf/qpdfview.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfpagerenderer.h"
#include "pdf/qpdfview_p.h"

#include "pdftestfiles.h"
#include "support/pausedrender.h"
#include "support/pdfviewfixture.h"
#include "testmain.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace PdfTestFiles;

namespace {

// The directory of checked-in test files, which holds the password-protected userpassword.pdf.
const QString kDataDir = QStringLiteral(NORVANE_PDF_TEST_DATA);
// Enough pages that a search over all of them takes many turns of the event loop.
constexpr int kLongSearchPages = 600;

QList<QRect> geometries(PdfViewFixture& f)
{
    // The laid-out rectangles of the pages in document coordinates, compared as a list with the
    // expected page order.
    return f.d()->documentLayout.pageGeometries.values();
}

// The cached images of a page, whatever their size.
QList<QImage> imagesOf(PdfViewFixture& f, int page)
{
    QList<QImage> images;
    const QPdfViewPrivate* d = f.d();
    // Cache keys carry the page, the page size the image was made for, and the area; every size
    // and tile of the page is collected.
    for (auto it = d->tileCache.cbegin(); it != d->tileCache.cend(); ++it) {
        if (it.key().page == page)
            images.append(it.value().image);
    }
    return images;
}

// The page's image at its laid-out size; null while there is none.
QImage imageAtLayoutSize(PdfViewFixture& f, int page)
{
    // With tiles, only an image covering the whole page at its laid-out size matches; null means
    // the page is not yet drawn at that size.
    const QSize size = f.geometryOf(page).size();
    for (const QImage& image : imagesOf(f, page)) {
        if (image.size() == size)
            return image;
    }
    return QImage();
}

int inkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // The loops are clamped to the image, so an area partly outside a grabbed shot is counted only
    // where it overlaps. Dark means gray below 128, unlike the alpha test used for renders.
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

// A one-page file drawing "R101" at (40, wordY) in PDF space on a page of
// the given media box, which QPdfWriter would not write.
QByteArray pageOfMediaBox(const QByteArray& mediaBox, int wordY = 100)
{
    QByteArray pdf =
        makeRawPdf("BT /F1 12 Tf 40 " + QByteArray::number(wordY) + " Td (R101) Tj ET", {});
    // Relies on makeRawPdf writing exactly this default box; if it did not, replace would change
    // nothing.
    pdf.replace("/MediaBox [0 0 400 300]", "/MediaBox [" + mediaBox + "]");
    // The xref table holds byte offsets, which move when the box text changes length, so it is
    // rebuilt.
    return rebuildXref(pdf);
}

// Runs the event loop until the view has the images of every page in view
// at their laid-out size.
bool settle(PdfViewFixture& f)
{
    QPdfViewPrivate* d = f.d();
    return QTest::qWaitFor(
        [&] {
            // Painting is what asks for renders, so each poll repaints before checking.
            f.view.viewport()->repaint();
            for (auto it = d->documentLayout.pageGeometries.cbegin();
                 it != d->documentLayout.pageGeometries.cend(); ++it) {
                // Pages outside the viewport are never requested and are not waited for.
                if (it.value().intersects(d->viewport) && !d->pageIsDrawn(it.key()))
                    return false;
            }
            return true;
        },
        20000);
}

} // namespace

class QPdfViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layout_data();
    void layout();
    void scrollBarsCoverTheDocument();
    void currentPageFollowsTheLine_data();
    void currentPageFollowsTheLine();
    void navigationScrollsToThePage();
    void settersSignalOnlyOnChange();

    void doubleClickSelectsAWord();
    void doubleClickOnBlankPaperClearsTheOutline();
    void doubleClickOffThePagesIsIgnored();
    void shrunkFirstPageMapsAtItsDrawnScale();
    void pointerTurnsIntoIBeamOverText();
    void hoverAndOutlineDoNotWaitForARender();

    void searchOnceShowsTheHighestPage();
    void findNextAndPrevCycle();
    void searchForNothingChangesNothing();
    void newDocumentClearsSelectionAndSearch();
    void searchLeavesTheGuiThreadFree();
    void newerSearchReplacesTheOlder();
    void steppingSearchReplacedByAnotherStepsOn();
    void searchOnceAskedWhileTheFileOpensRunsWhenOpen_data();
    void searchOnceAskedWhileTheFileOpensRunsWhenOpen();
    void staleSearchResultIsIgnored();
    void closingOrLoadingCancelsTheSearch_data();
    void closingOrLoadingCancelsTheSearch();

    void pagesAreRenderedAtTheirLaidOutSize();
    void pagesRenderOffTheGuiThread();
    void cacheIsBoundedInBytes();
    void zoomShowsTheOldImageUntilTheNewArrives();
    void pinSearchOutlinesBeforeThePageIsDrawn();
    void zoomIsBounded_data();
    void zoomIsBounded();
    void zoomKeepsThePointInPlace_data();
    void zoomKeepsThePointInPlace();
    void zoomKeepsAnOutlineInSightOnlyWhenItWas_data();
    void zoomKeepsAnOutlineInSightOnlyWhenItWas();
    void hostilePageSizesStayBounded_data();
    void hostilePageSizesStayBounded();
    void largePagesAreDrawnInTilesInView();

    void notReadyDocumentShowsNothing();
    void brokenOrLockedFileShowsNothing_data();
    void brokenOrLockedFileShowsNothing();

private:
    QString m_firstPageRule;
    QString m_one;
    QString m_three;
    QString m_search;
    QString m_many;
    QString m_longSearch;
    // Owns every file the paths above name, for the test object's lifetime.
    QTemporaryDir m_dir;
};

void QPdfViewTest::initTestCase()
{
    QVERIFY(m_dir.isValid());

    Page wide;
    // 1190 x 842 points against 842 x 595, so the first page is both wider and taller than the
    // second.
    wide.size = {1190, 842};
    wide.words = {{QStringLiteral("Wide0 sheet"), {600, 400}, 10}};
    Page narrow;
    narrow.size = {842, 595};
    narrow.words = {{QStringLiteral("Narrow1"), {100, 100}, 10}};
    m_firstPageRule =
        writeFile(m_dir.path(), QStringLiteral("firstpage.pdf"), makePdf({wide, narrow}));

    // 600 x 450 points, which is 800 x 600 pixels at zoom 1, since points scale by 96 / 72.
    m_one = writeFile(m_dir.path(), QStringLiteral("one.pdf"), makePdf(equalPages(1, {600, 450})));

    QList<Page> three = equalPages(3, {600, 750});
    for (int i = 0; i < 3; ++i)
        three[i].words = {{QStringLiteral("Alpha%1 Beta%1 Gamma%1").arg(i), {40, 60}, 10}};
    m_three = writeFile(m_dir.path(), QStringLiteral("three.pdf"), makePdf(three));

    QStringList searchTexts;
    for (int i = 0; i < 8; ++i)
        searchTexts << QString();
    // Pages 0, 3 and 6 stay blank; Q42 is on pages 1 and 4, R7001 on 2, 5 and 7, and U2 only on 7.
    searchTexts[1] = QStringLiteral("Q42 filler");
    searchTexts[2] = QStringLiteral("R7001 C1");
    searchTexts[4] = QStringLiteral("Q42 R2");
    searchTexts[5] = QStringLiteral("R7001 R7001");
    searchTexts[7] = QStringLiteral("U2 R7001");
    m_search = writeFile(m_dir.path(), QStringLiteral("search.pdf"),
                         makePdf(equalPages(8, {300, 375}, searchTexts)));

    QStringList manyTexts;
    for (int i = 0; i < 25; ++i)
        manyTexts << QStringLiteral("Sheet%1").arg(i);
    m_many = writeFile(m_dir.path(), QStringLiteral("many.pdf"),
                       makePdf(equalPages(25, {150, 100}, manyTexts)));

    // Enough pages that searching all of them takes a while: Q42 only on
    // the first, which a search once (from the last page down) reaches last.
    m_longSearch = writeFile(
        m_dir.path(), QStringLiteral("longsearch.pdf"),
        manyPagesPdf(kLongSearchPages, {{0, "Q42 first"}, {kLongSearchPages - 1, "U2 last"}}));
}

void QPdfViewTest::layout_data()
{
    // Each row gives a file, page mode, zoom mode and factor, and the expected page rectangles and
    // document size in pixels at 96 dpi.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pageMode");
    QTest::addColumn<int>("zoomMode");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QList<QRect>>("pages");
    QTest::addColumn<QSize>("documentSize");

    // Page 1 is 1123 x 793; page 0 would be 1587 x 1123 and is scaled into
    // page 1's size.
    QTest::newRow("wide first page shrunk")
        << m_firstPageRule << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom) << 1.0
        << QList<QRect>{{7, 6, 1120, 793}, {6, 802, 1123, 793}} << QSize(1135, 1604);
    // Page 0 at its own scale, 1190 x 842 points to 1587 x 1123 pixels; the document adds the
    // 6-pixel margins and one 3-pixel spacing: 1599 x (6 + 1123 + 3 + 6) = 1138.
    QTest::newRow("wide first page alone")
        << m_firstPageRule << int(QPdfView::SinglePage) << int(QPdfView::CustomZoom) << 1.0
        << QList<QRect>{{6, 6, 1587, 1123}} << QSize(1599, 1138);
    // Narrower than the viewport: centred at (max(812, 1000) - 800) / 2.
    QTest::newRow("one page own size")
        << m_one << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom) << 1.0
        << QList<QRect>{{100, 6, 800, 600}} << QSize(812, 615);
    // 600 x 750 points become 800 x 1000 pixels; each page starts 1003 below the last (1000 high
    // plus 3 spacing), giving y 6, 1009 and 2012, and a height of 3 x 1003 + 12 = 3021.
    QTest::newRow("three pages") << m_three << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom)
                                 << 1.0
                                 << QList<QRect>{{100, 6, 800, 1000},
                                                 {100, 1009, 800, 1000},
                                                 {100, 2012, 800, 1000}}
                                 << QSize(812, 3021);
    // Single page mode keeps only the current page, 6 + 1000 + 3 + 6 = 1015 high.
    QTest::newRow("single page mode")
        << m_three << int(QPdfView::SinglePage) << int(QPdfView::CustomZoom) << 1.0
        << QList<QRect>{{100, 6, 800, 1000}} << QSize(812, 1015);
    // 800 x 600 doubled; 1612 = 1600 + 12, 1215 = 1200 + 3 + 12.
    QTest::newRow("zoom 2") << m_one << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom) << 2.0
                            << QList<QRect>{{6, 6, 1600, 1200}} << QSize(1612, 1215);
    // 988 / 800 of (800, 600).
    QTest::newRow("fit to width") << m_one << int(QPdfView::MultiPage) << int(QPdfView::FitToWidth)
                                  << 1.0 << QList<QRect>{{6, 6, 988, 741}} << QSize(1000, 756);
    // (800, 600) scaled into (988, 597).
    QTest::newRow("fit in view") << m_one << int(QPdfView::MultiPage) << int(QPdfView::FitInView)
                                 << 1.0 << QList<QRect>{{102, 6, 796, 597}} << QSize(808, 612);
}

// In the first row, page 0 (1587 x 1123) is fitted into page 1's 1123 x 793; its height limits it
// to 793 x 1190 / 842 = 1120 wide, centred in page 1's column at 6 + (1123 - 1120) / 2 = 7.
void QPdfViewTest::layout()
{
    QFETCH(QString, file);
    QFETCH(int, pageMode);
    QFETCH(int, zoomMode);
    QFETCH(qreal, zoom);
    QFETCH(QList<QRect>, pages);
    QFETCH(QSize, documentSize);

    PdfViewFixture f(QSize(1000, 600));
    // Shown first so the viewport has its real size before the layout is computed.
    QVERIFY(f.show());
    f.view.setPageMode(QPdfView::PageMode(pageMode));
    f.view.setZoomMode(QPdfView::ZoomMode(zoomMode));
    f.view.setZoomFactor(zoom);
    // Loaded after the settings, so the layout is built with all of them in place.
    QCOMPARE(f.doc.load(file), QPdfDocument::NoError);

    QCOMPARE(geometries(f), pages);
    QCOMPARE(f.d()->documentLayout.documentSize, documentSize);
}

void QPdfViewTest::scrollBarsCoverTheDocument()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));
    // Scrolling ends where the last 600 rows show: 3021 - 600; the page step is one viewport
    // height.
    QCOMPARE(f.view.verticalScrollBar()->maximum(), 3021 - 600);
    QCOMPARE(f.view.verticalScrollBar()->pageStep(), 600);
    // 812 fits in 1000, so there is no horizontal scrolling.
    QCOMPARE(f.view.horizontalScrollBar()->maximum(), 0);

    f.view.resize(500, 400);
    QTRY_COMPARE(f.view.viewport()->width(), 500);
    // 812 - 500 = 312 of horizontal scroll once the view is narrower than the pages.
    QCOMPARE(f.view.horizontalScrollBar()->maximum(), 812 - 500);
    QCOMPARE(f.view.verticalScrollBar()->maximum(), 3021 - 400);
    // Narrower than the pages: the pages start at the left margin.
    QCOMPARE(f.geometryOf(0).x(), 6);
}

void QPdfViewTest::currentPageFollowsTheLine_data()
{
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<int>("currentPage");
    // The line is rows y + 240 and y + 241; page 0 ends at row 1005 and
    // page 1 starts at 1009.
    QTest::newRow("top") << 0 << 0;
    QTest::newRow("line on the last rows of page 0") << 764 << 0;
    // At 766 the line is rows 1006 and 1007, in the spacing (rows 1006 to 1008), so page 0 stays
    // current; at 768 it is rows 1008 and 1009, and row 1009 is page 1's first.
    QTest::newRow("line in the spacing") << 766 << 0;
    QTest::newRow("line touches page 1") << 768 << 1;
    QTest::newRow("page 2") << 1800 << 2;
}

void QPdfViewTest::currentPageFollowsTheLine()
{
    QFETCH(int, scrollY);
    QFETCH(int, currentPage);
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));

    f.view.verticalScrollBar()->setValue(1200); // away first, so each row starts from page 1
    f.view.verticalScrollBar()->setValue(scrollY);
    QCOMPARE(f.view.pageNavigation()->currentPage(), currentPage);
    // Moving the navigation from the scroll position does not scroll back.
    QCOMPARE(f.view.verticalScrollBar()->value(), scrollY);
}

void QPdfViewTest::navigationScrollsToThePage()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));
    // Going to a page scrolls to its top edge in document coordinates: page 2 starts at y 2012,
    // page 1 at 1009.
    f.view.pageNavigation()->setCurrentPage(2);
    QCOMPARE(f.view.verticalScrollBar()->value(), 2012);
    f.view.pageNavigation()->goToPreviousPage();
    QCOMPARE(f.view.verticalScrollBar()->value(), 1009);
    QCOMPARE(f.view.pageNavigation()->currentPage(), 1);
}

void QPdfViewTest::settersSignalOnlyOnChange()
{
    // A view without a document, to check the defaults and that setters given those values stay
    // silent.
    QPdfView view;
    QSignalSpy zoomSpy(&view, &QPdfView::zoomFactorChanged);
    QSignalSpy spacingSpy(&view, &QPdfView::pageSpacingChanged);
    QSignalSpy marginsSpy(&view, &QPdfView::documentMarginsChanged);
    QSignalSpy modeSpy(&view, &QPdfView::pageModeChanged);
    QCOMPARE(view.pageMode(), QPdfView::SinglePage);
    QCOMPARE(view.zoomMode(), QPdfView::CustomZoom);
    QCOMPARE(view.zoomFactor(), 1.0);
    QCOMPARE(view.pageSpacing(), 3);
    QCOMPARE(view.documentMargins(), QMargins(6, 6, 6, 6));
    view.setZoomFactor(1.0);
    view.setPageSpacing(3);
    view.setDocumentMargins(QMargins(6, 6, 6, 6));
    view.setPageMode(QPdfView::SinglePage);
    QCOMPARE(zoomSpy.count() + spacingSpy.count() + marginsSpy.count() + modeSpy.count(), 0);
    // Each setter given a new value must signal exactly once.
    view.setZoomFactor(1.5);
    view.setPageSpacing(10);
    view.setDocumentMargins(QMargins(1, 2, 3, 4));
    view.setPageMode(QPdfView::MultiPage);
    QCOMPARE(zoomSpy.count(), 1);
    QCOMPARE(zoomSpy.first().at(0).toReal(), 1.5);
    QCOMPARE(spacingSpy.count(), 1);
    QCOMPARE(marginsSpy.count(), 1);
    QCOMPARE(modeSpy.count(), 1);
}

void QPdfViewTest::doubleClickSelectsAWord()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));
    QSignalSpy spy(&f.view, &QPdfView::textSelectionChanged);

    const QPdfDocument::TextSelection beta = f.doc.findOnce(QStringLiteral("Beta0"));
    QCOMPARE(beta.page, 0);
    f.doubleClick(f.widgetPosOf(0, f.centreOf(beta)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Beta0"));

    // Outlined: the word's first rectangle with 2 pixels around it.
    const QRectF word = f.doc.getTextRects(0, beta.start, beta.end - beta.start).first();
    const QRect g = f.geometryOf(0);
    // Points to pixels at zoom 1.
    const qreal s = 96.0 / 72.0;
    const QRect outline = f.d()->selectionRect;
    const QRect r = word.toRect();
    // The outline is the word's box, scaled and truncated to whole pixels, grown by 2 on each
    // side. QRect's right() is left + width - 1, so the right edge is left + width + 2 - 1, hence
    // the + 1; the bottom likewise.
    QCOMPARE(outline.left(), g.x() + int(r.x() * s) - 2);
    QCOMPARE(outline.top(), g.y() + int(r.y() * s) - 2);
    QCOMPARE(outline.right(), g.x() + int(r.x() * s) + int(r.width() * s) + 1);
    QCOMPARE(outline.bottom(), g.y() + int(r.y() * s) + int(r.height() * s) + 1);
}

void QPdfViewTest::doubleClickOnBlankPaperClearsTheOutline()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));
    QSignalSpy spy(&f.view, &QPdfView::textSelectionChanged);

    f.doubleClick(f.widgetPosOf(0, f.centreOf(f.doc.findOnce(QStringLiteral("Alpha0")))));
    QCOMPARE(spy.count(), 1);
    QVERIFY(f.d()->selectionRect.isValid());

    // On page 0 but far from its only words, at (40, 60): the outline is cleared and no selection
    // signal follows.
    f.doubleClick(f.widgetPosOf(0, QPointF(400, 300))); // far from every character
    QCOMPARE(spy.count(), 1);
    QVERIFY(!f.d()->selectionRect.isValid());
}

void QPdfViewTest::doubleClickOffThePagesIsIgnored()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));
    QSignalSpy spy(&f.view, &QPdfView::textSelectionChanged);

    f.doubleClick(f.widgetPosOf(0, f.centreOf(f.doc.findOnce(QStringLiteral("Gamma0")))));
    const QRect outline = f.d()->selectionRect;
    QVERIFY(outline.isValid());
    f.doubleClick(QPoint(50, 100)); // left margin, beside page 0
    // The left edge of the page (x 100) at the height of the words is paper.
    QCOMPARE(spy.count(), 1);
    // A double-click beside the page leaves both the selection and its outline as they were.
    QCOMPARE(f.d()->selectionRect, outline);
}

void QPdfViewTest::shrunkFirstPageMapsAtItsDrawnScale()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_firstPageRule));
    QSignalSpy spy(&f.view, &QPdfView::textSelectionChanged);

    const QPdfDocument::TextSelection word = f.doc.findOnce(QStringLiteral("Wide0"));
    QCOMPARE(word.page, 0);
    const QRectF box = f.doc.getTextRects(0, word.start, word.end - word.start).first();
    // Where the word is drawn: page 0 is 1120 pixels for 1190 points.
    const qreal drawn = 1120.0 / 1190.0;
    const QRect g = f.geometryOf(0);
    const QPoint onScreen =
        QPoint(g.x() + int(box.center().x() * drawn), g.y() + int(box.center().y() * drawn));
    // doubleClick takes viewport positions, hence the viewport's offset is subtracted.
    f.doubleClick(onScreen - f.d()->viewport.topLeft());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Wide0"));
    // The outline sits on the drawn word, within a pixel of rounding.
    const QRect outline = f.d()->selectionRect;
    // Adding 2 undoes the outline's margin; 1.5 pixels allows for truncation on both sides.
    QVERIFY2(qAbs(outline.left() + 2 - (g.x() + box.x() * drawn)) <= 1.5,
             qPrintable(QString::number(outline.left())));
    QVERIFY2(qAbs(outline.top() + 2 - (g.y() + box.y() * drawn)) <= 1.5,
             qPrintable(QString::number(outline.top())));
}

void QPdfViewTest::pointerTurnsIntoIBeamOverText()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));

    // Over a word the cursor becomes an I-beam and over blank paper an arrow; a hover off the
    // pages leaves whichever shape was last set.
    f.hover(f.widgetPosOf(0, f.centreOf(f.doc.findOnce(QStringLiteral("Alpha0")))));
    QCOMPARE(f.view.cursor().shape(), Qt::IBeamCursor);
    f.hover(f.widgetPosOf(0, QPointF(400, 500)));
    QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
    f.hover(f.widgetPosOf(0, f.centreOf(f.doc.findOnce(QStringLiteral("Alpha0")))));
    f.hover(QPoint(20, 100)); // off the pages: stays as it was
    QCOMPARE(f.view.cursor().shape(), Qt::IBeamCursor);
}

void QPdfViewTest::searchOnceShowsTheHighestPage()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));

    // A search once lands on the highest page with a hit: Q42 is on pages 1 and 4, so page 4,
    // scrolled into view with its outline inside the page.
    f.view.findText(QStringLiteral("Q42"), 0, true);
    QVERIFY(f.searched());
    QPdfViewPrivate* d = f.d();
    QCOMPARE(d->selection.page, 4);
    QVERIFY(f.geometryOf(4).contains(d->selectionRect));
    QVERIFY(d->viewport.contains(d->selectionRect));
    // A search once keeps the stepping search's state alone.
    QVERIFY(d->searchText.isNull());
}

void QPdfViewTest::findNextAndPrevCycle()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));
    QPdfViewPrivate* d = f.d();
    const QString text = QStringLiteral("R7001");

    QList<int> pages;
    for (int i = 0; i < 5; ++i) {
        // The first call starts the search for R7001; later calls step through its hits on pages
        // 2, 5 and 7 and wrap to 2.
        f.view.findNext(text, 0);
        // The first searches; the others step through its hits.
        if (i == 0)
            QVERIFY(f.searched());
        pages << d->selection.page;
        QVERIFY(d->viewport.contains(d->selectionRect));
        QVERIFY(f.geometryOf(d->selection.page).contains(d->selectionRect));
    }
    QCOMPARE(pages, (QList<int>{2, 5, 7, 2, 5}));

    pages.clear();
    for (int i = 0; i < 3; ++i) {
        // Stepping back from page 5 goes to 2, wraps to 7, then 5; all eight steps used the one
        // search.
        f.view.findPrev(text, 0);
        pages << d->selection.page;
    }
    QCOMPARE(pages, (QList<int>{2, 7, 5}));
    QCOMPARE(f.searches.count(), 1);
}

void QPdfViewTest::searchForNothingChangesNothing()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));
    QPdfViewPrivate* d = f.d();

    f.view.findNext(QStringLiteral("R7001"), 0);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.page, 2);
    // A new text with no hits is searched, and the selection on page 2 is kept.
    f.view.findNext(QStringLiteral("NOPE9"), 0);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.page, 2); // search all without hits keeps the selection
    f.view.findNext(QStringLiteral("NOPE9"), 0);
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(f.searches.count(), 2); // the same text is not searched again
    QCOMPARE(d->selection.page, 2);
    // A search once with no hits clears the selection, unlike the stepping search.
    f.view.findText(QStringLiteral("NOPE9"), 0, true);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.start, -1);
}

void QPdfViewTest::newDocumentClearsSelectionAndSearch()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));
    QPdfViewPrivate* d = f.d();
    f.view.findNext(QStringLiteral("R7001"), 0);
    QVERIFY(f.searched());
    f.view.findNext(QStringLiteral("R7001"), 0);
    QCOMPARE(d->selection.page, 5);

    // Loading another file into the same document must clear the selection, its outline and the
    // stepping search's text and hits.
    QCOMPARE(f.doc.load(m_three), QPdfDocument::NoError);
    QCOMPARE(d->selection.start, -1);
    QVERIFY(!d->selectionRect.isValid());
    QVERIFY(d->searchText.isEmpty());
    QVERIFY(d->searchResults.isEmpty());
    // The old text is searched anew in the new file, which lacks it.
    f.view.findNext(QStringLiteral("R7001"), 0);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.start, -1);

    f.view.findNext(QStringLiteral("Beta2"), 0);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.page, 2);
    // Closing clears them too.
    f.doc.close();
    QCOMPARE(d->selection.start, -1);
    QVERIFY(d->searchResults.isEmpty());
}

void QPdfViewTest::searchLeavesTheGuiThreadFree()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_longSearch));
    QPdfViewPrivate* d = f.d();
    // Counts the turns of the event loop while the search runs.
    int turns = 0;
    int turnsAtHit = -1;
    // With a 0 ms interval the timer ticks once per turn of the event loop; turnsAtHit records how
    // many turns passed before findFinished, so a count above 0 shows the search did not block
    // findText.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &ticker, [&turns] { ++turns; });
    connect(&f.doc, &QPdfDocument::findFinished, &ticker, [&] { turnsAtHit = turns; });
    ticker.start(0);

    // Q42 is only on page 0, which a search once reaches last.
    f.view.findText(QStringLiteral("Q42"), 0, true);
    // Returned at once, the hit still to come.
    QCOMPARE(d->selection.start, -1);
    QVERIFY(!d->selectionRect.isValid());
    QVERIFY(f.searched(60000));
    QCOMPARE(d->selection.page, 0);
    QCOMPARE(f.doc.text(d->selection), QStringLiteral("Q42"));
    QVERIFY(d->selectionRect.isValid());
    QVERIFY2(turnsAtHit > 0, "the event loop stood still during the search");

    // The stepping search of the find field alike.
    f.view.findNext(QStringLiteral("U2"), 0);
    QCOMPARE(d->selection.page, 0);
    QVERIFY(f.searched(60000));
    QCOMPARE(d->selection.page, kLongSearchPages - 1);
}

void QPdfViewTest::newerSearchReplacesTheOlder()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_longSearch));
    QPdfViewPrivate* d = f.d();
    // Records every page the view moved to, to show it never went to page 0, where the abandoned
    // Q42 hit was.
    QSignalSpy shownPages(f.view.pageNavigation(), &QPdfPageNavigation::currentPageChanged);

    // A pin clicked while the search for the one before still runs.
    f.view.findText(QStringLiteral("Q42"), 0, true);
    // Asked before the Q42 search ends: only U2's search may finish and be shown.
    f.view.findText(QStringLiteral("U2"), 0, true);
    QVERIFY(f.searched(60000));
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(f.searches.count(), 1);
    QCOMPARE(d->selection.page, kLongSearchPages - 1);
    QCOMPARE(f.doc.text(d->selection), QStringLiteral("U2"));
    for (const QList<QVariant>& shown : qAsConst(shownPages))
        QVERIFY(shown.at(0).toInt() != 0);

    // A stepping search replaced by a pin search searches anew at the next
    // step.
    f.view.findNext(QStringLiteral("Q42"), 0);
    f.view.findText(QStringLiteral("U2"), 0, true);
    QVERIFY(f.searched(60000));
    QCOMPARE(d->selection.page, kLongSearchPages - 1);
    f.view.findNext(QStringLiteral("Q42"), 0);
    QVERIFY(f.searched(60000));
    QCOMPARE(d->selection.page, 0);
    QCOMPARE(f.searches.count(), 3);
}

void QPdfViewTest::steppingSearchReplacedByAnotherStepsOn()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));
    QPdfViewPrivate* d = f.d();
    // Return in the find field, then another text and Return before the
    // first search's hits came.
    f.view.findNext(QStringLiteral("R7001"), 0);
    f.view.findNext(QStringLiteral("Q42"), 0);
    QVERIFY(f.searched());
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(f.searches.count(), 1);
    QCOMPARE(d->selection.page, 1);
    // The next Return steps to the second hit, searching no more.
    f.view.findNext(QStringLiteral("Q42"), 0);
    QCOMPARE(d->selection.page, 4);
    f.view.findNext(QStringLiteral("Q42"), 0);
    QCOMPARE(d->selection.page, 1);
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(f.searches.count(), 1);
}

void QPdfViewTest::searchOnceAskedWhileTheFileOpensRunsWhenOpen_data()
{
    // The empty row only lets the file open; the others close it, load another file, or ask a
    // second search once while it opens.
    QTest::addColumn<QString>("then");
    QTest::newRow("opens") << QString();
    QTest::newRow("closed meanwhile") << QStringLiteral("close");
    QTest::newRow("another file meanwhile") << QStringLiteral("load");
    QTest::newRow("newer search meanwhile") << QStringLiteral("search");
}

void QPdfViewTest::searchOnceAskedWhileTheFileOpensRunsWhenOpen()
{
    QFETCH(QString, then);
    // The search file with every page carrying 3 MiB it must read to open:
    // load() returns while it still opens.
    QFile plain(m_search);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    // Pads each of the 8 pages with 3 << 20 = 3,145,728 bytes, about 24 MiB in all, so load()
    // returns while the status is still Loading.
    const QString slow = writeFile(m_dir.path(), QStringLiteral("slow.pdf"),
                                   paddedPagesPdf(plain.readAll(), 8, 3 << 20));
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.show());
    QPdfViewPrivate* d = f.d();
    QCOMPARE(f.doc.load(slow), QPdfDocument::NoError);
    QCOMPARE(f.doc.status(), QPdfDocument::Loading);

    // Asked while the file opens: no hit yet.
    f.view.findText(QStringLiteral("Q42"), 0, true);
    QCOMPARE(d->selection.start, -1);
    if (then == QLatin1String("close")) {
        f.doc.close();
    } else if (then == QLatin1String("load")) {
        QCOMPARE(f.doc.load(m_three), QPdfDocument::NoError);
    } else if (then == QLatin1String("search")) {
        f.view.findText(QStringLiteral("U2"), 0, true);
    }
    if (then.isEmpty() || then == QLatin1String("search")) {
        // Searched once the file is open: the hit on the highest page.
        QTRY_COMPARE_WITH_TIMEOUT(f.searches.count(), 1, 60000);
        QCOMPARE(f.doc.status(), QPdfDocument::Ready);
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(f.searches.count(), 1);
        // Without a newer search the highest Q42 page is 4; the newer U2 search replaces it and
        // finds only page 7.
        QCOMPARE(d->selection.page, then.isEmpty() ? 4 : 7);
        QCOMPARE(f.doc.text(d->selection),
                 then.isEmpty() ? QStringLiteral("Q42") : QStringLiteral("U2"));
        QVERIFY(d->selectionRect.isValid());
    } else {
        // A pin of the file given up is not searched in the next.
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(f.searches.count(), 0);
        QCOMPARE(d->selection.start, -1);
    }
}

void QPdfViewTest::staleSearchResultIsIgnored()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));
    QPdfViewPrivate* d = f.d();

    f.view.findText(QStringLiteral("U2"), 0, true);
    QVERIFY(f.searched());
    // The id of the one search the view started and has finished with.
    const quint64 id = f.searches.first().at(0).value<quint64>();
    QCOMPARE(d->selection.page, 7);
    const QRect outline = d->selectionRect;

    // Hits of a search the view did not start, or no longer waits for.
    const QList<QPdfDocument::TextSelection> elsewhere{{4, 0, 3}};
    // Fake hits on page 4 under three ids: the finished search's own, one the view never started,
    // and 0. The view must ignore all three.
    for (quint64 other : {id, id + 1, quint64(0)})
        emit f.doc.findFinished(other, elsewhere);
    QCOMPARE(d->selection.page, 7);
    QCOMPARE(d->selectionRect, outline);
    QVERIFY(d->searchResults.isEmpty());
}

void QPdfViewTest::closingOrLoadingCancelsTheSearch_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close") << QStringLiteral("close");
    QTest::newRow("load another file") << QStringLiteral("load");
    QTest::newRow("view given another document") << QStringLiteral("document");
}

void QPdfViewTest::closingOrLoadingCancelsTheSearch()
{
    QFETCH(QString, how);
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_longSearch));
    QPdfDocument other;
    QCOMPARE(other.load(m_three), QPdfDocument::NoError);
    QPdfViewPrivate* d = f.d();

    // A search once and a stepping search are both running when the file is given up.
    f.view.findText(QStringLiteral("Q42"), 0, true);
    f.view.findNext(QStringLiteral("Q42"), 0);
    if (how == QLatin1String("close")) {
        f.doc.close();
    } else if (how == QLatin1String("load")) {
        QCOMPARE(f.doc.load(m_three), QPdfDocument::NoError);
    } else {
        f.view.setDocument(&other);
    }
    // The search was given up: nothing arrives, nothing is outlined.
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(f.searches.count(), 0);
    QCOMPARE(d->selection.start, -1);
    QVERIFY(!d->selectionRect.isValid());
    QVERIFY(d->searchResults.isEmpty());
    QVERIFY(d->searchText.isEmpty());
    // The view searches the file it shows now.
    QPdfDocument* shown = f.view.document();
    QSignalSpy shownFinished(shown, &QPdfDocument::findFinished);
    f.view.findText(QStringLiteral("Beta1"), 0, true);
    // Searches only run on a ready document; the closed one must give no hit.
    if (shown->status() == QPdfDocument::Ready) {
        QVERIFY(shownFinished.wait());
        QCOMPARE(d->selection.page, 1);
    } else {
        QCOMPARE(d->selection.start, -1);
    }
}

void QPdfViewTest::pagesAreRenderedAtTheirLaidOutSize()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_firstPageRule));
    QPdfViewPrivate* d = f.d();
    QTRY_VERIFY(d->pageIsDrawn(0));
    // Page 0's laid-out size from the first layout row; page 1 starts at y 802, below the
    // 600-pixel viewport, and is never requested.
    QCOMPARE(imageAtLayoutSize(f, 0).size(), QSize(1120, 793));
    QVERIFY(imagesOf(f, 1).isEmpty()); // below the viewport, not requested
}

void QPdfViewTest::pagesRenderOffTheGuiThread()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.show());
    // The view renders through a QPdfPageRenderer child, in the multi-threaded mode by default.
    QPdfPageRenderer* renderer = f.view.findChild<QPdfPageRenderer*>();
    QVERIFY(renderer);
    QCOMPARE(renderer->renderMode(), QPdfPageRenderer::MultiThreadedRenderMode);
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);
    QCOMPARE(f.doc.load(m_three), QPdfDocument::NoError);
    // Painting asks for the page and returns at once: the image comes later.
    f.view.viewport()->repaint();
    QCOMPARE(rendered.count(), 0);
    QTRY_VERIFY(f.d()->pageIsDrawn(0));
}

void QPdfViewTest::cacheIsBoundedInBytes()
{
    // Exactly one 200 x 133 page in view at a time.
    PdfViewFixture f(QSize(300, 133));
    QVERIFY(f.open(m_many));
    QPdfViewPrivate* d = f.d();
    // Four screens of 300 x 133 pixels: room for six page images.
    d->tileCacheFloorBytes = 0;
    const qint64 ceiling = d->tileCacheCeiling();
    QCOMPARE(ceiling, qint64(4 * 300 * 133 * 4));
    QPdfPageRenderer* renderer = f.view.findChild<QPdfPageRenderer*>();
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);

    // Scrolling each of pages 0 to 9 to the top renders each once, and the cache must never pass
    // the ceiling.
    for (int page = 0; page < 10; ++page) {
        f.view.verticalScrollBar()->setValue(f.geometryOf(page).y());
        QTRY_VERIFY(d->pageIsDrawn(page));
        QVERIFY(d->tileCacheBytes <= ceiling);
    }
    QCOMPARE(rendered.count(), 10);
    qint64 bytes = 0;
    for (auto it = d->tileCache.cbegin(); it != d->tileCache.cend(); ++it)
        bytes += it.value().image.sizeInBytes();
    // The running byte count must equal the sum of the cached images' sizes.
    QCOMPARE(d->tileCacheBytes, bytes);
    // The least recently drawn went first.
    QVERIFY(imagesOf(f, 0).isEmpty());
    QVERIFY(!imagesOf(f, 9).isEmpty());
    QVERIFY(!imagesOf(f, 8).isEmpty());

    f.view.verticalScrollBar()->setValue(0);
    // Page 0 was evicted, so coming back renders it again as the eleventh delivery.
    QTRY_COMPARE(rendered.count(), 11);
    QCOMPARE(rendered.last().at(0).toInt(), 0);
    QTRY_VERIFY(d->pageIsDrawn(0));
    QVERIFY(d->tileCacheBytes <= ceiling);
}

void QPdfViewTest::zoomShowsTheOldImageUntilTheNewArrives()
{
    PdfViewFixture f(QSize(1000, 600));
    QVERIFY(f.open(m_three));
    QPdfViewPrivate* d = f.d();
    QVERIFY(settle(f));
    // Renders wait in the event loop from here on, so what a paint shows
    // before them is what the view had.
    f.view.findChild<QPdfPageRenderer*>()->setRenderMode(
        QPdfPageRenderer::SingleThreadedRenderMode);

    // About the view's top-left corner: the word stays in view.
    f.view.zoomAt(1.5, QPoint(0, 0));
    QVERIFY(!d->pageIsDrawn(0));
    // "Alpha0" at (40, 60) points, 10-point type: at 1.5 times 96 dpi it
    // lies near (80, 120) pixels from the page's corner.
    const QRect word = QRect(QPoint(80, 100), QSize(80, 25))
                           .translated(f.geometryOf(0).topLeft() - d->viewport.topLeft());
    const QImage before = f.view.viewport()->grab().toImage();
    // Ink where the word lies shows the old image drawn scaled while the new one is pending.
    QVERIFY(inkPixels(before, word) > 20);

    QTRY_VERIFY(d->pageIsDrawn(0));
    QCOMPARE(imageAtLayoutSize(f, 0).size(), QSize(1200, 1500));
    const QImage after = f.view.viewport()->grab().toImage();
    QVERIFY(inkPixels(after, word) > 20);

    // In CustomZoom a resize keeps the images.
    f.view.resize(700, 500);
    QTRY_COMPARE(f.view.viewport()->size(), QSize(700, 500));
    QVERIFY(!imageAtLayoutSize(f, 0).isNull());
}

void QPdfViewTest::pinSearchOutlinesBeforeThePageIsDrawn()
{
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_search));
    QPdfViewPrivate* d = f.d();
    // Renders now wait for the event loop, so when the search result arrives page 4 is still
    // undrawn.
    f.view.findChild<QPdfPageRenderer*>()->setRenderMode(
        QPdfPageRenderer::SingleThreadedRenderMode);

    f.view.findText(QStringLiteral("Q42"), 0, true);
    // Renders wait in the event loop: the wait ends as the hit comes.
    QVERIFY(f.searched());
    QCOMPARE(d->selection.page, 4);
    QVERIFY(!d->pageIsDrawn(4));
    const QImage shot = f.view.viewport()->grab().toImage();
    const QRect outline = d->selectionRect.translated(-d->viewport.topLeft());
    QVERIFY(QRect(QPoint(0, 0), shot.size()).contains(outline));
    // Its top edge is drawn on the still blank page.
    QVERIFY(qGray(shot.pixel(outline.center().x(), outline.top())) < 100);
    QCOMPARE(QColor(shot.pixel(outline.center().x(), outline.top() - 3)), QColor(Qt::white));
    QVERIFY(!d->pageIsDrawn(4));
    QTRY_VERIFY(d->pageIsDrawn(4));
}

void QPdfViewTest::zoomIsBounded_data()
{
    QTest::addColumn<qreal>("step");
    QTest::addColumn<qreal>("bound");
    // Sixty steps of the square root of 2 would multiply the zoom by 2^30 either way; the view
    // must stop at its limits.
    QTest::newRow("60 presses in") << M_SQRT2 << qreal(QPdfViewPrivate::kMaxZoomFactor);
    QTest::newRow("60 presses out") << 1 / M_SQRT2 << qreal(QPdfViewPrivate::kMinZoomFactor);
}

void QPdfViewTest::zoomIsBounded()
{
    QFETCH(qreal, step);
    QFETCH(qreal, bound);
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_three));
    QPdfPageRenderer* renderer = f.view.findChild<QPdfPageRenderer*>();
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);
    for (int press = 0; press < 60; ++press) {
        f.view.setZoomFactor(f.view.zoomFactor() * step);
        f.view.viewport()->repaint();
    }
    QCOMPARE(f.view.zoomFactor(), bound);
    // The limits lie within 1/16 and 16.
    QVERIFY(f.view.zoomFactor() >= 1.0 / 16 && f.view.zoomFactor() <= 16);
    // Three 600 x 750 point pages at 16 times 96 dpi: 12,800 x 16,000 px.
    const QRect page = f.geometryOf(2);
    QVERIFY(page.width() > 0 && page.height() > 0);
    // The widest the page can be laid out; every render delivered while settling must stay within
    // the pixel limit.
    QCOMPARE(page.width(), qRound(600 * 96.0 / 72 * bound));
    QVERIFY(f.view.verticalScrollBar()->maximum() >= 0);
    QVERIFY(settle(f));
    for (const QList<QVariant>& args : qAsConst(rendered)) {
        const QImage image = args.at(2).value<QImage>();
        QVERIFY(qint64(image.width()) * image.height() <= QPdfViewPrivate::kMaxImagePixels);
    }
}

void QPdfViewTest::zoomKeepsThePointInPlace_data()
{
    QTest::addColumn<qreal>("startZoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<int>("steps"); // of the square root of 2, in or out
    QTest::addColumn<QPoint>("at"); // viewport position kept; (-1, -1): the middle
    const QPoint middle(-1, -1);
    // Three pages of 600 x 750 points in a 600 x 400 viewport.
    QTest::newRow("x4 from the top") << 1.0 << QPoint(0, 0) << 4 << middle;
    QTest::newRow("x4 in the middle of the first page") << 1.0 << QPoint(100, 300) << 4 << middle;
    QTest::newRow("x4 on the second page") << 2.0 << QPoint(700, 2500) << 4 << middle;
    QTest::newRow("out to a quarter") << 4.0 << QPoint(1000, 1500) << -4 << middle;
    QTest::newRow("one step in") << 1.5 << QPoint(250, 900) << 1 << middle;
    QTest::newRow("about a corner of the view") << 1.0 << QPoint(100, 300) << 3 << QPoint(40, 30);
    QTest::newRow("about a point low on the right")
        << 2.0 << QPoint(300, 600) << 2 << QPoint(560, 380);
}

void QPdfViewTest::zoomKeepsThePointInPlace()
{
    QFETCH(qreal, startZoom);
    QFETCH(QPoint, scroll);
    QFETCH(int, steps);
    QFETCH(QPoint, at);
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_three));
    f.view.setZoomFactor(startZoom);
    f.view.horizontalScrollBar()->setValue(scroll.x());
    f.view.verticalScrollBar()->setValue(scroll.y());
    QCOMPARE(f.d()->viewport.topLeft(), scroll);
    // (300, 200) is the middle of the 600 x 400 viewport.
    const QPoint kept = at == QPoint(-1, -1) ? QPoint(300, 200) : at;
    const PagePointF before = f.pointAt(kept);
    QVERIFY(before.page >= 0);

    // For example 2.0 with 4 steps gives 2 x (√2)^4 = 8, and 4.0 with -4 steps gives 1.
    const qreal zoom = startZoom * std::pow(M_SQRT2, steps);
    // setZoomFactor keeps the middle of the view in place; zoomAt keeps the given point.
    if (at == QPoint(-1, -1))
        f.view.setZoomFactor(zoom);
    else
        f.view.zoomAt(zoom, at);
    QCOMPARE(f.view.zoomFactor(), zoom);
    const PagePointF after = f.pointAt(kept);
    QCOMPARE(after.page, before.page);
    // Within a pixel of the new scale: the scroll position is whole pixels.
    const qreal pixel = 1 / f.d()->pageScale(after.page);
    QVERIFY2(std::abs(after.point.x() - before.point.x()) <= pixel
                 && std::abs(after.point.y() - before.point.y()) <= pixel,
             qPrintable(QStringLiteral("(%1, %2) moved to (%3, %4)")
                            .arg(before.point.x())
                            .arg(before.point.y())
                            .arg(after.point.x())
                            .arg(after.point.y())));
}

void QPdfViewTest::zoomKeepsAnOutlineInSightOnlyWhenItWas_data()
{
    QTest::addColumn<bool>("inSight");
    QTest::newRow("hit near the edge of the view") << true;
    QTest::newRow("hit scrolled out of sight") << false;
}

void QPdfViewTest::zoomKeepsAnOutlineInSightOnlyWhenItWas()
{
    QFETCH(bool, inSight);
    PdfViewFixture f(QSize(600, 400));
    QVERIFY(f.open(m_three));
    QPdfViewPrivate* d = f.d();
    // Alpha1 is on page 1, at (40, 60) points.
    f.view.findText(QStringLiteral("Alpha1"), 0, true);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.page, 1);
    // The word at (40, 60) points on the second page: at the view's
    // top-left corner, or a page away from it.
    const QRect outline = d->selectionRect;
    f.view.horizontalScrollBar()->setValue(0);
    // 20 pixels above the outline keeps it in view; 1000 pixels below its top puts it out of
    // sight.
    f.view.verticalScrollBar()->setValue(inSight ? outline.top() - 20 : outline.top() + 1000);
    QCOMPARE(d->selectionRect.intersects(d->viewport), inSight);
    const QPoint middle(300, 200);
    const PagePointF before = f.pointAt(middle);

    // setZoomFactor zooms about the middle of the view.
    f.view.setZoomFactor(2.0);
    if (inSight) {
        // Pushed out by the zoom, brought back.
        QVERIFY(d->viewport.contains(d->selectionRect));
    } else {
        // The view stays on what the user scrolled to.
        QVERIFY(!d->selectionRect.intersects(d->viewport));
        const PagePointF after = f.pointAt(middle);
        QCOMPARE(after.page, before.page);
        QVERIFY(std::abs(after.point.y() - before.point.y()) <= 1);
    }
}

void QPdfViewTest::hostilePageSizesStayBounded_data()
{
    QTest::addColumn<QByteArray>("mediaBox");
    QTest::addColumn<int>("zoomPresses");
    // At 96 dpi 14,400 points is 19,200 pixels; ten presses of √2 multiply an A4 page by 32; the
    // 1.4e10 point sides are far beyond any image.
    QTest::newRow("14,400 pt square") << QByteArray("0 0 14400 14400") << 0;
    QTest::newRow("14,400 pt square zoomed in") << QByteArray("0 0 14400 14400") << 3;
    QTest::newRow("A4 zoomed in 10 times") << QByteArray("0 0 595 842") << 10;
    QTest::newRow("1.4e10 pt high") << QByteArray("0 0 600 14000000000") << 0;
    QTest::newRow("1.4e10 pt wide zoomed in") << QByteArray("0 0 14000000000 600") << 4;
}

void QPdfViewTest::hostilePageSizesStayBounded()
{
    QFETCH(QByteArray, mediaBox);
    QFETCH(int, zoomPresses);
    // Every row writes the same hostile.pdf anew.
    const QString file =
        writeFile(m_dir.path(), QStringLiteral("hostile.pdf"), pageOfMediaBox(mediaBox));
    PdfViewFixture f(QSize(800, 600));
    QVERIFY(f.show());
    QPdfPageRenderer* renderer = f.view.findChild<QPdfPageRenderer*>();
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);
    QCOMPARE(f.doc.load(file), QPdfDocument::NoError);
    for (int press = 0; press < zoomPresses; ++press) {
        f.view.setZoomFactor(f.view.zoomFactor() * M_SQRT2);
        f.view.viewport()->repaint();
    }
    QPdfViewPrivate* d = f.d();
    const QRect page = f.geometryOf(0);
    QVERIFY(page.width() > 0 && page.height() > 0);
    // The margins make the document taller than the page, so the sizes did not overflow.
    QVERIFY(d->documentLayout.documentSize.height() > page.height());
    QVERIFY(f.view.verticalScrollBar()->maximum() > 0
            || f.view.horizontalScrollBar()->maximum() > 0);
    QVERIFY(settle(f));
    QVERIFY(rendered.count() > 0);
    for (const QList<QVariant>& args : qAsConst(rendered)) {
        const QImage image = args.at(2).value<QImage>();
        QVERIFY(qint64(image.width()) * image.height() <= QPdfViewPrivate::kMaxImagePixels);
    }
    // However large the page, the cache stays within its ceiling.
    QVERIFY(d->tileCacheBytes <= d->tileCacheCeiling());
}

void QPdfViewTest::largePagesAreDrawnInTilesInView()
{
    // 14,400 points square with a word near its top-left corner: at 96 dpi
    // 19,200 pixels a side, drawn sharp but only where it is in f.view.
    const QString file = writeFile(m_dir.path(), QStringLiteral("large.pdf"),
                                   pageOfMediaBox("0 0 14400 14400", 14400 - 60));
    PdfViewFixture f(QSize(800, 600));
    QVERIFY(f.open(file));
    QPdfViewPrivate* d = f.d();
    const QRect page = f.geometryOf(0);
    // 14,400 x 96 / 72 = 19,200 pixels a side at zoom 1.
    QCOMPARE(page.size(), QSize(19200, 19200));
    QVERIFY(settle(f));

    // Each image is a tile of the page at its full size; together they
    // cover the part in view and little more.
    QRegion covered;
    qint64 pixels = 0;
    for (auto it = d->tileCache.cbegin(); it != d->tileCache.cend(); ++it) {
        // Every tile belongs to the page at its full size and is at most one tile side square, its
        // image exactly the area's size.
        QCOMPARE(it.key().pageSize, page.size());
        QVERIFY(it.key().area.width() <= QPdfViewPrivate::kTileSide);
        QVERIFY(it.key().area.height() <= QPdfViewPrivate::kTileSide);
        QCOMPARE(it.value().image.size(), it.key().area.size());
        covered += it.key().area.translated(page.topLeft());
        pixels += qint64(it.key().area.width()) * it.key().area.height();
    }
    QVERIFY(covered.contains(page & d->viewport));
    // At most four tiles' worth of pixels in all, not the whole page.
    QVERIFY(pixels <= 4 * QPdfViewPrivate::kTileSide * QPdfViewPrivate::kTileSide);

    // The word, drawn at full resolution: 12-point type is 16 pixels high.
    const QImage shot = f.view.viewport()->grab().toImage();
    // The word at x 40 points (about 53 pixels) and 80 pixels from the top lies inside this box in
    // page pixels.
    const QRect word =
        QRect(QPoint(50, 60), QSize(50, 25)).translated(page.topLeft() - d->viewport.topLeft());
    QVERIFY(inkPixels(shot, word) > 30);

    // Far down the page only the tiles there are drawn.
    const QRect first = (page & d->viewport).translated(-page.topLeft());
    f.view.verticalScrollBar()->setValue(10000);
    f.view.horizontalScrollBar()->setValue(9000);
    QVERIFY(settle(f));
    const QRect second = (page & d->viewport).translated(-page.topLeft());
    QVERIFY(!second.intersects(first));
    // After the scroll every cached tile still touches one of the two areas viewed.
    for (auto it = d->tileCache.cbegin(); it != d->tileCache.cend(); ++it)
        QVERIFY(it.key().area.intersects(first) || it.key().area.intersects(second));
}

void QPdfViewTest::notReadyDocumentShowsNothing()
{
    PdfViewFixture f(QSize(400, 300));
    QVERIFY(f.show());
    QPdfPageRenderer* renderer = f.view.findChild<QPdfPageRenderer*>();
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);
    QSignalSpy selected(&f.view, &QPdfView::textSelectionChanged);

    QPdfViewPrivate* d = f.d();
    // Without a document the size is (-1, -1) and there are no page rectangles.
    QCOMPARE(d->documentLayout.documentSize, QSize(-1, -1));
    QVERIFY(d->documentLayout.pageGeometries.isEmpty());
    // A shape that neither hovering over text nor paper would choose, to show the hover leaves it
    // alone.
    f.view.setCursor(Qt::CrossCursor);
    f.hover(QPoint(200, 150));
    f.doubleClick(QPoint(200, 150));
    f.view.findNext(QStringLiteral("R1"), 0);
    const QImage shot = f.view.viewport()->grab().toImage();
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(rendered.count(), 0);
    QCOMPARE(f.searches.count(), 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(f.view.cursor().shape(), Qt::CrossCursor);
    // The whole viewport is the dark ground.
    const QRgb dark = f.view.palette().color(QPalette::Dark).rgb();
    QCOMPARE(shot.pixel(5, 5), dark);
    QCOMPARE(shot.pixel(200, 150), dark);
    QCOMPARE(shot.pixel(shot.width() - 1, shot.height() - 1), dark);
}

void QPdfViewTest::brokenOrLockedFileShowsNothing_data()
{
    QTest::addColumn<QString>("file");
    // "broken" and "missing" are markers the test turns into files; the locked file is checked in.
    QTest::newRow("broken") << QStringLiteral("broken");
    QTest::newRow("locked") << kDataDir + QStringLiteral("/userpassword.pdf");
    QTest::newRow("missing") << QStringLiteral("missing");
}

void QPdfViewTest::brokenOrLockedFileShowsNothing()
{
    QFETCH(QString, file);
    if (file == QLatin1String("broken"))
        file = writeFile(m_dir.path(), QStringLiteral("broken.pdf"),
                         QByteArray("%PDF-1.4\n1 0 obj <<< garbage\n"));
    else if (file == QLatin1String("missing"))
        file = m_dir.filePath(QStringLiteral("missing.pdf"));

    PdfViewFixture f(QSize(400, 300));
    QVERIFY(f.show());
    // A ready file first, so there is a layout and a cache that the failed load must clear.
    QCOMPARE(f.doc.load(m_three), QPdfDocument::NoError); // something shown first
    QSignalSpy selected(&f.view, &QPdfView::textSelectionChanged);

    // The return value differs by row, so the status is checked instead.
    f.doc.load(file);
    QVERIFY(f.doc.status() != QPdfDocument::Ready);
    QPdfViewPrivate* d = f.d();
    QVERIFY(d->documentLayout.pageGeometries.isEmpty());
    QVERIFY(d->tileCache.isEmpty());
    QCOMPARE(f.view.pageNavigation()->pageCount(), 0);
    f.doubleClick(QPoint(200, 100));
    f.hover(QPoint(200, 100));
    f.view.findText(QStringLiteral("Alpha0"), 0, true);
    f.view.findNext(QStringLiteral("Alpha0"), 0);
    const QImage shot = f.view.viewport()->grab().toImage();
    QCOMPARE(shot.pixel(200, 100), f.view.palette().color(QPalette::Dark).rgb());
    QCOMPARE(selected.count(), 0);
}

void QPdfViewTest::hoverAndOutlineDoNotWaitForARender()
{
    PdfViewFixture f(QSize(400, 300));
    QVERIFY(f.show());
    QVERIFY(f.open(m_three));
    const QPdfDocument::TextSelection word = f.doc.findOnce(QStringLiteral("Alpha0"));
    // Finding the word reads page 0's text now, before the render holds the document.
    QCOMPARE(word.page, 0); // its page's text is read now
    const QPoint at = f.widgetPosOf(0, f.centreOf(word));
    f.view.setCursor(Qt::CrossCursor);

    // A render paused on purpose while it holds the document.
    PausedRender render(f.doc, 0);

    // Hover and outline run while the render is paused; each must finish without waiting for the
    // document.
    f.hover(at);
    const Qt::CursorShape shape = f.view.cursor().shape();
    QPdfViewPrivate* d = f.d();
    d->selection = word;
    // The outline is computed from the selection set directly, not from a search or click.
    d->updateSelectionRect();
    const QRect outline = d->selectionRect;

    QVERIFY(render.resume());
    // Checked only after resume(), so a failing check, which returns from the test, cannot leave
    // before the render is resumed.
    QCOMPARE(shape, Qt::IBeamCursor);
    QVERIFY(!outline.isNull());
}

NORVANE_TEST_MAIN(QPdfViewTest)
#include "qpdfviewtest.moc"
