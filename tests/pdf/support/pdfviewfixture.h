#ifndef NORVANE_TESTS_PDF_PDFVIEWFIXTURE_H
#define NORVANE_TESTS_PDF_PDFVIEWFIXTURE_H

#include "pdftestfiles.h"

#include "pdf/qpdfdocument.h"
#include "pdf/qpdfview.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPdfViewPrivate;

// Where a viewport position of a view falls: the page under it (-1 off the
// pages) and the point, in points from that page's top-left corner at its
// drawn scale, unrounded.
struct PagePointF {
    int page = -1;
    QPointF point;
};
PagePointF pagePointAt(QPdfView& view, const QPoint& widgetPos);

// A view over a document of its own: no frame, no scroll bars, a viewport of
// exactly `viewport` pixels at 96 dots per inch whatever the test screen
// says, the pages one below the other. `searches` records the document's
// findFinished, which a search of the view waits for.
class PdfViewFixture
{
public:
    explicit PdfViewFixture(QSize viewport);

    // Shows the view and loads the file; false if either fails.
    bool open(const QString& file);
    bool show();
    // Waits for the next search result of the document.
    bool searched(int timeoutMs = 5000);

    QPdfViewPrivate* d() const;
    QRect geometryOf(int page) const;
    // The viewport position of a point given in page points from the page's
    // top-left corner, at the page's drawn scale.
    QPoint widgetPosOf(int page, const QPointF& topLeftPoints) const;
    PagePointF pointAt(const QPoint& widgetPos) { return pagePointAt(view, widgetPos); }
    // The centre of the first rectangle of a span, in top-left points.
    QPointF centreOf(const QPdfDocument::TextSelection& span) const;
    void doubleClick(const QPoint& pos);
    void hover(const QPoint& pos);

    QPdfDocument doc;
    QPdfView view;
    QSignalSpy searches;
};

#endif
