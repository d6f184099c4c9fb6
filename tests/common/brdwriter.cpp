/*
 * Produces .brd board text for tests and writes it to disk in encoded form. Each generator builds
 * a "Parts:" list and a "Pins:" list of lines "x y pin part net" inside a "Format:" outline. They
 * differ in how many pins a part has, where pins lie and how nets are named. tiledBoard takes
 * syntheticBoard's output apart and repeats it across a grid. withOneLegacyBoardKey relies on
 * encode working byte by byte to prepend lines to an already encoded board while it searches for
 * two files whose content hashes share their top 30 bits.
 */
#include "brdwriter.h"

#include "core/brdfileparser.h"

#include <QFile>
#include <QHash>
#include <QList>

namespace BrdWriter {

// Lines are added with append(): `text += a + b` reserves exactly the new
// length, so a text of many lines is copied whole at each one (hours for a
// big board under the sanitizers, which never grow a block in place).

QByteArray encode(const QByteArray& text)
{
    // Bytes 0, CR and LF pass through unchanged so the line breaks stay in place; every other byte
    // is complemented and rotated right by two bits, so 'A' (0x41) becomes 0xBE and then 0xAF.
    QByteArray out(text);
    char* bytes = out.data();
    for (int i = 0; i < out.size(); ++i) {
        const unsigned char t = static_cast<unsigned char>(bytes[i]);
        if (t == 0 || t == '\r' || t == '\n')
            continue;
        const unsigned char n = static_cast<unsigned char>(~t);
        // n << 6 is computed as an int, so the cast back to unsigned char drops the bits shifted
        // past the byte.
        bytes[i] = static_cast<char>(static_cast<unsigned char>((n >> 2) | (n << 6)));
    }
    return out;
}

bool writeRawFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Success needs every byte written and a successful flush; QFile closes the file when it goes
    // out of scope.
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
    // part is incremented before its number is written, so parts are named from 1 while the kind
    // follows the earlier count: part 1 is "R1", from kinds[0]. The loop stops once pinCount pins
    // exist, so the last part may have fewer pins than its kind.
    while (pin < pinCount) {
        const Kind& kind = kinds[part % kindCount];
        ++part;
        parts.append(QByteArray(kind.prefix) + QByteArray::number(part) + ' '
                     + QByteArray::number(kind.layer) + " 0\n");
        // Part 1 sits at x 2900; every 1000 parts x wraps back and y steps by 1900, with the
        // modulo keeping y inside the square.
        const int baseX = 1000 + (part % 1000) * 1900;
        const int baseY = 1000 + (part / 1000) * 1900 % 1990000;
        for (int i = 0; i < kind.pins && pin < pinCount; ++i, ++pin) {
            QByteArray net;
            // Every seventh pin from pin 0 is on GND; of the rest, every 29th pin gets a net of
            // its own, and the others share nets named after pin / 3. For example, pin 29 is on
            // "NC_29" and pin 4 is on "NET_1".
            if (pin % 7 == 0)
                net = "GND";
            else if (pin % 29 == 0)
                net = "NC_" + QByteArray::number(pin);
            else
                net = "NET_" + QByteArray::number(pin / 3);
            pins.append(QByteArray::number(baseX + i * 30) + ' ' + QByteArray::number(baseY) + ' '
                        + QByteArray::number(pin + 1) + ' ' + QByteArray::number(part) + ' ' + net
                        + '\n');
            // Every 50th pin, starting from pin 0, also gets a nail at its own position on its
            // net, numbered like the pin from 1.
            if (pin % 50 == 0)
                nails.append(QByteArray::number(pin + 1) + ' ' + QByteArray::number(baseX + i * 30)
                             + ' ' + QByteArray::number(baseY) + " 1 " + net + '\n');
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

QByteArray spreadOutParts(int pinCount)
{
    // A plain linear congruential generator: the same text on every run and
    // every platform.
    quint32 seed = 20240607u;
    // Each call advances the generator and returns its bits from bit 8 upward, reduced to [0,
    // range).
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    const int span = 4000000;
    QByteArray parts;
    QByteArray pins;
    parts.reserve(pinCount * 4);
    pins.reserve(pinCount * 32);
    int pin = 0;
    int part = 0;
    while (pin < pinCount) {
        ++part;
        // Parts take 2, 3 or 4 pins in turn (part 1 gets 3, part 2 gets 4, part 3 gets 2); odd
        // parts get layer 5 and even parts layer 10.
        const int count = 2 + part % 3;
        static const char* const prefixes[] = {"R", "C", "L", "D"};
        parts.append(QByteArray(prefixes[part % 4]) + QByteArray::number(part) + ' '
                     + QByteArray::number(part % 2 ? 5 : 10) + " 0\n");
        for (int i = 0; i < count && pin < pinCount; ++i, ++pin) {
            // Both coordinates are drawn fresh for every pin, so the pins of one part scatter over
            // the whole 4,000,000 square; nets are shared by four consecutive pins.
            pins.append(QByteArray::number(next(span)) + ' ' + QByteArray::number(next(span)) + ' '
                        + QByteArray::number(pin + 1) + ' ' + QByteArray::number(part) + " NET_"
                        + QByteArray::number(pin / 4) + '\n');
        }
    }
    QByteArray text;
    text.reserve(parts.size() + pins.size() + 200);
    text += "Format:\n0 0\n" + QByteArray::number(span) + " 0\n" + QByteArray::number(span) + ' '
            + QByteArray::number(span) + "\n0 " + QByteArray::number(span) + "\n\n";
    text += "Parts:\n" + parts + '\n';
    text += "Pins:\n" + pins;
    return text;
}

QByteArray manyNets(int pinCount)
{
    QByteArray parts;
    QByteArray pins;
    parts.reserve(pinCount * 3);
    pins.reserve(pinCount * 40);
    const int perPart = 8;
    const int columns = 1000;
    for (int pin = 0; pin < pinCount; ++pin) {
        const int part = pin / perPart + 1;
        if (pin % perPart == 0)
            parts.append("U" + QByteArray::number(part) + ' '
                         + QByteArray::number(part % 2 ? 5 : 10) + " 0\n");
        // There are eight pins per part, 40 apart, and parts are laid out 1000 to a row, 400
        // apart; pin 9 is the second pin of part 2, at x 1000 + 400 + 40 = 1440, y 1000.
        const int x = 1000 + ((part - 1) % columns) * 400 + (pin % perPart) * 40;
        const int y = 1000 + ((part - 1) / columns) * 400;
        // Names of 4 to about 30 characters.
        const QByteArray net = "SIG_" + QByteArray::number(pin) + QByteArray(pin % 23, 'X');
        pins.append(QByteArray::number(x) + ' ' + QByteArray::number(y) + ' '
                    + QByteArray::number(pin + 1) + ' ' + QByteArray::number(part) + ' ' + net
                    + '\n');
    }
    const int size = 1000 + columns * 400 + 1000;
    QByteArray text;
    text += "Format:\n0 0\n" + QByteArray::number(size) + " 0\n" + QByteArray::number(size) + ' '
            + QByteArray::number(size) + "\n0 " + QByteArray::number(size) + "\n\n";
    text += "Parts:\n" + parts + '\n';
    text += "Pins:\n" + pins;
    return text;
}

QByteArray stackedPads(int padCount)
{
    // Every pad lies at the same point 200,200 in a 400 square, with four pads to a part and two
    // to a net.
    const QByteArray at = "200 200 ";
    QByteArray parts;
    QByteArray pins;
    parts.reserve(padCount * 3);
    pins.reserve(padCount * 30);
    for (int pin = 0; pin < padCount; ++pin) {
        const int part = pin / 4 + 1;
        if (pin % 4 == 0)
            parts.append("U" + QByteArray::number(part) + " 5 0\n");
        pins.append(at + QByteArray::number(pin + 1) + ' ' + QByteArray::number(part) + " NET_"
                    + QByteArray::number(pin / 2) + '\n');
    }
    QByteArray text;
    text.reserve(parts.size() + pins.size() + 100);
    text += "Format:\n0 0\n400 0\n400 400\n0 400\n\n";
    text += "Parts:\n" + parts + '\n';
    text += "Pins:\n" + pins;
    return text;
}

QByteArray tiledBoard(int tilePins, int nx, int ny)
{
    // The tile's own sections, read back line by line.
    const QList<QByteArray> lines = syntheticBoard(tilePins).split('\n');
    QList<QByteArray> tileParts;
    QList<QList<QByteArray>> tileLines;
    enum { None, Parts, Pins } section = None;
    // Only Parts and Pins lines are kept; a Format, Nails or var_data line ends the current
    // section, and the lines under it are dropped.
    for (const QByteArray& line : lines) {
        if (line.startsWith("Parts")) {
            section = Parts;
        } else if (line.startsWith("Pins")) {
            section = Pins;
        } else if (line.startsWith("Nails") || line.startsWith("Format")
                   || line.startsWith("var_data")) {
            section = None;
        } else if (!line.isEmpty() && section == Parts) {
            tileParts << line;
        } else if (!line.isEmpty() && section == Pins) {
            tileLines << line.split(' ');
        }
    }
    const int tileSize = 2000000;
    QByteArray parts;
    QByteArray pins;
    int pinNumber = 0;
    for (int ty = 0; ty < ny; ++ty) {
        for (int tx = 0; tx < nx; ++tx) {
            const int tile = ty * nx + tx;
            const QByteArray suffix = "_T" + QByteArray::number(tile);
            // The part numbers of tile t are shifted by t times the tile's part count, matching
            // the order in which parts are appended tile by tile.
            const int partBase = tile * tileParts.size();
            for (const QByteArray& part : tileParts) {
                const int space = part.indexOf(' ');
                // The suffix goes after the part name, before the first space, so "R1 5 0" in tile
                // 3 becomes "R1_T3 5 0".
                parts.append(part.left(space) + suffix + part.mid(space) + '\n');
            }
            for (const QList<QByteArray>& f : tileLines) {
                // Fields are x, y, pin, part and net; GND and the NC_ nets stay shared by all
                // tiles, and every other net gets the tile's suffix so it stays within its tile.
                const QByteArray net =
                    f.at(4) == "GND" || f.at(4).startsWith("NC_") ? f.at(4) : f.at(4) + suffix;
                // Tile (tx, ty) is shifted by 2,000,000 per step in each direction, and pin
                // numbers keep counting across tiles instead of restarting.
                pins.append(QByteArray::number(f.at(0).toInt() + tx * tileSize) + ' '
                            + QByteArray::number(f.at(1).toInt() + ty * tileSize) + ' '
                            + QByteArray::number(++pinNumber) + ' '
                            + QByteArray::number(f.at(3).toInt() + partBase) + ' ' + net + '\n');
            }
        }
    }
    QByteArray text;
    const QByteArray w = QByteArray::number(nx * tileSize);
    const QByteArray h = QByteArray::number(ny * tileSize);
    text += "Format:\n0 0\n" + w + " 0\n" + w + ' ' + h + "\n0 " + h + "\n\n";
    text += "Parts:\n" + parts + '\n';
    text += "Pins:\n" + pins;
    return text;
}

QPair<QByteArray, QByteArray> withOneLegacyBoardKey(const QByteArray& text)
{
    // A birthday search over 30 bits: about 40,000 tries. The encoding is
    // byte by byte, so the board is encoded once.
    const QByteArray board = encode(text);
    // Candidate i is the board with one extra first line, "crafted" followed by i in hex; encoding
    // that line alone and prepending it gives the same bytes as encoding the whole text.
    const auto file = [&board](int i) {
        QByteArray line("crafted ");
        line += QByteArray::number(i, 16);
        line += '\n';
        QByteArray bytes = encode(line);
        bytes += board;
        return bytes;
    };
    QHash<quint64, int> seen;
    for (int i = 0; i < (1 << 20); ++i) {
        // Shifting right by 34 keeps the top 30 bits of the hash, which is the part two candidates
        // must share.
        const quint64 top = BRDFileParser::contentHashOf(file(i)) >> 34;
        const auto it = seen.constFind(top);
        if (it != seen.constEnd())
            return {file(*it), file(i)};
        seen.insert(top, i);
    }
    // If no match turns up in 2^20 tries, both byte arrays come back empty.
    return {};
}

} // namespace BrdWriter
