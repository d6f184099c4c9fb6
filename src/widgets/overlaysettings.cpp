/*
 * Builds the settings overlay: a category list on the left picks a page from a stacked layout of
 * four pages (About, Settings, Schematics, Changelog), all built once in the constructor. Controls
 * take their starting values from the application settings or QSettings, and user actions write
 * back at once. The language choice is the exception: it is stored only after it loads. The
 * Schematics page keeps a map from schematic key to path fields, so a file chosen for one board is
 * shown in every row that shares it. The help button's tooltip lists the same names from the board
 * catalog. retranslate, run on a language change, resets every translated text once the pages
 * exist.
 */
#include "overlaysettings.h"

#include "core/catalog.h"
#include "core/languages.h"
#include "core/markdown.h"
#include "core/qtawesome.h"
#include "core/schematickeys.h"
#include "core/settings.h"
#include "core/translations.h"
#include "core/webaddresses.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QStringListModel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolTip>

#include <functional>

namespace {

// Shared by the About, Translators and Settings titles, so they all look the same.
const char* const kTitleStyle = "font-weight: bold; font-size:16pt;";
// The same key is read when the page is built and written after a language loads, so both uses
// must stay on this one constant.
const QLatin1String kLanguageKey("language");

QString storedSetting(const QString& key)
{
    const QSettings settings;
    // An unset key gives an invalid QVariant, which converts to an empty string, so path fields
    // for unset keys start empty.
    return settings.value(key).toString();
}

// Centres every paragraph, not only the one under the cursor.
void centreText(QTextBrowser* browser)
{
    QTextCursor cursor(browser->document());
    // A fresh cursor covers only the block it sits in; selecting the whole document makes the
    // merge reach every block.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignCenter);
    // Merging, rather than setting, changes only the alignment and keeps each block's other
    // properties. This must run again after every setHtml, because new HTML replaces the block
    // formats.
    cursor.mergeBlockFormat(format);
}

void paintSwatch(QPushButton* swatch, const QColor& color)
{
    QPalette palette = swatch->palette();
    // The brush is set for all colour groups, so the swatch keeps its colour when the window is
    // inactive or the button is disabled.
    palette.setBrush(QPalette::All, QPalette::Button, QBrush(color, Qt::SolidPattern));
    swatch->setPalette(palette);
    // A flat button draws no panel of its own, so auto-fill is what paints the brush behind it.
    swatch->setAutoFillBackground(true);
    swatch->update();
}

} // namespace

// Centres `layout` horizontally between two spacers.
QHBoxLayout* addHorizontalSpace(QLayout* layout)
{
    auto* box = new QHBoxLayout();
    // The two expanding spacers share the spare width equally. The wrapped layout keeps its
    // preferred width and stays centred: spacer, layout, spacer.
    box->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    box->addLayout(layout);
    box->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return box;
}

// --- CategoryListViewDelegate ----------------------------------------------------

QSize CategoryListViewDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Raises short rows and keeps taller ones: a hint of 20 pixels becomes 32, while 40 stays 40.
    if (size.height() < 32)
        size.setHeight(32);
    return size;
}

// --- HelpButton --------------------------------------------------------------------

HelpButton::HelpButton(QWidget* parent)
    : QPushButton(parent)
{
    setEnabled(false);
    QVariantMap options;
    // The button starts disabled, so the icon shows in this white disabled colour against the dark
    // background set below.
    options.insert(QStringLiteral("color-disabled"), QColor(Qt::white));
    setIcon(Util::qtAwesome()->icon(0xf128, options));
    // The QToolTip rule applies to tooltips shown for this widget. It gives the help text enough
    // room for its table.
    setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(30, 27, 24); }QToolTip { "
                                 "min-width: 400px; min-height: 320px; }"));
}

