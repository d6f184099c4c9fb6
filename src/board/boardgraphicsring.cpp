/*
 * Draws an annular pad as two ellipses around the record's centre, filled with the colour worked
 * out at each paint.
 */
#include "boardgraphicsring.h"

#include "core/boarditem.h"

#include <QPainter>

BoardGraphicsRing::BoardGraphicsRing(BoardItem* item, SceneArena* arena)
    : BoardGraphicsItem(item, arena)
{
    setZValue(6.0);
    // Outer radii rx, ry: for x = 10 and rx = 3 the box runs from 7 with a width of 6.
    m_outerPath.addEllipse(
        QRectF(item->x - item->rx, item->y - item->ry, 2 * item->rx, 2 * item->ry));
    m_innerPath.addEllipse(QRectF(item->x - item->w, item->y - item->h, 2 * item->w, 2 * item->h));
    m_boundingRect = m_outerPath.controlPointRect();
}

BoardGraphicsRing::~BoardGraphicsRing() = default;

QRectF BoardGraphicsRing::boundingRect() const
{
    return m_boundingRect;
}

void BoardGraphicsRing::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Built at each paint from color(), not the stored brush, so highlight and settings apply
    // without a recolour.
    const QBrush fill = solidBrush(color());
    if (paintSpeck(painter, m_boundingRect, fill))
        return;
    painter->setPen(pen());
    painter->setBrush(fill);
    painter->drawPath(m_outerPath);
    // The inner ellipse goes over the outer one with the same pen and fill, so the pen also marks
    // the inner edge.
    painter->drawPath(m_innerPath);
}
