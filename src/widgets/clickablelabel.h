#ifndef NORVANE_WIDGETS_CLICKABLELABEL_H
#define NORVANE_WIDGETS_CLICKABLELABEL_H

#include <QLabel>

// A label that reports a press of any mouse button and shows the pointing
// hand over it.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ClickableLabel() override;

    ClickableLabel(const ClickableLabel&) = delete;
    ClickableLabel& operator=(const ClickableLabel&) = delete;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

#endif
