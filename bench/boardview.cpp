// Board view figures, each beside its goal: load and first paint of both
// sides for the largest built-in board, the board of about 60,000 elements
// and a .brd panel of 10 by 10 boards (224,000 pins); memory over 20
// reloads; click-to-highlight alternating between two large nets; zoom steps
// over the largest board; one net-browser step and the search list; the
// repaint of .brd boards with crafted outlines of 8,000 to 50,000 points.
// Boards of 1,000 to 300,000 pads at one point: load, and repaint at any
// zoom. Run under QT_QPA_PLATFORM=offscreen (bench_boardview --outlines: only
// the outlines; --stacked: only the stacked pads).
#include "benchsupport.h"
#include "brdwriter.h"
#include "testmain.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "core/catalog.h"
#include "core/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPathItem>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

std::vector<double> timesMs(int runs, const std::function<void()>& fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return times;
}

double medianMs(int runs, const std::function<void()>& fn)
{
    return BenchKit::median(timesMs(runs, fn));
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(values.size() * p))];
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

struct Goals {
    double loadAndPaintMs = 0; // 0: none
    double rssMiB = 0;
};

void figures(BoardView& view, const char* label, const std::function<void()>& load,
             const Goals& goals)
{
    const auto goal = [](double value, const char* unit) {
        return value > 0 ? QStringLiteral("goal < %1 %2").arg(value).arg(QLatin1String(unit))
                         : QStringLiteral("no goal of its own");
    };
    // The first load of a board pays for fresh memory pages; later ones reuse them.
    const std::vector<double> framed = timesMs(6, [&] {
        load();
        paintBothSides(view);
    });
    const std::vector<double> warm(framed.begin() + 1, framed.end());
    std::printf(
        "%s: %d records, %d board items; load and first paint of both sides: first %.1f ms, "
        "then median %.1f ms of 5 (%s)\n",
        label, int(view.records().size()), int(view.graphicsItems().size()), framed.front(),
        BenchKit::median(warm), qPrintable(goal(goals.loadAndPaintMs, "ms")));
    const double loadMs = medianMs(5, load);
    std::printf("%s: load to scene ready %.1f ms (median of 5; no goal of its own)\n", label,
                loadMs);

    load();
    paintBothSides(view);
    const double heap1 = heapMiB();
    const double rss1 = rssMiB();
    for (int i = 0; i < 19; ++i) {
        load();
        paintBothSides(view);
    }
    const double heap20 = heapMiB();
    const double rss20 = rssMiB();
    std::printf("%s: resident memory after 1 load %.1f MiB, after 20 loads %.1f MiB (%s, flat); "
                "heap in use "
                "%.1f -> %.1f MiB (%+.2f%%)\n",
                label, rss1, rss20, qPrintable(goal(goals.rssMiB, "MiB")), heap1, heap20,
                (heap20 - heap1) * 100.0 / heap1);

    // The largest net that a click highlights: ground and unconnected pads
    // are switched off by the settings of a .brd load, so take any net.
    QHash<int, int> netSizes;
    for (BoardGraphicsItem* item : view.graphicsItems()) {
        if (item->isClickable() && item->isAccess())
            ++netSizes[item->boardItem()->netNumber];
    }
    // The two largest nets: every click below switches from one to the
    // other, so each switches thousands of pads off and on.
    QVector<QPair<int, int>> bySize;
    for (auto it = netSizes.cbegin(); it != netSizes.cend(); ++it)
        bySize.append({it.value(), it.key()});
    std::sort(bySize.begin(), bySize.end(), std::greater<>());
    BoardGraphicsItem* targets[2] = {};
    for (int n = 0; n < 2 && n < bySize.size(); ++n) {
        for (BoardGraphicsItem* item : view.graphicsItems()) {
            if (item->isClickable() && item->isAccess()
                && item->boardItem()->netNumber == bySize[n].second) {
                targets[n] = item;
                break;
            }
        }
    }
    if (!targets[1])
        targets[1] = targets[0];
    Util::AppSettings()->setShowGround(false);
    Util::AppSettings()->setShowNoContact(false);
    QPoint positions[2];
    for (int n = 0; n < 2; ++n) {
        BoardDrawing* side = view.drawing(targets[n]->boardItem()->side);
        side->zoomLevel(27);
        side->centerOn(targets[n]);
        positions[n] = side->mapFromScene(targets[n]->sceneBoundingRect().center());
    }
    int click = 0;
    const auto clickNext = [&] {
        const int n = click++ % 2;
        // The view shows the pad's neighbourhood, as a user sees it.
        view.drawing(targets[n]->boardItem()->side)->centerOn(targets[n]);
        QElapsedTimer t;
        t.start();
        view.onDrawingLeftClick(targets[n]->boardItem()->side, positions[n]);
        return t.nsecsElapsed() / 1e6;
    };
    std::vector<double> clicks;
    for (int i = 0; i < 21; ++i)
        clicks.push_back(clickNext());
    const char* how = "click";
    if (view.netLine().isEmpty()) {
        // Pads smaller than a pixel even at the deepest zoom take no click:
        // time the same highlighting through the net search instead.
        how = "net search";
        clicks = timesMs(21, [&] { view.highlightNetName(targets[click++ % 2]); });
    }
    std::printf(
        "%s: %s-to-highlight, alternating between nets of %d and %d access pads: median %.2f ms, "
        "slowest %.2f ms of 21 (goal < 10 ms); browser list %d\n",
        label, how, bySize.value(0).first, bySize.value(1).first, BenchKit::median(clicks),
        percentile(clicks, 1.0), int(view.netLine().size()));
    const BoardGraphicsItem* target = targets[0];
    const double stepMs = medianMs(21, [&] { view.netLineShowNext(); });
    std::printf("%s: one net-browser step %.2f ms (median of 21; no goal of its own)\n", label,
                stepMs);
    int entries = 0;
    const double listMs =
        medianMs(11, [&] { entries = view.getComponentItemModelList(SideBoth).size(); });
    std::printf(
        "%s: search list of %d entries built in %.2f ms (median of 11; no goal of its own)\n",
        label, entries, listMs);
    (void)target;
}

