#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Util {

namespace {
const QLatin1String kShowPinName("show_pin_name");
const QLatin1String kShowComponentName("show_component_name");
const QLatin1String kVerticalSplit("vertical_split");
const QLatin1String kNoContactColor("no_contact_color");
const QLatin1String kGroundColor("ground_color");
const QLatin1String kActiveColor("active_color");
const QLatin1String kDarkMode("dark_mode");
const QLatin1String kAntialiasing("antialiasing");
const QLatin1String kOpenBrdButton("open_brd_button");

QColor readColor(const QSettings& s, QLatin1String key, const QColor& fallback)
{
    // A value that Qt cannot turn into a colour gives an invalid colour.
    return s.value(key, fallback).value<QColor>();
}

// Now: the file holds the value before the listeners hear of it. Later: it
// is written when the setter's QSettings closes, after them. Either way one
// write, whose status tells whether it reached the file.
enum class Flush { Later, Now };

template <typename T, typename Signal>
void store(Settings* self, T& field, const T& value, QLatin1String key, Flush flush, Signal signal)
{
    field = value;
    QSettings settings;
    settings.setValue(key, value);
    if (flush == Flush::Now) {
        settings.sync();
        self->checkWritten(settings);
    }
    emit(self->*signal)(value);
    if (flush == Flush::Later) {
        // The close, made explicit for its status.
        settings.sync();
        self->checkWritten(settings);
    }
}
} // namespace

Settings::Settings()
    : m_showNoContact(true)
    , m_showGround(true)
    , m_showImpedance(false)
    , m_showSmartBoxValues(true)
{
    const QSettings s;
    m_showPinName = s.value(kShowPinName, true).toBool();
    m_showComponentName = s.value(kShowComponentName, true).toBool();
    m_verticalSplit = s.value(kVerticalSplit, false).toBool();
    m_noContactColor = readColor(s, kNoContactColor, DefaultNoContactColor());
    m_groundColor = readColor(s, kGroundColor, DefaultGroundColor());
    m_activeColor = readColor(s, kActiveColor, DefaultActiveColor());
    m_darkMode = s.value(kDarkMode, false).toBool();
    m_antialiasing = s.value(kAntialiasing, true).toBool();
    m_openBoardButton = s.value(kOpenBrdButton, true).toBool();
}

QColor Settings::DefaultNoContactColor()
{
    return QColor(0x72, 0x9f, 0xcf);
}
QColor Settings::DefaultGroundColor()
{
    return QColor(0xa9, 0xa9, 0xa9);
}
QColor Settings::DefaultActiveColor()
{
    return QColor(0xef, 0x29, 0x29);
}

void Settings::setShowPinName(bool value)
{
    store(this, m_showPinName, value, kShowPinName, Flush::Later, &Settings::onShowPinNameChanged);
}

void Settings::setShowComponentName(bool value)
{
    store(this, m_showComponentName, value, kShowComponentName, Flush::Later,
          &Settings::onShowComponentNameChanged);
}

void Settings::setShowNoContact(bool value)
{
    m_showNoContact = value;
    emit onShowNoContactChanged(value);
}

void Settings::setShowGround(bool value)
{
    m_showGround = value;
    emit onShowGroundChanged(value);
}

void Settings::setVerticalSplit(bool value)
{
    store(this, m_verticalSplit, value, kVerticalSplit, Flush::Later,
          &Settings::onVerticalSplitChanged);
}

void Settings::setNoContactColor(const QColor& value)
{
    store(this, m_noContactColor, value, kNoContactColor, Flush::Now,
          &Settings::onNoContactColorChanged);
}

void Settings::setGroundColor(const QColor& value)
{
    store(this, m_groundColor, value, kGroundColor, Flush::Now, &Settings::onGroundColorChanged);
}

void Settings::setActiveColor(const QColor& value)
{
    store(this, m_activeColor, value, kActiveColor, Flush::Now, &Settings::onActiveColorChanged);
}

void Settings::setDarkMode(bool value)
{
    store(this, m_darkMode, value, kDarkMode, Flush::Now, &Settings::onDarkModeChanged);
}

void Settings::setShowImpedance(bool value)
{
    m_showImpedance = value;
    emit onShowImpedanceChanged(value);
}

