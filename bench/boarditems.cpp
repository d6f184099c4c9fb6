// Cost of making the scene items of a whole board: both sides of the largest
// built-in board (by element count), or, when the built-in boards are not
// there, a synthetic board of 60,000 elements. Reading and parsing the JSON
// and making the records are not timed; making the items with their labels,
// adding them to the scenes and setting the mirror transforms are.
//
//   bench_boarditems [--rounds N]
//
// The first round pays for Qt's font engines at every new label size; later
// rounds show the steady cost of loading another board.
//
// Prints the board used, items per second (every scene item, labels and
// their letters included) and the number of distinct fonts the text items
// made. Run with QT_QPA_PLATFORM=offscreen. Under
//   valgrind --tool=callgrind --collect-atstart=no bench_boarditems --rounds 2
// only the making of the items is collected.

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

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_TOGGLE()
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Element {
    QJsonObject object;
    int side; // 0, 1; -1 both
};

struct Source {
    QString name;
    int boardId = 0;
    std::vector<Element> elements;
};

// The element's side by the loader's "Layer" rule.
int sideOf(const QJsonObject& o)
{
    const int type = o.value(QLatin1String("Type")).toInt(0);
    if (type == 0 || type == 13
        || ((type == 11 || type == 12) && !o.contains(QLatin1String("Layer"))))
        return -1;
    return o.value(QLatin1String("Layer")).toString(QStringLiteral("TopLayer"))
                   == QLatin1String("TopLayer")
               ? 0
               : 1;
}

// Largest by element count; only the candidates that are largest by
// uncompressed size (qCompress keeps it in the first four bytes) are parsed.
bool readLargestBuiltIn(Source& source)
{
    struct Candidate {
        quint32 size;
        NorvaneFile file;
        QByteArray data;
    };
    std::vector<Candidate> candidates;
    for (const NorvaneFile& file : *BoardFileList()) {
        QFile resource(QStringLiteral(":/") + file.resourceName);
        if (!resource.open(QIODevice::ReadOnly))
            continue;
        QByteArray data = resource.readAll();
        Util::DecodeByteArray(data);
        if (data.size() < 4)
            continue;
        const auto* b = reinterpret_cast<const uchar*>(data.constData());
        const quint32 size =
            (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
        candidates.push_back({size, file, data});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.size > b.size; });
    QJsonArray best;
    for (size_t i = 0; i < candidates.size() && i < 4; ++i) {
        const QJsonArray array = QJsonDocument::fromJson(qUncompress(candidates[i].data)).array();
        if (array.size() > best.size()) {
            best = array;
            source.name = candidates[i].file.title;
            source.boardId = candidates[i].file.id;
        }
    }
    for (const QJsonValue& v : qAsConst(best)) {
        const QJsonObject o = v.toObject();
        source.elements.push_back({o, sideOf(o)});
    }
    return !source.elements.empty();
}

// Components in a grid, each an outline with its name, 20 pads (rectangular
// and round, with net names from a few hundred nets), a ring and a value
// marker: about what a phone board holds.
void makeSynthetic(Source& source, int wanted)
{
    source.name = QStringLiteral("synthetic");
    source.boardId = 19; // a mirrored board: rings and outlines get the transform too
    int n = 0;
    const auto add = [&](int type, int side, QJsonObject o) {
        o.insert(QStringLiteral("Type"), type);
        o.insert(QStringLiteral("Id"), n++);
        o.insert(QStringLiteral("Layer"),
                 side == 0 ? QStringLiteral("TopLayer") : QStringLiteral("BottomLayer"));
        source.elements.push_back({o, side});
    };
    for (int c = 0; n < wanted; ++c) {
        const int side = c % 2;
        const double cx = (c % 200) * 200.0, cy = (c / 200) * 200.0;
        const QString part = QStringLiteral("U%1").arg(c);
        add(1, side,
            QJsonObject{{"x", cx},
                        {"y", cy},
                        {"w", 150},
                        {"h", 90},
                        {"Attr", 3},
                        {"Rotation", (c % 4) * 90},
                        {"Tooltip", part}});
        for (int p = 0; p < 20 && n < wanted; ++p) {
            const int net = (c * 7 + p * 13) % 400;
            const QString netName =
                p % 10 == 0 ? QStringLiteral("GND") : QStringLiteral("PP_NET_%1").arg(net);
            const QString pin = QStringLiteral("%1-%2").arg(part).arg(p + 1);
            add(p % 3 == 0 ? 5 : 3, side,
                QJsonObject{{"x", cx + (p % 10) * 14},
                            {"y", cy + (p / 10) * 60},
                            {"w", 10},
                            {"h", 20},
                            {"Attr", p % 10 == 0 ? 1 : 3},
                            {"Rotation", (p % 2) * 90},
                            {"Name", pin},
                            {"Value", pin},
                            {"NetName", netName},
                            {"Tooltip", QString(QStringLiteral("Pin No:") + pin)}});
        }
        add(6, side,
            QJsonObject{{"x", cx + 75},
                        {"y", cy + 45},
                        {"rx", 4},
                        {"ry", 4},
                        {"w", 2},
                        {"h", 2},
                        {"Attr", 3}});
        add(9, side,
            QJsonObject{{"x", cx + 5},
                        {"y", cy + 5},
                        {"w", 1.5},
                        {"Attr", 4},
                        {"Value", QString::number(300 + c % 500)}});
    }
}

