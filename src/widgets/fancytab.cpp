/*
 * Builds the main window's central frame: a side column with a header label over the FancyTabBar,
 * a right-hand column of toolbar area, main area and status bar, and a flyout panel holding the
 * tab pages in a stacked layout, placed by hand over the main area. The tab bar's currentChanged
 * feeds showWidget(), which treats tab 0 as a plain action, -1 and -2 as closing and any other
 * index as opening that page, placing and sizing the panel only when it was closed. The status
 * bar's right-click Copy comes out as statusBarCopyTriggered().
 */
#include "fancytab.h"

#include "fancytabbar.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QToolBar>

// --- NVStatusBar ------------------------------------------------------------

NVStatusBar::NVStatusBar(FancyTabWidget* owner)
    : QStatusBar(owner)
    , m_owner(owner)
{
}

NVStatusBar::~NVStatusBar() = default;

void NVStatusBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // Parented to the window, not to this bar: the style sheet's
        // "QStatusBar *" rule would paint the menu text white.
        QMenu menu(window());
        // The empty key sequence leaves the menu entry without a shortcut.
        QAction* copy = menu.addAction(QCoreApplication::translate("QStatusBar", "Copy"));
        copy->setShortcut(QKeySequence());
        connect(copy, &QAction::triggered, m_owner, &FancyTabWidget::onStatusBarContextMenuCopy);
        // exec() blocks until the menu closes, so Copy's slot has run before the press goes on
        // below.
        menu.exec(QCursor::pos());
    }
    QWidget::mousePressEvent(event);
}

// --- FancyTabWidget ---------------------------------------------------------

