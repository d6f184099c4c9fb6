// Hover and zoom cost of one side view over a board of about 60,000
// elements. Uses the largest built-in board when the built-in boards carry
// real data, otherwise a synthetic board of the same size made of the real
// scene item classes. Prints median and 99th percentile per mouse move and
// per zoom step; the GL paint is not part of either (the view only asks for
// an update, which runs later in the event loop).
//
//   bench_boarddrawing [--moves N] [--zooms N] [--elements N] [--synthetic]
//
// Run with QT_QPA_PLATFORM=offscreen (the default here). Under
//   valgrind --tool=callgrind --collect-atstart=no bench_boarddrawing --moves 200 --zooms 60
// each phase is dumped separately ("hover", "zoom"); divide Ir by the count.

#include "board/boarddrawing.h"
#include "board/boardgraphicsellipse.h"
#include "board/boardgraphicsitem.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicspath.h"
#include "board/boardgraphicspolygonaloutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicsring.h"
#include "board/boardgraphicstext.h"
#include "board/boardview.h"
#include "core/boardfilekey.h"
#include "core/boarditem.h"
#include "core/catalog.h"
#include "core/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Under callgrind each BENCH_COLLECT() flips collection on or off, so the calls come in pairs
// around the measured code; with --collect-atstart=no, only the code between a pair is counted.
#define BENCH_COLLECT() CALLGRIND_TOGGLE_COLLECT
#define BENCH_DUMP(name) CALLGRIND_DUMP_STATS_AT(name)
#else
// Without the valgrind header both macros expand to nothing, and the timed loops run the same code
// either way.
#define BENCH_COLLECT()
#define BENCH_DUMP(name)
#endif

