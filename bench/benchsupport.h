#ifndef NORVANE_BENCH_BENCHSUPPORT_H
#define NORVANE_BENCH_BENCHSUPPORT_H

// Timing helpers and the generated schematic sheets the PDF benchmarks share.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace BenchKit {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Threads of this process that build PDF page texts in the background
// (Linux; the engine names them).
inline int pdfTextThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "pdf-text")
            ++count;
    }
    return count;
}

// Waits, running the event loop, until no background text thread is left:
// they end once every page's text is built. The ms waited, or -1 after
// `timeoutMs`.
inline double waitForPdfText(int timeoutMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (pdfTextThreads() > 0) {
        if (timer.elapsed() > timeoutMs)
            return -1;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return msSince(timer);
}

// Reference designators and net names as on a logic-board schematic.
inline QString schematicWord(int n)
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

// A3 landscape sheets in points, text in DejaVu Sans of `pixelSize`.
inline void startSheets(QPdfWriter& writer, QPainter& painter, int pixelSize)
{
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    painter.begin(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
}

// `pages` sheets of 75 lines of 40 words in 6-pixel type, over a grey line
// grid when `grid` is set; `extra` draws more on each page (page from 0).
inline bool writeTextSheets(const QString& path, int pages, bool grid,
                            const std::function<void(QPainter&, int)>& extra = {})
{
    QPdfWriter writer(path);
    QPainter painter;
    startSheets(writer, painter, 6);
    if (!painter.isActive())
        return false;
    int n = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        if (grid) {
            painter.setPen(QPen(Qt::gray, 0.3));
            for (qreal x = 10; x < 1190; x += 20)
                painter.drawLine(QPointF(x, 8), QPointF(x, 834));
            for (qreal y = 8; y < 842; y += 20)
                painter.drawLine(QPointF(10, y), QPointF(1180, y));
            painter.setPen(Qt::black);
        }
        for (int line = 0; line < 75; ++line) {
            QStringList words;
            for (int w = 0; w < 40; ++w)
                words << schematicWord(n++);
            painter.drawText(QPointF(12, 14 + line * 10.8), words.join(QLatin1Char(' ')));
        }
        if (extra)
            extra(painter, page);
    }
    return painter.end();
}

} // namespace BenchKit

#endif