// Built again on every hover, so the text follows the current translation and catalog.
QString HelpButton::helpText()
{
    // The names the lookup uses, from the same catalog and rules; model
    // names are the catalog's own, never outside input.
    QString table = QStringLiteral(
        "<table border='1' width='100%' cellspacing='0'><tr><th>Model</th><th>File name</th></tr>");
    for (const NorvaneFile& file : *BoardFileList()) {
        // In the order they are tried: the board's own name first.
        QStringList names;
        // schematicNames gives a board's names in the order they are looked up. Only the file
        // names are listed here.
        for (const SchematicName& name : schematicNames(file)) {
            if (!name.fileName.isEmpty())
                names.append(name.fileName);
        }
        // A board whose names are all empty gets no row, as on the Schematics page.
        if (names.isEmpty())
            continue;
        // Example: a board titled X with names a.pdf and b.pdf gives the row "X | a.pdf, b.pdf".
        table += QStringLiteral("<tr><td>") + file.title + QStringLiteral("</td><td>&nbsp;")
                 + names.join(QStringLiteral(", ")) + QStringLiteral("</td></tr>");
    }
    table += QStringLiteral("</table><span>&nbsp;</span>");

    // All strings are translated under the "QPushButton" context, so translation files must list
    // them there and not under HelpButton.
    return QStringLiteral("<h2>")
           + QCoreApplication::translate("QPushButton", "How we search for schematics")
           + QStringLiteral("</h2><p>")
           + QCoreApplication::translate(
               "QPushButton",
               "Norvane will try to load the schematics from the folder with the predefined "
               "name. If the file is not found in the folder it will try to load it from the "
               "single file configuration.")
           + QStringLiteral("</p><h2>")
           + QCoreApplication::translate("QPushButton", "Predefined names")
           + QStringLiteral("</h2>") + table + QStringLiteral("<p>")
           + QCoreApplication::translate(
               "QPushButton",
               "A board opened from a .brd file is looked for under the name of its file "
               "with .pdf in place of .brd.")
           + QStringLiteral("</p>");
}

void HelpButton::enterEvent(QEvent*)
{
    setCursor(Qt::WhatsThisCursor);
    // The tooltip is placed right of and above the button. For a button 40 wide and 30 high, the
    // local point is (54, -20), which is then mapped to screen coordinates.
    const QPoint position = mapToGlobal(QPoint(int(height() * 1.8), -(width() / 2)));
    // Passing the button as the widget lets its QToolTip style rule size the tooltip.
    QToolTip::showText(position, helpText(), this);
}

void HelpButton::leaveEvent(QEvent*)
{
    // Showing empty text hides any tooltip that is up.
    QToolTip::showText(QPoint(0, 0), QString(), nullptr);
}

// --- OverlaySettings -----------------------------------------------------------------

