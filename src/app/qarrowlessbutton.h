#ifndef NORVANE_APP_QARROWLESSBUTTON_H
#define NORVANE_APP_QARROWLESSBUTTON_H

#include <QPushButton>

// A push button with a menu, drawn without the menu arrow.
class QArrowlessButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
