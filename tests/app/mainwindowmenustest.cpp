// The main window's File and View menus, the side commands with the side
// label and search list, the keyboard shortcuts, and retranslation.

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "brdwriter.h"
#include "core/settings.h"
#include "core/translations.h"
#include "screengrab.h"
#include "testmain.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaysettings.h"
#include "widgets/overlaywelcome.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Marks every text of the main window, so a test sees which texts were
// read through tr() again after a language change.
class MarkingTranslator : public QTranslator
{
public:
    // For any context but MainWindow it returns an empty string, which Qt treats as no translation
    // here, so other classes keep their normal text. MainWindow texts come back wrapped in angle
    // brackets: "View" becomes "<View>". That shows which texts were read through tr() again and
    // which were set only once.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator with no file loaded reports itself empty. Answering false makes Qt treat this
    // one as a real translation, so installing and removing it count as language changes that
    // reach the widgets.
    bool isEmpty() const override { return false; }
};

// Installs the marking translator for its lifetime and lets the language
// change reach the widgets.
class Marked
{
public:
    // The language change reaches the widgets as events, and events posted while the first pass is
    // handled are delivered by the second. The window has therefore retranslated before the
    // constructor returns, and a test can read the marked texts at once.
    Marked()
    {
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Marked()
    {
        // Removing the translator takes the texts back to the source English. The same two passes
        // make that visible before the next check, which languageChangeRetranslatesTheMenus relies
        // on after its inner scope closes.
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Qt keeps an installed translator by its address, so a Marked is neither copied nor assigned,
    // and one object installs and removes exactly one translator.
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked&) = delete;

private:
    // Lives as long as the Marked that installed it, and is removed in the destructor body before
    // the member itself is destroyed.
    MarkingTranslator m_translator;
};

// The View menu's expected texts in order, with an empty string where a separator sits, as
// actionTexts reports it. There are 16 entries, the count viewMenuIsEnabledByTheFirstLoad checks.
const QStringList kViewTexts = {
    QStringLiteral("Show Side A"),
    QStringLiteral("Show Side B"),
    QStringLiteral("Show Both Sides"),
    QString(),
    QStringLiteral("Toggle Component Name"),
    QStringLiteral("Toggle Pin Name"),
    QStringLiteral("Toggle No Connection Pads"),
    QStringLiteral("Toggle Ground Pads"),
    QStringLiteral("Toggle Diode Values"),
    QString(),
    QStringLiteral("Reset Zoom"),
    QStringLiteral("Zoom In"),
    QStringLiteral("Zoom Out"),
    QStringLiteral("Reset Rotation"),
    QStringLiteral("Rotate Right"),
    QStringLiteral("Rotate Left"),
};

QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    // Separators become empty strings, so the result compares position by position with kViewTexts
    // or with its marked copy.
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString() : action->text());
    return texts;
}

QStringList entryNames(const QList<ComponentItemModel::Item>& entries)
{
    QStringList names;
    // Names are kept in the list's own order, so comparing with searchNames also checks that the
    // search list keeps the model's order.
    for (const auto& e : entries)
        names << e.name;
    return names;
}

QStringList searchNames(const MainToolBar* bar)
{
    QStringList names;
    // Reads the display text of column 0 row by row; an empty model gives an empty list.
    const ComponentItemModel* model = bar->searchModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// A .brd board: side A parts U1 and R2, side B parts C5 and TP1. Net
// PP_TOP has pads on both sides (U1, R2 on A; TP1 on B), PP_BOTTOM only on
// side B. Far apart, so a net step really moves the view.
QByteArray twoSidedBoard()
{
    // Written to disk by loadBoard before each load. The Pins section holds seven pins, the number
    // loadBoard's item count must exceed. Three of them carry PP_TOP, the net
    // ctrlArrowsStepThroughTheSearchedNet steps through.
    return QByteArrayLiteral("var_data: 4 4 7 0\n"
                             "Format:\n0 0\n200000 0\n200000 150000\n0 150000\n\n"
                             "Parts:\nU1 5 0\nR2 5 0\nTP1 10 0\nC5 10 0\n\n"
                             "Pins:\n"
                             "10000 10000 1 1 PP_TOP\n"
                             "10030 10000 2 1 SIG_A\n"
                             "180000 130000 3 2 PP_TOP\n"
                             "180030 130000 4 2 SIG_A\n"
                             "100000 20000 5 3 PP_TOP\n"
                             "30000 100000 6 4 PP_BOTTOM\n"
                             "30030 100000 7 4 PP_BOTTOM\n\n"
                             "Nails:\n");
}

} // namespace

