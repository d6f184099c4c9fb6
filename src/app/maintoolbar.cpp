/*
 * Builds the toolbar over the board and turns its controls into signals for the owner. The search
 * field completes from a ComponentItemModel the owner fills through searchBarAddEntries. The View
 * menu's switches and Util::Settings stay in step both ways. The SmartBox menu is built from
 * m_smartBoxEntries, the list of ids and texts; its actions are made at once for the first page
 * and on first opening for later pages. m_smartBoxCheckedId carries the checked set into submenus
 * built later. The side, zoom and rotation buttons only emit signals and keep no state.
 */
#include "maintoolbar.h"

#include "core/qtawesome.h"
#include "core/settings.h"
#include "smartbox/smbdatabase.h"

#include <QAction>
#include <QColor>
#include <QCompleter>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeView>

#include <algorithm>

namespace {

// Builds an icon option map with one key, as the both-sides button needs.
QVariantMap option(const QString& name, const QVariant& value)
{
    QVariantMap options;
    options.insert(name, value);
    return options;
}

} // namespace

MainToolBar::MainToolBar(QWidget* parent)
    : QToolBar(parent)
{
    // Registered by these names so that signals carrying the types can also pass through queued
    // connections.
    qRegisterMetaType<ComponentItemModel::Item>("ComponentItemModel::Item");
    qRegisterMetaType<BoardSide>("BoardSide");

    QtAwesome* awesome = Util::qtAwesome();
    Util::Settings* settings = Util::AppSettings();

    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_searchModel = new ComponentItemModel(this);

    // 1: search field with its completer.
    m_searchField = new QLineEdit(this);
    m_searchField->setMinimumHeight(30);
    m_searchField->setClearButtonEnabled(true);
    QVariantMap searchIcon;
    searchIcon.insert(QStringLiteral("color"), QColor(50, 50, 50));
    searchIcon.insert(QStringLiteral("flip-horizontal"), true);
    m_searchField->addAction(awesome->icon(0xf002, searchIcon), QLineEdit::LeadingPosition);

    m_completer = new QCompleter(this);
    m_completer->setModel(m_searchModel);
    m_completer->setMaxVisibleItems(30);
    // Case-insensitive, like getItem(), so any name the popup offers is also found by
    // searchActivated().
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Only the name column goes into the field; the kind label in column 1 is for display only.
    m_completer->setCompletionColumn(0);
    m_completer->setCompletionRole(Qt::DisplayRole);
    // A tree view shows both model columns, name and kind, where a list popup would show just one.
    auto* popup = new QTreeView(this);
    popup->header()->hide();
    popup->header()->setStretchLastSection(false);
    m_completer->setPopup(popup); // the completer takes ownership
    // The popup has its two sections only once setPopup() gave it the model.
    popup->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    popup->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_searchField->setCompleter(m_completer);
    // QOverload picks the QString form of the overloaded activated signal, which searchActivated()
    // takes.
    connect(m_completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &MainToolBar::searchActivated);
    connect(m_searchField, &QLineEdit::returnPressed, this, [this]() {
        // Return on a chosen row of the open list reaches the field first;
        // the completer reports that choice right after, so one Return
        // gives one entry.
        const QAbstractItemView* list = m_completer->popup();
        if (list->isVisible() && list->currentIndex().isValid())
            return;
        // Typed text with no row chosen; searchActivated() ignores text that matches no entry.
        searchActivated(m_searchField->text());
    });
    addWidget(m_searchField);

    // 2: schematic button.
    m_schematicButton = new QPushButton(this);
    m_schematicButton->setIcon(awesome->icon(0xf15c));
    m_schematicButton->setCheckable(true);
    m_schematicButton->setChecked(false);
    // Also fires on setChecked(); setSchematicShown() blocks signals, so a state set from outside
    // emits nothing.
    connect(m_schematicButton, &QPushButton::toggled, this, [this](bool checked) {
        updateSchematicToolTip();
        emit showSchematicClicked(checked);
    });
    addWidget(m_schematicButton);

    // 3: View button and its switches. The setters are connected only after
    // the start state is set, so building the toolbar writes no setting.
    m_viewButton = new QArrowlessButton(this);
    m_viewButton->setIcon(awesome->icon(0xf06e));
    m_viewButton->setIconSize(QSize(22, 22));
    m_viewMenu = new QMenuEx(this);
    m_viewMenu->setToolTipsVisible(true);
    m_viewButton->setMenu(m_viewMenu);
    addWidget(m_viewButton);

    // The first four switches start from the stored settings. Diode values start unchecked and SMX
    // values checked; their settings' change signals correct them later.
    m_componentNameAction = addViewAction(settings->showComponentName());
    m_pinNameAction = addViewAction(settings->showPinName());
    m_noContactAction = addViewAction(settings->showNoContact());
    m_groundAction = addViewAction(settings->showGround());
    m_diodeValuesAction = addViewAction(false);
    m_smxValuesAction = addViewAction(true);
    // Off until the first SmartBox set is shown; setAllEnabled() leaves it.
    m_smxValuesAction->setEnabled(false);

    // Ties each View action to its two tool tip texts, the settings setter it writes and the
    // settings signal it follows. QT_TR_NOOP only marks the texts; they are translated by tr()
    // each time a tool tip is set.
    struct Switch {
        QAction* action;
        const char* hide;
        const char* show;
        void (Util::Settings::*setter)(bool);
        void (Util::Settings::*changed)(bool);
    };
    const Switch switches[] = {
        {m_componentNameAction, QT_TR_NOOP("Hide Components names"),
         QT_TR_NOOP("Show Components names"), &Util::Settings::setShowComponentName,
         &Util::Settings::onShowComponentNameChanged},
        {m_pinNameAction, QT_TR_NOOP("Hide Pins names"), QT_TR_NOOP("Show Pins names"),
         &Util::Settings::setShowPinName, &Util::Settings::onShowPinNameChanged},
        {m_noContactAction, QT_TR_NOOP("Hide No Connection pins"),
         QT_TR_NOOP("Show No Connection pins"), &Util::Settings::setShowNoContact,
         &Util::Settings::onShowNoContactChanged},
        {m_groundAction, QT_TR_NOOP("Hide Ground contacts"), QT_TR_NOOP("Show Ground contacts"),
         &Util::Settings::setShowGround, &Util::Settings::onShowGroundChanged},
        {m_diodeValuesAction, QT_TR_NOOP("Hide Diode Values"), QT_TR_NOOP("Show Diode Values"),
         &Util::Settings::setShowImpedance, &Util::Settings::onShowImpedanceChanged},
        {m_smxValuesAction, QT_TR_NOOP("Hide SMX Values"), QT_TR_NOOP("Show SMX Values"),
         &Util::Settings::setShowSmartBoxValues, &Util::Settings::onShowSmartBoxValuesChanged},
    };
    for (const Switch& s : switches) {
        s.action->setToolTip(tr(s.action->isChecked() ? s.hide : s.show));
        // s is captured by value because the switches array is gone once the constructor returns.
        connect(s.action, &QAction::toggled, this, [s](bool checked) {
            s.action->setToolTip(tr(checked ? s.hide : s.show));
            (Util::AppSettings()->*s.setter)(checked);
        });
        // A switch shows what is drawn: loads change some of these settings
        // themselves (a .brd board starts without ground and unconnected
        // marking, every board without value markers).
        connect(settings, s.changed, this, [s](bool value) {
            // An equal value needs no change, which also stops a setting's own echo from touching
            // the action.
            if (s.action->isChecked() == value)
                return;
            // Blocking toggled keeps this update from calling the setter and writing back the
            // setting just read.
            const QSignalBlocker quiet(s.action);
            s.action->setChecked(value);
            s.action->setToolTip(tr(value ? s.hide : s.show));
        });
    }

    // 4: SmartBox button; its menu is filled per board by the main window.
    m_smartBoxButton = new QArrowlessButton(this);
    m_smartBoxButton->setIcon(awesome->icon(0xf0e7));
    m_smartBoxButton->setIconSize(QSize(22, 22));
    m_smartBoxButton->setEnabled(false);
    m_smartBoxMenu = new QMenuEx(this);
    // A board may list more sets, or submenus of them, than fit on the
    // screen in columns: the menus scroll, so that every one can be reached.
    m_smartBoxMenu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    m_smartBoxButton->setMenu(m_smartBoxMenu);
    // Page titles are set on each opening, from the entry count at that moment.
    connect(m_smartBoxMenu, &QMenu::aboutToShow, this, &MainToolBar::nameSmartBoxPages);
    addWidget(m_smartBoxButton);

    // 5 to 13: sides, zoom, rotation.
    QVariantMap letter;
    letter.insert(QStringLiteral("bold"), true);
    letter.insert(QStringLiteral("scale-factor"), 1.0);
    m_sideAButton = addSideButton(0x41, letter);
    m_sideBButton = addSideButton(0x42, letter);
    m_bothSidesButton = addSideButton(0xf04c, option(QStringLiteral("rotate"), 90.0));
    m_zoomResetButton = addSideButton(0xf0b2, QVariantMap());
    m_zoomInButton = addSideButton(0xf00e, QVariantMap());
    m_zoomOutButton = addSideButton(0xf010, QVariantMap());
    m_rotationResetButton = addSideButton(0xf021, QVariantMap());
    m_rotateRightButton = addSideButton(0xf01e, QVariantMap());
    m_rotateLeftButton = addSideButton(0xf0e2, QVariantMap());

    // Each button only emits; the receiver decides what the side, zoom or rotation change means.
    connect(m_sideAButton, &QPushButton::clicked, this,
            [this]() { emit showBoardSideClicked(SideA); });
    connect(m_sideBButton, &QPushButton::clicked, this,
            [this]() { emit showBoardSideClicked(SideB); });
    connect(m_bothSidesButton, &QPushButton::clicked, this,
            [this]() { emit showBoardSideClicked(SideBoth); });
    connect(m_zoomResetButton, &QPushButton::clicked, this, &MainToolBar::zoomResetClicked);
    connect(m_zoomInButton, &QPushButton::clicked, this, &MainToolBar::zoomInClicked);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &MainToolBar::zoomOutClicked);
    connect(m_rotationResetButton, &QPushButton::clicked, this, &MainToolBar::rotationResetClicked);
    connect(m_rotateRightButton, &QPushButton::clicked, this, &MainToolBar::rotationRightClicked);
    connect(m_rotateLeftButton, &QPushButton::clicked, this, &MainToolBar::rotationLeftClicked);

    // The constructor and each LanguageChange set the texts through the same path.
    retranslate();
    // Not part of retranslate(): the SmartBox label stays as it is.
    m_smartBoxButton->setText(tr("SXB"));

    // All controls start disabled; the owner turns them on through setAllEnabled() and the other
    // setters.
    setAllEnabled(false);
    setOpenSchematicEnabled(false);
}

