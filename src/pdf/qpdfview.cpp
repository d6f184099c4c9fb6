#include "qpdfview.h"

#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfpagerenderer.h"
#include "pdf/qpdfview_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QScroller>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

uint qHash(const QPdfViewPrivate::TileKey& key, uint seed)
{
    const int parts[] = {key.page,
                         key.pageSize.width(),
                         key.pageSize.height(),
                         key.area.x(),
                         key.area.y(),
                         key.area.width(),
                         key.area.height(),
                         int(key.options.rotation()),
                         int(key.options.renderFlags())};
    return qHashBits(parts, sizeof(parts), seed);
}

namespace {

// Rounds halves up, as qRound does, for values known to fit.
qint64 roundUp(double value)
{
    return qint64(std::floor(value + 0.5));
}

// A page size in points as the layout may use it: a file may declare
// anything.
QSizeF saneSize(const QSizeF& points)
{
    auto sane = [](qreal v) { return std::isfinite(v) && v > 0 ? v : 0.0; };
    return QSizeF(sane(points.width()), sane(points.height()));
}

// Scaled down, keeping its shape, to at most `limit` pixels on each side.
QSizeF boundedSize(QSizeF size, qreal limit)
{
    const qreal longest = std::max(size.width(), size.height());
    if (longest > limit)
        size *= limit / longest;
    return size;
}

// A side that is there keeps at least one pixel, however thin the page.
QSize toSize(const QSizeF& size)
{
    auto side = [](qreal v) { return v > 0 ? int(std::max<qint64>(1, roundUp(v))) : 0; };
    return QSize(side(size.width()), side(size.height()));
}

int clampToInt(double value)
{
    constexpr double kLimit = 1 << 30;
    if (!std::isfinite(value))
        return 0;
    return int(std::max(-kLimit, std::min(kLimit, value)));
}

} // namespace

void QPdfViewPrivate::init()
{
    Q_Q(QPdfView);
    qRegisterMetaType<QPdfView::PageMode>();
    qRegisterMetaType<QPdfView::ZoomMode>();
    qRegisterMetaType<QMargins>("QMargins");
    pageNavigation = new QPdfPageNavigation(q);
    pageRenderer = new QPdfPageRenderer(q);
    // Pages are drawn on the renderer's thread: the GUI thread never waits
    // for an image, it shows what it has until the image arrives.
    pageRenderer->setRenderMode(QPdfPageRenderer::MultiThreadedRenderMode);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screenResolution = screen->logicalDotsPerInch() / 72.0;

    QObject::connect(pageNavigation, &QPdfPageNavigation::currentPageChanged, q,
                     [this](int page) { currentPageChanged(page); });
    QObject::connect(pageRenderer, &QPdfPageRenderer::pageRendered, q,
                     [this](int, QSize, const QImage& image, QPdfDocumentRenderOptions,
                            quint64 id) { pageRendered(image, id); });

    q->verticalScrollBar()->setSingleStep(20);
    q->horizontalScrollBar()->setSingleStep(20);
    QScroller::grabGesture(q->viewport(), QScroller::TouchGesture);

    calculateViewport();
    // A move without a pressed button reaches the viewport only through the
    // application's filters while it does not track the mouse.
    qApp->installEventFilter(q);
}

void QPdfViewPrivate::documentStatusChanged()
{
    pagePointSizes.clear();
    const QPdfDocument::Status status = document ? document->status() : QPdfDocument::Null;
    if (status == QPdfDocument::Ready) {
        const int count = document->pageCount();
        pagePointSizes.reserve(count);
        for (int page = 0; page < count; ++page)
            pagePointSizes.append(document->pageSize(page));
    } else {
        // Character spans and hits belong to the file they were found in;
        // a pin clicked while this one opens is searched once it is open.
        const QString pending = status == QPdfDocument::Loading ? pendingFindOnce : QString();
        clearSelectionAndSearch();
        pendingFindOnce = pending;
    }
    invalidateDocumentLayout();
    invalidatePageCache();
    if (status == QPdfDocument::Ready && !pendingFindOnce.isEmpty()) {
        const QString pending = pendingFindOnce;
        startSearch(pending, Search::Once);
    }
}

