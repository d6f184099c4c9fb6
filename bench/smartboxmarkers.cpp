// SmartBox markers on the largest built-in board, through the board view as
// the toolbar's SmartBox menu drives it: showing a set of 500 measurements
// in place of another set of 500, one step of dragging a label (label, line
// and the scene's index), and the side view's hover and zoom costs with and
// without the 500 labels. The event loop runs between steps as it does in
// the program, so the scene's index is up to date as it would be there.
// Run under QT_QPA_PLATFORM=offscreen.

#include "benchsupport.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "core/boarditem.h"
#include "core/catalog.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using BenchKit::median;
using BenchKit::msSince;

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

// Stores a set of 500 measurements of every step-th pad, from `first` on.
QString storeSet(const std::vector<BoardGraphicsItem*>& pads, NorvaneFileId board, int first,
                 const QString& name)
{
    SMBValue set;
    set.boardId = board;
    set.author = QStringLiteral("Bench");
    set.description = name;
    for (int i = 0; i < kMeasurements; ++i) {
        const size_t index =
            (size_t(i) * pads.size() / kMeasurements + size_t(first)) % pads.size();
        const BoardGraphicsItem* pad = pads[index];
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
    return stored.ok ? stored.storedIds.front() : QString();
}

// Median microseconds per mouse move over side A's viewport.
double hoverMicroseconds(BoardDrawing* view)
{
    QWidget* viewport = view->viewport();
    const QSize size = viewport->size();
    QRandomGenerator random(1234);
    std::vector<double> us;
    for (int i = 0; i < 2000; ++i) {
        const QPoint p(int(random.bounded(size.width())), int(random.bounded(size.height())));
        QMouseEvent event(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(viewport, &event);
        us.push_back(t.nsecsElapsed() / 1e3);
    }
    return median(us);
}

// Median microseconds per zoom step, from level 1 to 30 and back.
double zoomMicroseconds(BoardDrawing* view)
{
    view->zoomReset(true);
    std::vector<double> us;
    for (int i = 0; i < 112; ++i) {
        QElapsedTimer t;
        t.start();
        if ((i / 28) % 2 == 0)
            view->zoomIn();
        else
            view->zoomOut();
        us.push_back(t.nsecsElapsed() / 1e3);
    }
    view->zoomReset(true);
    return median(us);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    view.show();
    view.Load(*board);
    QCoreApplication::processEvents();

    // Pads spread over both sides.
    std::vector<BoardGraphicsItem*> pads;
    for (BoardGraphicsItem* item : qAsConst(view.graphicsItems())) {
        if (item->isClickable())
            pads.push_back(item);
    }
    if (pads.size() < size_t(2 * kMeasurements))
        return 1;
    const QString ids[2] = {storeSet(pads, board->id, 0, QStringLiteral("first 500")),
                            storeSet(pads, board->id, 1, QStringLiteral("second 500"))};
    if (ids[0].isEmpty() || ids[1].isEmpty())
        return 1;

    BoardDrawing* sideA = view.drawing(SideA);
    // What any change of one item costs the scene and the view until it is
    // on screen: the reference for the figures below.
    std::vector<double> refresh;
    for (int k = 0; k < 9; ++k) {
        QElapsedTimer t;
        t.start();
        pads[size_t(k) * 7]->update();
        QCoreApplication::processEvents();
        refresh.push_back(msSince(t));
    }
    const double hoverBefore = hoverMicroseconds(sideA);
    const double zoomBefore = zoomMicroseconds(sideA);

    // Each run replaces the 500 markers of one set by the 500 of the other.
    std::vector<double> shows;
    std::vector<double> painted;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer t;
        t.start();
        view.showSmartboxValues(ids[run % 2]);
        shows.push_back(msSince(t));
        QCoreApplication::processEvents();
        painted.push_back(msSince(t));
    }
    const SmartBoxMarkers& markers = view.smartBoxMarkers();
    QFile loadAverage(QStringLiteral("/proc/loadavg"));
    const QByteArray load =
        loadAverage.open(QIODevice::ReadOnly) ? loadAverage.readLine().trimmed() : "?";
    std::printf("board %s: %d items, %d markers shown; load average %s\n", qPrintable(board->title),
                int(view.graphicsItems().size()), int(markers.items().size()), load.constData());
    std::printf("%-52s %9.2f ms  goal < 100 ms (first show, nothing to take off: %.2f ms)\n",
                "show a set of 500 in place of another 500", median(shows), shows.front());
    std::printf("%-52s %9.2f ms  (one pad's repaint to screen: %.2f ms)\n",
                "  the same until the scene processed it and painted", median(painted),
                median(refresh));

    view.setSmartBoxMode(SmartBoxMode::Edit);
    view.setSmartBoxEditMode(true);
    SMBGraphicsItem* label = markers.items().front().item;
    std::vector<double> moves;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        label->moveBy(i % 2 ? 3 : -2, 1);
        // The moved label and line are filed anew in the index.
        label->scene()->items(label->scenePos());
        moves.push_back(msSince(t));
    }
    std::printf("%-52s %9.4f ms  goal < 1 ms\n", "drag step (label, line, index)", median(moves));
    view.setSmartBoxEditMode(false);
    view.setSmartBoxMode(SmartBoxMode::Off);

    int onSideA = 0;
    for (const SmartBoxContainer& m : markers.items())
        onSideA += m.side == 0;
    const double hoverWith = hoverMicroseconds(sideA);
    const double zoomWith = zoomMicroseconds(sideA);
    std::printf("side A hover per mouse move: %8.1f us without labels, %8.1f us with %d labels  "
                "goal: unchanged\n",
                hoverBefore, hoverWith, onSideA);
    std::printf("side A zoom step:            %8.1f us without labels, %8.1f us with %d labels  "
                "goal: unchanged\n",
                zoomBefore, zoomWith, onSideA);
    view.clearSmartBoxItems();
    return 0;
}
