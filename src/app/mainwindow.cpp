#include "mainwindow.h"

#include "app.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "core/boardkeys.h"
#include "core/catalog.h"
#include "core/qtawesome.h"
#include "core/schematickeys.h"
#include "core/settings.h"
#include "core/version.h"
#include "core/webaddresses.h"
#include "maintoolbar.h"
#include "pdf/pdfwindow.h"
#include "smartbox/smbboardtitle.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbstorenotifier.h"
#include "updatecheck.h"
#include "widgets/contentpane.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"
#include "widgets/overlaysettings.h"
#include "widgets/overlaywelcome.h"
#include "widgets/qaccordion.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QRegExp>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kBoardButtonStyle =
    "QPushButton {color: rgb(202, 202, 202);border-radius: 3px;text-align:left;font-size: 96%;"
    "padding: 8px;}QPushButton:hover{background-color: rgb(44, 50, 61);}QPushButton:checked{color: "
    "rgb(232, 232, 232);background-color: rgb(40, 43, 50);}";

const char* const kScrollAreaStyle =
    "QScrollBar:vertical {margin: 0;background: rgb(25, 180, 133);width: "
    "6px;}QScrollBar::handle:vertical "
    "{background: none;border: none;}QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical, "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, QAbstractScrollArea::corner "
    "{background: none;border: none;}QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical "
    "{background: rgb(49, 49, 49);border: none;}";

constexpr int kSettingsTab = 0;
constexpr int kOpenBoardTab = 1;

// The View menu's entries in menu order; retranslate() reads them again.
constexpr std::array<const char*, 14> kViewMenuTexts = {
    QT_TRANSLATE_NOOP("MainWindow", "Show Side A"),
    QT_TRANSLATE_NOOP("MainWindow", "Show Side B"),
    QT_TRANSLATE_NOOP("MainWindow", "Show Both Sides"),
    QT_TRANSLATE_NOOP("MainWindow", "Toggle Component Name"),
    QT_TRANSLATE_NOOP("MainWindow", "Toggle Pin Name"),
    QT_TRANSLATE_NOOP("MainWindow", "Toggle No Connection Pads"),
    QT_TRANSLATE_NOOP("MainWindow", "Toggle Ground Pads"),
    QT_TRANSLATE_NOOP("MainWindow", "Toggle Diode Values"),
    QT_TRANSLATE_NOOP("MainWindow", "Reset Zoom"),
    QT_TRANSLATE_NOOP("MainWindow", "Zoom In"),
    QT_TRANSLATE_NOOP("MainWindow", "Zoom Out"),
    QT_TRANSLATE_NOOP("MainWindow", "Reset Rotation"),
    QT_TRANSLATE_NOOP("MainWindow", "Rotate Right"),
    QT_TRANSLATE_NOOP("MainWindow", "Rotate Left"),
};