void QPdfViewPrivate::clearSelectionAndSearch()
{
    selection = QPdfDocument::TextSelection();
    selectionRect = QRect();
    searchText = QString();
    searchResults.clear();
    resultIndex = 0;
    pendingFindOnce.clear();
    cancelSearch();
}

void QPdfViewPrivate::startSearch(const QString& text, Search kind)
{
    const QPdfDocument::Status status = document->status();
    // The document runs one search at a time, the newest: a stepping search
    // replaced by a search once before its hits came must search anew at
    // the next step. The stepping search's text is set only for a search
    // that runs, which a file not open yet does not.
    if (kind == Search::All)
        searchText = status == QPdfDocument::Ready ? text : QString();
    else if (findId != 0 && findKind == Search::All)
        searchText = QString();
    pendingFindOnce = kind == Search::Once && status == QPdfDocument::Loading ? text : QString();
    findId = 0;
    findKind = Search::None;
    if (status != QPdfDocument::Ready) {
        if (kind == Search::Once) {
            selection = QPdfDocument::TextSelection();
            q_func()->showTextSelection();
        }
        return;
    }
    // The view moves to the hit: renders of what it shows now are given up,
    // so the search waits less for them in the engine. The next paint asks
    // again for what is then in view.
    updateRequests({});
    findKind = kind;
    findId =
        kind == Search::Once ? document->startFindOnce(text) : document->startFindText(text, 0);
}

void QPdfViewPrivate::searchFinished(quint64 id, const QList<QPdfDocument::TextSelection>& hits)
{
    Q_Q(QPdfView);
    if (id == 0 || id != findId)
        return;
    const Search kind = findKind;
    findId = 0;
    findKind = Search::None;
    // The view moves to the hit: renders of the old place are given up
    // before the hit's rectangles are read, which waits for the engine.
    if (!hits.isEmpty())
        updateRequests({});
    if (kind == Search::Once) {
        selection = hits.isEmpty() ? QPdfDocument::TextSelection() : hits.first();
        q->showTextSelection();
        return;
    }
    searchResults = hits;
    resultIndex = 0;
    if (!searchResults.isEmpty()) {
        selection = searchResults.first();
        q->showTextSelection();
    }
}

void QPdfViewPrivate::cancelSearch()
{
    if (findId != 0 && document)
        document->cancelFind();
    findId = 0;
    findKind = Search::None;
}

void QPdfViewPrivate::currentPageChanged(int currentPage)
{
    Q_Q(QPdfView);
    if (blockPageScrolling)
        return;
    q->verticalScrollBar()->setValue(documentLayout.pageGeometries.value(currentPage).y());
    if (pageMode == QPdfView::SinglePage) {
        invalidateDocumentLayout();
        q->viewport()->update();
    }
}

void QPdfViewPrivate::calculateViewport()
{
    Q_Q(QPdfView);
    const QSize size = q->viewport()->size();
    setViewport(QRect(q->horizontalScrollBar()->value(), q->verticalScrollBar()->value(),
                      size.width(), size.height()));
}

void QPdfViewPrivate::setViewport(QRect newViewport)
{
    if (viewport == newViewport)
        return;
    const QSize oldSize = viewport.size();
    viewport = newViewport;

    // Cached images are keyed by their size: a fitted page drawn at a new
    // size is asked for anew, the old images standing in until it comes.
    if (oldSize != viewport.size())
        invalidateDocumentLayout();

    if (pageMode == QPdfView::MultiPage) {
        const QRect currentPageLine(viewport.x(), int(viewport.y() + viewport.height() * 0.4),
                                    viewport.width(), 2);
        int currentPage = 0;
        for (auto it = documentLayout.pageGeometries.cbegin();
             it != documentLayout.pageGeometries.cend(); ++it) {
            if (it.value().intersects(currentPageLine)) {
                currentPage = it.key();
                break;
            }
        }
        if (currentPage != pageNavigation->currentPage()) {
            blockPageScrolling = true;
            pageNavigation->setCurrentPage(currentPage);
            blockPageScrolling = false;
        }
    }
}

