#ifndef NORVANE_TESTS_BOARD_BOARDDRAWINGTESTITEMS_H
#define NORVANE_TESTS_BOARD_BOARDDRAWINGTESTITEMS_H

// Board items for the side view's tests: an item of the class its type
// number stands for, covering a given rectangle, made from a record owned
// here as the board view owns its records.

#include "board/boardgraphicsellipse.h"
#include "board/boardgraphicsitem.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicspolygonaloutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicsring.h"
#include "board/boardgraphicstext.h"
#include "core/boarditem.h"

#include <QGraphicsScene>
#include <QPolygonF>

#include <memory>
#include <vector>

class TestBoard
{
public:
    // An item of the class of `type` over rect (a text starts at its top
    // left corner), shown, with the record's class, name and size (w: a
    // text's point size) as given.
    BoardGraphicsItem* add(QGraphicsScene* scene, int type, const QRectF& rect, int attr = 3,
                           const QString& name = QString(), double w = 0.0, double z = 6.0)
    {
        auto record = std::make_unique<BoardItem>();
        record->attr = BoardItem::LayerType(attr);
        record->name = name;
        record->x = rect.x();
        record->y = rect.y();
        record->w = rect.width();
        record->h = rect.height();
        BoardGraphicsItem* item = nullptr;
        switch (type) {
        case BoardGraphicsItem::RectType:
            item = new BoardGraphicsRect(record.get(), false);
            break;
        case BoardGraphicsItem::EllipseType:
            item = new BoardGraphicsEllipse(record.get());
            break;
        case BoardGraphicsItem::OutlineType:
            item = new BoardGraphicsOutline(record.get());
            break;
        case BoardGraphicsItem::PolygonalOutlineType:
            item = new BoardGraphicsPolygonalOutline(record.get(), QPolygonF(rect));
            break;
        case BoardGraphicsItem::RingType:
            // A ring drawn about its centre, without a hole.
            record->x = rect.center().x();
            record->y = rect.center().y();
            record->rx = rect.width() / 2;
            record->ry = rect.height() / 2;
            record->w = record->h = 0;
            item = new BoardGraphicsRing(record.get());
            break;
        case BoardGraphicsItem::TextType:
            record->w = w;
            record->h = 0;
            item = new BoardGraphicsText(record.get());
            break;
        default:
            return nullptr;
        }
        // Outlines and texts start hidden on a board; here everything starts
        // shown, and the test hides what it wants hidden.
        item->setOpacity(1.0);
        item->setVisible(true);
        item->setZValue(z);
        m_records.push_back(std::move(record));
        scene->addItem(item);
        return item;
    }

private:
    std::vector<std::unique_ptr<BoardItem>> m_records;
};

#endif
