#ifndef NORVANE_TESTS_TESTAPP_H
#define NORVANE_TESTS_TESTAPP_H

#include "app/app.h"

// The application object without the main window, for tests of the layers
// below it that ask Norvane::app() for the editing mode.
class TestApp : public Norvane::App
{
public:
    TestApp(int& argc, char** argv)
        : Norvane::App(argc, argv, Startup::WithoutMainWindow)
    {
    }
};

// QTEST_MAIN for tests that need Norvane::app().
#define NORVANE_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char* argv[])                                                         \
    {                                                                                        \
        QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));                \
        QCoreApplication::setApplicationName(QStringLiteral("Norvane"));                     \
        TestApp app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                             \
        TestObject tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&tc, argc, argv);                                                \
    }

#endif