void QPdfViewPrivate::updateScrollBars()
{
    Q_Q(QPdfView);
    const QSize p = q->viewport()->size();
    const QSize v = documentLayout.documentSize;
    q->horizontalScrollBar()->setRange(0, v.width() - p.width());
    q->horizontalScrollBar()->setPageStep(p.width());
    q->verticalScrollBar()->setRange(0, v.height() - p.height());
    q->verticalScrollBar()->setPageStep(p.height());
}

void QPdfViewPrivate::pageRendered(const QImage& image, quint64 requestId)
{
    Q_Q(QPdfView);
    // Results of requests given up, or made before the layout or the file
    // changed, are no longer wanted.
    const auto pending = pendingTiles.constFind(requestId);
    if (pending == pendingTiles.cend())
        return;
    const TileKey key = pending.value();
    pendingTiles.erase(pending);
    if (image.isNull() || image.size() != key.area.size()) {
        failedTiles.insert(key);
        return;
    }
    // Kept on its white paper and premultiplied, so every later paint of it
    // is a plain copy.
    QImage paper(image.size(), QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        painter.drawImage(0, 0, image);
    }
    insertTile(key, paper);
    q->viewport()->update();
}

void QPdfViewPrivate::insertTile(const TileKey& key, const QImage& image)
{
    const auto old = tileCache.constFind(key);
    if (old != tileCache.cend())
        tileCacheBytes -= old.value().image.sizeInBytes();
    Tile tile;
    tile.image = image;
    tile.lastUse = ++useCounter;
    tileCache.insert(key, tile);
    tileCacheBytes += image.sizeInBytes();
    trimTileCache();
}

qint64 QPdfViewPrivate::tileCacheCeiling() const
{
    const qint64 screen =
        qint64(std::max(0, viewport.width())) * std::max(0, viewport.height()) * 4;
    return std::max(tileCacheFloorBytes, kTileCacheScreens * screen);
}

void QPdfViewPrivate::trimTileCache()
{
    // Least recently used first; never what the latest paint drew, nor what
    // came in since, which the next paint will draw.
    const qint64 ceiling = tileCacheCeiling();
    while (tileCacheBytes > ceiling) {
        auto oldest = tileCache.end();
        for (auto it = tileCache.begin(); it != tileCache.end(); ++it) {
            if (it.value().lastUse < paintUse
                && (oldest == tileCache.end() || it.value().lastUse < oldest.value().lastUse))
                oldest = it;
        }
        if (oldest == tileCache.end())
            return;
        tileCacheBytes -= oldest.value().image.sizeInBytes();
        tileCache.erase(oldest);
    }
}

QVector<QPdfViewPrivate::TileKey> QPdfViewPrivate::tilesFor(int page, const QRect& geometry) const
{
    QVector<TileKey> tiles;
    if (geometry.isEmpty() || !geometry.intersects(viewport))
        return tiles;
    TileKey key;
    key.page = page;
    key.pageSize = geometry.size();
    const QRect whole(QPoint(0, 0), geometry.size());
    if (qint64(whole.width()) * whole.height() <= kMaxImagePixels) {
        key.area = whole;
        tiles.append(key);
        return tiles;
    }
    // The part in view, in the page's own pixels, on a grid of tiles.
    const QRect shown = (geometry & viewport).translated(-geometry.topLeft());
    for (int y = shown.top() / kTileSide; y <= shown.bottom() / kTileSide; ++y) {
        for (int x = shown.left() / kTileSide; x <= shown.right() / kTileSide; ++x) {
            key.area = QRect(x * kTileSide, y * kTileSide, kTileSide, kTileSide) & whole;
            tiles.append(key);
        }
    }
    return tiles;
}

void QPdfViewPrivate::updateRequests(const QSet<TileKey>& wanted)
{
    QSet<TileKey> asked;
    for (auto it = pendingTiles.begin(); it != pendingTiles.end();) {
        if (wanted.contains(it.value())) {
            asked.insert(it.value());
            ++it;
        } else {
            // Out of view by now: its render is given up.
            pageRenderer->cancelRequest(it.key());
            it = pendingTiles.erase(it);
        }
    }
    for (const TileKey& key : wanted) {
        if (asked.contains(key))
            continue;
        const quint64 id = pageRenderer->requestPage(key.page, key.pageSize, key.area, key.options);
        if (id != 0)
            pendingTiles.insert(id, key);
    }
}

