/*
 * Emits clicked() on any mouse press and keeps the pointing hand cursor after QLabel's own move
 * handling.
 */
#include "clickablelabel.h"

ClickableLabel::ClickableLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    setCursor(Qt::PointingHandCursor);
}

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    setCursor(Qt::PointingHandCursor);
}