OverlaySettings::OverlaySettings(QWidget* parent)
    : OverlayWidget(parent, Qt::white)
{
    setObjectName(QStringLiteral("overlay-settings"));

    // Header: help button left, close button right.
    auto* header = new QHBoxLayout();
    header->setContentsMargins(15, 15, 15, 15);
    // The buttons have no parent yet. setLayout at the end of the constructor reparents every
    // widget in the layouts to this overlay.
    helpButton = new HelpButton();
    auto* closeButton = new QPushButton();
    QVariantMap closeOptions;
    closeOptions.insert(QStringLiteral("color"), QColor(30, 27, 24));
    closeOptions.insert(QStringLiteral("color-disabled"), QColor(134, 132, 130));
    closeOptions.insert(QStringLiteral("color-active"), QColor(174, 50, 160));
    closeButton->setIcon(Util::qtAwesome()->icon(0xf00d, closeOptions));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Closing only hides the overlay; every page and value stays for the next show.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    header->addWidget(helpButton);
    header->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    header->addWidget(closeButton);

    // Category list.
    categoryList = new QListView();
    categoryList->setObjectName(QStringLiteral("SettingsCategoryLV"));
    categoryList->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    // Parented to the list, so the delegate is deleted with it.
    categoryList->setItemDelegate(new CategoryListViewDelegate(categoryList));
    categoryList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    categoryList->setSelectionMode(QAbstractItemView::SingleSelection);
    categoryList->setSelectionBehavior(QAbstractItemView::SelectRows);
    categoryList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    categoryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    categoryList->setSpacing(4);
    categoryList->setContentsMargins(10, 0, 0, 0);
    // Row order must match the page numbers: the row is passed straight to the stack as an index
    // and compared with SchematicsPage.
    auto* model = new QStringListModel(
        {tr("About"), tr("Settings"), tr("Schematics"), tr("Changelog")}, this);
    categoryList->setModel(model);

    // Page area; the help button belongs to the Schematics page alone.
    pageStack = new QStackedLayout();
    pageStack->setContentsMargins(0, 0, 0, 0);
    // Connected before the first current index is set below, so that first selection already picks
    // the page and the help button's visibility.
    connect(categoryList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                helpButton->setVisible(current.row() == SchematicsPage);
                pageStack->setCurrentIndex(current.row());
            });

    // Pages go in list order. QStackedLayout appends when the index is past its count, so a
    // different order would move pages away from their rows.
    createAboutPage();
    createSettingsPage();
    createSchematicsPage();
    createChangelogPage();

    auto* right = new QVBoxLayout();
    right->addLayout(header);
    right->addLayout(pageStack);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    // The overlay cannot shrink below the grid's minimum size.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    grid->addWidget(categoryList, 1, 0);
    grid->addLayout(right, 1, 1);
    // Only the page column stretches, so extra width goes to the pages and the list keeps its
    // width.
    grid->setColumnStretch(1, 4);
    setLayout(grid);

    // Moving from no current row to row 0 emits currentRowChanged, which shows the About page and
    // hides the help button.
    categoryList->setCurrentIndex(model->index(AboutPage, 0));
    categoryList->setFocus(Qt::OtherFocusReason);
}

OverlaySettings::~OverlaySettings() = default;

void OverlaySettings::showPage(OverlaySettings::Page page)
{
    const QModelIndex index = categoryList->model()->index(page, 0);
    // ClearAndSelect moves the highlight along with the current row. The currentRowChanged handler
    // then switches the page before the overlay is shown.
    categoryList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    show();
}

QString OverlaySettings::aboutHtml() const
{
    // %1 to %5 are filled in order with the five web addresses, so a translation must keep all
    // five placeholders.
    return tr("<p>Norvane is <b>free</b> software. Found a fault? <a href=\"%1\">Report it</a>, or "
              "<a href=\"%2\">talk to the people who make it</a>.</p><br>"
              "<p>You can support its work <a href=\"%3\">every month</a>, with "
              "<a href=\"%4\">a single gift</a> or <a href=\"%5\">in Bitcoin</a>.</p><br>"
              "<p>Thank you for using Norvane!</p>")
        .arg(QLatin1String(Norvane::Web::kIssueTracker),
             QLatin1String(Norvane::Web::kCommunityPage),
             QLatin1String(Norvane::Web::kMonthlySupportPage),
             QLatin1String(Norvane::Web::kDonationPage), QLatin1String(Norvane::Web::kBitcoinPage));
}

