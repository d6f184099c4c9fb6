#include "brdfileparser.h"

#include "memorybudget.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A board of 300,000 pins is about 10 MB; far larger files are no board, and
// reading them would only tie up memory (the elements take ~20 times the file).
constexpr qint64 MaxFileSize = 128 * 1024 * 1024;

constexpr int32_t CodeTop = 2;
constexpr int32_t CodeBottom = 1;
constexpr int32_t CodeBroken = -1;

int32_t sideCode(BoardSide side)
{
    return side == SideA ? CodeTop : CodeBottom;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Base-10 number with an optional sign, nothing else; false when the text is
// no number or lies outside [min, max].
bool readNumber(const char* p, int n, int64_t min, int64_t max, int64_t* out)
{
    int i = 0;
    bool negative = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) {
        negative = p[i] == '-';
        ++i;
    }
    if (i == n)
        return false;
    const int64_t limit = negative ? -min : max; // min is never INT64_MIN here
    int64_t value = 0;
    for (; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        value = value * 10 + (p[i] - '0');
        if (value > limit)
            return false;
    }
    *out = negative ? -value : value;
    return true;
}

// The four sides of the frame a pin can lie beyond.
enum FrameSide { LeftOfFrame, RightOfFrame, AboveFrame, BelowFrame, FrameSideCount };

enum IssueKind {
    ShortLine,
    PinWithoutPart,
    BadNumber,
    LongName,
    IssueKindCount,
};

} // namespace

// The fields of one data line after its whitespace is collapsed. Only the
// first MaxFields are kept; no section reads more.
struct BRDFileParser::Fields {
    static constexpr int MaxFields = 5;
    Field field[MaxFields];
    int count = 0;
    QByteArray storage; // the collapsed line, for lines that are not ASCII
    // Numbers of this line that were no number or out of range (read as 0).
    mutable int badNumbers = 0;
    // Names of this line that were cut to MaxNameBytes.
    mutable int longNames = 0;

    const Field& operator[](int i) const { return field[i]; }

    // A part or net name: at most MaxNameBytes, cut before a UTF-8 lead
    // byte (fields are valid UTF-8, see read()).
    Field name(int i) const
    {
        Field f = field[i];
        if (f.size <= MaxNameBytes)
            return f;
        ++longNames;
        f.size = MaxNameBytes;
        while (f.size > 0 && (static_cast<unsigned char>(f.data[f.size]) & 0xC0) == 0x80)
            --f.size;
        return f;
    }

    QString nameText(int i) const
    {
        const Field f = name(i);
        return QString::fromUtf8(f.data, f.size);
    }

    int32_t toInt(int i) const
    {
        int64_t v = 0;
        if (readNumber(field[i].data, field[i].size, std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<int32_t>::max(), &v))
            return int32_t(v);
        ++badNumbers;
        return 0;
    }

    uint32_t toUInt(int i) const
    {
        int64_t v = 0;
        const Field& f = field[i];
        if (!(f.size > 0 && f.data[0] == '-')
            && readNumber(f.data, f.size, 0, std::numeric_limits<uint32_t>::max(), &v))
            return uint32_t(v);
        ++badNumbers;
        return 0;
    }

    void split(const char* p, int n)
    {
        count = 0;
        badNumbers = 0;
        longNames = 0;
        int i = 0;
        while (i < n && count < MaxFields) {
            while (i < n && isAsciiSpace(p[i]))
                ++i;
            if (i == n)
                break;
            const int start = i;
            while (i < n && !isAsciiSpace(p[i]))
                ++i;
            field[count++] = Field{p + start, i - start};
        }
    }

    // Whitespace collapsed as QString::simplified does it. ASCII lines (all
    // of a normal board) are split in place; others go through QString so
    // that Unicode spaces count too and invalid UTF-8 becomes U+FFFD.
    void read(const char* p, int n)
    {
        bool ascii = true;
        for (int i = 0; i < n && ascii; ++i)
            ascii = static_cast<unsigned char>(p[i]) < 0x80;
        if (ascii) {
            split(p, n);
            return;
        }
        storage = QString::fromUtf8(p, n).simplified().toUtf8();
        split(storage.constData(), storage.size());
    }
};

