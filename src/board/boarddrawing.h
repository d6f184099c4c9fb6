#ifndef NORVANE_BOARD_BOARDDRAWING_H
#define NORVANE_BOARD_BOARDDRAWING_H

#include "core/smartboxmode.h"

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QVector>

class BoardGraphicsItem;
class BoardItem;
class BoardGraphicsOutline;
class BoardGraphicsText;
class QGraphicsItem;
class QGraphicsLineItem;

// One side of a board: zooms about the mouse between its fitted view
// (level 1) and level 30, turns in quarter turns, shows texts by zoom level,
// reports hovering and clicks, and draws the SmartBox rubber line.
class BoardDrawing : public QGraphicsView
{
    Q_OBJECT

public:
    // Scene background in dark mode.
    static const QColor kDarkModeBackground;

    static constexpr double MinZoomLevel = 1.0;
    static constexpr double MaxZoomLevel = 30.0;
    // 1.001^120: one wheel notch.
    static constexpr double ZoomInFactor = 1.127429248861093;
    static constexpr double ZoomOutFactor = 0.8869736180875035;
    // Manhattan distance in pixels a press may travel and still be a click.
    static constexpr int ClickTolerance = 5;
    // Manhattan distance in pixels the mouse moves before the zoom anchor
    // follows it.
    static constexpr int AnchorTolerance = 10;

    explicit BoardDrawing(QWidget* parent);
    ~BoardDrawing() override;

    BoardDrawing(const BoardDrawing&) = delete;
    BoardDrawing& operator=(const BoardDrawing&) = delete;

    // Prepares the view for a new board, after the caller set a new scene.
    void init();
    // A text the board view left to its pad to make when it could be read
    // (BoardGraphicsRect::deferNumberLabel): looking for such pads, the view
    // looks as far beyond its edges as the text's letters could reach.
    void noteDeferredText(const BoardItem& record);
    void setFrameItem(QGraphicsItem* item);
    QGraphicsItem* frameItem() const { return m_frameItem; }
    // What fitting shows on a board without an outline (scene coordinates,
    // the bounds of what is drawn); the frame item wins when there is one.
    void setFitRect(const QRectF& rect) { m_fitRect = rect; }

    void zoom(double factor);
    void zoomIn();
    void zoomOut();
    void zoomLevel(int level);
    // zoomLevel(level), but no closer than keeps `whole` (scene
    // coordinates) entirely in view, with `reserve` pixels of the viewport
    // left over.
    void zoomLevel(int level, const QRectF& whole, const QSizeF& reserve = QSizeF());
    void zoomReset(bool hard);
    double currentZoomLevel() const { return m_zoomLevel; }

    void rotateLeft();
    void rotateRight();
    void rotationReset();
    // Degrees rotationReset() will turn to undo the quarter turns.
    double pendingRotation() const { return m_rotation; }

    static BoardGraphicsItem* findOutlineItem(const QList<QGraphicsItem*>& items);

    // Text rules. attr and pointSize are the text's record's; the component
    // name rule differs at exactly 20 points between zooming and a change
    // of the component-name setting.
    enum class NameRule { Zoom, SettingChange };
    static bool pinTextShown(double zoomLevel, bool showPinNames);
    static bool componentNameShown(double pointSize, double zoomLevel, bool showComponentNames,
                                   NameRule rule);

    // The application's SmartBox mode: a right drag from a pad draws the
    // rubber line of a new measurement only while a set is created or edited.
    void setSmartBoxMode(SmartBoxMode mode) { m_smartBoxMode = mode; }
    SmartBoxMode smartBoxMode() const { return m_smartBoxMode; }

    // True when the viewport is an OpenGL widget: only where OpenGL runs on
    // a graphics card. Platforms without OpenGL (the offscreen platform of
    // the tests) and renderers that run on the processor get Qt's raster
    // drawing.
    bool usesOpenGL() const { return m_openGL; }
    // Whether an OpenGL renderer of this name runs on the processor.
    static bool isSoftwareRenderer(const QString& renderer);
    // The renderer the platform's OpenGL reports; empty without OpenGL.
    static QString openGLRenderer();

signals:
    void onMouseLeftClick(QPoint position);
    void onMouseRightClick(QPoint position);
    void onHoverItemChange(QString name);
    void onMousePositionChanged(QPointF pt);
    void onSmartBoxItemCreate(QPointF pt, BoardGraphicsItem* startItem);
    // The view was zoomed, fitted or turned: transform() changed.
    void transformChanged();

protected:
    // Shows board items' tool tips, which live in their records, and keeps
    // window and visibility changes from walking the whole scene.
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class TextRules { Apply, Skip };
    void zoomStep(double factor, TextRules texts);
    void zoom(double factor, TextRules texts);
    void turn(double degrees);
    void fitToFrame(bool hard, TextRules texts);
    void applyTextVisibility();
    void onDarkModeChanged(bool dark);
    void onAntialiasingChanged(bool on);
    void onShowPinNameChanged(bool show);
    void onShowComponentNameChanged(bool show);

