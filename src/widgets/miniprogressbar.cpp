/*
 * Gives a progress bar a flat look: a green chunk on grey, no text, and 4 pixels taller than the
 * style's own hint.
 */
#include "miniprogressbar.h"

MiniProgressBar::MiniProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setObjectName(QStringLiteral("SmallProgressBar"));
    setTextVisible(false);
    setStyleSheet(QStringLiteral(
        "QProgressBar {border: none;background-color: rgb(215, 215, 215);color: transparent;}"
        "QProgressBar::chunk { background-color: rgb(25, 180, 133);}"));
}

MiniProgressBar::~MiniProgressBar() = default;

QSize MiniProgressBar::sizeHint() const
{
    return QProgressBar::sizeHint() + QSize(0, 4);
}

QSize MiniProgressBar::minimumSizeHint() const
{
    // Making the minimum equal the hint keeps layouts from squeezing the bar below that height.
    return sizeHint();
}