bool QPdfViewPrivate::pageIsDrawn(int page) const
{
    const auto geometry = documentLayout.pageGeometries.constFind(page);
    if (geometry == documentLayout.pageGeometries.cend() || !geometry.value().intersects(viewport))
        return false;
    for (const TileKey& key : tilesFor(page, geometry.value())) {
        if (!tileCache.contains(key))
            return false;
    }
    return true;
}

void QPdfViewPrivate::invalidateDocumentLayout()
{
    invalidateDocumentLayout(Anchor());
}

void QPdfViewPrivate::invalidateDocumentLayout(const Anchor& anchor)
{
    // An outline in sight that the new layout pushes out is scrolled back
    // into view; one the user scrolled away from stays where it is, and so
    // does the anchor.
    const bool selectionInSight = selectionRect.isValid() && selectionRect.intersects(viewport);
    documentLayout = calculateDocumentLayout();
    updateScrollBars();
    scrollTo(anchor);
    updateSelectionRect();
    if (!selectionInSight)
        scrollTo(anchor);
}

QPdfViewPrivate::Anchor QPdfViewPrivate::anchorAt(const QPoint& widgetPos) const
{
    // The page the point lies on, or the one whose margin or gap below it
    // holds it; above the first page, the first.
    const QPoint p = widgetPos + viewport.topLeft();
    Anchor anchor;
    QRect geometry;
    for (auto it = documentLayout.pageGeometries.cbegin();
         it != documentLayout.pageGeometries.cend(); ++it) {
        if (anchor.page >= 0 && it.value().top() > p.y())
            break;
        anchor.page = it.key();
        geometry = it.value();
    }
    if (geometry.isEmpty())
        return Anchor();
    anchor.onPage = QPointF(qreal(p.x() - geometry.x()) / geometry.width(),
                            qreal(p.y() - geometry.y()) / geometry.height());
    anchor.widgetPos = widgetPos;
    return anchor;
}

void QPdfViewPrivate::scrollTo(const Anchor& anchor)
{
    Q_Q(QPdfView);
    const auto geometry = documentLayout.pageGeometries.constFind(anchor.page);
    if (geometry == documentLayout.pageGeometries.cend() || geometry.value().isEmpty())
        return;
    const QRect& g = geometry.value();
    const qreal x = g.x() + anchor.onPage.x() * g.width() - anchor.widgetPos.x();
    const qreal y = g.y() + anchor.onPage.y() * g.height() - anchor.widgetPos.y();
    q->horizontalScrollBar()->setValue(clampToInt(std::round(x)));
    q->verticalScrollBar()->setValue(clampToInt(std::round(y)));
}

void QPdfViewPrivate::setZoom(qreal factor, const QPoint& widgetPos)
{
    Q_Q(QPdfView);
    if (!std::isfinite(factor))
        return;
    factor = qBound(kMinZoomFactor, factor, kMaxZoomFactor);
    if (zoomFactor == factor)
        return;
    const Anchor anchor = anchorAt(widgetPos);
    zoomFactor = factor;
    // The images of the old zoom stay, scaled, until the new ones arrive.
    invalidateDocumentLayout(anchor);
    q->viewport()->update();
    emit q->zoomFactorChanged(factor);
}

void QPdfViewPrivate::invalidatePageCache()
{
    Q_Q(QPdfView);
    tileCache.clear();
    tileCacheBytes = 0;
    failedTiles.clear();
    for (auto it = pendingTiles.cbegin(); it != pendingTiles.cend(); ++it)
        pageRenderer->cancelRequest(it.key());
    pendingTiles.clear();
    q->viewport()->update();
}

