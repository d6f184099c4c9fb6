#ifndef NORVANE_TESTS_TESTMAIN_H
#define NORVANE_TESTS_TESTMAIN_H

#include <QCoreApplication>
#include <QtTest>
// Tests of core link no widgets.
#ifdef QT_GUI_LIB
#include <QGuiApplication>
#endif
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

// Every test ends with one of these two, never with QTEST_MAIN: the
// program's organisation and application names (so settings land where the
// program's would) and 96 dpi for stable layouts.
//
// NORVANE_TEST_MAIN_WITH names the application class: QCoreApplication or
// QGuiApplication for tests without widgets, Norvane::App (not started, so without the main
// window) for tests that need Norvane::app(). Tests that run the whole
// program write their own main, which calls Norvane::App::start().
#define NORVANE_TEST_MAIN_WITH(AppClass, TestObject)                                               \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));                      \
        QCoreApplication::setApplicationName(QStringLiteral("Norvane"));                           \
        AppClass app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Tests with widgets that do not need Norvane::app().
#define NORVANE_TEST_MAIN(TestObject) NORVANE_TEST_MAIN_WITH(QApplication, TestObject)

#endif
