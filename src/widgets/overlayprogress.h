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
    // One step further. The bar is told only of the steps it can show (at
    // most BarStates a range): a load steps once per element, and each
    // change of the bar's value costs a style query and may repaint it.
    void Step();
    // Shows `done` (0 to 1) of a load whose size is known, as the bar state
    // it falls in; short of the end, so the overlay stays up until the load
    // sets the maximum. Only a change of state reaches the bar, which then
    // repaints at once: a load does not return to the event loop.
    void setProgressFraction(double done);
    // The value the steps reached; the bar shows it, or lags by less than
    // one of its states.
    int progressValue() const { return m_value; }
    static constexpr int BarStates = 256;

    MiniProgressBar* progressBar = nullptr;
    QLabel* titleLabel = nullptr;

private:
    int state(int value) const;

    int m_value = 0;
};

#endif
