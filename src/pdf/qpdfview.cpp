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

#include <algorithm>

void QPdfViewPrivate::init()
{
    Q_Q(QPdfView);
    qRegisterMetaType<QPdfView::PageMode>();
    qRegisterMetaType<QPdfView::ZoomMode>();
    qRegisterMetaType<QMargins>("QMargins");
    pageNavigation = new QPdfPageNavigation(q);
    pageRenderer = new QPdfPageRenderer(q);
    pageRenderer->setRenderMode(QPdfPageRenderer::SingleThreadedRenderMode);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screenResolution = screen->logicalDotsPerInch() / 72.0;

    QObject::connect(pageNavigation, &QPdfPageNavigation::currentPageChanged, q,
                     [this](int page) { currentPageChanged(page); });
    QObject::connect(pageRenderer, &QPdfPageRenderer::pageRendered, q,
                     [this](int page, QSize, const QImage& image, QPdfDocumentRenderOptions, quint64) {
                         pageRendered(page, image);
                     });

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
    if (document && document->status() == QPdfDocument::Ready) {
        const int count = document->pageCount();
        pagePointSizes.reserve(count);
        for (int page = 0; page < count; ++page)
            pagePointSizes.append(document->pageSize(page));
    } else {
        // Character spans and hits belong to the file they were found in.
        clearSelectionAndSearch();
    }
    invalidateDocumentLayout();
    invalidatePageCache();
}

void QPdfViewPrivate::clearSelectionAndSearch()
{
    selection = QPdfDocument::TextSelection();
    selectionRect = QRect();
    searchText = QString();
    searchResults.clear();
    resultIndex = 0;
}

void QPdfViewPrivate::currentPageChanged(int currentPage)
{
    Q_Q(QPdfView);
    if (blockPageScrolling)
        return;
    q->verticalScrollBar()->setValue(documentLayout.pageGeometries.value(currentPage).y());
    if (pageMode == QPdfView::SinglePage) {
        invalidateDocumentLayout();
        invalidatePageCache();
    }
}

void QPdfViewPrivate::calculateViewport()
{
    Q_Q(QPdfView);
    const QSize size = q->viewport()->size();
    setViewport(QRect(q->horizontalScrollBar()->value(), q->verticalScrollBar()->value(), size.width(),
                      size.height()));
}

