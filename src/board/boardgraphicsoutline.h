#ifndef NORVANE_BOARD_BOARDGRAPHICSOUTLINE_H
#define NORVANE_BOARD_BOARDGRAPHICSOUTLINE_H

#include "boardgraphicsrect.h"

class BoardGraphicsText;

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

    // The board view mirrors this outline (side B of a board drawn from
    // below): flip the name's letters back so they do not read as mirror
    // writing, still centred in the outline.
    void counterMirrorNameLabel();
    // The name label, or null when the record has no name to write.
    BoardGraphicsText* nameLabel() const { return m_nameLabel; }

private:
    void makeNameLabel();
    void placeNameLetters(bool flipped);

    BoardGraphicsText* m_nameLabel = nullptr;
};

#endif
