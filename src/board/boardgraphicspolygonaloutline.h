#ifndef NORVANE_BOARD_BOARDGRAPHICSPOLYGONALOUTLINE_H
#define NORVANE_BOARD_BOARDGRAPHICSPOLYGONALOUTLINE_H

#include "boardgraphicsitem.h"

#include <QPolygonF>
#include <QRectF>

// A component drawn as a polygon (shape 3), hidden until the board view
// shows it; its thin border never changes with the highlight.
class BoardGraphicsPolygonalOutline : public BoardGraphicsItem
{
public:
    BoardGraphicsPolygonalOutline(BoardItem* item, const QPolygonF& polygon,
                                  SceneArena* arena = nullptr);
    ~BoardGraphicsPolygonalOutline() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return PolygonalOutlineType; }
    void highlightChanged() override;

private:
    QPolygonF m_polygon;
    QRectF m_boundingRect;
};

#endif
