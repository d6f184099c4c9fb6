// Loads generated .brd boards of 10,000, 30,000 and 100,000 pins through the
// board view (reader, records and both scenes) and prints time and peak
// memory per pin, so that growth beyond linear shows: per pin, the biggest
// board should cost about what the smallest does.
//
// Three kinds of board: an ordinary one (parts of a few close pins), one of
// spread-out parts (every part's rectangle covers much of the board, as a
// crafted file can have it) and one where nearly every pin has a net of its
// own. Each load runs in a child process of its own, so its peak memory is
// its own; a child is limited to ChildMemoryLimit of address space and
// ChildTimeLimit of time, so a load that would run away is reported as such
// instead of taking the machine.
//
//   bench_brdload              all kinds and sizes
//   bench_brdload --keep DIR   the same, the boards written into DIR and kept
//   bench_brdload --one FILE   one load (what the children run)
//   bench_brdload --tiled      only the panels of 10 by 10 and 20 by 20 boards
//                              (224,000 and 895,200 pins), and how long a
//                              switch to another window or to one side and
//                              back takes with them loaded
//   bench_brdload --progress PINS [PINS...]
//                              boards of that many pins loaded in this
//                              process: how often the load's progress bar
//                              was painted and the longest wait between two
//                              paints, to the end of the load or to its
//                              refusal by the memory budget
//
// Run under QT_QPA_PLATFORM=offscreen (the default here).

#include "brdwriter.h"
#include <QApplication>

#include "board/boarddrawing.h"
#include "board/boardview.h"
#include "core/brdfileparser.h"
#include "core/memorybudget.h"
#include "widgets/miniprogressbar.h"
#include "widgets/overlayprogress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr rlim_t ChildMemoryLimit = rlim_t(6) << 30;
constexpr int ChildTimeLimitMs = 300000;
// A switch between windows or sides of a loaded board, each of a few.
constexpr double SwitchGoalMs = 100;
constexpr int SwitchRounds = 5;

// A status line of /proc/self/status in KiB ("VmHWM", "VmRSS").
qint64 statusKiB(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Before the application: offscreen unless asked otherwise, and settings of
// the benchmark's own.
void nameApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
}

// A board view filling `window`, shown.
BoardView* showBoardView(QWidget& window)
{
    window.resize(1400, 800);
    auto* view = new BoardView(&window, true);
    view->setGeometry(window.rect());
    window.show();
    QCoreApplication::processEvents();
    return view;
}

int loadOne(int argc, char* argv[], const QString& path)
{
    const rlimit limit{ChildMemoryLimit, ChildMemoryLimit};
    setrlimit(RLIMIT_AS, &limit);
    nameApplication();
    QApplication app(argc, argv);
    QWidget window;
    BoardView* view = showBoardView(window);

    const qint64 before = statusKiB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    view->LoadFileBRD(path);
    const qint64 loadNs = timer.nsecsElapsed();
    // Then the first picture of both sides, as a user waits for it.
    for (int side = 0; side < 2; ++side)
        view->drawing(BoardSide(side))->viewport()->grab();
    const qint64 drawnNs = timer.nsecsElapsed();
    const qint64 peak = statusKiB("VmHWM");
    const qint64 after = statusKiB("VmRSS");

    // A click into another window (the schematic window beside this one)
    // and back: the window is deactivated and activated again. Then one
    // side alone and both sides again. The slowest of a few of each.
    QWidget other;
    other.resize(200, 200);
    other.show();
    // The platform activates a window as it shows.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&window);
    qint64 switchNs = -1;
    qint64 sidesNs = -1;
    for (int round = 0; round < SwitchRounds && window.isActiveWindow(); ++round) {
        timer.restart();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&window);
        switchNs = std::max(switchNs, timer.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    for (int round = 0; round < SwitchRounds; ++round) {
        timer.restart();
        view->showBoardSide(SideB);
        view->showBothSides();
        sidesNs = std::max(sidesNs, timer.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    std::printf("RESULT %lld %lld %lld %lld %d %lld %lld %lld\n", loadNs, drawnNs, before, peak,
                int(view->records().size()), after, switchNs, sidesNs);
    return 0;
}

struct Result {
    bool ok = false;
    QString failure;
    double loadMs = 0;
    double drawnMs = 0;
    double startMiB = 0;
    double peakMiB = 0;
    double afterMiB = 0;
    int records = 0;
    double switchMs = -1;
    double sidesMs = -1;
};

Result runChild(const QString& path)
{
    Result r;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), path});
    if (!child.waitForFinished(ChildTimeLimitMs)) {
        child.kill();
        child.waitForFinished();
        r.failure = QStringLiteral("did not finish in %1 s").arg(ChildTimeLimitMs / 1000);
        return r;
    }
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.indexOf("RESULT ");
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || at < 0) {
        const QByteArray err = child.readAllStandardError().trimmed();
        r.failure = QStringLiteral("failed (exit %1): %2")
                        .arg(child.exitCode())
                        .arg(QString::fromLocal8Bit(err.right(200)));
        return r;
    }
    const QList<QByteArray> f = out.mid(at + 7).split('\n').value(0).split(' ');
    r.ok = f.size() >= 5;
    r.loadMs = f.value(0).toLongLong() / 1e6;
    r.drawnMs = f.value(1).toLongLong() / 1e6;
    r.startMiB = f.value(2).toLongLong() / 1024.0;
    r.peakMiB = f.value(3).toLongLong() / 1024.0;
    r.records = f.value(4).toInt();
    r.afterMiB = f.value(5).toLongLong() / 1024.0;
    const auto msOrNone = [&f](int i) {
        const qint64 ns = f.value(i, QByteArrayLiteral("-1")).toLongLong();
        return ns < 0 ? -1.0 : ns / 1e6;
    };
    r.switchMs = msOrNone(6);
    r.sidesMs = msOrNone(7);
    return r;
}

} // namespace

