#ifndef NORVANE_WIDGETS_MINIPROGRESSBAR_H
#define NORVANE_WIDGETS_MINIPROGRESSBAR_H

#include <QProgressBar>

// A thin, text-less progress bar for the loading overlay.
class MiniProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit MiniProgressBar(QWidget* parent);
    ~MiniProgressBar() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#endif
