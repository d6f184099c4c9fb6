/*
 * Fixes this build's version number and reports the platform as Linux.
 */
#include "version.h"

const QVersionNumber AppVersion = QVersionNumber::fromString(QStringLiteral("1.9.0"));

QString CurrentPlatform()
{
    return QStringLiteral("linux");
}