MainToolBar::~MainToolBar() = default;

QPushButton* MainToolBar::addSideButton(int codePoint, const QVariantMap& options)
{
    auto* button = new QPushButton(this);
    button->setIcon(Util::qtAwesome()->icon(codePoint, options));
    // With NoFocus, a click leaves keyboard focus where it was, for example in the search field.
    button->setFocusPolicy(Qt::NoFocus);
    addWidget(button);
    return button;
}

QAction* MainToolBar::addViewAction(bool checked)
{
    auto* action = new QAction(this);
    action->setCheckable(true);
    action->setChecked(checked);
    m_viewMenu->addAction(action);
    return action;
}

void MainToolBar::setSchematicShown()
{
    // No showSchematicClicked is emitted for a state that came from outside; only the tool tip
    // follows.
    const QSignalBlocker blocker(m_schematicButton);
    m_schematicButton->setChecked(true);
    updateSchematicToolTip();
}

void MainToolBar::updateSchematicToolTip()
{
    m_schematicButton->setToolTip(m_schematicButton->isChecked() ? tr("Hide Schematic")
                                                                 : tr("Show Schematic"));
}

void MainToolBar::searchActivated(const QString& text)
{
    // The pointer points into the model's list and is valid only until its next clear() or
    // addEntries().
    const ComponentItemModel::Item* item = m_searchModel->getItem(text);
    if (!item)
        return;
    // A copy: the receiver may refill the model.
    const ComponentItemModel::Item copy = *item;
    emit onSearchBarCompleterActivated(copy);
}

