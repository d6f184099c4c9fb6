// Cost of the schematic document's main operations on generated PDFs of
// 100 A3 landscape pages with 3,000 words each (75 lines of 40 words, the
// density of a dense schematic sheet), in two forms:
//
//   - "qpdfwriter": written by QPdfWriter, which positions every glyph with
//     an operator of its own: the slowest content Poppler has to parse;
//   - "text runs": one string per word in a standard font, as schematic
//     exporters write.
//
// For each:
//
//   - open to ready: load() until the status is Ready (median of rounds);
//   - render page 51 at 96 dpi (median), beside `pdftoppm -r 96` of poppler-
//     utils in the same run: a whole run for that page (process start,
//     opening, rendering, writing a PPM) and the cost of one more page
//     (a run of pages 51 to 61 less the run of page 51, over 10), with our
//     time's ratio to each; processor times beside, since wall times swing
//     with the load of the machine;
//   - the word at a point: the first lookup on a page (builds its text) and
//     the median of 500 lookups at points spread over the page;
//   - a whole-document search with no hit: once on a freshly opened document
//     (every page's text is built, on all cores; the processor time of all
//     threads is printed beside the wall time) and again (what the cache
//     keeps).
//
//   bench_pdfdocument [--rounds N]
//
// Run with QT_QPA_PLATFORM=offscreen. Targets: render within 1.2 times
// pdftoppm, word lookup under 2 ms median, the no-hit search under 1 s.

#include "pdf/qpdfdocument.h"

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
#include <QThread>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kPages = 100;
constexpr int kLines = 75;
constexpr int kWordsPerLine = 40;
constexpr int kRenderPage = 50;

// Reference designators and net names as on a logic-board schematic.
QString wordFor(int n)
{
    switch (n % 4) {
    case 0:
        return QStringLiteral("R%1").arg(1000 + n % 8999);
    case 1:
        return QStringLiteral("C%1_%2").arg(100 + n % 899).arg(n % 7);
    case 2:
        return QStringLiteral("PP%1V%2").arg(n % 5).arg(n % 9);
    default:
        return QStringLiteral("U%1").arg(n % 4000);
    }
}

bool writeQPdfWriterDocument(const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(6);
    painter.setFont(font);
    int n = 0;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < kLines; ++line) {
            QStringList words;
            for (int w = 0; w < kWordsPerLine; ++w)
                words << wordFor(n++);
            painter.drawText(QPointF(12, 14 + line * 10.8), words.join(QLatin1Char(' ')));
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
                const QByteArray word = wordFor(n++).toLatin1();
                content += "1 0 0 1 " + QByteArray::number(x, 'f', 2) + ' ' + QByteArray::number(y, 'f', 2) + " Tm ("
                           + word + ") Tj\n";
                x += (word.size() + 1) * 3.6;
            }
        }
        content += "ET";
        object(4 + 2 * page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1190.55 841.89] /Contents "
                                 + QByteArray::number(5 + 2 * page) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
        object(5 + 2 * page, "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
                                 + "\nendstream");
    }
    const qint64 xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size()) + "\n0000000000 65535 f \n";
    for (int i = 1; i < offsets.size(); ++i)
        pdf += QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size()) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Processor time of the finished children of this process, in ms.
double childCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// Runs pdftoppm on pages first..last `rounds` times; the medians of the
// wall time and of its processor time, or false when it fails.
bool timePdftoppm(const QString& pdftoppm, const QString& path, const QString& out, int first, int last, int rounds,
                  double* wall, double* cpu)
{
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int r = 0; r < rounds; ++r) {
        QProcess process;
        QElapsedTimer timer;
        const double cpuBefore = childCpuMs();
        timer.start();
        process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                                 QString::number(first), QStringLiteral("-l"), QString::number(last), path, out});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
        walls.push_back(msSince(timer));
        cpus.push_back(childCpuMs() - cpuBefore);
    }
    *wall = median(walls);
    *cpu = median(cpus);
    return true;
}

