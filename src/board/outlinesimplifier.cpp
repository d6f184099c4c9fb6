/*
 * Reduces a path's outlines to closed polygons of bounded size, and measures how many edges a
 * horizontal line crosses on average. simplified() picks a grid from the longer side of the path's
 * control-point rectangle and runs each subpath through simplifiedPolygon(). That function snaps
 * corners to cells, drops repeats and back-and-forth steps, and hands anything still over
 * kMaxOutlinePoints to convexHull(). crossingsPerLine() sums the vertical travel of all drawing
 * elements and divides it by the height.
 */
#include "outlinesimplifier.h"

#include <QPolygonF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace OutlineSimplifier {

namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn with y pointing up; e.g.
// o=(0,0), a=(1,0), b=(0,1) gives 1·1−0·0 = 1.
double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Andrew's monotone chain.
QPolygonF convexHull(QVector<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // Needs the sort first, since unique only removes neighbouring equal points.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return QPolygonF(points);
    // Room for the lower chain plus the upper chain; k counts the hull points so far.
    QVector<QPointF> hull(2 * points.size());
    int k = 0;
    for (const QPointF& p : qAsConst(points)) {
        // Popping on zero as well drops collinear points, so only true corners stay.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // lower stops the upper chain from popping back into the finished lower chain.
    for (int i = points.size() - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The last point pushed is points[0] again, closing the loop, so it goes.
    hull.resize(k - 1);
    return QPolygonF(hull);
}

QPolygonF simplifiedPolygon(const QPolygonF& polygon, double grid)
{
    // Corners are compared on the grid; the first corner of each cell keeps
    // its own coordinates, so an outline that needs no simplifying stays
    // exactly as it was.
    auto cell = [grid](const QPointF& p) {
        // With a grid of 1, (3.4, 7.6) falls in cell (3, 8).
        return QPointF(std::round(p.x() / grid), std::round(p.y() / grid));
    };
    QVector<QPointF> kept;
    QVector<QPointF> cells;
    for (const QPointF& p : polygon) {
        const QPointF c = cell(p);
        if (!cells.isEmpty() && cells.back() == c)
            continue;
        // Back where it was one step ago: the step there and back draws nothing.
        if (cells.size() >= 2 && cells[cells.size() - 2] == c) {
            cells.removeLast();
            kept.removeLast();
            continue;
        }
        cells.append(c);
        kept.append(p);
    }
    // Trailing corners in the first corner's cell would close onto it with a zero-length edge.
    while (cells.size() > 1 && cells.front() == cells.back()) {
        cells.removeLast();
        kept.removeLast();
    }
    if (kept.size() > kMaxOutlinePoints)
        return convexHull(kept);
    return QPolygonF(kept);
}

} // namespace

QPainterPath simplified(const QPainterPath& path)
{
    const QRectF bounds = path.controlPointRect();
    const double side = qMax(bounds.width(), bounds.height());
    // A path with no extent still gets a grid of 1, so the division never uses zero.
    const double grid = side > 0 ? side / kGridSteps : 1.0;
    QPainterPath result;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        const QPolygonF simple = simplifiedPolygon(polygon, grid);
        if (simple.size() < 2)
            continue;
        result.addPolygon(simple);
        result.closeSubpath();
    }
    return result;
}

double crossingsPerLine(const QPainterPath& path)
{
    const double height = path.controlPointRect().height();
    // The negated test also returns 0 for a NaN height.
    if (!(height > 0))
        return 0;
    double rise = 0;
    // E.g. a closed 1×10 rectangle: moveTo (0,0), then lines to (1,0), (1,10), (0,10), (0,0) rise
    // 0+10+0+10 = 20, and 20/10 gives 2 crossings per line.
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!e.isMoveTo())
            rise += std::abs(e.y - path.elementAt(i - 1).y);
    }
    return rise / height;
}

} // namespace OutlineSimplifier
