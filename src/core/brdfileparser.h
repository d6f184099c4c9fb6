#ifndef NORVANE_CORE_BRDFILEPARSER_H
#define NORVANE_CORE_BRDFILEPARSER_H

#include "core/boarditem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A point in the units of a .brd file.
struct BoardPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct BoardPin {
    BoardPoint position;
    int32_t netNumber = 0; // see BRDFileParser: "GND", not connected, else index in nets
    uint32_t part = 0; // 1-based number of its part, in file order
    QString net; // net name as written in the file
};

struct BoardPart {
    QString name;
    // 2 top (side A), 1 bottom (side B), 0 both sides; -1 a "Parts" line too
    // short to read, kept only so later part numbers still count right.
    int32_t side = 0;
    QVector<BoardPin> pins;
};

// Test nails are kept as read; no element is made from them.
struct BoardNail {
    uint32_t probe = 0;
    BoardPoint position;
    uint32_t side = 0;
    QString net;
};

// The records hold only Qt's implicitly shared values: vectors of them may
// grow by moving bytes.
Q_DECLARE_TYPEINFO(BoardPoint, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(BoardPin, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(BoardPart, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(BoardNail, Q_MOVABLE_TYPE);

// Reads a .brd board file, a file the user opened and so untrusted input,
// into BoardItem records for each side. One reader per load:
//
//     BRDFileParser parser;
//     parser.loadFromFile(path);
//     auto sideA = parser.toBoardItems(SideA);
//     auto sideB = parser.toBoardItems(SideB);
//
// Ownership: every record toBoardItems returns belongs to the caller from
// then on, handed over in a unique_ptr (the board view moves them into its
// list of records, which frees them when the board is replaced). The reader
// owns only its lists below, which go with it; no returned record points
// into the reader, so the reader may be destroyed first.
//
// A malformed file never stops the reader: it keeps what it could read and
// says what was wrong, once per kind of problem with a count, in
// errorString() for the user and in one warning for the log. toBoardItems
// leaves out parts with pins outside the board's frame and adds them to both.
class BRDFileParser
{
    Q_DECLARE_TR_FUNCTIONS(BRDFileParser)

public:
    BRDFileParser();
    BRDFileParser(const BRDFileParser&) = delete;
    BRDFileParser& operator=(const BRDFileParser&) = delete;

    // False when the file cannot be opened for reading (or is no regular
    // file, or is too large to be a board); the lists then stay empty.
    bool loadFromFile(const QString& path);
    // Called while loadFromFile reads, with the work done so far and the
    // whole (two passes over the file's bytes: reading and digesting, then
    // parsing), every ReadPiece or ProgressBytes and once at the end; and while
    // toBoardItems makes a side's records, with the records made and the
    // most it may make, about every ProgressItems. A big file takes seconds
    // at each, and the window shows how far it got.
    void setProgress(std::function<void(qint64 done, qint64 total)> progress)
    {
        m_progress = std::move(progress);
    }
    static constexpr qint64 ProgressBytes = 256 * 1024;
    static constexpr qint64 ReadPiece = 4 * 1024 * 1024;
    static constexpr size_t ProgressItems = 64 * 1024;

    // Why the board was read only in part or not at all, in words for the
    // user, one problem a line; empty when the whole file was read.
    QString errorString() const { return m_problems.join(QLatin1Char('\n')); }
    // True when nothing of a board was read: the file could not be opened or
    // read, was empty or too large, or held no board.
    bool nothingRead() const { return m_nothingRead; }
    // A SHA-256 digest of the file's bytes as read (empty when nothing could
    // be read): the same for every copy of a file; no other content can be
    // made to give it. The board's key comes from it (brdBoardKey).
    QByteArray contentDigest() const { return m_contentDigest; }
    // The 64-bit hash of the file's bytes (0 when nothing could be read) that
    // older versions keyed the board by (legacyBrdBoardKey).
    quint64 contentHash() const { return m_contentHash; }
    // That hash of a file's bytes as they are on disk.
    static quint64 contentHashOf(const QByteArray& bytes);

    // The elements of one side: the board outline, a pad and a pin-number
    // label per pin, an outline rectangle per part. Ids continue from one call
    // to the next; the lists are not changed.
    std::vector<std::unique_ptr<BoardItem>> toBoardItems(BoardSide side);

    // The board outline's path text: a move to the first point, then a line
    // to every point, the first one again included. Empty without points.
    static QString outlineText(const QVector<BoardPoint>& points);

    // Undoes the byte encoding of .brd files in place: every byte except 0,
    // CR and LF becomes NOT(b rotated left by 2).
    static void decodeByteArray(QByteArray& data);

    // Pad size in file units from the part name, the pins' diagonal and their
    // count. 64-bit: pins may lie anywhere in the 32-bit range.
    static int32_t calcPinSize(const QString& name, int64_t diagonal, int pinCount);

    // Whether a part of the other side (or of both sides) has a pin on this
    // net.
    bool bothSides(BoardSide side, int32_t netNumber);

    // Memory a whole board load may take: the reader's records and both
    // sides' scene items. A file whose content would need more is refused
    // with a warning, checked while it is read, before the memory is spent.
    // By default a share of the machine's memory (Util::memoryBudget); set
    // before loadFromFile to use another.
    qint64 memoryBudget() const { return m_memoryBudget; }
    void setMemoryBudget(qint64 bytes) { m_memoryBudget = bytes; }
    // What a board load of the parts and pins read would take, by the costs
    // below (measured on generated boards; see bench/brdload.cpp).
    qint64 estimatedMemory() const;
    // Bytes one drawn pin costs (record, pad item, pin-number label record)
    // besides the copy of its part's name in the pad's name; one drawn part
    // (outline record and item) besides its name; one net besides its name.
    // Measured by bench_brdload as the peak memory each further pin adds
    // between boards of 10,000 and 100,000 pins, the reader's tables still
    // held while the scenes are built: 1,793 bytes on ordinary boards, 2,005
    // with spread-out parts (their scene index files each item in more
    // cells), 1,768 with a net per pin; these costs estimate 1,995, 2,112 and
    // 1,974, within 12% above.
    // Labels, pin numbers included, are made only for pads the user looks at
    // up close, so a load does not make them; what they take is bounded by
    // the pads a screen can show.
    static constexpr qint64 PinElementBytes = 1728;
    static constexpr qint64 PartElementBytes = 1024;
    static constexpr qint64 NetBytes = 64;

    // Part and net names on real boards are a few dozen bytes; a name of
    // megabytes only makes every list and tool tip that shows it slow.
    // Longer names are cut to this many bytes of UTF-8 (never inside a
    // character) and the cut is told among the problems.
    static constexpr int MaxNameBytes = 256;

    // What was read. Filled by loadFromFile; read them, do not change them.
    QVector<BoardPoint> format;
    QVector<BoardPart> parts;
    QVector<BoardNail> nails;
    QStringList nets; // ordinary net names; a name's index is its net number
    int32_t itemCounter;
    BoardPoint frame_min;
    BoardPoint frame_max;

private:
    struct Field {
        const char* data;
        int size;
    };
    struct Fields;
    struct Issues;

    void parse(const QByteArray& data, Issues& issues);
    void clear();
    std::function<void(qint64, qint64)> m_progress;

    // Costs of what is read, while reading: a part, a nail, and an outline
    // point (its text and path on both sides).
    static constexpr qint64 PartReadBytes = 128;
    static constexpr qint64 NailReadBytes = 96;
    static constexpr qint64 FormatPointBytes = 192;
    bool parseFormat(const Fields& fields);
    bool parsePart(const Fields& fields);
    bool parsePin(const Fields& fields, bool* partFound);
    bool parseNail(const Fields& fields);
    void buildNetIndex();

    struct Net {
        QString name;
        int32_t number;
        uint32_t keyOffset; // the name's bytes in m_netKeys
        uint32_t keySize;
        uint64_t hash;
    };
    const Net& netFor(const Field& field);
    uint64_t hashKey(const char* data, int size) const;
    static uint64_t sipHash13(const uint64_t (&key)[2], const char* data, int size);

    // Net names by their bytes in the file, in an open-addressing table: a
    // repeated name costs no allocation, and the table's few flat arrays
    // stay in cache far better than a node per name. (Fields are canonical
    // UTF-8, so equal names have equal bytes.) The hash is keyed at random
    // per reader, so a file cannot be made to collide on purpose.
    std::vector<Net> m_nets;
    std::vector<uint32_t> m_netSlots; // index into m_nets + 1; 0 is free
    QByteArray m_netKeys;
    uint64_t m_hashKey[2];
    QVector<QString> m_pinNumbers; // "1", "2", ... shared by every label

    // Per side (0 A, 1 B): the nets that parts not only on that side have.
    // Net numbers are indexes into nets or one of two special numbers, so a
    // flag per net answers in constant time.
    struct NetFlags {
        std::vector<bool> ordinary;
        bool ground = false;
        bool notConnected = false;
    };
    NetFlags m_netsOffSide[2];
    bool m_netIndexValid = false;
    int m_pinsRead = 0;
    QStringList m_problems;
    bool m_nothingRead = false;
    qint64 m_memoryBudget;
    quint64 m_contentHash = 0;
    QByteArray m_contentDigest;
};

#endif