// Times of the paints of one widget.
class PaintTimes : public QObject
{
public:
    PaintTimes(QWidget* widget, const QElapsedTimer& clock)
        : m_clock(clock)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            times.push_back(m_clock.nsecsElapsed());
            values.push_back(static_cast<QProgressBar*>(watched)->value());
        }
        return false;
    }
    std::vector<qint64> times;
    std::vector<int> values; // what the bar showed

private:
    const QElapsedTimer& m_clock;
};

// A board of `pins` tiny pins on a grid, a thousand to a part, all on one
// net, in as few bytes as the format allows: millions of pins within the
// reader's file size.
QByteArray tinyPins(int pins)
{
    QByteArray parts;
    QByteArray lines;
    lines.reserve(qsizetype(pins) * 18);
    for (int pin = 0; pin < pins; ++pin) {
        const int part = pin / 1000 + 1;
        if (pin % 1000 == 0)
            parts.append("U" + QByteArray::number(part) + " 5 0\n");
        lines.append(QByteArray::number(pin % 10000) + ' ' + QByteArray::number(pin / 10000) + " 1 "
                     + QByteArray::number(part) + " N\n");
    }
    return "Format:\n0 0\n10000 0\n10000 1000\n0 1000\n\nParts:\n" + parts + "\nPins:\n" + lines;
}