QPdfViewPrivate::DocumentLayout QPdfViewPrivate::calculateDocumentLayout() const
{
    DocumentLayout layout;
    if (!document || document->status() != QPdfDocument::Ready)
        return layout;

    const int pageCount = pagePointSizes.size();
    int startPage = 0;
    int endPage = pageCount;
    if (pageMode == QPdfView::SinglePage) {
        startPage = pageNavigation->currentPage();
        endPage = std::min(startPage + 1, pageCount);
    }

    // Sizes are worked out in floating point and bounded before they become
    // ints: a file may declare pages of 1e10 points.
    const qreal r = screenResolution;
    const int availableWidth = viewport.width() - documentMargins.left() - documentMargins.right();
    auto customSize = [r, this](const QSizeF& points) {
        return toSize(boundedSize(saneSize(points) * (r * zoomFactor), kMaxPageSide));
    };

    QMap<int, QSize> pageSizes;
    qint64 totalHeight = 0;
    for (int page = startPage; page < endPage; ++page) {
        const QSizeF points = saneSize(pagePointSizes.at(page));
        QSize size;
        if (zoomMode == QPdfView::CustomZoom) {
            size = customSize(points);
            if (page == 0 && pageMode == QPdfView::MultiPage && pageCount > 1) {
                // A wide cover sheet is shown no wider than the sheet after it.
                const QSize next = customSize(pagePointSizes.at(1));
                if (size.width() > next.width())
                    size = size.scaled(next, Qt::KeepAspectRatio);
            }
        } else {
            const QSizeF s = toSize(boundedSize(points * r, kMaxPageSide));
            QSizeF fitted;
            if (s.isEmpty()) {
                fitted = QSizeF(0, 0);
            } else if (zoomMode == QPdfView::FitToWidth) {
                const qreal f = std::max(0, availableWidth) / s.width();
                fitted = QSizeF(s.width() * f, s.height() * f);
            } else {
                fitted = s.scaled(QSizeF(std::max(0, availableWidth),
                                         std::max(0, viewport.height() - pageSpacing)),
                                  Qt::KeepAspectRatio);
            }
            size = toSize(boundedSize(fitted, kMaxPageSide));
        }
        pageSizes.insert(page, size);
        totalHeight += size.height();
    }

    // Thousands of tall pages at a high zoom: all are drawn smaller alike.
    if (totalHeight > kMaxDocumentHeight) {
        const double f = double(kMaxDocumentHeight) / double(totalHeight);
        for (auto it = pageSizes.begin(); it != pageSizes.end(); ++it)
            it.value() = toSize(QSizeF(it.value()) * f);
    }

    int totalWidth = 0;
    for (auto it = pageSizes.cbegin(); it != pageSizes.cend(); ++it) {
        const QSizeF points = saneSize(pagePointSizes.at(it.key()));
        const QSize size = it.value();
        qreal scale = r * zoomFactor;
        if (size != customSize(points) || zoomMode != QPdfView::CustomZoom) {
            if (points.width() > 0)
                scale = size.width() / points.width();
            else if (points.height() > 0)
                scale = size.height() / points.height();
        }
        layout.pageScales.insert(it.key(), scale);
        totalWidth = std::max(totalWidth, size.width());
    }

    totalWidth += documentMargins.left() + documentMargins.right();
    qint64 y = documentMargins.top();
    for (auto it = pageSizes.cbegin(); it != pageSizes.cend(); ++it) {
        const int x = (std::max(totalWidth, viewport.width()) - it.value().width()) / 2;
        layout.pageGeometries.insert(it.key(), QRect(QPoint(x, int(y)), it.value()));
        y = std::min(y + it.value().height() + pageSpacing, kMaxDocumentHeight * 2);
    }
    layout.documentSize =
        QSize(totalWidth, int(std::min(y + documentMargins.bottom(), kMaxDocumentHeight * 2)));
    return layout;
}

qreal QPdfViewPrivate::pageScale(int page) const
{
    return documentLayout.pageScales.value(page, screenResolution * zoomFactor);
}

QPdfViewPrivate::PagePoint QPdfViewPrivate::mapToPage(const QPoint& widgetPos) const
{
    const QPoint p = widgetPos + viewport.topLeft();
    for (auto it = documentLayout.pageGeometries.cbegin();
         it != documentLayout.pageGeometries.cend(); ++it) {
        const QRect& g = it.value();
        if (!g.contains(p))
            continue;
        const int page = it.key();
        const qreal s = pageScale(page);
        const qreal height = pagePointSizes.value(page).height();
        PagePoint hit;
        hit.page = page;
        hit.point =
            QPoint(clampToInt((p.x() - g.x()) / s), clampToInt(height - (p.y() - g.y()) / s));
        return hit;
    }
    return PagePoint();
}

