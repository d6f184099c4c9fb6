/*
 * Turns the JSON array of a board file into BoardItem records, first with simdjson and, when that
 * fails, with Qt's JSON reader. Two small adapters, QtObject and FastObject, offer the same
 * overloaded read functions keyed by Key. Through them the templates readElement() and loadFrom()
 * build a record the same way from either reader. readElement() decides how many records an
 * element gives and their side, and loadFrom() fills the fields and ends in setTooltipText(),
 * which rewrites the tip as HTML. A tip can instead be built from the name through
 * setTooltipFromName(), tooltipSource() and tooltipHtml().
 */
#include "boarditem.h"

#include "core/heapmemory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The keys of an item object the records read. Both JSON readers below look
// them up by this number, so one piece of code makes a record from either.
enum Key {
    KeyId,
    KeyNetNumber,
    KeyX,
    KeyY,
    KeyW,
    KeyH,
    KeyRx,
    KeyRy,
    KeyValue,
    KeyName,
    KeyNetName,
    KeyTooltip,
    KeyRotation,
    KeyBothSides,
    KeyShield,
    KeyAttr,
    KeyType,
    KeyStartAngle,
    KeyEndAngle,
    KeyRadius,
    KeyHighLayer,
    KeyLowLayer,
    KeyX1,
    KeyY1,
    KeyX2,
    KeyY2,
    KeyLines,
    KeyLayer,
    KeyCount
};

// Indexed by Key, so the names must stay in the enum's order.
constexpr const char* KeyNames[KeyCount] = {
    "Id",       "NetNumber", "x",    "y",          "w",        "h",        "rx",
    "ry",       "Value",     "Name", "NetName",    "Tooltip",  "Rotation", "BothSides",
    "Shield",   "Attr",      "Type", "StartAngle", "EndAngle", "Radius",   "HighLayer",
    "LowLayer", "x1",        "y1",   "x2",         "y2",       "lines",    "Layer",
};

// Integer keys take only integral JSON numbers in range; anything else
// reads as 0.
int32_t integerOf(double d)
{
    // E.g. 3.0 reads 3, while 3.5, 3e9 and NaN each read 0.
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<int32_t>::min()
        || d > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(d);
}

// --- Qt's JSON objects --------------------------------------------------------

struct QtObject {
    // Holds a reference only; the JSON object must outlive each read.
    const QJsonObject& o;
    QJsonValue value(Key key) const { return o.value(QLatin1String(KeyNames[key])); }
};

int32_t readInt(const QtObject& o, Key key)
{
    const QJsonValue v = o.value(key);
    // Only JSON numbers count: a string "5" reads 0, as in the simdjson reader.
    return v.isDouble() ? integerOf(v.toDouble()) : 0;
}

double readReal(const QtObject& o, Key key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? v.toDouble() : 0.0;
}

QString readString(const QtObject& o, Key key)
{
    return o.value(key).toString();
}

bool readBool(const QtObject& o, Key key)
{
    // Anything but a JSON true, a missing key included, gives false.
    return o.value(key).toBool();
}

bool hasKey(const QtObject& o, Key key)
{
    return o.o.contains(QLatin1String(KeyNames[key]));
}

bool isText(const QtObject& o, Key key)
{
    return o.value(key).isString();
}

template <typename Fn>
void forEachLine(const QtObject& o, Fn fn)
{
    // A missing or non-array "lines" gives no lines, and an entry that is no object reads as an
    // empty object, so its line is all zeros.
    const QJsonArray array = o.value(KeyLines).toArray();
    for (const QJsonValue& entry : array) {
        const QJsonObject line = entry.toObject();
        fn(QtObject{line});
    }
}

// --- simdjson's objects -------------------------------------------------------

// The values of one object's keys, found in one pass over its fields; a
// repeated key counts by its last value, as in Qt's reading.
struct FastObject {
    // values[k] is valid only where present[k] is set.
    simdjson::dom::element values[KeyCount];
    bool present[KeyCount] = {};

