// Board view figures: load to scene ready for the largest built-in board and
// a 300,000-pin .brd file, memory over reloads, click-to-highlight of a large
// net, one net-browser step, and building the search list.
// Run under QT_QPA_PLATFORM=offscreen.
#include "brdwriter.h"
#include "testmain.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "core/norvane.h"
#include "core/util.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void()>& fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double heapMiB()
{
    malloc_trim(0);
    return mallinfo2().uordblks / 1048576.0;
}

double rssMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / 1048576.0 : 0;
}

// The largest built-in board, and the one whose file size is nearest to
// that of a 60,000-element board (sizes grow with the element count).
QPair<const NorvaneFile*, const NorvaneFile*> boardsToMeasure()
{
    QVector<QPair<qint64, const NorvaneFile*>> bySize;
    for (const NorvaneFile& f : *BoardFileList())
        bySize.append({QFile(QLatin1String(":/") + f.resourceName).size(), &f});
    std::sort(bySize.begin(), bySize.end());
    const NorvaneFile* largest = bySize.last().second;
    // 60,000 of the largest board's 72,500 elements.
    const qint64 target = bySize.last().first * 60 / 72;
    const NorvaneFile* sixty = largest;
    qint64 best = -1;
    for (const auto& entry : bySize) {
        const qint64 distance = std::abs(entry.first - target);
        if (best < 0 || distance < best) {
            best = distance;
            sixty = entry.second;
        }
    }
    return {largest, sixty};
}

// Everything a user waits for: the load, then the first picture of both sides.
void paintBothSides(BoardView& view)
{
    for (int side = 0; side < 2; ++side)
        view.drawing(BoardSide(side))->viewport()->grab();
}

void figures(BoardView& view, const char* label, const std::function<void()>& load)
{
    const double loadMs = medianMs(5, load);
    std::printf("%s: %d records, %d board items, load to scene ready %.1f ms (median of 5)\n", label,
                int(view.records().size()), int(view.graphicsItems.size()), loadMs);
    const double firstFrameMs = medianMs(5, [&] {
        load();
        paintBothSides(view);
    });
    std::printf("%s: load and first paint of both sides %.1f ms (median of 5)\n", label, firstFrameMs);

    load();
    const double heap1 = heapMiB();
    const double rss1 = rssMiB();
    for (int i = 0; i < 9; ++i)
        load();
    const double heap10 = heapMiB();
    const double rss10 = rssMiB();
    std::printf("%s: heap in use after 1 load %.1f MiB, after 10 loads %.1f MiB (%+.2f%%); RSS %.1f -> %.1f MiB\n",
                label, heap1, heap10, (heap10 - heap1) * 100.0 / heap1, rss1, rss10);

    // The largest net that a click highlights: ground and unconnected pads
    // are switched off by the settings of a .brd load, so take any net.
    QHash<int, int> netSizes;
    for (BoardGraphicsItem* item : view.graphicsItems) {
        if (item->isClickable() && item->isAccess())
            ++netSizes[item->boardItem()->netNumber];
    }
    int bigNet = 0;
    int bigSize = 0;
    for (auto it = netSizes.cbegin(); it != netSizes.cend(); ++it) {
        if (it.value() > bigSize) {
            bigSize = it.value();
            bigNet = it.key();
        }
    }
    BoardGraphicsItem* target = nullptr;
    for (BoardGraphicsItem* item : view.graphicsItems) {
        if (item->isClickable() && item->isAccess() && item->boardItem()->netNumber == bigNet) {
            target = item;
            break;
        }
    }
    Util::AppSettings()->setShowGround(false);
    Util::AppSettings()->setShowNoContact(false);
    BoardDrawing* side = view.drawing(target->boardItem()->side);
    side->zoomLevel(27);
    side->centerOn(target);
    const QPoint pos = side->mapFromScene(target->sceneBoundingRect().center());
    double clickMs = medianMs(21, [&] { view.onDrawingLeftClick(target->boardItem()->side, pos); });
    const char* how = "click";
    if (view.netLine().isEmpty()) {
        // Pads smaller than a pixel even at the deepest zoom take no click:
        // time the same highlighting through the net search instead.
        how = "net search";
        clickMs = medianMs(21, [&] { view.highlightNetName(target); });
    }
    std::printf("%s: %s-to-highlight of a net of %d access pads %.2f ms (median of 21); browser list %d\n", label,
                how, bigSize, clickMs, int(view.netLine().size()));
    const double stepMs = medianMs(21, [&] { view.netLineShowNext(); });
    std::printf("%s: one net-browser step %.2f ms (median of 21)\n", label, stepMs);
    int entries = 0;
    const double listMs = medianMs(11, [&] { entries = view.getComponentItemModelList(SideBoth).size(); });
    std::printf("%s: search list of %d entries built in %.2f ms (median of 11)\n", label, entries, listMs);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QWidget window;
    window.resize(1400, 800);
    auto* view = new BoardView(&window, true);
    view->setGeometry(window.rect());
    window.show();

    // An argument names one catalog board to measure instead.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        for (const NorvaneFile& f : *BoardFileList()) {
            if (f.resourceName == args.at(1)) {
                figures(*view, qPrintable(f.title), [&] { view->Load(f); });
                return 0;
            }
        }
        std::fprintf(stderr, "no board %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const auto boards = boardsToMeasure();
    for (const NorvaneFile* board : {boards.first, boards.second})
        figures(*view, qPrintable(board->title), [&] { view->Load(*board); });

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.brd"));
    BrdWriter::writeFile(path, BrdWriter::syntheticBoard(300000));
    figures(*view, "300,000-pin .brd", [&] { view->LoadFileBRD(path); });
    return 0;
}
