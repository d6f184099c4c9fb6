#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfpagerenderer.h"
#include "pdf/qpdfview.h"
#include "pdf/qpdfview_p.h"

#include "support/pdftestfiles.h"
#include "support/pdfviewfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfTestFiles;

namespace {

const QString kDataDir = QStringLiteral(NORVANE_PDF_TEST_DATA);

// A view whose viewport is exactly `viewport` pixels, at 96 dots per inch
// whatever the test screen says.
void prepare(QPdfView& view, QSize viewport)
{
    QPdfViewPrivate::get(&view)->screenResolution = 96.0 / 72.0;
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(viewport);
}

bool showView(QPdfView& view)
{
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

QRect geometryOf(QPdfView& view, int page)
{
    return QPdfViewPrivate::get(&view)->documentLayout.pageGeometries.value(page);
}

// The viewport position of a point given in page points from the page's
// top-left corner, at the page's drawn scale.
QPoint widgetPosOf(QPdfView& view, int page, const QPointF& topLeftPoints)
{
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    const qreal s = d->pageScale(page);
    const QRect g = geometryOf(view, page);
    return QPoint(g.x() + int(topLeftPoints.x() * s), g.y() + int(topLeftPoints.y() * s)) - d->viewport.topLeft();
}

// The centre of the first rectangle of a found word, in top-left points.
QPointF centreOf(const QPdfDocument& doc, const QPdfDocument::TextSelection& sel)
{
    const QVector<QRectF> rects = doc.getTextRects(sel.page, sel.start, sel.end - sel.start);
    return rects.isEmpty() ? QPointF(-1000, -1000) : rects.first().center();
}

void doubleClick(QPdfView& view, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, pos, view.viewport()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

void hover(QPdfView& view, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

QList<QRect> geometries(QPdfView& view)
{
    return QPdfViewPrivate::get(&view)->documentLayout.pageGeometries.values();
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

    void searchOnceShowsTheHighestPage();
    void findNextAndPrevCycle();
    void searchForNothingChangesNothing();
    void newDocumentClearsSelectionAndSearch();

    void pagesAreRenderedAtTheirLaidOutSize();
    void cacheDropsTheOldestAfter21Pages();
    void zoomRendersAnew();

    void notReadyDocumentShowsNothing();
    void brokenOrLockedFileShowsNothing_data();
    void brokenOrLockedFileShowsNothing();

private:
    QString m_firstPageRule;
    QString m_one;
    QString m_three;
    QString m_search;
    QString m_many;
    QTemporaryDir m_dir;
};

void QPdfViewTest::initTestCase()
{
    QVERIFY(m_dir.isValid());

    Page wide;
    wide.size = {1190, 842};
    wide.words = {{QStringLiteral("Wide0 sheet"), {600, 400}, 10}};
    Page narrow;
    narrow.size = {842, 595};
    narrow.words = {{QStringLiteral("Narrow1"), {100, 100}, 10}};
    m_firstPageRule = writeFile(m_dir.path(), QStringLiteral("firstpage.pdf"), makePdf({wide, narrow}));

    m_one = writeFile(m_dir.path(), QStringLiteral("one.pdf"), makePdf(equalPages(1, {600, 450})));

    QList<Page> three = equalPages(3, {600, 750});
    for (int i = 0; i < 3; ++i)
        three[i].words = {{QStringLiteral("Alpha%1 Beta%1 Gamma%1").arg(i), {40, 60}, 10}};
    m_three = writeFile(m_dir.path(), QStringLiteral("three.pdf"), makePdf(three));

    QStringList searchTexts;
    for (int i = 0; i < 8; ++i)
        searchTexts << QString();
    searchTexts[1] = QStringLiteral("Q42 filler");
    searchTexts[2] = QStringLiteral("R7001 C1");
    searchTexts[4] = QStringLiteral("Q42 R2");
    searchTexts[5] = QStringLiteral("R7001 R7001");
    searchTexts[7] = QStringLiteral("U2 R7001");
    m_search = writeFile(m_dir.path(), QStringLiteral("search.pdf"), makePdf(equalPages(8, {300, 375}, searchTexts)));

    QStringList manyTexts;
    for (int i = 0; i < 25; ++i)
        manyTexts << QStringLiteral("Sheet%1").arg(i);
    m_many = writeFile(m_dir.path(), QStringLiteral("many.pdf"), makePdf(equalPages(25, {150, 100}, manyTexts)));
}

void QPdfViewTest::layout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pageMode");
    QTest::addColumn<int>("zoomMode");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QList<QRect>>("pages");
    QTest::addColumn<QSize>("documentSize");

    // Page 1 is 1123 x 793; page 0 would be 1587 x 1123 and is scaled into
    // page 1's size.
    QTest::newRow("wide first page shrunk") << m_firstPageRule << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom)
                                            << 1.0 << QList<QRect>{{7, 6, 1120, 793}, {6, 802, 1123, 793}}
                                            << QSize(1135, 1604);
    QTest::newRow("wide first page alone") << m_firstPageRule << int(QPdfView::SinglePage)
                                           << int(QPdfView::CustomZoom) << 1.0 << QList<QRect>{{6, 6, 1587, 1123}}
                                           << QSize(1599, 1138);
    // Narrower than the viewport: centred at (max(812, 1000) - 800) / 2.
    QTest::newRow("one page own size") << m_one << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom) << 1.0
                                       << QList<QRect>{{100, 6, 800, 600}} << QSize(812, 615);
    QTest::newRow("three pages") << m_three << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom) << 1.0
                                 << QList<QRect>{{100, 6, 800, 1000}, {100, 1009, 800, 1000}, {100, 2012, 800, 1000}}
                                 << QSize(812, 3021);
    QTest::newRow("single page mode") << m_three << int(QPdfView::SinglePage) << int(QPdfView::CustomZoom) << 1.0
                                      << QList<QRect>{{100, 6, 800, 1000}} << QSize(812, 1015);
    QTest::newRow("zoom 2") << m_one << int(QPdfView::MultiPage) << int(QPdfView::CustomZoom) << 2.0
                            << QList<QRect>{{6, 6, 1600, 1200}} << QSize(1612, 1215);
    // 988 / 800 of (800, 600).
    QTest::newRow("fit to width") << m_one << int(QPdfView::MultiPage) << int(QPdfView::FitToWidth) << 1.0
                                  << QList<QRect>{{6, 6, 988, 741}} << QSize(1000, 756);
    // (800, 600) scaled into (988, 597).
    QTest::newRow("fit in view") << m_one << int(QPdfView::MultiPage) << int(QPdfView::FitInView) << 1.0
                                 << QList<QRect>{{102, 6, 796, 597}} << QSize(808, 612);
}

