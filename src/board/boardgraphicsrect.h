#ifndef NORVANE_BOARD_BOARDGRAPHICSRECT_H
#define NORVANE_BOARD_BOARDGRAPHICSRECT_H

#include "boardgraphicsitem.h"

#include <QList>
#include <QRectF>

class BoardGraphicsText;
class QGraphicsScene;
class QSize;

// A rectangular pad (shape 4). Writes its net name and pin number as child
// labels fitted into the pad.
class BoardGraphicsRect : public BoardGraphicsItem
{
public:
    BoardGraphicsRect(BoardItem* item, bool isEllipse, SceneArena* arena = nullptr);
    ~BoardGraphicsRect() override;

    // Writes the net-name and pin-number labels its record asks for, the
    // first time only, and returns the labels made now (hidden, as every
    // text starts). The side view asks when a pad's labels are about to
    // show: most pads of a big board are never seen that closely, and their
    // labels would be most of what the board's items cost.
    QList<BoardGraphicsText*> makeLabels();
    bool labelsMade() const { return m_labelsMade; }

    // A .brd pad's pin number is a text record of its own, placed on the
    // pad and mirrored like it. Its item is made only when the number could
    // be read (BoardDrawing::labelItemsInView): hidden, it was a scene item
    // per pin, a third of what a panel of a million pins cost to load.
    void deferNumberLabel(BoardItem* record) { m_numberRecord = record; }
    const BoardItem* deferredNumberLabel() const { return m_numberRecord; }
    // Makes the deferred pin-number text in the pad's scene, once: the item
    // the board view would have made for the record. Null when there is
    // none or it was made.
    BoardGraphicsText* makeNumberLabel();
    // Whether the pad wrote any label, its pin number included.
    bool labelled() const { return m_labelsMade || m_numberMade; }

    // The item of this class made next at exactly this place, size and
    // transform, painted over this one. While that one hides this one
    // (opaque) or draws the same, this one adds nothing to a picture: it is
    // kept in the covered layer of `scene` (the scene it is in or is to
    // join), hidden and out of the scene's index, so that a stack of
    // thousands of pads or parts at one point is one item to every repaint
    // and every look-up. It comes out again when a change of look uncovers
    // it.
    void setCoveredBy(BoardGraphicsRect* above, QGraphicsScene* scene);
    bool isCovered() const;

    // Used while constructing only: the scene is not told.
    void setRect(const QRectF& rect);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return RectType; }

protected:
    void appearanceChanged() override;

    // The rectangle in the item's pen and brush, whatever its size.
    void drawRectangle(QPainter* painter);

    // Point size at which a text measured (in the default font) fits with
    // its width into half of widthRoom and its height into half of
    // heightRoom. 0 when it cannot be written at all: an empty text, a font
    // without metrics, no room, or a size that is not a finite number.
    static float fittedPointSize(const QSize& measured, double widthRoom, double heightRoom);

private:
    // Into the covered layer of `scene` or out of it, as isCovered() says.
    void placeInStack(QGraphicsScene* scene);

    BoardGraphicsText* makeNetNameLabel();
    BoardGraphicsText* makePinNumberLabel();

    QRectF m_rect;
    BoardItem* m_numberRecord = nullptr;
    BoardGraphicsRect* m_coveredBy = nullptr;
    BoardGraphicsRect* m_covers = nullptr; // the one this covers
    bool m_isEllipse = false;
    bool m_labelsMade = false;
    bool m_numberMade = false;
};

#endif
