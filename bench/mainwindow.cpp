// Click to drawn through the real window: the program starts as a user runs
// it, the catalog tab holding the largest built-in board is opened, its
// button is clicked, and the time runs until boardLoaded and then until both
// side views have painted the new board. The largest board is a tablet, whose
// catalog panel stays open over the board after the click; the benchmark
// closes it at boardLoaded, as the window does itself for a phone.
//
// Run under xvfb-run (an X server, as on a desktop):
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_mainwindow [runs]
// Each run is a process of its own that starts the program and clicks once,
// into a fresh window (the board view benchmark measures loads over a shown
// board). Network requests of the program go to a closed port on 127.0.0.1.

#include "app/mainwindow.h"
#include "app/app.h"
#include "app/startup.h"
#include "benchsupport.h"
#include "board/boarddrawing.h"
#include "board/boardview.h"
#include "core/catalog.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaywelcome.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

constexpr double GoalMs = 1200;

// Counts paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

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

double rssMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / 1048576.0 : 0;
}

// The catalog button of the board, after opening the side tab that holds it.
QPushButton* openCatalogButton(MainWindow* window, const QString& title)
{
    FancyTabBar* tabs = window->tabWidget()->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        // Only the catalog tabs: another opens a file dialog.
        if (tabs->tabText(i) != QLatin1String("Phones")
            && tabs->tabText(i) != QLatin1String("Tablets"))
            continue;
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
        for (int wait = 0; wait < 40; ++wait) {
            for (QPushButton* b : window->findChildren<QPushButton*>()) {
                if (b->text() == title && b->isVisible()) {
                    QTest::qWait(400); // the panel slides open
                    return b;
                }
            }
            QTest::qWait(10);
        }
    }
    return nullptr;
}

// One click into a fresh window; prints "<loaded ms> <drawn ms> <RSS MiB>".
int child()
{
    MainWindow* window = Norvane::app()->mainWindow();
    window->resize(1400, 900);
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    if (OverlayWelcome* welcome = window->overlayWelcome(); welcome->isVisible())
        QTest::mouseClick(welcome->startButton(), Qt::LeftButton);

    const NorvaneFile* board = largestBoard();
    QPushButton* button = openCatalogButton(window, board->title);
    if (!button) {
        std::fprintf(stderr, "no catalog button for %s\n", qPrintable(board->title));
        return 1;
    }
    BoardView* view = window->boardView();
    PaintCounter counters[2];
    for (int side = 0; side < 2; ++side)
        view->drawing(BoardSide(side))->viewport()->installEventFilter(&counters[side]);
    std::fprintf(stderr, "board \"%s\"; side views use %s; OpenGL renderer \"%s\"\n",
                 qPrintable(board->title),
                 view->drawing(SideA)->usesOpenGL() ? "OpenGL" : "raster drawing",
                 qPrintable(BoardDrawing::openGLRenderer()));

    bool loaded = false;
    double loadedMs = 0;
    QElapsedTimer timer;
    QObject::connect(view, &BoardView::boardLoaded, view, [&] {
        loaded = true;
        loadedMs = BenchKit::msSince(timer);
        counters[0].paints = counters[1].paints = 0;
        window->tabWidget()->fastCloseCurrentTab();
    });
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // Until both sides painted after the load; a paint runs inside
    // processEvents, so the time after it includes the whole paint.
    while (!(loaded && counters[0].paints > 0 && counters[1].paints > 0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (timer.elapsed() > 60000) {
            std::fprintf(stderr, "no board drawn within a minute (loaded %d, paints %d and %d)\n",
                         int(loaded), counters[0].paints, counters[1].paints);
            return 1;
        }
    }
    const double drawnMs = BenchKit::msSince(timer);
    // BENCH_SHOT=file.png keeps what the screen showed then.
    if (!qEnvironmentVariableIsEmpty("BENCH_SHOT"))
        window->screen()->grabWindow(window->winId()).save(qEnvironmentVariable("BENCH_SHOT"));
    std::printf("%.1f %.1f %.1f\n", loadedMs, drawnMs, rssMiB());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) {
        // Fresh settings and data, and no way out of the machine.
        QTemporaryDir home;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, home.filePath(QString::fromLatin1(name)).toLocal8Bit());
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy"})
            qputenv(name, "http://127.0.0.1:9");
        qunsetenv("no_proxy");
        int appArgc = 1;
        Norvane::prepareProcess();
        Norvane::App app(appArgc, argv);
        app.start();
        return child();
    }

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    std::vector<double> loads, drawn, rss;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        const QList<QByteArray> f = process.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 3)
            return 1;
        loads.push_back(f[0].toDouble());
        drawn.push_back(f[1].toDouble());
        rss.push_back(f[2].toDouble());
        std::printf(
            "run %d: boardLoaded after %.1f ms, both sides drawn after %.1f ms (goal < %.0f ms), "
            "resident %.1f MiB\n",
            i + 1, loads.back(), drawn.back(), GoalMs, rss.back());
    }
    std::printf("click to both sides drawn, largest built-in board, real window: median %.1f ms "
                "over %d runs "
                "(goal < %.0f ms); boardLoaded median %.1f ms; resident memory median %.1f MiB\n",
                BenchKit::median(drawn), runs, GoalMs, BenchKit::median(loads),
                BenchKit::median(rss));
    return 0;
}