// The SMX switch, the schematic button and the SmartBox button are left out; each has its own
// setter.
void MainToolBar::setAllEnabled(bool enabled)
{
    m_searchField->setEnabled(enabled);
    m_viewButton->setEnabled(enabled);
    for (QAction* action : {m_componentNameAction, m_pinNameAction, m_noContactAction,
                            m_groundAction, m_diodeValuesAction})
        action->setEnabled(enabled);
    for (QPushButton* button :
         {m_sideAButton, m_sideBButton, m_bothSidesButton, m_zoomResetButton, m_zoomInButton,
          m_zoomOutButton, m_rotationResetButton, m_rotateRightButton, m_rotateLeftButton})
        button->setEnabled(enabled);
}

void MainToolBar::setDiodeValueEnabled(bool enabled)
{
    m_diodeValuesAction->setEnabled(enabled);
}

void MainToolBar::setOpenSchematicEnabled(bool enabled)
{
    m_schematicButton->setEnabled(enabled);
}

void MainToolBar::setSmartBoxButtonEnabled(bool enabled)
{
    m_smartBoxButton->setEnabled(enabled);
}

void MainToolBar::setShowSmartBoxButtonEnabled(bool enabled)
{
    m_smxValuesAction->setEnabled(enabled);
}

// With a page size of P, entries 1 to P go straight into the menu. Entry P+1 removes them and
// creates two submenus, one for entries 1 to P and one from P+1 on. A further submenu is added
// each time the count passes a multiple of P.
void MainToolBar::addSmartBoxMenuItem(const SMBValue* value, const QString& note)
{
    if (!value)
        return;
    // One pass, so "%1" inside the author is not substituted again.
    QString text = QStringLiteral("%1 <%2>").arg(value->author, value->description);
    if (!note.isEmpty())
        text += QStringLiteral(" (") + note + QLatin1Char(')');
    // The entry is stored first, so that lazily filled pages and the page titles read it from
    // m_smartBoxEntries.
    m_smartBoxEntries.append({value->id, text});
    const int count = m_smartBoxEntries.size();
    if (m_smartBoxPages.isEmpty() && count <= kSmartBoxMenuPage) {
        // count - 1 is the entry just appended; its action is parented to the toolbar.
        m_smartBoxMenu->addAction(makeSmartBoxEntry(count - 1, this));
        return;
    }
    // A menu adds and removes entries at a cost that grows with its length,
    // and a board may hold a great many sets: past one page they go into
    // submenus of a page each, whose entries are made when first opened.
    if (m_smartBoxPages.isEmpty()) {
        // Made by this listing, so none is the sender of a signal now.
        m_smartBoxMenu->clear();
        // These actions are parented to the toolbar, so the menu's clear() only removes them and
        // qDeleteAll() deletes them. m_smartBoxCheckedId is kept, so the checked set is checked
        // again when its page is first opened.
        qDeleteAll(m_smartBoxActions);
        m_smartBoxActions.clear();
        m_smartBoxChecked = nullptr;
    }
    // Creates pages until they cover count entries, at most one per call after the first switch to
    // submenus.
    while (m_smartBoxPages.size() * kSmartBoxMenuPage < count) {
        const int first = m_smartBoxPages.size() * kSmartBoxMenuPage;
        auto* page = new QMenu(m_smartBoxMenu);
        m_smartBoxMenu->addMenu(page);
        m_smartBoxPages.append(page);
        // A page is filled only on its first opening; once it has actions, later openings return
        // at once.
        connect(page, &QMenu::aboutToShow, this, [this, page, first] {
            if (!page->actions().isEmpty())
                return;
            // Clips the last page at the number of entries, for example at P+3 entries the second
            // page ends after three.
            const int end = std::min(first + kSmartBoxMenuPage, m_smartBoxEntries.size());
            for (int i = first; i < end; ++i)
                page->addAction(makeSmartBoxEntry(i, page));
        });
    }
}

