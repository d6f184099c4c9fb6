/*
 * Builds one accordion pane: a ClickableFrame header above a container that wraps the content
 * frame, with the container's maximum height animated between 0 and a stored height to open and
 * close it. A header click only emits clicked(); the holder of the panes decides which to open or
 * close, and both slots ignore a call that would not change the state.
 */
#include "contentpane.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QVBoxLayout>

ContentPane::ContentPane(const QString& header, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // Created without a parent; adding it to the layout makes the pane its parent.
    m_header = new ClickableFrame(header);
    m_header->setFrameStyle(m_headerFrameStyle);
    layout->addWidget(m_header);
    connect(m_header, &ClickableFrame::triggered, this, &ContentPane::headerTriggered);

    m_container = new QFrame();
    auto* containerLayout = new QVBoxLayout(m_container);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_container->setFrameStyle(m_containerFrameStyle);
    // Starts closed: a maximum height of 0 hides the content until the open animation raises it.
    m_container->setMaximumHeight(0);
    m_container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(m_container);
    m_content = new QFrame();
    containerLayout->addWidget(m_content);

    // The animations are children: they die with the pane.
    m_openAnimation = new QPropertyAnimation(m_container, "maximumHeight", this);
    m_openAnimation->setDuration(300);
    m_openAnimation->setEasingCurve(QEasingCurve::Linear);
    m_openAnimation->setStartValue(0);
    m_openAnimation->setEndValue(m_maximumHeight);
    m_closeAnimation = new QPropertyAnimation(m_container, "maximumHeight", this);
    m_closeAnimation->setDuration(300);
    m_closeAnimation->setEasingCurve(QEasingCurve::Linear);
    m_closeAnimation->setStartValue(m_maximumHeight);
    m_closeAnimation->setEndValue(0);
}

ContentPane::~ContentPane() = default;

// Sets the open height rather than the pane's own limit: applied at once only while open, and
// moved into both animations. For example, 300 while closed leaves the container at 0 and makes
// the next opening run from 0 to 300.
void ContentPane::setMaximumHeight(int maximumHeight)
{
    m_maximumHeight = maximumHeight;
    if (m_active)
        m_container->setMaximumHeight(maximumHeight);
    m_openAnimation->setEndValue(maximumHeight);
    m_closeAnimation->setStartValue(maximumHeight);
}

void ContentPane::setTrigger(ClickableFrame::TRIGGER trigger)
{
    m_header->setTrigger(trigger);
}

void ContentPane::headerTriggered(QPoint)
{
    emit clicked();
}

void ContentPane::openContentPane()
{
    if (m_active)
        return;
    m_openAnimation->start();
    // The header takes its active style as the pane opens.
    m_header->setActive();
    m_active = true;
}

void ContentPane::closeContentPane()
{
    if (!m_active)
        return;
    m_closeAnimation->start();
    m_active = false;
}

void ContentPane::paintEvent(QPaintEvent*)
{
    // Plain widgets draw no style-sheet background unless asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
