// Writes the seed corpora of fuzz_brdfileparser: into the first directory
// small encoded boards that reach every section and rule of the reader; into
// the second, boards of real size (0.3 to 0.7 MB, thousands of parts), so
// that faults only a board of real size shows can be found too. They are two
// corpora because libFuzzer mutates up to the size of the largest seed:
// among large seeds it runs a few dozen inputs a second, among small ones
// thousands.
// Usage: fuzz_brdfileparser_seeds <small-directory> <large-directory>

#include "brdwriter.h"

#include <QDir>
#include <QList>
#include <QPair>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <small-directory> <large-directory>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QDir largeDir(QString::fromLocal8Bit(argv[2]));
    for (const QDir& d : {dir, largeDir}) {
        if (!d.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(d.path()));
            return 1;
        }
    }

    const QByteArray frame = "Format:\n0 0\n1000 0\n1000 1000\n0 1000\n";
    const QList<QPair<const char*, QByteArray>> seeds = {
        {"small", "var_data: 4 3 5 1\n" + frame
                      + "Parts:\nR1 5 0\nU2 10 0\nL3 0 0\n...\t1 0\nPins:\n"
                        "100 100 1 1 GND\n130 100 2 1 N1\n500 500 3 2 (NC)\n520 520 4 2 NC_4\n"
                        "540 500 5 2 N1\n560 500 6 2 N2\n700 700 7 3 N2\n700 740 8 3 N3\n"
                        "Nails:\n1 100 100 1 GND\n2 500 500 2 N1\n"},
        {"crlf", "Format:\r\n0 0\r\n10 0\r\n10 10\r\nParts:\r\nQ1 1 0\r\nPins:\r\n1 1 1 1 A\r\n"
                 "5 5 2 1 B\r\n"},
        {"cr", "\xEF\xBB\xBF"
               "Format:\r0 0\r10 0\r10 10\rParts:\rPPA1 8 0\rPins:\r1 1 1 1 A\r"},
        {"outside", "Format:\n-100 -100\n500000 0\n0 500000\nParts:\nC1 3 0\nC2 2 0\nPins:\n"
                    "-200 5 1 1 X\n600000 700000 2 1 Y\n10 10 3 2 X\n10 40 4 2 Y\n"},
        {"extremes", "Format:\n-2147483648 -2147483648\n2147483647 2147483647\n0 0\nParts:\n"
                     "L1 7 0\nPins:\n-2147483648 -2147483648 1 1 N\n2147483647 2147483647 2 1 N\n"},
        {"malformed", "Pins:\n1 2 3 1 N\nParts:\nR1\n \nR2 4\nPins:\n1 2 3 0 N\n1 2 3 -1 N\n"
                      "1 2 3 x N\n1 2 3 9 N\n1 2 3\nNails:\n1 2\nFormat:\n5\n"},
        {"utf8",
         frame + "Parts:\nR\xC3\xA9 5 0\nR\xC3 5 0\nPins:\n1 1 1 1 N\xC2\xA0X\n2 2 2 2 \xFF\n"},
        {"synthetic", BrdWriter::syntheticBoard(200)},
    };
    const QList<QPair<const char*, QByteArray>> largeSeeds = {
        {"board-10k-pins", BrdWriter::syntheticBoard(10000)},
        {"spread-out-10k-pins", BrdWriter::spreadOutParts(10000)},
        {"net-per-pin-10k-pins", BrdWriter::manyNets(10000)},
        {"panel-3x3", BrdWriter::tiledBoard(2000, 3, 3)},
    };
    for (const auto& corpus : {qMakePair(dir, seeds), qMakePair(largeDir, largeSeeds)}) {
        for (const auto& seed : corpus.second) {
            if (!BrdWriter::writeFile(
                    corpus.first.filePath(QString::fromLatin1(seed.first) + ".brd"), seed.second)) {
                std::fprintf(stderr, "cannot write seed %s\n", seed.first);
                return 1;
            }
        }
    }
    // One file that is not encoded: plain text as someone might save it.
    if (!BrdWriter::writeRawFile(dir.filePath(QStringLiteral("plain.brd")), frame)) {
        std::fprintf(stderr, "cannot write seed plain\n");
        return 1;
    }
    return 0;
}