namespace {

// Owns the records as unique_ptrs while the scene items get raw pointers to them. The Board lives
// until main returns, after the scene has been deleted, so the records outlast their items.
struct Board {
    std::vector<std::unique_ptr<BoardItem>> records;
    // Set only by place() for a shape 1 record whose path text is not empty; otherwise it stays
    // null, and main passes that null to setFrameItem.
    QGraphicsItem* frame = nullptr;
    // The built-in loader sets this to the JSON array size. buildSynthetic counts one per add()
    // call, so its frame record is not included.
    int elements = 0;
    QString source;
};

// The scene items one record makes, as the board view builds them.
void place(Board& board, BoardItem* record, QGraphicsScene* scene)
{
    // Stays null for shape 1 and for unknown shapes, so nothing more is added for them below; the
    // shape 1 item joins the scene through addPath itself.
    QGraphicsItem* made = nullptr;
    switch (int(record->shape)) {
    case 1: {
        // An empty path, such as from value text that does not parse, makes no frame, and
        // board.frame keeps its earlier value.
        QPainterPath path = BoardView::pathFromText(record->value, true, true);
        if (path.isEmpty())
            break;
        // Closes the last subpath so that the fill and the 2-unit pen follow a closed contour.
        path.closeSubpath();
        const QColor c(0x2c, 0x36, 0x44);
        auto* outline = scene->addPath(path, QPen(QBrush(c), 2.0), QBrush(c));
        outline->setZValue(0.0);
        board.frame = outline;
        break;
    }
    // Shapes 2 and 9 both become outline items.
    case 2:
    case 9:
        made = new BoardGraphicsOutline(record);
        break;
    case 3: {
        made = new BoardGraphicsPolygonalOutline(record, BoardView::polygonFromText(record->value));
        break;
    }
    case 4:
        made = new BoardGraphicsRect(record, false);
        break;
    case 6:
        made = new BoardGraphicsEllipse(record);
        break;
    case 7:
        made = new BoardGraphicsRing(record);
        break;
    case 8: {
        const QPainterPath path = BoardView::pathFromText(record->value, true, true);
        // A path record gets an item only when its value text yields a non-empty path.
        if (!path.isEmpty())
            made = new BoardGraphicsPath(record, path);
        break;
    }
    case 10:
        made = new BoardGraphicsText(record);
        break;
    default:
        break;
    }
    if (made)
        scene->addItem(made);
}

// The largest built-in board.
bool loadBuiltIn(Board& board, QGraphicsScene* scene, int wanted)
{
    QByteArray best;
    QString bestName;
    int bestCount = 0;
    QJsonArray bestArray;
    // Every board resource is read, descrambled, uncompressed and parsed in full only to compare
    // element counts, and the largest array is kept.
    for (const NorvaneFile& file : *BoardFileList()) {
        QFile resource(QStringLiteral(":/") + file.resourceName);
        if (!resource.open(QIODevice::ReadOnly))
            continue;
        QByteArray data = resource.readAll();
        Util::DecodeByteArray(data);
        // A failed uncompress or parse gives an empty array, which never beats bestCount; the
        // strict comparison keeps the first board on a tie.
        const QJsonArray array = QJsonDocument::fromJson(qUncompress(data)).array();
        if (array.size() > bestCount) {
            bestCount = array.size();
            bestArray = array;
            bestName = file.title;
        }
    }
    // The built-in board is used only when it has at least half the wanted elements. With the
    // default 60000, a board of fewer than 30000 returns false, and main then builds the synthetic
    // board.
    if (bestCount < wanted / 2)
        return false;
    // Every element into the one view, both layers: the worst case.
    for (const QJsonValue& value : qAsConst(bestArray)) {
        QJsonObject object = value.toObject();
        // Every element is made for SideA, so elements of both layers go into the one scene.
        auto record = std::make_unique<BoardItem>(object, SideA);
        record->id += 1000000;
        // The raw pointer is taken before the unique_ptr is moved into the vector; moving the
        // unique_ptr does not move the BoardItem, so the item's pointer stays valid.
        place(board, record.get(), scene);
        board.records.push_back(std::move(record));
    }
    board.elements = bestCount;
    board.source = QStringLiteral("built-in board \"%1\" (%2 elements, both layers in one view)")
                       .arg(bestName)
                       .arg(bestCount);
    return true;
}

// A grid of components, each an outline with a name, pads with net names
// (which make labels), some round pads, rings and free texts.
void buildSynthetic(Board& board, QGraphicsScene* scene, int wanted)
{
    // A fixed seed gives the same board on every run, so timings from separate runs compare.
    QRandomGenerator random(4711);
    // add() makes one record, places its item, stores the record and counts it. value is set to
    // the name, so text items get the name as their text.
    const auto add = [&](int shape, int attr, double x, double y, double w, double h,
                         const QString& name, const QString& net) {
        auto record = std::make_unique<BoardItem>();
        record->shape = BoardShape(shape);
        record->attr = BoardItem::LayerType(attr);
        record->side = SideA;
        record->x = x;
        record->y = y;
        record->w = w;
        record->h = h;
        record->name = name;
        record->netName = net;
        record->value = name;
        // Ids count up from 1000000 by record index, and the frame takes index 0.
        record->id = 1000000 + int(board.records.size());
        place(board, record.get(), scene);
        board.records.push_back(std::move(record));
        ++board.elements;
    };

    const double size = 40000;
    auto frame = std::make_unique<BoardItem>();
    frame->shape = ShapeBoardOutline;
    // Every %1 takes the size, giving a closed square from (0,0) to (40000,40000) in the path text
    // syntax that pathFromText reads.
    frame->value = QStringLiteral("[move,0,0][line,%1,0][line,%1,%1][line,0,%1]").arg(size);
    // The frame goes through the same switch as every record but, unlike add(), is not counted in
    // board.elements.
    place(board, frame.get(), scene);
    board.records.push_back(std::move(frame));

    // Each component: 1 outline + 1 name text + 20 pads + 2 texts = 24.
    const int components = wanted / 24;
    // The columns of the smallest square grid that holds all components. With the default 60000
    // elements: 2500 components, perRow 50 and cell 800.
    const int perRow = int(std::ceil(std::sqrt(double(components))));
    const double cell = size / perRow;
    for (int c = 0; c < components; ++c) {
        // Each component sits 10% into its cell and spans 80% of it. For component 0 with cell
        // 800, the corner is at (80,80) and the side is 640.
        const double x = (c % perRow) * cell + cell * 0.1;
        const double y = (c / perRow) * cell + cell * 0.1;
        const double w = cell * 0.8;
        const QString name = QStringLiteral("U%1").arg(c);
        add(2, 3, x, y, w, w, name, QString());
        add(10, 2, x + w / 2, y + w / 2, random.bounded(8, 30), 0, name, QString());
        for (int p = 0; p < 20; ++p) {
            // Pads lie on a 5-by-4 grid inside the component: columns w/5 apart, rows w/4 apart.
            const double px = x + (p % 5) * w / 5;
            const double py = y + (p / 5) * w / 4;
            // p divisible by 7 (0, 7, 14) gives shape 6; otherwise p 11 gives shape 7. The other
            // 16 pads get shape 4.
            const int shape = p % 7 == 0 ? 6 : (p % 11 == 0 ? 7 : 4);
            // Pads 0, 4, 8, 12 and 16 are GND with attr 1; the rest get one of 3000 random net
            // names and attr 3.
            const QString net = p % 4 == 0 ? QStringLiteral("GND")
                                           : QStringLiteral("PP_NET_%1").arg(random.bounded(3000));
            add(shape, p % 4 == 0 ? 1 : 3, px, py, w / 8, w / 8,
                QStringLiteral("%1-%2").arg(name).arg(p + 1), net);
        }
        // Two small texts, with attrs 3 and 5, sit 20 units above the component.
        add(10, 3, x, y - 20, 10, 0, QStringLiteral("%1").arg(c), QString());
        add(10, 5, x + w, y - 20, 10, 0, QStringLiteral("N%1").arg(c), QString());
    }
    board.source = QStringLiteral("synthetic board (%1 elements)").arg(board.elements);
}

struct Stats {
    double median = 0;
    double p99 = 0;
    double mean = 0;
};

// Takes the vector by value, so sorting leaves the caller's samples in move order, which the
// slowest-move index relies on.
Stats stats(std::vector<double> us)
{
    Stats s;
    if (us.empty())
        return s;
    std::sort(us.begin(), us.end());
    // For an even count this takes the upper middle value, without averaging.
    s.median = us[us.size() / 2];
    // The index is floor(n × 0.99), capped at n - 1. With 4000 moves that is index 3960; with 10
    // samples, index 9, the maximum.
    s.p99 = us[std::min(us.size() - 1, size_t(us.size() * 0.99))];
    double sum = 0;
    for (double v : us)
        sum += v;
    s.mean = sum / us.size();
    return s;
}

void report(const char* what, const Stats& s)
{
    std::printf("%-34s median %9.1f us   p99 %9.1f us   mean %9.1f us\n", what, s.median, s.p99,
                s.mean);
}

// Returns the value after the flag. A missing flag, or a flag given last, falls back; a value that
// is not a number gives 0, as toInt does.
int argument(const QStringList& args, const QString& name, int fallback)
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    // Offscreen is set only when the user has not chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int moves = argument(args, QStringLiteral("--moves"), 4000);
    const int zooms = argument(args, QStringLiteral("--zooms"), 300);
    const int wanted = argument(args, QStringLiteral("--elements"), 60000);

