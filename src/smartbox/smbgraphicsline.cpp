/*
 * Keeps a selectable red leader line between a pad item and its label. updatePosition recomputes
 * both ends from the two items' scene geometry. Bounds are padded well past the pen's width so
 * repaint and selection cover the round caps. Painting always uses the stored colour, whatever
 * colour the pen holds.
 */
#include "smbgraphicsline.h"

#include "smbgraphicsitem.h"

#include <QPainter>
#include <QPen>

SMBGraphicsLine::SMBGraphicsLine(QGraphicsItem* pin, SMBGraphicsItem* label, QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
    , m_pin(pin)
    , m_label(label)
    , m_color(Qt::red)
{
    setFlag(ItemIsSelectable, true);
    setPen(
        QPen(QBrush(m_color, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    setZValue(10.0);
}

SMBGraphicsLine::~SMBGraphicsLine() = default;

QPointF SMBGraphicsLine::padPoint() const
{
    if (!m_pin)
        return QPointF();
    return m_pin->mapToScene(m_pin->boundingRect().center());
}

void SMBGraphicsLine::updatePosition()
{
    // With either end missing the line keeps its last geometry.
    if (!m_pin || !m_label)
        return;
    // Both ends in this item's coordinates; it is a top-level item, so these
    // are scene coordinates unless someone gave it a parent.
    const QPointF labelPoint = mapFromScene(m_label->rect().center());
    const QPointF pad = mapFromScene(padPoint());
    // Setting only on a real change avoids a geometry change and a scene index update when neither
    // end has moved.
    if (line() != QLineF(labelPoint, pad))
        setLine(QLineF(labelPoint, pad));
}

QRectF SMBGraphicsLine::boundingRect() const
{
    // With the 2-pixel pen this pads each side by 11, well past the half-pen a round cap reaches.
    const qreal extra = (pen().width() + 20) * 0.5;
    const QLineF l = line();
    // normalized turns a line running left or up into a rect with positive size before padding.
    return QRectF(l.p1(), QSizeF(l.p2().x() - l.p1().x(), l.p2().y() - l.p1().y()))
        .normalized()
        .adjusted(-extra, -extra, extra, extra);
}

QPainterPath SMBGraphicsLine::shape() const
{
    return QGraphicsLineItem::shape();
}

void SMBGraphicsLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen p = pen();
    p.setColor(m_color);
    painter->setPen(p);
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    painter->drawLine(line());
}
