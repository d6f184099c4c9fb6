#ifndef NORVANE_PDF_QPDFPAGENAVIGATION_P_H
#define NORVANE_PDF_QPDFPAGENAVIGATION_P_H

#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"

#include <QtCore/private/qobject_p.h>

#include <QPointer>

class QPdfPageNavigationPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QPdfPageNavigation)

public:
    // Brings the count back in line with the document and the current page
    // to 0; runs at every status change of the document.
    void update();
    void updatePrevNext();

    QPointer<QPdfDocument> document;
    QMetaObject::Connection documentStatusChangedConnection;
    int currentPage = 0;
    int pageCount = 0;
    bool canGoToPreviousPage = false;
    bool canGoToNextPage = false;
};

#endif
