// SmartBox markers on the largest built-in board: showing a set of 500
// measurements, and one step of dragging a label (label and line).
// Run under QT_QPA_PLATFORM=offscreen.

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "core/boarditem.h"
#include "core/norvane.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMeasurements = 500;

const NorvaneFile* largestBoard()
{
    const NorvaneFile* largest = nullptr;
    qint64 size = -1;
    for (const NorvaneFile& f : *BoardFileList()) {
        const qint64 s = QFile(QLatin1String(":/") + f.resourceName).size();
        if (s > size) {
            size = s;
            largest = &f;
        }
    }
    return largest;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A throw-away data directory: never the user's database.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

    const NorvaneFile* board = largestBoard();
    BoardView view(nullptr, true);
    view.resize(1200, 800);
    view.Load(*board);

    // 500 pads spread over both sides.
    std::vector<BoardGraphicsItem*> pads;
    for (BoardGraphicsItem* item : qAsConst(view.graphicsItems)) {
        if (item->isClickable())
            pads.push_back(item);
    }
    if (pads.size() < size_t(kMeasurements))
        return 1;
    SMBValue set;
    set.boardId = board->id;
    set.author = QStringLiteral("Bench");
    set.description = QStringLiteral("500 measurements");
    for (int i = 0; i < kMeasurements; ++i) {
        const BoardGraphicsItem* pad = pads[size_t(i) * pads.size() / kMeasurements];
        auto e = std::make_unique<SMBEntry>();
        e->pinId = pad->boardItem()->id;
        const QPointF c = pad->sceneBoundingRect().center();
        e->x = c.x() + 200;
        e->y = c.y() - 200;
        e->voltage = 0.01 * i;
        e->current = 100 + i;
        set.addEntry(std::move(e));
    }
    const SMBResult stored = SMBDatabase().import({&set}, true);
    if (!stored.ok)
        return 1;
    const QString id = stored.storedIds.front();

    QMenu menu;
    SmartBoxMarkers markers(&menu);
    markers.setBoard(view.drawing(BoardSide(0))->scene(), view.drawing(BoardSide(1))->scene(), &view.graphicsItems);
    // Showing replaces the markers shown before: each run clears the last.
    std::vector<double> shows;
    std::vector<double> clears;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        markers.clear();
        clears.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        markers.show(id);
        shows.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("board %s: %d items, %d markers\n", qPrintable(board->title), int(view.graphicsItems.size()),
                int(markers.items().size()));
    std::printf("%-44s %8.2f ms  goal < 100 ms (first %.2f ms)\n", "show a set of 500 measurements",
                median(shows), shows.front());
    std::printf("%-44s %8.2f ms\n", "  of which taking the previous 500 off", median(clears));

    markers.setMode(false, true);
    markers.setEditable(true);
    SMBGraphicsItem* label = markers.items().front().item;
    std::vector<double> moves;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        label->moveBy(i % 2 ? 3 : -2, 1);
        moves.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("%-44s %8.4f ms  goal < 1 ms\n", "drag step (label and line)", median(moves));
    markers.clear();
    return 0;
}
