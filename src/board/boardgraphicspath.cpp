/*
 * Draws a free board path, caching its control-point box as the bounding rectangle.
 */
#include "boardgraphicspath.h"

#include <QPainter>

BoardGraphicsPath::BoardGraphicsPath(BoardItem* item, const QPainterPath& path, SceneArena* arena)
    : BoardGraphicsItem(item, arena)
{
    // An empty path leaves the box a null rectangle.
    if (!path.isEmpty())
        setPath(path);
}

BoardGraphicsPath::~BoardGraphicsPath() = default;

QRectF BoardGraphicsPath::boundingRect() const
{
    return m_boundingRect;
}

void BoardGraphicsPath::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (paintSpeck(painter, m_boundingRect, brush()))
        return;
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(m_path);
}

void BoardGraphicsPath::setPath(const QPainterPath& path)
{
    // Unchanged paths cost no geometry change or repaint.
    if (path == m_path)
        return;
    // Qt needs this before the bounding rectangle changes, or its index keeps the old box.
    prepareGeometryChange();
    m_path = path;
    m_boundingRect = m_path.controlPointRect();
    update();
}
