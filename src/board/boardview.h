#ifndef NORVANE_BOARD_BOARDVIEW_H
#define NORVANE_BOARD_BOARDVIEW_H

#include "board/boardsearchentry.h"
#include "board/scenearena.h"
#include "core/boarditem.h"
#include "core/norvanefile.h"
#include "core/smartboxmode.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSplitter>
#include <QVector>

#include <array>
#include <future>
#include <memory>
#include <vector>

class BoardDrawing;
class BoardGraphicsItem;
class BoardGraphicsRect;
class OverlayProgress;
class QAction;
class QGraphicsItem;
class QMenu;
class QTimer;
class SmartBoxMarkers;
struct SMBValue;
class QGraphicsScene;
class QPainterPath;
class QPolygonF;

// The board area of the main window: side A and side B of the loaded board,
// each in its own zoomable view. Loads a built-in board or a .brd file into
// both, highlights parts and nets, steps through a net, answers clicks and
// supplies the search list.
class BoardView : public QSplitter
{
    Q_OBJECT

public:
    BoardView(QWidget* parent, bool horizontal);
    ~BoardView() override;

    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // Loading. Each replaces the whole board and ends with boardLoaded.
    void Load(const NorvaneFile& file);
    void LoadFromBuffer(QByteArray data);
    // False when nothing of the file could be read: the board shown before
    // stays, and boardFileProblems tells why.
    bool LoadFileBRD(const QString& path);

    // Sides.
    void showBoardSide(BoardSide side);
    void showBothSides();
    void toggleSide();
    int visibleSide() const;
    BoardDrawing* focusedDrawing() const;
    // What zoom and rotation act on: the focused side, else every shown side.
    QList<BoardDrawing*> targetDrawings() const;
    BoardDrawing* drawing(BoardSide side) const
    {
        return m_drawings[side == SideB ? SideB : SideA];
    }

    // Zoom and rotation of the side view that has the keyboard focus.
    void zoomReset();
    void zoomIn();
    void zoomOut();
    void rotateRight();
    void rotateLeft();
    void rotationReset();

    // Highlighting and the net browser.
    void toggleGroundContacts(bool on);
    void toggleNoConnectionContacts(bool on);
    void highlightNetNumber(int net);
    void highlightNetName(BoardGraphicsItem* item);
    void highlightItem(BoardGraphicsItem* item);
    void onDrawingLeftClick(BoardSide side, QPoint position);
    void netLineBrowserShow(BoardGraphicsItem* item);
    void netLineShowNext();
    void netLineShowPrevious();

    QList<BoardSearchEntry> getComponentItemModelList(BoardSide side) const;

    // The SmartBox editing mode, fed by the application: right drags from a
    // pad start a SmartBox measurement only while a set is created or edited.
    void setSmartBoxMode(SmartBoxMode mode);
    SmartBoxMode smartBoxMode() const { return m_smartBoxMode; }

    // SmartBox markers. A new set to measure into; the markers on the board
    // go, the set created before is freed.
    void createSmartBox(qint64 boardId, const QString& author, const QString& name);
    // The set being created (owned here), or null.
    SMBValue* getSmartBoxNew() const;
    // The id of the stored set shown last.
    QString currentSmartBoxId() const;
    void setSmartBoxEditMode(bool editable);
    void clearSmartBoxItems();
    // Asks for the values measured on `pad` and puts a marker at `position`.
    void createSmartBoxItemDialog(BoardSide side, const QPointF& position, BoardGraphicsItem* pad);
    // Replaces the markers by those of a stored set.
    void showSmartboxValues(const QString& id);
    void onShowSmartBoxValuesChanged(bool visible);
    // The label menu's actions: act on the selected label.
    void editSelectedSmartBoxItem();
    void deleteSelectedSmartBoxItem();
    QMenu* smartBoxMarkerMenu() const { return m_markerMenu; }
    const SmartBoxMarkers& smartBoxMarkers() const { return *m_smartBoxMarkers; }

    int32_t currentBoardId() const { return m_boardId; }
    // The key of the loaded board's SmartBox sets: its own, unlike the id.
    NorvaneFileId currentBoardKey() const { return m_boardKey; }
    // The keys older versions stored the loaded board's sets and schematic
    // choice under, which other boards may share; new ones never go there.
    const QVector<NorvaneFileId>& olderBoardKeys() const { return m_olderBoardKeys; }
    const std::vector<std::unique_ptr<BoardItem>>& records() const { return m_boardItems; }
    // The net browser's item shown last; -1 after a net search, before the
    // first step.
    int netLineCurrentIndex() const { return m_netLineIndex; }
    const QList<BoardGraphicsItem*>& netLine() const { return m_netLineItems; }
    OverlayProgress* progressOverlay() const { return m_progress; }

    // Board-file path text: bracketed, comma-separated drawing commands.
    static QPainterPath pathFromText(const QString& text, bool withCubic, bool withArc);
    static QPolygonF polygonFromText(const QString& text);

