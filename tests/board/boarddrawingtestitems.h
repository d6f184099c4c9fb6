#ifndef NORVANE_TESTS_BOARD_BOARDDRAWINGTESTITEMS_H
#define NORVANE_TESTS_BOARD_BOARDDRAWINGTESTITEMS_H

// Small stand-ins for the board scene items: the side view knows items only
// by their type number and the base class, so a rectangle of any type
// number is enough to drive it.

#include "board/boardgraphicsitem.h"
#include "core/boarditem.h"

#include <QGraphicsScene>
#include <QPainter>

#include <memory>
#include <vector>

class TestBoardItem : public BoardGraphicsItem
{
public:
    TestBoardItem(BoardItem* record, int type, const QRectF& rect)
        : BoardGraphicsItem(record)
        , m_type(type)
        , m_rect(rect)
    {
    }

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setPen(pen());
        painter->setBrush(brush());
        painter->drawRect(m_rect);
    }
    int type() const override { return m_type; }

    // Texts hide through their visibility, everything else by opacity.
    void hide() override
    {
        if (m_type == TextType)
            setVisible(false);
        else
            BoardGraphicsItem::hide();
    }
    void show() override
    {
        if (m_type == TextType)
            setVisible(true);
        else
            BoardGraphicsItem::show();
    }

private:
    int m_type;
    QRectF m_rect;
};

// Owns the records the items point to, as the board view does.
class TestBoard
{
public:
    TestBoardItem* add(QGraphicsScene* scene, int type, const QRectF& rect, int attr = 3,
                       const QString& name = QString(), double w = 0.0, double z = 6.0)
    {
        auto record = std::make_unique<BoardItem>();
        record->attr = BoardItem::LayerType(attr);
        record->name = name;
        record->w = w;
        auto* item = new TestBoardItem(record.get(), type, rect);
        item->setZValue(z);
        m_records.push_back(std::move(record));
        scene->addItem(item);
        return item;
    }

private:
    std::vector<std::unique_ptr<BoardItem>> m_records;
};

#endif