int progressFigures(int argc, char* argv[], const QStringList& pinCounts)
{
    nameApplication();
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    QWidget window;
    BoardView* view = showBoardView(window);
    QString refusal;
    QObject::connect(view, &BoardView::boardFileProblems, view,
                     [&refusal](const QString&, const QString& problems, bool nothingRead) {
                         if (nothingRead)
                             refusal = problems;
                     });
    std::printf("memory budget of this machine: %lld MiB\n",
                static_cast<long long>(Util::memoryBudget() >> 20));
    for (const QString& count : pinCounts) {
        const int pins = count.toInt();
        const QString path = dir.filePath(QStringLiteral("big.brd"));
        const QByteArray text = tinyPins(pins);
        BrdWriter::writeFile(path, text);
        refusal.clear();
        QElapsedTimer clock;
        PaintTimes paints(view->progressOverlay()->progressBar, clock);
        clock.start();
        const bool loaded = view->LoadFileBRD(path);
        const qint64 endNs = clock.nsecsElapsed();
        // The longest wait, and the bar's value (of its maximum) before it
        // and after it (-1: the start or the end of the load).
        qint64 longest = 0, last = 0;
        int from = -1, to = -1;
        for (size_t i = 0; i <= paints.times.size(); ++i) {
            const qint64 at = i < paints.times.size() ? paints.times[i] : endNs;
            if (at - last > longest) {
                longest = at - last;
                from = i > 0 ? paints.values[i - 1] : -1;
                to = i < paints.values.size() ? paints.values[i] : -1;
            }
            last = at;
        }
        std::printf("%d pins (%.1f MB file): %s after %.1f s; the progress bar painted %d times, "
                    "longest wait between paints %.0f ms, from %d to %d of %d (goal < 1000 ms)\n",
                    pins, text.size() / 1e6,
                    loaded ? "loaded" : qPrintable(QStringLiteral("refused (%1)").arg(refusal)),
                    endNs / 1e9, int(paints.times.size()), longest / 1e6, from, to,
                    view->progressOverlay()->progressBar->maximum());
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--one") == 0)
        return loadOne(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && qstrcmp(argv[1], "--progress") == 0) {
        QStringList counts;
        for (int i = 2; i < argc; ++i)
            counts << QString::fromLocal8Bit(argv[i]);
        return progressFigures(argc, argv, counts);
    }

    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir temporary;
    const QStringList args = QCoreApplication::arguments();
    const int keep = args.indexOf(QStringLiteral("--keep"));
    const QDir dir(keep > 0 && keep + 1 < args.size() ? args.at(keep + 1) : temporary.path());
    if (!temporary.isValid() || !dir.exists()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    struct Kind {
        const char* name;
        QByteArray (*make)(int);
    };
    const Kind kinds[] = {
        {"ordinary parts", &BrdWriter::syntheticBoard},
        {"spread-out parts", &BrdWriter::spreadOutParts},
        {"a net per pin", &BrdWriter::manyNets},
    };
    // Panels of 10 by 10 and 20 by 20 boards of 2,240 pins: the big
    // real-world cases.
    struct Panel {
        int n;
        double goalMs;
        double goalMiB;
    };
    for (const Panel& panel : {Panel{10, 2000, 600}, Panel{20, 8000, 2560}}) {
        const QString path = dir.filePath(QStringLiteral("tiled-%1x%1.brd").arg(panel.n));
        const QByteArray text = BrdWriter::tiledBoard(2240, panel.n, panel.n);
        BrdWriter::writeFile(path, text);
        const Result r = runChild(path);
        if (!r.ok) {
            std::printf("tiled %d by %d (%.1f MB file): %s\n", panel.n, panel.n, text.size() / 1e6,
                        qPrintable(r.failure));
        } else {
            std::printf("tiled %d by %d (%.1f MB file, %d records): loaded and drawn in %.0f ms "
                        "(goal < %.0f ms); resident %.1f MiB after (goal < %.0f MiB), peak %.1f "
                        "MiB\n",
                        panel.n, panel.n, text.size() / 1e6, r.records, r.drawnMs, panel.goalMs,
                        r.afterMiB, panel.goalMiB, r.peakMiB);
            std::printf("tiled %d by %d, slowest of %d: to another window and back %.3f ms, one "
                        "side and back %.3f ms (goal < %.0f ms each; -1: the window could not be "
                        "activated)\n",
                        panel.n, panel.n, SwitchRounds, r.switchMs, r.sidesMs, SwitchGoalMs);
        }
    }
    if (args.contains(QStringLiteral("--tiled")))
        return 0;

    const int sizes[] = {10000, 30000, 100000};
    std::printf("goal: time and peak memory per pin at 100k within 1.5 times those at 10k "
                "(linear); every load bounded; the reader's estimate (est) at or above what "
                "each further pin costs and at most 20%% above, so its budget refuses a board "
                "before memory runs out and only then\n");
    const auto pathOf = [&dir](const Kind& kind, int pins) {
        return dir.filePath(QStringLiteral("%1-%2.brd").arg(QLatin1String(kind.name)).arg(pins));
    };
    QHash<QString, qint64> fileSizes;
    for (const Kind& kind : kinds) {
        for (int pins : sizes) {
            const QByteArray text = kind.make(pins);
            BrdWriter::writeFile(pathOf(kind, pins), text);
            fileSizes.insert(pathOf(kind, pins), text.size());
        }
    }
    for (const Kind& kind : kinds) {
        double firstUs = 0;
        double firstBytes = 0;
        double firstPeakMiB = 0;
        for (int pins : sizes) {
            const QString path = pathOf(kind, pins);
            const double fileMB = fileSizes.value(path) / 1e6;
            const Result r = runChild(path);
            if (!r.ok) {
                std::printf("%-16s %6d pins (%5.1f MB file): %s\n", kind.name, pins, fileMB,
                            qPrintable(r.failure));
                continue;
            }
            const double usPerPin = r.drawnMs * 1000.0 / pins;
            const double bytesPerPin = (r.peakMiB - r.startMiB) * 1048576.0 / pins;
            // What the reader's memory budget reckons this board will take.
            BRDFileParser parser;
            parser.loadFromFile(path);
            const double estimatePerPin = double(parser.estimatedMemory()) / pins;
            if (pins == sizes[0]) {
                firstUs = usPerPin;
                firstBytes = bytesPerPin;
            }
            std::printf("%-16s %6d pins (%5.1f MB file, %7d records): load %7.0f ms, drawn %7.0f "
                        "ms = %6.1f us/pin (x%.2f); peak %7.1f MiB, %6.0f B/pin above start "
                        "(x%.2f), est %6.0f B/pin\n",
                        kind.name, pins, fileMB, r.records, r.loadMs, r.drawnMs, usPerPin,
                        firstUs > 0 ? usPerPin / firstUs : 0.0, r.peakMiB, bytesPerPin,
                        firstBytes > 0 ? bytesPerPin / firstBytes : 0.0, estimatePerPin);
            if (pins == sizes[0]) {
                firstPeakMiB = r.peakMiB;
            } else if (pins == sizes[2] && firstPeakMiB > 0) {
                // Fixed costs (libraries, first pages) drop out of the
                // difference: what the budget must reckon with per pin.
                const double marginal =
                    (r.peakMiB - firstPeakMiB) * 1048576.0 / (sizes[2] - sizes[0]);
                const double ratio = estimatePerPin / marginal;
                std::printf("%-16s each further pin: %6.0f B measured, %6.0f B estimated = x%.2f "
                            "(goal x1.00 to x1.20: %s)\n",
                            kind.name, marginal, estimatePerPin, ratio,
                            ratio < 1.0   ? "SHORT"
                            : ratio > 1.2 ? "too high"
                                          : "met");
            }
        }
    }
    return 0;
}
