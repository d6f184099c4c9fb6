#ifndef NORVANE_APP_APP_H
#define NORVANE_APP_APP_H

#include "core/smartboxmode.h"

#include <QApplication>

#include <cstdint>
#include <memory>

class MainWindow;

namespace Norvane {

class App : public QApplication
{
    Q_OBJECT

public:
    // SmartBox editing state, read by the main window's SmartBox actions and
    // fed by the main window to the layers below as a SmartBoxMode.
    enum Mode : int32_t {
        Normal = int32_t(SmartBoxMode::Off),
        SmartBoxCreate = int32_t(SmartBoxMode::Create),
        SmartBoxEdit = int32_t(SmartBoxMode::Edit),
    };
    Q_ENUM(Mode)

    // Installs the translators only; start() brings up the program. Tests of
    // the main window's parts construct the object and leave start() out.
    App(int& argc, char** argv);
    ~App() override;

    // Applies the saved language, style and icon colours and shows the main
    // window. Called once, before the event loop runs.
    void start();

    MainWindow* mainWindow() const { return m_mainWindow.get(); }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

signals:
    void modeChanged(Norvane::App::Mode mode);

protected:
    bool event(QEvent* event) override;

private:
    // Goes before the application object, so that the schematic's text
    // threads are joined before the libraries' global state is destroyed.
    std::unique_ptr<MainWindow> m_mainWindow;
    Mode m_mode = Normal;
};

// The running application object; valid from its construction in main until
// main returns.
inline App* app()
{
    return static_cast<App*>(QCoreApplication::instance());
}

} // namespace Norvane

#endif