    QWidget window;
    window.resize(1200, 800);
    // The view is a child of window, so it is destroyed with the window at the end of main.
    auto* view = new BoardDrawing(&window);
    view->setGeometry(window.rect());
    window.show();

    auto* scene = new QGraphicsScene();
    Board board;
    QElapsedTimer load;
    load.start();
    // The load timer covers reading and parsing the resources as well as making the items.
    if (args.contains(QStringLiteral("--synthetic")) || !loadBuiltIn(board, scene, wanted))
        buildSynthetic(board, scene, wanted);
    QGraphicsScene* old = view->scene();
    view->setScene(scene);
    // The old scene is deleted only after the view holds the new one, so the view never points at
    // a freed scene.
    delete old;
    view->init();
    view->setFrameItem(board.frame);
    view->zoomReset(true);
    // Handles the events queued by the setup, so they do not land in the first timed move.
    QCoreApplication::processEvents();
    std::printf("%s, %d scene items, built in %lld ms\n", qPrintable(board.source),
                int(scene->items().size()), load.elapsed());
    int texts = 0;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
        texts += item->type() == BoardGraphicsItem::TextType;
    std::printf("%d text items\n", texts);
    std::printf("text items shown by settings: pins %d, component names %d\n",
                int(Util::AppSettings()->showPinName()),
                int(Util::AppSettings()->showComponentName()));