void QPdfViewTest::layout()
{
    QFETCH(QString, file);
    QFETCH(int, pageMode);
    QFETCH(int, zoomMode);
    QFETCH(qreal, zoom);
    QFETCH(QList<QRect>, pages);
    QFETCH(QSize, documentSize);

    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::PageMode(pageMode));
    view.setZoomMode(QPdfView::ZoomMode(zoomMode));
    view.setZoomFactor(zoom);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(file), QPdfDocument::NoError);

    QCOMPARE(geometries(view), pages);
    QCOMPARE(QPdfViewPrivate::get(&view)->documentLayout.documentSize, documentSize);
}

void QPdfViewTest::scrollBarsCoverTheDocument()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);
    QCOMPARE(view.verticalScrollBar()->maximum(), 3021 - 600);
    QCOMPARE(view.verticalScrollBar()->pageStep(), 600);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);

    view.resize(500, 400);
    QTRY_COMPARE(view.viewport()->width(), 500);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 812 - 500);
    QCOMPARE(view.verticalScrollBar()->maximum(), 3021 - 400);
    // Narrower than the pages: the pages start at the left margin.
    QCOMPARE(geometryOf(view, 0).x(), 6);
}

void QPdfViewTest::currentPageFollowsTheLine_data()
{
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<int>("currentPage");
    // The line is rows y + 240 and y + 241; page 0 ends at row 1005 and
    // page 1 starts at 1009.
    QTest::newRow("top") << 0 << 0;
    QTest::newRow("line on the last rows of page 0") << 764 << 0;
    QTest::newRow("line in the spacing") << 766 << 0;
    QTest::newRow("line touches page 1") << 768 << 1;
    QTest::newRow("page 2") << 1800 << 2;
}

void QPdfViewTest::currentPageFollowsTheLine()
{
    QFETCH(int, scrollY);
    QFETCH(int, currentPage);
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);

    view.verticalScrollBar()->setValue(1200); // away first, so each row starts from page 1
    view.verticalScrollBar()->setValue(scrollY);
    QCOMPARE(view.pageNavigation()->currentPage(), currentPage);
    // Moving the navigation from the scroll position does not scroll back.
    QCOMPARE(view.verticalScrollBar()->value(), scrollY);
}

