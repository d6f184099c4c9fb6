// Start-up cost: from process start to the main window shown.
//
// The benchmark starts itself again as a child that does exactly what main
// does (process set-up, then the application object, which builds and shows
// the main window) and prints one line once the shown window has been through
// the event loop once. The parent times each child from QProcess::start() to
// that line, in fresh settings and data directories, and prints every run and
// the median in milliseconds.
//
// Each start makes the usage report and the update check. The children run
// under two network conditions, both kept on 127.0.0.1 through the proxy
// variables: "no network" (every request is refused at once) and "silent
// server" (a server that takes the connection and never answers). The goal
// is the same start-up time for both: neither request may delay the window.
//
// Usage: bench_startup [runs]   (default 9; QT_QPA_PLATFORM=offscreen is set
// for the children unless the environment names a platform)

#include "app/startup.h"
#include "app/app.h"
#include "app/mainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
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
    app.start();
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

    // Never accepted, so the kernel completes the connection and nothing
    // ever answers it; the benchmark blocks on its children meanwhile.
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "no local server\n");
        return 1;
    }
    silent.pauseAccepting();
    struct Condition {
        const char* name;
        QString proxy;
    };
    const Condition conditions[] = {
        {"no network", QStringLiteral("http://127.0.0.1:9")},
        {"silent server", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())},
    };

    double medians[2] = {0, 0};
    for (int c = 0; c < 2; ++c) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const QString base =
                dirs.filePath(QString::number(c) + QLatin1Char('-') + QString::number(run));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/config"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), base + QStringLiteral("/data"));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), base + QStringLiteral("/cache"));
            for (const char* name : {"http_proxy", "https_proxy", "all_proxy"})
                env.insert(QString::fromLatin1(name), conditions[c].proxy);
            env.remove(QStringLiteral("no_proxy"));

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
                std::fprintf(stderr, "%s, run %d: the window was not shown (%s)\n%s\n",
                             conditions[c].name, run + 1, line.trimmed().constData(),
                             process.readAllStandardError().constData());
                return 1;
            }
            times.push_back(ms);
            std::printf("%s, run %d: %.1f ms\n", conditions[c].name, run + 1, ms);
        }

        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        medians[c] = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        std::printf(
            "startup to main window shown, %s: median %.1f ms over %zu runs (min %.1f, max %.1f)\n",
            conditions[c].name, medians[c], n, sorted.front(), sorted.back());
    }
    std::printf("silent server minus no network: %+.1f ms (goal: within noise, |difference| < 10%% "
                "= %.1f ms)\n",
                medians[1] - medians[0], medians[0] / 10);
    return 0;
}
