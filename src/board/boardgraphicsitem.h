#ifndef NORVANE_BOARD_BOARDGRAPHICSITEM_H
#define NORVANE_BOARD_BOARDGRAPHICSITEM_H

#include "board/scenearena.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QPen>

#include <cstddef>
#include <utility>

class BoardItem;

// Base of the scene items that draw one board element with the board's
// colour rules. The record is not owned: the board view owns the records of
// a board, a label text owns the record its maker gave it.
//
// Made with an arena, the item and Qt's private part of it live in the
// board's SceneArena and deleting them frees nothing: the arena's blocks go
// with the board. Hence the item keeps its own pen and brush, as Qt's shape
// items do, rather than deriving from one, whose private part Qt hides.
class BoardGraphicsItem : public QGraphicsItem, public SceneArena::Allocated
{
public:
    // An item of class T made in `arena` (the heap when null), Qt's part of
    // it too: T's constructor takes the arena last.
    template <class T, class... Args>
    static T* make(SceneArena* arena, Args&&... args)
    {
        static_assert(alignof(T) <= SceneArena::Alignment, "the arena cannot align this class");
        return new (arena) T(std::forward<Args>(args)..., arena);
    }

    // type() numbers; the rest of the program tells the classes apart by
    // these alone.
    enum ItemType : int {
        RectType = UserType + 1001,
        EllipseType = UserType + 1002,
        PathType = UserType + 1003,
        RingType = UserType + 1009,
        OutlineType = UserType + 1013,
        PolygonalOutlineType = UserType + 1014,
        TextType = UserType + 1041,
    };

    // Opacity of a hidden item: Qt neither paints nor reports items below
    // 0.001, yet the item stays visible in Qt's sense, so children that
    // ignore their parent's opacity (outline name labels) still show.
    static constexpr qreal HiddenOpacity = 2.220446049250313e-16;

    // Mirrors side B about the board's horizontal axis: (x, y) ->
    // (x + 1, 99000 - y).
    static QTransform mirrorTransform();
    // Gives the item mirrorTransform(). Called before the item joins a
    // scene, it shares one transform block with every other mirrored item
    // instead of Qt allocating one per item (a million on a big panel);
    // otherwise it is setTransform(). A later setTransform, setRotation,
    // setScale or setTransformOriginPoint gives the item a block of its own.
    void setMirrored();

    BoardGraphicsItem(const BoardGraphicsItem&) = delete;
    BoardGraphicsItem& operator=(const BoardGraphicsItem&) = delete;
    ~BoardGraphicsItem() override;

    BoardItem* boardItem() const { return m_boardItem; }
    // The arena the item and its labels come from; null: the heap.
    SceneArena* arena() const { return m_arena; }

    QPen pen() const { return m_pen; }
    void setPen(const QPen& pen);
    QBrush brush() const { return m_brush; }
    void setBrush(const QBrush& brush);
    QPainterPath opaqueArea() const override;

    // The tool tip, made from the record when asked (outlines keep their
    // own). Hides QGraphicsItem::toolTip(), which is not virtual: views
    // show board tips through toolTipAt().
    QString toolTip() const;
    // The tool tip of any scene item, a board item's from its record.
    static QString toolTipAt(const QGraphicsItem* item);

    // The item as a member of the family, or null.
    static BoardGraphicsItem* cast(QGraphicsItem* item);
    static bool isCastableType(int type);
    static bool isClickableType(int type); // pads and pins
    static bool isOutlineType(int type); // components

    bool isOutline() const;
    bool isClickable() const;
    bool isAccess() const;
    bool isGround() const;
    bool isNoContact() const;

    bool isHighlighted() const { return m_highlighted; }
    // Stores the flag and calls highlightChanged(), changed or not.
    void setIsHighlighted(bool on);

    // Fill colour for the current state; reads the settings at every call.
    QColor color() const;
    void updateColor();
    // A solid brush of the colour, shared by every item that asks for it.
    static QBrush solidBrush(const QColor& colour);

    virtual void hide();
    virtual void show();
    virtual void highlightChanged();

protected:
    explicit BoardGraphicsItem(BoardItem* item, SceneArena* arena = nullptr);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // After the pen, the brush or the opacity changed.
    virtual void appearanceChanged() {}

    // Below this many pixels across, a shape is drawn as a plain fill of
    // its box.
    static constexpr qreal SpeckPixels = 2.0;
    // When rect (in item coordinates) comes out smaller than SpeckPixels on
    // the painter's device, fills it with the brush and returns true; the
    // caller then draws nothing else.
    static bool paintSpeck(QPainter* painter, const QRectF& rect, const QBrush& brush);

private:
    BoardItem* const m_boardItem;
    SceneArena* const m_arena;
    QPen m_pen;
    QBrush m_brush;
    bool m_highlighted = false;
};

// Highlight colour of a record.
QColor activeColor(const BoardItem* item);
// Normal fill colour of a record.
QColor backgroundColor(const BoardItem* item);

#endif
