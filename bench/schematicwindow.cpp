// The schematic window as the main window drives it, on a generated
// 150-page schematic made by QPdfWriter (A3 sheets of 3,000 words in 6-point
// type over a grid of lines) that names the part U4711 once, on page 140:
//
//   - pin search to the outline: the window's pin search for "U4711-3"
//     until the view has outlined the hit (the search runs on the
//     document's thread and its findFinished reaches the view); beside it
//     the outline painted, the page's image painted under it (it follows
//     from the render thread) and the GUI thread's longest stall; first on a
//     freshly opened file (goal under 1 s), then further pin searches of
//     parts named on pages 140, 75 and 5 (goal under 100 ms each), at once
//     after the first, while the document may still build its pages' text
//     in the background, and again once that is done (the engine keeps page
//     texts while the file is open, within its own memory ceiling); and the
//     first pin search on a file opened a while before, its background text
//     done;
//   - a generated file of 25,000 small pages naming Q42 on page 2 only: the
//     GUI thread's longest stall while a pin search reads nearly every
//     page, on the freshly opened file and once its text is built (goal
//     under 100 ms), and a pin search replacing one still running;
//   - hovering and zooming: over a dense page of the freshly opened
//     schematic, while its pages render and the background reads their
//     text, 1,200 mouse moves and a zoom step every 50 of them; every
//     handled move, zoom step and turn of the event loop timed on the GUI
//     thread (goal: 99 in 100 under 16 ms);
//   - docking: from a move of the main window to the schematic window's own
//     move event (median of 200 moves; goal under 5 ms). It needs a screen
//     with room beside the main window, as an X server gives (Xvfb
//     1920x1080); offscreen's 800x600 has none, so the schematic window
//     stays at the screen's edge and the figure is skipped with a word.
//
//   bench_schematicwindow [--rounds N]
//
// Run with QT_QPA_PLATFORM=offscreen, or under an X server for every
// figure. The main window's start-up requests are sent to a closed port on
// 127.0.0.1.

#include "app/app.h"
#include "app/mainwindow.h"
#include "benchsupport.h"
#include "pdf/pdftoolbar.h"
#include "pdf/pdfwindow.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfview.h"
#include "pdf/qpdfview_p.h"
#include "pdftestfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kPages = 150;

// The parts a pin search looks for, and the page (from 0) naming each.
const QList<QPair<QString, int>> kParts = {
    {QStringLiteral("U4711"), 139}, {QStringLiteral("Q8802"), 74}, {QStringLiteral("L9903"), 4}};

bool writeSchematic(const QString& path)
{
    return BenchKit::writeTextSheets(path, kPages, true, [](QPainter& painter, int page) {
        for (const auto& part : kParts) {
            if (part.second == page)
                painter.drawText(QPointF(600, 830), part.first + QStringLiteral(" PMU"));
        }
    });
}

class Watch : public QObject
{
public:
    QEvent::Type type;
    int seen = 0;
    explicit Watch(QEvent::Type t)
        : type(t)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            ++seen;
        return false;
    }
};

// Searches the pin and runs the loop until its hit is outlined (the
// document's findFinished has reached the view, which outlines the hit),
// until that outline is painted, and then until the page's image is painted
// under it; the times in ms, or -1. `stall` is the longest the GUI thread
// went without turning the event loop meanwhile, the search's start
// included.
struct PinTimes {
    double outlined = -1;
    double outline = -1;
    double image = -1;
    double stall = -1;
};

PinTimes pinSearch(PdfWindow& pdf, const QString& pin, int page, int timeoutMs = 60000)
{
    QPdfViewPrivate* d = QPdfViewPrivate::get(pdf.view());
    Watch paints(QEvent::Paint);
    pdf.view()->viewport()->installEventFilter(&paints);
    PinTimes times;
    QElapsedTimer timer;
    int paintsAtOutline = -1;
    // Connected after the view, so the view has taken the hits in by now.
    QObject context;
    QObject::connect(pdf.document(), &QPdfDocument::findFinished, &context, [&] {
        if (times.outlined < 0 && d->selection.page == page && d->selectionRect.isValid()) {
            times.outlined = BenchKit::msSince(timer);
            paintsAtOutline = paints.seen;
        }
    });
    timer.start();
    pdf.findText(pin);
    times.stall = BenchKit::msSince(timer);
    int paintsAfterImage = -1;
    while (timer.elapsed() < timeoutMs) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        times.stall = std::max(times.stall, BenchKit::msSince(turn));
        if (paintsAtOutline < 0)
            continue;
        if (times.outline < 0 && paints.seen > paintsAtOutline)
            times.outline = BenchKit::msSince(timer);
        if (times.outline >= 0 && d->pageIsDrawn(page)) {
            if (paintsAfterImage < 0)
                paintsAfterImage = paints.seen;
            pdf.view()->viewport()->repaint();
            if (paints.seen > paintsAfterImage) {
                times.image = BenchKit::msSince(timer);
                return times;
            }
        }
    }
    return PinTimes();
}