void QPdfViewTest::navigationScrollsToThePage()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);
    view.pageNavigation()->setCurrentPage(2);
    QCOMPARE(view.verticalScrollBar()->value(), 2012);
    view.pageNavigation()->goToPreviousPage();
    QCOMPARE(view.verticalScrollBar()->value(), 1009);
    QCOMPARE(view.pageNavigation()->currentPage(), 1);
}

void QPdfViewTest::settersSignalOnlyOnChange()
{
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
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);
    QSignalSpy spy(&view, &QPdfView::textSelectionChanged);

    const QPdfDocument::TextSelection beta = doc.findOnce(QStringLiteral("Beta0"));
    QCOMPARE(beta.page, 0);
    doubleClick(view, widgetPosOf(view, 0, centreOf(doc, beta)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Beta0"));

    // Outlined: the word's first rectangle with 2 pixels around it.
    const QRectF word = doc.getTextRects(0, beta.start, beta.end - beta.start).first();
    const QRect g = geometryOf(view, 0);
    const qreal s = 96.0 / 72.0;
    const QRect outline = QPdfViewPrivate::get(&view)->selectionRect;
    const QRect r = word.toRect();
    QCOMPARE(outline.left(), g.x() + int(r.x() * s) - 2);
    QCOMPARE(outline.top(), g.y() + int(r.y() * s) - 2);
    QCOMPARE(outline.right(), g.x() + int(r.x() * s) + int(r.width() * s) + 1);
    QCOMPARE(outline.bottom(), g.y() + int(r.y() * s) + int(r.height() * s) + 1);
}

void QPdfViewTest::doubleClickOnBlankPaperClearsTheOutline()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);
    QSignalSpy spy(&view, &QPdfView::textSelectionChanged);

    doubleClick(view, widgetPosOf(view, 0, centreOf(doc, doc.findOnce(QStringLiteral("Alpha0")))));
    QCOMPARE(spy.count(), 1);
    QVERIFY(QPdfViewPrivate::get(&view)->selectionRect.isValid());

    doubleClick(view, widgetPosOf(view, 0, QPointF(400, 300))); // far from every character
    QCOMPARE(spy.count(), 1);
    QVERIFY(!QPdfViewPrivate::get(&view)->selectionRect.isValid());
}

void QPdfViewTest::doubleClickOffThePagesIsIgnored()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);
    QSignalSpy spy(&view, &QPdfView::textSelectionChanged);

    doubleClick(view, widgetPosOf(view, 0, centreOf(doc, doc.findOnce(QStringLiteral("Gamma0")))));
    const QRect outline = QPdfViewPrivate::get(&view)->selectionRect;
    QVERIFY(outline.isValid());
    doubleClick(view, QPoint(50, 100)); // left margin, beside page 0
    // The left edge of the page (x 100) at the height of the words is paper.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QPdfViewPrivate::get(&view)->selectionRect, outline);
}

void QPdfViewTest::shrunkFirstPageMapsAtItsDrawnScale()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_firstPageRule), QPdfDocument::NoError);
    QSignalSpy spy(&view, &QPdfView::textSelectionChanged);

    const QPdfDocument::TextSelection word = doc.findOnce(QStringLiteral("Wide0"));
    QCOMPARE(word.page, 0);
    const QRectF box = doc.getTextRects(0, word.start, word.end - word.start).first();
    // Where the word is drawn: page 0 is 1120 pixels for 1190 points.
    const qreal drawn = 1120.0 / 1190.0;
    const QRect g = geometryOf(view, 0);
    const QPoint onScreen = QPoint(g.x() + int(box.center().x() * drawn), g.y() + int(box.center().y() * drawn));
    doubleClick(view, onScreen - QPdfViewPrivate::get(&view)->viewport.topLeft());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Wide0"));
    // The outline sits on the drawn word, within a pixel of rounding.
    const QRect outline = QPdfViewPrivate::get(&view)->selectionRect;
    QVERIFY2(qAbs(outline.left() + 2 - (g.x() + box.x() * drawn)) <= 1.5, qPrintable(QString::number(outline.left())));
    QVERIFY2(qAbs(outline.top() + 2 - (g.y() + box.y() * drawn)) <= 1.5, qPrintable(QString::number(outline.top())));
}

