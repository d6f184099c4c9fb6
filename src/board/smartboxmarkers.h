#ifndef NORVANE_BOARD_SMARTBOXMARKERS_H
#define NORVANE_BOARD_SMARTBOXMARKERS_H

#include "core/norvanefile.h"
#include "core/sceneitemid.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

class BoardGraphicsItem;
class QGraphicsScene;
class QMenu;
class SMBGraphicsItem;
class SMBGraphicsLine;
struct SMBEntry;
struct SMBValue;

// One SmartBox marker on the board: the scene of its side holds the label
// and the line; the record only points at them.
struct SmartBoxContainer {
    int32_t side = 0;
    SMBGraphicsItem* item = nullptr;
    SMBGraphicsLine* line = nullptr;
};

// The SmartBox markers of the two side scenes and the set being created.
// The pending set is owned here; a shown set is the store's cache's. Labels
// point at entries of one of the two and never outlive them: every way a set
// goes away (a new pending set, a removed stored set) clears the markers
// first.
class SmartBoxMarkers
{
public:
    // Pin ids of 2000001 and more are side B, where pads of both sides
    // carry the id.
    static constexpr int32_t FirstSideBPinId = SceneItemId::SideBOffset + 1;

    explicit SmartBoxMarkers(QMenu* menu);
    ~SmartBoxMarkers();
    SmartBoxMarkers(const SmartBoxMarkers&) = delete;
    SmartBoxMarkers& operator=(const SmartBoxMarkers&) = delete;

    // The scenes of side A and side B and the board's scene items (both
    // sides, in making order); set again after every load.
    void setBoard(QGraphicsScene* sideA, QGraphicsScene* sideB,
                  const QList<BoardGraphicsItem*>* items);
    // While a set is created or edited labels open their menu; labels made
    // while creating start movable.
    void setMode(bool creating, bool editing);
    // How the view of a side shows its scene (scene to viewport): its labels
    // keep their size on screen, those made later too.
    void setViewTransform(int side, const QTransform& transform);

    // A new pending set; the markers on the board are cleared first.
    void createSmartBox(NorvaneFileId board, const QString& author, const QString& name);
    SMBValue* pendingSet() const { return m_pending.get(); }
    QString shownSetId() const { return m_shownId; }

    // Whether addMeasurement() has a set of `board` to join now: one stored
    // under its key or under one of the older keys its sets are listed by.
    // A set made or shown before another board was loaded belongs to that
    // board: its pin ids name other pads.
    bool acceptsMeasurements(NorvaneFileId board, const QVector<NorvaneFileId>& olderKeys) const;
    // A new measurement of `pad`, label at `position`: in edit mode it joins
    // the shown set (marked modified, so saving stores it), otherwise the
    // pending set. A pad the set holds already keeps one measurement, the
    // new one: its former markers go. Null when there is no set for it to
    // join.
    SMBGraphicsItem* addMeasurement(int side, const QPointF& position, BoardGraphicsItem* pad,
                                    double voltage, int current);
    // Replaces the markers by those of a stored set; false when the store
    // does not know the id or cannot be read (the markers are gone all the
    // same). `error` gets the store's reason, empty for an unknown id.
    bool show(const QString& id, QString* error = nullptr);
    void setVisible(bool visible);
    void setEditable(bool editable);
    // Takes every label and line off its scene and deletes them.
    void clear();
    // The scenes were cleared with the items in them: only the records go.
    void forget();

    // The first marker, in making order, whose label is selected.
    const SmartBoxContainer* selected() const;
    // Marks the selected marker's entry removed (dropping it from the
    // pending set) and deletes the marker.
    void deleteSelected();

    const QList<SmartBoxContainer>& items() const { return m_items; }
    bool contains(const SMBGraphicsItem* label) const;

private:
    QGraphicsScene* scene(int side) const;
    // The side whose scene holds the pads that carry a stored pin id.
    int sideOfPads(const QList<BoardGraphicsItem*>& pads, int32_t pinId) const;
    SMBValue* targetSet() const;
    SMBGraphicsItem* place(int side, const QPointF& position, BoardGraphicsItem* pad,
                           double voltage, int current);
    void remove(const SmartBoxContainer& marker);
    void removeMarkersOf(const SMBEntry* entry);
    void settle();

    QMenu* m_menu = nullptr;
    std::array<QGraphicsScene*, 2> m_scenes{};
    std::array<QTransform, 2> m_viewTransforms{};
    const QList<BoardGraphicsItem*>* m_boardItems = nullptr;
    QList<SmartBoxContainer> m_items;
    std::unique_ptr<SMBValue> m_pending;
    QString m_shownId;
    bool m_creating = false;
    bool m_editing = false;
};

#endif
