#ifndef NORVANE_PDF_QPDFVIEW_P_H
#define NORVANE_PDF_QPDFVIEW_P_H

#include "pdf/qpdfdocument.h"
#include "pdf/qpdfdocumentrenderoptions.h"
#include "pdf/qpdfview.h"

#include <QtWidgets/private/qabstractscrollarea_p.h>

#include <QHash>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QVector>

class QPdfPageNavigation;
class QPdfPageRenderer;

class QPdfViewPrivate : public QAbstractScrollAreaPrivate
{
    Q_DECLARE_PUBLIC(QPdfView)

public:
    struct DocumentLayout
    {
        QSize documentSize{-1, -1};
        QMap<int, QRect> pageGeometries; // document pixels
        // Pixels per point each page is drawn at: r x zoom, except on a page
        // shrunk or fitted to another size.
        QHash<int, qreal> pageScales;
    };

    // A point on a page, in whole points from its bottom-left corner.
    struct PagePoint
    {
        int page = -1;
        QPoint point;
    };

    static QPdfViewPrivate* get(QPdfView* view) { return view->d_func(); }

    void init();

    void documentStatusChanged();
    void currentPageChanged(int currentPage);
    void calculateViewport();
    void setViewport(QRect viewport);
    void updateScrollBars();
    void pageRendered(int pageNumber, const QImage& image);
    void invalidateDocumentLayout();
    void invalidatePageCache();
    DocumentLayout calculateDocumentLayout() const;
    qreal pageScale(int page) const;
    // The page under a viewport-widget position; page -1 off the pages.
    PagePoint mapToPage(const QPoint& widgetPos) const;
    void updateSelectionRect();
    void clearSelectionAndSearch();
    void updateCursor(const QPoint& widgetPos);

    QPointer<QPdfDocument> document;
    QMetaObject::Connection documentStatusChangedConnection;
    QPdfPageNavigation* pageNavigation = nullptr;
    QPdfPageRenderer* pageRenderer = nullptr;

    QPdfView::PageMode pageMode = QPdfView::SinglePage;
    QPdfView::ZoomMode zoomMode = QPdfView::CustomZoom;
    qreal zoomFactor = 1.0;
    int pageSpacing = 3;
    QMargins documentMargins{6, 6, 6, 6};

    bool blockPageScrolling = false;
    QRect viewport;

    QHash<int, QImage> pageCache;
    QVector<int> cachedPagesLRU;
    int pageCacheLimit = 20;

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
};

#endif