    // The pad a rubber line starts from: the first clickable item that is
    // not a value marker.
    static BoardGraphicsItem* smartBoxStartItem(const QList<QGraphicsItem*>& items);
    QList<QGraphicsItem*> sceneItemsAt(const QPointF& scenePoint) const;

    bool canFit() const { return m_frameItem || !m_fitRect.isNull(); }

    QGraphicsItem* m_frameItem = nullptr;
    QRectF m_fitRect;
    BoardGraphicsItem* m_hoveredOutline = nullptr;
    double m_zoomLevel = 1.0;
    double m_rotation = 0.0;
    QPoint m_pressPosition;
    QPoint m_anchorPosition;
    QPointF m_anchorScenePoint;
    QGraphicsLineItem* m_rubberLine = nullptr;
    bool m_openGL = false;
    SmartBoxMode m_smartBoxMode = SmartBoxMode::Off;
    // The text items of the scene, gathered at the first zoom or settings
    // change after init(): listing a whole board sorts every item by
    // stacking order, far too slow for each wheel notch.
    // Their records' class and point size ride along: the walk then
    // touches one object per text instead of three.
    struct TextEntry {
        BoardGraphicsText* item;
        int attr;
        double pointSize;
        // Where the letters could lie, while they are unwritten.
        QRectF reach;
    };
    TextEntry textEntry(BoardGraphicsText* text) const;
    // How far from where a text of this record starts its letters could
    // reach, in any direction its rotation gives; and the square they could
    // reach from `start` (scene coordinates).
    static double letterReach(const BoardItem& record);
    static QRectF letterReach(const BoardItem& record, const QPointF& start);
    // Labels of boxes (pads, parts) whose middles fall in one cell of the
    // screen cannot be read apart; the cell of a box (scene coordinates) on
    // a grid as fine as its labels are large, 2^ReadApartLevel pixels at
    // least.
    enum LabelKind : quint64 { PadCell = 0, NameCell = 1 };
    static constexpr int ReadApartLevel = 3;
    static quint64 labelCell(const QRectF& sceneBox, const QTransform& toView, LabelKind kind);
    // Whether letters of this size are drawn at all at this level of detail.
    static bool lettersReadable(double pointSize, qreal lod);
    double m_deferredReach = 0;
    static void setTextShown(const TextEntry& text, bool shown);
    // Grouped by the rule that decides them: pin and net texts, component
    // names above 20 points, and the others (value markers are left out).
    enum TextGroup { PinTexts, BigNames, SmallNames, TextGroupCount };
    // TextGroupCount for value markers, which are in no group.
    static TextGroup textGroup(int attr, double pointSize);
    QVector<TextEntry> m_texts[TextGroupCount];
    const QGraphicsScene* m_textsScene = nullptr;
    bool m_textsValid = false;
    void gatherTexts();
    // Writes the letters of shown texts in view that would be readable.
    void writeLettersInView(TextGroup group, const QRectF& visible, qreal lod);
    // Pads and parts write their labels only when these are about to show:
    // before a paint, the pads (with pin texts on) and the parts (with
    // component names on) in view that are big enough on screen for
    // readable letters get theirs.
    void labelItemsInView();
    void addMadeText(BoardGraphicsText* text, bool shown);
    QRectF m_labelledRect;
    double m_labelledLevel = 0.0;
    int m_labelledRules = 0; // 1 pin texts, 2 names
    // Parts of the scene whose name label is not written yet.
    QVector<BoardGraphicsOutline*> m_unnamedOutlines;
    void applyGroup(TextGroup group, bool shown);
    // What the zoom rules last applied to each group. A zoom step that
    // leaves a group's rule as it was touches none of its texts: most steps
    // change nothing, and a step across a threshold changes one group.
    bool m_applied[TextGroupCount] = {};
    bool m_appliedValid[TextGroupCount] = {};
};

#endif
