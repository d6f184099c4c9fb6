/*
 * Triggers an enabled entry on release itself; any other release goes to QMenu.
 */
#include "qmenuex.h"

#include <QAction>
#include <QMouseEvent>

void QMenuEx::mouseReleaseEvent(QMouseEvent* event)
{
    QAction* action = activeAction();
    if (action && action->isEnabled()) {
        action->trigger();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
