#ifndef NORVANE_WIDGETS_FANCYTAB_H
#define NORVANE_WIDGETS_FANCYTAB_H

#include <QStatusBar>
#include <QWidget>

class FancyTabBar;
class FancyTabWidget;
class QIcon;
class QLabel;
class QStackedLayout;
class QToolBar;

// The frame's status bar; a right click offers "Copy".
class NVStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit NVStatusBar(FancyTabWidget* owner);
    ~NVStatusBar() override;

    NVStatusBar(const NVStatusBar&) = delete;
    NVStatusBar& operator=(const NVStatusBar&) = delete;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    FancyTabWidget* m_owner;
};

// The main window's central frame: the side tab column on the left, whose
// pages open as a flyout panel over the main area, the toolbar above the
// main area and the status bar below it.
class FancyTabWidget : public QWidget
{
    Q_OBJECT

public:
    // The toolbar comes from the owner and is placed above the main area;
    // the frame becomes its Qt parent. Without one the area stays empty.
    FancyTabWidget(QWidget* parent, QToolBar* toolBar);
    ~FancyTabWidget() override;

    FancyTabWidget(const FancyTabWidget&) = delete;
    FancyTabWidget& operator=(const FancyTabWidget&) = delete;

    // Tabs are created disabled; the caller enables them.
    void insertTab(int index, QWidget* page, const QIcon& icon, const QString& label,
                   bool hasMenu = false);
    // Hands the page back to the caller, who owns it from then on; null for
    // an index without a page.
    [[nodiscard]] QWidget* removeTab(int index);
    void setTabEnabled(int index, bool enabled);
    void setTabText(int index, const QString& text);

    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const { return m_mainWidget; }

    NVStatusBar* statusBar() const { return m_statusBar; }
    QLabel* sideLabel() const { return m_sideLabel; }
    QToolBar* toolBar() const { return m_toolBar; }

    FancyTabBar* tabBar() const { return m_tabBar; }
    QWidget* panel() const { return m_panel; }
    QWidget* toolBarArea() const { return m_toolBarArea; }
    int currentPage() const;
    QWidget* page(int index) const;

    // Closes the panel and leaves no tab selected.
    void fastCloseCurrentTab();

signals:
    void currentAboutToShow(int index);
    void currentChanged(int index);
    void statusBarCopyTriggered();

public slots:
    void setCurrentIndex(int index);
    void onStatusBarContextMenuCopy();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showWidget(int index);
    int parentHeight() const;

    FancyTabBar* m_tabBar = nullptr;
    QWidget* m_centralArea = nullptr;
    QWidget* m_mainWidget = nullptr;
    QWidget* m_placeholder = nullptr;
    QWidget* m_toolBarArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    QWidget* m_cornerArea = nullptr;
    QWidget* m_panel = nullptr;
    QStackedLayout* m_pages = nullptr;
    QWidget* m_sideColumn = nullptr;
    NVStatusBar* m_statusBar = nullptr;
    bool m_panelClosed = true;
    QLabel* m_sideLabel = nullptr;
};

#endif
