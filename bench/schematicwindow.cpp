// The schematic window as the main window drives it, on a generated
// 150-page schematic made by QPdfWriter (A3 sheets of 3,000 words in 6-point
// type over a grid of lines) that names the part U4711 once, on page 140:
//
//   - pin click to outlined hit painted: the window's pin search for
//     "U4711-3" until the outline is painted on its page (the page's image
//     follows from the render thread; its time is printed beside); first on a freshly
//     opened file (goal under 1 s), then further pin searches of parts named
//     on pages 140, 75 and 5 (goal under 100 ms each), at once after the
//     first, while the document may still build its pages' text in the
//     background, and again once that is done (the engine keeps page texts
//     while the file is open, within its own memory ceiling); and the first
//     pin search on a file opened a while before, its background text done;
//   - docking: from a move of the main window to the schematic window's own
//     move event (median of 200 moves; goal under 5 ms).
//
//   bench_schematicwindow [--rounds N]
//
// Run with QT_QPA_PLATFORM=offscreen. The main window's start-up requests
// are sent to a closed port on 127.0.0.1.

#include "app/app.h"
#include "app/mainwindow.h"
#include "benchsupport.h"
#include "pdf/pdfwindow.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfview.h"
#include "pdf/qpdfview_p.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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

// Searches the pin and runs the loop until the outline is painted on its
// page, and then until the page's image is painted under it; the times in
// ms, or -1.
struct PinTimes {
    double outline = -1;
    double image = -1;
};

PinTimes pinSearch(PdfWindow& pdf, const QString& pin, int page)
{
    QPdfViewPrivate* d = QPdfViewPrivate::get(pdf.view());
    Watch paints(QEvent::Paint);
    pdf.view()->viewport()->installEventFilter(&paints);
    PinTimes times;
    QElapsedTimer timer;
    timer.start();
    const int paintsBefore = paints.seen;
    pdf.findText(pin);
    int paintsAfterImage = -1;
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents();
        if (d->selection.page != page || !d->viewport.intersects(d->selectionRect))
            continue;
        // Any paint after the search draws the outline.
        if (times.outline < 0 && paints.seen > paintsBefore)
            times.outline = BenchKit::msSince(timer);
        if (d->pageIsDrawn(page)) {
            if (paintsAfterImage < 0)
                paintsAfterImage = paints.seen;
            pdf.view()->viewport()->repaint();
            if (paints.seen > paintsAfterImage) {
                times.image = BenchKit::msSince(timer);
                if (times.outline < 0)
                    times.outline = times.image;
                return times;
            }
        }
    }
    return PinTimes();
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

    std::vector<double> firsts;
    std::vector<double> firstImages;
    std::vector<std::vector<double>> further(kParts.size());
    std::vector<std::vector<double>> furtherImages(kParts.size());
    std::vector<std::vector<double>> settled(kParts.size());
    std::vector<std::vector<double>> settledImages(kParts.size());
    std::vector<double> backgrounds;
    std::vector<double> firstsLater;
    auto searchParts = [&pdf](std::vector<std::vector<double>>& into,
                              std::vector<std::vector<double>>& images) {
        for (int i = 0; i < kParts.size(); ++i) {
            const PinTimes ms =
                pinSearch(pdf, kParts.at(i).first + QStringLiteral("-1"), kParts.at(i).second);
            if (ms.image < 0) {
                std::fprintf(stderr, "pin search for %s failed\n", qPrintable(kParts.at(i).first));
                return false;
            }
            into[size_t(i)].push_back(ms.outline);
            images[size_t(i)].push_back(ms.image);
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
        firsts.push_back(first.outline);
        firstImages.push_back(first.image);
        // At once after the first, while the background may still build
        // the pages' text; then again once it is done.
        if (!searchParts(further, furtherImages))
            return 1;
        if (BenchKit::waitForPdfText() < 0) {
            std::fprintf(stderr, "the background text never finished\n");
            return 1;
        }
        backgrounds.push_back(BenchKit::msSince(opened));
        if (!searchParts(settled, settledImages))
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
        firstsLater.push_back(later.outline);
    }
    std::printf("%d pages, part U4711 on page 140; median of %d rounds\n", kPages, rounds);
    std::printf(
        "pin click to outlined hit painted, first on a fresh file: %8.1f ms   goal < 1000 ms"
        " (page image %.1f ms)\n",
        BenchKit::median(firsts), BenchKit::median(firstImages));
    for (int i = 0; i < kParts.size(); ++i) {
        std::printf(
            "further pin search at once, part on page %3d:          %8.1f ms   goal < 100 ms"
            " (page image %.1f ms)\n",
            kParts.at(i).second + 1, BenchKit::median(further[size_t(i)]),
            BenchKit::median(furtherImages[size_t(i)]));
    }
    std::printf("background text of every page done:                     %8.1f ms from open\n",
                BenchKit::median(backgrounds));
    std::printf(
        "first pin search once the background text is done:      %8.1f ms   goal < 1000 ms\n",
        BenchKit::median(firstsLater));
    for (int i = 0; i < kParts.size(); ++i) {
        std::printf(
            "further pin search, background done, part on page %3d: %8.1f ms   goal < 100 ms"
            " (page image %.1f ms)\n",
            kParts.at(i).second + 1, BenchKit::median(settled[size_t(i)]),
            BenchKit::median(settledImages[size_t(i)]));
    }

    // Docking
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
            return 1;
        }
        docks.push_back(BenchKit::msSince(timer));
    }
    std::printf(
        "docking, main window move to schematic window move:    %8.3f ms (median of 200; slowest "
        "%.3f ms)   goal < 5 ms\n",
        BenchKit::median(docks), *std::max_element(docks.begin(), docks.end()));
    return 0;
}