void OverlaySettings::createAboutPage()
{
    auto* box = new QVBoxLayout();
    box->setAlignment(Qt::AlignTop);

    m_aboutTitle = new QLabel(tr("Welcome to Norvane!"), this);
    m_aboutTitle->setObjectName(QStringLiteral("labelTitle"));
    m_aboutTitle->setAlignment(Qt::AlignCenter);
    m_aboutTitle->setStyleSheet(QLatin1String(kTitleStyle));
    m_aboutTitle->setContentsMargins(0, 0, 0, 30);

    m_aboutText = new QTextBrowser(this);
    m_aboutText->setObjectName(QStringLiteral("aboutText"));
    m_aboutText->setReadOnly(true);
    m_aboutText->setOpenExternalLinks(true);
    m_aboutText->setStyleSheet(
        QStringLiteral("QTextBrowser {border: 0; font-size: 11pt; text-align:center;}"));
    m_aboutText->setHtml(aboutHtml());
    // Centred after setHtml, because loading HTML replaces the block formats.
    centreText(m_aboutText);
    m_aboutText->setTextInteractionFlags(Qt::LinksAccessibleByMouse
                                         | Qt::LinksAccessibleByKeyboard);
    // adjustSize lays the document out at its ideal width. The browser's height is then fixed to
    // the height of that text, so all of it shows without scrolling.
    m_aboutText->document()->adjustSize();
    m_aboutText->setFixedHeight(int(m_aboutText->document()->size().height()));

    m_translatorsTitle = new QLabel(tr("Translators:"), this);
    m_translatorsTitle->setObjectName(QStringLiteral("labelTitle"));
    m_translatorsTitle->setAlignment(Qt::AlignCenter);
    m_translatorsTitle->setStyleSheet(QLatin1String(kTitleStyle));

    auto* credits = new QTextBrowser(this);
    credits->setObjectName(QStringLiteral("creditsText"));
    credits->setReadOnly(true);
    credits->setStyleSheet(QStringLiteral("border: 0; font-size: 10pt;"));
    credits->setHtml(
        tr("Arabic by: the Norvane team.<br>Cambodian by: the Norvane team.<br>"
           "Croatian by: the Norvane team.<br>Danish by: the Norvane team.<br>"
           "Finnish by: the Norvane team.<br>French by: the Norvane team.<br>"
           "German by: the Norvane team.<br>Hungarian by: the Norvane team.<br>"
           "Italian by: the Norvane team.<br>Lithuanian by: the Norvane team.<br>"
           "Norwegian Bokm\u00e5l by: the Norvane team.<br>Polish by: the Norvane team.<br>"
           "Portuguese Brazil: the Norvane team.<br>Russian by: the Norvane team.<br>"
           "Slovenian by: the Norvane team.<br>"));
    credits->setAlignment(Qt::AlignHCenter);
    // The credits take no clicks or selection; they are text only.
    credits->setTextInteractionFlags(Qt::NoTextInteraction);

    box->addWidget(m_aboutTitle);
    box->addWidget(m_aboutText);
    box->addWidget(m_translatorsTitle);
    box->addWidget(credits);
    pageStack->insertWidget(AboutPage, layoutToWidget(box));
}