void QPdfViewPrivate::setViewport(QRect newViewport)
{
    if (viewport == newViewport)
        return;
    const QSize oldSize = viewport.size();
    viewport = newViewport;

    if (oldSize != viewport.size()) {
        invalidateDocumentLayout();
        if (zoomMode != QPdfView::CustomZoom)
            invalidatePageCache();
    }

    if (pageMode == QPdfView::MultiPage) {
        const QRect currentPageLine(viewport.x(), int(viewport.y() + viewport.height() * 0.4), viewport.width(), 2);
        int currentPage = 0;
        for (auto it = documentLayout.pageGeometries.cbegin(); it != documentLayout.pageGeometries.cend(); ++it) {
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

void QPdfViewPrivate::pageRendered(int pageNumber, const QImage& image)
{
    Q_Q(QPdfView);
    if (!cachedPagesLRU.contains(pageNumber)) {
        if (cachedPagesLRU.size() > pageCacheLimit)
            pageCache.remove(cachedPagesLRU.takeFirst());
        cachedPagesLRU.append(pageNumber);
    }
    // Kept on its white paper and premultiplied, so every later paint of the
    // page is a plain copy.
    QImage paper(image.size(), QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        painter.drawImage(0, 0, image);
    }
    pageCache.insert(pageNumber, paper);
    q->viewport()->update();
}

void QPdfViewPrivate::invalidateDocumentLayout()
{
    documentLayout = calculateDocumentLayout();
    updateScrollBars();
    updateSelectionRect();
}

void QPdfViewPrivate::invalidatePageCache()
{
    Q_Q(QPdfView);
    pageCache.clear();
    q->viewport()->update();
}

QPdfViewPrivate::DocumentLayout QPdfViewPrivate::calculateDocumentLayout() const
{
    DocumentLayout layout;
    if (!document || document->status() != QPdfDocument::Ready)
        return layout;

    const int pageCount = pagePointSizes.size();
    QMap<int, QSize> pageSizes;
    int startPage = 0;
    int endPage = pageCount;
    if (pageMode == QPdfView::SinglePage) {
        startPage = pageNavigation->currentPage();
        endPage = startPage + 1;
    }

    const qreal r = screenResolution;
    const int availableWidth = viewport.width() - documentMargins.left() - documentMargins.right();
    auto customSize = [r, this](const QSizeF& points) {
        return QSize(qRound(points.width() * r * zoomFactor), qRound(points.height() * r * zoomFactor));
    };

    int totalWidth = 0;
    for (int page = startPage; page < endPage && page < pageCount; ++page) {
        const QSizeF points = pagePointSizes.at(page);
        QSize size;
        qreal scale = r * zoomFactor;
        if (zoomMode == QPdfView::CustomZoom) {
            size = customSize(points);
            if (page == 0 && pageMode == QPdfView::MultiPage && pageCount > 1) {
                // A wide cover sheet is shown no wider than the sheet after it.
                const QSize next = customSize(pagePointSizes.at(1));
                if (size.width() > next.width())
                    size = size.scaled(next, Qt::KeepAspectRatio);
            }
        } else {
            const QSize s(qRound(points.width() * r), qRound(points.height() * r));
            if (zoomMode == QPdfView::FitToWidth) {
                const qreal f = qreal(availableWidth) / s.width();
                size = QSize(qRound(s.width() * f), qRound(s.height() * f));
            } else {
                size = s.scaled(QSize(availableWidth, viewport.height() - pageSpacing), Qt::KeepAspectRatio);
            }
        }
        if (size != customSize(points) && points.width() > 0)
            scale = size.width() / points.width();
        pageSizes.insert(page, size);
        layout.pageScales.insert(page, scale);
        totalWidth = std::max(totalWidth, size.width());
    }

    totalWidth += documentMargins.left() + documentMargins.right();
    int y = documentMargins.top();
    for (auto it = pageSizes.cbegin(); it != pageSizes.cend(); ++it) {
        const int x = (std::max(totalWidth, viewport.width()) - it.value().width()) / 2;
        layout.pageGeometries.insert(it.key(), QRect(QPoint(x, y), it.value()));
        y += it.value().height() + pageSpacing;
    }
    layout.documentSize = QSize(totalWidth, y + documentMargins.bottom());
    return layout;
}

qreal QPdfViewPrivate::pageScale(int page) const
{
    return documentLayout.pageScales.value(page, screenResolution * zoomFactor);
}

QPdfViewPrivate::PagePoint QPdfViewPrivate::mapToPage(const QPoint& widgetPos) const
{
    const QPoint p = widgetPos + viewport.topLeft();
    for (auto it = documentLayout.pageGeometries.cbegin(); it != documentLayout.pageGeometries.cend(); ++it) {
        const QRect& g = it.value();
        if (!g.contains(p))
            continue;
        const int page = it.key();
        const qreal s = pageScale(page);
        const qreal height = pagePointSizes.value(page).height();
        PagePoint hit;
        hit.page = page;
        hit.point = QPoint(int((p.x() - g.x()) / s), int(height - (p.y() - g.y()) / s));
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
    const QVector<QRectF> rects = document->getTextRects(selection.page, selection.start, selection.end - selection.start);
    if (rects.isEmpty())
        return;
    if (!documentLayout.pageGeometries.contains(selection.page))
        return;
    const QPoint g = documentLayout.pageGeometries.value(selection.page).topLeft();
    const QRect first = rects.first().toRect();
    const qreal s = pageScale(selection.page);
    const int left = g.x() + int(first.x() * s);
    const int top = g.y() + int(first.y() * s);
    selectionRect = QRect(QPoint(left - 2, top - 2),
                          QPoint(left + int(first.width() * s) + 1, top + int(first.height() * s) + 1));

    if (!viewport.contains(selectionRect)) {
        q->verticalScrollBar()->setValue(selectionRect.top() - viewport.height() / 2);
        q->horizontalScrollBar()->setValue(selectionRect.left() - viewport.width() / 2);
    }
    q->viewport()->update();
}

void QPdfViewPrivate::updateCursor(const QPoint& widgetPos)
{
    Q_Q(QPdfView);
    const PagePoint at = mapToPage(widgetPos);
    if (at.page < 0)
        return;
    const QPdfDocument::TextSelection word = document->pageGetTextAt(at.page, at.point);
    q->setCursor(word.start >= 0 ? Qt::IBeamCursor : Qt::ArrowCursor);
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

QPdfView::~QPdfView() = default;

void QPdfView::setDocument(QPdfDocument* document)
{
    Q_D(QPdfView);
    if (d->document == document)
        return;
    disconnect(d->documentStatusChangedConnection);
    d->document = document;
    emit documentChanged(document);
    if (document) {
        d->documentStatusChangedConnection =
            connect(document, &QPdfDocument::statusChanged, this, [d] { d->documentStatusChanged(); });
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
    d->invalidatePageCache();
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
    d->invalidatePageCache();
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
    if (d->zoomFactor == factor)
        return;
    d->zoomFactor = factor;
    d->invalidateDocumentLayout();
    d->invalidatePageCache();
    emit zoomFactorChanged(factor);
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
    d->invalidatePageCache();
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
    d->invalidatePageCache();
    emit documentMarginsChanged(margins);
}

void QPdfView::findText(const QString& text, int page, bool once)
{
    Q_UNUSED(page)
    Q_D(QPdfView);
    if (!d->document)
        return;
    if (once) {
        d->selection = d->document->findOnce(text);
        showTextSelection();
        return;
    }
    if (text == d->searchText)
        return;
    d->searchText = text;
    d->searchResults = d->document->findText(text, 0);
    d->resultIndex = 0;
    if (!d->searchResults.isEmpty()) {
        d->selection = d->searchResults.first();
        showTextSelection();
    }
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
    if (d->selection.start < 0)
        return;
    d->pageNavigation->setCurrentPage(d->selection.page);
    d->updateSelectionRect();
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

    const QRect& selection = d->selectionRect;
    for (auto it = d->documentLayout.pageGeometries.cbegin(); it != d->documentLayout.pageGeometries.cend(); ++it) {
        const QRect& geometry = it.value();
        if (!geometry.intersects(d->viewport))
            continue;
        painter.fillRect(geometry, Qt::white);
        const auto image = d->pageCache.constFind(it.key());
        if (image != d->pageCache.cend()) {
            painter.drawImage(geometry.topLeft(), image.value());
            if (selection.left() <= selection.right() && selection.top() <= selection.bottom()
                && selection.intersects(geometry)) {
                painter.setBrush(QColor(50, 0, 200, 0));
                painter.drawRect(selection);
            }
        } else {
            d->pageRenderer->requestPage(it.key(), geometry.size());
        }
    }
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
