#include "startup.h"

#include <QApplication>
#include <QStyleFactory>

namespace Norvane {

void prepareProcess()
{
    // Empty rather than unset: a desktop's style override would otherwise
    // replace the Fusion style set below when the application starts.
    qputenv("QT_STYLE_OVERRIDE", QByteArray());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", QByteArrayLiteral("1"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Settings and the data directory are stored under these names.
    QCoreApplication::setOrganizationName(QStringLiteral("norvane.app"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("norvane.app"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    qSetMessagePattern(QStringLiteral("[%{type}] [%{function}:%{line}] %{message}"));
}

} // namespace Norvane
