#include "app.h"

#include "core/qtawesome.h"
#include "core/util.h"
#include "mainwindow.h"

#include <QColor>
#include <QDir>
#include <QFile>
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
    const QString code = settings.value(QStringLiteral("language"), QStringLiteral("en")).toString();
    // A code without a file leaves the translator empty: English.
    Util::AppTranslator()->load(QStringLiteral(":/lang/%1.qm").arg(code));
}

void setIconDefaults()
{
    QtAwesome* awesome = Util::qtAwesome();
    awesome->setDefaultOption(QStringLiteral("color"), QColor(255, 255, 255));
    awesome->setDefaultOption(QStringLiteral("color-disabled"), QColor(170, 170, 170));
    awesome->setDefaultOption(QStringLiteral("color-active"), QColor(240, 240, 240));
    awesome->setDefaultOption(QStringLiteral("color"), QColor(255, 255, 255));
}

void createDataDirectory()
{
    // The SmartBox store creates its database file here when it first opens.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!location.isEmpty())
        QDir::root().mkpath(location);
    const QString path = QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    if (!path.isEmpty() && !QDir(path).exists())
        QDir::root().mkpath(path);
}

} // namespace

App::App(int& argc, char** argv)
    : App(argc, argv, Startup::Full)
{
}

App::App(int& argc, char** argv, Startup startup)
    : QApplication(argc, argv)
{
    // Also without the main window, so that a language loaded into the
    // shared translator reaches the widgets under test. Our own texts are
    // installed last, so they are looked up before Qt's.
    installTranslator(Util::QtTranslator());
    installTranslator(Util::AppTranslator());
    if (startup != Startup::Full)
        return;
    applyStyleSheet(this);
    loadLanguage();
    // Qt would follow only once the event loop runs; the first window
    // already shows in the saved language and direction.
    Util::followAppLanguage();
    setLayoutDirection(Util::appLanguageIsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    setIconDefaults();
    createDataDirectory();
    // The main window has no parent and lives until the process ends.
    m_mainWindow = new MainWindow(nullptr);
    m_mainWindow->show();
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
