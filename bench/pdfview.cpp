// The schematic view as a technician meets it, on a generated 150-page
// schematic made by QPdfWriter (A3 landscape sheets, each with 3,000 words in
// 6-point type and a grid of lines) and, when given, on a PDF of your own:
//
//   - open to first page painted: load() until the viewport has painted the
//     first page's image (median of rounds), while the document builds its
//     pages' text in the background; goal under 300 ms;
//   - scroll page by page from the first page to the last: the time from
//     each scroll until every newly visible page is rendered and painted, per
//     newly rendered page, beside what one more page costs pdftoppm at the
//     same resolution (its run over all pages less its run over one page,
//     divided by the rest); goal: a ratio of 1.2 or less;
//   - the pointer moving over a dense page: the view's word lookup per move
//     (the first move on a page, which builds its text, and the median of
//     500 moves); goal under 2 ms median;
//   - peak memory (VmHWM) after one and after three scroll passes, and the
//     resident memory after them: bounded by the page cache, not growing with
//     the passes;
//   - zoom steps (x sqrt 2) on a dense page from 1 to 16 and back: the
//     repaint right after each step (goal under 100 ms), the time until the
//     view is sharp again, and resident memory at every zoom (goal: bounded,
//     the image cache within its ceiling).
//
//   bench_pdfview [--rounds N] [file.pdf]
//
// Run with QT_QPA_PLATFORM=offscreen.

#include "benchsupport.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfpagerenderer.h"
#include "pdf/qpdfview.h"
#include "pdf/qpdfview_p.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPages = 150;

bool writeSchematic(const QString& path)
{
    return BenchKit::writeTextSheets(path, kPages, true);
}

long statusKb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Counts the viewport's paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Bench {
    QPdfView view;
    QPdfDocument doc;
    PaintCounter counter;
    QPdfViewPrivate* d = nullptr;

    Bench()
    {
        d = QPdfViewPrivate::get(&view);
        view.resize(1200, 800);
        view.setPageMode(QPdfView::MultiPage);
        view.setZoomMode(QPdfView::CustomZoom);
        view.setZoomFactor(1.0);
        view.viewport()->installEventFilter(&counter);
        view.show();
        view.setDocument(&doc);
    }

    // Visible pages with no image yet.
    int missingVisiblePages() const
    {
        int missing = 0;
        for (auto it = d->documentLayout.pageGeometries.cbegin();
             it != d->documentLayout.pageGeometries.cend(); ++it) {
            if (it.value().intersects(d->viewport) && !d->pageIsDrawn(it.key()))
                ++missing;
        }
        return missing;
    }

    // Runs the event loop until every visible page is drawn from its image.
    bool settle()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (missingVisiblePages() == 0) {
                const int before = counter.paints;
                view.viewport()->repaint();
                if (counter.paints > before && missingVisiblePages() == 0)
                    return true;
            }
        }
        return false;
    }
};

