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
