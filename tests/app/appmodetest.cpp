#include "testapp.h"

#include <QSignalSpy>
#include <QtTest>

class AppModeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Norvane::App::Mode>();
    }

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

    void appIsTheCoreApplication()
    {
        QCOMPARE(static_cast<QCoreApplication*>(Norvane::app()), QCoreApplication::instance());
    }
};

NORVANE_TEST_MAIN(AppModeTest)
#include "appmodetest.moc"
