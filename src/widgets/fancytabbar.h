/*
 * Declares a vertical tab bar and its tabs. FancyTabBar holds a list of FancyTab pointers plus the
 * hovered and current indexes, sizes and locates tabs, and reports selection through
 * currentChanged. Each FancyTab carries its icon, text and enabled flag. Its fader value is
 * declared as a Qt property, which is what a QPropertyAnimation such as m_animator drives through
 * fadeIn and fadeOut.
 */
#ifndef NORVANE_WIDGETS_FANCYTABBAR_H
#define NORVANE_WIDGETS_FANCYTABBAR_H

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPropertyAnimation>
#include <QString>
#include <QWidget>

class QPainter;

// One tab of the side tab bar, with its hover highlight animation.
class FancyTab : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit FancyTab(QWidget* tabbar);
    ~FancyTab() override;

    FancyTab(const FancyTab&) = delete;
    FancyTab& operator=(const FancyTab&) = delete;

    float fader() const { return m_fader; }
    void setFader(float value);

    void fadeIn();
    void fadeOut();

    QIcon icon;
    QString text;
    bool enabled = false;

private:
    QPropertyAnimation m_animator;
    QWidget* m_tabbar;
    float m_fader = 0;
};

// The dark column of large icon tabs on the left of the main window. The
// first tab only reports its click; the others toggle their selection.
class FancyTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit FancyTabBar(QWidget* parent);
    ~FancyTabBar() override;

    FancyTabBar(const FancyTabBar&) = delete;
    FancyTabBar& operator=(const FancyTabBar&) = delete;

    QSize tabSizeHint(bool minimum = false) const;
    QRect tabRect(int index) const;

    void insertTab(int index, const QIcon& icon, const QString& label);
    void removeTab(int index);

    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    int hoverIndex() const { return m_hoverIndex; }
    int count() const { return m_tabs.size(); }

    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);

    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    FancyTab* tab(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintTab(QPainter* painter, int index) const;
    // True only for 0 up to count() - 1, so the starting -1 of the two indexes below never passes.
    bool isValidIndex(int index) const { return index >= 0 && index < m_tabs.size(); }
    int tabAt(const QPoint& pos) const;

    // -1 means no tab is hovered; 0 or more is a position in m_tabs.
    int m_hoverIndex = -1;
    // -1 until a tab is made current.
    int m_currentIndex = -1;
    QList<FancyTab*> m_tabs;
};

#endif
