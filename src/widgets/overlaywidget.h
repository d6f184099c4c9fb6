#ifndef NORVANE_WIDGETS_OVERLAYWIDGET_H
#define NORVANE_WIDGETS_OVERLAYWIDGET_H

#include <QColor>
#include <QWidget>

class QLayout;

// A child widget that covers its whole parent with an opaque background and
// stays above the parent's other children. Hidden until show() is called.
class OverlayWidget : public QWidget
{
    Q_OBJECT

public:
    OverlayWidget(QWidget* parent, const QColor& background);
    ~OverlayWidget() override;

    OverlayWidget(const OverlayWidget&) = delete;
    OverlayWidget& operator=(const OverlayWidget&) = delete;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QColor background;

private:
    void attachToParent();
};

// A parentless widget holding `layout`, for the overlays' pages and grids;
// placing it in a layout or a stack reparents it.
QWidget* layoutToWidget(QLayout* layout);

#endif
