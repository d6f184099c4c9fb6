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

#include "core/brdfileparser.h"
#include "support/brdwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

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
    auto a = parser.toBoardItems(BoardSide(0));
    auto b = parser.toBoardItems(BoardSide(1));
    const qint64 ns = timer.nsecsElapsed();
    *elements = a.size() + b.size();
    return ns;
}

// The first load, then the best of at least minRuns more and about two
// seconds in all.
Timing measure(const QString& path, int minRuns)
{
    Timing t;
    t.first = loadOnce(path, &t.elements);
    QElapsedTimer total;
    total.start();
    for (int run = 0; run < minRuns || total.elapsed() < 2000; ++run) {
        const qint64 ns = loadOnce(path, &t.elements);
        if (t.best < 0 || ns < t.best)
            t.best = ns;
    }
    return t;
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

    // Keep freed memory in the process (see the top of this file).
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);

    const int sizes[] = {10000, 100000, 300000};
    std::vector<double> nsPerPin;
    std::printf("%8s %10s %10s %10s %12s %9s %10s\n", "pins", "bytes", "first ms", "best ms",
                "best pins/s", "ns/pin", "elements");
    for (int pins : sizes) {
        const QString path = dir.filePath(QStringLiteral("board-%1.brd").arg(pins));
        const QByteArray text = BrdWriter::syntheticBoard(pins);
        if (!BrdWriter::writeFile(path, text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const Timing t = measure(path, 5);
        const double perPin = double(t.best) / pins;
        nsPerPin.push_back(perPin);
        std::printf("%8d %10d %10.1f %10.1f %12.0f %9.1f %10zu\n", pins, int(text.size()),
                    t.first / 1e6, t.best / 1e6, pins / (t.best / 1e9), perPin, t.elements);
    }
    const double ratio = nsPerPin.back() / nsPerPin.front();
    std::printf("time per pin, 300,000 pins against 10,000: %.2fx (linear: at most 1.5x)\n",
                ratio);
    return 0;
}
