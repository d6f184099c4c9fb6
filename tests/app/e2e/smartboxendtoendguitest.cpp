// A SmartBox set across restarts of the real program, on a real X server:
// the test starts this executable three times as the whole program, with
// one data directory (HOME and XDG) for all three:
//   1. load a phone board, create a set by right-dragging from two pads,
//      type both values, save, quit;
//   2. start again, find the set in the toolbar's SmartBox menu with both
//      values on the board, edit one value, save, quit;
//   3. start again and find the new value.

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "modaldriver.h"
#include "screengrab.h"
#include "smartbox/smbcreatedialog.h"
#include "smartbox/smbeditdialog.h"
#include "smartbox/smbgraphicsitem.h"
#include "testsupport.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaywelcome.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// Command-line option that makes this executable run one phase as the real program; main looks for
// it before any test setup.
const char* const kPhaseOption = "--smartbox-phase";
const QString kBoardTitle = QStringLiteral("IPhone 6 [820-3486-A]");
// The toolbar menu text for the set made in the create phase: the author, then the name in angle
// brackets.
const QString kMenuEntry = QStringLiteral("Bench Tech <E2E rails>");

// --- the program's side: one phase per process -------------------------------

bool fail(const char* what)
{
    // Prints the failed condition to stderr, which the parent test merges into its failure
    // message.
    std::fprintf(stderr, "phase failed: %s\n", what);
    return false;
}

// On failure, CHECK returns false from the enclosing function, so it only fits functions returning
// bool. The do-while wrapper makes it act as a single statement.
#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition))                                                                          \
            return fail(#condition);                                                               \
    } while (false)

bool waitFor(const std::function<bool()>& condition, int ms = 10000)
{
    // Runs the event loop until the condition holds or ms milliseconds pass; the default is 10
    // seconds.
    return QTest::qWaitFor(condition, ms);
}

// Starts as a user does: past the welcome screen, the phone list, a board.
bool loadBoard(MainWindow* window)
{
    window->resize(1400, 900);
    CHECK(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->overlayWelcome()->startButton(), Qt::LeftButton);
    FancyTabBar* tabs = window->tabWidget()->tabBar();
    int phones = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == QLatin1String("Phones"))
            phones = i;
    }
    CHECK(phones > 0);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(phones).center());
    QPushButton* button = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text() == kBoardTitle)
            button = b;
    }
    CHECK(button);
    CHECK(waitFor([button] { return button->isVisible(); }));
    CHECK(
        waitFor([window] { return ScreenGrab::animationsDone(window); })); // the panel slides open
    // The spy is created before the click so that a fast load cannot emit boardLoaded before
    // anyone listens.
    QSignalSpy loaded(window->boardView(), &BoardView::boardLoaded);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    CHECK(loaded.wait(30000));
    CHECK(TestSupport::runQueuedWork());
    CHECK(ScreenGrab::waitForPaint(window));
    return true;
}