struct Built {
    std::vector<std::unique_ptr<BoardItem>> records;
    std::unique_ptr<QGraphicsScene> scenes[2];
};

void place(BoardItem* r, QGraphicsScene* scene, int boardId)
{
    const bool sideB = r->side == 1;
    const bool mirrorBoard = boardId >= 19 && boardId <= 24 && sideB;
    BoardGraphicsItem* item = nullptr;
    bool mirrored = false;
    switch (int(r->shape)) {
    case 2:
    case 9:
        item = new BoardGraphicsOutline(r);
        mirrored = mirrorBoard;
        break;
    case 3:
        item = new BoardGraphicsPolygonalOutline(r, BoardView::polygonFromText(r->value));
        mirrored = mirrorBoard;
        break;
    case 4:
        item = new BoardGraphicsRect(r, false);
        mirrored = sideB;
        break;
    case 6:
        item = new BoardGraphicsEllipse(r);
        mirrored = sideB;
        break;
    case 7:
        item = new BoardGraphicsRing(r);
        mirrored = mirrorBoard;
        break;
    case 8: {
        const QPainterPath path = BoardView::pathFromText(r->value, true, false);
        if (!path.isEmpty())
            item = new BoardGraphicsPath(r, path);
        break;
    }
    case 10:
        item = new BoardGraphicsText(r);
        mirrored = mirrorBoard;
        if (mirrorBoard)
            static_cast<BoardGraphicsText*>(item)->writeLetters()->setTransform(
                QTransform().scale(1, -1));
        break;
    default:
        break;
    }
    if (!item)
        return;
    // As the board view does: mirrored before joining the scene.
    if (mirrored)
        item->setMirrored();
    scene->addItem(item);
}

void makeRecords(const Source& source, Built& built)
{
    for (const Element& e : source.elements) {
        for (int side = 0; side < 2; ++side) {
            if (e.side != -1 && e.side != side)
                continue;
            QJsonObject o = e.object;
            auto r = std::make_unique<BoardItem>(o, BoardSide(side));
            r->id += side == 0 ? 1000000 : 2000000;
            built.records.push_back(std::move(r));
        }
    }
}

void build(const Source& source, Built& built)
{
    for (auto& scene : built.scenes)
        scene = std::make_unique<QGraphicsScene>();
    for (const auto& r : built.records)
        place(r.get(), built.scenes[r->side == 1 ? 1 : 0].get(), source.boardId);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    int rounds = 3;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at > 0 && at + 1 < args.size())
        rounds = std::max(1, args.at(at + 1).toInt());

    Source source;
    if (!readLargestBuiltIn(source))
        makeSynthetic(source, 60000);
    std::printf("board: %s, %zu elements\n", qPrintable(source.name), source.elements.size());

    for (int round = 1; round <= rounds; ++round) {
        Built built;
        makeRecords(source, built);
        QElapsedTimer timer;
        timer.start();
        BENCH_TOGGLE();
        build(source, built);
        BENCH_TOGGLE();
        const qint64 ns = timer.nsecsElapsed();
        const int items = built.scenes[0]->items().size() + built.scenes[1]->items().size();
        std::printf("round %d: %d scene items (%zu records) in %.1f ms, %.0f items/s\n", round,
                    items, built.records.size(), ns / 1e6, items / (ns / 1e9));
        // As in the program, the event loop runs between two loads: the
        // scenes polish their new items there. Without it every deletion
        // below searches the list of items waiting for that.
        QCoreApplication::processEvents();
        // The scenes delete their items before the records go.
        timer.restart();
        for (auto& scene : built.scenes) {
            scene->clear();
            scene.reset();
        }
        std::printf("         scenes cleared in %.1f ms\n", timer.nsecsElapsed() / 1e6);
    }
    return 0;
}
