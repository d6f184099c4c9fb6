#ifndef NORVANE_CORE_BOARDITEM_H
#define NORVANE_CORE_BOARDITEM_H

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QByteArray;
class QJsonObject;

// The side of a board an element lies on. SideBoth stands for a record
// without a side of its own, or for "both sides" where a side is asked for.
enum BoardSide : int32_t {
    SideBoth = -1,
    SideA = 0, // top, "TopLayer"
    SideB = 1, // bottom
};

// Shape of an element, derived from the JSON "Type"; decides the scene item.
// No element gets the value 5.
enum BoardShape : int32_t {
    ShapeNone = 0, // a "Type" the reader does not know
    ShapeBoardOutline = 1, // path of drawing commands in value
    ShapeComponentOutline = 2, // rectangle x, y, w, h with the part name
    ShapePolygonalOutline = 3, // corner points in value
    ShapeRectPad = 4,
    ShapeRoundPad = 6, // ellipse in the pad rectangle
    ShapeRing = 7,
    ShapePath = 8, // path of drawing commands in value
    ShapeComponentOutlineAlt = 9, // drawn exactly like ShapeComponentOutline
    ShapeText = 10,
    ShapeCommandPath = 11, // "move" and "line" commands in value
    ShapeLine = 12,
    ShapeArc = 13,
    ShapeVia = 14,
    ShapePolyline = 21,
};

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

    // The records of a built-in board's JSON text, an array of item objects,
    // appended to records in the array's order. An element of "Type" 0 or
    // 13, or of 11 or 12 without a "Layer", lies on both sides and gives a
    // record for side A and then one for side B; any other element lies on
    // side B when its "Layer" is a text other than "TopLayer", else on side
    // A. False, with nothing appended, when the text is no JSON array
    // (*error then says why).
    static bool readBoard(const QByteArray& json, std::vector<std::unique_ptr<BoardItem>>& records,
                          QString* error = nullptr);
    // readBoard's two readers, which give the same records: simdjson, several
    // times faster than Qt's reader but stricter (false for text it refuses,
    // such as malformed UTF-8), and Qt's, for what simdjson refuses.
    static bool readBoardFast(const QByteArray& json,
                              std::vector<std::unique_ptr<BoardItem>>& records);
    static bool readBoardWithQt(const QByteArray& json,
                                std::vector<std::unique_ptr<BoardItem>>& records, QString* error);
    // Stores text as the raw tool tip and makes the shown HTML tool tip from
    // it by the board rules (needs shape and name set). Used by the JSON
    // reader and for records that come from other files.
    void setTooltipText(const QString& text);
    // Gives a pad of a .brd file the tool tip a built-in board's pad has,
    // made from its name ("PART-PIN") and net each time it is asked for: a
    // panel has hundreds of thousands of pads, and few tips are ever shown.
    void setTooltipFromName();
    // The tool tip as written (rawTooltip, or the one made from the name).
    QString tooltipSource() const;
    // The tool tip as shown (tooltip, or the one made from the name).
    QString tooltipHtml() const;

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
    bool tooltipFromName = false;
    double startAngle;
    double endAngle;
    double radius;
    QString highLayer;
    QString lowLayer;
    QList<__line> lines;

private:
    // LoadFromJson over either JSON reader's objects.
    template <typename Object>
    void loadFrom(const Object& o, BoardSide side);
    template <typename Object>
    static void readElement(const Object& o, std::vector<std::unique_ptr<BoardItem>>& records);
};

// Net numbers the .brd reader gives to elements without a net of their own.
namespace BoardNet {
constexpr int32_t Outline = 9000000;
constexpr int32_t Ground = 9000001;
constexpr int32_t NotConnected = 9000002;
constexpr int32_t PinNumberLabel = 9000003;
// A .brd part's outline: -1 for the first part of the file, -2 for the
// second, ...: each its own, none a net's.
constexpr int32_t partOutline(int32_t partNumber)
{
    return -partNumber;
}
} // namespace BoardNet

Q_DECLARE_METATYPE(BoardSide)

#endif