void MainToolBar::nameSmartBoxPages()
{
    for (int p = 0; p < m_smartBoxPages.size(); ++p) {
        const int first = p * kSmartBoxMenuPage;
        const int last = std::min(first + kSmartBoxMenuPage, m_smartBoxEntries.size());
        // Titles count from 1: the second page reads "Sets P+1 to 2P", or to the entry count when
        // that is smaller.
        m_smartBoxPages[p]->setTitle(tr("Sets %1 to %2").arg(first + 1).arg(last));
    }
}

QAction* MainToolBar::makeSmartBoxEntry(int index, QObject* parent)
{
    const SmartBoxEntry& entry = m_smartBoxEntries.at(index);
    auto* action = new QAction(entry.text, parent);
    action->setCheckable(true);
    action->setData(entry.id);
    // Only the first action made for the checked id is checked, even when two entries share that
    // id.
    if (!m_smartBoxCheckedId.isEmpty() && entry.id == m_smartBoxCheckedId && !m_smartBoxChecked) {
        action->setChecked(true);
        m_smartBoxChecked = action;
    }
    // The action is captured so that the slot knows which entry changed, whichever menu holds it.
    connect(action, &QAction::toggled, this,
            [this, action](bool checked) { smartBoxEntryToggled(action, checked); });
    // Every action made is tracked, so clearSmartBoxMenu() and smartBoxMenuCheck() can reach it.
    m_smartBoxActions.append(action);
    return action;
}

