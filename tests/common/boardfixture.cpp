/*
 * Builds small boards as JSON elements: outline, pad and component each return one element object
 * with a fixed Type code. boardFile then packs an array of these into the board file's bytes:
 * compact JSON, compressed with qCompress and passed through Util::DecodeByteArray.
 */
#include "boardfixture.h"

#include "core/boardfilekey.h"
#include "core/catalog.h"

#include <QJsonDocument>

namespace BoardFixture {

QByteArray boardFile(const QJsonArray& elements)
{
    // qCompress puts the uncompressed length in front of the compressed data.
    QByteArray data = qCompress(QJsonDocument(elements).toJson(QJsonDocument::Compact));
    Util::DecodeByteArray(data); // the XOR is its own inverse
    return data;
}

QJsonObject outline(double x0, double y0, double x1, double y1)
{
    // For outline(0, 0, 10, 5) the value is
    // "[move,0,0][line,10,0][line,10,5][line,0,5][line,0,0]", a closed path that ends where it
    // began.
    const QString value =
        QStringLiteral("[move,%1,%2][line,%3,%2][line,%3,%4][line,%1,%4][line,%1,%2]")
            .arg(x0)
            .arg(y0)
            .arg(x1)
            .arg(y1);
    return QJsonObject{{"Id", 1}, {"Type", 0}, {"Value", value}, {"Attr", 3}};
}

QJsonObject pad(int id, const char* layer, double x, double y, int net, const char* netName,
                int attr, const char* name, bool bothSides)
{
    // Pads are always 10 by 10, and their tooltip repeats the name and the net name.
    return QJsonObject{
        {"Id", id},
        {"Type", 3},
        {"Layer", layer},
        {"x", x},
        {"y", y},
        {"w", 10},
        {"h", 10},
        {"NetNumber", net},
        {"NetName", netName},
        {"Attr", attr},
        {"Name", name},
        {"BothSides", bothSides},
        {"Tooltip", QStringLiteral("%1<br>------<br>Pin No: 1<br>Net Name: %2")
                        .arg(QString::fromLatin1(name), QString::fromLatin1(netName))}};
}

QJsonObject component(int id, const char* layer, double x, double y, double w, double h,
                      const char* name)
{
    return QJsonObject{{"Id", id},       {"Type", 1},
                       {"Layer", layer}, {"x", x},
                       {"y", y},         {"w", w},
                       {"h", h},         {"Name", name},
                       {"Attr", 3},      {"Tooltip", QString::fromLatin1(name)}};
}

} // namespace BoardFixture
