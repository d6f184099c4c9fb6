/*
 * Draws the button through the style with its menu flag cleared, hiding the arrow.
 */
#include "qarrowlessbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void QArrowlessButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}
