// Reads generated .brd boards of growing size and prints pins per second:
// loading the file and building both sides' elements, as a board load does.
// Reading must stay linear: the time per pin at 300,000 pins should be close
// to that at 10,000.
//
// Two figures per size. "first" is the first load of that size in the
// process: it pays for fresh memory pages, which on some virtual machines
// cost more than the reading itself. "best" is the best of repeated loads,
// with glibc told to keep freed memory, so every size reuses warm pages and
// the figure shows the reader's own work; the linearity check uses it.

#include "brdwriter.h"
#include "core/brdfileparser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Timing {
    qint64 first = -1;
    qint64 best = -1;
    size_t elements = 0;
};

qint64 loadOnce(const QString& path, size_t* elements)
{
    QElapsedTimer timer;
    timer.start();
    BRDFileParser parser;
    parser.loadFromFile(path);
    auto a = parser.toBoardItems(SideA);
    auto b = parser.toBoardItems(SideB);
    const qint64 ns = timer.nsecsElapsed();
    *elements = a.size() + b.size();
    return ns;
}

// Fresh memory pages: what one costs here, measured before anything else
// (the "first" figures are mostly this on machines where it is slow).
double microsecondsPerFreshPage()
{
    const size_t size = 64 << 20;
    QElapsedTimer timer;
    timer.start();
    std::vector<char> block(size); // value-initialised: every page written
    const qint64 ns = timer.nsecsElapsed();
    return block[size / 2] == 0 ? ns / 1e3 / double(size / 4096) : 0.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }

    std::printf("fresh memory costs %.2f us per 4 KiB page here\n", microsecondsPerFreshPage());

    // Keep freed memory in the process (see the top of this file).
    // 32 MiB is the largest mmap threshold glibc accepts; the biggest blocks
    // here (the file, the element lists) stay below it.
    if (mallopt(M_TRIM_THRESHOLD, 1 << 30) != 1 || mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1)
        std::fprintf(stderr, "mallopt failed: \"best\" figures include fresh pages\n");

    const int sizes[] = {10000, 100000, 300000};
    const int sizeCount = int(sizeof(sizes) / sizeof(sizes[0]));
    QStringList paths;
    std::vector<int> bytes;
    std::vector<Timing> timings(sizeCount);
    for (int i = 0; i < sizeCount; ++i) {
        paths << dir.filePath(QStringLiteral("board-%1.brd").arg(sizes[i]));
        const QByteArray text = BrdWriter::syntheticBoard(sizes[i]);
        bytes.push_back(text.size());
        if (!BrdWriter::writeFile(paths[i], text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(paths[i]));
            return 1;
        }
        timings[i].first = loadOnce(paths[i], &timings[i].elements);
    }

    // Rounds over all sizes, so a busy moment of the machine hits every size
    // alike. In a round each size reads the same number of pins (300,000:
    // 30 boards of 10,000, 3 of 100,000, 1 of 300,000), timed board by board
    // and summed; the best round per size counts. Equal samples per size keep
    // "best of" fair.
    const int largest = sizes[sizeCount - 1];
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < 12 || (round < 40 && total.elapsed() < 15000); ++round) {
        for (int i = 0; i < sizeCount; ++i) {
            qint64 sum = 0;
            for (int r = 0; r < largest / sizes[i]; ++r)
                sum += loadOnce(paths[i], &timings[i].elements);
            const qint64 perBoard = sum / (largest / sizes[i]);
            if (timings[i].best < 0 || perBoard < timings[i].best)
                timings[i].best = perBoard;
        }
    }

    std::printf("%8s %10s %10s %10s %12s %9s %10s\n", "pins", "bytes", "first ms", "best ms",
                "best pins/s", "ns/pin", "elements");
    std::vector<double> nsPerPin;
    for (int i = 0; i < sizeCount; ++i) {
        const Timing& t = timings[i];
        const double perPin = double(t.best) / sizes[i];
        nsPerPin.push_back(perPin);
        std::printf("%8d %10d %10.1f %10.1f %12.0f %9.1f %10zu\n", sizes[i], bytes[i],
                    t.first / 1e6, t.best / 1e6, sizes[i] / (t.best / 1e9), perPin, t.elements);
    }
    const double ratio = nsPerPin.back() / nsPerPin.front();
    std::printf("time per pin, 300,000 pins against 10,000: %.2fx (linear: at most 1.5x)\n", ratio);
    return 0;
}
