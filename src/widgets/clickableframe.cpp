/*
 * Draws an accordion header as a styled frame with a bold name and an icon label, and turns
 * presses or double clicks into triggered(pos) according to its trigger. A single click flips the
 * active flag and swaps the frame between the normal and active style sheets; hovering swaps in
 * the hover style only while the frame is clickable and inactive, so the active look survives the
 * pointer leaving.
 */
#include "clickableframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

const QString ClickableFrame::kNormalStyle =
    QStringLiteral("* {background-color: rgb(44, 54, 68); color:rgb(16, 188, 131);}");
const QString ClickableFrame::kHoverStyle =
    QStringLiteral("* {background-color: rgb(44, 50, 61); color:rgb(16, 188, 131);}");
const QString ClickableFrame::kActiveStyle = QStringLiteral(
    "* {background-color: rgb(40, 43, 50); color:rgb(16, 188, 131);} #accordionItemParent { "
    "border-bottom: 2px solid rgb(210, 60, 50);}#icon{top: 12px; }");

ClickableFrame::ClickableFrame(const QString& header, QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , m_header(header)
{
    setAttribute(Qt::WA_Hover);
    setTrigger(SINGLECLICK);
    // The active style's "#accordionItemParent" rule, which draws the red bottom border, matches
    // this name; the icon label's name matches "#icon" the same way.
    setObjectName(QStringLiteral("accordionItemParent"));

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    m_nameLabel = new QLabel(m_header, this);
    // Plain text, so a header containing markup is shown as typed.
    m_nameLabel->setTextFormat(Qt::PlainText);
    QFont bold = m_nameLabel->font();
    bold.setWeight(QFont::Bold);
    m_nameLabel->setFont(bold);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("icon"));
    layout->addWidget(m_nameLabel);
    layout->addStretch();
    layout->addWidget(m_iconLabel);
    layout->addSpacing(0);
    setStyleSheet(kNormalStyle);
}

void ClickableFrame::setTrigger(TRIGGER trigger)
{
    m_trigger = trigger;
    if (trigger == SINGLECLICK || trigger == DOUBLECLICK)
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void ClickableFrame::setActive()
{
    m_active = true;
    setStyleSheet(kActiveStyle);
}

void ClickableFrame::mousePressEvent(QMouseEvent* event)
{
    // NONE and DOUBLECLICK frames ignore the press, so it goes on to the parent widget.
    if (m_trigger != SINGLECLICK) {
        event->ignore();
        return;
    }
    if (m_active) {
        setStyleSheet(kNormalStyle);
        m_iconLabel->setContentsMargins(0, 0, 0, 0);
    } else {
        setStyleSheet(kActiveStyle);
        // The icon sits 4 pixels lower while active and goes back to 0 when inactive.
        m_iconLabel->setContentsMargins(0, 4, 0, 0);
    }
    m_active = !m_active;
    // Emitted after the flag flipped, so a slot reading isActive() sees the new state.
    emit triggered(event->pos());
    event->accept();
}

void ClickableFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_trigger != DOUBLECLICK) {
        event->ignore();
        return;
    }
    emit triggered(event->pos());
    event->accept();
}

void ClickableFrame::enterEvent(QEvent* event)
{
    if ((m_trigger == SINGLECLICK || m_trigger == DOUBLECLICK) && !m_active)
        setStyleSheet(kHoverStyle);
    QFrame::enterEvent(event);
}

void ClickableFrame::leaveEvent(QEvent* event)
{
    if ((m_trigger == SINGLECLICK || m_trigger == DOUBLECLICK) && !m_active)
        setStyleSheet(kNormalStyle);
    QFrame::leaveEvent(event);
}
