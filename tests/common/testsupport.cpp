#include "testsupport.h"

#include <QDir>
#include <QProcessEnvironment>

namespace TestSupport {

QString artifactDir()
{
    QString dir = qEnvironmentVariable("NORVANE_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::current().absoluteFilePath(QStringLiteral("artifacts"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace TestSupport