// One entry checked at a time, across the submenus too.
void MainToolBar::smartBoxEntryToggled(QAction* action, bool checked)
{
    // A click on the checked entry unchecks it; it is checked again at once with its signals
    // blocked.
    if (!checked) {
        // Choosing the checked entry again keeps it, and says nothing.
        const QSignalBlocker quiet(action);
        action->setChecked(true);
        return;
    }
    // The previous entry is unchecked silently, so each new choice gives exactly one
    // showSmartboxValues.
    if (m_smartBoxChecked && m_smartBoxChecked != action) {
        const QSignalBlocker quiet(m_smartBoxChecked.data());
        m_smartBoxChecked->setChecked(false);
    }
    m_smartBoxChecked = action;
    // The id is kept so that an entry made later in a page opened afterwards starts checked.
    m_smartBoxCheckedId = action->data().toString();
    emit showSmartboxValues(m_smartBoxCheckedId);
}

void MainToolBar::dropSmartBoxEntry(QAction* action)
{
    // Removing its connections keeps the entry from calling back into the toolbar while its
    // deletion waits.
    action->disconnect(this);
    if (QWidget* menu = qobject_cast<QWidget*>(action->parent()))
        menu->removeAction(action);
    else
        m_smartBoxMenu->removeAction(action);
    // Later: the entry may be the sender of the signal that led here.
    action->deleteLater();
}

void MainToolBar::clearSmartBoxMenu()
{
    const QList<QAction*> made = m_smartBoxActions;
    for (QAction* action : made)
        dropSmartBoxEntry(action);
    // Disconnecting a page first keeps its aboutToShow filler from running on a page that is being
    // deleted.
    for (QMenu* page : qAsConst(m_smartBoxPages)) {
        page->disconnect(this);
        m_smartBoxMenu->removeAction(page->menuAction());
        page->deleteLater();
    }
    // With every list emptied, the next addSmartBoxMenuItem() starts again with entries straight
    // in the menu.
    m_smartBoxMenu->clear();
    m_smartBoxActions.clear();
    m_smartBoxPages.clear();
    m_smartBoxEntries.clear();
    m_smartBoxChecked = nullptr;
    m_smartBoxCheckedId.clear();
}

