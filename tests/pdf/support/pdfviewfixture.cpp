/*
 * Drives a QPdfView in tests by reading its private data: the page rectangles of its document
 * layout, the viewport's offset and each page's scale turn viewport pixels into page points and
 * back, while mouse events go straight to the viewport. The constructor fixes the screen
 * resolution, scroll bars and viewport size before the document is set, so every later geometry
 * query rests on those settings.
 */
#include "pdfviewfixture.h"

#include "pdf/qpdfview_p.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

PagePointF pagePointAt(QPdfView& view, const QPoint& widgetPos)
{
    const QPdfViewPrivate* d = QPdfViewPrivate::get(&view);
    // Page geometries are in document coordinates, so the viewport's top-left is added to move a
    // widget position into them.
    const QPoint p = widgetPos + d->viewport.topLeft();
    PagePointF at;
    for (auto it = d->documentLayout.pageGeometries.cbegin();
         it != d->documentLayout.pageGeometries.cend(); ++it) {
        // The first page whose rectangle holds the point is taken; if none does, page stays -1 and
        // point stays null.
        if (it.value().contains(p)) {
            at.page = it.key();
            // Subtracting the page's corner and dividing by its scale gives points: 150 px into a
            // page drawn at scale 1.5 is 100 points.
            at.point = QPointF(p - it.value().topLeft()) / d->pageScale(at.page);
            break;
        }
    }
    return at;
}

PdfViewFixture::PdfViewFixture(QSize viewport)
    : searches(&doc, &QPdfDocument::findFinished)
{
    // One point is 4/3 pixels here whatever the test machine's screen reports, so page scales are
    // the same on every run.
    d()->screenResolution = 96.0 / 72.0;
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(viewport);
    view.setPageMode(QPdfView::MultiPage);
    view.setDocument(&doc);
}

bool PdfViewFixture::show()
{
    view.show();
    // False when the window is not exposed within QTest's default wait.
    return QTest::qWaitForWindowExposed(&view);
}

bool PdfViewFixture::open(const QString& file)
{
    // The file is not loaded at all when the view could not be shown.
    return show() && doc.load(file) == QPdfDocument::NoError;
}

bool PdfViewFixture::searched(int timeoutMs)
{
    return searches.wait(timeoutMs);
}

QPdfViewPrivate* PdfViewFixture::d() const
{
    // The cast lets const members reach the private data through QPdfViewPrivate::get.
    return QPdfViewPrivate::get(const_cast<QPdfView*>(&view));
}

QRect PdfViewFixture::geometryOf(int page) const
{
    return d()->documentLayout.pageGeometries.value(page);
}

QPoint PdfViewFixture::widgetPosOf(int page, const QPointF& topLeftPoints) const
{
    const qreal s = d()->pageScale(page);
    const QRect g = geometryOf(page);
    // The inverse of pagePointAt, except that int() truncates towards zero, so a round trip can
    // come back a fraction of a pixel short.
    return QPoint(g.x() + int(topLeftPoints.x() * s), g.y() + int(topLeftPoints.y() * s))
           - d()->viewport.topLeft();
}

QPointF PdfViewFixture::centreOf(const QPdfDocument::TextSelection& span) const
{
    const QVector<QRectF> rects = doc.getTextRects(span.page, span.start, span.end - span.start);
    // A span with no text rectangles gives (-1000, -1000), far outside any page rectangle.
    return rects.isEmpty() ? QPointF(-1000, -1000) : rects.first().center();
}

void PdfViewFixture::doubleClick(const QPoint& pos)
{
    // Sent synchronously to the viewport with no press or release before it.
    QMouseEvent event(QEvent::MouseButtonDblClick, pos, view.viewport()->mapToGlobal(pos),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

void PdfViewFixture::hover(const QPoint& pos)
{
    // A move with no button held, as when the pointer only hovers.
    QMouseEvent event(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}
