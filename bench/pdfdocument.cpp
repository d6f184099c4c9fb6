// Cost of the schematic document's main operations at 150 pages:
//
//   - "schematic": written by QPdfWriter like an exported schematic sheet: a
//     grid of lines, part outlines and pins, and about 2,000 designators,
//     net names and values a page in small type;
//   - "qpdfwriter": 3,000 words a page in 75 dense lines by QPdfWriter,
//     which positions every glyph with an operator of its own;
//   - "text runs": the same density as one string per word in a standard
//     font, as schematic exporters write;
//   - or only the PDF given on the command line.
//
// For each:
//
//   - open to ready: load() until the status is Ready (median of rounds);
//   - every page at 96 dpi as whole processes: this program run again to open
//     the file and render every page, beside `pdftoppm -r 96` of poppler-
//     utils on the same file (medians of wall and processor time; ours
//     includes the text of every page that the document builds in the
//     background on other cores);
//   - per page: every page rendered in this process, beside pdftoppm's cost
//     of a page (its run of every page less its run of the first, over the
//     pages less one);
//   - the word at a point: the first lookup on a page (builds its text) and
//     the median of 500 lookups at points spread over the page;
//   - a whole-document search with no hit: at once after opening (the
//     document's background text is still being built; the search builds
//     pages alongside it, on all cores; the processor time of all threads is
//     printed beside the wall time) and again (what the document keeps);
//     then how long the background text of every page takes from open, and
//     the first search on a document whose background text is done.
//
// Beside the generated documents, the first pages of real manuals that
// Debian packages install (bench/install-pdf-manuals.sh installs them; the
// ones not installed are left out): asymptote.pdf (drawings and text),
// gnuplot.pdf (text with plots) and octave.pdf (text-heavy). Their
// rendering is compared per page and as whole processes over kRealPages.
//
//   bench_pdfdocument [--rounds N] [file.pdf]
//
// Run with QT_QPA_PLATFORM=offscreen. Goals: rendering within 1.0 times
// pdftoppm as whole processes and per page, word lookup under 2 ms median,
// the fresh no-hit search of 150 pages under 500 ms.

#include "benchsupport.h"
#include "pdf/qpdfdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kPages = 150;
constexpr int kLines = 75;
constexpr int kWordsPerLine = 40;

bool writeQPdfWriterDocument(const QString& path)
{
    return BenchKit::writeTextSheets(path, kPages, false);
}

// A schematic sheet: a line grid, part outlines with pins and their
// labels, net names along the wires; thousands of words in small type.
bool writeSchematicDocument(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter;
    BenchKit::startSheets(writer, painter, 5);
    if (!painter.isActive())
        return false;
    const QPen grid(QColor(200, 200, 200), 0.3);
    const QPen wire(Qt::black, 0.6);
    int n = 0;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.setPen(grid);
        for (int x = 10; x < 1185; x += 15)
            painter.drawLine(QPointF(x, 10), QPointF(x, 832));
        for (int y = 10; y < 835; y += 15)
            painter.drawLine(QPointF(10, y), QPointF(1180, y));
        painter.setPen(wire);
        // 12 by 8 parts, each an outline with 8 pins a side and labels.
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 12; ++col) {
                const QPointF at(30 + col * 96, 30 + row * 100);
                painter.drawRect(QRectF(at + QPointF(22, 8), QSizeF(40, 72)));
                painter.drawText(at + QPointF(24, 6), BenchKit::schematicWord(n++));
                painter.drawText(at + QPointF(24, 88), BenchKit::schematicWord(n++));
                for (int pin = 0; pin < 8; ++pin) {
                    const qreal y = at.y() + 14 + pin * 8.5;
                    painter.drawLine(QPointF(at.x() + 4, y), QPointF(at.x() + 22, y));
                    painter.drawLine(QPointF(at.x() + 62, y), QPointF(at.x() + 80, y));
                    painter.drawText(QPointF(at.x() + 24, y + 2), QString::number(pin + 1));
                    painter.drawText(QPointF(at.x() + 54, y + 2), QString::number(16 - pin));
                    painter.drawText(QPointF(at.x() - 6, y - 1), BenchKit::schematicWord(n++));
                    painter.drawText(QPointF(at.x() + 64, y - 1), BenchKit::schematicWord(n++));
                }
            }
        }
    }
    return painter.end();
}

