#ifndef NORVANE_TESTS_APP_TESTAPP_H
#define NORVANE_TESTS_APP_TESTAPP_H

#include "app/app.h"
#include "testmain.h"

// The application object without the main window, for tests of the main
// window's parts that need Norvane::app().
class TestApp : public Norvane::App
{
public:
    TestApp(int& argc, char** argv)
        : Norvane::App(argc, argv, Startup::WithoutMainWindow)
    {
    }
};

// QTEST_MAIN for tests that need Norvane::app().
#undef NORVANE_TEST_MAIN
#define NORVANE_TEST_MAIN(TestObject) NORVANE_TEST_MAIN_WITH(TestApp, TestObject)

#endif
