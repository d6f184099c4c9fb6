/*
 * Builds the PDF viewer's fixed-height toolbar: page entry and count, page up and down, fit-page
 * and single-page toggles, zoom buttons, and a find field with previous and next buttons. Zoom,
 * fit and find clicks become the toolbar's own signals, while the page buttons and page field
 * drive a QPdfPageNavigation given through setPageNavigation. That navigation in turn writes the
 * page field and count label and enables the page buttons. The fit buttons sit in an exclusive
 * group that a zoom click empties, and the find buttons are enabled only while the find field
 * holds text.
 */
#include "pdftoolbar.h"

#include "core/qtawesome.h"
#include "pdf/qpdfpagenavigation.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

QVariantMap iconOptions()
{
    QVariantMap options;
    options.insert(QStringLiteral("color"), QColor(255, 255, 255));
    options.insert(QStringLiteral("color-disabled"), QColor(170, 170, 170));
    options.insert(QStringLiteral("color-active"), QColor(240, 240, 240));
    return options;
}

// The button has no parent yet; the group's layout takes it over when it is added.
QPushButton* iconButton(int codePoint)
{
    auto* button = new QPushButton();
    button->setIcon(Util::qtAwesome()->icon(codePoint, iconOptions()));
    return button;
}

QLabel* whiteLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

// A group of controls, 8 pixels from the group before it.
QWidget* group(const QList<QWidget*>& controls)
{
    // The left margin of 8 gives the gap between groups.
    auto* widget = new QWidget();
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(8, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control, 0, Qt::AlignLeft);
    return widget;
}

} // namespace

