#include "brdwriter.h"

#include <QFile>

namespace BrdWriter {

QByteArray encode(const QByteArray& text)
{
    QByteArray out(text);
    char* bytes = out.data();
    for (int i = 0; i < out.size(); ++i) {
        const unsigned char t = static_cast<unsigned char>(bytes[i]);
        if (t == 0 || t == '\r' || t == '\n')
            continue;
        const unsigned char n = static_cast<unsigned char>(~t);
        bytes[i] = static_cast<char>(static_cast<unsigned char>((n >> 2) | (n << 6)));
    }
    return out;
}

bool writeRawFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

bool writeFile(const QString& path, const QByteArray& text)
{
    return writeRawFile(path, encode(text));
}

QByteArray syntheticBoard(int pinCount)
{
    // Parts cycle through these kinds; pins of a part lie 30 units apart in
    // a row, parts on a grid inside a 2,000,000 square.
    struct Kind {
        const char* prefix;
        int pins;
        int layer; // type-and-layer code: 5 top, 10 bottom
    };
    static const Kind kinds[] = {
        {"R", 2, 5}, {"C", 2, 10}, {"L", 2, 5},  {"U", 16, 5},
        {"C", 2, 5}, {"Q", 3, 10}, {"R", 2, 10}, {"J", 8, 10},
    };
    const int kindCount = int(sizeof(kinds) / sizeof(kinds[0]));

    QByteArray parts;
    QByteArray pins;
    QByteArray nails;
    parts.reserve(pinCount * 3);
    pins.reserve(pinCount * 28);
    int pin = 0;
    int part = 0;
    while (pin < pinCount) {
        const Kind& kind = kinds[part % kindCount];
        ++part;
        parts += QByteArray(kind.prefix) + QByteArray::number(part) + ' '
                 + QByteArray::number(kind.layer) + " 0\n";
        const int baseX = 1000 + (part % 1000) * 1900;
        const int baseY = 1000 + (part / 1000) * 1900 % 1990000;
        for (int i = 0; i < kind.pins && pin < pinCount; ++i, ++pin) {
            QByteArray net;
            if (pin % 7 == 0)
                net = "GND";
            else if (pin % 29 == 0)
                net = "NC_" + QByteArray::number(pin);
            else
                net = "NET_" + QByteArray::number(pin / 3);
            pins += QByteArray::number(baseX + i * 30) + ' ' + QByteArray::number(baseY) + ' '
                    + QByteArray::number(pin + 1) + ' ' + QByteArray::number(part) + ' ' + net
                    + '\n';
            if (pin % 50 == 0)
                nails += QByteArray::number(pin + 1) + ' ' + QByteArray::number(baseX + i * 30)
                         + ' ' + QByteArray::number(baseY) + " 1 " + net + '\n';
        }
    }

    QByteArray text;
    text.reserve(parts.size() + pins.size() + nails.size() + 200);
    text += "var_data: 4 " + QByteArray::number(part) + ' ' + QByteArray::number(pinCount) + " 0\n";
    text += "Format:\n0 0\n2000000 0\n2000000 2000000\n0 2000000\n\n";
    text += "Parts:\n" + parts + '\n';
    text += "Pins:\n" + pins + '\n';
    text += "Nails:\n" + nails;
    return text;
}

} // namespace BrdWriter
