/*
 * Tests the application's main toolbar with Qt Test. Each test gets a fresh toolbar inside a shown
 * window, drives it through mouse and key events or its public setters, and checks enabled states,
 * emitted signals, settings writes, the search completer, the SmartBox menu and retranslation. The
 * toolbar is rebuilt for every test, but the Util::AppSettings object lives for the whole run.
 * initTestCase therefore has to store its value before that object is first made. Tests that flip
 * switches undo their flips so later tests see the stored values.
 */
#include "app/maintoolbar.h"
#include "app/app.h"
#include "core/settings.h"
#include "searchentries.h"
#include "smartbox/smbdatabase.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <vector>

// QTest runs each private slot as a test, in declaration order. It calls init before each one and
// cleanup after it, so the widgets never carry over between tests, while the application settings
// do.
class MainToolBarTest : public QObject
{
    Q_OBJECT

private:
    // Owns the top-level window; resetting it in cleanup tears down the toolbar built inside it.
    std::unique_ptr<QWidget> m_window;
    // Non-owning pointer, valid only between init and cleanup.
    MainToolBar* m_toolBar = nullptr;

    // findChildren searches all descendants, not just direct children. The match is exact and
    // case-sensitive, so after a language change only the translated tooltip finds a button.
    // Returns nullptr when no button matches.
    QPushButton* buttonByToolTip(const QString& toolTip) const
    {
        // Takes a snapshot of the toolbar's buttons at the moment of the call; buttons created
        // later are not seen.
        const auto buttons = m_toolBar->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (button->toolTip() == toolTip)
                return button;
        }
        return nullptr;
    }

    // Looks up the nine view buttons by their English tooltips, in a fixed order. A missing
    // tooltip leaves a null entry in its place, so the list always has nine items and callers must
    // check each one.
    QList<QPushButton*> sideButtons() const
    {
        QList<QPushButton*> result;
        for (const char* tip :
             {"Show / Hide A", "Show / Hide B", "Show both sides", "Reset zoom", "Zoom in",
              "Zoom out", "Reset rotation", "Rotate right", "Rotate left"})
            result << buttonByToolTip(QString::fromLatin1(tip));
        return result;
    }

    // Clears first so that calling this twice leaves exactly four rows. The tests below expect GND
    // to come back as fakeItem(2), GND_AUDIO as 3 and U1200 as 4. Those match the last argument
    // given here. GND and GND_AUDIO share the prefix "GN", which the completion and prefix tests
    // rely on.
    void loadEntries()
    {
        m_toolBar->searchBarClearEntries();
        m_toolBar->searchBarAddEntries(
            {entry(QStringLiteral("C1"), 0, 1), entry(QStringLiteral("GND"), 1, 2),
             entry(QStringLiteral("GND_AUDIO"), 1, 3), entry(QStringLiteral("U1200"), 0, 4)});
    }