void QPdfViewPrivate::updateSelectionRect()
{
    Q_Q(QPdfView);
    selectionRect = QRect();
    if (selection.start < 0 || !document)
        return;
    // Never waits for a render: without the page's text there is no
    // outline yet; it follows when the text has been read.
    const QVector<QRectF> rects = document->getTextRectsIfRead(selection.page, selection.start,
                                                               selection.end - selection.start);
    if (rects.isEmpty())
        return;
    if (!documentLayout.pageGeometries.contains(selection.page))
        return;
    const QPoint g = documentLayout.pageGeometries.value(selection.page).topLeft();
    const QRectF bounds(-kMaxDocumentHeight, -kMaxDocumentHeight, 2 * kMaxDocumentHeight,
                        2 * kMaxDocumentHeight);
    const QRect first = (rects.first() & bounds).toRect();
    const qreal s = pageScale(selection.page);
    const int left = g.x() + clampToInt(first.x() * s);
    const int top = g.y() + clampToInt(first.y() * s);
    selectionRect =
        QRect(QPoint(left - 2, top - 2), QPoint(left + clampToInt(first.width() * s) + 1,
                                                top + clampToInt(first.height() * s) + 1));

    if (!viewport.contains(selectionRect)) {
        q->verticalScrollBar()->setValue(selectionRect.top() - viewport.height() / 2);
        q->horizontalScrollBar()->setValue(selectionRect.left() - viewport.width() / 2);
    }
    q->viewport()->update();
}