    explicit FastObject(simdjson::dom::element element)
    {
        simdjson::dom::object object;
        if (element.get(object) != simdjson::SUCCESS)
            return;
        // Later fields overwrite earlier ones, which is how a repeated key ends with its last
        // value.
        for (const simdjson::dom::key_value_pair field : object) {
            const int key = keyOf(field.key);
            if (key < 0)
                continue;
            values[key] = field.value;
            present[key] = true;
        }
    }

    // A linear search over KeyCount names for each field; an unknown key gives -1 and is skipped.
    static int keyOf(std::string_view name)
    {
        for (int key = 0; key < KeyCount; ++key) {
            if (name == KeyNames[key])
                return key;
        }
        return -1;
    }
};

bool readNumber(const FastObject& o, Key key, double* out)
{
    if (!o.present[key])
        return false;
    const simdjson::dom::element& v = o.values[key];
    // Strings, booleans, null, arrays and objects are no number, so the int and real reads give 0
    // for them.
    switch (v.type()) {
    case simdjson::dom::element_type::INT64:
        *out = double(int64_t(v));
        return true;
    case simdjson::dom::element_type::UINT64:
        *out = double(uint64_t(v));
        return true;
    // Qt's reader keeps an integral number as an integer, so -0.0 reads
    // as 0.
    case simdjson::dom::element_type::DOUBLE:
        *out = double(v) + 0.0;
        return true;
    default:
        return false;
    }
}

int32_t readInt(const FastObject& o, Key key)
{
    double d = 0;
    return readNumber(o, key, &d) ? integerOf(d) : 0;
}

double readReal(const FastObject& o, Key key)
{
    double d = 0;
    return readNumber(o, key, &d) ? d : 0.0;
}

QString readString(const FastObject& o, Key key)
{
    std::string_view text;
    // A missing or non-string value gives an empty string, as QJsonValue::toString() does.
    if (!o.present[key] || o.values[key].get(text) != simdjson::SUCCESS)
        return QString();
    return QString::fromUtf8(text.data(), int(text.size()));
}

bool readBool(const FastObject& o, Key key)
{
    bool b = false;
    // Only a JSON boolean true gives true, matching QJsonValue::toBool().
    return o.present[key] && o.values[key].get(b) == simdjson::SUCCESS && b;
}

bool hasKey(const FastObject& o, Key key)
{
    return o.present[key];
}

bool isText(const FastObject& o, Key key)
{
    return o.present[key] && o.values[key].is_string();
}

template <typename Fn>
void forEachLine(const FastObject& o, Fn fn)
{
    simdjson::dom::array array;
    // A missing or non-array "lines" gives no lines; a non-object entry finds no keys and reads as
    // zeros, as in the Qt reader.
    if (!o.present[KeyLines] || o.values[KeyLines].get(array) != simdjson::SUCCESS)
        return;
    for (const simdjson::dom::element entry : array)
        fn(FastObject(entry));
}

// --- either -------------------------------------------------------------------

template <typename Object>
__line readLine(const Object& o)
{
    // The coordinates are narrowed to float; a missing key gives 0.
    __line l;
    l.x1 = static_cast<float>(readReal(o, KeyX1));
    l.y1 = static_cast<float>(readReal(o, KeyY1));
    l.x2 = static_cast<float>(readReal(o, KeyX2));
    l.y2 = static_cast<float>(readReal(o, KeyY2));
    return l;
}

// Types 3 and 4 both give a rectangular pad; 14 to 20, 22 and up, and negative types give
// ShapeNone.
BoardShape shapeForType(int32_t type)
{
    switch (type) {
    case 0:
        return ShapeBoardOutline;
    case 1:
        return ShapeComponentOutline;
    case 2:
        return ShapePolygonalOutline;
    case 3:
    case 4:
        return ShapeRectPad;
    case 5:
        return ShapeRoundPad;
    case 6:
        return ShapeRing;
    case 7:
        return ShapePath;
    case 8:
        return ShapeComponentOutlineAlt;
    case 9:
        return ShapeText;
    case 10:
        return ShapeCommandPath;
    case 11:
        return ShapeLine;
    case 12:
        return ShapeArc;
    case 13:
        return ShapeVia;
    case 21:
        return ShapePolyline;
    default:
        return ShapeNone;
    }
}

