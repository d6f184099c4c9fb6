#ifndef NORVANE_APP_MAINWINDOW_H
#define NORVANE_APP_MAINWINDOW_H

#include <QMainWindow>
#include <QRect>
#include <QString>

class FancyTabWidget;
class MainToolBar;
class OverlaySettings;
class QStatusBar;

// The program's top-level window. Its central widget is the side tab frame,
// which holds the toolbar, the main area and the status bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    MainToolBar* toolBar() const;
    // The frame's status bar. It hides QMainWindow::statusBar(), whose own
    // bar would be created on first call; this window never has one.
    QStatusBar* statusBar() const;
    // Null until the settings overlay is built into the window.
    OverlaySettings* overlaySettings() const { return m_overlaySettings; }
    FancyTabWidget* tabWidget() const { return m_tabWidget; }

signals:
    void windowWasShown();
    void activePinChanged(const QString& name);
    void windowMoved(const QRect& r);

public slots:
    // Text selected in the schematic is looked up as a part or net.
    void pdfTextSelectionChanged(const QString& text);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    FancyTabWidget* m_tabWidget = nullptr;
    OverlaySettings* m_overlaySettings = nullptr;
};

#endif
