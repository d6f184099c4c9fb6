// What the application's SmartBox mode changes in the program: whether a
// right drag from a pad on the board asks for a measurement, which set it
// goes to, and whether the labels' menu opens. The mode reaches a main
// window made before it changed and one made after.

#include "boardfixture.h"
#include "boardmouse.h"
#include "modaldriver.h"
#include "smartboxsets.h"
#include "testmain.h"

#include "app/app.h"
#include "app/mainwindow.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbeditdialog.h"
#include "smartbox/smbgraphicsitem.h"
#include "testsupport.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

constexpr int kBoard = 3;
constexpr int32_t kPadA = 1000011; // side A, net PP_A
constexpr int32_t kPadB = 2000012; // side B, net PP_B

BoardGraphicsItem* padWithId(const BoardView& view, int32_t id)
{
    for (BoardGraphicsItem* item : view.graphicsItems()) {
        if (item->boardItem()->id == id)
            return item;
    }
    return nullptr;
}

} // namespace

class AppModeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    int m_sets = 0;

    void makeWindow()
    {
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        BoardView* view = m_window->boardView();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        view->Load(NorvaneFile(NorvaneFileId(kBoard), 0, 0, QStringLiteral("no_such_board"),
                               QStringLiteral("T"), QString()));
        using namespace BoardFixture;
        view->LoadFromBuffer(
            boardFile(QJsonArray{outline(0, 0, 400, 300), pad(11, "TopLayer", 100, 100, 1, "PP_A"),
                                 pad(12, "BottomLayer", 300, 100, 2, "PP_B")}));
        QVERIFY(padWithId(*view, kPadA));
    }

private slots:
    void initTestCase() { qRegisterMetaType<Norvane::App::Mode>(); }

    // Constructing the application shows nothing: the main window comes
    // with start().
    void constructionLeavesTheWindowToStart()
    {
        QVERIFY(!Norvane::app()->mainWindow());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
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

    void cleanup()
    {
        m_window.reset();
        Norvane::app()->setMode(Norvane::App::Normal);
    }

    void modeDecidesWhatTheBoardTakes_data()
    {
        QTest::addColumn<bool>("setMode"); // false: as the program starts
        QTest::addColumn<Norvane::App::Mode>("mode");
        QTest::addColumn<bool>("windowFirst"); // the window made before the mode changes
        QTest::addColumn<bool>("measures");

        QTest::newRow("as started") << false << Norvane::App::Normal << true << false;
        for (const bool windowFirst : {true, false}) {
            const char* when = windowFirst ? "mode set after the window" : "window made after";
            QTest::addRow("normal, %s", when)
                << true << Norvane::App::Normal << windowFirst << false;
            QTest::addRow("create, %s", when)
                << true << Norvane::App::SmartBoxCreate << windowFirst << true;
            QTest::addRow("edit, %s", when)
                << true << Norvane::App::SmartBoxEdit << windowFirst << true;
        }
    }

    // A user has a stored set shown and a new one begun; the mode says
    // whether a right drag from a pad measures, and into which of the two.
    void modeDecidesWhatTheBoardTakes()
    {
        QFETCH(bool, setMode);
        QFETCH(Norvane::App::Mode, mode);
        QFETCH(bool, windowFirst);
        QFETCH(bool, measures);

        Norvane::app()->setMode(Norvane::App::Normal);
        if (setMode && !windowFirst)
            Norvane::app()->setMode(mode);
        makeWindow();
        BoardView* view = m_window->boardView();
        const QString stored = SmartBoxSets::store(NorvaneFileId(kBoard), QStringLiteral("Stored"),
                                                   QStringLiteral("Set %1").arg(++m_sets), {kPadB},
                                                   QPointF(300, 250), 0.9, 120);
        QVERIFY(!stored.isEmpty());
        view->showSmartboxValues(stored);
        QCOMPARE(view->currentSmartBoxId(), stored);
        if (mode == Norvane::App::SmartBoxCreate) {
            // Begun as the Create entry begins it.
            view->clearSmartBoxItems();
            view->createSmartBox(kBoard, QStringLiteral("Tech"), QStringLiteral("New"));
        }
        if (setMode && windowFirst)
            Norvane::app()->setMode(mode);

        // The labels shown take their menu only while measuring.
        for (const SmartBoxContainer& marker : view->smartBoxMarkers().items())
            QCOMPARE(marker.item->isMenuEnabled(), measures);

        const int storedBefore = SMBDatabase().value(stored)->entries.size();
        const int labelsBefore = view->smartBoxMarkers().items().size();
        ModalDriver driver;
        if (measures) {
            driver.then<SMBEditDialog>([](SMBEditDialog* d) {
                d->voltageField()->setValue(1.8);
                d->currentField()->setValue(250);
                d->accept();
            });
        }
        BoardGraphicsItem* pad = padWithId(*view, kPadA);
        BoardMouse::rightDrag(view->drawing(SideA), pad,
                              pad->sceneBoundingRect().center() + QPointF(60, 80));
        QVERIFY(TestSupport::runQueuedWork());
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.handled(), measures ? 1 : 0);
        QCOMPARE(view->smartBoxMarkers().items().size(), labelsBefore + (measures ? 1 : 0));

        // Created: the new set has it. Edited: the stored set shown.
        // Neither: no set changed.
        const SMBValue* pending = view->getSmartBoxNew();
        const int pendingEntries = pending ? pending->entries.size() : 0;
        QCOMPARE(pendingEntries, mode == Norvane::App::SmartBoxCreate ? 1 : 0);
        QCOMPARE(SMBDatabase().value(stored)->entries.size(),
                 storedBefore + (mode == Norvane::App::SmartBoxEdit ? 1 : 0));
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, AppModeTest)
#include "appmodetest.moc"