void OverlaySettings::createSettingsPage()
{
    // The handlers below capture this pointer by value and use it for every later write.
    Util::Settings* settings = Util::AppSettings();
    auto* grid = new QGridLayout();

    m_settingsTitle = new QLabel(tr("Settings"), this);
    m_settingsTitle->setAlignment(Qt::AlignCenter);
    m_settingsTitle->setStyleSheet(QLatin1String(kTitleStyle));
    auto* titleBox = new QVBoxLayout();
    titleBox->setAlignment(Qt::AlignTop);
    titleBox->addWidget(m_settingsTitle);
    grid->addWidget(layoutToWidget(titleBox), 0, 0, 1, 2);

    // Language: the stored code, else English, the language then in effect.
    m_languageLabel = new QLabel(tr("Language"), this);
    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    // With no stored language, "en" is assumed.
    const QString stored = QSettings().value(kLanguageKey, QStringLiteral("en")).toString();
    int english = 0;
    bool matched = false;
    for (const Norvane::Language& language : *Norvane::LanguageList()) {
        // The language code is stored as item data at the language's own index. The activated
        // handler reads it back from there.
        m_languageBox->insertItem(language.index, QIcon(), language.nativeName, language.code);
        if (language.code == QLatin1String("en"))
            english = language.index;
        if (language.code == stored) {
            m_languageBox->setCurrentIndex(language.index);
            matched = true;
        }
    }
    // Example: a stored "xx" matches no entry, so the English entry is chosen. With no "en" entry
    // either, index 0 is used.
    if (!matched)
        m_languageBox->setCurrentIndex(english);
    // Remembers the last language that loaded, so the handler can go back to it when a load fails.
    m_languageIndex = m_languageBox->currentIndex();
    grid->addWidget(m_languageLabel, 1, 0);
    grid->addWidget(m_languageBox, 1, 1);

    m_splitLabel = new QLabel(tr("Split Board"), this);
    m_splitBox = new QComboBox(this);
    m_splitBox->setObjectName(QStringLiteral("splitBox"));
    m_splitBox->addItem(tr("Horizontal"));
    m_splitBox->addItem(tr("Vertical"));
    // Index 1 means vertical; the activated handler maps back with index == 1.
    m_splitBox->setCurrentIndex(settings->verticalSplit() ? 1 : 0);
    grid->addWidget(m_splitLabel, 2, 0);
    grid->addWidget(m_splitBox, 2, 1);

    // Colour rows: swatch and "Reset" side by side.
    struct ColorRow {
        // These hold the addresses of member pointers, so the loop fills the members that
        // retranslate uses later.
        QLabel** label;
        QPushButton** reset;
        const char* name;
        QString text;
        // current reads the stored colour, apply writes a new one, and fallback is what Reset
        // writes.
        std::function<QColor()> current;
        std::function<void(const QColor&)> apply;
        QColor fallback;
    };
    const ColorRow rows[] = {
        {&m_noContactLabel, &m_noContactReset, "noContactColor", tr("No Connection Color"),
         [settings]() { return settings->noContactColor(); },
         [settings](const QColor& c) { settings->setNoContactColor(c); },
         Util::Settings::DefaultNoContactColor()},
        {&m_groundLabel, &m_groundReset, "groundColor", tr("Ground Color"),
         [settings]() { return settings->groundColor(); },
         [settings](const QColor& c) { settings->setGroundColor(c); },
         Util::Settings::DefaultGroundColor()},
        {&m_activeLabel, &m_activeReset, "activeColor", tr("Active Color"),
         [settings]() { return settings->activeColor(); },
         [settings](const QColor& c) { settings->setActiveColor(c); },
         Util::Settings::DefaultActiveColor()},
    };
    QList<std::function<void()>> connectLater;
    // The colour rows take rows 3 to 5. The checkboxes are placed at fixed rows 6 to 8, so a new
    // colour row means moving those numbers.
    int row = 3;
    for (const ColorRow& colorRow : rows) {
        *colorRow.label = new QLabel(colorRow.text, this);
        auto* swatch = new QPushButton(this);
        // Object names follow from name, for example "groundColorButton" and "groundColorReset".
        swatch->setObjectName(QLatin1String(colorRow.name) + QStringLiteral("Button"));
        swatch->setFlat(true);
        swatch->setFixedWidth(32);
        paintSwatch(swatch, colorRow.current());
        *colorRow.reset = new QPushButton(tr("Reset"), this);
        (*colorRow.reset)->setObjectName(QLatin1String(colorRow.name) + QStringLiteral("Reset"));
        auto* pair = new QHBoxLayout();
        pair->setContentsMargins(0, 0, 0, 0);
        pair->addWidget(swatch);
        pair->addWidget(*colorRow.reset);
        grid->addWidget(*colorRow.label, row, 0);
        grid->addWidget(layoutToWidget(pair), row, 1);
        ++row;

        QPushButton* reset = *colorRow.reset;
        // colorRow is copied into the lambdas because rows is a local array that is gone once this
        // method returns, while the handlers run later.
        connectLater << [this, swatch, reset, colorRow]() {
            connect(swatch, &QPushButton::clicked, this, [swatch, colorRow]() {
                // The dialog opens on the colour stored now, read through current.
                const QColor color = QColorDialog::getColor(colorRow.current(), nullptr, QString());
                // getColor returns an invalid colour on cancel, so nothing is stored or repainted.
                if (!color.isValid())
                    return; // cancelled
                colorRow.apply(color);
                paintSwatch(swatch, color);
            });
            connect(reset, &QPushButton::clicked, this, [swatch, colorRow]() {
                // Reset writes the default colour and repaints the swatch with the same value.
                colorRow.apply(colorRow.fallback);
                paintSwatch(swatch, colorRow.fallback);
            });
        };
    }

    // The label and box are taken by reference to member pointers, so each call fills the members
    // retranslate needs.
    auto addCheck = [this, grid](int at, QLabel*& label, QCheckBox*& box, const QString& text,
                                 const char* name, bool checked) {
        label = new QLabel(text, this);
        box = new QCheckBox();
        box->setObjectName(QLatin1String(name));
        // Checked before the handlers are connected below, so the starting state writes nothing
        // back.
        box->setChecked(checked);
        grid->addWidget(label, at, 0);
        grid->addWidget(box, at, 1);
    };
    addCheck(6, m_darkModeLabel, m_darkModeBox, tr("Dark Mode"), "darkModeBox",
             settings->darkMode());
    addCheck(7, m_antialiasingLabel, m_antialiasingBox, tr("Antialiasing"), "antialiasingBox",
             settings->antialiasing());
    addCheck(8, m_openBoardLabel, m_openBoardBox, tr("Open Board Button"), "openBoardBox",
             settings->openBoardButton());
    const QString antialiasingTip = tr("Antialiasing produces a better drawing quality");
    m_antialiasingLabel->setToolTip(antialiasingTip);
    m_antialiasingBox->setToolTip(antialiasingTip);
    const QString openBoardTip = tr("Show / Hide The Open BRD button.");
    m_openBoardLabel->setToolTip(openBoardTip);
    m_openBoardBox->setToolTip(openBoardTip);

    // Connected only now, so building the page writes nothing.
    connect(m_languageBox, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // The code comes from the item data, because the shown text is the language's native name.
        const QString code = m_languageBox->itemData(index).toString();
        if (!Util::loadLanguage(code)) {
            // Not loaded: the interface, the choice shown and the stored
            // language stay as they were.
            m_languageBox->setCurrentIndex(m_languageIndex);
            return;
        }
        // Updated only after a successful load, so a later failure goes back to this choice.
        m_languageIndex = index;
        Util::storeSetting(kLanguageKey, code);
    });
    // activated fires only on a user's pick, not on setCurrentIndex, so the revert above does not
    // run this handler again.
    connect(m_splitBox, qOverload<int>(&QComboBox::activated), this,
            [settings](int index) { settings->setVerticalSplit(index == 1); });
    // Runs the deferred connections of the colour rows.
    for (const auto& make : qAsConst(connectLater))
        make();
    // The handlers read isChecked and ignore the state number they are given.
    connect(m_darkModeBox, &QCheckBox::stateChanged, this,
            [this, settings](int) { settings->setDarkMode(m_darkModeBox->isChecked()); });
    connect(m_antialiasingBox, &QCheckBox::stateChanged, this,
            [this, settings](int) { settings->setAntialiasing(m_antialiasingBox->isChecked()); });
    connect(m_openBoardBox, &QCheckBox::stateChanged, this,
            [this, settings](int) { settings->setOpenBoardButton(m_openBoardBox->isChecked()); });

    grid->setAlignment(Qt::AlignTop);
    pageStack->insertWidget(SettingsPage, layoutToWidget(addHorizontalSpace(grid)));
}

