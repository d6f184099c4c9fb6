#include "smartboxmarkers.h"

#include "board/boardgraphicsitem.h"
#include "core/boarditem.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbgraphicsline.h"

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

void SmartBoxMarkers::setViewTransform(int side, const QTransform& transform)
{
    const int s = side == 1 ? 1 : 0;
    m_viewTransforms[s] = transform;
    for (const SmartBoxContainer& marker : qAsConst(m_items)) {
        if (marker.side == s)
            marker.item->keepScreenSize(transform);
    }
}

void SmartBoxMarkers::createSmartBox(NorvaneFileId board, const QString& author,
                                     const QString& name)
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
    label->keepScreenSize(m_viewTransforms[side == 1 ? 1 : 0]);
    auto* line = new SMBGraphicsLine(pad, label, nullptr);
    label->addArrow(line);
    s->addItem(line);
    line->updatePosition();
    m_items.append({side == 1 ? 1 : 0, label, line});
    return label;
}

SMBValue* SmartBoxMarkers::targetSet() const
{
    if (m_editing)
        return m_shownId.isEmpty() ? nullptr : SMBDatabase().value(m_shownId);
    return m_pending.get();
}

bool SmartBoxMarkers::acceptsMeasurements(NorvaneFileId board,
                                          const QVector<NorvaneFileId>& olderKeys) const
{
    const SMBValue* set = targetSet();
    // An older set, stored under a key other boards may share, is listed
    // with the board, and so can be edited there too; another board's not.
    return set && (set->boardId == board || olderKeys.contains(set->boardId));
}

SMBGraphicsItem* SmartBoxMarkers::addMeasurement(int side, const QPointF& position,
                                                 BoardGraphicsItem* pad, double voltage,
                                                 int current)
{
    SMBValue* set = targetSet();
    if (!set || !pad || !scene(side))
        return nullptr;
    // One measurement per pad: measuring it again replaces what the set
    // holds for it (older versions may have stored a pad twice; the first
    // entry takes the new values, the others go). A stored entry keeps its
    // row, so saving rewrites that row.
    const int32_t pinId = pad->boardItem()->id;
    SMBEntry* entry = nullptr;
    const QList<SMBEntry*> entries = set->entries;
    for (SMBEntry* e : entries) {
        if (e->pinId != pinId)
            continue;
        removeMarkersOf(e);
        if (!entry) {
            entry = e;
        } else if (m_editing) {
            e->removed = true;
        } else {
            set->dropEntry(e);
        }
    }
    if (!entry) {
        auto added = std::make_unique<SMBEntry>();
        added->pinId = pinId;
        entry = set->addEntry(std::move(added));
    }
    SMBGraphicsItem* label = place(side, position, pad, voltage, current);
    entry->x = label->pos().x();
    entry->y = label->pos().y();
    entry->voltage = voltage;
    entry->current = current;
    entry->removed = false;
    // Saving an edited set writes the entries marked modified; one without
    // a row yet is stored then.
    entry->modified = m_editing;
    label->setEntry(entry);
    if (m_editing)
        label->setEditable(true);
    return label;
}

void SmartBoxMarkers::removeMarkersOf(const SMBEntry* entry)
{
    for (int i = m_items.size() - 1; i >= 0; --i) {
        if (m_items.at(i).item->entry() != entry)
            continue;
        const SmartBoxContainer marker = m_items.takeAt(i);
        remove(marker);
    }
}

bool SmartBoxMarkers::show(const QString& id, QString* error)
{
    clear();
    m_shownId = id;
    SMBDatabase store;
    SMBValue* set = store.value(id);
    if (!set) {
        if (error)
            *error = store.errorString();
        return false;
    }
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
        const QList<BoardGraphicsItem*> found = pads.value(entry->pinId);
        const int side = sideOfPads(found, entry->pinId);
        for (BoardGraphicsItem* pad : found) {
            if (pad->scene() != scene(side))
                continue;
            SMBGraphicsItem* label =
                place(side, QPointF(entry->x, entry->y), pad, entry->voltage, entry->current);
            if (label) {
                label->setEditable(false);
                label->setEntry(entry);
            }
        }
    }
    settle();
    return true;
}

int SmartBoxMarkers::sideOfPads(const QList<BoardGraphicsItem*>& pads, int32_t pinId) const
{
    // The pads carrying the id tell the side: a .brd file numbers its
    // elements on from side A, so a big panel's side-A ids pass the range
    // that reads as side B. Only an id carried on both sides falls back to
    // the range, as stored sets were made by it.
    bool onSide[2] = {false, false};
    for (const BoardGraphicsItem* pad : pads) {
        for (int side = 0; side < 2; ++side)
            onSide[side] = onSide[side] || (m_scenes[side] && pad->scene() == m_scenes[side]);
    }
    if (onSide[0] != onSide[1])
        return onSide[1] ? 1 : 0;
    return pinId >= FirstSideBPinId ? 1 : 0;
}

void SmartBoxMarkers::settle()
{
    // The scene files new items in its index from a timer; until then
    // removing one searches a list of every waiting item, which after a
    // load without a turn of the event loop is the whole board. Any query
    // brings the index up to date, so clearing the markers stays linear.
    for (QGraphicsScene* s : m_scenes) {
        if (s)
            s->items(QPointF(-1e9, -1e9));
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
    // Deleting takes each item off its scene. Unlike removeItem(), which
    // searches the scene's index for each item at once, the scene then
    // drops all deleted items from its index in one pass: labels keep their
    // size on screen, so on a large board at the fitted zoom each covers a
    // good part of the index.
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

bool SmartBoxMarkers::contains(const SMBGraphicsItem* label) const
{
    for (const SmartBoxContainer& marker : m_items) {
        if (marker.item == label)
            return true;
    }
    return false;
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