// Unchecks without emitting anything and forgets the id, so later-made entries start unchecked
// too.
void MainToolBar::smartBoxMenuUncheck()
{
    if (m_smartBoxChecked) {
        const QSignalBlocker quiet(m_smartBoxChecked.data());
        m_smartBoxChecked->setChecked(false);
    }
    m_smartBoxChecked = nullptr;
    m_smartBoxCheckedId.clear();
}

void MainToolBar::smartBoxMenuCheck(const QString& id)
{
    smartBoxMenuUncheck();
    // For an id that matches no entry, the call leaves nothing checked.
    const bool listed = std::any_of(m_smartBoxEntries.cbegin(), m_smartBoxEntries.cend(),
                                    [&id](const SmartBoxEntry& e) { return e.id == id; });
    if (!listed)
        return;
    // An entry of a submenu not opened yet is made checked.
    m_smartBoxCheckedId = id;
    // If the entry's action already exists it is checked now, silently; otherwise the stored id
    // checks it when its page is filled.
    for (QAction* action : qAsConst(m_smartBoxActions)) {
        if (action->data().toString() == id) {
            const QSignalBlocker quiet(action);
            action->setChecked(true);
            m_smartBoxChecked = action;
            return;
        }
    }
}

void MainToolBar::searchBarClearEntries()
{
    m_searchModel->clear();
}

void MainToolBar::searchBarAddEntries(const QList<ComponentItemModel::Item>& entries)
{
    m_searchModel->addEntries(entries);
}

void MainToolBar::setSearchText(const QString& text)
{
    // Names that match no entry change nothing, not even the field's text.
    if (!m_searchModel->getItem(text))
        return;
    m_searchField->setText(text);
    // The emit goes through the Return handler, which calls searchActivated() unless a popup row
    // is chosen.
    emit m_searchField->returnPressed();
}

void MainToolBar::toggleComponentName()
{
    // setChecked() fires toggled, which updates the tool tip and writes the setting.
    m_componentNameAction->setChecked(!m_componentNameAction->isChecked());
}

void MainToolBar::togglePinName()
{
    m_pinNameAction->setChecked(!m_pinNameAction->isChecked());
}

void MainToolBar::toggleNoContact()
{
    m_noContactAction->setChecked(!m_noContactAction->isChecked());
}

void MainToolBar::toggleGround()
{
    m_groundAction->setChecked(!m_groundAction->isChecked());
}

void MainToolBar::toggleDiodeValues()
{
    // A disabled switch is not toggled, so this call cannot turn diode values on while they are
    // unavailable.
    if (m_diodeValuesAction->isEnabled())
        m_diodeValuesAction->setChecked(!m_diodeValuesAction->isChecked());
}

void MainToolBar::retranslate()
{
    m_searchField->setPlaceholderText(tr("Search..."));
    m_viewButton->setText(tr("View"));
    m_componentNameAction->setText(tr("Component name"));
    m_pinNameAction->setText(tr("Pin name"));
    m_noContactAction->setText(tr("No Connection"));
    m_groundAction->setText(tr("Ground"));
    m_diodeValuesAction->setText(tr("Diode Values"));
    m_smxValuesAction->setText(tr("SMX Values"));
    m_sideAButton->setToolTip(tr("Show / Hide A"));
    m_sideBButton->setToolTip(tr("Show / Hide B"));
    m_bothSidesButton->setToolTip(tr("Show both sides"));
    m_zoomResetButton->setToolTip(tr("Reset zoom"));
    m_zoomInButton->setToolTip(tr("Zoom in"));
    m_zoomOutButton->setToolTip(tr("Zoom out"));
    m_rotationResetButton->setToolTip(tr("Reset rotation"));
    m_rotateRightButton->setToolTip(tr("Rotate right"));
    m_rotateLeftButton->setToolTip(tr("Rotate left"));
    // The schematic tool tip depends on the button's state, so it is worked out again rather than
    // set here.
    updateSchematicToolTip();
}

void MainToolBar::changeEvent(QEvent* event)
{
    // A LanguageChange reaches the toolbar after each translator load, and the texts are set
    // again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}