void OverlaySettings::createSchematicsPage()
{
    auto* grid = new QGridLayout();
    // 100-pixel side margins keep the rows narrower than the overlay.
    grid->setContentsMargins(100, 0, 100, 0);

    auto sectionTitle = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft);
        QFont font = label->font();
        // 75 is Qt 5's QFont::Bold weight; the title is also drawn at 1.4 times the label's point
        // size.
        font.setWeight(75);
        font.setPointSizeF(font.pointSizeF() * 1.4);
        label->setFont(font);
        return label;
    };
    auto line = []() {
        auto* frame = new QFrame();
        frame->setFrameShape(QFrame::HLine);
        return frame;
    };
    auto spacer = []() {
        auto* frame = new QFrame();
        frame->setFrameShape(QFrame::NoFrame);
        // A blank block at least 20 pixels high that separates the sections.
        frame->setMinimumHeight(20);
        return frame;
    };
    auto boldLabel = [this](const QString& text) {
        // Board titles are the catalog's own, never outside input.
        return new QLabel(QStringLiteral("<b>%1</b>").arg(text), this);
    };
    auto pathField = [this](const QString& key) {
        auto* field = new QLineEdit(storedSetting(key), this);
        // Disabled, so a path can change only through its Browse button.
        field->setEnabled(false);
        return field;
    };
    // The Browse label ends with the Unicode horizontal ellipsis.
    const QString browse = tr("Browse") + QChar(0x2026);

    grid->addWidget(sectionTitle(tr("Open from folder")), 0, 0, 1, 3);
    grid->addWidget(line(), 1, 0, 1, 3);
    const QString folder = storedSetting(schematicFolderSetting());
    QLineEdit* folderField = pathField(schematicFolderSetting());
    folderField->setObjectName(QStringLiteral("schematicFolderEdit"));
    auto* folderBrowse = new QPushButton(browse, this);
    folderBrowse->setObjectName(QStringLiteral("schematicFolderBrowse"));
    grid->addWidget(boldLabel(tr("Select the folder")), 2, 0);
    grid->addWidget(folderField, 2, 1);
    grid->addWidget(folderBrowse, 2, 2);
    // The dialog starts where the folder was when the page was built.
    connect(folderBrowse, &QPushButton::clicked, this, [this, folderField, folder]() {
        const QString path = QFileDialog::getExistingDirectory(this, tr("Open Pdf Folder"), folder,
                                                               QFileDialog::ShowDirsOnly);
        // A cancelled dialog returns an empty path, so the stored folder and the field stay as
        // they were.
        if (path.isEmpty())
            return;
        Util::storeSetting(schematicFolderSetting(), path);
        folderField->setText(path);
    });
    grid->addWidget(spacer(), 3, 0, 1, 3);
    grid->addWidget(sectionTitle(tr("Open from file")), 4, 0, 1, 3);
    grid->addWidget(line(), 5, 0, 1, 3);

    // Board rows start at 6, after the six header rows 0 to 5.
    int row = 6;
    for (const NorvaneFile& file : *BoardFileList()) {
        const QVector<SchematicName> names = schematicNames(file);
        if (names.isEmpty())
            continue; // tablets have no schematic
        // The first name is the board's own. Its key names both the setting and the entry in
        // schematicPathEdits.
        const QString schematic = names.front().key;
        const QString name = names.front().fileName;
        const QString key = schematicFileSetting(schematic);
        QLineEdit* field = pathField(key);
        // A file chosen under a name this board shared with another stays
        // its choice, and is shown, until it is given its own.
        for (int i = 1; i < names.size() && field->text().isEmpty(); ++i)
            field->setText(storedSetting(schematicFileSetting(names.at(i).key)));
        auto* button = new QPushButton(browse, this);
        grid->addWidget(boldLabel(file.title), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(button, row, 2);
        // updateSchematicFilePath later sets every field that values(key) returns for this key.
        schematicPathEdits.insert(schematic, field);
        connect(button, &QPushButton::clicked, this, [this, name, key, schematic]() {
            // The dialog proposes the board's own file name as its starting file.
            const QString path = QFileDialog::getOpenFileName(this, tr("Open Pdf File"), name,
                                                              tr("PDF File (*.pdf)"));
            if (path.isEmpty())
                return;
            // Stored under the board's own key only, so the setting of a shared later name is left
            // as it was.
            Util::storeSetting(key, path);
            // Every row of the same schematic shows it.
            updateSchematicFilePath(schematic, path);
        });
        ++row;
    }
    grid->addWidget(spacer(), row, 0, 1, 3);

    grid->setAlignment(Qt::AlignTop);
    QWidget* page = layoutToWidget(grid);
    QPalette palette = page->palette();
    // A white page background keeps the scroll area's content the same colour as the overlay.
    palette.setColor(QPalette::All, QPalette::Window, Qt::white);
    page->setPalette(palette);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("schematicsPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The page stretches to the viewport's width; only its height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    pageStack->insertWidget(SchematicsPage, scroll);
}

QString OverlaySettings::changelogHtml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The changelog %s cannot be read: %s", qUtf8Printable(path),
                 qUtf8Printable(file.errorString()));
        // When the file cannot be read, a warning is logged and the browser is left empty.
        return QString();
    }
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    // Text stops at the first NUL byte: the bytes "ab\0cd" give "ab". The rest is decoded as UTF-8
    // and converted from Markdown.
    return Util::markdownToHtml(QString::fromUtf8(end < 0 ? bytes : bytes.left(end)));
}

