#ifndef NORVANE_PDF_QPDFVIEW_P_H
#define NORVANE_PDF_QPDFVIEW_P_H

#include "pdf/qpdfdocument.h"
#include "pdf/qpdfdocumentrenderoptions.h"
#include "pdf/qpdfview.h"

#include <QtWidgets/private/qabstractscrollarea_p.h>

#include <QHash>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <optional>

class QPdfPageNavigation;
class QPdfPageRenderer;

class QPdfViewPrivate : public QAbstractScrollAreaPrivate
{
    Q_DECLARE_PUBLIC(QPdfView)

public:
    struct DocumentLayout {
        QSize documentSize{-1, -1};
        QMap<int, QRect> pageGeometries; // document pixels
        // Pixels per point each page is drawn at: r x zoom, except on a page
        // shrunk or fitted to another size.
        QHash<int, qreal> pageScales;
    };

    // One image of a page: the part `area` of the page drawn at `pageSize`
    // pixels with `options`. Everything that changes the pixels is here.
    struct TileKey {
        int page = -1;
        QSize pageSize;
        QRect area;
        QPdfDocumentRenderOptions options;

        bool operator==(const TileKey& other) const
        {
            return page == other.page && pageSize == other.pageSize && area == other.area
                   && options == other.options;
        }
    };

    struct Tile {
        QImage image; // on white paper, premultiplied
        quint64 lastUse = 0;
    };

    // Zoom factors the view accepts: up to 16 times, enough to read the
    // smallest print of a dense schematic.
    static constexpr qreal kMinZoomFactor = 1.0 / 16;
    static constexpr qreal kMaxZoomFactor = 16.0;
    // No page is laid out taller or wider than this many pixels, nor the
    // pages together taller: positions and scroll ranges stay in an int
    // whatever a file declares.
    static constexpr qint64 kMaxPageSide = qint64(1) << 20;
    static constexpr qint64 kMaxDocumentHeight = qint64(1) << 30;
    // A page of up to this many pixels (8 MiB) is drawn as one image; a
    // larger one in square tiles, only those in view.
    static constexpr qint64 kMaxImagePixels = qint64(2) << 20;
    static constexpr int kTileSide = 512;
    // The tile cache holds at least this much, and at most a few screens
    // of pixels beyond it.
    static constexpr qint64 kTileCacheFloorBytes = qint64(32) << 20;
    static constexpr int kTileCacheScreens = 4;

    // A point on a page, in whole points from its bottom-left corner.
    struct PagePoint {
        int page = -1;
        QPoint point;
    };

    // A place in the document that a zoom keeps at the same viewport
    // position: a page and where on it, in parts of its laid-out size
    // (beyond 0 to 1 in the margins and gaps around it). No page: none.
    struct Anchor {
        int page = -1;
        QPointF onPage;
        QPoint widgetPos;
    };

    static QPdfViewPrivate* get(QPdfView* view) { return view->d_func(); }

    void init();

    void documentStatusChanged();
    void currentPageChanged(int currentPage);
    void calculateViewport();
    void setViewport(QRect viewport);
    void updateScrollBars();
    void pageRendered(const QImage& image, quint64 requestId);
    void invalidateDocumentLayout();
    // Lays the pages out anew and scrolls the anchor back in place before
    // the outline of the selection is placed.
    void invalidateDocumentLayout(const Anchor& anchor);
    Anchor anchorAt(const QPoint& widgetPos) const;
    void scrollTo(const Anchor& anchor);
    void setZoom(qreal factor, const QPoint& widgetPos);
    void invalidatePageCache();
    // The images that show the page's part within the viewport.
    QVector<TileKey> tilesFor(int page, const QRect& geometry) const;
    qint64 tileCacheCeiling() const;
    void insertTile(const TileKey& key, const QImage& image);
    void trimTileCache();
    // Requests what the viewport lacks and gives up what it no longer needs.
    void updateRequests(const QSet<TileKey>& wanted);
    // Whether the page is in view and its part in view fully drawn.
    bool pageIsDrawn(int page) const;
    DocumentLayout calculateDocumentLayout() const;
    qreal pageScale(int page) const;
    // The page under a viewport-widget position; page -1 off the pages.
    PagePoint mapToPage(const QPoint& widgetPos) const;
    void updateSelectionRect();
    void clearSelectionAndSearch();
    // Searches run on the document's thread; the GUI thread only starts
    // them and takes in their hits.
    enum class Search { None, Once, All };
    void startSearch(const QString& text, Search kind);
    void searchFinished(quint64 id, const QList<QPdfDocument::TextSelection>& hits);
    void cancelSearch();
    void updateCursor(const QPoint& widgetPos);
    // A page's text the view asked for has been read: what it showed
    // without it is shown again.
    void pageTextRead(int page);

    QPointer<QPdfDocument> document;
    QMetaObject::Connection documentStatusChangedConnection;
    QMetaObject::Connection findFinishedConnection;
    QMetaObject::Connection pageTextReadConnection;
    // Where the mouse last moved over the viewport, for the cursor once
    // the text there has been read.
    std::optional<QPoint> hoverPos;
    QPdfPageNavigation* pageNavigation = nullptr;
    QPdfPageRenderer* pageRenderer = nullptr;

    QPdfView::PageMode pageMode = QPdfView::SinglePage;
    QPdfView::ZoomMode zoomMode = QPdfView::CustomZoom;
    qreal zoomFactor = 1.0;
    int pageSpacing = 3;
    QMargins documentMargins{6, 6, 6, 6};

    bool blockPageScrolling = false;
    QRect viewport;

    QHash<TileKey, Tile> tileCache;
    qint64 tileCacheBytes = 0;
    qint64 tileCacheFloorBytes = kTileCacheFloorBytes;
    quint64 useCounter = 0;
    // Use count of the latest paint: what it drew stays cached.
    quint64 paintUse = 0;
    // Requests under way, by id; a result whose id is not here is outdated.
    QHash<quint64, TileKey> pendingTiles;
    // Images the document could not draw: not asked for again.
    QSet<TileKey> failedTiles;

    DocumentLayout documentLayout;
    // Page sizes in points of the ready document, read once per load: every
    // resize lays the pages out again.
    QVector<QSizeF> pagePointSizes;
    qreal screenResolution = 1.0;

    QRect selectionRect;
    QPdfDocument::TextSelection selection;
    QString searchText;
    QList<QPdfDocument::TextSelection> searchResults;
    int resultIndex = 0;
    // The search under way, 0 when none: only its hits are taken, those of
    // a search given up or replaced are not.
    quint64 findId = 0;
    Search findKind = Search::None;
    // A search once asked for while the file was still opening: run as it
    // becomes ready, dropped when it closes or fails.
    QString pendingFindOnce;
};

uint qHash(const QPdfViewPrivate::TileKey& key, uint seed = 0);

#endif
