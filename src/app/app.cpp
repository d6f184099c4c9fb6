#include "app.h"

#include "mainwindow.h"

namespace Norvane {

App::App(int& argc, char** argv)
    : App(argc, argv, Startup::Full)
{
}

App::App(int& argc, char** argv, Startup startup)
    : QApplication(argc, argv)
{
    if (startup == Startup::Full) {
        // The main window has no parent and lives until the process ends.
        m_mainWindow = new MainWindow();
        m_mainWindow->show();
    }
}

App::~App() = default;

void App::setMode(Mode mode)
{
    m_mode = mode;
    emit modeChanged(mode);
}

} // namespace Norvane
