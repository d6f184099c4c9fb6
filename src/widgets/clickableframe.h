/*
 * Declares the accordion header frame: its trigger mode, the active flag that a single click
 * toggles, and the three style sheets it switches between.
 */
#ifndef NORVANE_WIDGETS_CLICKABLEFRAME_H
#define NORVANE_WIDGETS_CLICKABLEFRAME_H

#include <QFrame>
#include <QString>

class QLabel;

// The header bar of an accordion pane: a name, an icon, and a click.
class ClickableFrame : public QFrame
{
    Q_OBJECT

public:
    // NONE makes a plain header with the arrow cursor that ignores presses.
    enum TRIGGER : int32_t {
        NONE = 0,
        SINGLECLICK = 1,
        DOUBLECLICK = 2,
    };

    explicit ClickableFrame(const QString& header, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());

    void setTrigger(TRIGGER trigger);
    TRIGGER trigger() const { return m_trigger; }
    // Shows the active style and sets the flag; emits nothing, and a later click toggles from
    // there.
    void setActive();
    bool isActive() const { return m_active; }
    QString getHeader() const { return m_header; }

    static const QString kNormalStyle;
    static const QString kHoverStyle;
    static const QString kActiveStyle;

signals:
    // The press position in the frame's own coordinates.
    void triggered(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_header;
    QLabel* m_nameLabel;
    QLabel* m_iconLabel;
    bool m_active = false;
    TRIGGER m_trigger = SINGLECLICK;
};

#endif
