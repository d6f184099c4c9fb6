/*
 * Keeps ContentPanes in a vertical layout, with a trailing stretch that holds them at the top, and
 * records them in m_panes in the same order. insertContentPane adds a pane to both, routes its
 * click to paneClicked and emits the new count. That signal is connected to the accordion's own
 * numberOfPanesChanged slot, which keeps a lone pane open when collapsing is off. paneClicked
 * closes every other open pane before it opens one, so at most one pane is ever open.
 */
#include "qaccordion.h"

#include "contentpane.h"

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

QAccordion::QAccordion(QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(44, 54, 68); color: white;"));
    m_layout = new QVBoxLayout(this);
    // The stretch goes in first, so it always sits at layout index m_panes.size(), and every pane
    // inserted at an index up to that count lands above it.
    m_layout->addStretch();
    m_layout->setSpacing(1);
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(this, &QAccordion::numberOfContentPanesChanged, this,
            &QAccordion::numberOfPanesChanged);
}

void QAccordion::setCollapsible(bool collapsible)
{
    m_collapsible = collapsible;
}

bool QAccordion::insertContentPane(uint32_t index, const QString& header)
{
    // An index equal to the count appends: with two panes, index 2 places the new pane before the
    // stretch.
    if (index > static_cast<uint32_t>(m_panes.size()))
        return false;
    // Empty headers may repeat; only non-empty ones must be unique.
    if (!header.isEmpty()) {
        for (const ContentPane* pane : qAsConst(m_panes)) {
            if (pane->header()->getHeader() == header)
                return false;
        }
    }
    auto* pane = new ContentPane(header);
    m_layout->insertWidget(static_cast<int>(index), pane);
    m_panes.insert(static_cast<int>(index), pane);
    // The lambda captures the pane, so paneClicked knows which pane sent the click.
    connect(pane, &ContentPane::clicked, this, [this, pane] { paneClicked(pane); });
    emit numberOfContentPanesChanged(m_panes.size());
    return true;
}

ContentPane* QAccordion::getContentPane(uint32_t index) const
{
    if (index >= static_cast<uint32_t>(m_panes.size()))
        return nullptr;
    return m_panes.at(static_cast<int>(index));
}

void QAccordion::numberOfPanesChanged(int number)
{
    // Public slot: a caller may pass a count that is not ours.
    if (number == 1 && !m_collapsible && !m_panes.isEmpty()) {
        ContentPane* first = m_panes.first();
        first->openContentPane();
        first->setTrigger(ClickableFrame::NONE);
    }
}

void QAccordion::paneClicked(ContentPane* pane)
{
    // A click on the pane that is already open closes it only when collapsing is allowed;
    // otherwise it stays open.
    if (pane->getActive()) {
        if (m_collapsible)
            pane->closeContentPane();
        return;
    }
    for (ContentPane* other : qAsConst(m_panes)) {
        if (other->getActive())
            other->closeContentPane();
    }
    pane->openContentPane();
}

// Painting PE_Widget with the widget's style option makes the style sheet's background show, which
// a plain QWidget subclass does not paint by itself.
void QAccordion::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