// Pads of side A a user can grab: big enough on screen and on top at their
// centre, with room beside them for a label.
QList<BoardGraphicsItem*> grabbablePads(BoardView* view, int wanted)
{
    BoardDrawing* drawing = view->drawing(SideA);
    // Keeps 40 pixels clear at the top and left and 160 at the right and bottom. A 120 by 90 drag
    // from a pad, and its label, then stay inside the view.
    const QRect area = drawing->viewport()->rect().adjusted(40, 40, -160, -160);
    QList<BoardGraphicsItem*> pads;
    QSet<QString> nets;
    for (BoardGraphicsItem* item : view->graphicsItems()) {
        // Skips pads on the other side, unclickable pads, attr value 4, faded items, items without
        // a net, and nets already taken, so each chosen pad is on a different net.
        if (item->boardItem()->side != SideA || !item->isClickable() || item->boardItem()->attr == 4
            || item->opacity() < 0.5 || item->boardItem()->netName.isEmpty()
            || nets.contains(item->boardItem()->netName))
            continue;
        const QRect onScreen = drawing->mapFromScene(item->sceneBoundingRect()).boundingRect();
        // Pads smaller than 3 pixels on screen are too small to hit.
        if (onScreen.width() < 3 || onScreen.height() < 3 || !area.contains(onScreen.center()))
            continue;
        // items() lists the topmost item first. The first clickable item there without attr 4 must
        // be this pad, or a press at its centre would reach another item.
        const QList<QGraphicsItem*> under = drawing->items(onScreen.center());
        BoardGraphicsItem* first = nullptr;
        for (QGraphicsItem* candidate : under) {
            BoardGraphicsItem* b = BoardGraphicsItem::cast(candidate);
            if (b && b->isClickable() && b->boardItem()->attr != 4) {
                first = b;
                break;
            }
        }
        if (first != item)
            continue;
        // Far from the pads taken already, so labels do not overlap.
        bool apart = true;
        for (BoardGraphicsItem* taken : qAsConst(pads)) {
            const QPoint other = drawing->mapFromScene(taken->sceneBoundingRect().center());
            // A pad counts as apart only if it is more than 300 pixels, in Manhattan distance,
            // from every pad already taken.
            apart = apart && (other - onScreen.center()).manhattanLength() > 300;
        }
        if (!apart)
            continue;
        pads << item;
        nets << item->boardItem()->netName;
        // Stops once enough pads are found; fewer may come back, which the caller checks.
        if (pads.size() == wanted)
            break;
    }
    return pads;
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // Builds the event by hand and delivers it synchronously; the global position comes from
    // mapToGlobal.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void rightDrag(BoardDrawing* drawing, const QPoint& from, const QPoint& to)
{
    QWidget* viewport = drawing->viewport();
    // The drag is a press, a move to the midpoint, a move to the end, then a release. The right
    // button counts as held until the release.
    sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    sendMouse(viewport, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::RightButton);
    sendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
}

// Types the values into the value dialog's fields as a user does.
ModalDriver::Step typeValues(const QString& volts, const QString& microamps)
{
    // Captures volts and microamps by value because the step runs later, when an SMBEditDialog
    // appears. selectAll makes the typed text replace what the field held.
    return ModalDriver::step<SMBEditDialog>([=](SMBEditDialog* d) {
        d->voltageField()->selectAll();
        QTest::keyClicks(d->voltageField(), volts);
        d->currentField()->selectAll();
        QTest::keyClicks(d->currentField(), microamps);
        QTest::mouseClick(d->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

bool showStoredSet(MainWindow* window)
{
    QAction* entry = nullptr;
    // If several actions carry the same text, the last one wins.
    for (QAction* a : window->toolBar()->smartBoxMenu()->actions()) {
        if (a->text() == kMenuEntry)
            entry = a;
    }
    CHECK(window->toolBar()->smartBoxButton()->isEnabled());
    CHECK(entry);
    entry->trigger();
    return true;
}

// The voltages and currents on side A's labels, sorted.
QStringList labelValues(BoardView* view)
{
    QStringList values;
    // Formats each marker's values with SMBGraphicsItem::valuesText. Sorting makes the comparison
    // independent of marker order.
    for (const SmartBoxContainer& m : view->smartBoxMarkers().items())
        values << SMBGraphicsItem::valuesText(m.item->voltage(), m.item->current());
    values.sort();
    return values;
}

bool createPhase(MainWindow* window)
{
    CHECK(loadBoard(window));
    BoardView* view = window->boardView();
    const QList<BoardGraphicsItem*> pads = grabbablePads(view, 2);
    CHECK(pads.size() == 2);

    // Each step queued with then handles the next dialog of its type. The create-dialog step is
    // queued before the trigger so it is ready when that dialog appears.
    ModalDriver driver;
    driver.then(ModalDriver::step<SmbCreateDialog>([](SmbCreateDialog* d) {
        QTest::keyClicks(d->nameField(), QStringLiteral("E2E rails"));
        QTest::keyClicks(d->authorField(), QStringLiteral("Bench Tech"));
        QTest::mouseClick(d->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }));
    CHECK(window->smartBoxCreateAction()->isEnabled());
    window->smartBoxCreateAction()->trigger();
    CHECK(Norvane::app()->mode() == Norvane::App::SmartBoxCreate);

    BoardDrawing* drawing = view->drawing(SideA);
    // One voltage and current pair per pad; the labels must then read "1.25 V 150 uA" and "3.3 V
    // 420 uA".
    const QString values[2][2] = {{QStringLiteral("1.25"), QStringLiteral("150")},
                                  {QStringLiteral("3.3"), QStringLiteral("420")}};
    for (int i = 0; i < 2; ++i) {
        // Queues the value step before the drag so it answers the dialog the drag opens, then
        // waits for that step to run before moving to the next pad.
        driver.then(typeValues(values[i][0], values[i][1]));
        const QPoint from = drawing->mapFromScene(pads[i]->sceneBoundingRect().center());
        // The drag ends 120 pixels right of and 90 below the pad centre, inside the margin
        // grabbablePads keeps.
        rightDrag(drawing, from, from + QPoint(120, 90));
        CHECK(waitFor([&] { return driver.pending() == 0; }));
    }
    // Any dialog the driver had no step for is recorded as unexpected and fails the phase.
    CHECK(driver.unexpected().isEmpty());
    CHECK(labelValues(view)
          == (QStringList{QStringLiteral("1.25 V 150 uA"), QStringLiteral("3.3 V 420 uA")}));
    window->smartBoxSaveAction()->trigger();
    CHECK(Norvane::app()->mode() == Norvane::App::Normal);
    // After saving, the app is back in Normal mode and the view has no markers; the set reappears
    // only through the menu in the next run.
    CHECK(view->smartBoxMarkers().items().isEmpty());
    return true;
}

bool editPhase(MainWindow* window)
{
    CHECK(loadBoard(window));
    BoardView* view = window->boardView();
    CHECK(showStoredSet(window));
    CHECK(labelValues(view)
          == (QStringList{QStringLiteral("1.25 V 150 uA"), QStringLiteral("3.3 V 420 uA")}));
    CHECK(window->smartBoxEditAction()->isEnabled());
    window->smartBoxEditAction()->trigger();
    CHECK(Norvane::app()->mode() == Norvane::App::SmartBoxEdit);

    SMBGraphicsItem* label = nullptr;
    for (const SmartBoxContainer& m : view->smartBoxMarkers().items()) {
        // Finds the label by its current of 420, the second pad's value, which stays the same
        // while the voltage changes from 3.3 to 2.85.
        if (m.item->current() == 420)
            label = m.item;
    }
    CHECK(label && label->isEditable());
    // The label's menu acts on the selected label.
    label->setSelected(true);
    ModalDriver driver;
    driver.then(typeValues(QStringLiteral("2.85"), QStringLiteral("420")));
    // The first action of the marker menu opens the value dialog that the queued step fills in.
    view->smartBoxMarkerMenu()->actions().at(0)->trigger();
    CHECK(driver.pending() == 0 && driver.unexpected().isEmpty());
    // An exact double comparison: the 2.85 typed into the field must come back as that same
    // double.
    CHECK(label->voltage() == 2.85);
    window->smartBoxSaveAction()->trigger();
    CHECK(Norvane::app()->mode() == Norvane::App::Normal);
    return true;
}

bool verifyPhase(MainWindow* window)
{
    CHECK(loadBoard(window));
    CHECK(showStoredSet(window));
    CHECK(labelValues(window->boardView())
          == (QStringList{QStringLiteral("1.25 V 150 uA"), QStringLiteral("2.85 V 420 uA")}));
    return true;
}

int runPhase(int argc, char** argv, const QString& phase)
{
    // Each phase starts the whole program in this process, so it reads and writes settings in the
    // data directory the parent set up.
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    app.start();
    MainWindow* window = Norvane::app()->mainWindow();
    // Exit codes: 3 when there is no window, 1 on a failed phase or when runQueuedWork fails, and
    // 0 on success. An unknown phase name leaves ok false, so it exits with 1.
    if (!window)
        return 3;
    bool ok = false;
    if (phase == QLatin1String("create"))
        ok = createPhase(window);
    else if (phase == QLatin1String("edit"))
        ok = editPhase(window);
    else if (phase == QLatin1String("verify"))
        ok = verifyPhase(window);
    // Quit as a user does: the window closes and the program ends.
    window->close();
    if (!TestSupport::runQueuedWork())
        return 1;
    return ok ? 0 : 1;
}

} // namespace

// --- the test's side -----------------------------------------------------------

class SmartBoxEndToEndGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void setKeepsItsValuesAcrossRestarts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and the three XDG variables all point into one temporary directory, so the three
        // runs share their settings and data.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QVERIFY(QDir().mkpath(path));
            env.insert(QString::fromLatin1(name), path);
        }
        // Phases run in order, and each must exit normally with code 0. A failing QVERIFY ends the
        // loop, so later phases only run after earlier ones have succeeded.
        for (const char* phase : {"create", "edit", "verify"}) {
            QProcess program;
            program.setProcessEnvironment(env);
            // Merging the channels puts the child's stderr, including CHECK messages, into the
            // output shown on failure.
            program.setProcessChannelMode(QProcess::MergedChannels);
            program.start(QCoreApplication::applicationFilePath(),
                          {QString::fromLatin1(kPhaseOption), QString::fromLatin1(phase)});
            QVERIFY(program.waitForStarted());
            // Allows two minutes per phase. The output is read even after a timeout, so a hang
            // still shows what was printed.
            const bool finished = program.waitForFinished(120000);
            const QByteArray output = program.readAll();
            QVERIFY2(finished, output.constData());
            QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                     qPrintable(QStringLiteral("phase %1 (exit %2):\n%3")
                                    .arg(QString::fromLatin1(phase))
                                    .arg(program.exitCode())
                                    .arg(QString::fromLocal8Bit(output))));
        }
        // Everything went into the one data directory.
        QVERIFY(!QDir(dir.filePath(QStringLiteral("XDG_DATA_HOME")))
                     .entryList(QDir::AllDirs | QDir::NoDotAndDotDot)
                     .isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Looks for the phase option with a value after it; when found, the process runs that phase
    // and never reaches the test.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], kPhaseOption) == 0)
            return runPhase(argc, argv, QString::fromLatin1(argv[i + 1]));
    }
    // Otherwise a plain QApplication is enough, because this side only launches child processes
    // and checks their results.
    QApplication app(argc, argv);
    SmartBoxEndToEndGuiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "smartboxendtoendguitest.moc"
