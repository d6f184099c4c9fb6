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
    explicit BoardGraphicsOutline(BoardItem* item, SceneArena* arena = nullptr);
    ~BoardGraphicsOutline() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return OutlineType; }
    // An outline keeps its border whatever its state.
    void highlightChanged() override;

    // The board view mirrors this outline (side B of a board drawn from
    // below): the name's letters get flipped back so they do not read as
    // mirror writing, still centred in the outline.
    void counterMirrorNameLabel();

    // Writes the name label the first time (hidden, as every text starts)
    // and returns it; null when the record has no name. The side view asks
    // when names are about to show, as pads are asked for their labels.
    BoardGraphicsText* makeNameLabel();
    bool nameLabelMade() const { return m_nameLabelMade; }
    // The name label if written, else null.
    BoardGraphicsText* nameLabel() const { return m_nameLabel; }

private:
    void placeNameLetters();

    BoardGraphicsText* m_nameLabel = nullptr;
    bool m_nameLabelMade = false;
    bool m_mirrored = false;
};

#endif