// E.g. "U1<br>-----<br>Pin: 3": the second line has five dashes, so rest moves to the second
// "<br>". The result is the heading, "U1", headingEnd, "<br>Pin: 3", "<br>" and end. Without any
// "<br>", the whole tip becomes the heading and nothing follows headingEnd.
void reformatTooltip(QString& tooltip)
{
    // The first line becomes a heading, a dashed second line of three or
    // more lines goes, and the rest stays in bold; built in one string, as
    // every pad of a board passes through here at each load.
    const QLatin1String br("<br>");
    const QLatin1String heading(
        "<h1 style=\"text-align:center; vertical-align:top; padding:0; margin: 0;\">");
    const QLatin1String headingEnd("</h1><hr><b><nobr>");
    const QLatin1String end("</nobr></b>");
    const int first = tooltip.indexOf(br);
    const int firstEnd = first < 0 ? tooltip.size() : first;
    // Where the lines after the first start, with the "<br>" before them.
    int rest = firstEnd;
    if (first >= 0) {
        const int second = tooltip.indexOf(br, first + br.size());
        if (second >= 0) {
            const QChar* line = tooltip.constData() + first + br.size();
            // More than three dashes means four or more, anywhere in the second line.
            if (std::count(line, tooltip.constData() + second, QLatin1Char('-')) > 3)
                rest = second;
        }
    }
    QString out;
    // The output is at most these pieces put together, so one reservation covers every append.
    out.reserve(heading.size() + tooltip.size() + headingEnd.size() + br.size() + end.size());
    out.append(heading);
    out.append(tooltip.constData(), firstEnd);
    out.append(headingEnd);
    out.append(tooltip.constData() + rest, tooltip.size() - rest);
    out.append(br);
    out.append(end);
    tooltip = out;
}

// Field names of a tool tip in bold, in the one spelling the program shows.
void markUpFieldNames(QString& tooltip)
{
    // Matching is case-sensitive, so each spelling needs its own replace. No replacement text
    // contains a later pattern, so no field is marked twice.
    tooltip.replace(QLatin1String("Pin No:"), QLatin1String("<b>Pin: </b>"));
    tooltip.replace(QLatin1String("Pin NO:"), QLatin1String("<b>Pin: </b>"));
    tooltip.replace(QLatin1String("Net Name:"), QLatin1String("<b>Net Name: </b>"));
    tooltip.replace(QLatin1String("NetName:"), QLatin1String("<b>Net Name: </b>"));
}

} // namespace

BoardItem::BoardItem()
{
    Init();
}

BoardItem::BoardItem(QJsonObject& object, BoardSide side)
{
    // Init() first, so keys the JSON lacks leave the defaults set there.
    Init();
    LoadFromJson(object, side);
}

void BoardItem::Init()
{
    id = 0;
    netNumber = 0;
    attr = LayerType(0);
    shape = ShapeNone;
    side = SideBoth;
    x = y = w = h = rx = ry = 0.0;
    rotation = 0;
    bothSides = false;
    shield = false;
    tooltipFromName = false;
    startAngle = endAngle = radius = 0.0;
}

void BoardItem::LoadFromJson(QJsonObject& object, BoardSide side)
{
    loadFrom(QtObject{object}, side);
}

