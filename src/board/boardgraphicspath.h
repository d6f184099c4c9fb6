/*
 * A scene item that fills and strokes one painter path, with a bounding box kept in step with it.
 */
#ifndef NORVANE_BOARD_BOARDGRAPHICSPATH_H
#define NORVANE_BOARD_BOARDGRAPHICSPATH_H

#include "boardgraphicsitem.h"

#include <QPainterPath>
#include <QRectF>

// A free path of the board (shape 8), filled in the item's colour.
class BoardGraphicsPath : public BoardGraphicsItem
{
public:
    BoardGraphicsPath(BoardItem* item, const QPainterPath& path, SceneArena* arena = nullptr);
    ~BoardGraphicsPath() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return PathType; }

    // Returns a copy; changes reach the item only through setPath.
    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath& path);

private:
    QPainterPath m_path;
    // The path's control-point box, reset by setPath; it may be larger than the curve itself.
    QRectF m_boundingRect;
};

#endif
