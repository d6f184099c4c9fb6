#ifndef NORVANE_CORE_UTIL_H
#define NORVANE_CORE_UTIL_H

#include "boardfilekey.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>

class QSettings;
class QTranslator;
class QtAwesome;

namespace Util {

// Descrambles built-in board data in place. The array is detached first, so
// bytes shared with another array or read-only resource memory are never
// written through.
void DecodeByteArray(QByteArray& data);

// The one installed translator of the program's own texts: start-up loads
// the saved language into it, the Settings page the chosen one.
QTranslator* AppTranslator();
// Qt's own texts (dialog buttons, the edit menu of text fields) in the
// language AppTranslator() holds, from the translations Qt installs. The
// application object installs it beside AppTranslator() and keeps the two in
// step through followAppLanguage().
QTranslator* QtTranslator();
// Loads into QtTranslator() Qt's translation of the language that
// AppTranslator() now holds, or empties it for English and for languages Qt
// has none for. Does nothing when it already matches.
void followAppLanguage();
// Loads `file` into one of the two translators above. Qt lets other threads
// (the network thread names its errors) read an installed translator while
// load() frees its old data, so both are taken out for the load and put
// back in their order. Gives what load() gives.
bool loadTranslator(QTranslator* translator, const QString& file,
                    const QString& directory = QString());
// Whether the language AppTranslator() holds is written right to left.
bool appLanguageIsRightToLeft();
// Loads the interface language `code` (":/lang/<code>.qm") into the shared
// translator. English is the source language and needs no entries. A code
// that is no interface language, or whose translation does not load, leaves
// the translator as it was, is written to the log and gives false.
bool loadLanguage(const QString& code);
QtAwesome* qtAwesome();
QString markdownToHtml(const QString& markdown);

// Display settings of the program, one process-wide object (AppSettings()).
// Every setter emits its change signal, also when the value is unchanged.
class Settings : public QObject
{
    Q_OBJECT

public:
    Settings();

    static QColor DefaultNoContactColor();
    static QColor DefaultGroundColor();
    static QColor DefaultActiveColor();

    bool showPinName() const { return m_showPinName; }
    bool showComponentName() const { return m_showComponentName; }
    bool showNoContact() const { return m_showNoContact; }
    bool showGround() const { return m_showGround; }
    bool verticalSplit() const { return m_verticalSplit; }
    QColor noContactColor() const { return m_noContactColor; }
    QColor groundColor() const { return m_groundColor; }
    QColor activeColor() const { return m_activeColor; }
    bool darkMode() const { return m_darkMode; }
    bool showImpedance() const { return m_showImpedance; }
    bool antialiasing() const { return m_antialiasing; }
    bool openBoardButton() const { return m_openBoardButton; }

    void setShowPinName(bool value);
    void setShowComponentName(bool value);
    void setShowNoContact(bool value);
    void setShowGround(bool value);
    void setVerticalSplit(bool value);
    void setNoContactColor(const QColor& value);
    void setGroundColor(const QColor& value);
    void setActiveColor(const QColor& value);
    void setDarkMode(bool value);
    void setShowImpedance(bool value);
    void setAntialiasing(bool value);
    void setOpenBoardButton(bool value);
    void setShowSmartBoxValues(bool value);

    // Emits writeFailed, the first time only, when a write of the settings
    // did not reach their file.
    void checkWritten(const QSettings& settings);

    // Called once at start, before anything reads the settings. A settings
    // file far larger than settings ever are is not read (reading it could
    // take minutes): this run uses the defaults and keeps its changes
    // elsewhere, leaving the file as it is. A malformed file is read as far
    // as Qt can. Gives what the user is to be told, empty when the file is
    // fine.
    static QString checkFile();

signals:
    void onShowPinNameChanged(bool value);
    void onShowComponentNameChanged(bool value);
    void onShowNoContactChanged(bool value);
    void onShowGroundChanged(bool value);
    void onVerticalSplitChanged(bool value);
    void onNoContactColorChanged(QColor value);
    void onGroundColorChanged(QColor value);
    void onActiveColorChanged(QColor value);
    void onDarkModeChanged(bool value);
    void onShowImpedanceChanged(bool value);
    void onAntialiasingChanged(bool value);
    void onOpenBoardButtonChanged(bool value);
    void onShowSmartBoxValuesChanged(bool value);
    // The settings file could not be written; emitted once per run.
    void writeFailed(const QString& message);

private:
    bool m_showPinName;
    bool m_showComponentName;
    bool m_showNoContact;
    bool m_showGround;
    bool m_verticalSplit;
    QColor m_noContactColor;
    QColor m_groundColor;
    QColor m_activeColor;
    bool m_darkMode;
    bool m_showImpedance;
    bool m_antialiasing;
    bool m_openBoardButton;
    bool m_showSmartBoxValues;
    bool m_writeFailureReported = false;
};

Settings* AppSettings();

// Advises the whole huge pages within [data, data + bytes) for transparent
// huge pages, for large buffers about to be filled: where the kernel offers
// them, a fault maps 2 MiB instead of 4 KiB. Changes nothing elsewhere.
void adviseHugePages(const void* data, size_t bytes);

// Writes one setting kept outside Settings ("language", the schematic paths)
// through a short-lived QSettings, flushed at once. A write that does not
// reach the file is reported as the display settings' are (writeFailed);
// false then.
bool storeSetting(const QString& key, const QString& value);

} // namespace Util

#endif
