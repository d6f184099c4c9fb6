#include "app/app.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

class AppModeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Norvane::App::Mode>(); }

    void startsNormal()
    {
        QCOMPARE(Norvane::app()->mode(), Norvane::App::Normal);
        QCOMPARE(int(Norvane::App::Normal), 0);
        QCOMPARE(int(Norvane::App::SmartBoxCreate), 1);
        QCOMPARE(int(Norvane::App::SmartBoxEdit), 2);
    }

    void setModeEmitsEveryTime()
    {
        QSignalSpy spy(Norvane::app(), &Norvane::App::modeChanged);
        Norvane::app()->setMode(Norvane::App::SmartBoxCreate);
        Norvane::app()->setMode(Norvane::App::SmartBoxCreate);
        Norvane::app()->setMode(Norvane::App::Normal);
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy.at(1).at(0).value<Norvane::App::Mode>(), Norvane::App::SmartBoxCreate);
        QCOMPARE(Norvane::app()->mode(), Norvane::App::Normal);
    }

    // The test main made a Norvane::App (a plain QApplication would make
    // app() a bad cast), and constructing it showed no window: the main
    // window comes with start().
    void constructionLeavesTheWindowToStart()
    {
        QVERIFY(qobject_cast<Norvane::App*>(QCoreApplication::instance()));
        QVERIFY(!Norvane::app()->mainWindow());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, AppModeTest)
#include "appmodetest.moc"