struct BRDFileParser::Issues {
    int count[IssueKindCount] = {};
    int firstLine[IssueKindCount] = {};
    bool anySection = false;
    // Parsing stopped: the pins read so far already need more memory than a
    // board may take.
    bool overBudget = false;

    void note(IssueKind kind, int line, int times = 1)
    {
        if (count[kind] == 0)
            firstLine[kind] = line;
        count[kind] += times;
    }
};

BRDFileParser::BRDFileParser()
    : itemCounter(1)
    , frame_min{0, 0}
    , frame_max{400000, 400000}
    , m_memoryBudget(Util::memoryBudget())
{
    m_hashKey[0] = QRandomGenerator::global()->generate64();
    m_hashKey[1] = QRandomGenerator::global()->generate64();
}

void BRDFileParser::decodeByteArray(QByteArray& data)
{
    if (data.isEmpty())
        return;
    char* bytes = data.data(); // detaches: we own what we write
    const int size = data.size();
    for (int i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == 0 || b == '\r' || b == '\n')
            continue;
        bytes[i] = static_cast<char>(static_cast<unsigned char>(~((b << 2) | (b >> 6))));
    }
}

bool BRDFileParser::loadFromFile(const QString& path)
{
    m_contentHash = 0;
    m_contentDigest.clear();
    m_problems.clear();
    m_nothingRead = false;
    // Each problem once, in words for the user; the log gets them on one
    // line with the file's path.
    const auto report = [this, &path](const QStringList& problems, bool nothingRead) {
        m_problems += problems;
        m_nothingRead = nothingRead;
        qWarning().noquote()
            << QStringLiteral("BRD file \"%1\": %2").arg(path, problems.join(QStringLiteral("; ")));
    };

    // A device or pipe could stream without end; only plain files are read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        report({tr("not a regular file, nothing read")}, true);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        report({tr("cannot be opened (%1), nothing read").arg(file.errorString())}, true);
        return false;
    }
    const qint64 size = file.size();
    if (size > MaxFileSize) {
        report({tr("%1 bytes is too large for a board (at most %2), nothing read")
                    .arg(size)
                    .arg(MaxFileSize)},
               true);
        return false;
    }
    // Read and digested a piece at a time, the bar moving as it goes: on a
    // file of a hundred megabytes reading and digesting take a second. They
    // count as the first half of the reading, the parse as the second.
    QByteArray data;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (size > 0) {
        data.resize(int(size));
        qint64 got = 0;
        while (got < size) {
            const qint64 n = file.read(data.data() + got, std::min(ReadPiece, size - got));
            if (n <= 0)
                break;
            digest.addData(data.constData() + got, int(n));
            got += n;
            if (m_progress)
                m_progress(got, 2 * size);
        }
        data.resize(int(got));
    }
    if (data.isEmpty()) {
        report({file.error() == QFileDevice::NoError
                    ? tr("the file is empty")
                    : tr("cannot be read (%1)").arg(file.errorString())},
               true);
        return true;
    }
    // The board's key for its SmartBox sets and schematic: from the bytes
    // as they are on disk, so a copy of the file keeps them. The hash older
    // versions keyed by stays, so what they stored is still found.
    m_contentHash = contentHashOf(data);
    m_contentDigest = digest.result();
    decodeByteArray(data);

    Issues issues;
    parse(data, issues);
    if (m_progress)
        m_progress(data.size(), data.size());
    data.clear();

    const qint64 needed = issues.overBudget ? -1 : estimatedMemory();
    if (issues.overBudget || needed > m_memoryBudget) {
        const int pins = m_pinsRead;
        const int partCount = parts.size();
        clear();
        report({needed < 0
                    ? tr("too large: %1 parts and %2 pins read so far already need more than the "
                         "%3 MiB a board may use; nothing read")
                          .arg(partCount)
                          .arg(pins)
                          .arg(m_memoryBudget >> 20)
                    : tr("the board would need about %1 MiB, more than the %2 MiB a board may "
                         "use; nothing read")
                          .arg(needed >> 20)
                          .arg(m_memoryBudget >> 20)},
               true);
        return true;
    }

    QStringList problems;
    if (!issues.anySection) {
        // Section words before decoding: someone saved the decoded text
        // itself. Undoing the decoding is ambiguous, so read the bytes again.
        bool plainText = false;
        if (file.seek(0)) {
            Issues plain;
            BRDFileParser probe;
            probe.parse(file.read(size), plain);
            plainText = plain.anySection;
        }
        report({plainText ? tr("plain text, not an encoded .brd file; nothing read")
                          : tr("no section (Format, Parts, Pins, Nails) found, not a .brd file; "
                               "nothing read")},
               true);
        return true;
    }
    if (issues.count[ShortLine] > 0)
        problems << tr("skipped %n line(s) with too few fields (first: line %1)", nullptr,
                       issues.count[ShortLine])
                        .arg(issues.firstLine[ShortLine]);
    if (issues.count[BadNumber] > 0)
        problems << tr("read %n field(s) that are no number or out of range as 0 (first: line %1)",
                       nullptr, issues.count[BadNumber])
                        .arg(issues.firstLine[BadNumber]);
    if (issues.count[PinWithoutPart] > 0)
        problems << tr("skipped %n pin(s) whose part number names no part read before them "
                       "(first: line %1)",
                       nullptr, issues.count[PinWithoutPart])
                        .arg(issues.firstLine[PinWithoutPart]);
    if (issues.count[LongName] > 0)
        problems << tr("cut %n name(s) longer than %1 bytes to that length (first: line %2)",
                       nullptr, issues.count[LongName])
                        .arg(MaxNameBytes)
                        .arg(issues.firstLine[LongName]);
    if (format.size() < 3)
        problems << tr("the board outline has %n point(s), at least 3 are needed; no outline is "
                       "drawn",
                       nullptr, format.size());
    if (parts.isEmpty()) {
        problems << tr("no parts");
    } else {
        int withoutPins = 0;
        QString first;
        for (const BoardPart& part : qAsConst(parts)) {
            if (part.side == CodeBroken || !part.pins.isEmpty()
                || part.name == QLatin1String("..."))
                continue;
            if (withoutPins++ == 0)
                first = part.name;
        }
        if (withoutPins > 0)
            problems << tr("%n part(s) without pins are not drawn (first: %1)", nullptr,
                           withoutPins)
                            .arg(first);
    }
    if (!problems.isEmpty())
        report(problems, parts.isEmpty() && format.size() < 3);
    return true;
}

