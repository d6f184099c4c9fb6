#include "app.h"

#include "core/qtawesome.h"
#include "core/settings.h"
#include "core/translations.h"
#include "mainwindow.h"
#include "smartbox/smbdatabase.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace Norvane {

namespace {

void applyStyleSheet(QApplication* app)
{
    QFile file(QStringLiteral(":/style.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    const int end = bytes.indexOf('\0');
    app->setStyleSheet(QString::fromLatin1(end < 0 ? bytes : bytes.left(end)));
}

void loadLanguage()
{
    const QSettings settings;
    const QString code =
        settings.value(QStringLiteral("language"), QStringLiteral("en")).toString();
    // A code that cannot be loaded is logged and leaves the texts in English.
    Util::loadLanguage(code);
}

void setIconDefaults()
{
    QtAwesome* awesome = Util::qtAwesome();
    awesome->setDefaultOption(QStringLiteral("color"), QColor(255, 255, 255));
    awesome->setDefaultOption(QStringLiteral("color-disabled"), QColor(170, 170, 170));
    awesome->setDefaultOption(QStringLiteral("color-active"), QColor(240, 240, 240));
}

void createDataDirectory()
{
    // The SmartBox store creates its database file here when it first opens.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!location.isEmpty())
        QDir::root().mkpath(location);
}

// A problem the user can fix is shown, not only logged. open() keeps
// start-up and the setter that failed from waiting on the box.
void showProblem(QWidget* window, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// A settings file that cannot be written, and a SmartBox database that
// cannot be used, would otherwise lose the user's changes in silence.
void watchStorage(QWidget* window, const QString& settingsProblem)
{
    // Said once, at start; the defaults are in use.
    if (!settingsProblem.isEmpty())
        showProblem(window, App::tr("Settings"), settingsProblem);
    QObject::connect(
        Util::AppSettings(), &Util::Settings::writeFailed, window,
        [window](const QString& message) { showProblem(window, App::tr("Settings"), message); },
        Qt::QueuedConnection);
    // The store makes its file when it first needs it; until then only the
    // folder has to be usable.
    const QString path = SMBConnection::mainFilePath();
    QString problem;
    // The nearest part of the data path that exists must be a folder.
    QString existing = QFileInfo(path).absolutePath();
    while (!path.isEmpty() && !QFileInfo::exists(existing)
           && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    if (!path.isEmpty() && QFileInfo::exists(existing) && !QFileInfo(existing).isDir())
        problem =
            App::tr(
                "The SmartBox database cannot be kept in \"%1\": \"%2\" is a file, not a folder.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                     QDir::toNativeSeparators(existing));
    else if (path.isEmpty() || QFileInfo::exists(path))
        problem = SMBDatabase::checkMainDatabase();
    else if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        problem =
            App::tr("The SmartBox database cannot be created in \"%1\": the folder is read-only.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    if (!problem.isEmpty())
        showProblem(window, QStringLiteral("SmartBox"), problem);
}

} // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Also without the main window, so that a language loaded into the
    // shared translator reaches the widgets under test. Our own texts are
    // installed last, so they are looked up before Qt's.
    installTranslator(Util::QtTranslator());
    installTranslator(Util::AppTranslator());
}

void App::start()
{
    Q_ASSERT(!m_mainWindow);
    applyStyleSheet(this);
    // Before anything reads the settings.
    const QString settingsProblem = Util::Settings::checkFile();
    loadLanguage();
    // Qt would follow only once the event loop runs; the first window
    // already shows in the saved language and direction.
    Util::followAppLanguage();
    setLayoutDirection(Util::appLanguageIsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    setIconDefaults();
    createDataDirectory();
    m_mainWindow = std::make_unique<MainWindow>(nullptr);
    m_mainWindow->show();
    watchStorage(m_mainWindow.get(), settingsProblem);
}

App::~App() = default;

bool App::event(QEvent* event)
{
    // Every load into the shared translator posts this event, whoever made
    // it: Qt's own texts follow the language here. Qt itself then sets the
    // layout direction and passes the event on to the windows.
    if (event->type() == QEvent::LanguageChange)
        Util::followAppLanguage();
    return QApplication::event(event);
}

void App::setMode(Mode mode)
{
    m_mode = mode;
    emit modeChanged(mode);
}

} // namespace Norvane
