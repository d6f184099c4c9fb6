#ifndef NORVANE_APP_QMENUEX_H
#define NORVANE_APP_QMENUEX_H

#include <QMenu>

// A menu that triggers an entry on mouse release without closing, so several
// switches can be flipped in one visit.
class QMenuEx : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

#endif
