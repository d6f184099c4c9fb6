#ifndef NORVANE_TESTS_PDF_PDFVIEWFIXTURE_H
#define NORVANE_TESTS_PDF_PDFVIEWFIXTURE_H

#include "pdftestfiles.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PdfTestFiles {

// count pages of the given size; page i carries the words of texts[i] (when
// there is one) at (40, 60) in 10-point type.
QList<Page> equalPages(int count, const QSizeF& size, const QStringList& texts = {});

} // namespace PdfTestFiles

#endif
