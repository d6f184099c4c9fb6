/*
 * Draws a round pad as the ellipse filling its record's box, stacked at z 6 above plain items at
 * 2.
 */
#include "boardgraphicsellipse.h"

#include "core/boarditem.h"

#include <QPainter>

BoardGraphicsEllipse::BoardGraphicsEllipse(BoardItem* item, SceneArena* arena)
    : BoardGraphicsRect(item, true, arena)
{
    setZValue(6.0);
    setRect(QRectF(item->x, item->y, item->w, item->h));
}

BoardGraphicsEllipse::~BoardGraphicsEllipse() = default;

void BoardGraphicsEllipse::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Below SpeckPixels on screen, a box fill looks the same, so the ellipse is skipped.
    if (paintSpeck(painter, boundingRect(), brush()))
        return;
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawEllipse(boundingRect());
}