    QWidget* viewport = view->viewport();
    const QSize vs = viewport->size();
    QRandomGenerator random(1234);
    // sendEvent delivers the move synchronously, so the timer covers only the view's handling.
    // Both runs draw positions from the one generator, so the second run hits other points.
    const auto hoverRun = [&](const char* what, const char* dump) {
        std::vector<double> us;
        us.reserve(moves);
        for (int i = 0; i < moves; ++i) {
            // Small steps like a real mouse, wandering over the board.
            const QPoint p(int(random.bounded(vs.width())), int(random.bounded(vs.height())));
            QMouseEvent event(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QElapsedTimer t;
            // Collection is switched on just before the timer starts and off right after it stops,
            // so the callgrind counts cover the timed span.
            BENCH_COLLECT();
            t.start();
            QApplication::sendEvent(viewport, &event);
            const qint64 ns = t.nsecsElapsed();
            BENCH_COLLECT();
            us.push_back(ns / 1000.0);
        }
        BENCH_DUMP(dump);
        report(what, stats(us));
        // Prints the position of the slowest move in the run, so an outlier can be found.
        const auto worst = std::max_element(us.begin(), us.end());
        std::printf("%-34s slowest: move %d, %.1f us\n", "", int(worst - us.begin()), *worst);
    };
    {
        // The first query after the load may have to bring the scene's
        // index up to date; a one-off, timed apart from the moves.
        const QPoint p(vs.width() / 2, vs.height() / 2);
        QMouseEvent event(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(viewport, &event);
        std::printf("first mouse move after the load: %.1f ms\n", t.nsecsElapsed() / 1e6);
    }
    hoverRun("hover per mouse move, fitted", "hover-fitted");
    // Repeats the same number of moves after zoomLevel(10).
    view->zoomLevel(10);
    hoverRun("hover per mouse move, level 11.3", "hover-zoomed");

    // The zoom series starts from the fitted view.
    view->zoomReset(true);
    std::vector<double> zoomUs, plainUs, crossingUs;
    zoomUs.reserve(zooms);
    // The levels where whole groups of texts appear or disappear.
    const auto band = [](double level) {
        // Counts the thresholds passed: level 2 gives 1, level 4 gives 2, exactly 5.0 gives 3 and
        // 6 gives 4. The two tests at 5 make 5.0 a band of its own.
        return int(level > 1.5) + int(level > 3.0) + int(level >= 5.0) + int(level > 5.0);
    };
    for (int i = 0; i < zooms; ++i) {
        // Up from 1 to 30 in 28 steps and back down, over and over.
        const bool in = (i / 28) % 2 == 0;
        // The band before and after each step decides whether the step's time goes to the plain or
        // the crossing list.
        const int bandBefore = band(view->currentZoomLevel());
        QElapsedTimer t;
        BENCH_COLLECT();
        t.start();
        if (in)
            view->zoomIn();
        else
            view->zoomOut();
        const qint64 ns = t.nsecsElapsed();
        BENCH_COLLECT();
        zoomUs.push_back(ns / 1000.0);
        (band(view->currentZoomLevel()) == bandBefore ? plainUs : crossingUs)
            .push_back(ns / 1000.0);
    }
    BENCH_DUMP("zoom");
    report("zoom step (without paint)", stats(zoomUs));
    report("  of which: no text rule changes", stats(plainUs));
    report("  of which: texts shown or hidden", stats(crossingUs));
    std::printf("  (%d steps changed which texts show, %d did not)\n", int(crossingUs.size()),
                int(plainUs.size()));

    // The scene has no parent, so it is deleted here, before the Board's records are freed when
    // main returns.
    delete view->scene();
    return 0;
}
