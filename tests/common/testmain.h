#ifndef NORVANE_TESTS_TESTMAIN_H
#define NORVANE_TESTS_TESTMAIN_H

#include <QApplication>
#include <QtTest>

// QTEST_MAIN with the application class given: the program's organisation
// and application names (so settings land where the program's would) and
// 96 dpi for stable layouts.
#define NORVANE_TEST_MAIN_WITH(AppClass, TestObject)                                         \
    int main(int argc, char* argv[])                                                         \
    {                                                                                        \
        QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));                \
        QCoreApplication::setApplicationName(QStringLiteral("Norvane"));                     \
        AppClass app(argc, argv);                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                             \
        TestObject tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&tc, argc, argv);                                                \
    }

// Widget tests below the application layer need only a QApplication.
#define NORVANE_TEST_MAIN(TestObject) NORVANE_TEST_MAIN_WITH(QApplication, TestObject)

#endif
