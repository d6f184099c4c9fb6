#include "testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTimer>

namespace TestSupport {

QString artifactDir()
{
    QString dir = qEnvironmentVariable("NORVANE_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::current().absoluteFilePath(QStringLiteral("artifacts"));
    QDir().mkpath(dir);
    return dir;
}

bool runQueuedWork()
{
    // A zero-time timer of our own goes to the back of the queue; when it
    // fires, what the code queued before it has run. Twice, so work that a
    // queued call queued in turn has run as well.
    for (int round = 0; round < 2; ++round) {
        bool reached = false;
        QObject context;
        QTimer::singleShot(0, &context, [&reached] { reached = true; });
        const QDeadlineTimer deadline(5000);
        while (!reached && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!reached)
            return false;
    }
    return true;
}

int threadsNamed(const QByteArray& name)
{
    int count = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace TestSupport
