// The main window with the built-in boards: catalog lists, the Open BRD tab,
// the board-load handling, the search and the status bar.

#include "brdwriter.h"
#include "modaldriver.h"
#include "testmain.h"
#include "viewfit.h"

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "core/boardkeys.h"
#include "core/catalog.h"
#include "core/settings.h"
#include "pdf/pdfwindow.h"
#include "testsupport.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns the first checkable push button anywhere under the window whose text equals the title,
// or nullptr if none matches. The checkable test skips plain buttons with the same text. If two
// checkable buttons share a title, the one findChildren reports first wins.
QPushButton* boardButton(MainWindow& window, const QString& title)
{
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == title && b->isCheckable())
            return b;
    }
    return nullptr;
}

// Counts the graphics items whose board item carries the ValueMarker attribute. With visibleOnly
// set, hidden items are skipped, so valueMarkers(view, false) minus valueMarkers(view, true) is
// the number of markers present but hidden.
int valueMarkers(const BoardView& view, bool visibleOnly)
{
    int n = 0;
    for (BoardGraphicsItem* item : view.graphicsItems()) {
        if (item->boardItem()->attr == BoardItem::ValueMarker
            && (!visibleOnly || item->isVisible()))
            ++n;
    }
    return n;
}

} // namespace

// QtTest calls init before each private slot and cleanup after it, so every test starts with a
// fresh, shown 1200x800 window with the Open BRD tab on. Board loads go through pick, which clicks
// like a user rather than calling into the window.
class MainWindowBoardsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    // Picks a catalog board as a user does and waits for its load.
    bool pick(const QString& title)
    {
        // A missing button makes pick return false, so the caller's QVERIFY fails instead of
        // dereferencing null.
        QPushButton* button = boardButton(*m_window, title);
        if (!button)
            return false;
        // The spy exists before the click, so a boardLoaded emitted at any point after the click
        // is counted. Requiring exactly one signal also fails the pick if a single click loads
        // twice.
        QSignalSpy loaded(m_window->boardView(), &BoardView::boardLoaded);
        button->click();
        return loaded.wait(30000) && loaded.size() == 1;
    }

