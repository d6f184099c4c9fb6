/*
 * Declares the accordion pane; callers fill getContentFrame(), open or close it through the slots,
 * and can reach both animations through accessors.
 */
#ifndef NORVANE_WIDGETS_CONTENTPANE_H
#define NORVANE_WIDGETS_CONTENTPANE_H

#include "clickableframe.h"

#include <QWidget>

class QFrame;
class QPropertyAnimation;

// One pane of an accordion: a header and a container whose height opens and
// closes with a short animation.
class ContentPane : public QWidget
{
    Q_OBJECT

public:
    explicit ContentPane(const QString& header, QWidget* parent = nullptr);
    ~ContentPane() override;

    QFrame* getContentFrame() const { return m_content; }
    ClickableFrame* header() const { return m_header; }
    QFrame* container() const { return m_container; }

    // Hides QWidget::setMaximumHeight rather than overriding it: through a QWidget pointer the
    // call limits the pane itself.
    void setMaximumHeight(int maximumHeight);
    bool getActive() const { return m_active; }
    void setTrigger(ClickableFrame::TRIGGER trigger);

    QPropertyAnimation* openAnimation() const { return m_openAnimation; }
    QPropertyAnimation* closeAnimation() const { return m_closeAnimation; }

signals:
    void clicked();

public slots:
    void headerTriggered(QPoint pos);
    void openContentPane();
    void closeContentPane();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ClickableFrame* m_header;
    QFrame* m_container;
    QFrame* m_content;
    // True from openContentPane() until closeContentPane(); the animation's target, not its
    // progress.
    bool m_active = false;
    // The container's open height in pixels.
    int m_maximumHeight = 150;
    // 0 gives the header and the container no frame.
    int m_headerFrameStyle = 0;
    int m_containerFrameStyle = 0;
    QPropertyAnimation* m_openAnimation;
    QPropertyAnimation* m_closeAnimation;
};

#endif