template <typename Object>
void BoardItem::loadFrom(const Object& o, BoardSide side)
{
    // A missing or mistyped key reads as 0, an empty string or false, so a record is always made.
    id = readInt(o, KeyId);
    netNumber = readInt(o, KeyNetNumber);
    x = readReal(o, KeyX);
    y = readReal(o, KeyY);
    w = readReal(o, KeyW);
    h = readReal(o, KeyH);
    rx = readReal(o, KeyRx);
    ry = readReal(o, KeyRy);
    value = readString(o, KeyValue);
    name = readString(o, KeyName);
    netName = readString(o, KeyNetName);
    const QString readTooltip = readString(o, KeyTooltip);
    rotation = readInt(o, KeyRotation);
    bothSides = readBool(o, KeyBothSides);
    shield = readBool(o, KeyShield);

    // The side comes from the caller, not from the object.
    this->side = side;

    attr = LayerType(readInt(o, KeyAttr));
    shape = shapeForType(readInt(o, KeyType));

    // Only these shapes read keys beyond the common ones.
    switch (shape) {
    case ShapeLine:
        // A line item carries its one segment in its own x1, y1, x2, y2.
        lines.append(readLine(o));
        break;
    case ShapeArc:
        startAngle = readReal(o, KeyStartAngle);
        endAngle = readReal(o, KeyEndAngle);
        radius = readReal(o, KeyRadius);
        break;
    case ShapeVia:
        highLayer = readString(o, KeyHighLayer);
        lowLayer = readString(o, KeyLowLayer);
        break;
    case ShapePolyline:
        // Segments come from the "lines" array of objects with x1, y1, x2, y2.
        forEachLine(o, [this](const auto& line) { lines.append(readLine(line)); });
        name = readTooltip; // as read, before the rewriting below
        break;
    default:
        break;
    }

    // Comes after name is read, since for outline shapes setTooltipText() fills an empty name from
    // the tip.
    setTooltipText(readTooltip);
}

template <typename Object>
void BoardItem::readElement(const Object& o, std::vector<std::unique_ptr<BoardItem>>& records)
{
    const int32_t type = readInt(o, KeyType);
    const bool hasLayer = hasKey(o, KeyLayer);
    // Board outlines (0), vias (13), and lines or arcs (11, 12) without "Layer" give two identical
    // records, side A first, then a copy for side B.
    if (type == 0 || type == 13 || ((type == 11 || type == 12) && !hasLayer)) {
        auto sideA = std::make_unique<BoardItem>();
        sideA->loadFrom(o, SideA);
        auto sideB = std::make_unique<BoardItem>(*sideA);
        sideB->side = SideB;
        records.push_back(std::move(sideA));
        records.push_back(std::move(sideB));
        return;
    }
    // A "Layer" that is no text counts as not given.
    const bool sideB = isText(o, KeyLayer) && readString(o, KeyLayer) != QLatin1String("TopLayer");
    auto record = std::make_unique<BoardItem>();
    record->loadFrom(o, sideB ? SideB : SideA);
    records.push_back(std::move(record));
}

bool BoardItem::readBoard(const QByteArray& json, std::vector<std::unique_ptr<BoardItem>>& records,
                          QString* error)
{
    // Every false return of readBoardFast() comes before it appends a record, so the Qt reader
    // starts from the same records; error is only filled by the Qt reader.
    return readBoardFast(json, records) || readBoardWithQt(json, records, error);
}

bool BoardItem::readBoardFast(const QByteArray& json,
                              std::vector<std::unique_ptr<BoardItem>>& records)
{
    // Every buffer here is several megabytes of fresh memory: huge pages
    // where the kernel offers them. On a virtual machine each 4 KiB page
    // costs a fault of about 13 us, a fifth of a second for the largest
    // board.
    const size_t size = size_t(json.size());
    // simdjson reads a little past the end of the text.
    const char* text = json.constData();
    std::unique_ptr<char[]> padded;
    // The text is read in place when the array's spare capacity covers the padding; otherwise it
    // is copied into a buffer with a zeroed tail.
    if (size_t(json.capacity() - json.size()) < simdjson::SIMDJSON_PADDING) {
        padded.reset(new char[size + simdjson::SIMDJSON_PADDING]);
        Util::adviseHugePages(padded.get(), size);
        std::memcpy(padded.get(), text, size);
        std::memset(padded.get() + size, 0, simdjson::SIMDJSON_PADDING);
        text = padded.get();
    }
    // A parser of its own per board: its buffers take several times the
    // text. (simdjson 3 keeps them in public members.)
    simdjson::dom::parser parser;
    // A failure to allocate or parse returns false, which sends readBoard() to the Qt reader.
    if (parser.allocate(size) != simdjson::SUCCESS)
        return false;
    const size_t capacity = parser.capacity();
    // The parser makes its document's buffers, the largest of all, only as
    // it parses: made here, they can be advised too.
    if (parser.doc.allocate(capacity) != simdjson::SUCCESS)
        return false;
    Util::adviseHugePages(parser.doc.tape.get(), (capacity + 3) * sizeof(uint64_t));
    Util::adviseHugePages(parser.doc.string_buf.get(), 5 * capacity / 3);
    if (parser.implementation)
        Util::adviseHugePages(parser.implementation->structural_indexes.get(),
                              capacity * sizeof(uint32_t));
    simdjson::dom::element document;
    // The last argument tells simdjson not to copy the text, which is padded by now.
    if (parser.parse(text, size, false).get(document) != simdjson::SUCCESS)
        return false;
    simdjson::dom::array elements;
    // The top level must be an array; anything else returns false and leaves the report to the Qt
    // reader.
    if (document.get(elements) != simdjson::SUCCESS)
        return false;
    // The extra eighth leaves room for the side-B copies some elements add.
    records.reserve(records.size() + elements.size() + elements.size() / 8);
    for (const simdjson::dom::element element : elements)
        readElement(FastObject(element), records);
    return true;
}