// Zoom steps on side A of a loaded board about its middle: in from the fit
// to the deepest level and out again, twice, each step alone and each step
// with the paint it causes (which writes the labels that come into view).
void zoomFigures(BoardView& view, const char* label)
{
    BoardDrawing* side = view.drawing(SideA);
    side->zoomReset(true);
    paintBothSides(view);
    std::vector<double> steps, painted;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 56; ++i) {
            const bool in = i < 28;
            QElapsedTimer t;
            t.start();
            if (in)
                side->zoomIn();
            else
                side->zoomOut();
            steps.push_back(t.nsecsElapsed() / 1e6);
            side->viewport()->grab();
            painted.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf(
        "%s: zoom step without paint: median %.2f ms, p99 %.2f ms of %d (goal p99 < 20 ms)\n",
        label, BenchKit::median(steps), percentile(steps, 0.99), int(steps.size()));
    std::printf("%s: zoom step with its paint of one side: median %.1f ms, p99 %.1f ms (goal p99 < "
                "100 ms)\n",
                label, BenchKit::median(painted), percentile(painted, 0.99));
}

// Repaints of a .brd board whose outline is crafted to cross the board
// again and again: with the raw path a repaint filled every crossing edge
// (seconds for 10,000 points). The board view draws such outlines from a
// simplified path made once at load; each repaint of one side, fitted, is
// timed here.
void outlineFigures(BoardView& view, const QString& dir)
{
    struct Shape {
        const char* name;
        int points;
        std::function<QPoint(int)> point; // the i-th outline point
    };
    const auto twoCorners = [](int i) { return i % 2 ? QPoint(2000, 1000) : QPoint(0, 0); };
    const Shape shapes[] = {
        {"zig-zag between two corners", 10000, twoCorners},
        {"zig-zag between two corners", 50000, twoCorners},
        // Corners that move a little, so fewer of them fall together.
        {"zig-zag between corners that move a little", 50000,
         [](int i) { return i % 2 ? QPoint(2000, 1000 - i % 7) : QPoint(i % 5, 0); }},
        // Every tooth in a cell of its own and fewer teeth than the corners an
        // outline keeps: the most a simplified outline can cross the board.
        // Too costly to fill, it is drawn as its edge.
        {"comb of 8,000 teeth", 8000, [](int i) { return QPoint(i / 2 * 8, i % 2 ? 32000 : 0); }},
    };
    for (const Shape& shape : shapes) {
        QByteArray text = "Format:\n";
        for (int i = 0; i < shape.points; ++i) {
            const QPoint p = shape.point(i);
            text += QByteArray::number(p.x()) + ' ' + QByteArray::number(p.y()) + '\n';
        }
        text += "Parts:\nR1 5 0\nPins:\n1000 500 1 1 N1\n1030 500 2 1 N2\n";
        const QString path = dir + QStringLiteral("/outline.brd");
        BrdWriter::writeFile(path, text);
        const QString label = QStringLiteral("outline, %1 of %2 points")
                                  .arg(QLatin1String(shape.name))
                                  .arg(shape.points);
        QElapsedTimer t;
        t.start();
        view.LoadFileBRD(path);
        const double loadMs = BenchKit::msSince(t);
        int elements = 0;
        for (int side = 0; side < 2; ++side) {
            if (const QGraphicsItem* frame = view.drawing(BoardSide(side))->frameItem())
                if (frame->type() == QGraphicsPathItem::Type)
                    elements =
                        qgraphicsitem_cast<const QGraphicsPathItem*>(frame)->path().elementCount();
        }
        // Eleven rounds of both sides, fewer where a repaint takes seconds.
        std::vector<double> repaints;
        QElapsedTimer spent;
        spent.start();
        for (int i = 0; i < 11 && (i == 0 || spent.elapsed() < 5000); ++i) {
            for (int side = 0; side < 2; ++side) {
                QWidget* viewport = view.drawing(BoardSide(side))->viewport();
                t.start();
                viewport->grab();
                repaints.push_back(BenchKit::msSince(t));
            }
        }
        std::printf("%s: drawn from %d path elements; load %.1f ms; repaint of one side, "
                    "fitted: median %.2f ms, slowest %.2f ms of %d (goal < 50 ms)\n",
                    qPrintable(label), elements, loadMs, BenchKit::median(repaints),
                    percentile(repaints, 1.0), int(repaints.size()));
    }
}

