#ifndef NORVANE_BOARD_BOARDGRAPHICSOUTLINE_H
#define NORVANE_BOARD_BOARDGRAPHICSOUTLINE_H

#include "boardgraphicsrect.h"

// The rectangle of a component (shapes 2 and 9), hidden until the board view
// shows it, with the component's name written inside. The name label ignores
// the outline's opacity, so it shows while the rectangle is hidden.
class BoardGraphicsOutline : public BoardGraphicsRect
{
public:
    explicit BoardGraphicsOutline(BoardItem* item);
    ~BoardGraphicsOutline() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return OutlineType; }
    // An outline keeps its border whatever its state.
    void highlightChanged() override;

private:
    void makeNameLabel();
};

#endif
