#ifndef NORVANE_APP_PDFWINDOW_H
#define NORVANE_APP_PDFWINDOW_H

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>

class MainWindow;
class PdfToolBar;
class QPdfDocument;
class QPdfView;

// The schematic of the current board in a second window. It docks 16 pixels
// right of the main window and follows it until the user drags it away;
// dragged back near that place it docks again. A clicked pin is searched in
// it; a double-clicked word is reported for the main search field.
class PdfWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PdfWindow(MainWindow* mainWindow);
    ~PdfWindow() override;

    // Opens the file (closing the one open) and shows the window, also when
    // the file does not open: the status line then says why.
    void loadAndShowPdf(const QString& path);
    // Closes the document; the window's visibility is left alone.
    void unload();
    // Searches the part of a pin name before its first '-' once: the page
    // that names it last is shown with the hit outlined.
    void findText(const QString& text);

    QPdfDocument* document() const { return m_document; }
    QPdfView* view() const { return m_view; }
    PdfToolBar* pdfToolBar() const { return m_toolBar; }
    bool isAttached() const { return m_attached; }

public slots:
    void mainWindowMoved(const QRect& r);

signals:
    void onWindowClose();
    void textSelectionChanged(const QString& text);

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void zoomIn();
    void zoomOut();
    void findNext();
    void findPrev();

    MainWindow* m_mainWindow = nullptr;
    QRect m_mainRect;
    QPoint m_placedPos{0, 0};
    bool m_attached = false;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_view = nullptr;
    PdfToolBar* m_toolBar = nullptr;
};

#endif