    // Every scene item made from a BoardGraphicsItem class, both sides, in
    // making order; the items belong to their scenes.
    const QList<BoardGraphicsItem*>& graphicsItems() const { return m_graphicsItems; }

signals:
    void boardLoadRequested();
    void boardLoaded(const NorvaneFile& file);
    void onHoverItemChange(QString name);
    void onActivePinChanged(BoardSide side, QString name, QString netName, bool bothSides);
    void onMousePositionChanged(QPointF pt);
    // A load removed the board's SmartBox markers: the toolbar's SmartBox
    // menu no longer applies until the new board's sets are listed.
    void smartBoxCleared();
    // A .brd file was read only in part (nothingRead false: what was read
    // is shown; emitted after boardLoaded) or not at all (no load happened:
    // the board before stays): why, in words for the user.
    void boardFileProblems(const QString& path, const QString& problems, bool nothingRead);
    // A stored set is on the board: the "SMX Values" switch now applies.
    void smartBoxValuesShown(const QString& id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Empties every list of the board's scene items.
    void forgetBoardItems();
    void replaceScenes();
    void retranslateMarkerMenu();
    void clearBoard();
    void placeRecord(std::unique_ptr<BoardItem> record, BoardSide side);
    // Makes the scene items of one record in the board's arena; returns the
    // board outline item for a shape-1 record, else null.
    QGraphicsItem* setItem(BoardItem* item, QGraphicsScene* scene);
    struct StackTop {
        BoardGraphicsRect* item = nullptr;
        QGraphicsScene* scene = nullptr;
    };
    // Makes `next` (joining `scene`) the waiting top of a stack and places
    // the one before it: covered by `next`, or in its scene as it is. Null
    // places the last one.
    static void stackOn(StackTop& top, BoardGraphicsRect* next, QGraphicsScene* scene);
    void placeStackTops();
    void recolour();
    void fitToBoard();
    void showSmartBoxMarkersInView();
    void finishLoad();
    // Hands memory freed by the last load back to the system, on a thread
    // of its own (see finishLoad).
    void returnFreedMemory();
    bool isMirrored(const BoardItem* item, bool followsBoard) const;
    int indexDepth(BoardSide side, const QRectF& sceneRect) const;
    QVector<BoardGraphicsItem*>* markedClass(int attr);
    void forgetHighlights();
    void setHighlight(BoardGraphicsItem* item, bool on);
    void setHighlightIfChanged(BoardGraphicsItem* item, bool on);
    // Steps the net browser by `direction` (1 or -1) to the next item on a
    // side shown and shows it; nothing when none is.
    void netLineStep(int direction);

    // The board items of both scenes and Qt's parts of them; released only
    // after the scenes deleted their items.
    SceneArena m_sceneArena;
    // The records of the loaded board, in reading order; the scene items
    // point into them, so they are freed only after the scenes are cleared.
    std::vector<std::unique_ptr<BoardItem>> m_boardItems;
    QList<BoardGraphicsItem*> m_graphicsItems;
    QList<BoardGraphicsItem*> m_netLineItems;
    int m_netLineIndex = 0;
    bool m_alternateOutline = false;
    int32_t m_boardId = -1;
    // A .brd board has no mirrored drawing data of its own: everything on
    // side B is turned like its pads.
    bool m_brdBoard = false;
    // The pad made from the record before, while a board is built: the pin
    // number a .brd file writes after each pad is left to it.
    BoardGraphicsRect* m_lastPad = nullptr;
    // The pad and the part outline made last while a board is built, other
    // items in between, and the scene each is to join: it waits for the next
    // of its kind, which may cover it (BoardGraphicsRect::setCoveredBy), and
    // a covered item joins its scene apart from the rest.
    StackTop m_padStack;
    StackTop m_outlineStack;
    // The key the loaded board's SmartBox sets are stored under (boardKey).
    NorvaneFileId m_boardKey = NorvaneFileId(-1);
    QVector<NorvaneFileId> m_olderBoardKeys;
    OverlayProgress* m_progress = nullptr;
    std::array<BoardDrawing*, 2> m_drawings{};
    SmartBoxMode m_smartBoxMode = SmartBoxMode::Off;
    // The items of each net number and of the classes the settings mark
    // (ground, unconnected, value markers), in making order, so that
    // highlighting touches those items only.
    QHash<int, QVector<BoardGraphicsItem*>> m_netItems;
    QVector<BoardGraphicsItem*> m_groundItems;
    QVector<BoardGraphicsItem*> m_noContactItems;
    QVector<BoardGraphicsItem*> m_markerItems;
    // Every item this view highlighted (all highlighting is done here); it
    // may also hold items switched off since.
    std::vector<BoardGraphicsItem*> m_lit;
    QMenu* m_markerMenu = nullptr;
    // Counts loads: a dialog left open across one must not touch the new board.
    int m_boardGeneration = 0;
    std::unique_ptr<SmartBoxMarkers> m_smartBoxMarkers;
    QTimer* m_returnMemoryTimer = nullptr;
    // The running trim; its destructor waits for it, so the view outlives it.
    std::future<void> m_returningMemory;
};

#endif
