#ifndef NORVANE_TESTS_PDFTESTFILES_H
#define NORVANE_TESTS_PDFTESTFILES_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

// PDF files made on the spot, for the PDF layer's tests and the app's
// schematic tests alike: QPdfWriter places known words at known
// places; a post-pass adds page keys QPdfWriter cannot write (/Rotate,
// /CropBox) and rebuilds the cross-reference table.
namespace PdfTestFiles {

struct Word {
    QString text;
    QPointF baseline; // points from the page's top-left corner, unrotated
    qreal size = 10; // font size in points
};

struct Page {
    QSizeF size{400, 300}; // media box in points
    QList<Word> words;
    int rotate = 0; // /Rotate in degrees
    QRectF cropBox; // in PDF user space (origin bottom-left); null: none
};

// `count` landscape sheets of 50 lines of 14 words (R<n>_<m>, numbered
// through the document) in 8-point type: dense enough that extracting
// their text takes a while. `edit` may change a line's words.
QList<Page>
denseSheets(int count,
            const std::function<void(int page, int line, QStringList& words)>& edit = {});

// count pages of the given size; page i carries the words of texts[i] (when
// there is one) at (40, 60) in 10-point type.
QList<Page> equalPages(int count, const QSizeF& size, const QStringList& texts = {});

// A PDF of the pages, words in "DejaVu Sans".
QByteArray makePdf(const QList<Page>& pages);

// A hand-made one-page PDF (400 by 300 points) drawing `content` with
// Helvetica as /F1, whose ToUnicode map sends each byte code of
// `unicodeOf` to its character; for characters QPdfWriter drops, such as
// the zero width space. `resources` adds entries to the page's resources.
QByteArray makeRawPdf(const QByteArray& content, const QList<QPair<uchar, char32_t>>& unicodeOf,
                      const QByteArray& resources = QByteArray());

// A hand-made PDF of `count` small pages (200 by 100 points) sharing one
// Helvetica font: page i draws the words of words.value(i), or "Sheet" when
// it has none. Quick to write and to open with many thousand pages.
QByteArray manyPagesPdf(int count, const QMap<int, QByteArray>& words = {});

// A PDF 1.5 file of `count` small pages (200 by 100 points, the word
// "Sheet") whose page objects and page-tree nodes sit in compressed object
// streams behind a cross-reference stream: a few bytes of file per page,
// so that a small file holds a very large number of pages.
QByteArray objectStreamPagesPdf(int count);

// `pdf` with an unused string of `bytes` bytes in the dictionary of each of
// its first `pages` pages: opening it reads them all. Some 16 MiB in all
// make an open that goes on after QPdfDocument::load() has returned (it
// waits while an open has read less than 8 MiB) and then ends Ready.
QByteArray paddedPagesPdf(const QByteArray& pdf, int pages, int bytes);

// A one-page PDF (400 by 300 points) whose page is covered by one 8-bit
// gray image of width by height samples; `flate` is its FlateDecode data,
// which may hold fewer samples than declared.
QByteArray makeImagePdf(int width, int height, const QByteArray& flate);

// `data` compressed as a FlateDecode stream holds it.
QByteArray deflate(const QByteArray& data);

// Inserts dictionary entries into the page object of page `index` and
// rebuilds the cross-reference table.
QByteArray addPageKeys(const QByteArray& pdf, int index, const QByteArray& keys);

// `pdf` with `encrypt` (a dictionary, "<< ... >>") as its trailer's
// /Encrypt entry: for security handlers no tool of ours writes.
QByteArray withEncryptEntry(const QByteArray& pdf, const QByteArray& encrypt);

// Writes a fresh cross-reference table and trailer after the objects of pdf.
QByteArray rebuildXref(QByteArray pdf);

// Writes data to dir/name and returns the path.
QString writeFile(const QString& dir, const QString& name, const QByteArray& data);

} // namespace PdfTestFiles

#endif
