/*
 * Keeps the page position for one document: the page count follows the document while it is Ready
 * and is 0 otherwise, the current page goes back to 0 on each of the document's status changes,
 * and the previous and next flags come from those two values. setDocument keeps a single status
 * connection, so only the latest document drives update(). Each value emits its change signal only
 * when it really changes. The step slots go through setCurrentPage, which keeps the page inside
 * the count.
 */
#include "qpdfpagenavigation.h"

#include "pdf/qpdfpagenavigation_p.h"

void QPdfPageNavigationPrivate::update()
{
    Q_Q(QPdfPageNavigation);
    // A missing document or one still Loading, Unloading or in Error counts as 0 pages.
    const int count =
        (document && document->status() == QPdfDocument::Ready) ? document->pageCount() : 0;
    if (count != pageCount) {
        pageCount = count;
        emit q->pageCountChanged(pageCount);
    }
    // The old page may not exist in what the document now holds, so any status change starts over
    // at page 0.
    if (currentPage != 0) {
        currentPage = 0;
        emit q->currentPageChanged(currentPage);
    }
    updatePrevNext();
}

void QPdfPageNavigationPrivate::updatePrevNext()
{
    Q_Q(QPdfPageNavigation);
    const bool prev = currentPage > 0;
    // With 0 pages this is 0 < -1 and with 1 page 0 < 0, so both flags stay false unless there are
    // at least two pages.
    const bool next = currentPage < pageCount - 1;
    if (prev != canGoToPreviousPage) {
        canGoToPreviousPage = prev;
        emit q->canGoToPreviousPageChanged(prev);
    }
    if (next != canGoToNextPage) {
        canGoToNextPage = next;
        emit q->canGoToNextPageChanged(next);
    }
}

QPdfPageNavigation::QPdfPageNavigation(QObject* parent)
    : QObject(*new QPdfPageNavigationPrivate, parent)
{
}

QPdfPageNavigation::~QPdfPageNavigation() = default;

QPdfDocument* QPdfPageNavigation::document() const
{
    Q_D(const QPdfPageNavigation);
    return d->document;
}

void QPdfPageNavigation::setDocument(QPdfDocument* document)
{
    Q_D(QPdfPageNavigation);
    if (d->document == document)
        return;
    // Cuts the old document off, so its status changes no longer reset this position.
    disconnect(d->documentStatusChangedConnection);
    d->document = document;
    emit documentChanged(document);
    if (document) {
        // The connection's context is this object, so it ends with it; the lambda reaches the
        // private part through the captured d.
        d->documentStatusChangedConnection =
            connect(document, &QPdfDocument::statusChanged, this, [d] { d->update(); });
    }
    d->update();
}

int QPdfPageNavigation::currentPage() const
{
    Q_D(const QPdfPageNavigation);
    return d->currentPage;
}

void QPdfPageNavigation::setCurrentPage(int currentPage)
{
    Q_D(QPdfPageNavigation);
    // Because pageCount is 0 until the document is Ready, every page is refused before then.
    if (currentPage < 0 || currentPage >= d->pageCount || currentPage == d->currentPage)
        return;
    d->currentPage = currentPage;
    emit currentPageChanged(currentPage);
    d->updatePrevNext();
}

int QPdfPageNavigation::pageCount() const
{
    Q_D(const QPdfPageNavigation);
    return d->pageCount;
}

bool QPdfPageNavigation::canGoToPreviousPage() const
{
    Q_D(const QPdfPageNavigation);
    return d->canGoToPreviousPage;
}

bool QPdfPageNavigation::canGoToNextPage() const
{
    Q_D(const QPdfPageNavigation);
    return d->canGoToNextPage;
}

void QPdfPageNavigation::goToPreviousPage()
{
    Q_D(QPdfPageNavigation);
    if (d->currentPage > 0)
        setCurrentPage(d->currentPage - 1);
}

void QPdfPageNavigation::goToNextPage()
{
    Q_D(QPdfPageNavigation);
    if (d->currentPage < d->pageCount - 1)
        setCurrentPage(d->currentPage + 1);
}
