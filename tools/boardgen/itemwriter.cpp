/*
 * Serialises generator items into one compact JSON array, building the text by hand into a
 * QByteArray. writeItems drives the loop and writes the Type field first. appendInt and appendText
 * then add comma-led key/value pairs, and appendString quotes and escapes text values. Optional
 * keys are left out when their values are zero or empty.
 */
#include "itemwriter.h"

namespace BoardGen {

namespace {

void appendString(QByteArray& out, const QByteArray& s)
{
    out += '"';
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Each pair starts with a comma, so it may only follow a field already written, which here is
// always Type.
void appendInt(QByteArray& out, const char* key, int value)
{
    out += ",\"";
    out += key;
    out += "\":";
    out += QByteArray::number(value);
}

void appendText(QByteArray& out, const char* key, const QByteArray& value)
{
    out += ",\"";
    out += key;
    out += "\":";
    appendString(out, value);
}

} // namespace

QByteArray writeItems(const std::vector<Item>& items, const std::vector<QByteArray>& netNames)
{
    QByteArray out;
    // Roughly 260 bytes per item is only a size hint to avoid repeated growth; the array grows
    // past it if needed.
    out.reserve(static_cast<int>(items.size()) * 260);
    out += '[';
    bool first = true;
    for (const Item& it : items) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"Type\":";
        out += QByteArray::number(it.type);
        appendInt(out, "Id", it.id);
        appendText(out, "Layer",
                   it.side == SideA ? QByteArrayLiteral("TopLayer")
                                    : QByteArrayLiteral("BottomLayer"));
        appendInt(out, "Attr", it.attr);
        // Net 0 means no net, so neither key is written; any positive net must be a valid index
        // into netNames.
        if (it.net > 0) {
            appendInt(out, "NetNumber", it.net);
            appendText(out, "NetName", netNames[static_cast<size_t>(it.net)]);
        }
        if (!it.name.isEmpty())
            appendText(out, "Name", it.name);
        // When hasGeometry is set, x, y, w and h are written even if they are zero; rx and ry go
        // out as a pair when either is nonzero.
        if (it.hasGeometry) {
            appendInt(out, "x", it.x);
            appendInt(out, "y", it.y);
            appendInt(out, "w", it.w);
            appendInt(out, "h", it.h);
        }
        if (it.rx != 0 || it.ry != 0) {
            appendInt(out, "rx", it.rx);
            appendInt(out, "ry", it.ry);
        }
        if (it.rotation != 0)
            appendInt(out, "Rotation", it.rotation);
        if (!it.value.isEmpty())
            appendText(out, "Value", it.value);
        if (!it.tooltip.isEmpty())
            appendText(out, "Tooltip", it.tooltip);
        if (it.bothSides)
            out += ",\"BothSides\":true";
        if (it.shield)
            out += ",\"Shield\":true";
        out += '}';
    }
    out += ']';
    return out;
}

} // namespace BoardGen