namespace {

void noSpacing(QLayout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace

FancyTabWidget::FancyTabWidget(QWidget* parent, QToolBar* toolBar)
    : QWidget(parent)
    , m_toolBar(toolBar)
{
    m_tabBar = new FancyTabBar(this);

    m_sideColumn = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(m_sideColumn);
    noSpacing(sideLayout);

    auto* header = new QWidget(m_sideColumn);
    header->setMinimumHeight(44);
    header->setMaximumHeight(44);
    header->setStyleSheet(QStringLiteral("background-color: rgb(34, 43, 53);"));
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* headerLayout = new QHBoxLayout(header);
    m_sideLabel = new QLabel(header);
    m_sideLabel->setStyleSheet(
        QStringLiteral("color: white; margin-left: 5%; text-align: center; font-weight: bold;"));
    headerLayout->addWidget(m_sideLabel);
    sideLayout->addWidget(header);
    // Stretch 1: the tab bar takes the column's spare height, the corner area below it only what
    // it needs.
    sideLayout->addWidget(m_tabBar, 1);
    m_sideColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_cornerArea = new QWidget(m_sideColumn);
    m_cornerArea->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_cornerArea->setAutoFillBackground(false);
    auto* cornerLayout = new QVBoxLayout(m_cornerArea);
    noSpacing(cornerLayout);
    cornerLayout->addStretch();
    sideLayout->addWidget(m_cornerArea);

    // The flyout panel is placed by hand over the main area, in no layout.
    m_panel = new QWidget(this);
    // Shows one page at a time; its index follows the selected tab.
    m_pages = new QStackedLayout(m_panel);
    m_panel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    // Closed panels stay hidden, so the empty panel takes no clicks at the
    // frame's top-left corner before the first tab opens.
    m_panel->hide();

    m_statusBar = new NVStatusBar(this);
    m_statusBar->setMinimumHeight(24);
    m_statusBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_toolBarArea = new QWidget(this);
    auto* toolBarLayout = new QVBoxLayout(m_toolBarArea);
    noSpacing(toolBarLayout);
    if (m_toolBar)
        toolBarLayout->addWidget(m_toolBar);
    m_toolBarArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_centralArea = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(m_centralArea);
    noSpacing(centralLayout);
    // The main area starts with an empty placeholder of its own until setMainWidget() replaces it.
    m_mainWidget = m_placeholder = new QWidget(m_centralArea);
    centralLayout->addWidget(m_mainWidget);
    m_centralArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* rightLayout = new QVBoxLayout;
    noSpacing(rightLayout);
    rightLayout->addWidget(m_toolBarArea);
    auto* centralRow = new QHBoxLayout;
    noSpacing(centralRow);
    centralRow->addWidget(m_centralArea);
    rightLayout->addLayout(centralRow);
    rightLayout->addWidget(m_statusBar);

    auto* frameLayout = new QHBoxLayout(this);
    noSpacing(frameLayout);
    frameLayout->addWidget(m_sideColumn);
    frameLayout->addLayout(rightLayout);

    // Every selection change of the tab bar, from a click or from setCurrentIndex(), goes through
    // showWidget().
    connect(m_tabBar, &FancyTabBar::currentChanged, this, &FancyTabWidget::showWidget);

    // With the minimum width of 360 set on opening, the panel is exactly 360 pixels wide.
    m_panel->setMaximumWidth(360);
}

FancyTabWidget::~FancyTabWidget() = default;

void FancyTabWidget::insertTab(int index, QWidget* page, const QIcon& icon, const QString& label,
                               bool)
{
    m_pages->insertWidget(index, page);
    m_tabBar->insertTab(index, icon, label);
}

QWidget* FancyTabWidget::removeTab(int index)
{
    QWidget* page = m_pages->widget(index);
    // Removing it from the layout does not delete the page.
    if (page)
        m_pages->removeWidget(page);
    m_tabBar->removeTab(index);
    return page;
}

QWidget* FancyTabWidget::page(int index) const
{
    return m_pages->widget(index);
}

void FancyTabWidget::setTabEnabled(int index, bool enabled)
{
    m_tabBar->setTabEnabled(index, enabled);
}

void FancyTabWidget::setTabText(int index, const QString& text)
{
    m_tabBar->setTabText(index, text);
}

void FancyTabWidget::setMainWidget(QWidget* widget)
{
    if (!widget || widget == m_mainWidget)
        return;
    // Swaps the widget in the central layout; the returned layout item is deleted, not the old
    // widget.
    QLayoutItem* old =
        m_centralArea->layout()->replaceWidget(m_mainWidget, widget, Qt::FindChildrenRecursively);
    delete old;
    // Our own empty placeholder goes; a widget the caller gave stays theirs.
    if (m_mainWidget == m_placeholder) {
        m_placeholder->deleteLater();
        m_placeholder = nullptr;
    }
    m_mainWidget = widget;
}

int FancyTabWidget::currentPage() const
{
    return m_pages->currentIndex();
}

void FancyTabWidget::setCurrentIndex(int index)
{
    m_tabBar->setCurrentIndex(index);
}

void FancyTabWidget::fastCloseCurrentTab()
{
    // The stack goes blank first; then -2 passes through the tab bar, which reports it to
    // showWidget() and ends with no tab selected.
    m_pages->setCurrentIndex(-1);
    setCurrentIndex(-2);
}

void FancyTabWidget::onStatusBarContextMenuCopy()
{
    emit statusBarCopyTriggered();
}

int FancyTabWidget::parentHeight() const
{
    return parentWidget() ? parentWidget()->height() : height();
}

// Index 0 is only reported and never opens the panel. -1 (a tab pressed off) and -2 (fast close)
// both hide the panel and blank the stack.
void FancyTabWidget::showWidget(int index)
{
    if (index == 0) {
        emit currentChanged(0);
        return;
    }
    if (index == -1 || index == -2) {
        m_panel->hide();
        m_pages->setCurrentIndex(-1);
        m_panelClosed = true;
        emit currentChanged(index);
        return;
    }

    emit currentAboutToShow(index);
    m_pages->setCurrentIndex(index);
    if (QWidget* page = m_pages->widget(index)) {
        // Focus goes to the page's last focused child, or to the page itself.
        QWidget* focus = page->focusWidget() ? page->focusWidget() : page;
        focus->setFocus(Qt::OtherFocusReason);
    }
    // Placed and sized only on the step from closed to open; switching between pages while open
    // leaves the panel where it is.
    if (m_panelClosed) {
        // Starts at the tab width from the left, one pixel up into the toolbar area.
        m_panel->move(m_tabBar->tabRect(0).width(), m_toolBarArea->height() - 1);
        // Fills the parent below the toolbar less twice the status bar plus 5, never below 0:
        // parent 800, toolbar 40, status bar 24 gives 800 - 40 - 48 + 5 = 717.
        m_panel->setMinimumSize(
            360, qMax(0, parentHeight() - m_toolBarArea->height() - 2 * m_statusBar->height() + 5));
        m_panel->raise();
        m_panel->show();
        m_panelClosed = false;
    }
    emit currentChanged(index);
}

void FancyTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Follows the parent's height less the toolbar and one status bar, plus 1: with the same 800,
    // 40 and 24 this is 737.
    if (m_panel->isVisible())
        m_panel->setMinimumSize(
            360, qMax(0, parentHeight() - m_toolBarArea->height() - m_statusBar->height() + 1));
}