bool measure(const QString& name, const QString& path, const QString& scratch, int rounds)
{
    std::printf("\n[%s] %lld bytes\n", qPrintable(name),
                static_cast<long long>(QFileInfo(path).size()));

    // Open to first page painted
    std::vector<double> opens;
    std::vector<double> loads;
    for (int r = 0; r < rounds; ++r) {
        Bench bench;
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        if (bench.doc.load(path) != QPdfDocument::NoError) {
            std::fprintf(stderr, "load failed\n");
            return false;
        }
        loads.push_back(BenchKit::msSince(timer));
        if (!bench.settle()) {
            std::fprintf(stderr, "first page never painted\n");
            return false;
        }
        opens.push_back(BenchKit::msSince(timer));
    }
    // Rendering is measured alone: the document's background text of every
    // page is done first.
    Bench bench;
    QElapsedTimer textTimer;
    textTimer.start();
    bench.doc.load(path);
    const double background = BenchKit::waitForPdfText() < 0 ? -1 : BenchKit::msSince(textTimer);
    const int pages = bench.doc.pageCount();
    const qreal dpi = bench.d->screenResolution * 72.0;
    std::printf("pages %d, viewport %dx%d, %.0f dpi\n", pages, bench.view.viewport()->width(),
                bench.view.viewport()->height(), dpi);
    std::printf(
        "open to first page painted:   %9.2f ms (median of %d; load() %.2f ms)   goal < 300 ms\n",
        BenchKit::median(opens), rounds, BenchKit::median(loads));
    std::printf("background text of every page: %8.1f ms from open\n", background);

    // Scroll page by page
    QPdfPageRenderer* renderer = bench.view.findChild<QPdfPageRenderer*>();
    int rendered = 0;
    QObject::connect(renderer, &QPdfPageRenderer::pageRendered, [&rendered] { ++rendered; });
    long peakAfterOne = 0;
    long rssAfterOne = 0;
    std::vector<double> perPage;
    double scrollTotal = 0;
    int scrollRendered = 0;
    for (int pass = 0; pass < 3; ++pass) {
        bench.view.verticalScrollBar()->setValue(0);
        bench.settle();
        for (int page = 1; page < pages; ++page) {
            const int before = rendered;
            QElapsedTimer timer;
            timer.start();
            bench.view.pageNavigation()->setCurrentPage(page);
            if (!bench.settle()) {
                std::fprintf(stderr, "page %d never painted\n", page + 1);
                return false;
            }
            const double ms = BenchKit::msSince(timer);
            const int fresh = rendered - before;
            if (pass == 0 && fresh > 0) {
                perPage.push_back(ms / fresh);
                scrollTotal += ms;
                scrollRendered += fresh;
            }
        }
        if (pass == 0) {
            peakAfterOne = statusKb("VmHWM:");
            rssAfterOne = statusKb("VmRSS:");
        }
    }
    const double oursPerPage = scrollTotal / std::max(1, scrollRendered);
    std::printf("scroll 1 to %d: %d pages rendered, %.2f ms each on average, median %.2f ms, "
                "slowest %.2f ms\n",
                pages, scrollRendered, oursPerPage, BenchKit::median(perPage),
                perPage.empty() ? 0.0 : *std::max_element(perPage.begin(), perPage.end()));

    // The same pages through the document alone: what the view adds is the
    // rest of the figure above.
    std::vector<double> direct;
    for (int page = 1; page < pages; page += std::max(1, pages / 20)) {
        const QSize size = bench.d->documentLayout.pageGeometries.value(page).size();
        QElapsedTimer timer;
        timer.start();
        const QImage image = bench.doc.render(page, size);
        direct.push_back(BenchKit::msSince(timer));
    }
    std::printf("document render alone: median %.2f ms a page (%d pages)\n",
                BenchKit::median(direct), int(direct.size()));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::printf("pdftoppm: not installed (poppler-utils)\n");
    } else {
        auto run = [&](int last) {
            QProcess process;
            QElapsedTimer timer;
            timer.start();
            process.start(pdftoppm,
                          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QString::number(last), path,
                           scratch + QStringLiteral("/ppm")});
            if (!process.waitForFinished(600000) || process.exitCode() != 0)
                return -1.0;
            return BenchKit::msSince(timer);
        };
        const double one = run(1);
        const double all = run(pages);
        if (one < 0 || all < 0) {
            std::fprintf(stderr, "pdftoppm failed\n");
            return false;
        }
        const double theirs = (all - one) / std::max(1, pages - 1);
        std::printf("pdftoppm -r %.0f: %.2f ms a page ((pages 1-%d less page 1) / %d)\n", dpi,
                    theirs, pages, pages - 1);
        std::printf("render ratio, average page:   %9.2f   goal <= 1.2\n", oursPerPage / theirs);
        std::printf("render ratio, median page:    %9.2f   goal <= 1.2\n",
                    BenchKit::median(perPage) / theirs);
        std::printf("document alone ratio:         %9.2f\n", BenchKit::median(direct) / theirs);
    }

    // Pointer moves over the middle page
    const int middle = pages / 2;
    bench.view.pageNavigation()->setCurrentPage(middle);
    bench.settle();
    const QRect g = bench.d->documentLayout.pageGeometries.value(middle).translated(
        -bench.d->viewport.topLeft());
    const QRect visible = g & QRect(QPoint(0, 0), bench.view.viewport()->size());
    std::vector<double> moves;
    double firstMove = 0;
    for (int i = 0; i < 501; ++i) {
        const QPoint pos(visible.left() + (i * 37) % std::max(1, visible.width()),
                         visible.top() + (i * 53) % std::max(1, visible.height()));
        QMouseEvent event(QEvent::MouseMove, pos, bench.view.viewport()->mapToGlobal(pos),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(bench.view.viewport(), &event);
        if (i == 0)
            firstMove = BenchKit::msSince(timer);
        else
            moves.push_back(BenchKit::msSince(timer));
    }
    std::printf("pointer move, first on page %d: %7.2f ms\n", middle + 1, firstMove);
    std::printf("pointer move, median of 500:  %9.3f ms (slowest %.3f ms)   goal < 2 ms\n",
                BenchKit::median(moves), *std::max_element(moves.begin(), moves.end()));

    std::printf("peak RSS after 1 pass:        %9.1f MB (resident %.1f MB)\n",
                peakAfterOne / 1024.0, rssAfterOne / 1024.0);
    std::printf(
        "peak RSS after 3 passes:      %9.1f MB (resident %.1f MB)   goal: no growth with passes\n",
        statusKb("VmHWM:") / 1024.0, statusKb("VmRSS:") / 1024.0);
    std::printf("page images cached: %d, %.1f MB (ceiling %.1f MB)\n",
                int(bench.d->tileCache.size()), bench.d->tileCacheBytes / 1048576.0,
                bench.d->tileCacheCeiling() / 1048576.0);

    // Zoom steps on the middle page, into the part around its centre.
    bench.view.pageNavigation()->setCurrentPage(middle);
    bench.settle();
    std::vector<double> repaints;
    double slowestRepaint = 0;
    long largestRss = 0;
    double largestCache = 0;
    const double ceiling = bench.d->tileCacheCeiling() / 1048576.0;
    std::printf(
        "zoom step   repaint ms   sharp after ms   resident MB   cached MB (ceiling %.0f)\n",
        ceiling);
    for (int step = 0; step < 16; ++step) {
        const qreal factor = step < 8 ? M_SQRT2 : 1 / M_SQRT2;
        QElapsedTimer timer;
        timer.start();
        bench.view.setZoomFactor(bench.view.zoomFactor() * factor);
        bench.view.viewport()->repaint();
        const double repaint = BenchKit::msSince(timer);
        if (!bench.settle()) {
            std::fprintf(stderr, "zoom %.2f never sharp\n", bench.view.zoomFactor());
            return false;
        }
        const double sharp = BenchKit::msSince(timer);
        const long rss = statusKb("VmRSS:");
        const double cached = bench.d->tileCacheBytes / 1048576.0;
        std::printf("  %6.2f   %10.2f   %14.1f   %11.1f   %9.1f\n", bench.view.zoomFactor(),
                    repaint, sharp, rss / 1024.0, cached);
        repaints.push_back(repaint);
        slowestRepaint = std::max(slowestRepaint, repaint);
        largestRss = std::max(largestRss, rss);
        largestCache = std::max(largestCache, cached);
    }
    std::printf("zoom step repaint, median:    %9.2f ms (slowest %.2f ms)   goal < 100 ms\n",
                BenchKit::median(repaints), slowestRepaint);
    std::printf("zoom 1 to 16: resident at most %.1f MB, cache at most %.1f MB   goal: within "
                "ceiling %.1f MB\n",
                largestRss / 1024.0, largestCache, ceiling);
    std::printf("peak RSS after zooming:       %9.1f MB\n", statusKb("VmHWM:") / 1024.0);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int rounds = 5;
    QStringList args = app.arguments().mid(1);
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at >= 0 && at + 1 < args.size()) {
        rounds = qMax(1, args.at(at + 1).toInt());
        args.erase(args.begin() + at, args.begin() + at + 2);
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString schematic = dir.filePath(QStringLiteral("schematic.pdf"));
    QElapsedTimer timer;
    timer.start();
    if (!writeSchematic(schematic)) {
        std::fprintf(stderr, "could not write the schematic\n");
        return 1;
    }
    std::printf("generated %d pages in %.0f ms\n", kPages, BenchKit::msSince(timer));
    bool ok = measure(QStringLiteral("generated schematic"), schematic, dir.path(), rounds);
    for (const QString& file : qAsConst(args))
        ok = measure(file, file, dir.path(), rounds) && ok;
    return ok ? 0 : 1;
}
