#ifndef NORVANE_PDF_QPDFPAGENAVIGATION_H
#define NORVANE_PDF_QPDFPAGENAVIGATION_H

#include <QObject>

class QPdfDocument;
class QPdfPageNavigationPrivate;

// The page position in a document: the current page (from 0), the page
// count while the document is ready, and whether there is a page before and
// after. The view scrolls with it; the schematic toolbar shows and steps it.
class QPdfPageNavigation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPdfDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(bool canGoToPreviousPage READ canGoToPreviousPage NOTIFY canGoToPreviousPageChanged)
    Q_PROPERTY(bool canGoToNextPage READ canGoToNextPage NOTIFY canGoToNextPageChanged)

public:
    explicit QPdfPageNavigation(QObject* parent = nullptr);
    ~QPdfPageNavigation() override;

    QPdfDocument* document() const;
    void setDocument(QPdfDocument* document);

    int currentPage() const;
    // Ignored outside 0 .. pageCount() - 1 and for the current page.
    void setCurrentPage(int currentPage);
    int pageCount() const;
    bool canGoToPreviousPage() const;
    bool canGoToNextPage() const;

public slots:
    void goToPreviousPage();
    void goToNextPage();

signals:
    void documentChanged(QPdfDocument* document);
    void currentPageChanged(int currentPage);
    void pageCountChanged(int pageCount);
    void canGoToPreviousPageChanged(bool canGo);
    void canGoToNextPageChanged(bool canGo);

private:
    Q_DECLARE_PRIVATE(QPdfPageNavigation)
    Q_DISABLE_COPY(QPdfPageNavigation)
};

#endif
