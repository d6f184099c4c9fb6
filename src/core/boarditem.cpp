#include "boarditem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Integer keys take only integral JSON numbers; anything else reads as 0.
int32_t readInt(const QJsonObject& o, QLatin1String key)
{
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<int32_t>::min()
        || d > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(d);
}

double readReal(const QJsonObject& o, QLatin1String key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? v.toDouble() : 0.0;
}

QString readString(const QJsonObject& o, QLatin1String key)
{
    return o.value(key).toString();
}

bool readBool(const QJsonObject& o, QLatin1String key)
{
    return o.value(key).toBool();
}

__line readLine(const QJsonObject& o)
{
    __line l;
    l.x1 = static_cast<float>(readReal(o, QLatin1String("x1")));
    l.y1 = static_cast<float>(readReal(o, QLatin1String("y1")));
    l.x2 = static_cast<float>(readReal(o, QLatin1String("x2")));
    l.y2 = static_cast<float>(readReal(o, QLatin1String("y2")));
    return l;
}

BoardShape shapeForType(int32_t type)
{
    switch (type) {
    case 0: return ShapeBoardOutline;
    case 1: return ShapeComponentOutline;
    case 2: return ShapePolygonalOutline;
    case 3:
    case 4: return ShapeRectPad;
    case 5: return ShapeRoundPad;
    case 6: return ShapeRing;
    case 7: return ShapePath;
    case 8: return ShapeComponentOutlineAlt;
    case 9: return ShapeText;
    case 10: return ShapeCommandPath;
    case 11: return ShapeLine;
    case 12: return ShapeArc;
    case 13: return ShapeVia;
    case 21: return ShapePolyline;
    default: return ShapeNone;
    }
}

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
            if (std::count(line, tooltip.constData() + second, QLatin1Char('-')) > 3)
                rest = second;
        }
    }
    QString out;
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
    const QJsonObject& o = object;
    id = readInt(o, QLatin1String("Id"));
    netNumber = readInt(o, QLatin1String("NetNumber"));
    x = readReal(o, QLatin1String("x"));
    y = readReal(o, QLatin1String("y"));
    w = readReal(o, QLatin1String("w"));
    h = readReal(o, QLatin1String("h"));
    rx = readReal(o, QLatin1String("rx"));
    ry = readReal(o, QLatin1String("ry"));
    value = readString(o, QLatin1String("Value"));
    name = readString(o, QLatin1String("Name"));
    netName = readString(o, QLatin1String("NetName"));
    const QString readTooltip = readString(o, QLatin1String("Tooltip"));
    rotation = readInt(o, QLatin1String("Rotation"));
    bothSides = readBool(o, QLatin1String("BothSides"));
    shield = readBool(o, QLatin1String("Shield"));

    this->side = side;

    attr = LayerType(readInt(o, QLatin1String("Attr")));
    shape = shapeForType(readInt(o, QLatin1String("Type")));

    switch (shape) {
    case ShapeLine:
        lines.append(readLine(o));
        break;
    case ShapeArc:
        startAngle = readReal(o, QLatin1String("StartAngle"));
        endAngle = readReal(o, QLatin1String("EndAngle"));
        radius = readReal(o, QLatin1String("Radius"));
        break;
    case ShapeVia:
        highLayer = readString(o, QLatin1String("HighLayer"));
        lowLayer = readString(o, QLatin1String("LowLayer"));
        break;
    case ShapePolyline: {
        const QJsonArray array = o.value(QLatin1String("lines")).toArray();
        for (const QJsonValue& entry : array)
            lines.append(readLine(entry.toObject()));
        name = readTooltip; // as read, before the rewriting below
        break;
    }
    default:
        break;
    }

    setTooltipText(readTooltip);
}

void BoardItem::setTooltipText(const QString& text)
{
    tooltipFromName = false;
    rawTooltip = text;
    tooltip = text;
    markUpFieldNames(tooltip);

    if (shape == ShapeComponentOutline || shape == ShapePolygonalOutline
        || shape == ShapeComponentOutlineAlt) {
        if (name.isEmpty()) {
            const int br = tooltip.indexOf(QLatin1String("<br>"));
            name = br < 0 ? tooltip : tooltip.left(br);
        }
        reformatTooltip(tooltip);
    } else if (tooltip.count(QLatin1Char('-')) > 3) {
        reformatTooltip(tooltip);
    }
}

void BoardItem::setTooltipFromName()
{
    rawTooltip.clear();
    tooltip.clear();
    tooltipFromName = true;
}

QString BoardItem::tooltipSource() const
{
    if (!tooltipFromName)
        return rawTooltip;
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
    if (html.count(QLatin1Char('-')) > 3)
        reformatTooltip(html);
    return html;
}