// Hovering and zooming over a dense page of a freshly opened file, while
// its pages render and the background reads their text: every handled
// mouse move, zoom step and turn of the event loop timed on the GUI thread.
// The stalls in ms, or empty when the file did not open.
std::vector<double> hoverAndZoomStalls(PdfWindow& pdf, const QString& path)
{
    pdf.unload();
    pdf.loadAndShowPdf(path);
    QElapsedTimer opening;
    opening.start();
    while (pdf.document()->status() == QPdfDocument::Loading && opening.elapsed() < 60000)
        QCoreApplication::processEvents();
    if (pdf.document()->status() != QPdfDocument::Ready)
        return {};
    QWidget* viewport = pdf.view()->viewport();
    std::vector<double> stalls;
    auto timed = [&stalls](const std::function<void()>& step) {
        QElapsedTimer timer;
        timer.start();
        step();
        stalls.push_back(BenchKit::msSince(timer));
    };
    constexpr int kSteps = 1200;
    for (int i = 0; i < kSteps; ++i) {
        // Across the viewport in a zigzag, over words and the grid between.
        const QPoint at(20 + (i * 37) % qMax(1, viewport->width() - 40),
                        20 + (i * 23) % qMax(1, viewport->height() - 40));
        timed([&] {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
        });
        // Four steps in, four out, every 50 moves: tiles of new sizes render.
        if (i % 50 == 25)
            timed([&] {
                PdfToolBar* bar = pdf.pdfToolBar();
                ((i / 50) % 8 < 4 ? bar->zoomInButton() : bar->zoomOutButton())->click();
            });
        timed([] { QCoreApplication::processEvents(); });
    }
    return stalls;
}

// A file of many small pages naming part Q42 on its second page only: a
// pin search (from the last page down) reads nearly every page.
constexpr int kLargePages = 25000;

