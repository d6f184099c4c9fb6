#ifndef NORVANE_TESTS_COMMON_VIEWFIT_H
#define NORVANE_TESTS_COMMON_VIEWFIT_H

#include <QGraphicsView>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdlib>

namespace ViewFit {

// Empty when the scene rectangle is shown whole, centred in the view's
// viewport and as large as the viewport allows (touching two opposite
// sides); otherwise what is wrong. Tolerances cover rounding and the few
// pixels QGraphicsView::fitInView keeps free at the edges.
inline QString problem(const QGraphicsView& view, const QRectF& sceneRect)
{
    const QRect shown = view.mapFromScene(sceneRect).boundingRect();
    const QRect port = view.viewport()->rect();
    const QString where = QStringLiteral("board at %1,%2 %3x%4 in a %5x%6 viewport")
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(port.width())
                              .arg(port.height());
    if (!port.adjusted(-1, -1, 1, 1).contains(shown))
        return QStringLiteral("cut off: ") + where;
    const QPoint off = shown.center() - port.center();
    if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
        return QStringLiteral("not centred: ") + where;
    if (shown.width() < port.width() - 8 && shown.height() < port.height() - 8)
        return QStringLiteral("not fitted: ") + where;
    return QString();
}

} // namespace ViewFit

#endif
