#ifndef NORVANE_CORE_BOARDITEM_H
#define NORVANE_CORE_BOARDITEM_H

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

class QJsonObject;

// 0 side A (top, "TopLayer"), 1 side B; -1 no side or both sides.
enum BoardSide : int32_t {};

// Shape of an element, derived from the JSON "Type"; decides the scene item.
enum BoardShape : int32_t {};

// One straight segment in board units.
struct __line {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

// One element of a board: pad, pin, outline, text, path, ring or track.
class BoardItem
{
public:
    enum LayerType : int32_t {
        Ground = 1,
        NotConnected = 2,
        Access = 3,
        ValueMarker = 4,
        NetLabel = 5,
    };

    BoardItem();
    BoardItem(QJsonObject& object, BoardSide side);

    void Init();
    void LoadFromJson(QJsonObject& object, BoardSide side);
    // Stores text as the raw tool tip and makes the shown HTML tool tip from
    // it by the board rules (needs shape and name set). Used by the JSON
    // reader and for records that come from other files.
    void setTooltipText(const QString& text);

    int32_t id;
    int32_t netNumber;
    LayerType attr;
    BoardShape shape;
    BoardSide side;
    double x;
    double y;
    double w;
    double h;
    double rx;
    double ry;
    QString value;
    QString name;
    QString netName;
    QString tooltip;
    QString rawTooltip;
    int32_t rotation;
    bool bothSides;
    bool shield;
    double startAngle;
    double endAngle;
    double radius;
    QString highLayer;
    QString lowLayer;
    QList<__line> lines;
};

// Net numbers the .brd reader gives to elements without a net of their own.
namespace BoardNet {
constexpr int32_t Outline = 9000000;
constexpr int32_t Ground = 9000001;
constexpr int32_t NotConnected = 9000002;
constexpr int32_t PinNumberLabel = 9000003;
} // namespace BoardNet

Q_DECLARE_METATYPE(BoardSide)

#endif