// Each test slot runs between init and cleanup, so every test gets a new, shown MainWindow. The
// temporary directory lives as long as the test object, and its board file is written again on
// every load.
class MainWindowMenusTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Created once for all tests. If it could not be made, isValid is false and every loadBoard
    // returns false, failing each test that needs a board.
    QTemporaryDir m_dir;

    // Exact text match, so while a Marked is active callers must pass the marked text, such as
    // "<Show Side B>". Returns nullptr when no entry has that text.
    QAction* viewEntry(const QString& text) const
    {
        for (QAction* action : m_window->viewMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Loads the board from a file, as the "Open BRD" tab does.
    bool loadBoard()
    {
        if (!m_dir.isValid())
            return false;
        const QString path = m_dir.filePath(QStringLiteral("board.brd"));
        // A fresh file is written on each call, so a second load within one test reads the same
        // board again.
        if (!BrdWriter::writeFile(path, twoSidedBoard()))
            return false;
        // The spy exists before LoadFileBRD is called, so an emission during the call is counted.
        QSignalSpy loaded(m_window->boardView(), &BoardView::boardLoaded);
        m_window->boardView()->LoadFileBRD(path);
        // Success needs exactly one boardLoaded and more graphics items than the board's seven
        // pins. A second load in one test is checked the same way, since each call makes a new
        // spy.
        return loaded.size() == 1 && m_window->boardView()->graphicsItems().size() > 7;
    }

    // Empty while both sides are shown, as the side tests check.
    QString sideLabel() const { return m_window->tabWidget()->sideLabel()->text(); }

private slots:
    void init()
    {
        // Set before the window is built. languageChangeRetranslatesTabs shows that the tabs
        // follow this setting, so each test starts with the Open BRD tab present.
        Util::AppSettings()->setOpenBoardButton(true);
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->resize(1200, 800);
        // Shown and exposed, so that key clicks, focus and painting in the later tests reach a
        // real window.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Hidden so tests start with the board area in view; escapeClosesTheSettingsOverlay shows
        // it again itself.
        m_window->overlayWelcome()->hide();
    }

    void cleanup()
    {
        // The window goes first, then the setting is restored, so a test that turned the Open BRD
        // tab off still leaves the next init with it on.
        m_window.reset();
        Util::AppSettings()->setOpenBoardButton(true);
    }

    void menusAndTheirEntries()
    {
        // Exactly two menus in the bar, File then View, identified by their menu actions.
        QCOMPARE(m_window->menuBar()->actions().size(), 2);
        QCOMPARE(m_window->menuBar()->actions().at(0), m_window->fileMenu()->menuAction());
        QCOMPARE(m_window->menuBar()->actions().at(1), m_window->viewMenu()->menuAction());
        QCOMPARE(m_window->fileMenu()->title(), QStringLiteral("File"));
        QCOMPARE(m_window->viewMenu()->title(), QStringLiteral("View"));
        QCOMPARE(m_window->aboutAction()->text(), QStringLiteral("About"));
        // Menu roles let Qt move About and Preferences into the application menu on platforms that
        // have one, so the roles are checked along with the texts.
        QCOMPARE(m_window->aboutAction()->menuRole(), QAction::AboutRole);
        QCOMPARE(m_window->preferencesAction()->text(), QStringLiteral("Preferences"));
        QCOMPARE(m_window->preferencesAction()->menuRole(), QAction::PreferencesRole);
        QCOMPARE(actionTexts(m_window->viewMenu()), kViewTexts);
        // Every View entry, separators included, is a plain action with no check state and no
        // shortcut. Keys such as Tab and Ctrl+arrows are tested separately, on the window and the
        // search field.
        for (const QAction* action : m_window->viewMenu()->actions()) {
            QVERIFY(!action->isCheckable());
            QVERIFY(action->shortcut().isEmpty());
        }
    }

    void viewMenuIsEnabledByTheFirstLoad()
    {
        const QList<QAction*> actions = m_window->viewMenu()->actions();
        // Sixteen actions including the two separators, so the loop below requires the separators
        // to be disabled too before a board is loaded.
        QCOMPARE(actions.size(), 16);
        for (const QAction* action : actions)
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        // About and Preferences need no board and are enabled from the start.
        QVERIFY(m_window->aboutAction()->isEnabled());
        QVERIFY(m_window->preferencesAction()->isEnabled());

        // One load enables all sixteen entries.
        QVERIFY(loadBoard());
        for (const QAction* action : actions)
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        // And stays so through the next load.
        QVERIFY(loadBoard());
        // After the second load only the first entry is checked, to show that a reload does not
        // disable the menu again.
        QVERIFY(actions.first()->isEnabled());
    }

    void fileMenuOpensSettingsPages_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<int>("page");
        // About is expected to open the About page and Preferences the settings page. Each case
        // starts from a different page, so the entry must switch pages.
        QTest::newRow("About") << true << int(OverlaySettings::AboutPage);
        QTest::newRow("Preferences") << false << int(OverlaySettings::SettingsPage);
    }

    void fileMenuOpensSettingsPages()
    {
        QFETCH(bool, about);
        QFETCH(int, page);
        OverlaySettings* overlay = m_window->overlaySettings();
        // Start from the other page, so the entry has to change it.
        overlay->showPage(about ? OverlaySettings::ChangelogPage : OverlaySettings::AboutPage);
        // Hidden before the trigger, so isVisible afterwards proves the entry showed the overlay.
        overlay->hide();
        (about ? m_window->aboutAction() : m_window->preferencesAction())->trigger();
        QVERIFY(overlay->isVisible());
        // The page is compared as an int, the form the data column holds it in.
        QCOMPARE(overlay->pageStack->currentIndex(), page);
    }

    // The toolbar's switches, reached from the View menu.
    void viewTogglesReachTheToolbar_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("flips");
        // The action column indexes the list of toolbar actions built in the test, so these rows
        // and that list must keep the same order.
        QTest::newRow("component name") << "Toggle Component Name" << 0 << true;
        QTest::newRow("pin name") << "Toggle Pin Name" << 1 << true;
        QTest::newRow("no connection") << "Toggle No Connection Pads" << 2 << true;
        QTest::newRow("ground") << "Toggle Ground Pads" << 3 << true;
        // The board has no diode values: their switch is off and stays as it is.
        QTest::newRow("diode values") << "Toggle Diode Values" << 4 << false;
    }

    void viewTogglesReachTheToolbar()
    {
        QFETCH(QString, entry);
        QFETCH(int, action);
        QFETCH(bool, flips);
        QVERIFY(loadBoard());
        MainToolBar* bar = m_window->toolBar();
        // Order matches the action column: 0 is component name through 4 for diode values.
        QAction* toggle =
            QList<QAction*>{bar->componentNameAction(), bar->pinNameAction(),
                            bar->noContactAction(), bar->groundAction(), bar->diodeValuesAction()}
                .at(action);
        QAction* menuEntry = viewEntry(entry);
        QVERIFY(menuEntry);
        // The state is read first, so the check holds whatever state the board or the settings
        // left the switch in.
        const bool before = toggle->isChecked();
        QSignalSpy toggled(toggle, &QAction::toggled);
        // The first trigger flips a switch that applies, and the second must bring it back, so the
        // entry toggles rather than sets. For diode values both triggers leave it unchanged and no
        // toggled signal fires.
        menuEntry->trigger();
        QCOMPARE(toggle->isChecked(), flips ? !before : before);
        QCOMPARE(toggled.size(), flips ? 1 : 0);
        menuEntry->trigger();
        QCOMPARE(toggle->isChecked(), before);
    }

    // Zoom and rotation from the View menu act on the shown sides.
    void viewZoomAndRotation_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("zoomedFirst");
        QTest::addColumn<bool>("rotatedFirst");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("pendingRotation");
        // Expected zoom levels are products of the drawing's own factors, whatever their values.
        // Zoom out after two zoom-ins expects in·in·out, and reset after two zoom-ins expects 1.0.
        const double in = BoardDrawing::ZoomInFactor;
        QTest::newRow("zoom in") << "Zoom In" << false << false << in << 0.0;
        QTest::newRow("zoom out") << "Zoom Out" << true << false
                                  << in * in * BoardDrawing::ZoomOutFactor << 0.0;
        QTest::newRow("reset zoom") << "Reset Zoom" << true << false << 1.0 << 0.0;
        // Rotation is read as pending rotation. Right expects -90, left expects 90, and reset
        // after two right turns expects 0.
        QTest::newRow("rotate right") << "Rotate Right" << false << false << 1.0 << -90.0;
        QTest::newRow("rotate left") << "Rotate Left" << false << false << 1.0 << 90.0;
        QTest::newRow("reset rotation") << "Reset Rotation" << false << true << 1.0 << 0.0;
    }

    void viewZoomAndRotation()
    {
        QFETCH(QString, entry);
        QFETCH(bool, zoomedFirst);
        QFETCH(bool, rotatedFirst);
        QFETCH(double, zoom);
        QFETCH(double, pendingRotation);
        QVERIFY(loadBoard());
        BoardView* view = m_window->boardView();
        // Two steps before the entry, so a reset is seen to undo more than one step.
        if (zoomedFirst) {
            view->zoomIn();
            view->zoomIn();
        }
        if (rotatedFirst) {
            view->rotateRight();
            view->rotateRight();
        }
        QAction* menuEntry = viewEntry(entry);
        QVERIFY(menuEntry);
        // The board view decides which sides zoom and rotation act on.
        const QList<BoardDrawing*> targets = view->targetDrawings();
        // An empty target list would let the loop below pass without checking anything.
        QVERIFY(!targets.isEmpty());
        menuEntry->trigger();
        for (BoardDrawing* d : targets) {
            // qFuzzyCompare is used because the expected zoom is a product of floating factors; on
            // failure the message prints the actual level.
            QVERIFY2(qFuzzyCompare(d->currentZoomLevel(), zoom),
                     qPrintable(QString::number(d->currentZoomLevel())));
            QCOMPARE(d->pendingRotation(), pendingRotation);
        }
    }

    // A side chosen in the menu or on the toolbar: only that side is shown,
    // only its parts and nets are searched, and the side label names it.
    void showBoardSideRefillsTheSearchAndNamesTheSide()
    {
        QVERIFY(loadBoard());
        BoardView* view = m_window->boardView();
        MainToolBar* bar = m_window->toolBar();
        // Both sides are shown after a load, so the list holds parts of side A and side B.
        const QStringList both = searchNames(bar);
        QVERIFY(both.contains(QStringLiteral("U1")));
        QVERIFY(both.contains(QStringLiteral("C5")));
        QVERIFY(sideLabel().isEmpty());

        // From here until the test returns, View texts carry markers. Entries are looked up as
        // "<Show Side B>", and a label set through tr() reads "<Side B>".
        const Marked marked;
        viewEntry(QStringLiteral("<Show Side B>"))->trigger();
        QCOMPARE(view->visibleSide(), int(SideB));
        const QStringList sideB = searchNames(bar);
        // Same names in the same order as the view's side B item list.
        QCOMPARE(sideB, entryNames(view->getComponentItemModelList(SideB)));
        QVERIFY(sideB.contains(QStringLiteral("C5")));
        QVERIFY(sideB.contains(QStringLiteral("PP_BOTTOM")));
        QVERIFY(sideB.contains(QStringLiteral("PP_TOP"))); // TP1-1 sits on side B
        QVERIFY(!sideB.contains(QStringLiteral("U1")));
        QCOMPARE(sideLabel(), QStringLiteral("<Side B>"));

        // Return on a part of the hidden side finds nothing to zoom to.
        QSignalSpy picked(bar, &MainToolBar::onSearchBarCompleterActivated);
        // With side B shown, U1 is not in the list, so Return emits no activation.
        bar->searchField()->setText(QStringLiteral("U1"));
        QTest::keyClick(bar->searchField(), Qt::Key_Return);
        QCOMPARE(picked.size(), 0);

        // Tab flips; its label is not translated, the list follows.
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        // The Tab path leaves the label unmarked, "Side A", although Marked is active.
        QCOMPARE(view->visibleSide(), int(SideA));
        QCOMPARE(sideLabel(), QStringLiteral("Side A"));
        QCOMPARE(searchNames(bar), entryNames(view->getComponentItemModelList(SideA)));
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QCOMPARE(view->visibleSide(), int(SideB));
        QCOMPARE(sideLabel(), QStringLiteral("Side B"));
        // Tabbing twice brings back exactly the side B list seen before.
        QCOMPARE(searchNames(bar), sideB);

        // Both sides again: the full list from the start and no label.
        viewEntry(QStringLiteral("<Show Both Sides>"))->trigger();
        QCOMPARE(view->visibleSide(), int(SideBoth));
        QCOMPARE(searchNames(bar), both);
        QVERIFY(sideLabel().isEmpty());

        // The toolbar's side buttons take the same road.
        QPushButton* sideAButton = nullptr;
        for (QPushButton* button : bar->findChildren<QPushButton*>()) {
            // Matched unmarked while Marked is active, because the marking translator changes only
            // MainWindow texts. If several buttons had this tooltip, the last one found would be
            // used.
            if (button->toolTip() == QLatin1String("Show / Hide A"))
                sideAButton = button;
        }
        QVERIFY(sideAButton);
        sideAButton->click();
        QCOMPARE(view->visibleSide(), int(SideA));
        QCOMPARE(searchNames(bar), entryNames(view->getComponentItemModelList(SideA)));
        QVERIFY(!searchNames(bar).contains(QStringLiteral("C5")));
        // The button path gives the marked label, as the menu does.
        QCOMPARE(sideLabel(), QStringLiteral("<Side A>"));

        // A new board shows both sides again, lists everything, no label.
        QVERIFY(loadBoard());
        // A reload returns to both sides with the complete list.
        QCOMPARE(searchNames(bar), both);
        QVERIFY(sideLabel().isEmpty());
    }

    // Tab limits the search to the side it shows, and a part picked from
    // the list is shown: the view of its side, on screen, centres it.
    void tabLimitsTheSearchAndShowsThePick()
    {
        QVERIFY(loadBoard());
        BoardView* view = m_window->boardView();
        MainToolBar* bar = m_window->toolBar();
        QSignalSpy picked(bar, &MainToolBar::onSearchBarCompleterActivated);
        // Focus is set first so Return goes to the search field and its completer.
        const auto pick = [bar](const char* name) {
            bar->searchField()->setFocus();
            bar->searchField()->setText(QLatin1String(name));
            QTest::keyClick(bar->searchField(), Qt::Key_Return);
        };
        // Looks the name up among both sides' items and maps the item's scene centre into its own
        // side's drawing. The item counts as shown when that drawing is visible and the point is
        // within 4 pixels, as manhattan length, of the viewport centre.
        const auto shown = [view](const char* name) {
            for (const ComponentItemModel::Item& e : view->getComponentItemModelList(SideBoth)) {
                if (e.name != QLatin1String(name))
                    continue;
                BoardDrawing* d = view->drawing(e.item->boardItem()->side);
                const QPoint at = d->mapFromScene(e.item->sceneBoundingRect().center());
                return d->isVisible()
                       && (at - d->viewport()->rect().center()).manhattanLength() <= 4;
            }
            return false;
        };

        // Both sides show after a load. The first Tab is expected to show side B and the second
        // side A, each time offering one part and hiding the other.
        const struct {
            BoardSide side;
            const char* offered;
            const char* hidden;
        } turns[] = {{SideB, "C5", "U1"}, {SideA, "U1", "C5"}};
        for (const auto& turn : turns) {
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
            QCOMPARE(view->visibleSide(), int(turn.side));
            const QStringList offered = searchNames(bar);
            QCOMPARE(offered, entryNames(view->getComponentItemModelList(turn.side)));
            QVERIFY(offered.contains(QLatin1String(turn.offered)));
            QVERIFY(!offered.contains(QLatin1String(turn.hidden)));
            // Counted from the current total so both turns share one spy: a hidden part adds
            // nothing, an offered one adds exactly one activation.
            const int before = picked.size();
            pick(turn.hidden);
            QCOMPARE(picked.size(), before);
            pick(turn.offered);
            QCOMPARE(picked.size(), before + 1);
            // The picked part must be centred in its own side's visible view.
            QVERIFY2(shown(turn.offered), turn.offered);
        }
    }

    void escapeClosesTheSettingsOverlay()
    {
        OverlaySettings* overlay = m_window->overlaySettings();
        // The settings overlay starts hidden in a new window.
        QVERIFY(overlay->isHidden());
        // Hidden: nothing happens, the welcome overlay is not the settings one.
        m_window->overlayWelcome()->show();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(overlay->isHidden());
        // Escape leaves the welcome overlay up: only the settings overlay reacts to it.
        QVERIFY(m_window->overlayWelcome()->isVisible());
        m_window->overlayWelcome()->hide();

        // Preferences opens the overlay, and Escape then hides it.
        m_window->preferencesAction()->trigger();
        QVERIFY(overlay->isVisible());
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(overlay->isHidden());
    }

    // A searched net is stepped through with Ctrl+Right and Ctrl+Left, right
    // after the search, while the search field still has the focus.
    void ctrlArrowsStepThroughTheSearchedNet()
    {
        QVERIFY(loadBoard());
        BoardView* view = m_window->boardView();
        QLineEdit* field = m_window->toolBar()->searchField();
        field->setFocus();
        field->setText(QStringLiteral("PP_TOP"));
        QTest::keyClick(field, Qt::Key_Return);
        // The board has three PP_TOP pads (U1, R2 and TP1), so the net line holds at least three.
        // Each must be highlighted and share the first item's net number.
        const QList<BoardGraphicsItem*> net = view->netLine();
        QVERIFY(net.size() >= 3);
        QCOMPARE(net.first()->boardItem()->netName, QStringLiteral("PP_TOP"));
        for (BoardGraphicsItem* item : net) {
            QVERIFY(item->isHighlighted());
            QCOMPARE(item->boardItem()->netNumber, net.first()->boardItem()->netNumber);
        }
        // QTRY because focus may return to the field only after queued events run, and the
        // Ctrl+arrow keys below are sent to the field.
        QTRY_VERIFY(field->hasFocus());

        // Within a few pixels of the middle of its side's view.
        auto centred = [view](BoardGraphicsItem* item) {
            // Uses the drawing of the item's own side, because the pads of this net sit on both
            // sides.
            BoardDrawing* d = view->drawing(BoardSide(item->boardItem()->side));
            const QPoint target = d->mapFromScene(item->sceneBoundingRect().center());
            return (target - d->viewport()->rect().center()).manhattanLength() <= 4;
        };
        // Forward through the whole net from its first item and round to
        // the start, then back over the start to the last item.
        const int last = net.size() - 1;
        // With three items, last is 2 and the expected indexes run 0, 1, 2, then 0 after wrapping
        // forward, then 2 and 1 going back.
        QList<QPair<Qt::Key, int>> steps;
        for (int i = 0; i <= last; ++i)
            steps.append({Qt::Key_Right, i});
        steps.append({{Qt::Key_Right, 0}, {Qt::Key_Left, last}, {Qt::Key_Left, last - 1}});
        for (const auto& step : qAsConst(steps)) {
            // Sent to the search field, which keeps the focus throughout.
            QTest::keyClick(field, step.first, Qt::ControlModifier);
            QCOMPARE(view->netLineCurrentIndex(), step.second);
            BoardGraphicsItem* item = net.at(step.second);
            QVERIFY2(centred(item), qPrintable(item->boardItem()->name));
            // Still there once the view drew the part of the board it shows
            // now, for the first time at this zoom on some steps.
            QVERIFY(ScreenGrab::waitForPaint(
                view->drawing(BoardSide(item->boardItem()->side))->viewport()));
            // After each step a tooltip is up and shows the current item's own tooltip.
            QVERIFY2(QToolTip::isVisible(), qPrintable(item->boardItem()->name));
            QCOMPARE(QToolTip::text(), item->toolTip());
        }
        // Stepping leaves the searched text in the field.
        QCOMPARE(field->text(), QStringLiteral("PP_TOP"));
    }

    // Tab texts are placed by what tabs there are.
    void languageChangeRetranslatesTabs_data()
    {
        QTest::addColumn<bool>("openBoardTab");
        QTest::addColumn<QStringList>("texts");
        // With the Open BRD tab the German texts sit at indexes 1 to 3; without it the list is one
        // shorter. The first tab's text is empty in both rows.
        QTest::newRow("with Open BRD")
            << true << QStringList{QString(), "BRD öffnen", "Telefone", "Tablets"};
        QTest::newRow("without Open BRD") << false << QStringList{QString(), "Telefone", "Tablets"};
    }

    void languageChangeRetranslatesTabs()
    {
        QFETCH(bool, openBoardTab);
        QFETCH(QStringList, texts);
        // Rebuilt after the setting changes, so the window is made with or without the Open BRD
        // tab as the row says.
        m_window.reset();
        Util::AppSettings()->setOpenBoardButton(openBoardTab);
        m_window = std::make_unique<MainWindow>(nullptr);
        // German is loaded, then two event passes let the tab bar retranslate before its texts are
        // read.
        QVERIFY(Util::loadLanguage(QStringLiteral("de")));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QStringList shown;
        FancyTabBar* tabs = m_window->tabWidget()->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->tabText(i);
        // English is restored before comparing. A failing QCOMPARE returns from the test, and
        // German would otherwise stay loaded for later tests.
        QVERIFY(Util::loadLanguage(QStringLiteral("en")));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(shown, texts);
        // In both rows the second to last tab reads Phones again in English.
        QCOMPARE(tabs->tabText(tabs->count() - 2), QStringLiteral("Phones"));
    }

    void languageChangeRetranslatesTheMenus()
    {
        QVERIFY(loadBoard());
        {
            // Scoped so the translator is removed before the checks after the block.
            const Marked marked;
            QCOMPARE(m_window->fileMenu()->title(), QStringLiteral("<File>"));
            QCOMPARE(m_window->aboutAction()->text(), QStringLiteral("<About>"));
            QCOMPARE(m_window->preferencesAction()->text(), QStringLiteral("<Preferences>"));
            QCOMPARE(m_window->viewMenu()->title(), QStringLiteral("<View>"));
            QStringList expected;
            for (const QString& text : kViewTexts)
                expected << (text.isEmpty() ? text : QLatin1Char('<') + text + QLatin1Char('>'));
            QCOMPARE(actionTexts(m_window->viewMenu()), expected);
            // Index 2 is the Phones tab because init leaves the Open BRD tab at index 1.
            QCOMPARE(m_window->tabWidget()->tabBar()->tabText(2), QStringLiteral("<Phones>"));
            // The trailing colon and space belong to the source text, so they appear inside the
            // marks.
            QCOMPARE(m_window->pinNameLabel()->text(), QStringLiteral("<Pin name: >"));
            // Entries keep working and keep their enabled state.
            QVERIFY(viewEntry(QStringLiteral("<Show Side B>"))->isEnabled());
        }
        // Outside the block the translator is gone and the English texts are back.
        QCOMPARE(m_window->fileMenu()->title(), QStringLiteral("File"));
        QCOMPARE(actionTexts(m_window->viewMenu()), kViewTexts);
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, MainWindowMenusTest)
#include "mainwindowmenustest.moc"