private slots:
    // Runs once, before the first test.
    void initTestCase()
    {
        // Stored before the settings object is first made.
        QSettings settings;
        // viewSwitchesStartFromSettings expects the component-name switch to start unchecked
        // because of this value.
        settings.setValue(QStringLiteral("show_component_name"), false);
        // Flushes the value to storage so the settings object reads it when it is first made; the
        // check below confirms the value took effect.
        settings.sync();
        QVERIFY(!Util::AppSettings()->showComponentName());
    }

    // Gives the toolbar a fixed 1000 by 100 area. Waiting for exposure means clicks, popups and
    // menus act on a mapped window rather than a hidden one.
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 100);
        m_toolBar = new MainToolBar(m_window.get());
        m_window->show();
        // If exposure fails, the test stops here and cleanup still deletes the window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Deleting the window also ends any connection whose sender is the toolbar.
    void cleanup() { m_window.reset(); }

    // Checks the state before any board is loaded: every control is off, both menus are inert and
    // the search model is empty.
    void everythingStartsDisabled()
    {
        QVERIFY(!m_toolBar->searchField()->isEnabled());
        QVERIFY(!m_toolBar->schematicButton()->isEnabled());
        QVERIFY(!m_toolBar->schematicButton()->isChecked());
        QVERIFY(!m_toolBar->viewButton()->isEnabled());
        QVERIFY(!m_toolBar->smartBoxButton()->isEnabled());
        // Each side button must also refuse keyboard focus, so clicking one leaves focus where it
        // was.
        for (QPushButton* button : sideButtons()) {
            QVERIFY(button);
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        // Every one of the six view switches is disabled, the SMX one included.
        for (QAction* action : m_toolBar->viewMenu()->actions())
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        QVERIFY(m_toolBar->smartBoxMenu()->actions().isEmpty());
        QCOMPARE(m_toolBar->searchModel()->rowCount(), 0);

        // A disabled menu button does not open its menu.
        QTest::mouseClick(m_toolBar->viewButton(), Qt::LeftButton);
        QTest::mouseClick(m_toolBar->smartBoxButton(), Qt::LeftButton);
        // Neither disabled button opened a popup.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The checked column gives each switch's starting state. The tooltip names what a click would
    // do: a checked switch says "Hide", an unchecked one says "Show". For example, pin name starts
    // checked, so its tooltip is "Hide Pins names".
    void viewSwitchesStartFromSettings_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("toolTip");
        // The component-name switch is stored off (initTestCase).
        QTest::newRow("component name")
            << 0 << "Component name" << false << "Show Components names";
        QTest::newRow("pin name") << 1 << "Pin name" << true << "Hide Pins names";
        QTest::newRow("no connection") << 2 << "No Connection" << true << "Hide No Connection pins";
        QTest::newRow("ground") << 3 << "Ground" << true << "Hide Ground contacts";
        QTest::newRow("diode values") << 4 << "Diode Values" << false << "Show Diode Values";
        QTest::newRow("smx values") << 5 << "SMX Values" << true << "Hide SMX Values";
    }

    // Also checks that the menu holds exactly six switches, in the order of the data table.
    void viewSwitchesStartFromSettings()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, checked);
        QFETCH(QString, toolTip);
        const QList<QAction*> actions = m_toolBar->viewMenu()->actions();
        // The count check comes before the index lookup, so a shorter menu fails here rather than
        // reading past the list.
        QCOMPARE(actions.size(), 6);
        QAction* action = actions.at(index);
        QCOMPARE(action->text(), text);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), checked);
        QCOMPARE(action->toolTip(), toolTip);
    }

    // setAllEnabled(true) turns on the search field, the view button, the nine side buttons and
    // five switches. The schematic button, the SmartBox button and the SMX switch answer only to
    // their own setters.
    void setAllEnabledLeavesSchematicSmartBoxAndSmxAlone()
    {
        m_toolBar->setAllEnabled(true);
        QVERIFY(m_toolBar->searchField()->isEnabled());
        QVERIFY(m_toolBar->viewButton()->isEnabled());
        for (QPushButton* button : sideButtons())
            QVERIFY(button->isEnabled());
        for (QAction* action : {m_toolBar->componentNameAction(), m_toolBar->pinNameAction(),
                                m_toolBar->noContactAction(), m_toolBar->groundAction(),
                                m_toolBar->diodeValuesAction()})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(!m_toolBar->schematicButton()->isEnabled());
        QVERIFY(!m_toolBar->smartBoxButton()->isEnabled());
        QVERIFY(!m_toolBar->smxValuesAction()->isEnabled());

        // The diode switch also has its own setter, which overrides what setAllEnabled gave it.
        m_toolBar->setDiodeValueEnabled(false);
        QVERIFY(!m_toolBar->diodeValuesAction()->isEnabled());
        m_toolBar->setOpenSchematicEnabled(true);
        m_toolBar->setSmartBoxButtonEnabled(true);
        // This setter enables the SMX switch, not the SmartBox button.
        m_toolBar->setShowSmartBoxButtonEnabled(true);
        QVERIFY(m_toolBar->schematicButton()->isEnabled());
        QVERIFY(m_toolBar->smartBoxButton()->isEnabled());
        QVERIFY(m_toolBar->smxValuesAction()->isEnabled());

        // Disabling again leaves those three as they are.
        m_toolBar->setAllEnabled(false);
        QVERIFY(!m_toolBar->searchField()->isEnabled());
        QVERIFY(!m_toolBar->groundAction()->isEnabled());
        QVERIFY(m_toolBar->schematicButton()->isEnabled());
        QVERIFY(m_toolBar->smartBoxButton()->isEnabled());
        QVERIFY(m_toolBar->smxValuesAction()->isEnabled());
    }

    // The signal column names the label that each lambda in the test records. The side column only
    // matters for the "side" rows: it is the int value of the BoardSide that is emitted, 0 for A,
    // 1 for B and -1 for both.
    void buttonsEmitTheirSignals_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("side");
        QTest::newRow("A") << "Show / Hide A"
                           << "side" << 0;
        QTest::newRow("B") << "Show / Hide B"
                           << "side" << 1;
        QTest::newRow("both") << "Show both sides"
                              << "side" << -1;
        QTest::newRow("zoom reset") << "Reset zoom"
                                    << "zoomReset" << 0;
        QTest::newRow("zoom in") << "Zoom in"
                                 << "zoomIn" << 0;
        QTest::newRow("zoom out") << "Zoom out"
                                  << "zoomOut" << 0;
        QTest::newRow("rotation reset") << "Reset rotation"
                                        << "rotationReset" << 0;
        QTest::newRow("rotate right") << "Rotate right"
                                      << "rotationRight" << 0;
        QTest::newRow("rotate left") << "Rotate left"
                                     << "rotationLeft" << 0;
    }

    // Connects one recording lambda per toolbar signal. A click then shows both which signal fired
    // and that no other signal fired with it.
    void buttonsEmitTheirSignals()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, signal);
        QFETCH(int, side);

        QStringList fired;
        QList<int> sides;
        // The lambdas capture local lists by reference, so they must not outlive this function.
        connect(m_toolBar, &MainToolBar::showBoardSideClicked, this, [&](BoardSide s) {
            fired << QStringLiteral("side");
            sides << int(s);
        });
        connect(m_toolBar, &MainToolBar::zoomResetClicked, this,
                [&] { fired << QStringLiteral("zoomReset"); });
        connect(m_toolBar, &MainToolBar::zoomInClicked, this,
                [&] { fired << QStringLiteral("zoomIn"); });
        connect(m_toolBar, &MainToolBar::zoomOutClicked, this,
                [&] { fired << QStringLiteral("zoomOut"); });
        connect(m_toolBar, &MainToolBar::rotationResetClicked, this,
                [&] { fired << QStringLiteral("rotationReset"); });
        connect(m_toolBar, &MainToolBar::rotationRightClicked, this,
                [&] { fired << QStringLiteral("rotationRight"); });
        connect(m_toolBar, &MainToolBar::rotationLeftClicked, this,
                [&] { fired << QStringLiteral("rotationLeft"); });

        QPushButton* button = buttonByToolTip(toolTip);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(fired.isEmpty()); // disabled before the first board

        m_toolBar->setAllEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
        // Comparing the whole list proves the click fired exactly one signal, the expected one.
        QCOMPARE(fired, QStringList{signal});
        if (signal == QLatin1String("side"))
            QCOMPARE(sides, QList<int>{side});
        // Drops the connections before the captured locals go out of scope. If a check fails
        // earlier, cleanup deletes the toolbar, which also ends them.
        disconnect(m_toolBar, nullptr, this, nullptr);
    }

    // The schematic button is checkable. Its signal carries the new checked state, and its tooltip
    // names the next action.
    void schematicButtonToolTipFollowsItsState()
    {
        QSignalSpy spy(m_toolBar, &MainToolBar::showSchematicClicked);
        QPushButton* button = m_toolBar->schematicButton();
        QCOMPARE(button->toolTip(), QStringLiteral("Show Schematic"));
        m_toolBar->setOpenSchematicEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The first emission carries true because the click checked the button.
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(button->toolTip(), QStringLiteral("Hide Schematic"));
        // The main window unchecks it from outside: same handling as a click.
        button->setChecked(false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QCOMPARE(button->toolTip(), QStringLiteral("Show Schematic"));
    }

    // 0 in the expected column means no signal. The whole text must match an entry: "GN" is only a
    // prefix, so nothing is emitted. Matching ignores case, so "gnd_audio" finds GND_AUDIO, item
    // 3.
    void returnLooksUpTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedItem"); // 0: nothing emitted
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "R77" << 0;
        QTest::newRow("prefix") << "GN" << 0;
        QTest::newRow("exact") << "GND" << 2;
        QTest::newRow("other case") << "gnd_audio" << 3;
    }

    // Return in the field looks up the typed text. Whether or not the lookup succeeds, the field
    // keeps exactly what was typed.
    void returnLooksUpTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(int, expectedItem);
        loadEntries();
        m_toolBar->setAllEnabled(true);
        QSignalSpy spy(m_toolBar, &MainToolBar::onSearchBarCompleterActivated);
        m_toolBar->searchField()->setText(text);
        QTest::keyClick(m_toolBar->searchField(), Qt::Key_Return);
        if (expectedItem == 0) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            const auto item = spy.at(0).at(0).value<ComponentItemModel::Item>();
            QCOMPARE(item.item, fakeItem(quintptr(expectedItem)));
        }
        QCOMPARE(m_toolBar->searchField()->text(), text);
    }

    // The completer is attached to the search field and runs over the toolbar's own model. It
    // matches column 0 on the display text, ignores case and shows at most 30 rows.
    void completerIsSetUpForTheModel()
    {
        QCompleter* completer = m_toolBar->completer();
        QCOMPARE(m_toolBar->searchField()->completer(), completer);
        QCOMPARE(completer->model(), m_toolBar->searchModel());
        QCOMPARE(completer->maxVisibleItems(), 30);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(completer->completionColumn(), 0);
        QCOMPARE(completer->completionRole(), int(Qt::DisplayRole));

        loadEntries();
        // Name stretched, kind sized to its text, also after a refill.
        auto* list = qobject_cast<QTreeView*>(completer->popup());
        QVERIFY(list);
        QVERIFY(list->header()->isHidden());
        QVERIFY(!list->header()->stretchLastSection());
        QCOMPARE(list->header()->sectionResizeMode(0), QHeaderView::Stretch);
        QCOMPARE(list->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
        // "gn" matches GND and GND_AUDIO, so the count is 2 and the first completion is GND.
        completer->setCompletionPrefix(QStringLiteral("gn"));
        QCOMPARE(completer->completionCount(), 2);
        QCOMPARE(completer->currentCompletion(), QStringLiteral("GND"));
    }

    // Typing "u12" matches only U1200. Down selects that row and Return on the popup activates it.
    void completerChoiceEmitsTheEntry()
    {
        loadEntries();
        m_toolBar->setAllEnabled(true);
        QSignalSpy spy(m_toolBar, &MainToolBar::onSearchBarCompleterActivated);
        QLineEdit* field = m_toolBar->searchField();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("u12"));
        QAbstractItemView* popup = m_toolBar->completer()->popup();
        // The popup opens asynchronously after typing, so QTRY keeps the event loop running until
        // it appears or the timeout ends.
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.at(0).at(0).value<ComponentItemModel::Item>().item, fakeItem(4));
        // Choosing a row replaces the field text with the entry's full name.
        QCOMPARE(field->text(), QStringLiteral("U1200"));
        // One choice, one entry: the popup's Return must not also count as
        // the field's own Return.
        QCOMPARE(spy.count(), 1);
        // The field's own Return still works after a choice.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
    }

    // The popup lists both GND and GND_AUDIO, but no row is selected. Return then falls back to
    // looking up the whole typed text, "gnd", which matches GND, item 2.
    void returnWithTheListOpenButNoRowChosen()
    {
        loadEntries();
        m_toolBar->setAllEnabled(true);
        QSignalSpy spy(m_toolBar, &MainToolBar::onSearchBarCompleterActivated);
        QLineEdit* field = m_toolBar->searchField();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("gnd"));
        QAbstractItemView* popup = m_toolBar->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ComponentItemModel::Item>().item, fakeItem(2));
    }

    // setSearchText first looks the name up. An unknown name such as "PP3V0" emits nothing and
    // leaves the field's own text alone.
    void setSearchTextLooksUpBeforeShowing()
    {
        loadEntries();
        m_toolBar->setAllEnabled(true);
        QSignalSpy spy(m_toolBar, &MainToolBar::onSearchBarCompleterActivated);
        m_toolBar->searchField()->setText(QStringLiteral("typed"));

        m_toolBar->setSearchText(QStringLiteral("PP3V0"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_toolBar->searchField()->text(), QStringLiteral("typed"));

        // A known name, matched without regard to case, emits the entry with its stored spelling
        // "U1200", while the field shows the text exactly as passed.
        m_toolBar->setSearchText(QStringLiteral("u1200"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ComponentItemModel::Item>().item, fakeItem(4));
        QCOMPARE(spy.at(0).at(0).value<ComponentItemModel::Item>().name, QStringLiteral("U1200"));
        QCOMPARE(m_toolBar->searchField()->text(), QStringLiteral("u1200"));
    }

    // The settings object is shared by all tests, so each toggle here is undone before the test
    // ends.
    void togglesFlipAndWriteSettings()
    {
        Util::Settings* settings = Util::AppSettings();
        QSignalSpy groundSpy(settings, &Util::Settings::onShowGroundChanged);
        QSignalSpy impedanceSpy(settings, &Util::Settings::onShowImpedanceChanged);

        // Ground flips even while disabled.
        QVERIFY(!m_toolBar->groundAction()->isEnabled());
        // The starting value is read rather than assumed, so the test holds whichever way ground
        // was stored.
        const bool ground = settings->showGround();
        m_toolBar->toggleGround();
        QCOMPARE(m_toolBar->groundAction()->isChecked(), !ground);
        QCOMPARE(settings->showGround(), !ground);
        QCOMPARE(groundSpy.count(), 1);
        QCOMPARE(m_toolBar->groundAction()->toolTip(),
                 ground ? QStringLiteral("Show Ground contacts")
                        : QStringLiteral("Hide Ground contacts"));
        m_toolBar->toggleGround();
        QCOMPARE(settings->showGround(), ground);

        // Diode values only while enabled.
        m_toolBar->toggleDiodeValues();
        QVERIFY(!m_toolBar->diodeValuesAction()->isChecked());
        QCOMPARE(impedanceSpy.count(), 0);
        m_toolBar->setDiodeValueEnabled(true);
        // Once enabled, the diode switch writes the impedance setting. After the second toggle
        // below, that setting is off again.
        m_toolBar->toggleDiodeValues();
        QVERIFY(m_toolBar->diodeValuesAction()->isChecked());
        QVERIFY(settings->showImpedance());
        QCOMPARE(m_toolBar->diodeValuesAction()->toolTip(), QStringLiteral("Hide Diode Values"));
        m_toolBar->toggleDiodeValues();
        QVERIFY(!settings->showImpedance());

        // Each remaining switch is toggled twice: the first toggle checks that the value flips,
        // the second restores it.
        const bool pin = settings->showPinName();
        m_toolBar->togglePinName();
        QCOMPARE(settings->showPinName(), !pin);
        m_toolBar->togglePinName();
        const bool component = settings->showComponentName();
        m_toolBar->toggleComponentName();
        QCOMPARE(settings->showComponentName(), !component);
        m_toolBar->toggleComponentName();
        const bool noContact = settings->showNoContact();
        m_toolBar->toggleNoContact();
        QCOMPARE(settings->showNoContact(), !noContact);
        m_toolBar->toggleNoContact();
    }

    // The SMX switch starts checked. It is enabled through its own setter before it is triggered.
    void smxSwitchTurnsTheSettingOff()
    {
        QSignalSpy spy(Util::AppSettings(), &Util::Settings::onShowSmartBoxValuesChanged);
        QAction* smx = m_toolBar->smxValuesAction();
        QVERIFY(smx->isChecked());
        m_toolBar->setShowSmartBoxButtonEnabled(true);
        // Unchecking it emits the settings signal once, with false, and turns the tooltip to
        // "Show".
        smx->trigger();
        QVERIFY(!smx->isChecked());
        QCOMPARE(smx->toolTip(), QStringLiteral("Show SMX Values"));
        // This leaves the SMX value off for the rest of the run. viewSwitchesStartFromSettings,
        // which expects it on, is declared earlier and so runs earlier.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
    }

    // Building a toolbar only reads the settings: a second instance emits no change signal. It is
    // destroyed at the end of this scope, before cleanup deletes the window.
    void buildingWritesNoSetting()
    {
        QSignalSpy ground(Util::AppSettings(), &Util::Settings::onShowGroundChanged);
        QSignalSpy smx(Util::AppSettings(), &Util::Settings::onShowSmartBoxValuesChanged);
        MainToolBar another(m_window.get());
        QCOMPARE(ground.count(), 0);
        QCOMPARE(smx.count(), 0);
    }

    // Entry text is the author, then the description in angle brackets. Both are taken literally,
    // as the "%1 %2" author and the nested brackets show.
    void smartBoxEntries()
    {
        SMBValue first;
        first.id = QStringLiteral("aaaa");
        first.author = QStringLiteral("Kim %1 %2");
        first.description = QStringLiteral("PP_VCC");
        SMBValue second;
        second.id = QStringLiteral("bbbb");
        second.author = QStringLiteral("Lee");
        second.description = QStringLiteral("Boot <1>");

        // The two SMBValue objects live on the stack until this test ends, which covers every use
        // of them below, including the re-add.
        m_toolBar->addSmartBoxMenuItem(&first);
        m_toolBar->addSmartBoxMenuItem(&second);
        const QList<QAction*> actions = m_toolBar->smartBoxMenu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Kim %1 %2 <PP_VCC>"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Lee <Boot <1>>"));

        // Triggering an entry emits its id. Entries behave as a one-checked group: checking the
        // second unchecks the first.
        QSignalSpy spy(m_toolBar, &MainToolBar::showSmartboxValues);
        actions.at(0)->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("aaaa"));
        actions.at(1)->trigger();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("bbbb"));
        QVERIFY(!actions.at(0)->isChecked());
        // Choosing the checked entry again keeps it and says nothing.
        actions.at(1)->trigger();
        QVERIFY(actions.at(1)->isChecked());
        QCOMPARE(spy.count(), 2);

        // Unchecking from code clears every entry and emits nothing.
        m_toolBar->smartBoxMenuUncheck();
        QVERIFY(!actions.at(0)->isChecked());
        QVERIFY(!actions.at(1)->isChecked());
        QCOMPARE(spy.count(), 2);
        m_toolBar->smartBoxMenuUncheck(); // nothing checked: harmless

        // The QPointer becomes null if clearing deleted the action. If the action still exists,
        // triggering it must emit nothing.
        QPointer<QAction> removed = actions.at(0);
        m_toolBar->clearSmartBoxMenu();
        QVERIFY(m_toolBar->smartBoxMenu()->actions().isEmpty());
        // A removed entry takes no further part.
        if (removed)
            removed->trigger();
        QCOMPARE(spy.count(), 2);
        // The menu still works after being cleared: a re-added entry emits, bringing the count to
        // 3.
        m_toolBar->addSmartBoxMenuItem(&first);
        QCOMPARE(m_toolBar->smartBoxMenu()->actions().size(), 1);
        m_toolBar->smartBoxMenu()->actions().at(0)->trigger();
        QCOMPARE(spy.count(), 3);
    }

    // A board may hold a great many sets: the menu makes entries only for
    // what is opened, grouped in submenus, and still acts as one menu.
    void smartBoxMenuOfManySets()
    {
        // 20000 sets. Each id is the index padded with zeros to 40 digits, so index 7 becomes 39
        // zeros followed by 7. Descriptions run from "Set 1" to "Set 20000".
        constexpr int kSets = 20000;
        std::vector<SMBValue> sets(kSets);
        for (int i = 0; i < kSets; ++i) {
            sets[i].id = QStringLiteral("%1").arg(i, 40, 10, QLatin1Char('0'));
            sets[i].author = QStringLiteral("Tech");
            sets[i].description = QStringLiteral("Set %1").arg(i + 1);
            m_toolBar->addSmartBoxMenuItem(&sets[i]);
        }
        QMenu* menu = m_toolBar->smartBoxMenu();
        // Counted, not timed: every entry made up front costs time at every
        // board load, and a menu adds entries at a cost that grows with its
        // length.
        const QList<QAction*> pages = menu->actions();
        // At most 50 top-level pages means each page holds 400 sets on average (20000 / 50).
        QVERIFY2(pages.size() <= 50, qPrintable(QString::number(pages.size())));
        // Fewer than 200 actions before any submenu is opened shows that entries are made on
        // demand.
        QVERIFY(m_toolBar->findChildren<QAction*>().size() < 200);
        // The pages list and last are taken before anything is opened; last is filled when its
        // aboutToShow is emitted below.
        QMenu* last = pages.back()->menu();
        QVERIFY(last);
        // Taller than a screen: scrolled, not cut off in columns past its edge.
        for (QMenu* m : {menu, last})
            QVERIFY(m->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, m));

        // Every set is there, in order, once its submenu is opened; each
        // submenu is named by the entries it holds.
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* page : pages) {
            QVERIFY(page->menu());
            emit page->menu()->aboutToShow();
            const int count = page->menu()->actions().size();
            // Page titles count on from the entries already read. For example, if the first page
            // holds 400 entries, it is "Sets 1 to 400" and the next page starts at 401.
            QCOMPARE(
                page->text(),
                QStringLiteral("Sets %1 to %2").arg(texts.size() + 1).arg(texts.size() + count));
            for (QAction* entry : page->menu()->actions())
                texts << entry->text();
        }
        QCOMPARE(texts.size(), kSets);
        QCOMPARE(texts.front(), QStringLiteral("Tech <Set 1>"));
        QCOMPARE(texts.back(), QStringLiteral("Tech <Set %1>").arg(kSets));

        // One checked entry across all submenus.
        QSignalSpy spy(m_toolBar, &MainToolBar::showSmartboxValues);
        QAction* first = pages.front()->menu()->actions().front();
        QAction* lastEntry = last->actions().back();
        first->trigger();
        lastEntry->trigger();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), sets.back().id);
        QVERIFY(!first->isChecked());
        QVERIFY(lastEntry->isChecked());
        // Checking by id moves the check back to the first entry without emitting a signal, so the
        // count stays at 2.
        m_toolBar->smartBoxMenuCheck(sets.front().id);
        QVERIFY(first->isChecked());
        QVERIFY(!lastEntry->isChecked());
        QCOMPARE(spy.count(), 2);

        // As in smartBoxEntries, an entry removed by clearing must not emit even if its object
        // still exists.
        QPointer<QAction> gone = first;
        m_toolBar->clearSmartBoxMenu();
        QVERIFY(menu->actions().isEmpty());
        if (gone)
            gone->trigger();
        QCOMPARE(spy.count(), 2);
    }

    // A menu would normally close after a click on an entry. This view menu must stay open after a
    // switch is toggled.
    void viewMenuStaysOpenAfterAToggle()
    {
        m_toolBar->setAllEnabled(true);
        m_toolBar->setDiodeValueEnabled(false);
        QMenu* menu = m_toolBar->viewMenu();
        // The menu is opened at a point inside the shown window, and the test waits for it to be
        // mapped so that actionGeometry gives real positions.
        menu->popup(m_window->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        QAction* pin = m_toolBar->pinNameAction();
        const bool before = pin->isChecked();
        const QPoint pinCentre = menu->actionGeometry(pin).center();
        // The mouse is moved over the entry first so it is the active action when the click lands.
        QTest::mouseMove(menu, pinCentre);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, pinCentre);
        QCOMPARE(pin->isChecked(), !before);
        QVERIFY(menu->isVisible());

        // A disabled entry is left to the ordinary menu: not toggled.
        QAction* diode = m_toolBar->diodeValuesAction();
        const QPoint diodeCentre = menu->actionGeometry(diode).center();
        QTest::mouseMove(menu, diodeCentre);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, diodeCentre);
        QVERIFY(!diode->isChecked());
        // Closes the menu and sets the pin action back to its starting checked state.
        menu->hide();
        pin->setChecked(before);
    }

    // Installing a translator makes the toolbar retranslate its texts. The schematic button is
    // checked first so its tooltip is the "Hide" variant.
    void languageChangeRetranslates()
    {
        m_toolBar->setOpenSchematicEnabled(true);
        m_toolBar->schematicButton()->setChecked(true);
        const QString pinTip = m_toolBar->pinNameAction()->toolTip();

        QTranslator german;
        // The German catalogue is read from the program's resources; if it is missing, the test
        // stops here.
        QVERIFY(german.load(QStringLiteral(":/lang/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The language-change event is posted to the windows.
        QTRY_COMPARE(m_toolBar->schematicButton()->toolTip(),
                     QStringLiteral("Schaltplan ausblenden"));
        QCOMPARE(m_toolBar->searchField()->placeholderText(), QStringLiteral("Suchen..."));
        QCOMPARE(m_toolBar->viewButton()->text(), QStringLiteral("Ansicht"));
        QCOMPARE(m_toolBar->groundAction()->text(), QStringLiteral("Masse"));
        // The zoom button can be found only by its translated tooltip, which shows the side
        // buttons were retranslated too.
        QCOMPARE(buttonByToolTip(QStringLiteral("Vergrößern")) != nullptr, true);
        // Left alone: the SmartBox label and the switches' tooltips.
        QCOMPARE(m_toolBar->smartBoxButton()->text(), QStringLiteral("SXB"));
        QCOMPARE(m_toolBar->pinNameAction()->toolTip(), pinTip);
        // ... which take the new language at their next toggle.
        m_toolBar->togglePinName();
        m_toolBar->togglePinName();
        QCOMPARE(m_toolBar->pinNameAction()->toolTip(), QStringLiteral("Pinnamen ausblenden"));

        // Removing the translator posts a further language change, and the texts return to
        // English.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(m_toolBar->schematicButton()->toolTip(), QStringLiteral("Hide Schematic"));
        QCOMPARE(m_toolBar->searchField()->placeholderText(), QStringLiteral("Search..."));
    }
};

// The entry point comes from testmain.h with the application class as its argument. The moc
// include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
NORVANE_TEST_MAIN_WITH(Norvane::App, MainToolBarTest)
#include "maintoolbartest.moc"
