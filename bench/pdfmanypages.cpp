// What a document of very many small pages costs: PDF files of 10,000 to
// 1,000,000 pages whose page objects sit in compressed object streams (a few
// bytes of file per page). For each:
//
//   - the outcome: Ready, or refused for its memory (the document's budget
//     is a share of the machine's memory);
//   - the memory it keeps: the process's resident memory once the open is
//     done and the background text threads have finished, less what it was
//     before, per page;
//   - the longest time the event loop went unanswered from load() to the
//     end of the open (a timer of 5 ms counts what it gets to run).
//
//   bench_pdfmanypages [pages...]
//
// Run with QT_QPA_PLATFORM=offscreen. Goals: every open either Ready or
// refused, what an open keeps under 2 KiB a page, the event loop never
// unanswered for 100 ms or more.

#include "benchsupport.h"
#include "pdf/qpdfdocument.h"
#include "pdftestfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QList<int> counts;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        counts << arg.toInt();
    if (counts.isEmpty())
        counts = {10000, 100000, 300000, 1000000};

    QTemporaryDir dir;
    bool allGood = true;
    std::printf("%10s %10s %10s %14s %14s %16s\n", "pages", "file MB", "outcome", "kept MB",
                "bytes/page", "longest gap ms");
    for (const int count : counts) {
        const QString path = PdfTestFiles::writeFile(dir.path(), QStringLiteral("pages.pdf"),
                                                     PdfTestFiles::objectStreamPagesPdf(count));
        const double fileMb = QFileInfo(path).size() / 1048576.0;
        const qint64 before = residentBytes();

        QPdfDocument doc;
        QElapsedTimer sinceTick;
        double longestGap = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, BenchKit::msSince(sinceTick));
            sinceTick.start();
        });
        QEventLoop done;
        QObject::connect(&doc, &QPdfDocument::statusChanged, &done, [&](QPdfDocument::Status s) {
            if (s == QPdfDocument::Ready || s == QPdfDocument::Error)
                done.quit();
        });
        ticker.start();
        sinceTick.start();
        doc.load(path);
        // load() itself counts as a gap: the timer could not run during it.
        longestGap = std::max(longestGap, BenchKit::msSince(sinceTick));

        if (doc.status() == QPdfDocument::Loading)
            done.exec();
        // What the end of the open costs shows at the next tick.
        QEventLoop tick;
        QObject::connect(&ticker, &QTimer::timeout, &tick, &QEventLoop::quit);
        tick.exec();
        ticker.stop();
        BenchKit::waitForPdfText(600000);

        const bool ready = doc.status() == QPdfDocument::Ready;
        const bool refused = doc.error() == QPdfDocument::DocumentTooLargeError;
        const qint64 kept = residentBytes() - before;
        std::printf("%10d %10.1f %10s %14.1f %14.0f %16.1f\n", count, fileMb,
                    ready ? "ready" : (refused ? "refused" : "FAILED"), kept / 1048576.0,
                    double(kept) / count, longestGap);
        std::fflush(stdout);
        allGood = allGood && (ready || refused);
        doc.close();
    }
    std::printf("goals: ready or refused; under 2048 bytes a page; longest gap under 100 ms\n");
    return allGood ? 0 : 1;
}