// From a move of the main window to the schematic window's own move, 200
// times; false when the schematic window does not follow.
bool benchDocking(MainWindow& main, PdfWindow& pdf)
{
    Watch moves(QEvent::Move);
    pdf.installEventFilter(&moves);
    std::vector<double> docks;
    for (int i = 0; i < 200; ++i) {
        const int before = moves.seen;
        const QPoint to(10 + (i % 2) * 37, 10 + (i % 3) * 11);
        QElapsedTimer timer;
        timer.start();
        main.move(to);
        while (moves.seen == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (moves.seen == before) {
            std::fprintf(stderr, "the schematic window did not follow\n");
            return false;
        }
        docks.push_back(BenchKit::msSince(timer));
    }
    std::printf(
        "docking, main window move to schematic window move:    %8.3f ms (median of 200; slowest "
        "%.3f ms)   goal < 5 ms\n",
        BenchKit::median(docks), *std::max_element(docks.begin(), docks.end()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray deadEnd = "http://127.0.0.1:9";
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qputenv(name, deadEnd);
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    // Not started: the bench makes its own main window.
    Norvane::App app(argc, argv);
    int rounds = 3;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at >= 0 && at + 1 < args.size())
        rounds = qMax(1, args.at(at + 1).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schematic.pdf"));
    if (!dir.isValid() || !writeSchematic(path)) {
        std::fprintf(stderr, "could not write the schematic\n");
        return 1;
    }

    MainWindow main(nullptr);
    main.resize(1000, 700);
    main.move(0, 0);
    main.show();
    PdfWindow& pdf = *main.pdfWindow();

    std::vector<PinTimes> firsts;
    std::vector<std::vector<PinTimes>> further(kParts.size());
    std::vector<std::vector<PinTimes>> settled(kParts.size());
    std::vector<double> backgrounds;
    std::vector<PinTimes> firstsLater;
    auto searchParts = [&pdf](std::vector<std::vector<PinTimes>>& into) {
        for (int i = 0; i < kParts.size(); ++i) {
            const PinTimes ms =
                pinSearch(pdf, kParts.at(i).first + QStringLiteral("-1"), kParts.at(i).second);
            if (ms.image < 0) {
                std::fprintf(stderr, "pin search for %s failed\n", qPrintable(kParts.at(i).first));
                return false;
            }
            into[size_t(i)].push_back(ms);
        }
        return true;
    };
    for (int r = 0; r < rounds; ++r) {
        pdf.unload();
        QElapsedTimer opened;
        opened.start();
        pdf.loadAndShowPdf(path);
        QCoreApplication::processEvents();
        const PinTimes first =
            pinSearch(pdf, kParts.first().first + QStringLiteral("-3"), kParts.first().second);
        if (first.image < 0) {
            std::fprintf(stderr, "the first pin search never showed its hit\n");
            return 1;
        }
        firsts.push_back(first);
        // At once after the first, while the background may still build
        // the pages' text; then again once it is done.
        if (!searchParts(further))
            return 1;
        if (BenchKit::waitForPdfText() < 0) {
            std::fprintf(stderr, "the background text never finished\n");
            return 1;
        }
        backgrounds.push_back(BenchKit::msSince(opened));
        if (!searchParts(settled))
            return 1;

        // The usual course: the file opens with the board, and the first
        // pin is clicked a while later, once the background text is done.
        pdf.unload();
        pdf.loadAndShowPdf(path);
        QCoreApplication::processEvents();
        if (BenchKit::waitForPdfText() < 0) {
            std::fprintf(stderr, "the background text never finished\n");
            return 1;
        }
        const PinTimes later =
            pinSearch(pdf, kParts.first().first + QStringLiteral("-3"), kParts.first().second);
        if (later.image < 0) {
            std::fprintf(stderr, "the first pin search never showed its hit\n");
            return 1;
        }
        firstsLater.push_back(later);
    }
    auto medianOf = [](const std::vector<PinTimes>& times, double PinTimes::*field) {
        std::vector<double> values;
        for (const PinTimes& t : times)
            values.push_back(t.*field);
        return BenchKit::median(values);
    };
    // "outline": the hit outlined in the view; "painted": that outline on
    // screen; "image": the page's image under it.
    auto print = [&medianOf](const char* what, const std::vector<PinTimes>& times, int goal) {
        std::printf("%-56s %8.1f ms   goal < %d ms (painted %.1f ms, page image %.1f ms, "
                    "GUI thread stall %.1f ms)\n",
                    what, medianOf(times, &PinTimes::outlined), goal,
                    medianOf(times, &PinTimes::outline), medianOf(times, &PinTimes::image),
                    medianOf(times, &PinTimes::stall));
    };
    std::printf("%d pages, part U4711 on page 140; median of %d rounds\n", kPages, rounds);
    print("pin search to the outline, first on a fresh file:", firsts, 1000);
    for (int i = 0; i < kParts.size(); ++i) {
        const QByteArray what =
            QStringLiteral("pin search to the outline at once, part on page %1:")
                .arg(kParts.at(i).second + 1)
                .toUtf8();
        print(what.constData(), further[size_t(i)], 100);
    }
    std::printf("%-56s %8.1f ms from open\n",
                "background text of every page done:", BenchKit::median(backgrounds));
    print("first pin search once the background text is done:", firstsLater, 1000);
    for (int i = 0; i < kParts.size(); ++i) {
        const QByteArray what =
            QStringLiteral("pin search to the outline, text done, part on page %1:")
                .arg(kParts.at(i).second + 1)
                .toUtf8();
        print(what.constData(), settled[size_t(i)], 100);
    }

    // Hovering and zooming while pages render and their text is read.
    std::vector<double> stalls;
    std::vector<double> roundWorst;
    for (int r = 0; r < rounds; ++r) {
        const std::vector<double> round = hoverAndZoomStalls(pdf, path);
        if (round.empty()) {
            std::fprintf(stderr, "the schematic did not open\n");
            return 1;
        }
        roundWorst.push_back(*std::max_element(round.begin(), round.end()));
        stalls.insert(stalls.end(), round.begin(), round.end());
        BenchKit::waitForPdfText();
    }
    std::sort(stalls.begin(), stalls.end());
    const double p99 = stalls[std::min(stalls.size() - 1, stalls.size() * 99 / 100)];
    std::printf("%-56s %8.1f ms   goal < 16 ms (p99 of %zu steps; median %.2f ms, longest %.1f "
                "ms, longest per round median %.1f ms)\n",
                "GUI stall hovering and zooming during renders and text:", p99, stalls.size(),
                BenchKit::median(stalls), stalls.back(), BenchKit::median(roundWorst));

    // A file of very many pages: the search takes long, the window must
    // not stand still meanwhile.
    const QString largePath = dir.filePath(QStringLiteral("large.pdf"));
    {
        QFile large(largePath);
        if (!large.open(QIODevice::WriteOnly)
            || large.write(PdfTestFiles::manyPagesPdf(kLargePages, {{1, "Q42 supply"}})) < 0) {
            std::fprintf(stderr, "could not write the large file\n");
            return 1;
        }
    }
    std::vector<PinTimes> largeFresh;
    std::vector<PinTimes> largeSettled;
    std::vector<double> largeReplaced;
    for (int r = 0; r < rounds; ++r) {
        pdf.unload();
        pdf.loadAndShowPdf(largePath);
        QElapsedTimer opening;
        opening.start();
        while (pdf.document()->status() == QPdfDocument::Loading && opening.elapsed() < 120000)
            QCoreApplication::processEvents();
        if (pdf.document()->status() != QPdfDocument::Ready) {
            std::fprintf(stderr, "the large file did not open\n");
            return 1;
        }
        const PinTimes fresh = pinSearch(pdf, QStringLiteral("Q42-1"), 1, 600000);
        if (BenchKit::waitForPdfText(600000) < 0) {
            std::fprintf(stderr, "the background text never finished\n");
            return 1;
        }
        const PinTimes done = pinSearch(pdf, QStringLiteral("Q42-2"), 1, 600000);
        if (fresh.image < 0 || done.image < 0) {
            std::fprintf(stderr, "the pin search in the large file failed\n");
            return 1;
        }
        largeFresh.push_back(fresh);
        largeSettled.push_back(done);
        // A pin clicked while the search for the one before runs: the
        // older is given up on the GUI thread.
        pdf.findText(QStringLiteral("Q42-3"));
        for (int turn = 0; turn < 50; ++turn)
            QCoreApplication::processEvents();
        QElapsedTimer replace;
        replace.start();
        pdf.findText(QStringLiteral("Q42-4"));
        largeReplaced.push_back(BenchKit::msSince(replace));
        pdf.document()->cancelFind();
    }
    auto printLarge = [&medianOf](const char* what, const std::vector<PinTimes>& times) {
        double slowest = 0;
        for (const PinTimes& t : times)
            slowest = std::max(slowest, t.stall);
        std::printf("%-56s %8.1f ms   goal < 100 ms (slowest round %.1f ms; hit outlined after "
                    "%.0f ms)\n",
                    what, medianOf(times, &PinTimes::stall), slowest,
                    medianOf(times, &PinTimes::outlined));
    };
    std::printf("%d pages, part Q42 on page 2 only; median of %d rounds\n", kLargePages, rounds);
    printLarge("longest GUI thread stall in a pin search, fresh file:", largeFresh);
    printLarge("longest GUI thread stall in a pin search, text done:", largeSettled);
    std::printf(
        "%-56s %8.1f ms   goal < 100 ms\n",
        "pin search replacing a running one, call returns in:", BenchKit::median(largeReplaced));

    // Docking
    const QRect available = main.screen()->availableGeometry();
    if (available.width() < main.frameGeometry().width() + 16 + pdf.frameGeometry().width())
        std::printf("docking: skipped, the %dx%d screen leaves no room beside the main window "
                    "(run under an X server)\n",
                    available.width(), available.height());
    else if (!benchDocking(main, pdf))
        return 1;
    return 0;
}