// A PDF of hand-written objects: one "Tj" per word in Helvetica.
bool writeTextRunDocument(const QString& path)
{
    QByteArray pdf = "%PDF-1.4\n";
    QVector<qint64> offsets(4 + 2 * kPages, 0); // objects 0 to 2 * kPages + 3
    auto object = [&pdf, &offsets](int number, const QByteArray& body) {
        offsets[number] = pdf.size();
        pdf += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (int page = 0; page < kPages; ++page)
        kids += QByteArray::number(4 + 2 * page) + " 0 R ";
    object(2, "<< /Type /Pages /Count " + QByteArray::number(kPages) + " /Kids [" + kids + "] >>");
    object(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    int n = 0;
    for (int page = 0; page < kPages; ++page) {
        QByteArray content = "BT /F1 6 Tf\n";
        for (int line = 0; line < kLines; ++line) {
            double x = 12;
            const double y = 842 - 14 - line * 10.8;
            for (int w = 0; w < kWordsPerLine; ++w) {
                const QByteArray word = BenchKit::schematicWord(n++).toLatin1();
                content += "1 0 0 1 " + QByteArray::number(x, 'f', 2) + ' '
                           + QByteArray::number(y, 'f', 2) + " Tm (" + word + ") Tj\n";
                x += (word.size() + 1) * 3.6;
            }
        }
        content += "ET";
        object(4 + 2 * page,
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1190.55 841.89] /Contents "
                   + QByteArray::number(5 + 2 * page)
                   + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
        object(5 + 2 * page, "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n"
                                 + content + "\nendstream");
    }
    const qint64 xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size()) + "\n0000000000 65535 f \n";
    for (int i = 1; i < offsets.size(); ++i)
        pdf += QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size())
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

// Processor time of the finished children of this process, in ms.
double childCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Runs a program `rounds` times; the medians of its wall and processor
// times, or false when it fails. `cleanup` runs after each round.
bool timeProcess(const QString& program, const QStringList& args, int rounds, Timing* timing,
                 const std::function<void()>& cleanup = {})
{
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int r = 0; r < rounds; ++r) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        const double cpuBefore = childCpuMs();
        timer.start();
        process.start(program, args);
        const bool ok = process.waitForFinished(600000)
                        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        walls.push_back(BenchKit::msSince(timer));
        cpus.push_back(childCpuMs() - cpuBefore);
        if (cleanup)
            cleanup();
        if (!ok)
            return false;
    }
    timing->wall = BenchKit::median(walls);
    timing->cpu = BenchKit::median(cpus);
    return true;
}

// A large file opens on the document's thread; wait for it as the window
// does, through the event loop.
QPdfDocument::DocumentError loadReady(QPdfDocument& doc, const QString& path)
{
    const QPdfDocument::DocumentError error = doc.load(path);
    while (doc.status() == QPdfDocument::Loading)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return error;
}

// How many pages of a real manual are measured: enough for a median of
// its kinds of pages, few enough for a run of a few minutes.
constexpr int kRealPages = 40;

QSize pixelsAt96(const QPdfDocument& doc, int page)
{
    return (doc.pageSize(page) * 96.0 / 72.0).toSize();
}

// The child run of the whole-process comparison: open and render every page.
int renderAll(const QString& path, int pageLimit)
{
    QPdfDocument doc;
    if (loadReady(doc, path) != QPdfDocument::NoError)
        return 1;
    for (int page = 0; page < qMin(doc.pageCount(), pageLimit); ++page) {
        if (doc.render(page, pixelsAt96(doc, page)).isNull())
            return 1;
    }
    return 0;
}

void printRatio(const char* what, double ours, double theirs)
{
    std::printf("%-34s %7.2f (goal 1.0 or less)\n", what, theirs > 0 ? ours / theirs : 0.0);
}