void QPdfViewTest::pointerTurnsIntoIBeamOverText()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);

    hover(view, widgetPosOf(view, 0, centreOf(doc, doc.findOnce(QStringLiteral("Alpha0")))));
    QCOMPARE(view.cursor().shape(), Qt::IBeamCursor);
    hover(view, widgetPosOf(view, 0, QPointF(400, 500)));
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
    hover(view, widgetPosOf(view, 0, centreOf(doc, doc.findOnce(QStringLiteral("Alpha0")))));
    hover(view, QPoint(20, 100)); // off the pages: stays as it was
    QCOMPARE(view.cursor().shape(), Qt::IBeamCursor);
}

void QPdfViewTest::searchOnceShowsTheHighestPage()
{
    QPdfView view;
    prepare(view, QSize(600, 400));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);

    view.findText(QStringLiteral("Q42"), 0, true);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    QCOMPARE(d->selection.page, 4);
    QVERIFY(geometryOf(view, 4).contains(d->selectionRect));
    QVERIFY(d->viewport.contains(d->selectionRect));
    // A search once keeps the stepping search's state alone.
    QVERIFY(d->searchText.isNull());
}

void QPdfViewTest::findNextAndPrevCycle()
{
    QPdfView view;
    prepare(view, QSize(600, 400));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    const QString text = QStringLiteral("R7001");

    QList<int> pages;
    for (int i = 0; i < 5; ++i) {
        view.findNext(text, 0);
        pages << d->selection.page;
        QVERIFY(d->viewport.contains(d->selectionRect));
        QVERIFY(geometryOf(view, d->selection.page).contains(d->selectionRect));
    }
    QCOMPARE(pages, (QList<int>{2, 5, 7, 2, 5}));

    pages.clear();
    for (int i = 0; i < 3; ++i) {
        view.findPrev(text, 0);
        pages << d->selection.page;
    }
    QCOMPARE(pages, (QList<int>{2, 7, 5}));
}

void QPdfViewTest::searchForNothingChangesNothing()
{
    QPdfView view;
    prepare(view, QSize(600, 400));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);

    view.findNext(QStringLiteral("R7001"), 0);
    QCOMPARE(d->selection.page, 2);
    view.findNext(QStringLiteral("NOPE9"), 0);
    QCOMPARE(d->selection.page, 2); // search all without hits keeps the selection
    view.findNext(QStringLiteral("NOPE9"), 0);
    QCOMPARE(d->selection.page, 2);
    view.findText(QStringLiteral("NOPE9"), 0, true);
    QCOMPARE(d->selection.start, -1);
}

void QPdfViewTest::newDocumentClearsSelectionAndSearch()
{
    QPdfView view;
    prepare(view, QSize(600, 400));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    view.findNext(QStringLiteral("R7001"), 0);
    view.findNext(QStringLiteral("R7001"), 0);
    QCOMPARE(d->selection.page, 5);

    QCOMPARE(doc.load(m_three), QPdfDocument::NoError);
    QCOMPARE(d->selection.start, -1);
    QVERIFY(!d->selectionRect.isValid());
    QVERIFY(d->searchText.isEmpty());
    QVERIFY(d->searchResults.isEmpty());
    // The old text is searched anew in the new file, which lacks it.
    view.findNext(QStringLiteral("R7001"), 0);
    QCOMPARE(d->selection.start, -1);

    view.findNext(QStringLiteral("Beta2"), 0);
    QCOMPARE(d->selection.page, 2);
    doc.close();
    QCOMPARE(d->selection.start, -1);
    QVERIFY(d->searchResults.isEmpty());
}

void QPdfViewTest::pagesAreRenderedAtTheirLaidOutSize()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_firstPageRule), QPdfDocument::NoError);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    QTRY_VERIFY(d->pageCache.contains(0));
    QCOMPARE(d->pageCache.value(0).size(), QSize(1120, 793));
    QVERIFY(!d->pageCache.contains(1)); // below the viewport, not requested
}

void QPdfViewTest::cacheDropsTheOldestAfter21Pages()
{
    QPdfView view;
    // Exactly one 200 x 133 page in view at a time.
    prepare(view, QSize(300, 133));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_many), QPdfDocument::NoError);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    QPdfPageRenderer* renderer = view.findChild<QPdfPageRenderer*>();
    QVERIFY(renderer);
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);

    for (int page = 0; page < 22; ++page) {
        view.verticalScrollBar()->setValue(geometryOf(view, page).y());
        QTRY_VERIFY(d->pageCache.contains(page));
    }
    QCOMPARE(rendered.count(), 22);
    QCOMPARE(d->pageCache.size(), 21);
    QVERIFY(!d->pageCache.contains(0));
    QVERIFY(d->pageCache.contains(1));

    view.verticalScrollBar()->setValue(0);
    QTRY_COMPARE(rendered.count(), 23);
    QCOMPARE(rendered.last().at(0).toInt(), 0);
    QVERIFY(d->pageCache.contains(0));
    QVERIFY(!d->pageCache.contains(1));
}

