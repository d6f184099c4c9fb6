#ifndef NORVANE_APP_MAINWINDOW_H
#define NORVANE_APP_MAINWINDOW_H

#include "app/maintoolbar.h"
#include "core/boarditem.h"
#include "core/norvanefile.h"
#include "core/smartboxmode.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>

class BoardView;
class FancyTabWidget;
class QAction;
class QLabel;
class QMenu;
class MainToolBar;
class OverlaySettings;
class OverlayWelcome;
class PdfWindow;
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
    // Its showPage() opens a page (About, Settings, ...); hide() closes it.
    OverlaySettings* overlaySettings() const { return m_overlaySettings; }
    OverlayWelcome* overlayWelcome() const { return m_overlayWelcome; }
    FancyTabWidget* tabWidget() const { return m_tabWidget; }
    BoardView* boardView() const { return m_boardView; }
    // The key of the loaded board's SmartBox sets (boardKey); -1 before the
    // first load.
    NorvaneFileId currentBoardId() const;
    // The record of the loaded board, as the board view reported it.
    const NorvaneFile& currentBoard() const { return m_currentBoard; }
    // The schematic window: hidden until a schematic is shown.
    PdfWindow* pdfWindow() const { return m_pdfWindow; }
    // The message on the last .brd file that could not be read whole, while
    // it is open.
    QMessageBox* boardFileMessage() const { return m_boardFileMessage; }

    // Status labels: cursor, pin name, net name, note, version.
    QLabel* cursorLabel() const { return m_cursorLabel; }
    QLabel* pinNameLabel() const { return m_pinNameLabel; }
    QLabel* netNameLabel() const { return m_netNameLabel; }
    QLabel* noteLabel() const { return m_noteLabel; }
    QLabel* versionLabel() const { return m_versionLabel; }

    // The menu bar's File and View menus.
    QMenu* fileMenu() const { return m_menuFile; }
    QMenu* viewMenu() const { return m_menuView; }
    // The File menu's SmartBox submenu and its entries.
    QMenu* smartBoxMenu() const { return m_menuSmartBox; }
    QAction* smartBoxEditAction() const { return m_actionSmartBoxEdit; }
    QAction* smartBoxCreateAction() const { return m_actionSmartBoxCreate; }
    QAction* smartBoxSaveAction() const { return m_actionSmartBoxSave; }
    QAction* smartBoxImportAction() const { return m_actionSmartBoxImport; }
    QAction* smartBoxExportAction() const { return m_actionSmartBoxExport; }
    QAction* aboutAction() const { return m_actionAbout; }
    QAction* preferencesAction() const { return m_actionPreferences; }

    QWidget* createPhoneTabPane();
    QWidget* createTabletTabPane();
    void createMenuBar();
    void setViewMenuEnabled(bool enabled);
    // Shows one side (or both for SideBoth), lists only what is shown in
    // the search and names the side in the frame's side label.
    void showBoardSide(BoardSide side);
    // The Tab key: flips the shown side; the search list follows it.
    void tabKeyPressed();
    void updateSmartboxMenuItems();
    // Loads a .brd file as the "Open BRD" tab does, after its file choice.
    void loadBoardFile(const QString& path);
    void retranslate();
    // Sends the usage report of this start.
    void post();

signals:
    void windowWasShown();
    void activePinChanged(const QString& name);
    void windowMoved(const QRect& r);

public slots:
    // Text selected in the schematic is looked up as a part or net.
    void pdfTextSelectionChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Asks before SmartBox measurements not yet saved would be lost.
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createCatalogPane(int kind, const QString& header);
    void addOpenBoardTab();
    void boardButtonToggled(const NorvaneFile& file, bool checked);
    void loadCatalogBoard(const NorvaneFile& file);
    void openBoardFile();
    void tabChanged(int index);
    void openBoardButtonChanged(bool value);
    void boardLoaded(const NorvaneFile& file);
    // The store gained or lost sets of these board keys.
    void smartBoxSetsChanged(const QVector<NorvaneFileId>& boards);
    // Refills the search list with what the side shown offers.
    void listSearchEntries(BoardSide side);
    // What the SmartBox menu says of a set stored under an older key of the
    // loaded board: which boards share it.
    QString olderSetNote(NorvaneFileId olderKey) const;
    void showBoardFileProblems(const QString& path, const QString& problems, bool nothingRead);
    void searchActivated(const ComponentItemModel::Item& item);
    void hoverItemChanged(const QString& name);
    void activePinChangedHandler(BoardSide side, const QString& name, const QString& netName,
                                 bool bothSides);
    void copyStatus();
    void showSchematic(bool show);
    void schematicWindowClosed();
    // A clicked pin: searched in the schematic, which comes into sight.
    void searchPinInSchematic(const QString& name);
    // Hides the schematic window and unloads its document: it belongs to
    // the board it was opened for.
    void closeSchematic();
    void resetStatusTexts();
    void createShortcuts();
    // SmartBox (mainwindowsmartbox.cpp).
    void createSmartBoxMenu(QMenu* fileMenu);
    void smartBoxCreate();
    void smartBoxEdit();
    void smartBoxSave();
    bool saveNewSmartBox();
    bool saveEditedSmartBox();
    void finishSmartBoxSave();
    void smartBoxImportExport(int type);
    bool confirmDiscardingSmartBox(const QString& question);
    void setSmartBoxFlowMode(SmartBoxMode mode);
    void showSmartBoxSet(const QString& id);

    PdfWindow* m_pdfWindow = nullptr;
    BoardView* m_boardView = nullptr;
    MainToolBar* m_toolBar = nullptr;
    FancyTabWidget* m_tabWidget = nullptr;
    OverlaySettings* m_overlaySettings = nullptr;
    OverlayWelcome* m_overlayWelcome = nullptr;
    QLabel* m_cursorLabel = nullptr;
    QLabel* m_pinNameLabel = nullptr;
    QLabel* m_netNameLabel = nullptr;
    QLabel* m_noteLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    QMenu* m_menuFile = nullptr;
    QAction* m_actionAbout = nullptr;
    QAction* m_actionPreferences = nullptr;
    QMenu* m_menuView = nullptr;
    // The View menu's entries in menu order, separators not included.
    std::array<QAction*, 14> m_viewActions{};
    QMenu* m_menuSmartBox = nullptr;
    QAction* m_actionSmartBoxEdit = nullptr;
    QAction* m_actionSmartBoxCreate = nullptr;
    QAction* m_actionSmartBoxSave = nullptr;
    QAction* m_actionSmartBoxImport = nullptr;
    QAction* m_actionSmartBoxExport = nullptr;
    NorvaneFile m_currentBoard;
    bool m_boardLoaded = false;
    // A rebuild of the SmartBox menu is on its way.
    bool m_smartBoxMenuStale = false;
    QPointer<QMessageBox> m_boardFileMessage;
};

#endif