PdfToolBar::PdfToolBar(QWidget* parent)
    : QToolBar(parent)
{
    setMinimumHeight(44);
    setMaximumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMovable(false);

    // QToolBar's overflow button is looked up by that object name to give it a matching icon; if
    // it is not found, it keeps its default.
    if (auto* extension = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        extension->setIcon(Util::qtAwesome()->icon(0xf101, iconOptions()));

    m_pageEdit = new QLineEdit(QStringLiteral("1"));
    m_pageEdit->setAlignment(Qt::AlignRight);
    // returnPressed, which pageEntered listens to, fires only for text the validator accepts, so
    // pageEntered never sees an empty field.
    m_pageEdit->setValidator(new QIntValidator(1, 999, m_pageEdit));
    m_pageEdit->setMinimumHeight(24);
    m_pageEdit->setMaximumWidth(30);
    m_pageCountLabel = whiteLabel(QString());

    m_pageUpButton = iconButton(0xf062);
    m_pageUpButton->setFocusPolicy(Qt::NoFocus);
    // Starts disabled, as page 1 has no page before it; canGoToPreviousPageChanged from the
    // navigation updates it later.
    m_pageUpButton->setEnabled(false);
    m_pageDownButton = iconButton(0xf063);
    m_pageDownButton->setFocusPolicy(Qt::NoFocus);

    m_fitPageButton = iconButton(0xf07e);
    m_fitPageButton->setCheckable(true);
    m_fitPageButton->setChecked(true);
    m_fitPageButton->setEnabled(false);
    m_singlePageButton = iconButton(0xf0b2);
    m_singlePageButton->setCheckable(true);
    m_singlePageButton->setEnabled(false);
    m_zoomOutButton = iconButton(0xf010);
    m_zoomInButton = iconButton(0xf00e);

    m_findEdit = new QLineEdit();
    m_findEdit->setMinimumHeight(24);
    // Part names are short; a field of the usual width pushed the find
    // buttons out of a window of the default width.
    m_findEdit->setMaximumWidth(m_findEdit->fontMetrics().averageCharWidth() * 10);
    m_findPrevButton = iconButton(0xf0d9);
    m_findPrevButton->setEnabled(false);
    m_findNextButton = iconButton(0xf0da);
    m_findNextButton->setEnabled(false);

    // The ids 0 and 1 are what fittingToggled reads to choose between the fit-page and single-page
    // signals.
    m_fitGroup = new QButtonGroup(this);
    m_fitGroup->setExclusive(true);
    m_fitGroup->addButton(m_fitPageButton, 0);
    m_fitGroup->addButton(m_singlePageButton, 1);
    // Non-exclusive: the group only gathers both find buttons so that enableFindButtons can switch
    // them together.
    m_findGroup = new QButtonGroup(this);
    m_findGroup->setExclusive(false);
    m_findGroup->addButton(m_findPrevButton);
    m_findGroup->addButton(m_findNextButton);

    // "Page:" and "Find:" stay as they are in every language.
    addWidget(group({whiteLabel(QStringLiteral("Page:")), m_pageEdit, m_pageCountLabel}));
    addWidget(group({m_pageUpButton, m_pageDownButton}));
    addWidget(group({m_fitPageButton, m_singlePageButton, m_zoomOutButton, m_zoomInButton}));
    addWidget(group(
        {whiteLabel(QStringLiteral("Find:")), m_findEdit, m_findPrevButton, m_findNextButton}));

    // Clicks do nothing until a navigation has been set.
    connect(m_pageUpButton, &QPushButton::clicked, this, [this] {
        if (m_navigation)
            m_navigation->goToPreviousPage();
    });
    connect(m_pageDownButton, &QPushButton::clicked, this, [this] {
        if (m_navigation)
            m_navigation->goToNextPage();
    });
    connect(m_zoomOutButton, &QPushButton::clicked, this,
            [this] { zoomClicked(&PdfToolBar::clickedZoomOutButton); });
    connect(m_zoomInButton, &QPushButton::clicked, this,
            [this] { zoomClicked(&PdfToolBar::clickedZoomInButton); });
    connect(m_fitGroup, &QButtonGroup::idToggled, this, &PdfToolBar::fittingToggled);
    connect(m_findEdit, &QLineEdit::textEdited, this, &PdfToolBar::findTextEdited);
    connect(m_findPrevButton, &QPushButton::clicked, this, &PdfToolBar::clickedFindPrevButton);
    connect(m_findNextButton, &QPushButton::clicked, this, &PdfToolBar::clickedFindNextButton);
    connect(m_pageEdit, &QLineEdit::returnPressed, this, &PdfToolBar::pageEntered);
}

PdfToolBar::~PdfToolBar() = default;

// Takes the zoom signal as a member pointer so both zoom buttons share one path: leave any fit
// mode, then emit.
void PdfToolBar::zoomClicked(void (PdfToolBar::*signal)())
{
    // Null when no fit button is checked, as on a second zoom click in a row.
    if (QAbstractButton* checked = m_fitGroup->checkedButton()) {
        // An exclusive group keeps its checked button checked.
        m_fitGroup->setExclusive(false);
        checked->setChecked(false);
    }
    emit(this->*signal)();
}

void PdfToolBar::fittingToggled(int id, bool checked)
{
    // idToggled also fires for the button being unchecked; only the newly checked id is acted on.
    if (!checked)
        return;
    // Turns back on the exclusivity that zoomClicked dropped.
    m_fitGroup->setExclusive(true);
    if (id != 0)
        emit clickedSinglePageButton();
    else
        emit clickedFitPageButton();
}

void PdfToolBar::findTextEdited(const QString& text)
{
    // Emptying the field by typing disables previous and next.
    enableFindButtons(!text.isEmpty());
    emit editedFindText(text);
}

void PdfToolBar::enableFindButtons(bool enabled)
{
    for (QAbstractButton* button : m_findGroup->buttons())
        button->setEnabled(enabled);
}

void PdfToolBar::clearFindText()
{
    // clear() does not emit textEdited, so editedFindText is not sent here.
    m_findEdit->clear();
    enableFindButtons(false);
}

void PdfToolBar::pageEntered()
{
    if (!m_navigation)
        return;
    // The field shows pages from 1 and the navigation counts from 0: "3" asks for page 2.
    m_navigation->setCurrentPage(m_pageEdit->text().toInt() - 1);
}

void PdfToolBar::setPageNavigation(QPdfPageNavigation* navigation)
{
    // Drops the old navigation's connections to this toolbar so its signals stop updating the page
    // field and count label.
    if (m_navigation)
        disconnect(m_navigation, nullptr, this, nullptr);
    m_navigation = navigation;
    // A null navigation leaves the toolbar detached; the page buttons and field then do nothing.
    if (!navigation)
        return;
    connect(navigation, &QPdfPageNavigation::currentPageChanged, this, &PdfToolBar::setCurrentPage);
    connect(navigation, &QPdfPageNavigation::pageCountChanged, this, [this](int count) {
        m_pageCountLabel->setText(QStringLiteral("/ ") + QString::number(count));
    });
    connect(navigation, &QPdfPageNavigation::canGoToPreviousPageChanged, m_pageUpButton,
            &QPushButton::setEnabled);
    connect(navigation, &QPdfPageNavigation::canGoToNextPageChanged, m_pageDownButton,
            &QPushButton::setEnabled);
}

void PdfToolBar::setCurrentPage(int page)
{
    // Page 0 from the navigation shows as "1".
    m_pageEdit->setText(QString::number(page + 1));
}
