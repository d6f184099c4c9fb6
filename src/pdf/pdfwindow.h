#ifndef NORVANE_PDF_PDFWINDOW_H
#define NORVANE_PDF_PDFWINDOW_H

#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class PdfToolBar;
class QPdfDocument;
class QPdfView;
class QWheelEvent;

// The schematic of the current board in a second window. Once docked it sits
// 16 pixels right of the main window, or where the screen leaves room for it,
// and follows it until the user drags it away; dragged back near that place
// it docks again. The main window feeds it
// its rectangle and the clicked pins, and hears of a double-clicked word and
// of the window's closing through signals.
class PdfWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A parent keeps it alive. It stays a window of its own, a tool window
    // of the parent's: the window manager keeps it above the parent, so a
    // click into the parent never hides it.
    explicit PdfWindow(QWidget* parent = nullptr);
    ~PdfWindow() override;

    // Starts following the main window whose frame is r, as high as it and
    // 500 pixels wide.
    void dockBeside(const QRect& r);
    // Where the screen leaves no room beside the main window, the window
    // goes over this part of it only (the board area), never over its tool
    // bar.
    void setOverlapArea(QWidget* area);
    // The board in the title, beside the file.
    void setBoardName(const QString& name);

    // Opens the file (closing the one open) and shows the window, also when
    // the file does not open: the status line then says why.
    void loadAndShowPdf(const QString& path);
    // Closes the document and empties the find field; the window's
    // visibility is left alone.
    void unload();
    // Whether a file is open or still opening.
    bool hasDocument() const;
    // Shows the window when it is hidden or minimised and raises it above
    // the windows in front of it, as far as the window manager lets it.
    void bringToFront();
    // Searches the part of a pin name before its first '-' once: the page
    // that names it last is shown with the hit outlined.
    void findText(const QString& text);

    QPdfDocument* document() const { return m_document; }
    QPdfView* view() const { return m_view; }
    PdfToolBar* pdfToolBar() const { return m_toolBar; }
    bool isAttached() const { return m_attached; }

public slots:
    // r: the main window's frame (frameGeometry).
    void mainWindowMoved(const QRect& r);

signals:
    void onWindowClose();
    void textSelectionChanged(const QString& text);

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl and the wheel zoom about the point under the mouse.
    bool wheelZoom(QWheelEvent* event);
    // What the window manager adds around the window's inside, guessed until
    // it has framed the window.
    QMargins decoration() const;
    // The frame a docked window with these decorations takes beside the
    // main window now.
    QRect dockedFrame(const QMargins& decoration) const;
    void place();
    void fitToolBar();
    void updateTitle();
    void zoomIn();
    void zoomOut();
    void findNext();
    void findPrev();

    QRect m_mainRect;
    QPoint m_placedPos{0, 0};
    QSize m_placedSize;
    QMargins m_placedDecoration;
    int m_dockWidth = 0;
    bool m_attached = false;
    // Framed and shown since it was last shown.
    bool m_framed = false;
    QPointer<QWidget> m_overlapArea;
    // What the wheel turned short of a whole step.
    int m_wheelRest = 0;
    QString m_boardName;
    QString m_fileName;
    QString m_filePath;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_view = nullptr;
    PdfToolBar* m_toolBar = nullptr;
};

#endif
