#ifndef NORVANE_CORE_SETTINGS_H
#define NORVANE_CORE_SETTINGS_H

#include <QColor>
#include <QObject>
#include <QString>

class QSettings;

namespace Util {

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
    // file that is no regular file (a FIFO, a device, a folder, or a link to
    // one) or far larger than settings ever are is not read (reading could
    // hang or take minutes): this run uses the defaults and keeps its
    // changes in a temporary folder removed at exit, leaving the file as it
    // is. A link to a regular file is read and written through to its
    // target. A malformed file is read as far as Qt can. Gives what the user
    // is to be told, empty when the file is fine.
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

// Writes one setting kept outside Settings ("language", the schematic paths)
// through a short-lived QSettings, flushed at once. A write that does not
// reach the file is reported as the display settings' are (writeFailed);
// false then.
bool storeSetting(const QString& key, const QString& value);

} // namespace Util

#endif
