#include "pdfviewfixture.h"

namespace PdfTestFiles {

QList<Page> equalPages(int count, const QSizeF& size, const QStringList& texts)
{
    QList<Page> pages;
    for (int i = 0; i < count; ++i) {
        Page page;
        page.size = size;
        if (i < texts.size() && !texts.at(i).isEmpty())
            page.words = {{texts.at(i), {40, 60}, 10}};
        pages.append(page);
    }
    return pages;
}

} // namespace PdfTestFiles
