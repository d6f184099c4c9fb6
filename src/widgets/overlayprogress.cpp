#include "overlayprogress.h"

#include "miniprogressbar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

OverlayProgress::OverlayProgress(QWidget* parent)
    : OverlayWidget(parent, QColor(34, 43, 53))
{
    setObjectName(QStringLiteral("overlay-progress"));

    auto* outer = new QHBoxLayout();
    auto* column = new QVBoxLayout();

    progressBar = new MiniProgressBar(this);
    progressBar->setValue(0);

    titleLabel = new QLabel(this);
    titleLabel->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 18pt; color: rgba(255, 255, 255, 200);"));
    titleLabel->setAlignment(Qt::AlignCenter);
    // Titles name board files: shown as written, never as markup.
    titleLabel->setTextFormat(Qt::PlainText);

    // Title and bar form a centred column, the title 10 pixels above the bar.
    column->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(titleLabel);
    column->addSpacerItem(new QSpacerItem(1, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    column->addWidget(progressBar);
    column->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    outer->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(column);
    outer->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setLayout(outer);

    // Reaching the maximum is the only way the overlay hides on its own.
    connect(progressBar, &QProgressBar::valueChanged, this, [this](int value) {
        if (value >= progressBar->maximum())
            hide();
    });

    hide();
}

OverlayProgress::~OverlayProgress() = default;

void OverlayProgress::setTitle(const QString& title)
{
    titleLabel->setText(tr("Loading %1...").arg(title));
}

void OverlayProgress::setProgressValue(int value)
{
    progressBar->setValue(value);
}

void OverlayProgress::setProgressMaximum(int maximum)
{
    progressBar->setMaximum(maximum);
}

int OverlayProgress::state(int value) const
{
    const qint64 range = qint64(progressBar->maximum()) - progressBar->minimum();
    return range > 0 ? int((qint64(value) - progressBar->minimum()) * BarStates / range) : 0;
}

void OverlayProgress::setProgressFraction(double done)
{
    const int minimum = progressBar->minimum();
    const qint64 range = qint64(progressBar->maximum()) - minimum;
    if (range <= 0 || !(done >= 0))
        return;
    const int value =
        int(minimum + std::min<qint64>(range - 1, qint64(std::min(done, 1.0) * range)));
    // The overlay's own content does not change: only the bar repaints, and
    // only when it shows a different state.
    if (state(value) != state(progressBar->value()))
        progressBar->setValue(value);
}