void QPdfViewTest::zoomRendersAnew()
{
    QPdfView view;
    prepare(view, QSize(1000, 600));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_one), QPdfDocument::NoError);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    QTRY_VERIFY(d->pageCache.contains(0));
    view.setZoomFactor(1.5);
    QVERIFY(!d->pageCache.contains(0));
    QTRY_VERIFY(d->pageCache.contains(0));
    QCOMPARE(d->pageCache.value(0).size(), QSize(1200, 900));

    // In CustomZoom a resize keeps the images.
    view.resize(700, 500);
    QTRY_COMPARE(view.viewport()->size(), QSize(700, 500));
    QVERIFY(d->pageCache.contains(0));
}

void QPdfViewTest::notReadyDocumentShowsNothing()
{
    QPdfView view;
    prepare(view, QSize(400, 300));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QPdfPageRenderer* renderer = view.findChild<QPdfPageRenderer*>();
    QSignalSpy rendered(renderer, &QPdfPageRenderer::pageRendered);
    QSignalSpy selected(&view, &QPdfView::textSelectionChanged);

    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    QCOMPARE(d->documentLayout.documentSize, QSize(-1, -1));
    QVERIFY(d->documentLayout.pageGeometries.isEmpty());
    view.setCursor(Qt::CrossCursor);
    hover(view, QPoint(200, 150));
    doubleClick(view, QPoint(200, 150));
    view.findNext(QStringLiteral("R1"), 0);
    const QImage shot = view.viewport()->grab().toImage();
    QTest::qWait(30);
    QCOMPARE(rendered.count(), 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(view.cursor().shape(), Qt::CrossCursor);
    // The whole viewport is the dark ground.
    const QRgb dark = view.palette().color(QPalette::Dark).rgb();
    QCOMPARE(shot.pixel(5, 5), dark);
    QCOMPARE(shot.pixel(200, 150), dark);
    QCOMPARE(shot.pixel(shot.width() - 1, shot.height() - 1), dark);
}

void QPdfViewTest::brokenOrLockedFileShowsNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("broken") << QStringLiteral("broken");
    QTest::newRow("locked") << kDataDir + QStringLiteral("/userpassword.pdf");
    QTest::newRow("missing") << QStringLiteral("missing");
}

void QPdfViewTest::brokenOrLockedFileShowsNothing()
{
    QFETCH(QString, file);
    if (file == QLatin1String("broken"))
        file = writeFile(m_dir.path(), QStringLiteral("broken.pdf"), QByteArray("%PDF-1.4\n1 0 obj <<< garbage\n"));
    else if (file == QLatin1String("missing"))
        file = m_dir.filePath(QStringLiteral("missing.pdf"));

    QPdfView view;
    prepare(view, QSize(400, 300));
    QVERIFY(showView(view));
    view.setPageMode(QPdfView::MultiPage);
    QPdfDocument doc;
    view.setDocument(&doc);
    QCOMPARE(doc.load(m_three), QPdfDocument::NoError); // something shown first
    QSignalSpy selected(&view, &QPdfView::textSelectionChanged);

    doc.load(file);
    QVERIFY(doc.status() != QPdfDocument::Ready);
    QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    QVERIFY(d->documentLayout.pageGeometries.isEmpty());
    QVERIFY(d->pageCache.isEmpty());
    QCOMPARE(view.pageNavigation()->pageCount(), 0);
    doubleClick(view, QPoint(200, 100));
    hover(view, QPoint(200, 100));
    view.findText(QStringLiteral("Alpha0"), 0, true);
    view.findNext(QStringLiteral("Alpha0"), 0);
    const QImage shot = view.viewport()->grab().toImage();
    QCOMPARE(shot.pixel(200, 100), view.palette().color(QPalette::Dark).rgb());
    QCOMPARE(selected.count(), 0);
}

QTEST_MAIN(QPdfViewTest)
#include "qpdfviewtest.moc"