private slots:
    void init()
    {
        // The tab count is fixed when the window is built, so the setting must be on before
        // construction for the four-tab layout the other tests click into (Open BRD at index 1).
        Util::AppSettings()->setOpenBoardButton(true);
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->resize(1200, 800);
        m_window->show();
        // Tab rectangles and viewport sizes are only meaningful once the window is on screen,
        // which the click and fit checks rely on.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Destroying the window here keeps signal connections and board state from one slot out of the
    // next.
    void cleanup() { m_window.reset(); }

    void catalogListsAndTabs()
    {
        FancyTabBar* tabs = m_window->tabWidget()->tabBar();
        // Four tabs with the Open BRD setting on; the next test shows three when it is off.
        QCOMPARE(tabs->count(), 4);
        int phones = 0;
        int tablets = 0;
        // Every catalog entry must have its own checkable button; kind 0 counts as a phone and any
        // other kind as a tablet.
        for (const NorvaneFile& f : *BoardFileList()) {
            QPushButton* b = boardButton(*m_window, f.title);
            QVERIFY2(b, qPrintable(f.title));
            (f.kind == 0 ? phones : tablets) += 1;
        }
        // 33 phones and 31 tablets, 64 catalog entries in all.
        QCOMPARE(phones, 33);
        QCOMPARE(tablets, 31);
        // Before any load every toolbar control is off and nothing has a title.
        QVERIFY(!m_window->toolBar()->searchField()->isEnabled());
        QVERIFY(m_window->windowTitle().isEmpty());
        // -1 is the id while no board is loaded.
        QCOMPARE(int(m_window->currentBoardId()), -1);
    }

    void openBoardTabFollowsTheSetting()
    {
        FancyTabBar* tabs = m_window->tabWidget()->tabBar();
        Util::AppSettings()->setOpenBoardButton(false);
        QCOMPARE(tabs->count(), 3);
        // Turning the setting off twice must not remove a second tab; the count stays at 3.
        Util::AppSettings()->setOpenBoardButton(false); // again: nothing more goes
        QCOMPARE(tabs->count(), 3);
        Util::AppSettings()->setOpenBoardButton(true);
        QCOMPARE(tabs->count(), 4);
        Util::AppSettings()->setOpenBoardButton(true); // again: no second tab
        QCOMPARE(tabs->count(), 4);

        // Started with the setting off, the catalog tabs move up one place.
        Util::AppSettings()->setOpenBoardButton(false);
        // A second window built while the setting is off starts with three tabs. The setting is
        // switched back on afterwards for any window built later in this slot.
        MainWindow other(nullptr);
        QCOMPARE(other.tabWidget()->tabBar()->count(), 3);
        Util::AppSettings()->setOpenBoardButton(true);
    }

    void catalogClickLoadsDeferred()
    {
        const QString title = QStringLiteral("IPhone 4 [820-2548-B]");
        QPushButton* button = boardButton(*m_window, title);
        // boardLoadRequested is watched rather than boardLoaded, because the claim here is about
        // when the load starts.
        QSignalSpy requested(m_window->boardView(), &BoardView::boardLoadRequested);
        button->click();
        // Nothing happens inside the click.
        QCOMPARE(requested.size(), 0);
        QVERIFY(m_window->windowTitle().isEmpty());
        QVERIFY(requested.wait(30000));
        QCOMPARE(requested.size(), 1);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Norvane | ") + title);
        // The first iPhone board gets id 0. Tablets get keys of their own, checked in the diode
        // test.
        QCOMPARE(int(m_window->currentBoardId()), 0);
        QVERIFY(m_window->boardView()->graphicsItems().size() > 1000);
        QVERIFY(m_window->toolBar()->searchField()->isEnabled());
        // Both the search field and its model are filled by the load: more than 100 rows for this
        // board.
        QVERIFY(m_window->toolBar()->searchModel()->rowCount() > 100);

        // The checked button again: no load.
        // A load is queued from the click; none may follow this one.
        button->click();
        // Once the queued work has run, the count still being 1 shows the click on an already
        // checked button queued nothing, and the button stays checked.
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(requested.size(), 1);
        QVERIFY(button->isChecked());
    }

    void diodeValuesOnlyWhereThereAreMarkers()
    {
        // The oldest phone carries diode values; a tablet does not.
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        // Markers exist after the load, yet the next checks show none visible, so a load always
        // starts with them hidden.
        QVERIFY(valueMarkers(*m_window->boardView(), false) > 0);
        QVERIFY(m_window->toolBar()->diodeValuesAction()->isEnabled());
        QCOMPARE(valueMarkers(*m_window->boardView(), true), 0); // start hidden

        // Shown with the switch, hidden again by the next load.
        QAction* diode = m_window->toolBar()->diodeValuesAction();
        QVERIFY(!diode->isChecked());
        diode->trigger();
        QVERIFY(diode->isChecked());
        QVERIFY(valueMarkers(*m_window->boardView(), true) > 0);
        // Loading another phone while the switch is on resets both the markers and the action.
        // They are hidden and unchecked, as the next lines check.
        QVERIFY(pick(QStringLiteral("IPhone 5 [820-3141-B]")));
        QVERIFY(valueMarkers(*m_window->boardView(), false) > 0);
        QCOMPARE(valueMarkers(*m_window->boardView(), true), 0);
        // The switch says so: one click shows them again.
        QVERIFY(!diode->isChecked());
        // The tooltip offers to show, matching the unchecked state.
        QCOMPARE(diode->toolTip(), QStringLiteral("Show Diode Values"));
        diode->trigger();
        QVERIFY(valueMarkers(*m_window->boardView(), true) > 0);
        // A second trigger toggles the markers off again: 0 visible.
        diode->trigger();
        QCOMPARE(valueMarkers(*m_window->boardView(), true), 0);

        QVERIFY(pick(QStringLiteral("IPad 2")));
        QCOMPARE(valueMarkers(*m_window->boardView(), false), 0);
        // With no markers on the tablet, the diode action is disabled rather than left as an empty
        // toggle.
        QVERIFY(!m_window->toolBar()->diodeValuesAction()->isEnabled());
        // The tablet's own key, not the -1 every tablet shares.
        QCOMPARE(m_window->currentBoardId(), kFirstTabletBoardKey);
    }

    // A built-in board fills both side views, centred, after its load, after
    // a reset of the zoom wherever the mouse was, and after the window is
    // resized.
    void catalogBoardIsShownWhole()
    {
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        BoardView* view = m_window->boardView();
        // For both sides, ViewFit::problem returns an empty string when the frame's scene
        // rectangle is shown whole and centred. Otherwise it returns a description, which the
        // failure message prefixes with the stage and side.
        const auto check = [view](const char* when) {
            for (const BoardSide side : {SideA, SideB}) {
                BoardDrawing* d = view->drawing(side);
                QVERIFY(d->frameItem());
                const QString problem = ViewFit::problem(*d, d->frameItem()->sceneBoundingRect());
                QVERIFY2(
                    problem.isEmpty(),
                    qPrintable(QStringLiteral("%1, side %2: %3").arg(when).arg(side).arg(problem)));
            }
        };
        check("after the load");
        BoardDrawing* a = view->drawing(SideA);
        // The cursor is moved into side A's viewport before zooming, so the reset runs with the
        // mouse off the centre.
        QTest::mouseMove(a->viewport(), QPoint(5, 5));
        QTest::mouseMove(a->viewport(), QPoint(30, 30));
        view->zoomIn();
        view->zoomIn();
        view->zoomReset();
        check("after a reset");
        m_window->resize(1500, 900);
        // QTRY_COMPARE polls until the new size has been applied, since the window system may
        // apply a resize later. Only then is the fit checked.
        QTRY_COMPARE(m_window->size(), QSize(1500, 900));
        check("after a resize");
    }

    // A phone click closes the flyout panel and leaves the schematic
    // button unchecked and disabled until its board has loaded.
    void phoneClickClosesThePanelAndTheSchematic()
    {
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        MainToolBar* bar = m_window->toolBar();
        QPushButton* schematic = bar->schematicButton();
        QVERIFY(schematic->isEnabled());
        {
            // Checked without asking for a PDF, which would open a file dialog.
            const QSignalBlocker quiet(schematic);
            schematic->setChecked(true);
        }
        FancyTabWidget* frame = m_window->tabWidget();
        FancyTabBar* tabs = frame->tabBar();
        // Index 2 is the first catalog tab (index 1 is Open BRD). Clicking it opens the flyout
        // panel that the next load must close.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
        QTRY_VERIFY(frame->panel()->isVisible());
        QCOMPARE(tabs->currentIndex(), 2);

        // The flags start true, so if the lambda never runs the checks below fail instead of
        // passing by default.
        bool enabledWhileLoading = true;
        bool checkedWhileLoading = true;
        bool panelWhileLoading = true;
        // The lambda records the schematic button and panel at the moment the load is requested,
        // between the click and the finished load.
        connect(m_window->boardView(), &BoardView::boardLoadRequested, this, [&] {
            enabledWhileLoading = schematic->isEnabled();
            checkedWhileLoading = schematic->isChecked();
            panelWhileLoading = frame->panel()->isVisible();
        });
        QVERIFY(pick(QStringLiteral("IPhone 5 [820-3141-B]")));
        QVERIFY(!enabledWhileLoading);
        QVERIFY(!checkedWhileLoading);
        QVERIFY(!panelWhileLoading);
        QVERIFY(!frame->panel()->isVisible());
        // -1 means no tab is current once the panel has closed.
        QCOMPARE(tabs->currentIndex(), -1);
        QVERIFY(!schematic->isChecked());
        QVERIFY(schematic->isEnabled()); // its board is loaded
        QVERIFY(m_window->pdfWindow()->isHidden());
    }

    // Ground and unconnected pads marked in the settings stay marked on
    // every board loaded afterwards.
    void markedPadsStayMarkedOnTheNextBoard()
    {
        // Both settings are saved here and restored at the end, so later slots see the values they
        // started with.
        Util::Settings* settings = Util::AppSettings();
        const bool ground = settings->showGround();
        const bool noContact = settings->showNoContact();
        settings->setShowGround(true);
        settings->setShowNoContact(true);
        for (const char* title : {"IPhone 4 [820-2548-B]", "IPhone 5 [820-3141-B]"}) {
            QVERIFY(pick(QLatin1String(title)));
            // The three-slot array is indexed by the attribute value itself, so Ground and
            // NotConnected must both be below 3.
            int marked[3] = {};
            for (BoardGraphicsItem* item : m_window->boardView()->graphicsItems()) {
                const int attr = item->boardItem()->attr;
                if (attr == BoardItem::Ground || attr == BoardItem::NotConnected) {
                    // Every ground or not-connected pad must be highlighted, on the first board
                    // and on the one loaded after it. The pad's name is given in the failure
                    // message.
                    QVERIFY2(item->isHighlighted(), qPrintable(item->boardItem()->name));
                    ++marked[attr];
                }
            }
            QVERIFY(marked[BoardItem::Ground] > 0);
            QVERIFY(marked[BoardItem::NotConnected] > 0);
        }
        settings->setShowGround(ground);
        settings->setShowNoContact(noContact);
    }

    void brdFromTheOpenBrdTab()
    {
        QTemporaryDir dir;
        // The name holds a space and a markup-like "<b>" to prove it reaches the title verbatim.
        // The file lives in the temporary directory, removed when dir goes out of scope.
        const QString path = dir.filePath(QStringLiteral("logic <b>board.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::syntheticBoard(300)));

        // The file dialog answered as a user would: the name typed in.
        ModalDriver driver;
        // The driver answers the next modal file dialog by choosing path.
        driver.then(ModalDriver::chooseFile(path));
        QSignalSpy loaded(m_window->boardView(), &BoardView::boardLoaded);
        FancyTabBar* tabs = m_window->tabWidget()->tabBar();
        // The tab bar reports the click from the event loop; the dialog
        // and the load follow from there.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.size(), 1);
        // Exactly one dialog was answered, so the tab click opened a single file dialog.
        QCOMPARE(driver.handled(), 1);
        NORVANE_VERIFY_ANSWERED(driver);
        // The file name, markup included, is shown as it is written.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Norvane | logic <b>board.brd"));
        // A file opened from disk gets a key in the BRD range, not a catalog id.
        QVERIFY(isBrdBoardKey(m_window->currentBoardId()));
        QVERIFY(!m_window->boardView()->graphicsItems().isEmpty());
    }

    void searchFindsPartsAndNets()
    {
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        BoardView* view = m_window->boardView();
        // Items of type 0 are taken as parts and type 1 as nets. The net picked is the first one
        // whose name starts with "PP". The pointers point into entries, which is not changed
        // afterwards, so they stay valid.
        const QList<ComponentItemModel::Item> entries = view->getComponentItemModelList(SideBoth);
        const ComponentItemModel::Item* part = nullptr;
        const ComponentItemModel::Item* net = nullptr;
        for (const auto& e : entries) {
            if (!part && e.type == 0)
                part = &e;
            if (!net && e.type == 1 && e.name.startsWith(QLatin1String("PP")))
                net = &e;
        }
        QVERIFY(part && net);

        QLineEdit* field = m_window->toolBar()->searchField();
        field->setText(net->name);
        // Return runs the search for the field's text.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(net->item->isHighlighted());
        QVERIFY(!view->netLine().isEmpty());
        // Every item on the drawn net line must carry the searched net's number.
        for (BoardGraphicsItem* item : view->netLine())
            QCOMPARE(item->boardItem()->netNumber, net->item->boardItem()->netNumber);

        field->setText(part->name);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(part->item->isHighlighted());
        // An opacity above 0.5 is the test's measure of the outline being shown.
        QVERIFY(part->item->opacity() > 0.5); // a searched part shows its outline
    }

    void statusBarTexts()
    {
        // Each label starts as its bare prefix with nothing after it.
        QCOMPARE(m_window->cursorLabel()->text(), QStringLiteral("Cursor: "));
        QCOMPARE(m_window->pinNameLabel()->text(), QStringLiteral("Pin name: "));
        QCOMPARE(m_window->netNameLabel()->text(), QStringLiteral("Net name: "));
        QVERIFY(m_window->noteLabel()->text().isEmpty());
        QCOMPARE(m_window->versionLabel()->text(), QStringLiteral("Version: 1.9.0"));

        // Copy before any click: the two bare prefixes.
        emit m_window->tabWidget()->statusBarCopyTriggered();
        // Copy joins the pin and net label texts with " | ". With no pin yet, the empty pin part
        // leaves two spaces before the bar.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Pin name:  | Net name: "));

        BoardView* view = m_window->boardView();
        emit view->onHoverItemChange(QStringLiteral("<b>U1000</b> CPU"));
        // The hover text's markup is stripped: "<b>U1000</b> CPU" becomes "U1000 CPU".
        QCOMPARE(m_window->cursorLabel()->text(), QStringLiteral("Cursor: U1000 CPU"));

        QSignalSpy pin(m_window.get(), &MainWindow::activePinChanged);
        // The arguments are side, pin name, net name and a both-sides flag. Here SideB with false
        // yields "side B only", and the pin name appears in brackets.
        emit view->onActivePinChanged(SideB, QStringLiteral("C12-1"), QStringLiteral("PP_VBATT"),
                                      false);
        QCOMPARE(m_window->pinNameLabel()->text(), QStringLiteral("Pin name: C12-1"));
        QCOMPARE(m_window->netNameLabel()->text(), QStringLiteral("Net name: PP_VBATT"));
        QCOMPARE(m_window->noteLabel()->text(),
                 QStringLiteral("The pin [C12-1] have contact on side B only."));
        QCOMPARE(pin.size(), 1);
        // activePinChanged carries the pin name as its first argument.
        QCOMPARE(pin.at(0).at(0).toString(), QStringLiteral("C12-1"));

        emit m_window->tabWidget()->statusBarCopyTriggered();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Pin name: C12-1 | Net name: PP_VBATT"));

        // With the flag true, the side argument makes no difference, and an empty pin name drops
        // the bracketed part.
        emit view->onActivePinChanged(SideA, QString(), QStringLiteral("GND"), true);
        QCOMPARE(m_window->noteLabel()->text(),
                 QStringLiteral("The pin have contact on both sides."));
        // SideBoth with the flag false is reported as side B only, the same as SideB.
        emit view->onActivePinChanged(SideBoth, QString(), QStringLiteral("GND"), false);
        QCOMPARE(m_window->noteLabel()->text(),
                 QStringLiteral("The pin have contact on side B only."));
        emit view->onActivePinChanged(SideA, QStringLiteral("R1-2"), QStringLiteral("N"), true);
        QCOMPARE(m_window->noteLabel()->text(),
                 QStringLiteral("The pin [R1-2] have contact on both sides."));
        emit view->onActivePinChanged(SideA, QStringLiteral("R1-2"), QStringLiteral("N"), false);
        QCOMPARE(m_window->noteLabel()->text(),
                 QStringLiteral("The pin [R1-2] have contact on side A only."));

        // A language change puts the labels back; the version stays.
        QEvent change(QEvent::LanguageChange);
        // A LanguageChange event resets the labels to their bare prefixes and clears the note. The
        // version label keeps its text.
        QApplication::sendEvent(m_window.get(), &change);
        QCOMPARE(m_window->pinNameLabel()->text(), QStringLiteral("Pin name: "));
        QVERIFY(m_window->noteLabel()->text().isEmpty());
        QCOMPARE(m_window->versionLabel()->text(), QStringLiteral("Version: 1.9.0"));
    }

    void pinClickOnTheBoardFillsTheStatusBar()
    {
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        BoardView* view = m_window->boardView();
        // Ground marking is off during the click and switched back on after it.
        Util::AppSettings()->setShowGround(false);
        BoardGraphicsItem* target = nullptr;
        for (BoardGraphicsItem* item : view->graphicsItems()) {
            // Picks the first clickable access item on side 0 that has a name, so the expected
            // label texts below are known.
            if (item->isClickable() && item->isAccess() && item->boardItem()->side == 0
                && !item->boardItem()->name.isEmpty()) {
                target = item;
                break;
            }
        }
        QVERIFY(target);
        BoardDrawing* side = view->drawing(SideA);
        // Zooming to level 27 and centring on the target puts its centre inside the visible
        // viewport before the click.
        side->zoomLevel(27);
        side->centerOn(target);
        // The click handler takes viewport coordinates, so the target's scene centre is mapped
        // through the side's view first.
        view->onDrawingLeftClick(SideA, side->mapFromScene(target->sceneBoundingRect().center()));
        QCOMPARE(m_window->pinNameLabel()->text(),
                 QStringLiteral("Pin name: ") + target->boardItem()->name);
        QCOMPARE(m_window->netNameLabel()->text(),
                 QStringLiteral("Net name: ") + target->boardItem()->netName);
        Util::AppSettings()->setShowGround(true);

        // Another board: nothing of this one stays to be copied or searched.
        m_window->toolBar()->searchField()->setText(target->boardItem()->netName);
        QVERIFY(pick(QStringLiteral("IPhone 5 [820-3141-B]")));
        QCOMPARE(m_window->pinNameLabel()->text(), QStringLiteral("Pin name: "));
        QCOMPARE(m_window->netNameLabel()->text(), QStringLiteral("Net name: "));
        QVERIFY(m_window->noteLabel()->text().isEmpty());
        QVERIFY(m_window->toolBar()->searchField()->text().isEmpty());
    }
};

// Builds the test binary's entry point with Norvane::App. The .moc include after it is required
// because this Q_OBJECT class is declared in a .cpp file.
NORVANE_TEST_MAIN_WITH(Norvane::App, MainWindowBoardsTest)
#include "mainwindowboardstest.moc"