bool BoardItem::readBoardWithQt(const QByteArray& json,
                                std::vector<std::unique_ptr<BoardItem>>& records, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Valid JSON that is no array is reported as "no array"; otherwise Qt's parse error text is
    // used.
    if (!document.isArray()) {
        if (error)
            *error = parseError.error == QJsonParseError::NoError ? QStringLiteral("no array")
                                                                  : parseError.errorString();
        return false;
    }
    const QJsonArray elements = document.array();
    records.reserve(records.size() + size_t(elements.size()) + size_t(elements.size()) / 8);
    for (const QJsonValue& value : elements) {
        // A value that is no object becomes an empty object, which reads as type 0 and so gives
        // two records, as in the fast reader.
        const QJsonObject object = value.toObject();
        readElement(QtObject{object}, records);
    }
    return true;
}

void BoardItem::setTooltipText(const QString& text)
{
    // Resets tooltipFromName, so a tip set here replaces one built from the name.
    tooltipFromName = false;
    rawTooltip = text;
    tooltip = text;
    markUpFieldNames(tooltip);

    // Outline shapes are always reformatted; any other shape only when its tip holds more than
    // three dashes.
    if (shape == ShapeComponentOutline || shape == ShapePolygonalOutline
        || shape == ShapeComponentOutlineAlt) {
        if (name.isEmpty()) {
            const int br = tooltip.indexOf(QLatin1String("<br>"));
            // The name is taken from the marked-up tip, up to its first "<br>".
            name = br < 0 ? tooltip : tooltip.left(br);
        }
        reformatTooltip(tooltip);
    } else if (tooltip.count(QLatin1Char('-')) > 3) {
        reformatTooltip(tooltip);
    }
}

void BoardItem::setTooltipFromName()
{
    // Only the flag matters now: tooltipSource() and tooltipHtml() build the tip from name and
    // netName on each call.
    rawTooltip.clear();
    tooltip.clear();
    tooltipFromName = true;
}

QString BoardItem::tooltipSource() const
{
    if (!tooltipFromName)
        return rawTooltip;
    // E.g. name "U12-7" and net "GND" give "U12<br>------<br>Pin No: 7<br>Net Name: GND". Without
    // a dash, or with a dash only at index 0, the whole name is the part and the pin is empty.
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    const QString part = dash > 0 ? name.left(dash) : name;
    const QString pin = dash > 0 ? name.mid(dash + 1) : QString();
    return part + QLatin1String("<br>------<br>Pin No: ") + pin + QLatin1String("<br>Net Name: ")
           + netName;
}

QString BoardItem::tooltipHtml() const
{
    if (!tooltipFromName)
        return tooltip;
    // A pad's tip: the same rewriting setTooltipText() does for one.
    QString html = tooltipSource();
    markUpFieldNames(html);
    // The built source always holds "------", so this test passes and reformatTooltip() drops that
    // dashed line.
    if (html.count(QLatin1Char('-')) > 3)
        reformatTooltip(html);
    return html;
}