bool measure(const QString& name, const QString& path, const QString& scratch, int rounds)
{
    QElapsedTimer timer;
    std::printf("\n[%s] %d pages, %d words a page, %lld bytes\n", qPrintable(name), kPages, kLines * kWordsPerLine,
                static_cast<long long>(QFileInfo(path).size()));

    // Open to ready
    std::vector<double> opens;
    for (int r = 0; r < rounds; ++r) {
        QPdfDocument doc;
        timer.start();
        const QPdfDocument::DocumentError error = doc.load(path);
        opens.push_back(msSince(timer));
        if (error != QPdfDocument::NoError || doc.status() != QPdfDocument::Ready) {
            std::fprintf(stderr, "load failed: %d\n", int(error));
            return false;
        }
    }
    std::printf("open to ready:               %9.2f ms (median of %d)\n", median(opens), rounds);

    QPdfDocument doc;
    doc.load(path);
    const QSizeF points = doc.pageSize(kRenderPage);
    const QSize pixels = (points * 96.0 / 72.0).toSize();

    // Render at 96 dpi, ours and pdftoppm's
    std::vector<double> renders;
    std::vector<double> renderCpus;
    for (int r = 0; r < rounds; ++r) {
        const std::clock_t cpuStart = std::clock();
        timer.start();
        const QImage image = doc.render(kRenderPage, pixels);
        renders.push_back(msSince(timer));
        renderCpus.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        if (image.isNull()) {
            std::fprintf(stderr, "render failed\n");
            return false;
        }
    }
    const double ours = median(renders);
    const double oursCpu = median(renderCpus);
    std::printf("render page %d at 96 dpi:    %9.2f ms (median of %d, %dx%d; %.2f ms processor time)\n",
                kRenderPage + 1, ours, rounds, pixels.width(), pixels.height(), oursCpu);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::printf("pdftoppm:                    not installed (poppler-utils)\n");
    } else {
        const QString out = scratch + QStringLiteral("/pdftoppm");
        double one = 0;
        double oneCpu = 0;
        double eleven = 0;
        double elevenCpu = 0;
        if (!timePdftoppm(pdftoppm, path, out, kRenderPage + 1, kRenderPage + 1, rounds, &one, &oneCpu)
            || !timePdftoppm(pdftoppm, path, out, kRenderPage + 1, kRenderPage + 11, rounds, &eleven, &elevenCpu)) {
            std::fprintf(stderr, "pdftoppm failed\n");
            return false;
        }
        const double perPage = (eleven - one) / 10;
        const double perPageCpu = (elevenCpu - oneCpu) / 10;
        std::printf("pdftoppm -r 96, whole run:   %9.2f ms (median of %d; %.2f ms processor time)\n", one, rounds,
                    oneCpu);
        std::printf("pdftoppm -r 96, one page more:%8.2f ms ((pages 51-61 less page 51) / 10; %.2f ms processor "
                    "time)\n",
                    perPage, perPageCpu);
        std::printf("render ratio, whole run:     %9.2f (target 1.2 or less)\n", ours / one);
        std::printf("render ratio, page more:     %9.2f wall, %.2f processor time (target 1.2 or less)\n",
                    ours / perPage, oursCpu / perPageCpu);
    }

    // Word at a point: points spread over the text area of one page, bottom-up
    std::vector<QPoint> probes;
    for (int i = 0; i < 500; ++i) {
        const int x = 12 + (i * 7919) % int(points.width() - 40);
        const int y = int(points.height()) - 14 - (i * 104729) % int(kLines * 10.8);
        probes.emplace_back(x, y);
    }
    timer.start();
    int found = doc.pageGetTextAt(kRenderPage, probes.front()).start >= 0 ? 1 : 0;
    const double firstLookup = msSince(timer);
    std::vector<double> lookups;
    for (const QPoint& probe : probes) {
        timer.start();
        const QPdfDocument::TextSelection hit = doc.pageGetTextAt(kRenderPage, probe);
        lookups.push_back(msSince(timer));
        found += hit.start >= 0 ? 1 : 0;
    }
    std::printf("word at a point, first:      %9.2f ms (builds the page's text)\n", firstLookup);
    std::printf("word at a point:             %9.3f ms (median of %zu, %d found a word)\n", median(lookups),
                lookups.size(), found);

    // Whole-document search with no hit
    QPdfDocument fresh;
    fresh.load(path);
    // Wall time depends on free cores (the text is built on all of them);
    // the processor time of all threads tells the work done.
    const std::clock_t cpuStart = std::clock();
    timer.start();
    const int coldHits = fresh.findText(QStringLiteral("NOHIT42"), 0).size();
    const double cold = msSince(timer);
    const double coldCpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    timer.start();
    const int warmHits = fresh.findText(QStringLiteral("NOHIT42"), 0).size();
    const double warm = msSince(timer);
    std::printf("search, no hit, fresh:       %9.1f ms (%d pages, %d hits; %.0f ms processor time)\n", cold, kPages,
                coldHits, coldCpu);
    std::printf("search, no hit, again:       %9.1f ms (%d hits)\n", warm, warmHits);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    int rounds = 7;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--rounds"));
    if (at >= 0 && at + 1 < args.size())
        rounds = qMax(1, args.at(at + 1).toInt());

    QTemporaryDir dir;
    const QString writerPath = dir.filePath(QStringLiteral("qpdfwriter.pdf"));
    const QString runsPath = dir.filePath(QStringLiteral("textruns.pdf"));
    if (!dir.isValid() || !writeQPdfWriterDocument(writerPath) || !writeTextRunDocument(runsPath)) {
        std::fprintf(stderr, "could not write the test documents\n");
        return 1;
    }
    std::printf("threads: %d\n", QThread::idealThreadCount());
    const bool ok = measure(QStringLiteral("qpdfwriter"), writerPath, dir.path(), rounds)
                    && measure(QStringLiteral("text runs"), runsPath, dir.path(), rounds);
    return ok ? 0 : 1;
}