void BRDFileParser::clear()
{
    format.clear();
    parts.clear();
    nails.clear();
    nets.clear();
    frame_min = BoardPoint{0, 0};
    frame_max = BoardPoint{400000, 400000};
    m_nets.clear();
    m_netSlots.clear();
    m_netKeys.clear();
    m_pinsRead = 0;
    m_netIndexValid = false;
}

qint64 BRDFileParser::estimatedMemory() const
{
    // Per element drawn: its record and scene item, and the texts it does
    // not share: a pad's name is its part's name and pin number; net names
    // are shared by every pin of the net. Texts are UTF-16: two bytes a
    // character.
    qint64 total = 0;
    for (const BoardPart& part : parts) {
        if (part.pins.isEmpty() || part.side == CodeBroken)
            continue;
        const int sides = part.side == 0 ? 2 : 1;
        const qint64 name = 2 * qint64(part.name.size());
        total +=
            sides
            * (qint64(part.pins.size()) * (PinElementBytes + name) + PartElementBytes + 3 * name);
    }
    for (const QString& net : nets)
        total += NetBytes + 2 * qint64(net.size());
    total += qint64(format.size()) * FormatPointBytes;
    return total;
}

void BRDFileParser::parse(const QByteArray& data, Issues& issues)
{
    enum Section { None, VarData, Format, Parts, Pins, Nails };
    Section section = None;

    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    const char* p = begin;
    // A byte-order mark is text decoding's business, not the first line's.
    if (end - p >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF')
        p += 3;

    const auto startsWith = [](const char* line, int n, const char* word, int wordSize) {
        return n >= wordSize && memcmp(line, word, size_t(wordSize)) == 0;
    };

    Fields fields;
    int lineNumber = 0;
    const char* nextProgress = p + ProgressBytes;
    while (p < end) {
        if (m_progress && p >= nextProgress) {
            m_progress((end - begin) + (p - begin), 2 * (end - begin));
            nextProgress = p + ProgressBytes;
        }
        // Lines end at LF, CR LF or a lone CR.
        const char* eol = p;
        while (eol < end && *eol != '\n' && *eol != '\r')
            ++eol;
        const char* line = p;
        const int n = int(eol - p);
        p = eol;
        if (p < end && *p++ == '\r' && p < end && *p == '\n')
            ++p;
        ++lineNumber;

        if (n == 0)
            continue;
        if (startsWith(line, n, "var_data", 8)) {
            section = VarData;
        } else if (startsWith(line, n, "Format", 6)) {
            section = Format;
        } else if (startsWith(line, n, "Parts", 5)) {
            section = Parts;
        } else if (startsWith(line, n, "Pins", 4)) {
            section = Pins;
        } else if (startsWith(line, n, "Nails", 5)) {
            section = Nails;
        } else {
            if (section == None || section == VarData)
                continue;
            fields.read(line, n);
            if (fields.count == 0) {
                // Blank but not empty: no fields, and no part number taken.
                issues.note(ShortLine, lineNumber);
                continue;
            }
            bool ok = false;
            bool partFound = true;
            switch (section) {
            case Format:
                ok = parseFormat(fields);
                break;
            case Parts:
                ok = parsePart(fields);
                break;
            case Pins:
                ok = parsePin(fields, &partFound);
                break;
            case Nails:
                ok = parseNail(fields);
                break;
            default:
                break;
            }
            if (!ok)
                issues.note(partFound ? ShortLine : PinWithoutPart, lineNumber);
            else if (fields.badNumbers > 0)
                issues.note(BadNumber, lineNumber, fields.badNumbers);
            // A skipped line is told as skipped, whatever its name.
            if (ok && fields.longNames > 0)
                issues.note(LongName, lineNumber, fields.longNames);
            // What the lines read so far will cost at least, checked as they
            // come: a file of a few bytes per line must not first fill memory
            // with its lines before it is refused.
            if (qint64(m_pinsRead) * PinElementBytes + qint64(parts.size()) * PartReadBytes
                    + qint64(nails.size()) * NailReadBytes
                    + qint64(format.size()) * FormatPointBytes
                > m_memoryBudget) {
                issues.overBudget = true;
                return;
            }
            continue;
        }
        issues.anySection = true;
    }
}

bool BRDFileParser::parseFormat(const Fields& fields)
{
    if (fields.count < 2)
        return false;
    const BoardPoint point{fields.toInt(0), fields.toInt(1)};
    format.append(point);
    frame_min.x = qMin(frame_min.x, point.x);
    frame_min.y = qMin(frame_min.y, point.y);
    frame_max.x = qMax(frame_max.x, point.x);
    frame_max.y = qMax(frame_max.y, point.y);
    return true;
}

bool BRDFileParser::parsePart(const Fields& fields)
{
    m_netIndexValid = false;
    BoardPart part;
    if (fields.count < 2) {
        // Still takes its number: pins name parts by position.
        part.name = fields.count > 0 ? fields.nameText(0) : QString();
        part.side = CodeBroken;
        parts.append(part);
        return false;
    }
    part.name = fields.nameText(0);
    const uint32_t code = fields.toUInt(1);
    if (code == 1 || (code >= 4 && code <= 7))
        part.side = CodeTop;
    else if (code == 2 || code > 7)
        part.side = CodeBottom;
    else
        part.side = 0; // 0 and 3 name no side: shown on both
    parts.append(part);
    return true;
}

bool BRDFileParser::parsePin(const Fields& fields, bool* partFound)
{
    if (fields.count < 5)
        return false;
    BoardPin pin;
    pin.part = fields.toUInt(3);
    if (pin.part == 0 || pin.part > uint32_t(parts.size())) {
        *partFound = false;
        return false;
    }
    BoardPart& part = parts[int(pin.part - 1)];
    if (part.side == CodeBroken)
        return true; // its part line was already reported
    pin.position = BoardPoint{fields.toInt(0), fields.toInt(1)};
    // Keyed by the name as kept: nets whose names differ only beyond the
    // cut are one net, as they read alike everywhere the name is shown.
    const Net& net = netFor(fields.name(4));
    pin.net = net.name;
    pin.netNumber = net.number;
    part.pins.append(pin);
    ++m_pinsRead;
    m_netIndexValid = false;
    return true;
}

bool BRDFileParser::parseNail(const Fields& fields)
{
    if (fields.count < 5)
        return false;
    BoardNail nail;
    nail.probe = fields.toUInt(0);
    nail.position = BoardPoint{fields.toInt(1), fields.toInt(2)};
    nail.side = fields.toUInt(3);
    nail.net = fields.nameText(4);
    nails.append(nail);
    return true;
}

quint64 BRDFileParser::contentHashOf(const QByteArray& bytes)
{
    // A fixed key, unlike the net table's: the result is stored.
    static constexpr uint64_t kContentKey[2] = {0x4e6f7276616e6521ULL, 0x2e62726420626f61ULL};
    return sipHash13(kContentKey, bytes.constData(), bytes.size());
}

// SipHash-1-3 of the bytes under the reader's random key.
uint64_t BRDFileParser::hashKey(const char* data, int size) const
{
    return sipHash13(m_hashKey, data, size);
}

uint64_t BRDFileParser::sipHash13(const uint64_t (&key)[2], const char* data, int size)
{
    const auto rotl = [](uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
    uint64_t v0 = 0x736f6d6570736575ULL ^ key[0];
    uint64_t v1 = 0x646f72616e646f6dULL ^ key[1];
    uint64_t v2 = 0x6c7967656e657261ULL ^ key[0];
    uint64_t v3 = 0x7465646279746573ULL ^ key[1];
    const auto round = [&]() {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    };
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    const int whole = size - size % 8;
    for (int i = 0; i < whole; i += 8) {
        uint64_t m = 0;
        for (int k = 7; k >= 0; --k)
            m = (m << 8) | p[i + k];
        v3 ^= m;
        round();
        v0 ^= m;
    }
    uint64_t last = uint64_t(uint32_t(size) & 0xff) << 56;
    for (int k = size - 1; k >= whole; --k)
        last |= uint64_t(p[k]) << (8 * (k - whole));
    v3 ^= last;
    round();
    v0 ^= last;
    v2 ^= 0xff;
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
}

const BRDFileParser::Net& BRDFileParser::netFor(const Field& field)
{
    const uint64_t hash = hashKey(field.data, field.size);
    size_t mask = m_netSlots.size() - 1;
    size_t slot = size_t(hash) & mask;
    if (!m_netSlots.empty()) {
        for (; m_netSlots[slot] != 0; slot = (slot + 1) & mask) {
            const Net& net = m_nets[m_netSlots[slot] - 1];
            if (net.hash == hash && net.keySize == uint32_t(field.size)
                && memcmp(m_netKeys.constData() + net.keyOffset, field.data, size_t(field.size))
                       == 0)
                return net;
        }
    }

    Net net{QString::fromUtf8(field.data, field.size), 0, uint32_t(m_netKeys.size()),
            uint32_t(field.size), hash};
    if (net.name == QLatin1String("GND")) {
        net.number = BoardNet::Ground;
    } else if (net.name == QLatin1String("(NC)") || net.name.startsWith(QLatin1String("NC_"))) {
        net.number = BoardNet::NotConnected;
    } else {
        net.number = int32_t(nets.size());
        nets.append(net.name);
    }
    m_netKeys.append(field.data, field.size);
    m_nets.push_back(net);

    // At most half full, so probes stay short.
    if (m_nets.size() * 2 > m_netSlots.size()) {
        m_netSlots.assign(qMax<size_t>(64, m_netSlots.size() * 2), 0);
        mask = m_netSlots.size() - 1;
        for (size_t i = 0; i < m_nets.size(); ++i) {
            size_t s = size_t(m_nets[i].hash) & mask;
            while (m_netSlots[s] != 0)
                s = (s + 1) & mask;
            m_netSlots[s] = uint32_t(i + 1);
        }
    } else {
        m_netSlots[slot] = uint32_t(m_nets.size());
    }
    return m_nets.back();
}

void BRDFileParser::buildNetIndex()
{
    // Index 0 answers for side A (code 2), 1 for side B (code 1): the nets of
    // parts whose code differs, code 0 included.
    for (NetFlags& flags : m_netsOffSide)
        flags = NetFlags{std::vector<bool>(size_t(nets.size()), false), false, false};
    const auto mark = [](NetFlags& flags, int32_t net) {
        if (net == BoardNet::Ground)
            flags.ground = true;
        else if (net == BoardNet::NotConnected)
            flags.notConnected = true;
        else if (net >= 0 && size_t(net) < flags.ordinary.size())
            flags.ordinary[size_t(net)] = true;
    };
    for (const BoardPart& part : qAsConst(parts)) {
        for (const BoardPin& pin : part.pins) {
            if (part.side != CodeTop)
                mark(m_netsOffSide[0], pin.netNumber);
            if (part.side != CodeBottom)
                mark(m_netsOffSide[1], pin.netNumber);
        }
    }
    m_netIndexValid = true;
}

bool BRDFileParser::bothSides(BoardSide side, int32_t netNumber)
{
    if (!m_netIndexValid)
        buildNetIndex();
    const NetFlags& flags = m_netsOffSide[sideCode(side) == CodeTop ? 0 : 1];
    if (netNumber == BoardNet::Ground)
        return flags.ground;
    if (netNumber == BoardNet::NotConnected)
        return flags.notConnected;
    return netNumber >= 0 && size_t(netNumber) < flags.ordinary.size()
           && flags.ordinary[size_t(netNumber)];
}

int32_t BRDFileParser::calcPinSize(const QString& name, int64_t diagonal, int pinCount)
{
    if (name.startsWith(QLatin1Char('Q')) || name.startsWith(QLatin1Char('U')) || pinCount > 3)
        return 15;
    const int64_t d = diagonal;
    if ((d >= 11 && d <= 17) || (d >= 19 && d <= 21))
        return 10;
    if (d >= 29 && d <= 31)
        return 12;
    if (d >= 53 && d <= 56)
        return 15;
    if (d >= 65 && d <= 67)
        return 25;
    if (d >= 102 && d <= 111)
        return 30;
    if (d >= 166 && d <= 168)
        return 35;
    if ((d >= 196 && d <= 198) || (d >= 248 && d <= 252))
        return 50;
    return 15;
}

QString BRDFileParser::outlineText(const QVector<BoardPoint>& points)
{
    if (points.isEmpty())
        return QString();
    // Written as Latin-1 bytes into a buffer of the exact final size: a
    // text grown by appending past its reservation is copied at each
    // append, which made an outline of millions of points never end.
    const auto digits = [](int32_t v) {
        int n = v < 0 ? 2 : 1;
        for (int64_t a = std::abs(int64_t(v)); a >= 10; a /= 10)
            ++n;
        return n;
    };
    static const char move[] = "[move,";
    static const char line[] = "[line,";
    static constexpr int head = int(sizeof(line)) - 1;
    qint64 size = head + digits(points.first().x) + digits(points.first().y) + 2;
    for (const BoardPoint& point : points)
        size += head + digits(point.x) + digits(point.y) + 2;
    QByteArray text(int(size), Qt::Uninitialized);
    char* out = text.data();
    char* const end = out + text.size();
    const auto put = [&out, end](const char* word, const BoardPoint& point) {
        memcpy(out, word, size_t(head));
        out = std::to_chars(out + head, end, point.x).ptr;
        *out++ = ',';
        out = std::to_chars(out, end, point.y).ptr;
        *out++ = ']';
    };
    put(move, points.first());
    for (const BoardPoint& point : points)
        put(line, point);
    Q_ASSERT(out == text.constData() + text.size());
    return QString::fromLatin1(text);
}

std::vector<std::unique_ptr<BoardItem>> BRDFileParser::toBoardItems(BoardSide side)
{
    std::vector<std::unique_ptr<BoardItem>> items;
    const int32_t code = sideCode(side);
    if (!m_netIndexValid)
        buildNetIndex();

    // Pins outside the frame, per side of the frame they cross: reported
    // once each with a count, not once per pin (a crafted file has millions).
    struct Outside {
        int pins = 0;
        QString part;
        QString net;
    };
    Outside outsideFrame[FrameSideCount];
    int partsOutside = 0;
    QString firstOutside;

    size_t count = 1;
    for (const BoardPart& part : qAsConst(parts)) {
        if (part.side == 0 || part.side == code)
            count += 2 * size_t(part.pins.size()) + 1;
        while (m_pinNumbers.size() < part.pins.size())
            m_pinNumbers.append(QString::number(m_pinNumbers.size() + 1));
    }
    items.reserve(count);

    // An outline needs an area; with fewer points there is none (reported
    // when the file was read).
    if (format.size() >= 3) {
        auto outline = std::make_unique<BoardItem>();
        outline->id = 0;
        outline->netNumber = BoardNet::Outline;
        outline->attr = BoardItem::Access;
        outline->shape = ShapeBoardOutline;
        outline->side = side;
        outline->value = outlineText(format);
        items.push_back(std::move(outline));
    }

    int32_t partNumber = 0;
    size_t nextProgress = ProgressItems;
    for (const BoardPart& part : qAsConst(parts)) {
        ++partNumber;
        if (part.name == QLatin1String("...") || (part.side != 0 && part.side != code))
            continue;
        if (part.pins.isEmpty())
            continue; // no position to draw it at (reported when read)

        BoardPoint min = part.pins.first().position;
        BoardPoint max = min;
        bool outside = false;
        for (const BoardPin& pin : part.pins) {
            const BoardPoint& pos = pin.position;
            min.x = qMin(min.x, pos.x);
            min.y = qMin(min.y, pos.y);
            max.x = qMax(max.x, pos.x);
            max.y = qMax(max.y, pos.y);
            const bool out[FrameSideCount] = {pos.x<frame_min.x, pos.x> frame_max.x,
                                              pos.y<frame_min.y, pos.y> frame_max.y};
            for (int k = 0; k < FrameSideCount; ++k) {
                if (!out[k])
                    continue;
                if (outsideFrame[k].pins++ == 0) {
                    outsideFrame[k].part = part.name;
                    outsideFrame[k].net = pin.net;
                }
                outside = true;
            }
        }
        if (outside) {
            if (partsOutside++ == 0)
                firstOutside = part.name;
            continue;
        }

        // Pins may lie anywhere in the 32-bit range: 64-bit spans, a floating
        // diagonal (dx² overflows 64 bits).
        const int pinCount = part.pins.size();
        const int64_t dx = int64_t(max.x) - min.x;
        const int64_t dy = int64_t(max.y) - min.y;
        const int64_t diagonal =
            int64_t(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)));
        const int32_t size = calcPinSize(part.name, diagonal, pinCount);
        int64_t padWidth = size;
        int64_t padHeight = size;

        const bool elliptic = part.name.startsWith(QLatin1Char('U'))
                              || part.name.startsWith(QLatin1Char('Q'))
                              || part.name.startsWith(QLatin1String("PPA"));

        float angle = 0.0f;
        if (pinCount == 2) {
            const BoardPoint& p0 = part.pins.at(0).position;
            const BoardPoint& p1 = part.pins.at(1).position;
            const double radians =
                std::atan2(double(int64_t(p1.x) - p0.x), double(int64_t(p1.y) - p0.y));
            angle = -float(radians * 180.0 / M_PI);
        }
        if (part.name.startsWith(QLatin1Char('L'))) {
            const int64_t longSide = diagonal / 4 + size;
            if (angle == 90.0f || angle == -90.0f)
                padHeight = longSide;
            else
                padWidth = longSide;
        }
        if (angle == 90.0f || angle == -90.0f || angle == 180.0f || angle == -180.0f)
            angle = 0.0f;

        int pinNumber = 0;
        for (const BoardPin& pin : part.pins) {
            ++pinNumber; // every pin of a part carries its number: 1, 2, 3, ...
            auto pad = std::make_unique<BoardItem>();
            pad->id = ++itemCounter;
            pad->netNumber = pin.netNumber;
            pad->netName = pin.net;
            pad->tooltip = pin.net;
            const QString& number = m_pinNumbers.at(pinNumber - 1);
            pad->name = part.name + QLatin1Char('-') + number;
            pad->bothSides = bothSides(side, pin.netNumber);
            pad->side = side;
            pad->x = pin.position.x;
            pad->y = pin.position.y;
            pad->w = double(padWidth);
            pad->h = double(padHeight);
            pad->rotation = int32_t(angle);
            pad->shape = elliptic ? ShapeRoundPad : ShapeRectPad;
            if (pin.netNumber == BoardNet::Ground)
                pad->attr = BoardItem::Ground;
            else if (pin.netNumber == BoardNet::NotConnected)
                pad->attr = BoardItem::NotConnected;
            else
                pad->attr = BoardItem::Access;
            items.push_back(std::move(pad));

            auto label = std::make_unique<BoardItem>();
            label->id = ++itemCounter;
            label->shape = ShapeText;
            label->netNumber = BoardNet::PinNumberLabel;
            label->attr = BoardItem::Access;
            label->side = side;
            label->value = number;
            label->x = pin.position.x;
            label->y = pin.position.y;
            label->w = 5.0; // point size
            items.push_back(std::move(label));
        }

        auto rect = std::make_unique<BoardItem>();
        rect->id = ++itemCounter;
        rect->name = part.name;
        rect->tooltip = part.name;
        rect->shape = ShapeComponentOutline;
        rect->attr = BoardItem::Access;
        // A part is no net: a net number of its own, below every net's, or
        // it would be lit with the file's first net (number 0).
        rect->netNumber = BoardNet::partOutline(partNumber);
        rect->side = side;
        rect->x = double(min.x) - 4;
        rect->y = double(min.y) - 4;
        rect->w = double(dx) + double(padWidth) + 8;
        rect->h = double(dy) + double(padHeight) + 8;
        items.push_back(std::move(rect));
        if (m_progress && items.size() >= nextProgress) {
            m_progress(qint64(items.size()), qint64(count));
            nextProgress = items.size() + ProgressItems;
        }
    }
    static const char* const crossed[FrameSideCount] = {
        "] pin.position.x < frame_min.x", "] pin.position.x > frame_max.x",
        "] pin.position.y < frame_min.y", "] pin.position.y > frame_max.y"};
    for (int k = 0; k < FrameSideCount; ++k) {
        const Outside& o = outsideFrame[k];
        if (o.pins == 0)
            continue;
        QDebug warning = qWarning();
        warning << "Invalid position bounds skipping [" << o.part << ", " << o.net << crossed[k];
        if (o.pins > 1)
            warning.noquote() << QStringLiteral(
                                     "(%1 pins in all, %2 part(s) left out on this side)")
                                     .arg(o.pins)
                                     .arg(partsOutside);
    }
    if (partsOutside > 0)
        m_problems << tr("left out %n part(s) of side %1 with pins outside the board's frame "
                         "(first: %2)",
                         nullptr, partsOutside)
                          .arg(side == SideA ? QStringLiteral("A") : QStringLiteral("B"),
                               firstOutside);
    return items;
}