// Scene items of both sides, labels included: what a repaint may walk.
int sceneItems(BoardView& view)
{
    int n = 0;
    for (int side = 0; side < 2; ++side)
        n += view.drawing(BoardSide(side))->scene()->items().size();
    return n;
}

// Boards whose pads all lie at one point: each repaint of side A, fitted and
// zoomed onto the stack (where every pad would be big enough for its
// labels), after a quarter turn and after showing side A alone, and the load
// beside the load of an ordinary board of as many pins.
void stackedFigures(BoardView& view, const QString& dir)
{
    for (const int pads : {1000, 30000, 300000}) {
        const QString stacked = dir + QStringLiteral("/stacked.brd");
        const QString ordinary = dir + QStringLiteral("/ordinary.brd");
        BrdWriter::writeFile(stacked, BrdWriter::stackedPads(pads));
        BrdWriter::writeFile(ordinary, BrdWriter::syntheticBoard(pads));
        const double ordinaryMs = medianMs(3, [&] {
            view.LoadFileBRD(ordinary);
            paintBothSides(view);
        });
        const double stackedMs = medianMs(3, [&] {
            view.LoadFileBRD(stacked);
            paintBothSides(view);
        });
        std::printf("%d pads at one point: load and first paint %.1f ms, an ordinary board of as "
                    "many pins %.1f ms (goal: within its time)\n",
                    pads, stackedMs, ordinaryMs);
        BoardDrawing* side = view.drawing(SideA);
        const QPointF stack(200, 200);
        struct Step {
            const char* name;
            std::function<void()> apply;
        };
        const Step steps[] = {
            {"fitted", [&] { side->zoomReset(true); }},
            {"zoom 6 on the stack",
             [&] {
                 side->zoomLevel(6);
                 side->centerOn(stack);
             }},
            {"zoom 30 on the stack",
             [&] {
                 side->zoomLevel(30);
                 side->centerOn(stack);
             }},
            {"zoom 30, turned", [&] { side->rotateRight(); }},
            {"zoom 30, side A alone", [&] { view.showBoardSide(SideA); }},
        };
        for (const Step& step : steps) {
            step.apply();
            std::vector<double> repaints;
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer t;
                t.start();
                side->viewport()->grab();
                repaints.push_back(BenchKit::msSince(t));
            }
            std::printf("%d pads at one point, %s: repaint of side A first %.1f ms, median %.1f "
                        "ms of 5 (goal < 100 ms); %d scene items\n",
                        pads, step.name, repaints.front(), BenchKit::median(repaints),
                        sceneItems(view));
        }
        view.showBothSides();
        side->rotationReset();
    }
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

    QTemporaryDir dir;
    // An argument names one catalog board to measure instead; --outlines
    // measures only the crafted outlines.
    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QStringLiteral("--outlines"))) {
        outlineFigures(*view, dir.path());
        return 0;
    }
    if (args.contains(QStringLiteral("--stacked"))) {
        stackedFigures(*view, dir.path());
        return 0;
    }
    if (args.size() > 1) {
        for (const NorvaneFile& f : *BoardFileList()) {
            if (f.resourceName == args.at(1)) {
                figures(
                    *view, qPrintable(f.title), [&] { view->Load(f); }, Goals());
                zoomFigures(*view, qPrintable(f.title));
                return 0;
            }
        }
        std::fprintf(stderr, "no board %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const auto boards = boardsToMeasure();
    Goals largest;
    largest.loadAndPaintMs = 700;
    figures(
        *view, qPrintable(boards.first->title), [&] { view->Load(*boards.first); }, largest);
    zoomFigures(*view, qPrintable(boards.first->title));
    Goals sixty;
    sixty.rssMiB = 180;
    figures(
        *view, qPrintable(boards.second->title), [&] { view->Load(*boards.second); }, sixty);

    // A panel of 10 by 10 boards of 2,240 pins; bench_brdload measures its
    // memory in a process of its own.
    const QString path = dir.filePath(QStringLiteral("panel.brd"));
    BrdWriter::writeFile(path, BrdWriter::tiledBoard(2240, 10, 10));
    Goals panel;
    panel.loadAndPaintMs = 2000;
    panel.rssMiB = 600;
    figures(
        *view, "224,000-pin .brd panel", [&] { view->LoadFileBRD(path); }, panel);
    zoomFigures(*view, "224,000-pin .brd panel");
    outlineFigures(*view, dir.path());
    stackedFigures(*view, dir.path());
    return 0;
}
