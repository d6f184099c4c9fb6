// Start-up as main does it: each case starts this executable again as a
// child ("--probe"), with fresh settings and data directories, because the
// process-wide set-up happens once per process.

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "core/settings.h"
#include "smbtestfiles.h"
#include "widgets/fancytab.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Settings files as the user may have them: over a megabyte ("huge"), or
// with a section line Qt cannot read ("malformed"). Both ask for German and
// dark mode, so a file that was read shows.
QByteArray settingsFileFor(const QByteArray& storage)
{
    // Every variant starts from these three keys; the good one is returned as it is.
    QByteArray text = "[General]\nlanguage=de\ndark_mode=true\n";
    if (storage == "settings-good")
        return text;
    // The loop grows the text to 3 << 19 = 1,572,864 bytes. At about 58 bytes a line, that takes
    // roughly 27,000 numbered keys.
    if (storage == "settings-huge") {
        for (int i = 0; text.size() < (3 << 19); ++i)
            text += "cfg_schematic_padding" + QByteArray::number(i)
                    + "=/home/user/schematics/board.pdf\n";
    } else {
        // Any other name, such as the malformed one, gets a section line with no closing bracket
        // in front of the three keys.
        text = "[General\n" + text;
    }
    return text;
}

bool writeSettingsFile(const QString& path, const QByteArray& text)
{
    // The folder is made first. If that fails, the open below fails and the function returns
    // false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as failure as well: true only when every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// What stands at `path`, links followed one step: "file", "fifo", "device",
// "folder", "missing", each after "link to " for a link. Looked at, never
// opened.
QString pathKind(const QString& path)
{
    // lstat looks at the path itself, so a link is seen as a link; the stat below then follows it
    // one step.
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    QString prefix;
    if (S_ISLNK(st.st_mode)) {
        prefix = QStringLiteral("link to ");
        // A link whose target is gone reports "link to missing".
        if (stat(QFile::encodeName(path).constData(), &st) != 0)
            return prefix + QStringLiteral("missing");
    }
    if (S_ISREG(st.st_mode))
        return prefix + QStringLiteral("file");
    if (S_ISFIFO(st.st_mode))
        return prefix + QStringLiteral("fifo");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return prefix + QStringLiteral("device");
    if (S_ISDIR(st.st_mode))
        return prefix + QStringLiteral("folder");
    // Anything else, such as a socket, is "other".
    return prefix + QStringLiteral("other");
}

// Puts what `storage` names ("special-...") in the settings file's place:
// a FIFO, a folder, or a link to a FIFO, a device node or a regular file
// kept beside the settings folder. False when it cannot be made.
bool makeSpecialSettings(const QByteArray& storage, const QString& settingsPath)
{
    const QString folder = QFileInfo(settingsPath).absolutePath();
    // The target is kept in a sibling of the settings folder: for a settings file in folder D, it
    // goes in D's parent under "elsewhere/target".
    const QString elsewhere = QFileInfo(folder).absolutePath() + QStringLiteral("/elsewhere");
    if (!QDir().mkpath(folder) || !QDir().mkpath(elsewhere))
        return false;
    const QByteArray own = QFile::encodeName(settingsPath);
    const QByteArray target = QFile::encodeName(elsewhere + QStringLiteral("/target"));
    if (storage == "special-fifo")
        return mkfifo(own.constData(), 0600) == 0;
    if (storage == "special-folder")
        return QDir().mkpath(settingsPath);
    if (storage == "special-link-to-fifo") {
        if (mkfifo(target.constData(), 0600) != 0)
            return false;
    } else if (storage == "special-link-to-device") {
        // A node like /dev/null's, made here so nothing of the system's is
        // at stake; making it needs root.
        if (mknod(target.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            return false;
    } else if (storage == "special-link-to-file") {
        // A good settings file (German, dark mode) as the target, so a run that reads through the
        // link shows it.
        if (!writeSettingsFile(QString::fromLocal8Bit(target), settingsFileFor("settings-good")))
            return false;
    } else {
        return false;
    }
    // The link is made last, pointing at the target the branch above made; it fails if anything
    // already stands at the settings path.
    return symlink(target.constData(), own.constData()) == 0;
}

// The child: what main does, then a report on stdout, one "key=value" a line.
int probe(int argc, char** argv, const QString& language)
{
    // The process-wide set-up comes before any QSettings or App, the same order main uses.
    Norvane::prepareProcess();
    // Taken before the file is made (a QSettings made later would read it
    // first) and before the application may send the settings elsewhere.
    const QString settingsPath = QSettings().fileName();
    // "-" means "write no language setting", which runProbe sends for a null QString. An empty
    // string is not null, so the "empty code" row writes language= with no value.
    if (language != QLatin1String("-")) {
        QSettings settings;
        settings.setValue(QStringLiteral("language"), language);
        // Flushed now, so the App made below reads the value from disk.
        settings.sync();
    }
    // Storage the user has to be told about (NORVANE_PROBE_STORAGE).
    const QByteArray storage = qgetenv("NORVANE_PROBE_STORAGE");
    const QString smbPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/smb_database.db");
    // The 15-byte line repeated 100 times gives 1,500 bytes, which the check after the run
    // compares byte for byte.
    const QByteArray garbage = QByteArray("not a database\n").repeated(100);
    // Each storage case is set up before the App exists, so start-up finds it already in place.
    // Exit code 1 with an empty report tells the parent that the set-up failed.
    if (storage == "garbage-smartbox") {
        QDir().mkpath(QFileInfo(smbPath).absolutePath());
        QFile f(smbPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(garbage) != garbage.size())
            return 1;
    } else if (storage == "damaged-smartbox") {
        // A database the parent made and damaged.
        QDir().mkpath(QFileInfo(smbPath).absolutePath());
        // The source is the file the parent names in NORVANE_PROBE_SMARTBOX_FILE.
        if (!QFile::copy(QString::fromLocal8Bit(qgetenv("NORVANE_PROBE_SMARTBOX_FILE")), smbPath))
            return 1;
    } else if (storage == "data-path-is-a-file") {
        // A regular file is put where the database's folder should be.
        const QString dataDir = QFileInfo(smbPath).absolutePath();
        QDir().mkpath(QFileInfo(dataDir).absolutePath());
        QFile f(dataDir);
        // "a file\n" is 7 bytes.
        if (!f.open(QIODevice::WriteOnly) || f.write("a file\n") != 7)
            return 1;
    } else if (storage == "settings-unwritable") {
        // A file where the settings folder should be: no write can succeed,
        // whoever runs.
        const QString folder = QFileInfo(settingsPath).absolutePath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        // The settings folder's own path becomes a file, so no settings file can be created inside
        // it.
        if (!writeSettingsFile(folder, "a file\n"))
            return 1;
    } else if (storage.startsWith("special-")) {
        if (!makeSpecialSettings(storage, settingsPath))
            return 1;
    } else if (storage.startsWith("settings-")) {
        if (!writeSettingsFile(settingsPath, settingsFileFor(storage)))
            return 1;
    }
    // The App is made only now, after the storage is in place, and start() is what shows the main
    // window.
    Norvane::App app(argc, argv);
    app.start();
    MainWindow* window = app.mainWindow();
    // If the window is never exposed, the probe exits with an empty report, which the parent's
    // checks on an empty map catch.
    if (!QTest::qWaitForWindowExposed(window))
        return 1;

    QStringList out;
    auto put = [&out](const char* key, const QString& value) {
        out << QString::fromLatin1(key) + QLatin1Char('=') + value;
    };
    // Two changes force writes, so a failure to save has a chance to surface.
    // storageProblemsAreShownOnce expects a single message for both.
    if (storage == "settings-unwritable" || storage.startsWith("special-")) {
        Util::AppSettings()->setDarkMode(true);
        Util::AppSettings()->setGroundColor(QColor(1, 2, 3));
    }
    // Pending events run first, so message boxes queued during start-up exist before they are
    // counted.
    QCoreApplication::processEvents();
    QStringList messages;
    // Only message boxes that are children of the main window are counted and reported.
    for (const QMessageBox* box : window->findChildren<QMessageBox*>())
        messages << box->windowTitle() + QLatin1String(": ") + box->text();
    put("messages", QString::number(messages.size()));
    // One line: the report is read line by line.
    put("message",
        messages.join(QLatin1String(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // The unwritable case is left out: its settings file was never written, so there is nothing to
    // compare.
    if (storage.startsWith("settings-") && storage != "settings-unwritable") {
        QFile f(settingsPath);
        // "yes" only if the file still holds exactly what settingsFileFor builds for this storage.
        put("settingsUntouched",
            f.open(QIODevice::ReadOnly) && f.readAll() == settingsFileFor(storage)
                ? QStringLiteral("yes")
                : QStringLiteral("no"));
        put("darkMode",
            Util::AppSettings()->darkMode() ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    if (storage.startsWith("special-")) {
        // What stands at the settings path after the run, so a FIFO or a folder that was replaced
        // would show.
        put("settingsKind", pathKind(settingsPath));
        if (storage == "special-link-to-file") {
            // canonicalFilePath follows the link to its target, which should have received the
            // ground colour set above.
            QFile target(QFileInfo(settingsPath).canonicalFilePath());
            put("targetWritten",
                target.open(QIODevice::ReadOnly) && target.readAll().contains("ground_color")
                    ? QStringLiteral("yes")
                    : QStringLiteral("no"));
        }
    }
    if (storage == "garbage-smartbox" || storage == "damaged-smartbox") {
        QFile original(QString::fromLocal8Bit(qgetenv("NORVANE_PROBE_SMARTBOX_FILE")));
        // For the damaged case, the expected bytes are the parent's original file. If it cannot be
        // read, "-" stands in and never matches, so the answer is "no".
        const QByteArray expected =
            storage == "garbage-smartbox"
                ? garbage
                : (original.open(QIODevice::ReadOnly) ? original.readAll() : "-");
        QFile f(smbPath);
        put("smartBoxUntouched", f.open(QIODevice::ReadOnly) && f.readAll() == expected
                                     ? QStringLiteral("yes")
                                     : QStringLiteral("no"));
    }
    put("placeholder", window->toolBar()->searchField()->placeholderText());
    put("viewButton", window->toolBar()->viewButton()->text());
    // The same lookup the program makes for the QStatusBar context; the "de" row expects the
    // German text.
    put("copy", QCoreApplication::translate("QStatusBar", "Copy"));
    put("styleSheetHasToolBar",
        app.styleSheet().contains(QLatin1String("QToolBar QPushButton:checked"))
            ? QStringLiteral("yes")
            : QStringLiteral("no"));
    // The style sheet really paints: toolbar and status bar backgrounds.
    const QImage toolBar = window->toolBar()->grab().toImage();
    // The pixel sits near the right edge in the second row, away from the toolbar's buttons, so it
    // shows the background.
    put("toolBarColour", QColor(toolBar.pixel(toolBar.width() - 2, 1)).name());
    const QImage status = window->statusBar()->grab().toImage();
    put("statusColour", QColor(status.pixel(status.width() / 2, status.height() / 2)).name());
    put("visible", window->isVisible() ? QStringLiteral("yes") : QStringLiteral("no"));
    put("sameWindow", app.mainWindow() == window ? QStringLiteral("yes") : QStringLiteral("no"));
    // The mode as its integer value; storedLanguageIsApplied expects 0.
    put("mode", QString::number(int(app.mode())));
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    put("dataDir", dataDir);
    put("dataDirExists", QDir(dataDir).exists() ? QStringLiteral("yes") : QStringLiteral("no"));
    put("applicationName", QCoreApplication::applicationName());
    put("organizationName", QCoreApplication::organizationName());
    put("organizationDomain", QCoreApplication::organizationDomain());
    put("styleOverride", QString::fromLocal8Bit(qgetenv("QT_STYLE_OVERRIDE")));
    put("scaleFactor", QString::fromLocal8Bit(qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR")));
    // Under a style sheet the application's style is a wrapper; without it,
    // the style it wraps.
    app.setStyleSheet(QString());
    put("style", app.style()->objectName());
    put("highDpi", QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)
                       ? QStringLiteral("yes")
                       : QStringLiteral("no"));
    // The whole report goes out in one write and is flushed before the warning below, so stdout is
    // complete when stderr gets the warning.
    std::fputs(qPrintable(out.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
    // warningsUseTheLogPattern looks for this line's format in the child's stderr.
    qWarning("probe warning");
    return 0;
}

// values holds the child's key=value report, log its stderr, and dataHome the XDG_DATA_HOME it was
// given.
struct Probe {
    QMap<QString, QString> values;
    QString log;
    QString dataHome;
    // What the child left in its temporary folder under its own name.
    QStringList tempLeft;
};

} // namespace

class AppStartupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dirs;

    // Each call starts one child and waits for it, so probes never overlap. storage picks the
    // broken storage the child sets up; empty means none.
    Probe runProbe(const QString& language, const QString& styleOverride = QString(),
                   bool setStyleOverride = false, const QString& storage = QString())
    {
        // A static counter gives every run its own folder under m_dirs (1, 2, 3, …), so no run
        // sees another's settings or data.
        static int run = 0;
        const QString base = m_dirs.filePath(QString::number(++run));
        Probe result;
        result.dataHome = base + QStringLiteral("/data");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With XDG_CONFIG_HOME and XDG_DATA_HOME under the run's folder, QStandardPaths and
        // QSettings in the child use fresh places.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), result.dataHome);
        // Any inherited override is removed, so the child sees one only when the case sets it.
        env.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
        if (setStyleOverride)
            env.insert(QStringLiteral("QT_STYLE_OVERRIDE"), styleOverride);
        // Without an inherited message pattern, the child's warnings use the format the program
        // sets.
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        // Always set: an empty value matches none of the child's storage branches.
        env.insert(QStringLiteral("NORVANE_PROBE_STORAGE"), storage);
        const QString temp = base + QStringLiteral("/tmp");
        QDir().mkpath(temp);
        // TMPDIR points the child's temporary files into the run's folder, where tempLeft looks
        // for them afterwards.
        env.insert(QStringLiteral("TMPDIR"), temp);
        QProcess process;
        process.setProcessEnvironment(env);
        // The child is this same executable; main sends it to probe() on "--probe".
        process.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--probe"), language.isNull() ? QStringLiteral("-") : language});
        // After 30 seconds the child is killed, and whatever output arrived is still parsed.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
        result.log = QString::fromLocal8Bit(process.readAllStandardError());
        result.tempLeft = QDir(temp).entryList({QStringLiteral("Norvane-*")},
                                               QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            // eq > 0 skips lines with no '=' or one at the start. Only the first '=' splits, so
            // "message=a=b" gives key "message" and value "a=b".
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                result.values.insert(line.left(eq), line.mid(eq + 1));
        }
        return result;
    }

private slots:
    // Every run's folder lives in m_dirs, and QTemporaryDir deletes them all when the test object
    // goes.
    void initTestCase() { QVERIFY(m_dirs.isValid()); }

    void storedLanguageIsApplied_data()
    {
        QTest::addColumn<QString>("language"); // null: no setting at all
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("copy");
        // Of the five rows, only "de" changes the texts; a code with no translation file, or an
        // empty code, falls back to English.
        QTest::newRow("no setting") << QString() << "Search..."
                                    << "View"
                                    << "Copy";
        QTest::newRow("en") << "en"
                            << "Search..."
                            << "View"
                            << "Copy";
        QTest::newRow("de") << "de"
                            << "Suchen..."
                            << "Ansicht"
                            << "Kopieren";
        QTest::newRow("code without file") << "xx"
                                           << "Search..."
                                           << "View"
                                           << "Copy";
        QTest::newRow("empty code") << ""
                                    << "Search..."
                                    << "View"
                                    << "Copy";
    }

    void storedLanguageIsApplied()
    {
        QFETCH(QString, language);
        QFETCH(QString, placeholder);
        QFETCH(QString, view);
        QFETCH(QString, copy);
        const Probe p = runProbe(language);
        // An empty map means the child failed before its report, so its stderr is shown.
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        QCOMPARE(p.values.value(QStringLiteral("placeholder")), placeholder);
        QCOMPARE(p.values.value(QStringLiteral("viewButton")), view);
        QCOMPARE(p.values.value(QStringLiteral("copy")), copy);
        QCOMPARE(p.values.value(QStringLiteral("visible")), QStringLiteral("yes"));
        QCOMPARE(p.values.value(QStringLiteral("sameWindow")), QStringLiteral("yes"));
        QCOMPARE(p.values.value(QStringLiteral("mode")), QStringLiteral("0"));
    }

    void styleSheetAndProcessSetUp()
    {
        const Probe p = runProbe(QString());
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        // "fusion" is the style under the style sheet, read after the probe cleared the sheet.
        QCOMPARE(p.values.value(QStringLiteral("style")), QStringLiteral("fusion"));
        QCOMPARE(p.values.value(QStringLiteral("styleSheetHasToolBar")), QStringLiteral("yes"));
        // Both grabbed pixels must be the style sheet's background colour.
        QCOMPARE(p.values.value(QStringLiteral("toolBarColour")), QColor(34, 43, 54).name());
        QCOMPARE(p.values.value(QStringLiteral("statusColour")), QColor(34, 43, 54).name());
        QCOMPARE(p.values.value(QStringLiteral("applicationName")), QStringLiteral("Norvane"));
        QVERIFY(!p.values.value(QStringLiteral("organizationName")).isEmpty());
        // The organisation domain must equal the organisation name, whatever that name is.
        QCOMPARE(p.values.value(QStringLiteral("organizationDomain")),
                 p.values.value(QStringLiteral("organizationName")));
        QCOMPARE(p.values.value(QStringLiteral("scaleFactor")), QStringLiteral("1"));
        QCOMPARE(p.values.value(QStringLiteral("highDpi")), QStringLiteral("yes"));
    }

    void dataDirectoryIsCreated()
    {
        const Probe p = runProbe(QString());
        const QString dataDir = p.values.value(QStringLiteral("dataDir"));
        // The data folder must lie inside this run's XDG_DATA_HOME.
        QVERIFY2(dataDir.startsWith(p.dataHome + QLatin1Char('/')), qPrintable(dataDir));
        QCOMPARE(p.values.value(QStringLiteral("dataDirExists")), QStringLiteral("yes"));
        QVERIFY(QDir(dataDir).exists());
        // The SmartBox store makes its file later; start-up leaves it alone.
        QVERIFY(!QFile::exists(dataDir + QStringLiteral("/smb_database.db")));
    }

    void storageProblemsAreShownOnce()
    {
        // A sound start shows nothing.
        const Probe sound = runProbe(QString());
        QVERIFY2(!sound.values.isEmpty(), qPrintable(sound.log));
        QCOMPARE(sound.values.value(QStringLiteral("messages")), QStringLiteral("0"));

        const Probe smartBox =
            runProbe(QString(), QString(), false, QStringLiteral("garbage-smartbox"));
        QVERIFY2(!smartBox.values.isEmpty(), qPrintable(smartBox.log));
        QCOMPARE(smartBox.values.value(QStringLiteral("messages")), QStringLiteral("1"));
        const QString message = smartBox.values.value(QStringLiteral("message"));
        QVERIFY2(message.startsWith(QLatin1String("SmartBox: ")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("is not a SmartBox database")),
                 qPrintable(message));
        // The garbage file must remain byte for byte as the probe wrote it.
        QCOMPARE(smartBox.values.value(QStringLiteral("smartBoxUntouched")), QStringLiteral("yes"));

        // Two failed writes, one message.
        const Probe settings =
            runProbe(QString(), QString(), false, QStringLiteral("settings-unwritable"));
        QVERIFY2(!settings.values.isEmpty(), qPrintable(settings.log));
        QCOMPARE(settings.values.value(QStringLiteral("messages")), QStringLiteral("1"));
        QVERIFY2(settings.values.value(QStringLiteral("message"))
                     .contains(QLatin1String("cannot be saved")),
                 qPrintable(settings.values.value(QStringLiteral("message"))));
    }

    void settingsFileProblemsAreSaidOnce_data()
    {
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("untouched");
        QTest::newRow("far too large")
            << QStringLiteral("settings-huge") << QStringLiteral("is not read") << true;
        QTest::newRow("malformed")
            << QStringLiteral("settings-malformed") << QStringLiteral("malformed") << false;
    }

    void settingsFileProblemsAreSaidOnce()
    {
        QFETCH(QString, storage);
        QFETCH(QString, said);
        QFETCH(bool, untouched);
        // An English run with no broken storage gives the default placeholder to compare against.
        const Probe english = runProbe(QString());
        const Probe p = runProbe(QString(), QString(), false, storage);
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        QCOMPARE(p.values.value(QStringLiteral("messages")), QStringLiteral("1"));
        const QString message = p.values.value(QStringLiteral("message"));
        // Titled in the language read from the file, if any.
        if (untouched)
            QVERIFY2(message.startsWith(QLatin1String("Settings: ")), qPrintable(message));
        QVERIFY2(message.contains(said), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String(".conf")), qPrintable(message));
        if (untouched) {
            // Not read: the defaults, and the file as it was.
            QCOMPARE(p.values.value(QStringLiteral("placeholder")),
                     english.values.value(QStringLiteral("placeholder")));
            QCOMPARE(p.values.value(QStringLiteral("darkMode")), QStringLiteral("no"));
            QCOMPARE(p.values.value(QStringLiteral("settingsUntouched")), QStringLiteral("yes"));
        }
        // The settings kept aside for the run go with it.
        QCOMPARE(p.tempLeft, QStringList());
    }

    // What stands in the settings file's place and is no regular file is
    // named, neither read (a FIFO would hold the start) nor replaced by the
    // run's changes, which last until the program ends.
    void settingsFileThatIsNoFileIsNamedAndKept_data()
    {
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("kind"); // what stands there after the run
        QTest::newRow("FIFO") << QStringLiteral("special-fifo")
                              << QStringLiteral("is not a regular file") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("special-folder")
                                << QStringLiteral("is not a regular file")
                                << QStringLiteral("folder");
        QTest::newRow("link to a FIFO")
            << QStringLiteral("special-link-to-fifo")
            << QStringLiteral("which is not a regular file") << QStringLiteral("link to fifo");
        QTest::newRow("link to a device node")
            << QStringLiteral("special-link-to-device")
            << QStringLiteral("which is not a regular file") << QStringLiteral("link to device");
    }

    void settingsFileThatIsNoFileIsNamedAndKept()
    {
        QFETCH(QString, storage);
        QFETCH(QString, said);
        QFETCH(QString, kind);
        // Skipped for non-root users, since making the device node fails without root.
        if (storage == QLatin1String("special-link-to-device") && geteuid() != 0)
            QSKIP("making a device node needs root");
        // The baseline shows the special file's German text was not read: the placeholder must
        // stay English.
        const Probe english = runProbe(QString());
        const Probe p = runProbe(QString(), QString(), false, storage);
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        QCOMPARE(p.values.value(QStringLiteral("messages")), QStringLiteral("1"));
        const QString message = p.values.value(QStringLiteral("message"));
        QVERIFY2(message.startsWith(QLatin1String("Settings: ")), qPrintable(message));
        QVERIFY2(message.contains(said), qPrintable(message));
        // The closing quote after ".conf" shows the path is quoted in the message.
        QVERIFY2(message.contains(QLatin1String(".conf\"")), qPrintable(message));
        QCOMPARE(p.values.value(QStringLiteral("placeholder")),
                 english.values.value(QStringLiteral("placeholder")));
        // The same kind must stand at the settings path after the run, so the special file was not
        // replaced.
        QCOMPARE(p.values.value(QStringLiteral("settingsKind")), kind);
        QCOMPARE(p.tempLeft, QStringList());
    }

    // A link to a regular file is read, and the run's changes reach the
    // file it points to; the link stays a link.
    void settingsLinkToAFileIsWrittenThrough()
    {
        const Probe english = runProbe(QString());
        const Probe p =
            runProbe(QString(), QString(), false, QStringLiteral("special-link-to-file"));
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        QCOMPARE(p.values.value(QStringLiteral("messages")), QStringLiteral("0"));
        QVERIFY(p.values.value(QStringLiteral("placeholder"))
                != english.values.value(QStringLiteral("placeholder"))); // German, as the file says
        QCOMPARE(p.values.value(QStringLiteral("settingsKind")), QStringLiteral("link to file"));
        QCOMPARE(p.values.value(QStringLiteral("targetWritten")), QStringLiteral("yes"));
    }

    void smartBoxStorageProblemsAreNamedAtStart_data()
    {
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QStringList>("said"); // in the one message, besides "SmartBox: "
        QTest::newRow("damaged page")
            << QStringLiteral("damaged-smartbox")
            << QStringList{QStringLiteral("damaged"), QStringLiteral("smb_database.db"),
                           QStringLiteral("left as it is")};
        QTest::newRow("data folder is a file")
            << QStringLiteral("data-path-is-a-file")
            << QStringList{QStringLiteral("is a file, not a folder")};
    }

    void smartBoxStorageProblemsAreNamedAtStart()
    {
        QFETCH(QString, storage);
        QFETCH(QStringList, said);
        // A sound SmartBox database with sets, whose pages after the first
        // (the tables' own) are then zeroed.
        const QString damaged = m_dirs.filePath(QStringLiteral("damaged.db"));
        // The damaged file is built once, in the shared temporary folder, and reused by both rows.
        if (!QFile::exists(damaged)) {
            QVERIFY(execRaw(damaged, smbSchema() << insertSet(QString(40, QLatin1Char('a')), 3,
                                                              QStringLiteral("a"),
                                                              QStringLiteral("b"), 0, 1)));
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // It must be longer than one 4,096-byte page, or there would be nothing after the
            // first page to zero.
            QVERIFY(f.size() > 4096);
            QVERIFY(f.seek(4096));
            QVERIFY(f.write(QByteArray(int(f.size()) - 4096, '\0')) > 0);
        }
        // Set in the parent's own environment; runProbe copies systemEnvironment(), so the child
        // inherits it.
        qputenv("NORVANE_PROBE_SMARTBOX_FILE", QFile::encodeName(damaged));
        const Probe p = runProbe(QString(), QString(), false, storage);
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        QCOMPARE(p.values.value(QStringLiteral("messages")), QStringLiteral("1"));
        const QString message = p.values.value(QStringLiteral("message"));
        QVERIFY2(message.startsWith(QLatin1String("SmartBox: ")), qPrintable(message));
        for (const QString& words : said)
            QVERIFY2(message.contains(words), qPrintable(message));
        // Only the damaged row has a database file to compare; in the other row the data folder is
        // a file.
        if (storage == QLatin1String("damaged-smartbox"))
            QCOMPARE(p.values.value(QStringLiteral("smartBoxUntouched")), QStringLiteral("yes"));
    }

    void styleOverrideInTheEnvironmentIsIgnored()
    {
        // The environment asks for "windows"; the child must still use fusion and report the
        // variable as empty.
        const Probe p = runProbe(QString(), QStringLiteral("windows"), true);
        QVERIFY2(!p.values.isEmpty(), qPrintable(p.log));
        QCOMPARE(p.values.value(QStringLiteral("style")), QStringLiteral("fusion"));
        QCOMPARE(p.values.value(QStringLiteral("styleOverride")), QString());
    }

    void warningsUseTheLogPattern()
    {
        const Probe p = runProbe(QString());
        // Function and line are filled in where the build keeps the log
        // context; the brackets are always there.
        const QRegularExpression line(
            QStringLiteral("^\\[warning\\] \\[[^\\]]*:\\d+\\] probe warning$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(p.log).hasMatch(), qPrintable(p.log));
    }
};

int main(int argc, char** argv)
{
    // A child started by runProbe gets "--probe" and the language code; argv[2] is "-" when no
    // language should be written.
    if (argc >= 3 && qstrcmp(argv[1], "--probe") == 0) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        // The App is given argc 1, so it sees only the program name and not "--probe" or the
        // language.
        int childArgc = 1;
        return probe(childArgc, argv, language);
    }
    // The parent runs the tests without a GUI application; each child makes its own App.
    QCoreApplication app(argc, argv);
    AppStartupTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "appstartuptest.moc"
