/*
 * Starts the program: process setup, application object, main window, event loop.
 */
#include "app.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    app.start();
    return app.exec();
}