void Settings::setAntialiasing(bool value)
{
    store(this, m_antialiasing, value, kAntialiasing, Flush::Later,
          &Settings::onAntialiasingChanged);
}

void Settings::setOpenBoardButton(bool value)
{
    store(this, m_openBoardButton, value, kOpenBrdButton, Flush::Now,
          &Settings::onOpenBoardButtonChanged);
}

void Settings::setShowSmartBoxValues(bool value)
{
    m_showSmartBoxValues = value;
    emit onShowSmartBoxValuesChanged(value);
}

void Settings::checkWritten(const QSettings& settings)
{
    if (settings.status() == QSettings::NoError || m_writeFailureReported)
        return;
    // Once: every later change would fail the same way.
    m_writeFailureReported = true;
    emit writeFailed(
        tr("The settings cannot be saved to \"%1\". Changes made now are lost when the "
           "program ends.")
            .arg(QDir::toNativeSeparators(settings.fileName())));
}

namespace {

// For the rest of the run, settings live in a folder of their own, removed
// when the program ends.
void keepSettingsAside()
{
    static QTemporaryDir instead;
    // Without a temporary folder, a path no one can create: changes are
    // then told as not saved.
    const QString path = instead.isValid() ? instead.path() : QStringLiteral("/dev/null/settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

} // namespace

QString Settings::checkFile()
{
    // Real settings are a few kilobytes, a few hundred schematic paths
    // included.
    constexpr qint64 kMaxFileBytes = 1 << 20;
    // Where QSettings keeps the user's files on this platform, without
    // making a QSettings, which would read them.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString organization = QCoreApplication::organizationName();
    if (folder.isEmpty() || organization.isEmpty())
        return QString();
    const QStringList files{folder + QLatin1Char('/') + organization + QLatin1Char('/')
                                + QCoreApplication::applicationName() + QStringLiteral(".conf"),
                            folder + QLatin1Char('/') + organization + QStringLiteral(".conf")};
    for (const QString& file : files) {
        // Only looked at, never opened: opening a FIFO for reading waits for
        // a writer.
        const QFileInfo info(file);
        if (!info.exists())
            continue;
        // A link to a regular file is read, and written through to its
        // target; anything else (FIFO, device, folder, or a link to one) is
        // neither read nor replaced.
        if (!info.isFile()) {
            keepSettingsAside();
            if (info.isSymLink())
                return tr("The settings file \"%1\" is a link to \"%2\", which is not a "
                          "regular file, so it is neither read nor written: default settings are "
                          "used, and changes made now are lost when the program ends.")
                    .arg(QDir::toNativeSeparators(file),
                         QDir::toNativeSeparators(info.canonicalFilePath()));
            return tr("The settings file \"%1\" is not a regular file, so it is neither read nor "
                      "written: default settings are used, and changes made now are lost when "
                      "the program ends.")
                .arg(QDir::toNativeSeparators(file));
        }
        if (info.size() <= kMaxFileBytes)
            continue;
        keepSettingsAside();
        return tr("The settings file \"%1\" is %2 MB, far larger than settings can be, so it is "
                  "not read: default "
                  "settings are used, and changes made now are lost when the program ends. The "
                  "file is left as "
                  "it is.")
            .arg(QDir::toNativeSeparators(file))
            .arg(double(info.size()) / (1 << 20), 0, 'f', 1);
    }
    // Only the first reader of the file in a process learns that it is
    // malformed: Qt keeps the parsed file for the others. Qt keeps what it
    // could read and gives the defaults for the rest.
    const QSettings settings;
    if (settings.status() == QSettings::FormatError)
        return tr("The settings file \"%1\" is malformed and could not be read whole; default "
                  "settings are used in "
                  "place of what could not be read.")
            .arg(QDir::toNativeSeparators(settings.fileName()));
    return QString();
}

bool storeSetting(const QString& key, const QString& value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    AppSettings()->checkWritten(settings);
    return settings.status() == QSettings::NoError;
}

Settings* AppSettings()
{
    static Settings* settings = nullptr;
    if (!settings)
        settings = new Settings();
    return settings;
}

} // namespace Util