void OverlaySettings::createChangelogPage()
{
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("changelogText"));
    // The path starts with ":/", so the changelog is read from the Qt resource system.
    browser->setHtml(changelogHtml(QStringLiteral(":/CHANGELOG.md")));
    // Enlarges the text by 4 points.
    browser->zoomIn(4);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setTextInteractionFlags(Qt::NoTextInteraction);
    browser->setFrameShape(QFrame::NoFrame);
    pageStack->insertWidget(ChangelogPage, browser);
}

void OverlaySettings::updateSchematicFilePath(const QString& key, const QString& path)
{
    // A key with no fields gives an empty list, so nothing changes.
    const QList<QLineEdit*> fields = schematicPathEdits.values(key);
    for (QLineEdit* field : fields)
        field->setText(path);
}

void OverlaySettings::retranslate()
{
    // Each line here repeats one tr call from page building, so a new translated text must be
    // added in both places.
    m_settingsTitle->setText(tr("Settings"));
    m_splitLabel->setText(tr("Split Board"));
    m_languageLabel->setText(tr("Language"));
    m_splitBox->setItemText(0, tr("Horizontal"));
    m_splitBox->setItemText(1, tr("Vertical"));
    m_aboutTitle->setText(tr("Welcome to Norvane!"));
    m_aboutText->setHtml(aboutHtml());
    // Centred again, because setHtml replaced the block formats.
    centreText(m_aboutText);
    m_translatorsTitle->setText(tr("Translators:"));
    m_noContactLabel->setText(tr("No Connection Color"));
    m_noContactReset->setText(tr("Reset"));
    m_groundLabel->setText(tr("Ground Color"));
    m_groundReset->setText(tr("Reset"));
    m_activeLabel->setText(tr("Active Color"));
    m_activeReset->setText(tr("Reset"));
    m_darkModeLabel->setText(tr("Dark Mode"));
    m_antialiasingLabel->setText(tr("Antialiasing"));
    const QString antialiasingTip = tr("Antialiasing produces a better drawing quality");
    m_antialiasingLabel->setToolTip(antialiasingTip);
    m_antialiasingBox->setToolTip(antialiasingTip);
    m_openBoardLabel->setText(tr("Open Board Button"));
    const QString openBoardTip = tr("Show / Hide The Open BRD button.");
    m_openBoardLabel->setToolTip(openBoardTip);
    m_openBoardBox->setToolTip(openBoardTip);
    QAbstractItemModel* model = categoryList->model();
    const QString categories[] = {tr("About"), tr("Settings"), tr("Schematics"), tr("Changelog")};
    // Rows 0 to 3 are rewritten in place, in the constructor's order, so the current row and page
    // are kept.
    for (int row = 0; row < 4; ++row)
        model->setData(model->index(row, 0), categories[row], Qt::DisplayRole);
}

void OverlaySettings::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed. retranslate runs only
    // once m_openBoardBox is non-null, that is, after the settings page, which creates it late,
    // has been built.
    if (event->type() == QEvent::LanguageChange && m_openBoardBox)
        retranslate();
    // The base class still receives every change event, including this one.
    QWidget::changeEvent(event);
}
