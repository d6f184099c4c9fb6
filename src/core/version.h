#ifndef NORVANE_CORE_VERSION_H
#define NORVANE_CORE_VERSION_H

#include <QString>
#include <QVersionNumber>

// This build's version and the platform name the update check asks for.
extern const QVersionNumber AppVersion;

QString CurrentPlatform();

#endif
