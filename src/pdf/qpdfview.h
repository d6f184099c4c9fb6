#ifndef NORVANE_PDF_QPDFVIEW_H
#define NORVANE_PDF_QPDFVIEW_H

#include "pdf/qpdfdocument.h"

#include <QAbstractScrollArea>
#include <QMargins>
#include <QRect>

class QPdfPageNavigation;
class QPdfViewPrivate;

// The scrolling page view of the schematic window: pages one below the
// other (or one at a time), zoomed freely or fitted, painted from page images
// its renderer delivers. A double-click selects and reports the word under
// the pointer, which turns into an I-beam over text; a text is searched once
// or hit by hit, each hit outlined and scrolled into view.
class QPdfView : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QPdfDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(PageMode pageMode READ pageMode WRITE setPageMode NOTIFY pageModeChanged)
    Q_PROPERTY(ZoomMode zoomMode READ zoomMode WRITE setZoomMode NOTIFY zoomModeChanged)
    Q_PROPERTY(qreal zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(int pageSpacing READ pageSpacing WRITE setPageSpacing NOTIFY pageSpacingChanged)
    Q_PROPERTY(QMargins documentMargins READ documentMargins WRITE setDocumentMargins NOTIFY
                   documentMarginsChanged)

public:
    enum PageMode {
        SinglePage = 0,
        MultiPage = 1,
    };
    Q_ENUM(PageMode)

    enum ZoomMode {
        CustomZoom = 0,
        FitToWidth = 1,
        FitInView = 2,
    };
    Q_ENUM(ZoomMode)

    explicit QPdfView(QWidget* parent = nullptr);
    ~QPdfView() override;

    void setDocument(QPdfDocument* document);
    QPdfDocument* document() const;

    QPdfPageNavigation* pageNavigation() const;

    PageMode pageMode() const;
    ZoomMode zoomMode() const;
    qreal zoomFactor() const;
    // Sets the zoom factor keeping the point of the page at `viewportPos`
    // (viewport coordinates) where it is; setZoomFactor() keeps the point
    // in the middle of the viewport.
    void zoomAt(qreal factor, const QPoint& viewportPos);

    int pageSpacing() const;
    void setPageSpacing(int spacing);

    QMargins documentMargins() const;
    void setDocumentMargins(QMargins margins);

    // The page arguments are accepted for callers' sake; searches always
    // start at the first page.
    // once: the first whole-word hit on the highest page that has one;
    // otherwise the first hit of each page, the first of them shown. A
    // search once asked for while the file still opens runs when it is
    // open.
    void findText(const QString& text, int page, bool once);
    // Steps forwards / backwards through the hits of the last search of all
    // pages, wrapping around; a new text searches anew.
    void findNext(const QString& text, int page);
    void findPrev(const QString& text, int page);
    // Makes the selection's page current and outlines the selection.
    void showTextSelection();
    // The text outlined: the search hit shown or the word double-clicked;
    // no selection ({-1, -1, -1}) when there is none.
    QPdfDocument::TextSelection textSelection() const;
    // Where its outline is drawn, in viewport coordinates; null when none is.
    QRect textSelectionRect() const;

public slots:
    void setPageMode(QPdfView::PageMode mode);
    void setZoomMode(QPdfView::ZoomMode mode);
    void setZoomFactor(qreal factor);

signals:
    void documentChanged(QPdfDocument* document);
    void pageModeChanged(QPdfView::PageMode pageMode);
    void zoomModeChanged(QPdfView::ZoomMode zoomMode);
    void zoomFactorChanged(qreal zoomFactor);
    void pageSpacingChanged(int pageSpacing);
    void documentMarginsChanged(QMargins documentMargins);
    void textSelectionChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    Q_DECLARE_PRIVATE(QPdfView)
    Q_DISABLE_COPY(QPdfView)
};

// The documentMargins property and its change signal carry it.
Q_DECLARE_METATYPE(QMargins)

#endif
