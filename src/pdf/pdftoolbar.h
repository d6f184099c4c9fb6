#ifndef NORVANE_PDF_PDFTOOLBAR_H
#define NORVANE_PDF_PDFTOOLBAR_H

#include <QPointer>
#include <QToolBar>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPdfPageNavigation;
class QPushButton;

// The tool bar of the schematic window: page field with the page count,
// page up and down, the page-fitting buttons, zoom out and in, and the find
// field with find previous and next. It steps the view's page navigation
// itself and reports zoom and find clicks by signal.
class PdfToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit PdfToolBar(QWidget* parent);
    ~PdfToolBar() override;

    // Follows the navigation from its next signals on; the fields are not
    // read from it now.
    void setPageNavigation(QPdfPageNavigation* navigation);
    // Shows the page counted from 0 as a number counted from 1.
    void setCurrentPage(int page);
    // Empties the find field; its buttons go off as after a user's edit.
    void clearFindText();

    QLineEdit* pageEdit() const { return m_pageEdit; }
    QLabel* pageCountLabel() const { return m_pageCountLabel; }
    QPushButton* pageUpButton() const { return m_pageUpButton; }
    QPushButton* pageDownButton() const { return m_pageDownButton; }
    QPushButton* fitPageButton() const { return m_fitPageButton; }
    QPushButton* singlePageButton() const { return m_singlePageButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QPushButton* findPrevButton() const { return m_findPrevButton; }
    QPushButton* findNextButton() const { return m_findNextButton; }

signals:
    void clickedSinglePageButton();
    void clickedFitPageButton();
    void clickedZoomOutButton();
    void clickedZoomInButton();
    void editedFindText(const QString& text);
    void clickedFindPrevButton();
    void clickedFindNextButton();

private:
    void zoomClicked(void (PdfToolBar::*signal)());
    void fittingToggled(int id, bool checked);
    void findTextEdited(const QString& text);
    void enableFindButtons(bool enabled);
    void pageEntered();

    QLineEdit* m_pageEdit = nullptr;
    QLabel* m_pageCountLabel = nullptr;
    QPushButton* m_pageUpButton = nullptr;
    QPushButton* m_pageDownButton = nullptr;
    QPushButton* m_fitPageButton = nullptr;
    QPushButton* m_singlePageButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QPushButton* m_findPrevButton = nullptr;
    QPushButton* m_findNextButton = nullptr;
    QButtonGroup* m_fitGroup = nullptr;
    QButtonGroup* m_findGroup = nullptr;
    QPointer<QPdfPageNavigation> m_navigation;
};

#endif
