/*
 * Draws the vertical tab column and turns presses into currentChanged(index) signals. Each
 * FancyTab holds a tab's icon, text, enabled flag and a hover fader that a property animation
 * moves toward 1 or 0, repainting the bar at each step. The bar keeps selected and hovered
 * indexes, shifting them as tabs are inserted or removed; -1 means none. All tabs share one size
 * hint, squeezed evenly when the bar is too short, and tabs 36 pixels high or less show their
 * label without an icon.
 */
#include "fancytabbar.h"

#include "stylehelper.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

// --- FancyTab ---------------------------------------------------------------

FancyTab::FancyTab(QWidget* tabbar)
    : QObject(tabbar)
    , m_animator(this, QByteArrayLiteral("fader"))
    , m_tabbar(tabbar)
{
}

FancyTab::~FancyTab() = default;

// Called by the animation through the "fader" property at each step.
void FancyTab::setFader(float value)
{
    m_fader = value;
    m_tabbar->update();
}

void FancyTab::fadeIn()
{
    // Stopped first, and with no start value the animation begins from the current fader, so a
    // fade reversed midway does not jump.
    m_animator.stop();
    m_animator.setDuration(80);
    m_animator.setEndValue(1.0f);
    m_animator.start();
}

void FancyTab::fadeOut()
{
    m_animator.stop();
    m_animator.setDuration(160);
    m_animator.setEndValue(0.0f);
    m_animator.start();
}

// --- FancyTabBar ------------------------------------------------------------

namespace {

// Takes the font by value and returns the changed copy.
QFont sidebarFont(QFont font)
{
    font.setPointSizeF(StyleHelper::sidebarFontSize());
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

FancyTabBar::FancyTabBar(QWidget* parent)
    : QWidget(parent)
{
    // With no tabs yet, the maximum width set below is the 74-pixel floor of tabSizeHint().
    setMinimumWidth(44);
    // Fixed at construction: longer labels make the tabs wider, not the bar.
    setMaximumWidth(tabSizeHint(false).width());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setAttribute(Qt::WA_Hover, true);
    setAttribute(Qt::WA_MouseTracking, true);
    setFocusPolicy(Qt::NoFocus);
}

FancyTabBar::~FancyTabBar() = default;

// Width is the widest label plus 4, at least 74; height is the font's line height plus 66, or plus
// 2 for the minimum. A 16-pixel line gives 82 and 18.
QSize FancyTabBar::tabSizeHint(bool minimum) const
{
    const QFontMetrics fm(sidebarFont(font()));
    int width = 74;
    for (const FancyTab* tab : m_tabs)
        width = qMax(width, fm.horizontalAdvance(tab->text) + 4);
    const int height = fm.height() + (minimum ? 2 : 66);
    return QSize(width, height);
}

QRect FancyTabBar::tabRect(int index) const
{
    const QSize hint = tabSizeHint(false);
    int height = hint.height();
    const int count = m_tabs.size();
    // Squeeze the tabs when the bar is too short for all of them.
    if (count > 0 && this->height() < count * height)
        height = this->height() / count;
    // Five tabs of 82 on a 300-pixel bar become 60 high each, stacked from y 0.
    return QRect(0, index * height, hint.width(), height);
}

QSize FancyTabBar::sizeHint() const
{
    const QSize hint = tabSizeHint(false);
    return QSize(hint.width(), hint.height() * m_tabs.size());
}

QSize FancyTabBar::minimumSizeHint() const
{
    const QSize hint = tabSizeHint(true);
    return QSize(hint.width(), hint.height() * m_tabs.size());
}

void FancyTabBar::insertTab(int index, const QIcon& icon, const QString& label)
{
    auto* tab = new FancyTab(this);
    tab->icon = icon;
    tab->text = label;
    // Negative indexes insert at the front, too-large ones at the end.
    const int at = qBound(0, index, m_tabs.size());
    m_tabs.insert(at, tab);
    // The selected tab moved one place down; it is still the same tab.
    if (m_currentIndex >= at)
        ++m_currentIndex;
    updateGeometry();
    update();
}

void FancyTabBar::removeTab(int index)
{
    if (!isValidIndex(index))
        return;
    delete m_tabs.takeAt(index);
    // The old indexes may point past the end now.
    m_hoverIndex = -1;
    // The selected tab keeps its selection at its new index; a removed one
    // leaves nothing selected.
    if (m_currentIndex == index)
        m_currentIndex = -1;
    else if (m_currentIndex > index)
        --m_currentIndex;
    updateGeometry();
    update();
}

void FancyTabBar::setCurrentIndex(int index)
{
    const bool closing = index == -1 || index == -2;
    // Closing values pass though they are no tab indexes; a disabled or unknown tab, or the
    // selected index again, changes nothing. Unlike a click, the signal goes out at once.
    if ((!closing && !isTabEnabled(index)) || index == m_currentIndex)
        return;
    m_currentIndex = index;
    update();
    emit currentChanged(index);
    // -2 closes fast: report it, keep "nothing selected".
    if (index == -2)
        m_currentIndex = -1;
}

bool FancyTabBar::isTabEnabled(int index) const
{
    return isValidIndex(index) && m_tabs.at(index)->enabled;
}

void FancyTabBar::setTabEnabled(int index, bool enabled)
{
    if (!isValidIndex(index))
        return;
    m_tabs.at(index)->enabled = enabled;
    // Only that tab's rectangle is repainted; the size does not depend on the flag.
    update(tabRect(index));
}

QString FancyTabBar::tabText(int index) const
{
    return isValidIndex(index) ? m_tabs.at(index)->text : QString();
}

void FancyTabBar::setTabText(int index, const QString& text)
{
    if (!isValidIndex(index))
        return;
    m_tabs.at(index)->text = text;
    // A longer label can widen every tab, so the layout is asked again.
    updateGeometry();
    update();
}

FancyTab* FancyTabBar::tab(int index) const
{
    return isValidIndex(index) ? m_tabs.at(index) : nullptr;
}

int FancyTabBar::tabAt(const QPoint& pos) const
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (tabRect(i).contains(pos))
            return i;
    }
    return -1;
}

void FancyTabBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const int index = tabAt(event->localPos().toPoint());
    // Disabled tabs and the space below the last tab do nothing, though the press stays accepted.
    if (index < 0 || !isTabEnabled(index))
        return;
    // Reported on a later turn of the loop, after the press is handled.
    if (index == 0) {
        QTimer::singleShot(0, this, [this]() { emit currentChanged(0); });
        return;
    }
    // Pressing the selected tab deselects it (-1), which closes the panel in FancyTabWidget; tab 0
    // never becomes selected this way.
    m_currentIndex = m_currentIndex == index ? -1 : index;
    update();
    // The lambda reads m_currentIndex when it runs, not when it is queued.
    QTimer::singleShot(0, this, [this]() { emit currentChanged(m_currentIndex); });
}

void FancyTabBar::mouseMoveEvent(QMouseEvent* event)
{
    const int index = tabAt(event->localPos().toPoint());
    // Only a change of hovered tab starts fades; moving within one tab does nothing.
    if (index == m_hoverIndex)
        return;
    if (isValidIndex(m_hoverIndex))
        m_tabs.at(m_hoverIndex)->fadeOut();
    m_hoverIndex = index;
    if (isValidIndex(m_hoverIndex))
        m_tabs.at(m_hoverIndex)->fadeIn();
}

void FancyTabBar::enterEvent(QEvent*)
{
    // Resets without fading; leaveEvent fades every tab out.
    m_hoverIndex = -1;
}

void FancyTabBar::leaveEvent(QEvent*)
{
    m_hoverIndex = -1;
    for (FancyTab* tab : qAsConst(m_tabs))
        tab->fadeOut();
}

void FancyTabBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The same colour as the side column's header.
    painter.fillRect(event->rect(), QColor(34, 43, 53));
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (i != m_currentIndex)
            paintTab(&painter, i);
    }
    // The selected tab last, over its neighbours.
    if (isValidIndex(m_currentIndex))
        paintTab(&painter, m_currentIndex);
}

void FancyTabBar::paintTab(QPainter* painter, int index) const
{
    if (!isValidIndex(index)) {
        qWarning("invalid index");
        return;
    }
    const FancyTab* tab = m_tabs.at(index);
    painter->save();

    const QRect rect = tabRect(index);
    const bool selected = index == m_currentIndex;
    const bool enabled = tab->enabled;
    // Tabs squeezed this low show their label only.
    const bool small = rect.height() - 1 <= 35;

    if (selected) {
        painter->fillRect(rect, QColor(44, 54, 68));
        painter->save();
        painter->setPen(QPen(QBrush(QColor(210, 60, 50), Qt::SolidPattern), 5.0, Qt::SolidLine,
                             Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(rect.left(), rect.top() + 2, rect.left(), rect.bottom() - 2);
        painter->restore();
    }

    // Normal tabs draw their label 6 pixels up, aligned to the bottom; squeezed ones centre it 1
    // pixel down.
    const QRect textRect = rect.translated(0, small ? 1 : -6);
    const int textFlags = small ? int(Qt::AlignCenter | Qt::TextWordWrap)
                                : int(Qt::AlignCenter | Qt::AlignBottom | Qt::TextWordWrap);
    painter->setFont(sidebarFont(painter->font()));

    QIcon::Mode mode;
    if (enabled) {
        painter->setPen(selected ? QColor(255, 255, 255) : QColor(255, 255, 255, 160));
        painter->drawText(textRect, textFlags, tab->text);
        if (!selected && tab->fader() > 0) {
            painter->save();
            painter->setOpacity(tab->fader());
            // The hover highlight is a faint white wash scaled by the fader.
            painter->fillRect(rect, QColor(255, 255, 255, 12));
            painter->restore();
        }
        mode = selected ? QIcon::Active : QIcon::Normal;
    } else {
        painter->setPen(selected ? QColor(255, 255, 255) : QColor(255, 255, 255, 120));
        // The opacity stays for the icon drawn below and is undone by the final restore.
        painter->setOpacity(0.7);
        mode = QIcon::Disabled;
    }

    if (!small) {
        QRect iconArea = rect;
        if (!tab->text.isEmpty()) {
            const int textHeight = painter->fontMetrics()
                                       .boundingRect(this->rect(), Qt::TextWordWrap, tab->text)
                                       .height();
            // The icon is centred in the part of the tab above the label's wrapped height.
            iconArea.adjust(0, 0, 0, -textHeight);
        }
        const QPoint centre = iconArea.center();
        // A 44 by 44 square around the centre, cut to the icon area.
        const QRect square = QRect(QPoint(centre.x() - 21, centre.y() - 21),
                                   QPoint(centre.x() + 22, centre.y() + 22))
                                 .intersected(iconArea);
        StyleHelper::drawIconWithShadow(tab->icon, square, painter, mode, 0, QColor(0, 0, 0, 130),
                                        QPoint(1, -2));
    }

    painter->restore();
}