void QPdfViewPrivate::updateCursor(const QPoint& widgetPos)
{
    Q_Q(QPdfView);
    hoverPos = widgetPos;
    const PagePoint at = mapToPage(widgetPos);
    if (at.page < 0)
        return;
    // At every mouse move: from text read already, never waiting for a
    // render; pageTextRead follows where it is not.
    const QPdfDocument::TextSelection word = document->pageGetTextAtIfRead(at.page, at.point);
    q->setCursor(word.start >= 0 ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void QPdfViewPrivate::pageTextRead(int page)
{
    if (hoverPos && mapToPage(*hoverPos).page == page)
        updateCursor(*hoverPos);
    if (selection.page == page && selection.start >= 0 && selectionRect.isNull())
        updateSelectionRect();
}

QPdfView::QPdfView(QWidget* parent)
    : QAbstractScrollArea(*new QPdfViewPrivate, parent)
{
    Q_D(QPdfView);
    d->init();
    // Pages lie as printed also in a right-to-left window; the scroll
    // offsets above count from the left.
    setLayoutDirection(Qt::LeftToRight);
}

QPdfView::~QPdfView()
{
    Q_D(QPdfView);
    // No one is left to show its hits.
    d->cancelSearch();
}

void QPdfView::setDocument(QPdfDocument* document)
{
    Q_D(QPdfView);
    if (d->document == document)
        return;
    d->cancelSearch();
    disconnect(d->documentStatusChangedConnection);
    disconnect(d->findFinishedConnection);
    disconnect(d->pageTextReadConnection);
    d->document = document;
    emit documentChanged(document);
    if (document) {
        d->documentStatusChangedConnection = connect(document, &QPdfDocument::statusChanged, this,
                                                     [d] { d->documentStatusChanged(); });
        d->pageTextReadConnection = connect(document, &QPdfDocument::pageTextRead, this,
                                            [d](int page) { d->pageTextRead(page); });
        d->findFinishedConnection =
            connect(document, &QPdfDocument::findFinished, this,
                    [d](quint64 id, const QList<QPdfDocument::TextSelection>& hits) {
                        d->searchFinished(id, hits);
                    });
    }
    d->pageNavigation->setDocument(document);
    d->pageRenderer->setDocument(document);
    d->clearSelectionAndSearch();
    d->documentStatusChanged();
}

QPdfDocument* QPdfView::document() const
{
    Q_D(const QPdfView);
    return d->document;
}

QPdfPageNavigation* QPdfView::pageNavigation() const
{
    Q_D(const QPdfView);
    return d->pageNavigation;
}

QPdfView::PageMode QPdfView::pageMode() const
{
    Q_D(const QPdfView);
    return d->pageMode;
}

void QPdfView::setPageMode(PageMode mode)
{
    Q_D(QPdfView);
    if (d->pageMode == mode)
        return;
    d->pageMode = mode;
    d->invalidateDocumentLayout();
    viewport()->update();
    emit pageModeChanged(mode);
}

QPdfView::ZoomMode QPdfView::zoomMode() const
{
    Q_D(const QPdfView);
    return d->zoomMode;
}

void QPdfView::setZoomMode(ZoomMode mode)
{
    Q_D(QPdfView);
    if (d->zoomMode == mode)
        return;
    d->zoomMode = mode;
    d->invalidateDocumentLayout();
    viewport()->update();
    emit zoomModeChanged(mode);
}

qreal QPdfView::zoomFactor() const
{
    Q_D(const QPdfView);
    return d->zoomFactor;
}

void QPdfView::setZoomFactor(qreal factor)
{
    Q_D(QPdfView);
    const QSize size = d->viewport.size();
    d->setZoom(factor, QPoint(size.width() / 2, size.height() / 2));
}

void QPdfView::zoomAt(qreal factor, const QPoint& viewportPos)
{
    Q_D(QPdfView);
    d->setZoom(factor, viewportPos);
}

int QPdfView::pageSpacing() const
{
    Q_D(const QPdfView);
    return d->pageSpacing;
}

void QPdfView::setPageSpacing(int spacing)
{
    Q_D(QPdfView);
    if (d->pageSpacing == spacing)
        return;
    d->pageSpacing = spacing;
    d->invalidateDocumentLayout();
    viewport()->update();
    emit pageSpacingChanged(spacing);
}

QMargins QPdfView::documentMargins() const
{
    Q_D(const QPdfView);
    return d->documentMargins;
}

void QPdfView::setDocumentMargins(QMargins margins)
{
    Q_D(QPdfView);
    if (d->documentMargins == margins)
        return;
    d->documentMargins = margins;
    d->invalidateDocumentLayout();
    viewport()->update();
    emit documentMarginsChanged(margins);
}

void QPdfView::findText(const QString& text, int page, bool once)
{
    Q_UNUSED(page)
    Q_D(QPdfView);
    if (!d->document)
        return;
    if (once) {
        d->startSearch(text, QPdfViewPrivate::Search::Once);
        return;
    }
    if (text == d->searchText)
        return;
    // Stepping waits for the new hits; the selection stays until they come.
    d->searchResults.clear();
    d->resultIndex = 0;
    d->startSearch(text, QPdfViewPrivate::Search::All);
}

void QPdfView::findNext(const QString& text, int page)
{
    Q_D(QPdfView);
    if (text != d->searchText) {
        findText(text, page, false);
        return;
    }
    if (d->searchResults.isEmpty())
        return;
    d->resultIndex = (d->resultIndex + 1) % d->searchResults.size();
    d->selection = d->searchResults.at(d->resultIndex);
    showTextSelection();
}

void QPdfView::findPrev(const QString& text, int page)
{
    Q_D(QPdfView);
    if (text != d->searchText) {
        findText(text, page, false);
        return;
    }
    if (d->searchResults.isEmpty())
        return;
    d->resultIndex = d->resultIndex > 0 ? d->resultIndex - 1 : d->searchResults.size() - 1;
    d->selection = d->searchResults.at(d->resultIndex);
    showTextSelection();
}

void QPdfView::showTextSelection()
{
    Q_D(QPdfView);
    if (d->selection.start < 0) {
        // A search without a hit must not leave the last hit outlined.
        d->selectionRect = QRect();
        viewport()->update();
        return;
    }
    d->pageNavigation->setCurrentPage(d->selection.page);
    d->updateSelectionRect();
}

QPdfDocument::TextSelection QPdfView::textSelection() const
{
    Q_D(const QPdfView);
    return d->selection;
}

QRect QPdfView::textSelectionRect() const
{
    Q_D(const QPdfView);
    return d->selectionRect.isNull() ? QRect()
                                     : d->selectionRect.translated(-d->viewport.topLeft());
}

bool QPdfView::eventFilter(QObject* watched, QEvent* event)
{
    Q_D(QPdfView);
    if (event->type() == QEvent::MouseMove && watched == viewport())
        d->updateCursor(static_cast<QMouseEvent*>(event)->pos());
    return QAbstractScrollArea::eventFilter(watched, event);
}

void QPdfView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_D(QPdfView);
    const QPdfViewPrivate::PagePoint at = d->mapToPage(event->pos());
    if (at.page < 0)
        return;
    d->selection = d->document->pageGetTextAt(at.page, at.point);
    d->updateSelectionRect();
    if (d->selection.start >= 0)
        emit textSelectionChanged(d->document->text(d->selection));
}

void QPdfView::paintEvent(QPaintEvent* event)
{
    Q_D(QPdfView);
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().brush(QPalette::Dark));
    painter.translate(-d->viewport.topLeft());

    d->paintUse = ++d->useCounter;
    QSet<QPdfViewPrivate::TileKey> wanted;
    const QRect& selection = d->selectionRect;
    for (auto it = d->documentLayout.pageGeometries.cbegin();
         it != d->documentLayout.pageGeometries.cend(); ++it) {
        const QRect& geometry = it.value();
        if (!geometry.intersects(d->viewport))
            continue;
        const int page = it.key();
        const QRect shown = geometry & d->viewport;
        painter.fillRect(shown, Qt::white);

        // The images of this size in view; whatever is missing is asked for.
        const QVector<QPdfViewPrivate::TileKey> tiles = d->tilesFor(page, geometry);
        QVarLengthArray<QHash<QPdfViewPrivate::TileKey, QPdfViewPrivate::Tile>::iterator, 16>
            present;
        bool missing = false;
        for (const QPdfViewPrivate::TileKey& key : tiles) {
            const auto tile = d->tileCache.find(key);
            if (tile == d->tileCache.end()) {
                missing = true;
                if (!d->failedTiles.contains(key))
                    wanted.insert(key);
                continue;
            }
            present.append(tile);
        }
        // Whatever the cache holds of the page at other sizes stands in,
        // scaled, until the images for this size arrive. Once they are all
        // there they cover the page in view, so nothing need stand in.
        if (missing) {
            const QSet<QPdfViewPrivate::TileKey> current(tiles.cbegin(), tiles.cend());
            for (auto tile = d->tileCache.cbegin(); tile != d->tileCache.cend(); ++tile) {
                const QPdfViewPrivate::TileKey& key = tile.key();
                if (key.page != page || key.pageSize.isEmpty() || current.contains(key))
                    continue;
                const qreal sx = qreal(geometry.width()) / key.pageSize.width();
                const qreal sy = qreal(geometry.height()) / key.pageSize.height();
                const QRectF target(geometry.x() + key.area.x() * sx,
                                    geometry.y() + key.area.y() * sy, key.area.width() * sx,
                                    key.area.height() * sy);
                const QRectF visible = target & QRectF(shown);
                if (visible.isEmpty())
                    continue;
                const QRectF source((visible.x() - target.x()) / sx,
                                    (visible.y() - target.y()) / sy, visible.width() / sx,
                                    visible.height() / sy);
                painter.drawImage(visible, tile.value().image, source);
            }
        }
        for (const auto& tile : present) {
            tile.value().lastUse = d->paintUse;
            painter.drawImage(geometry.topLeft() + tile.key().area.topLeft(), tile.value().image);
        }
        // Outlined at once, whether the page's image is there yet or not.
        if (selection.left() <= selection.right() && selection.top() <= selection.bottom()
            && selection.intersects(geometry)) {
            painter.setBrush(QColor(50, 0, 200, 0));
            painter.drawRect(selection);
        }
    }
    d->updateRequests(wanted);
}

void QPdfView::resizeEvent(QResizeEvent* event)
{
    Q_D(QPdfView);
    QAbstractScrollArea::resizeEvent(event);
    d->updateScrollBars();
    d->calculateViewport();
}

void QPdfView::scrollContentsBy(int dx, int dy)
{
    Q_D(QPdfView);
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    d->calculateViewport();
}
