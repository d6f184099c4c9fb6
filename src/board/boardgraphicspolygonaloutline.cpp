/*
 * Draws a component as a thin light-grey polygon border, hidden at first. The polygon is set only
 * at construction, so its box is worked out once from shape().
 */
#include "boardgraphicspolygonaloutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

BoardGraphicsPolygonalOutline::BoardGraphicsPolygonalOutline(BoardItem* item,
                                                             const QPolygonF& polygon,
                                                             SceneArena* arena)
    : BoardGraphicsItem(item, arena)
    , m_polygon(polygon)
{
    // Control points of a polygon are its corners, so this is the polygon's own box.
    m_boundingRect = shape().controlPointRect();
    setPen(QPen(QBrush(QColor(0xef, 0xef, 0xef), Qt::SolidPattern), 0.5, Qt::SolidLine,
                Qt::SquareCap, Qt::BevelJoin));
    setBrush(QBrush(Qt::NoBrush));
    hide();
}

BoardGraphicsPolygonalOutline::~BoardGraphicsPolygonalOutline() = default;

QRectF BoardGraphicsPolygonalOutline::boundingRect() const
{
    return m_boundingRect;
}

QPainterPath BoardGraphicsPolygonalOutline::shape() const
{
    QPainterPath path;
    path.addPolygon(m_polygon);
    return path;
}

void BoardGraphicsPolygonalOutline::paint(QPainter* painter, const QStyleOptionGraphicsItem*,
                                          QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    // With no brush set, only the border shows; no speck check, so it is drawn at every size.
    painter->drawPolygon(m_polygon, Qt::OddEvenFill);
}

// Left empty so the border stays the same whether highlighted or not.
void BoardGraphicsPolygonalOutline::highlightChanged() {}