bool measure(const QString& name, const QString& path, const QString& scratch, int rounds,
             int pageLimit)
{
    QElapsedTimer timer;
    int pages = 0;
    {
        QPdfDocument probe;
        loadReady(probe, path);
        pages = qMin(probe.pageCount(), pageLimit);
    }
    std::printf("\n[%s] %d pages measured, %lld bytes\n", qPrintable(name), pages,
                static_cast<long long>(QFileInfo(path).size()));
    if (pages < 2) {
        std::fprintf(stderr, "needs a PDF of two pages or more\n");
        return false;
    }

    // Open to ready
    std::vector<double> opens;
    for (int r = 0; r < rounds; ++r) {
        QPdfDocument doc;
        timer.start();
        const QPdfDocument::DocumentError error = loadReady(doc, path);
        opens.push_back(BenchKit::msSince(timer));
        if (error != QPdfDocument::NoError || doc.status() != QPdfDocument::Ready) {
            std::fprintf(stderr, "load failed: %d\n", int(error));
            return false;
        }
    }
    std::printf("open to ready:                     %9.2f ms (median of %d)\n",
                BenchKit::median(opens), rounds);

    // Every page in this process, twice: the first pass loads fonts (and
    // runs beside the document's background text).
    QPdfDocument doc;
    loadReady(doc, path);
    double perPage = 0;
    double perPageCpu = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::clock_t cpuStart = std::clock();
        timer.start();
        for (int page = 0; page < pages; ++page) {
            if (doc.render(page, pixelsAt96(doc, page)).isNull()) {
                std::fprintf(stderr, "render failed on page %d\n", page + 1);
                return false;
            }
        }
        perPage = BenchKit::msSince(timer) / pages;
        perPageCpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC / pages;
    }
    const QSize first = pixelsAt96(doc, 0);
    std::printf("render at 96 dpi, per page:        %9.2f ms (every page, second pass; %.2f ms "
                "processor time; "
                "page 1 is %dx%d)\n",
                perPage, perPageCpu, first.width(), first.height());

    // Whole processes
    Timing ours;
    const QString self = QCoreApplication::applicationFilePath();
    if (!timeProcess(self, {QStringLiteral("--render-all"), path, QString::number(pages)}, rounds,
                     &ours)) {
        std::fprintf(stderr, "rendering every page in a child process failed\n");
        return false;
    }
    std::printf(
        "ours, every page, whole process:   %9.1f ms (median of %d; %.1f ms processor time)\n",
        ours.wall, rounds, ours.cpu);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::printf("pdftoppm:                          not installed (poppler-utils)\n");
    } else {
        const QString outDir = scratch + QStringLiteral("/ppm");
        QDir().mkpath(outDir);
        auto clean = [&outDir] {
            QDir dir(outDir);
            for (const QString& file : dir.entryList(QDir::Files))
                dir.remove(file);
        };
        const QString out = outDir + QStringLiteral("/page");
        Timing all;
        Timing one;
        if (!timeProcess(pdftoppm,
                         {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-l"),
                          QString::number(pages), path, out},
                         rounds, &all, clean)
            || !timeProcess(pdftoppm,
                            {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path,
                             out},
                            rounds, &one, clean)) {
            std::fprintf(stderr, "pdftoppm failed\n");
            return false;
        }
        const double theirPage = (all.wall - one.wall) / (pages - 1);
        const double theirPageCpu = (all.cpu - one.cpu) / (pages - 1);
        std::printf(
            "pdftoppm -r 96, whole process:     %9.1f ms (median of %d; %.1f ms processor time)\n",
            all.wall, rounds, all.cpu);
        std::printf("pdftoppm -r 96, per page:          %9.2f ms ((every page less page 1) / %d; "
                    "%.2f ms processor "
                    "time)\n",
                    theirPage, pages - 1, theirPageCpu);
        printRatio("ratio, whole process, wall:", ours.wall, all.wall);
        // Ours also builds the text of every page on other cores, which
        // pdftoppm does not: the wall time is the one to compare.
        std::printf("%-34s %7.2f (with the background text; no goal)\n",
                    "ratio, whole process, processor:", all.cpu > 0 ? ours.cpu / all.cpu : 0.0);
        printRatio("ratio, per page, wall:", perPage, theirPage);
        printRatio("ratio, per page, processor:", perPageCpu, theirPageCpu);
    }

    // The manuals are measured for rendering only.
    if (pageLimit != INT_MAX)
        return true;

    // Word at a point: points spread over the middle page, bottom-up
    const int probePage = pages / 2;
    const QSizeF points = doc.pageSize(probePage);
    std::vector<QPoint> probes;
    for (int i = 0; i < 500; ++i) {
        const int x = 12 + (i * 7919) % int(points.width() - 40);
        const int y = 14 + (i * 104729) % int(points.height() - 40);
        probes.emplace_back(x, y);
    }
    QPdfDocument lookupDoc;
    loadReady(lookupDoc, path);
    timer.start();
    int found = lookupDoc.pageGetTextAt(probePage, probes.front()).start >= 0 ? 1 : 0;
    const double firstLookup = BenchKit::msSince(timer);
    std::vector<double> lookups;
    for (const QPoint& probe : probes) {
        timer.start();
        const QPdfDocument::TextSelection hit = lookupDoc.pageGetTextAt(probePage, probe);
        lookups.push_back(BenchKit::msSince(timer));
        found += hit.start >= 0 ? 1 : 0;
    }
    std::printf("word at a point, first:            %9.2f ms (builds the page's text)\n",
                firstLookup);
    std::printf("word at a point:                   %9.3f ms (goal under 2 ms; median of %zu, %d "
                "found a word)\n",
                BenchKit::median(lookups), lookups.size(), found);

    // Whole-document search with no hit, at once after opening: it meets
    // the background still building and builds pages alongside it.
    // Wall time depends on free cores (the text is built on all of them);
    // the processor time of all threads tells the work done.
    BenchKit::waitForPdfText();
    {
        QPdfDocument fresh;
        loadReady(fresh, path);
        const std::clock_t cpuStart = std::clock();
        timer.start();
        const int coldHits = fresh.findText(QStringLiteral("NOHIT42"), 0).size();
        const double cold = BenchKit::msSince(timer);
        const double coldCpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        timer.start();
        const int warmHits = fresh.findText(QStringLiteral("NOHIT42"), 0).size();
        const double warm = BenchKit::msSince(timer);
        std::printf("search, no hit, at once on open:   %9.1f ms (goal under %d ms for 150 pages; "
                    "%d pages, %d hits; "
                    "%.0f ms processor time)\n",
                    cold, 500, pages, coldHits, coldCpu);
        std::printf("search, no hit, again:             %9.1f ms (%d hits)\n", warm, warmHits);
    }

    // The same search as the first one on a document whose background text
    // is done, as when the user searches a while after opening.
    BenchKit::waitForPdfText();
    QPdfDocument settled;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    loadReady(settled, path);
    const double background = BenchKit::waitForPdfText();
    const double backgroundWall = BenchKit::msSince(timer);
    const double backgroundCpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    if (background < 0) {
        std::fprintf(stderr, "the background text never finished\n");
        return false;
    }
    timer.start();
    const int settledHits = settled.findText(QStringLiteral("NOHIT42"), 0).size();
    const double settledSearch = BenchKit::msSince(timer);
    std::printf("background text of every page:     %9.1f ms from open (%.0f ms processor time)\n",
                backgroundWall, backgroundCpu);
    std::printf(
        "search, no hit, background done:   %9.1f ms (goal under %d ms for 150 pages; %d hits)\n",
        settledSearch, 500, settledHits);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.size() == 3 && args.first() == QLatin1String("--render-all"))
        return renderAll(args.at(1), args.at(2).toInt());

    int rounds = 3;
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at >= 0 && at + 1 < args.size()) {
        rounds = qMax(1, args.at(at + 1).toInt());
        args.erase(args.begin() + at, args.begin() + at + 2);
    }

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QList<QPair<QString, QString>> documents;
    if (!args.isEmpty()) {
        documents.append({QFileInfo(args.first()).fileName(), args.first()});
    } else {
        const QString schematicPath = dir.filePath(QStringLiteral("schematic.pdf"));
        const QString writerPath = dir.filePath(QStringLiteral("qpdfwriter.pdf"));
        const QString runsPath = dir.filePath(QStringLiteral("textruns.pdf"));
        if (!writeSchematicDocument(schematicPath) || !writeQPdfWriterDocument(writerPath)
            || !writeTextRunDocument(runsPath)) {
            std::fprintf(stderr, "could not write the test documents\n");
            return 1;
        }
        documents = {{QStringLiteral("schematic"), schematicPath},
                     {QStringLiteral("qpdfwriter"), writerPath},
                     {QStringLiteral("text runs"), runsPath}};
        for (const QString& manual : {QStringLiteral("/usr/share/doc/asymptote/asymptote.pdf"),
                                      QStringLiteral("/usr/share/doc/gnuplot/gnuplot.pdf"),
                                      QStringLiteral("/usr/share/doc/octave/octave.pdf")}) {
            if (QFileInfo::exists(manual))
                documents.append({QFileInfo(manual).fileName(), manual});
            else
                std::printf("%s: not installed (bench/install-pdf-manuals.sh)\n",
                            qPrintable(manual));
        }
    }
    std::printf("threads: %d, rounds: %d\n", QThread::idealThreadCount(), rounds);
    for (const auto& document : documents) {
        const bool real = document.second.startsWith(QLatin1String("/usr/share/doc/"));
        if (!measure(document.first, document.second, dir.path(), rounds,
                     real ? kRealPages : INT_MAX))
            return 1;
    }
    return 0;
}
