#ifndef NORVANE_BOARD_BOARDGRAPHICSRING_H
#define NORVANE_BOARD_BOARDGRAPHICSRING_H

#include "boardgraphicsitem.h"

#include <QPainterPath>
#include <QRectF>

// An annular pad (shape 7) around (x, y): outer radii rx, ry, inner radii
// w, h. Painted with color() at every paint, so it follows the highlight
// and the settings without a recolour.
class BoardGraphicsRing : public BoardGraphicsItem
{
public:
    explicit BoardGraphicsRing(BoardItem* item, SceneArena* arena = nullptr);
    ~BoardGraphicsRing() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return RingType; }

private:
    QPainterPath m_outerPath;
    QPainterPath m_innerPath;
    QRectF m_boundingRect;
};

#endif
