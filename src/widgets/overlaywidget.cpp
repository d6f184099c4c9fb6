#include "overlaywidget.h"

#include <QEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

OverlayWidget::OverlayWidget(QWidget* parent, const QColor& background)
    : QWidget(parent)
    , background(background)
{
    // The whole rectangle is painted opaque; nothing needs erasing first.
    setAttribute(Qt::WA_NoSystemBackground);
    // ...and nothing under it needs painting: without this Qt repaints the
    // widgets beneath (a whole board view) whenever the overlay repaints.
    setAttribute(Qt::WA_OpaquePaintEvent, background.alpha() == 255);
    attachToParent();
    hide();
}

OverlayWidget::~OverlayWidget() = default;

void OverlayWidget::attachToParent()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    parent->installEventFilter(this);
    // A parent that is already laid out sends no resize until it changes
    // size again; take its size now so the overlay covers it from the start.
    resize(parent->size());
    raise();
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            resize(static_cast<QResizeEvent*>(event)->size());
        else if (event->type() == QEvent::ChildAdded)
            raise(); // a widget added later must not cover the overlay
    }
    return QWidget::eventFilter(watched, event);
}

bool OverlayWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ParentAboutToChange) {
        if (parent())
            parent()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange) {
        attachToParent();
    }
    return QWidget::event(event);
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

QWidget* layoutToWidget(QLayout* layout)
{
    auto* widget = new QWidget();
    widget->setLayout(layout);
    return widget;
}
