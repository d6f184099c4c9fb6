#include "smartboxmarkers.h"

#include "board/boardgraphicsitem.h"
#include "core/boarditem.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbgraphicsline.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHash>

SmartBoxMarkers::SmartBoxMarkers(QMenu* menu)
    : m_menu(menu)
{
}

SmartBoxMarkers::~SmartBoxMarkers()
{
    clear();
}

void SmartBoxMarkers::setBoard(QGraphicsScene* sideA, QGraphicsScene* sideB,
                               const QList<BoardGraphicsItem*>* items)
{
    m_scenes = {sideA, sideB};
    m_boardItems = items;
}

QGraphicsScene* SmartBoxMarkers::scene(int side) const
{
    return m_scenes[side == 1 ? 1 : 0];
}

void SmartBoxMarkers::setMode(bool creating, bool editing)
{
    m_creating = creating;
    m_editing = editing;
    for (const SmartBoxContainer& marker : qAsConst(m_items))
        marker.item->setMenuEnabled(creating || editing);
}

void SmartBoxMarkers::createSmartBox(NorvaneFileId board, const QString& author, const QString& name)
{
    // Labels may point into the pending set that is replaced here.
    clear();
    m_pending = std::make_unique<SMBValue>();
    m_pending->boardId = board;
    m_pending->author = author;
    m_pending->description = name;
}

SMBGraphicsItem* SmartBoxMarkers::place(int side, const QPointF& position, BoardGraphicsItem* pad,
                                        double voltage, int current)
{
    QGraphicsScene* s = scene(side);
    if (!s || !pad)
        return nullptr;
    auto* label = new SMBGraphicsItem(m_menu, nullptr, pad->boardItem()->netName, voltage, current);
    label->setEditable(m_creating);
    label->setMenuEnabled(m_creating || m_editing);
    s->addItem(label);
    label->setPos(position);
    auto* line = new SMBGraphicsLine(pad, label, nullptr);
    label->addArrow(line);
    s->addItem(line);
    line->updatePosition();
    m_items.append({side == 1 ? 1 : 0, label, line});
    return label;
}

SMBGraphicsItem* SmartBoxMarkers::addMeasurement(int side, const QPointF& position, BoardGraphicsItem* pad,
                                                 double voltage, int current)
{
    SMBValue* set = nullptr;
    if (m_editing)
        set = m_shownId.isEmpty() ? nullptr : SMBDatabase().value(m_shownId);
    else
        set = m_pending.get();
    if (!set || !pad)
        return nullptr;
    SMBGraphicsItem* label = place(side, position, pad, voltage, current);
    if (!label)
        return nullptr;
    auto entry = std::make_unique<SMBEntry>();
    entry->pinId = pad->boardItem()->id;
    entry->x = label->pos().x();
    entry->y = label->pos().y();
    entry->voltage = voltage;
    entry->current = current;
    // A measurement added to a stored set has no row yet: saving it stores
    // the entries marked modified.
    entry->modified = m_editing;
    label->setEntry(set->addEntry(std::move(entry)));
    if (m_editing)
        label->setEditable(true);
    return label;
}

bool SmartBoxMarkers::show(const QString& id)
{
    clear();
    m_shownId = id;
    SMBValue* set = SMBDatabase().value(id);
    if (!set)
        return false;
    // One pass over the board finds the pads of every entry: a set of 500
    // measurements on a board of 300,000 items.
    QHash<int32_t, QList<BoardGraphicsItem*>> pads;
    for (const SMBEntry* entry : qAsConst(set->entries))
        pads.insert(entry->pinId, {});
    if (m_boardItems) {
        for (BoardGraphicsItem* item : *m_boardItems) {
            const auto it = pads.find(item->boardItem()->id);
            if (it != pads.end())
                it->append(item);
        }
    }
    for (SMBEntry* entry : qAsConst(set->entries)) {
        entry->removed = false;
        const int side = entry->pinId >= FirstSideBPinId ? 1 : 0;
        for (BoardGraphicsItem* pad : pads.value(entry->pinId)) {
            if (pad->scene() != scene(side))
                continue;
            SMBGraphicsItem* label = place(side, QPointF(entry->x, entry->y), pad, entry->voltage, entry->current);
            if (label) {
                label->setEditable(false);
                label->setEntry(entry);
            }
        }
    }
    settle();
    return true;
}

void SmartBoxMarkers::settle()
{
    // Qt polishes new items from a queued call; until it ran, removing one
    // searches every unpolished item, so clearing 500 markers would cost
    // quadratic time. Running just that call for our scenes keeps it linear.
    for (QGraphicsScene* s : m_scenes) {
        if (s)
            QCoreApplication::sendPostedEvents(s, QEvent::MetaCall);
    }
}

void SmartBoxMarkers::setVisible(bool visible)
{
    for (const SmartBoxContainer& marker : qAsConst(m_items)) {
        marker.item->setVisible(visible);
        marker.line->setVisible(visible);
    }
}

void SmartBoxMarkers::setEditable(bool editable)
{
    for (const SmartBoxContainer& marker : qAsConst(m_items))
        marker.item->setEditable(editable);
}

void SmartBoxMarkers::remove(const SmartBoxContainer& marker)
{
    if (QGraphicsScene* s = marker.line->scene())
        s->removeItem(marker.line);
    if (QGraphicsScene* s = marker.item->scene())
        s->removeItem(marker.item);
    delete marker.line;
    delete marker.item;
}

void SmartBoxMarkers::clear()
{
    for (const SmartBoxContainer& marker : qAsConst(m_items))
        remove(marker);
    m_items.clear();
}

void SmartBoxMarkers::forget()
{
    m_items.clear();
}

const SmartBoxContainer* SmartBoxMarkers::selected() const
{
    for (const SmartBoxContainer& marker : m_items) {
        if (marker.item->isSelected())
            return &marker;
    }
    return nullptr;
}

void SmartBoxMarkers::deleteSelected()
{
    for (int i = 0; i < m_items.size(); ++i) {
        const SmartBoxContainer marker = m_items.at(i);
        if (!marker.item->isSelected())
            continue;
        if (SMBEntry* entry = marker.item->entry()) {
            entry->removed = true;
            // Kept alive by the set: nothing else points at it once the
            // label is gone.
            if (m_pending)
                m_pending->dropEntry(entry);
        }
        m_items.removeAt(i);
        remove(marker);
        return;
    }
}
