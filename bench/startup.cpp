// Start-up cost: from process start to the main window shown.
//
// The benchmark starts itself again as a child that does exactly what main
// does (process set-up, then the application object, which builds and shows
// the main window) and prints one line once the shown window has been through
// the event loop once. The parent times each child from QProcess::start() to
// that line, in fresh settings and data directories, and prints every run and
// the median in milliseconds.
//
// Usage: bench_startup [runs]   (default 9; QT_QPA_PLATFORM=offscreen is set
// for the children unless the environment names a platform)

#include "app/app.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int child(int argc, char** argv)
{
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    QTimer::singleShot(0, &app, [&app]() {
        const bool shown = app.mainWindow() && app.mainWindow()->isVisible();
        std::fputs(shown ? "shown\n" : "not-shown\n", stdout);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        return child(childArgc, argv);
    }

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir dirs;
    if (!dirs.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const QString base = dirs.filePath(QString::number(run));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), base + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), base + QStringLiteral("/cache"));

        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QByteArray line;
        while (!line.contains('\n') && process.waitForReadyRead(30000))
            line += process.readAllStandardOutput();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        process.waitForFinished(30000);
        if (!line.startsWith("shown")) {
            std::fprintf(stderr, "run %d: the window was not shown (%s)\n%s\n", run + 1, line.trimmed().constData(),
                         process.readAllStandardError().constData());
            return 1;
        }
        times.push_back(ms);
        std::printf("run %d: %.1f ms\n", run + 1, ms);
    }

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("startup to main window shown: median %.1f ms over %zu runs (min %.1f, max %.1f)\n", median, n,
                sorted.front(), sorted.back());
    return 0;
}
