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
    // Shows `done` (0 to 1) of a load whose size is known, as the bar state
    // it falls in; short of the end, so the overlay stays up until the load
    // sets the maximum. Only a change of state (at most BarStates a range)
    // reaches the bar: a load reports once per element, and each change of
    // the bar's value costs a style query and repaints it at once, as a load
    // does not return to the event loop.
    void setProgressFraction(double done);
    static constexpr int BarStates = 256;

    MiniProgressBar* progressBar = nullptr;
    QLabel* titleLabel = nullptr;

private:
    int state(int value) const;
};

#endif