QLabel* makeStatusLabel()
{
    auto* label = new QLabel();
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(8);
    // Pin and net names come from board files: never rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QIcon tabIcon(int codePoint, bool small)
{
    QVariantMap options;
    if (small)
        options.insert(QStringLiteral("scale-factor"), 0.75);
    return Util::qtAwesome()->icon(codePoint, options);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setMinimumSize(1000, 640);
    post();

    Util::Settings* settings = Util::AppSettings();
    const bool verticalSplit = settings->verticalSplit();

    m_overlayWelcome = new OverlayWelcome(this);
    m_overlaySettings = new OverlaySettings(this);
    m_toolBar = new MainToolBar(this);
    m_tabWidget = new FancyTabWidget(this, m_toolBar);
    m_boardView = new BoardView(this, verticalSplit);
    // At every start; its button hides it.
    m_overlayWelcome->show();

    // Side tabs: settings, "Open BRD", phones, tablets.
    m_tabWidget->insertTab(kSettingsTab, new QWidget(), tabIcon(0xf013, true), QString());
    m_tabWidget->insertTab(kOpenBoardTab, new QWidget(), tabIcon(0xf115, true), tr("Open BRD"));
    m_tabWidget->insertTab(2, createPhoneTabPane(), tabIcon(0xf10b, false), tr("Phones"));
    m_tabWidget->insertTab(3, createTabletTabPane(), tabIcon(0xf10a, false), tr("Tablets"));
    for (int i = 0; i < 4; ++i)
        m_tabWidget->setTabEnabled(i, true);
    createMenuBar();
    if (!settings->openBoardButton())
        delete m_tabWidget->removeTab(kOpenBoardTab);

    connect(settings, &Util::Settings::onOpenBoardButtonChanged, this,
            &MainWindow::openBoardButtonChanged);
    connect(m_tabWidget, &FancyTabWidget::currentChanged, this, &MainWindow::tabChanged);

    m_tabWidget->setMainWidget(m_boardView);
    connect(m_boardView, &BoardView::boardLoaded, this, &MainWindow::boardLoaded);
    connect(m_boardView, &BoardView::boardFileProblems, this, &MainWindow::showBoardFileProblems);

    MainToolBar* bar = m_toolBar;
    connect(m_boardView, &BoardView::smartBoxCleared, bar, [bar] {
        bar->setSmartBoxButtonEnabled(false);
        bar->clearSmartBoxMenu();
    });
    // The side views read the SmartBox mode the application keeps (the
    // window always runs under Norvane::App, tests included).
    Q_ASSERT(qobject_cast<Norvane::App*>(QCoreApplication::instance()));
    m_boardView->setSmartBoxMode(SmartBoxMode(Norvane::app()->mode()));
    connect(Norvane::app(), &Norvane::App::modeChanged, m_boardView,
            [this](Norvane::App::Mode mode) { m_boardView->setSmartBoxMode(SmartBoxMode(mode)); });
    // A set chosen in the toolbar's SmartBox menu goes on the board; once
    // one is there, the "SMX Values" switch applies.
    connect(bar, &MainToolBar::showSmartboxValues, this, &MainWindow::showSmartBoxSet);
    connect(m_boardView, &BoardView::smartBoxValuesShown, bar,
            [bar] { bar->setShowSmartBoxButtonEnabled(true); });
    // Sets saved, imported or deleted are listed, or no longer, at once.
    connect(SMBStoreNotifier::instance(), &SMBStoreNotifier::setsChanged, this,
            &MainWindow::smartBoxSetsChanged);
    connect(bar, &MainToolBar::onSearchBarCompleterActivated, this, &MainWindow::searchActivated);
    connect(bar, &MainToolBar::showBoardSideClicked, this, &MainWindow::showBoardSide);
    connect(bar, &MainToolBar::zoomResetClicked, m_boardView, qOverload<>(&BoardView::zoomReset));
    connect(bar, &MainToolBar::zoomInClicked, m_boardView, &BoardView::zoomIn);
    connect(bar, &MainToolBar::zoomOutClicked, m_boardView, &BoardView::zoomOut);
    connect(bar, &MainToolBar::rotationLeftClicked, m_boardView, &BoardView::rotateLeft);
    connect(bar, &MainToolBar::rotationRightClicked, m_boardView, &BoardView::rotateRight);
    connect(bar, &MainToolBar::rotationResetClicked, m_boardView, &BoardView::rotationReset);

    // Status labels, left to right, with their stretch factors.
    m_cursorLabel = makeStatusLabel();
    m_pinNameLabel = makeStatusLabel();
    m_netNameLabel = makeStatusLabel();
    m_noteLabel = makeStatusLabel();
    m_versionLabel = makeStatusLabel();
    QStatusBar* status = m_tabWidget->statusBar();
    status->addPermanentWidget(m_cursorLabel, 1);
    status->addPermanentWidget(m_pinNameLabel, 1);
    status->addPermanentWidget(m_netNameLabel, 1);
    status->addPermanentWidget(m_noteLabel, 2);
    status->addPermanentWidget(m_versionLabel, 1);
    resetStatusTexts();
    m_versionLabel->setText(QStringLiteral("Version: %1").arg(AppVersion.toString()));
    connect(m_tabWidget, &FancyTabWidget::statusBarCopyTriggered, this, &MainWindow::copyStatus);
    connect(m_boardView, &BoardView::onHoverItemChange, this, &MainWindow::hoverItemChanged);
    connect(m_boardView, &BoardView::onActivePinChanged, this,
            &MainWindow::activePinChangedHandler);

    setCentralWidget(m_tabWidget);

    Norvane::startUpdateCheck(this, QUrl(kVersionUrl, QUrl::TolerantMode));

    connect(settings, &Util::Settings::onVerticalSplitChanged, this, [this](bool value) {
        m_boardView->setOrientation(value ? Qt::Horizontal : Qt::Vertical);
        m_boardView->refresh();
    });
    connect(settings, &Util::Settings::onShowImpedanceChanged, this, [this](bool value) {
        for (BoardGraphicsItem* item : qAsConst(m_boardView->graphicsItems())) {
            if (item->boardItem()->attr == BoardItem::ValueMarker) {
                if (value)
                    item->show();
                else
                    item->hide();
            }
        }
    });

    m_pdfWindow = new PdfWindow(this);
    m_pdfWindow->setOverlapArea(m_boardView);
    m_pdfWindow->dockBeside(frameGeometry());
    connect(this, &MainWindow::windowMoved, m_pdfWindow, &PdfWindow::mainWindowMoved);
    connect(m_pdfWindow, &PdfWindow::textSelectionChanged, this,
            &MainWindow::pdfTextSelectionChanged);
    connect(this, &MainWindow::activePinChanged, this, &MainWindow::searchPinInSchematic);
    connect(m_pdfWindow, &PdfWindow::onWindowClose, this, &MainWindow::schematicWindowClosed);
    connect(bar, &MainToolBar::showSchematicClicked, this, &MainWindow::showSchematic);

    createShortcuts();
}

MainWindow::~MainWindow() = default;

void MainWindow::post()
{
    Norvane::sendUsageReport(this, QUrl(QString::fromLatin1(Norvane::Web::kUsageReportUrl)));
}

MainToolBar* MainWindow::toolBar() const
{
    return m_toolBar;
}

QStatusBar* MainWindow::statusBar() const
{
    return m_tabWidget->statusBar();
}

// --- menus and shortcuts ------------------------------------------------------

void MainWindow::createMenuBar()
{
    m_menuFile = menuBar()->addMenu(tr("File"));
    m_actionAbout = m_menuFile->addAction(tr("About"));
    m_actionAbout->setMenuRole(QAction::AboutRole);
    connect(m_actionAbout, &QAction::triggered, this,
            [this] { m_overlaySettings->showPage(OverlaySettings::AboutPage); });
    m_actionPreferences = m_menuFile->addAction(tr("Preferences"));
    m_actionPreferences->setMenuRole(QAction::PreferencesRole);
    connect(m_actionPreferences, &QAction::triggered, this,
            [this] { m_overlaySettings->showPage(OverlaySettings::SettingsPage); });
    createSmartBoxMenu(m_menuFile);

    m_menuView = menuBar()->addMenu(tr("View"));
    std::size_t next = 0;
    auto add = [this, &next](auto* receiver, auto slot) {
        QAction* action = m_menuView->addAction(tr(kViewMenuTexts[next]));
        connect(action, &QAction::triggered, receiver, slot);
        m_viewActions[next++] = action;
    };
    MainToolBar* bar = m_toolBar;
    BoardView* view = m_boardView;
    add(this, [this] { showBoardSide(SideA); });
    add(this, [this] { showBoardSide(SideB); });
    add(this, [this] { showBoardSide(SideBoth); });
    m_menuView->addSeparator();
    add(bar, &MainToolBar::toggleComponentName);
    add(bar, &MainToolBar::togglePinName);
    add(bar, &MainToolBar::toggleNoContact);
    add(bar, &MainToolBar::toggleGround);
    add(bar, &MainToolBar::toggleDiodeValues);
    m_menuView->addSeparator();
    add(view, qOverload<>(&BoardView::zoomReset));
    add(view, &BoardView::zoomIn);
    add(view, &BoardView::zoomOut);
    add(view, &BoardView::rotationReset);
    add(view, &BoardView::rotateRight);
    add(view, &BoardView::rotateLeft);
    Q_ASSERT(next == m_viewActions.size());

    // Nothing to show until a board is loaded.
    setViewMenuEnabled(false);
}

void MainWindow::setViewMenuEnabled(bool enabled)
{
    const QList<QAction*> actions = m_menuView->actions();
    for (QAction* action : actions)
        action->setEnabled(enabled);
}

void MainWindow::showBoardSide(BoardSide side)
{
    if (side == SideBoth)
        m_boardView->showBothSides();
    else
        m_boardView->showBoardSide(side);
    listSearchEntries(side);
    QString label;
    if (side == SideA)
        label = tr("Side A");
    else if (side == SideB)
        label = tr("Side B");
    m_tabWidget->sideLabel()->setText(label);
}

void MainWindow::listSearchEntries(BoardSide side)
{
    // Only what is shown can be searched: a hit on the hidden side would
    // zoom a view nobody sees.
    MainToolBar* bar = toolBar();
    bar->searchBarClearEntries();
    bar->searchBarAddEntries(m_boardView->getComponentItemModelList(side));
}

void MainWindow::tabKeyPressed()
{
    m_boardView->toggleSide();
    listSearchEntries(BoardSide(m_boardView->visibleSide()));
    QString label;
    switch (m_boardView->visibleSide()) {
    case SideA:
        label = QStringLiteral("Side A");
        break;
    case SideB:
        label = QStringLiteral("Side B");
        break;
    default:
        break;
    }
    m_tabWidget->sideLabel()->setText(label);
}

void MainWindow::createShortcuts()
{
    auto shortcut = [this](const QKeySequence& keys) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        return s;
    };
    connect(shortcut(QKeySequence(Qt::Key_Tab)), &QShortcut::activated, this,
            &MainWindow::tabKeyPressed);
    connect(shortcut(QKeySequence(Qt::Key_Escape)), &QShortcut::activated, this, [this] {
        if (m_overlaySettings->isVisible())
            m_overlaySettings->hide();
    });
    connect(shortcut(QKeySequence(Qt::CTRL | Qt::Key_Right)), &QShortcut::activated, m_boardView,
            &BoardView::netLineShowNext);
    connect(shortcut(QKeySequence(Qt::CTRL | Qt::Key_Left)), &QShortcut::activated, m_boardView,
            &BoardView::netLineShowPrevious);
    // A net is usually stepped right after it was searched, with the focus
    // still in the search field, which would take Ctrl+Left/Right as word
    // moves; see eventFilter().
    m_toolBar->searchField()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == m_toolBar->searchField()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Left unaccepted, the override lets the window's net-step shortcut run.
        if (modifiers == Qt::ControlModifier
            && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- catalog panes -------------------------------------------------------------

QWidget* MainWindow::createPhoneTabPane()
{
    return createCatalogPane(0, QStringLiteral("IPHONE"));
}

QWidget* MainWindow::createTabletTabPane()
{
    return createCatalogPane(2, QStringLiteral("IPAD"));
}

QWidget* MainWindow::createCatalogPane(int kind, const QString& header)
{
    auto* accordion = new QAccordion();
    accordion->setObjectName(QStringLiteral("accordionMenu"));
    // The group lives with the accordion; exclusive, so one board per list.
    auto* group = new QButtonGroup(accordion);
    accordion->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    accordion->setCollapsible(false);
    accordion->insertContentPane(0, header);
    ContentPane* pane = accordion->getContentPane(0);
    auto* layout = new QVBoxLayout(pane->getContentFrame());
    pane->setMaximumHeight(4000);

    for (const NorvaneFile& file : *BoardFileList()) {
        if (file.kind != kind)
            continue;
        auto* button = new QPushButton(file.title);
        button->setAutoFillBackground(false);
        button->setCheckable(true);
        group->addButton(button);
        const NorvaneFile copy = file;
        connect(button, &QPushButton::toggled, this,
                [this, copy](bool checked) { boardButtonToggled(copy, checked); });
        button->setStyleSheet(QLatin1String(kBoardButtonStyle));
        if (ContentPane* target = accordion->getContentPane(uint32_t(file.pane)))
            static_cast<QVBoxLayout*>(target->getContentFrame()->layout())->addWidget(button);
        else
            layout->addWidget(button);
    }

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("accordionMenu"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFrameStyle(0);
    scroll->setStyleSheet(QLatin1String(kScrollAreaStyle));
    scroll->setWidget(accordion);
    return scroll;
}

void MainWindow::boardButtonToggled(const NorvaneFile& file, bool checked)
{
    if (!checked)
        return;
    // Load on a later turn of the event loop, not inside the click.
    QTimer::singleShot(0, this, [this, file] { loadCatalogBoard(file); });
}

void MainWindow::loadCatalogBoard(const NorvaneFile& file)
{
    setWindowTitle(QStringLiteral("Norvane | ") + file.title);
    m_pdfWindow->setBoardName(file.title);
    // A tablet too: pin clicks on it must not search a phone's schematic.
    closeSchematic();
    if (file.kind == 0)
        m_tabWidget->fastCloseCurrentTab();
    m_boardView->Load(file);
}

// --- side tabs -----------------------------------------------------------------

void MainWindow::tabChanged(int index)
{
    // The overlay keeps the page it showed last.
    if (index == kSettingsTab)
        m_overlaySettings->show();
    else if (index == kOpenBoardTab && Util::AppSettings()->openBoardButton())
        openBoardFile();
}

void MainWindow::openBoardFile()
{
    m_tabWidget->fastCloseCurrentTab();
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open Board file"), QString(),
                                                      tr("BRD Files (*.brd)"));
    if (path.isEmpty())
        return;
    loadBoardFile(path);
}

void MainWindow::loadBoardFile(const QString& path)
{
    // The title names the board on screen: a file of which nothing was
    // read left the board before it there.
    if (m_boardView->LoadFileBRD(path)) {
        const QString name = path.section(QLatin1Char('/'), -1, -1);
        setWindowTitle(QStringLiteral("Norvane | ") + name);
        m_pdfWindow->setBoardName(name);
    }
}

void MainWindow::addOpenBoardTab()
{
    m_tabWidget->insertTab(kOpenBoardTab, new QWidget(), tabIcon(0xf115, true), tr("Open BRD"));
    m_tabWidget->setTabEnabled(kOpenBoardTab, true);
}

void MainWindow::openBoardButtonChanged(bool value)
{
    // The setting may be set again to what it already is: only a change of
    // state adds or removes the tab.
    const bool present = m_tabWidget->tabBar()->count() == 4;
    if (value && !present)
        addOpenBoardTab();
    else if (!value && present)
        delete m_tabWidget->removeTab(kOpenBoardTab);
}

// --- after a load --------------------------------------------------------------

NorvaneFileId MainWindow::currentBoardId() const
{
    return m_boardView->currentBoardKey();
}

void MainWindow::boardLoaded(const NorvaneFile& file)
{
    m_currentBoard = file;
    if (isBrdBoardKey(currentBoardId())) {
        smbRememberBoardTitle(currentBoardId(), file.title);
        // The schematic shown was another board's.
        closeSchematic();
    }
    // Nothing of the previous board may stay to be copied or searched.
    resetStatusTexts();
    MainToolBar* bar = toolBar();
    bar->searchField()->clear();
    listSearchEntries(SideBoth);
    m_tabWidget->sideLabel()->setText(QString());
    m_boardLoaded = true;
    updateSmartboxMenuItems();
    m_actionSmartBoxCreate->setEnabled(true);

    bool hasValueMarkers = false;
    for (BoardGraphicsItem* item : qAsConst(m_boardView->graphicsItems())) {
        if (item->boardItem()->attr == BoardItem::ValueMarker) {
            hasValueMarkers = true;
            break;
        }
    }
    bar->setAllEnabled(true);
    bar->setDiodeValueEnabled(hasValueMarkers);
    // Only where a schematic can be opened, not as a button that does nothing.
    bar->setOpenSchematicEnabled(!schematicKey(file).isEmpty());
    // Every board starts without its value markers; through the setting, so
    // the Diode Values switch says so and one click shows them.
    Util::AppSettings()->setShowImpedance(false);
    setViewMenuEnabled(true);
}

void MainWindow::showBoardFileProblems(const QString& path, const QString& problems,
                                       bool nothingRead)
{
    // One message at a time, about the board on screen.
    if (m_boardFileMessage)
        m_boardFileMessage->close();
    const QString name = QFileInfo(path).fileName();
    const QString headline = nothingRead
                                 ? tr("The board file \"%1\" could not be read.").arg(name)
                                 : tr("The board file \"%1\" could be read only in part; the "
                                      "board shows what was read.")
                                       .arg(name);
    // File and part names come from the file: shown as written, never as markup.
    QString text = QStringLiteral("<p>") + headline.toHtmlEscaped() + QStringLiteral("</p><p>");
    text += problems.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    text += QStringLiteral("</p>");
    // Window-modal and shown without a local event loop: the load has ended
    // and nothing waits for the answer.
    auto* box = new QMessageBox(nothingRead ? QMessageBox::Warning : QMessageBox::Information,
                                tr("Open Board file"), text, QMessageBox::Ok, this);
    box->setTextFormat(Qt::RichText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_boardFileMessage = box;
    box->open();
}

void MainWindow::smartBoxSetsChanged(const QVector<NorvaneFileId>& boards)
{
    // Before the first load no board lists sets, whatever its key says.
    if (!m_boardLoaded || m_smartBoxMenuStale)
        return;
    // The board's own key and the older keys its sets are also listed by.
    const NorvaneFileId board = currentBoardId();
    const QVector<NorvaneFileId>& older = m_boardView->olderBoardKeys();
    if (!std::any_of(boards.begin(), boards.end(),
                     [&](NorvaneFileId key) { return key == board || older.contains(key); }))
        return;
    // Rebuilt once the writer is done (an import may write many sets), and
    // not again when a save rebuilt it meanwhile.
    m_smartBoxMenuStale = true;
    QTimer::singleShot(0, this, [this] {
        if (m_smartBoxMenuStale)
            updateSmartboxMenuItems();
    });
}

void MainWindow::updateSmartboxMenuItems()
{
    m_smartBoxMenuStale = false;
    MainToolBar* bar = toolBar();
    // The set on the board stays checked: a rebuild changes what is listed,
    // not what is shown.
    const QString shown = bar->smartBoxMenuCheckedId();
    bar->clearSmartBoxMenu();
    SMBDatabase db;
    // Sets older versions stored under a key other boards share (all
    // tablets, all .brd boards, a core board and its base band) stay where
    // they were shown, marked as such. Only the sets of these keys are read,
    // however many others the store holds.
    const NorvaneFileId board = currentBoardId();
    const QList<const SMBValue*> sets = db.values(board);
    SMBSkipped skipped = db.skipped();
    QList<const SMBValue*> shared;
    // A read that failed is not "no sets": the user is told why.
    QString readError = db.errorString();
    for (const NorvaneFileId key : m_boardView->olderBoardKeys()) {
        if (!readError.isEmpty())
            break;
        if (key != board) {
            shared += db.values(key);
            skipped.add(db.skipped());
            readError = db.errorString();
        }
    }
    // In the store's order, as one listing of them all gives it.
    std::sort(shared.begin(), shared.end(),
              [](const SMBValue* a, const SMBValue* b) { return a->id < b->id; });
    // Nor are sets or measurements left out for values that cannot be used.
    const QString problem = !readError.isEmpty()
                                ? tr("The SmartBox sets cannot be listed.\n%1").arg(readError)
                                : SMBDatabase::skippedMessage(skipped);
    if (!problem.isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("SmartBox"), problem,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    // An empty menu is not offered: after the board's last set was deleted
    // there is nothing left to pick.
    bar->setSmartBoxButtonEnabled(!sets.isEmpty() || !shared.isEmpty());
    for (const SMBValue* set : sets)
        bar->addSmartBoxMenuItem(set);
    for (const SMBValue* set : shared)
        bar->addSmartBoxMenuItem(set, olderSetNote(set->boardId));
    if (!shown.isEmpty())
        bar->smartBoxMenuCheck(shown);
}

QString MainWindow::olderSetNote(NorvaneFileId olderKey) const
{
    if (olderKey == kBrdFileBoardId)
        return tr("older set, shared by all .brd files");
    if (olderKey == NorvaneFileId(-1))
        return tr("older set, shared by all tablets");
    if (isLegacyBrdBoardKey(olderKey))
        return tr("older set, its key may be shared by another .brd file");
    // The other boards of the catalog that list it, by name.
    QStringList others;
    for (const NorvaneFile* row : boardsSharingLegacyKey(olderKey)) {
        if (boardKey(*row) != currentBoardId())
            others.append(row->title);
    }
    return tr("older set, shared with %1").arg(others.join(QStringLiteral(", ")));
}

void MainWindow::searchActivated(const ComponentItemModel::Item& item)
{
    if (item.type == BoardSearchEntry::Net)
        m_boardView->highlightNetName(item.item);
    else
        m_boardView->highlightItem(item.item);
}

// --- schematic -----------------------------------------------------------------

void MainWindow::showSchematic(bool show)
{
    // Keys and names come from the catalog or the board's content key; a
    // .brd file's own name only names the file looked for in the folder.
    const QVector<SchematicName> names =
        schematicNames(m_currentBoard, m_boardView->olderBoardKeys());
    if (!show || names.isEmpty()) {
        m_pdfWindow->hide();
        return;
    }
    const QString name = names.front().key;
    const QString key = schematicFileSetting(name);
    const QString fileName = names.front().fileName;
    QSettings settings;
    const QString folder = settings.value(schematicFolderSetting()).toString();
    const bool hasFolder = !folder.isEmpty() && QFileInfo(folder).isDir();

    // Looked up anew at every press: the folder first, then the file
    // remembered for the board, then the user is asked. The board's own
    // names come before those older versions used, which other boards may
    // share: they serve only until it has one of its own.
    QString path;
    for (const SchematicName& place : names) {
        const QString inFolder = folder + QLatin1Char('/') + place.fileName;
        const QString stored = settings.value(schematicFileSetting(place.key)).toString();
        if (hasFolder && !place.fileName.isEmpty() && QFileInfo(inFolder).isFile())
            path = inFolder;
        else if (!stored.isEmpty() && QFileInfo(stored).isFile())
            path = stored;
        if (!path.isEmpty())
            break;
    }
    if (path.isEmpty()) {
        path = QFileDialog::getOpenFileName(this, tr("Open Pdf File"), fileName,
                                            tr("PDF File (*.pdf)"));
        if (path.isEmpty()) {
            // No window to show: the button says so.
            toolBar()->schematicButton()->setChecked(false);
            return;
        }
        // A failure is told; the window still opens the file.
        Util::storeSetting(key, path);
        m_overlaySettings->updateSchematicFilePath(name, path);
    }
    m_pdfWindow->loadAndShowPdf(path);
}

void MainWindow::closeSchematic()
{
    MainToolBar* bar = toolBar();
    bar->setOpenSchematicEnabled(false);
    bar->schematicButton()->setChecked(false);
    m_pdfWindow->hide();
    m_pdfWindow->unload();
}

void MainWindow::searchPinInSchematic(const QString& name)
{
    // The pin is looked up where the user sees it: the board's schematic
    // comes up, also when its window was closed (its file stays open).
    if (!name.isEmpty() && m_pdfWindow->hasDocument()) {
        if (!m_pdfWindow->isVisible())
            toolBar()->setSchematicShown();
        m_pdfWindow->bringToFront();
    }
    m_pdfWindow->findText(name);
}

void MainWindow::schematicWindowClosed()
{
    toolBar()->schematicButton()->setChecked(false);
}

// --- status bar ----------------------------------------------------------------

void MainWindow::resetStatusTexts()
{
    m_cursorLabel->setText(tr("Cursor: %1").arg(QString()));
    m_pinNameLabel->setText(tr("Pin name: %1").arg(QString()));
    m_netNameLabel->setText(tr("Net name: %1").arg(QString()));
    m_noteLabel->setText(QString());
}

void MainWindow::hoverItemChanged(const QString& name)
{
    QString text = name;
    text.remove(QRegExp(QStringLiteral("<[^>]*>")));
    m_cursorLabel->setText(tr("Cursor: %1").arg(text));
}

void MainWindow::activePinChangedHandler(BoardSide side, const QString& name,
                                         const QString& netName, bool bothSides)
{
    m_pinNameLabel->setText(tr("Pin name: %1").arg(name));
    m_netNameLabel->setText(tr("Net name: %1").arg(netName));
    const QString letter = side == SideA ? QStringLiteral("A") : QStringLiteral("B");
    QString note;
    if (bothSides) {
        note = name.isEmpty() ? tr("The pin have contact on both sides.")
                              : tr("The pin [%1] have contact on both sides.").arg(name);
    } else {
        note = name.isEmpty() ? tr("The pin have contact on side %1 only.").arg(letter)
                              : tr("The pin [%1] have contact on side %2 only.").arg(name, letter);
    }
    m_noteLabel->setText(note);
    emit activePinChanged(name);
}

void MainWindow::copyStatus()
{
    QApplication::clipboard()->setText(m_pinNameLabel->text() + QStringLiteral(" | ")
                                           + m_netNameLabel->text(),
                                       QClipboard::Clipboard);
}

// --- window events -------------------------------------------------------------

void MainWindow::retranslate()
{
    const bool hasOpenBoardTab = m_tabWidget->tabBar()->count() == 4;
    if (hasOpenBoardTab)
        m_tabWidget->setTabText(kOpenBoardTab, tr("Open BRD"));
    m_tabWidget->setTabText(hasOpenBoardTab ? 2 : 1, tr("Phones"));
    m_tabWidget->setTabText(hasOpenBoardTab ? 3 : 2, tr("Tablets"));
    resetStatusTexts();

    m_menuFile->setTitle(tr("File"));
    m_actionAbout->setText(tr("About"));
    m_actionPreferences->setText(tr("Preferences"));

    m_menuView->setTitle(tr("View"));
    for (std::size_t i = 0; i < m_viewActions.size(); ++i)
        m_viewActions[i]->setText(tr(kViewMenuTexts[i]));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_tabWidget)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::pdfTextSelectionChanged(const QString& text)
{
    toolBar()->setSearchText(text);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    emit windowMoved(frameGeometry());
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    emit windowMoved(frameGeometry());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    emit windowWasShown();
}
