// Reads the largest built-in board the way a catalog load does, without the
// scene: resource read, descramble, uncompress, JSON parse, one BoardItem per
// element and side. Prints the median of several runs as elements, ms and
// elements per second, with the median time of each stage, first with Qt's
// JSON reader and then with BoardItem::readBoard (simdjson), which the board
// view uses, for parse and records together.
//
//   bench_boardread [runs]        (default 9)

#include "core/boardfilekey.h"
#include "core/boarditem.h"
#include "core/catalog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Stage values index Run::ns and kStageNames, so the two must keep the same order, and StageCount
// must stay last to size them.
enum Stage { Read, Descramble, Uncompress, Parse, Records, StageCount };
const char* const kStageNames[StageCount] = {"read", "descramble", "uncompress", "parse JSON",
                                             "records"};

// ns holds the time of each stage. A stage that is never lapped stays 0: the readBoard path never
// laps Parse.
struct Run {
    qint64 ns[StageCount] = {};
    qint64 total = 0;
    size_t elements = 0;
};

// The board with the most JSON: qCompress puts the uncompressed length,
// big-endian, in the first four bytes, so four descrambled bytes tell it.
QString largestBoard()
{
    QString best;
    quint32 bestSize = 0;
    for (const NorvaneFile& f : *BoardFileList()) {
        QFile file(QLatin1String(":/") + f.resourceName);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Only four bytes of each resource are read and descrambled. Put together big-endian,
        // bytes 00 01 00 00 give 65536.
        QByteArray head = file.read(4);
        if (head.size() < 4)
            continue;
        Util::DecodeByteArray(head);
        const quint32 size = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16)
                             | (quint32(uchar(head[2])) << 8) | quint32(uchar(head[3]));
        if (size > bestSize) {
            bestSize = size;
            best = f.resourceName;
        }
    }
    // Empty when no resource opened or held four bytes; a tie keeps the first board.
    return best;
}

Run readOnce(const QString& name, bool fast)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    qint64 last = 0;
    // Each lap stores the time since the previous lap and moves last forward, so the stage times
    // of a run add up to its total.
    auto lap = [&](Stage s) {
        const qint64 now = timer.nsecsElapsed();
        run.ns[s] = now - last;
        last = now;
    };

    QFile file(QLatin1String(":/") + name);
    file.open(QIODevice::ReadOnly);
    QByteArray data = file.readAll();
    lap(Read);
    Util::DecodeByteArray(data);
    lap(Descramble);
    const QByteArray json = qUncompress(data);
    lap(Uncompress);
    if (fast) {
        std::vector<std::unique_ptr<BoardItem>> records;
        // readBoard parses and makes the records in one call, so its whole time is filed under
        // Records.
        BoardItem::readBoard(json, records);
        lap(Records);
        run.total = last;
        run.elements = records.size();
        return run;
    }
    const QJsonArray array = QJsonDocument::fromJson(json).array();
    lap(Parse);
    std::vector<std::unique_ptr<BoardItem>> records;
    // Elements on both sides make two records each, so the reserve is only a hint.
    records.reserve(static_cast<size_t>(array.size()) + 2);
    for (const QJsonValue& v : array) {
        QJsonObject o = v.toObject();
        const int type = o.value(QLatin1String("Type")).toInt(0);
        // Type 0 and 13, and 11 or 12 without a Layer key, get a record for each side. Other
        // elements go to side A when Layer is TopLayer or missing, and to side B otherwise.
        const bool both = type == 0 || type == 13
                          || ((type == 11 || type == 12) && !o.contains(QLatin1String("Layer")));
        if (both) {
            QJsonObject copy = o;
            records.push_back(std::make_unique<BoardItem>(copy, SideA));
            records.push_back(std::make_unique<BoardItem>(o, SideB));
        } else {
            const bool sideA = o.value(QLatin1String("Layer")).toString(QStringLiteral("TopLayer"))
                               == QLatin1String("TopLayer");
            records.push_back(std::make_unique<BoardItem>(o, BoardSide(sideA ? 0 : 1)));
        }
    }
    lap(Records);
    run.total = last;
    // This path counts JSON elements, while the readBoard path counts records, which is why main
    // prints "elements" or "records".
    run.elements = static_cast<size_t>(array.size());
    return run;
}

// Returns the upper middle value for an even count. v must not be empty; runs is at least 1.
qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which max raises to one run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString name = largestBoard();
    if (name.isEmpty()) {
        std::fprintf(stderr, "no built-in board found\n");
        return 1;
    }
    QFile file(QLatin1String(":/") + name);
    const qint64 bytes = file.size();

    // Qt's reader is measured first, then readBoard, each over the same number of runs.
    for (const bool fast : {false, true}) {
        std::vector<Run> all;
        for (int i = 0; i < runs; ++i)
            all.push_back(readOnce(name, fast));

        std::vector<qint64> totals;
        for (const Run& r : all)
            totals.push_back(r.total);
        const qint64 ns = median(totals);
        // Every run reads the same board, so the count from the first run holds for all.
        const size_t elements = all.front().elements;
        const double ms = ns / 1e6;
        std::printf("%s\n", fast ? "BoardItem::readBoard (simdjson), as the board view reads"
                                 : "Qt's JSON reader");
        std::printf("board: %s (%lld bytes in the resource)\n", qPrintable(name),
                    static_cast<long long>(bytes));
        std::printf("runs: %d, median of the whole read\n", runs);
        std::printf("%s: %zu\n", fast ? "records" : "elements", elements);
        std::printf("milliseconds: %.1f\n", ms);
        std::printf("%s per second: %.0f\n", fast ? "records" : "elements", elements / (ns / 1e9));
        for (int s = 0; s < StageCount; ++s) {
            std::vector<qint64> v;
            for (const Run& r : all)
                v.push_back(r.ns[s]);
            // Each stage's median is taken on its own, so the stage lines need not add up to the
            // median total.
            std::printf("  %-11s %8.1f ms%s\n", kStageNames[s], median(v) / 1e6,
                        fast && s == Records ? " (parse and records)" : "");
        }
    }
    return 0;
}
