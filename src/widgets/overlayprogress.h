#ifndef NORVANE_WIDGETS_OVERLAYPROGRESS_H
#define NORVANE_WIDGETS_OVERLAYPROGRESS_H

#include "overlaywidget.h"

class MiniProgressBar;
class QLabel;

// The loading overlay: a title over a thin bar. Hides itself once the bar
// reaches its maximum.
class OverlayProgress : public OverlayWidget
{
    Q_OBJECT

public:
    explicit OverlayProgress(QWidget* parent);
    ~OverlayProgress() override;

    void setTitle(const QString& title);
    void setProgressValue(int value);
    void setProgressMaximum(int maximum);
    void Step();

    MiniProgressBar* progressBar = nullptr;
    QLabel* titleLabel = nullptr;
};

#endif
