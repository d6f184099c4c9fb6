/*
 * Lists the fields in which two BoardItem records differ, for test failure messages. Numbers are
 * compared bit for bit through sameBits and texts with QString equality, and each difference is
 * written as "field: a / b". recordListDifferences applies this record by record and stops at the
 * first record that differs.
 */
#include "boarditemcompare.h"

#include <QStringList>

#include <cstring>

namespace TestSupport {

namespace {

// memcmp compares the object's bytes, so two NaNs with the same bits count as equal, where ==
// would not.
template <typename T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

QString recordDifferences(const BoardItem& a, const BoardItem& b)
{
    QStringList out;
    // Values are printed as double whatever their type, so an id of 7 against 8 reads "id: 7 / 8".
    const auto number = [&out](const char* field, auto x, auto y) {
        if (!sameBits(x, y))
            out << QStringLiteral("%1: %2 / %3")
                       .arg(QLatin1String(field))
                       .arg(double(x))
                       .arg(double(y));
    };
    const auto text = [&out](const char* field, const QString& x, const QString& y) {
        if (x != y)
            out << QStringLiteral("%1: \"%2\" / \"%3\"").arg(QLatin1String(field), x, y);
    };
    number("id", a.id, b.id);
    number("netNumber", a.netNumber, b.netNumber);
    // Enum fields are cast to int, so both the bit comparison and the printing work on a plain
    // integer.
    number("attr", int(a.attr), int(b.attr));
    number("shape", int(a.shape), int(b.shape));
    number("side", int(a.side), int(b.side));
    number("x", a.x, b.x);
    number("y", a.y, b.y);
    number("w", a.w, b.w);
    number("h", a.h, b.h);
    number("rx", a.rx, b.rx);
    number("ry", a.ry, b.ry);
    text("value", a.value, b.value);
    text("name", a.name, b.name);
    text("netName", a.netName, b.netName);
    text("tooltip", a.tooltip, b.tooltip);
    text("rawTooltip", a.rawTooltip, b.rawTooltip);
    number("rotation", a.rotation, b.rotation);
    number("bothSides", a.bothSides, b.bothSides);
    number("shield", a.shield, b.shield);
    number("tooltipFromName", a.tooltipFromName, b.tooltipFromName);
    number("startAngle", a.startAngle, b.startAngle);
    number("endAngle", a.endAngle, b.endAngle);
    number("radius", a.radius, b.radius);
    text("highLayer", a.highLayer, b.highLayer);
    text("lowLayer", a.lowLayer, b.lowLayer);
    // Segments are compared one by one only when both lists have the same length; a differing
    // segment is named by its index without its coordinates.
    if (a.lines.size() != b.lines.size()) {
        out << QStringLiteral("lines: %1 / %2 segments").arg(a.lines.size()).arg(b.lines.size());
    } else {
        for (int i = 0; i < a.lines.size(); ++i) {
            const __line& p = a.lines.at(i);
            const __line& q = b.lines.at(i);
            if (!sameBits(p.x1, q.x1) || !sameBits(p.y1, q.y1) || !sameBits(p.x2, q.x2)
                || !sameBits(p.y2, q.y2))
                out << QStringLiteral("lines[%1]").arg(i);
        }
    }
    return out.join(QStringLiteral("; "));
}

QString recordListDifferences(const std::vector<std::unique_ptr<BoardItem>>& a,
                              const std::vector<std::unique_ptr<BoardItem>>& b)
{
    // A difference in record count is reported on its own; otherwise the result names the first
    // differing record by index, for example "record 2: x: 1 / 2".
    if (a.size() != b.size())
        return QStringLiteral("%1 / %2 records").arg(a.size()).arg(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const QString d = recordDifferences(*a[i], *b[i]);
        if (!d.isEmpty())
            return QStringLiteral("record %1: %2").arg(i).arg(d);
    }
    return QString();
}

} // namespace TestSupport
