#ifndef NORVANE_BOARD_BOARDGRAPHICSELLIPSE_H
#define NORVANE_BOARD_BOARDGRAPHICSELLIPSE_H

#include "boardgraphicsrect.h"

// A round pad (shape 6): the ellipse inscribed in the pad's rectangle. Its
// net-name label is never turned.
class BoardGraphicsEllipse : public BoardGraphicsRect
{
public:
    explicit BoardGraphicsEllipse(BoardItem* item, SceneArena* arena = nullptr);
    ~BoardGraphicsEllipse() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return EllipseType; }
};

#endif
