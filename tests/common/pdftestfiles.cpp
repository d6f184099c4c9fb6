/*
 * Builds PDF files in memory for tests, along two routes. makePdf draws Page and Word lists with
 * QPdfWriter, then post-edits page dictionaries through addPageKeys. The other builders
 * (makeRawPdf, manyPagesPdf, makeImagePdf) assemble numbered objects as text and finish with
 * rebuildXref, which finds each "N 0 obj" at a line start and appends a fresh classic
 * cross-reference table, trailer and startxref. addPageKeys and paddedPagesPdf insert into the
 * n-th "/Type /Page\n" and rebuild the table each time, so the offsets stay valid for the next
 * search. objectStreamPagesPdf instead records offsets as it writes and emits its own compressed
 * cross-reference stream.
 */
#include "pdftestfiles.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <vector>

namespace PdfTestFiles {

namespace {

// Zero margins and point units make the page's media box exactly page.size, so painter coordinates
// at 72 dpi land on it one to one.
QPageLayout layoutFor(const Page& page)
{
    return QPageLayout(QPageSize(page.size, QPageSize::Point), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

QList<Page> denseSheets(int count,
                        const std::function<void(int page, int line, QStringList& words)>& edit)
{
    QList<Page> pages;
    for (int i = 0; i < count; ++i) {
        Page page;
        // 842 by 595 points is A4 in landscape.
        page.size = QSizeF(842, 595);
        for (int line = 0; line < 50; ++line) {
            QStringList words;
            for (int w = 0; w < 14; ++w)
                words << QStringLiteral("R%1_%2").arg(i * 1000 + line * 14 + w).arg(w % 5);
            if (edit)
                edit(i, line, words);
            page.words << Word{words.join(QLatin1Char(' ')), {20, 20 + line * 11.0}, 8};
        }
        pages << page;
    }
    return pages;
}

QList<Page> equalPages(int count, const QSizeF& size, const QStringList& texts)
{
    QList<Page> pages;
    for (int i = 0; i < count; ++i) {
        Page page;
        page.size = size;
        // Pages past the end of texts, or with an empty entry, stay blank.
        if (i < texts.size() && !texts.at(i).isEmpty())
            page.words = {{texts.at(i), {40, 60}, 10}};
        pages.append(page);
    }
    return pages;
}

QByteArray makePdf(const QList<Page>& pages)
{
    // The inner block ends the painter, writer and buffer before the bytes are edited by the
    // post-pass below.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // painter units are points
        // With an empty list, value(0) yields a default 400 by 300 Page for the first layout.
        writer.setPageLayout(layoutFor(pages.value(0)));
        QPainter painter(&writer);
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                // The layout is set before newPage() so that the new page takes its own size.
                writer.setPageLayout(layoutFor(pages.at(i)));
                writer.newPage();
            }
            for (const Word& word : pages.at(i).words) {
                // At resolution 72 a pixel is a point, so word.size is the type size; fractional
                // sizes round, 10.4 becoming 10.
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(qRound(word.size));
                painter.setFont(font);
                painter.drawText(word.baseline, word.text);
            }
        }
        painter.end();
    }
    // Each page's keys go in separately; every insertion rebuilds the table, so the next page's
    // search and offsets see the edited file.
    for (int i = 0; i < pages.size(); ++i) {
        QByteArray keys;
        if (pages.at(i).rotate != 0)
            keys += "/Rotate " + QByteArray::number(pages.at(i).rotate) + "\n";
        const QRectF crop = pages.at(i).cropBox;
        // QRectF's top is its smaller y, which in bottom-left user space is the lower edge, so
        // QRectF(10, 20, 100, 50) becomes "/CropBox [10 20 110 70]".
        if (!crop.isNull())
            keys += "/CropBox [" + QByteArray::number(crop.left()) + ' '
                    + QByteArray::number(crop.top()) + ' ' + QByteArray::number(crop.right()) + ' '
                    + QByteArray::number(crop.bottom()) + "]\n";
        // If page i's dictionary is not found, addPageKeys returns the bytes unchanged.
        if (!keys.isEmpty())
            bytes = addPageKeys(bytes, i, keys);
    }
    return bytes;
}

QByteArray makeRawPdf(const QByteArray& content, const QList<QPair<uchar, char32_t>>& unicodeOf,
                      const QByteArray& resources)
{
    // One-byte codes from 00 to FF, matching the single-byte string codes the content draws with.
    QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                      "/CMapName /Test def /CMapType 2 def\n"
                      "1 begincodespacerange <00> <FF> endcodespacerange\n";
    cmap += QByteArray::number(unicodeOf.size()) + " beginbfchar\n";
    for (const auto& entry : unicodeOf) {
        // Codes are padded to two hex digits and characters to at least four, so (0x41, U+200B)
        // writes "<41> <200b>".
        cmap += '<' + QByteArray::number(entry.first, 16).rightJustified(2, '0') + "> <"
                + QByteArray::number(static_cast<uint>(entry.second), 16).rightJustified(4, '0')
                + ">\n";
    }
    cmap += "endbfchar\nendcmap CMapName currentdict /CMap defineresource pop end end\n";

    QByteArray pdf = "%PDF-1.4\n";
    pdf += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    pdf += "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n";
    // Objects are numbered 1 to 6 in a fixed layout; `resources` is spliced into the page's
    // /Resources after its /Font entry.
    pdf += "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] /Contents 4 0 R "
           "/Resources << /Font << /F1 5 0 R >> "
           + resources + " >> >>\nendobj\n";
    // /Length counts only `content`; the newline added before "endstream" is outside the stream
    // data.
    pdf += "4 0 obj\n<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
           + "\nendstream\nendobj\n";
    pdf += "5 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode 6 0 R "
           ">>\nendobj\n";
    pdf += "6 0 obj\n<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap
           + "\nendstream\nendobj\n";
    // No trailer is written here, so rebuildXref supplies one that names object 1 as the catalog.
    return rebuildXref(pdf);
}

QByteArray manyPagesPdf(int count, const QMap<int, QByteArray>& words)
{
    // QByteArray results: a string builder would outlive its parts.
    auto text = [](const QByteArray& word) -> QByteArray {
        return "BT /F1 12 Tf 20 40 Td (" + word + ") Tj ET";
    };
    auto stream = [](int object, const QByteArray& content) -> QByteArray {
        return QByteArray::number(object) + " 0 obj\n<< /Length "
               + QByteArray::number(content.size()) + " >>\nstream\n" + content
               + "\nendstream\nendobj\n";
    };
    // 1 catalog, 2 page tree, 3 font, 4 the shared content, pages from 5,
    // the pages' own contents after them.
    constexpr int kFirstPage = 5;
    // With count 3, pages are objects 5 to 7 and their own contents start at 8.
    const int firstContent = kFirstPage + count;
    QByteArray kids;
    for (int i = 0; i < count; ++i)
        kids += QByteArray::number(kFirstPage + i) + " 0 R ";
    QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    pdf += "2 0 obj\n<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count)
           + " >>\nendobj\n";
    pdf += "3 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>\nendobj\n";
    pdf += stream(4, text("Sheet"));
    int ownContent = firstContent;
    for (int i = 0; i < count; ++i) {
        // Pages with words take consecutive content numbers in index order, the rest share object
        // 4; with count 3 and words {1: "A"}, page object 6 uses content 8.
        const int content = words.contains(i) ? ownContent++ : 4;
        pdf += QByteArray::number(kFirstPage + i)
               + " 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents "
               + QByteArray::number(content)
               + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>\nendobj\n";
    }
    ownContent = firstContent;
    // QMap iterates keys in ascending order, the same order the page loop used, so each stream
    // gets the number its page points to.
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        if (it.key() >= 0 && it.key() < count)
            pdf += stream(ownContent++, text(it.value()));
    }
    return rebuildXref(pdf);
}

QByteArray objectStreamPagesPdf(int count)
{
    // 1 catalog, 2 root of the page tree, 3 font, 4 the shared content;
    // then the tree's inner nodes, the pages, the object streams holding
    // both, and last the cross-reference stream.
    constexpr int kFanOut = 1000;
    constexpr int kPerStream = 1000;
    constexpr int kFirstNode = 5;
    // For count 2500: inner nodes 5 to 7, pages 8 to 2507, 2503 packed objects in 3 streams (2508
    // to 2510), the cross-reference stream 2511 and a size of 2512.
    const int nodes = (count + kFanOut - 1) / kFanOut;
    const int firstPage = kFirstNode + nodes;
    const int packed = nodes + count;
    const int firstStream = firstPage + count;
    const int streams = (packed + kPerStream - 1) / kPerStream;
    const int xrefObject = firstStream + streams;
    const int size = xrefObject + 1;

    // Where each object is: type 1 at an offset of the file, type 2 in an
    // object stream at an index.
    std::vector<int> types(std::size_t(size), 0);
    std::vector<qint64> fields(std::size_t(size), 0);
    std::vector<int> indexes(std::size_t(size), 0);

    QByteArray pdf = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
    // The offset is taken before appending, so it points at the object's "N 0 obj" line.
    auto plain = [&](int object, const QByteArray& body) {
        types[std::size_t(object)] = 1;
        fields[std::size_t(object)] = pdf.size();
        pdf += QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray rootKids;
    for (int n = 0; n < nodes; ++n)
        rootKids += QByteArray::number(kFirstNode + n) + " 0 R ";
    plain(1, "<< /Type /Catalog /Pages 2 0 R >>");
    plain(2,
          "<< /Type /Pages /Kids [" + rootKids + "] /Count " + QByteArray::number(count) + " >>");
    plain(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const QByteArray content = "BT /F1 12 Tf 20 40 Td (Sheet) Tj ET";
    plain(4, "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
                 + "\nendstream");

    auto packedBody = [&](int object) -> QByteArray {
        // Numbers below firstPage are inner nodes; node k lists pages k * 1000 up to count, so the
        // last node for 2500 pages has Count 500.
        if (object < firstPage) {
            const int first = (object - kFirstNode) * kFanOut;
            const int last = qMin(count, first + kFanOut);
            QByteArray kids;
            for (int i = first; i < last; ++i)
                kids += QByteArray::number(firstPage + i) + " 0 R ";
            return "<< /Type /Pages /Parent 2 0 R /Kids [" + kids + "] /Count "
                   + QByteArray::number(last - first) + " >>";
        }
        // Page index 1500 lies under the second inner node, object 6.
        const int node = (object - firstPage) / kFanOut;
        return "<< /Type /Page /Parent " + QByteArray::number(kFirstNode + node)
               + " 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Resources << /Font << /F1 3 0 R "
                 ">> >> >>";
    };
    for (int s = 0; s < streams; ++s) {
        // Streams pack consecutive numbers from 5, nodes and then pages, 1000 per stream, the last
        // one shorter.
        const int first = kFirstNode + s * kPerStream;
        const int last = qMin(kFirstNode + packed, first + kPerStream);
        QByteArray header;
        QByteArray bodies;
        for (int object = first; object < last; ++object) {
            // Offsets in the header count from the start of the bodies, which /First places right
            // after the header.
            header += QByteArray::number(object) + ' ' + QByteArray::number(bodies.size()) + ' ';
            bodies += packedBody(object) + '\n';
            types[std::size_t(object)] = 2;
            // For type 2 the field holds the containing stream's number and the third field the
            // object's index within it.
            fields[std::size_t(object)] = firstStream + s;
            indexes[std::size_t(object)] = object - first;
        }
        header += '\n';
        const QByteArray data = deflate(header + bodies);
        plain(firstStream + s,
              "<< /Type /ObjStm /N " + QByteArray::number(last - first) + " /First "
                  + QByteArray::number(header.size()) + " /Filter /FlateDecode /Length "
                  + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream");
    }

    // Entries of 1 + 4 + 2 bytes: type, offset or stream, generation or index.
    const qint64 xrefAt = pdf.size();
    types[std::size_t(xrefObject)] = 1;
    fields[std::size_t(xrefObject)] = xrefAt;
    QByteArray entries;
    entries.reserve(size * 7);
    for (int object = 0; object < size; ++object) {
        const std::size_t o = std::size_t(object);
        // Object 0 gets generation 65535 as the free list's head; other plain objects get
        // generation 0.
        const int third = types[o] == 2 ? indexes[o] : (object == 0 ? 65535 : 0);
        entries += char(types[o]);
        // The field is written big-endian in four bytes.
        for (int shift = 24; shift >= 0; shift -= 8)
            entries += char((fields[o] >> shift) & 0xFF);
        entries += char((third >> 8) & 0xFF);
        entries += char(third & 0xFF);
    }
    const QByteArray xref = deflate(entries);
    pdf += QByteArray::number(xrefObject) + " 0 obj\n<< /Type /XRef /Size "
           + QByteArray::number(size) + " /W [1 4 2] /Root 1 0 R /Filter /FlateDecode /Length "
           + QByteArray::number(xref.size()) + " >>\nstream\n" + xref + "\nendstream\nendobj\n";
    // startxref points at the cross-reference stream object itself.
    pdf += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return pdf;
}

QByteArray paddedPagesPdf(const QByteArray& pdf, int pages, int bytes)
{
    // With bytes 4 the entry reads "/NorvanePad (xxxx)" plus a newline.
    const QByteArray pad = "/NorvanePad (" + QByteArray(bytes, 'x') + ")\n";
    QByteArray padded = pdf;
    for (int i = 0; i < pages; ++i)
        padded = addPageKeys(padded, i, pad);
    return padded;
}

QByteArray makeImagePdf(int width, int height, const QByteArray& flate)
{
    // The cm matrix scales the image's unit square to 400 by 300, covering the page.
    const QByteArray content = "q 400 0 0 300 0 0 cm /Im1 Do Q";
    QByteArray pdf = "%PDF-1.4\n";
    pdf += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    pdf += "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n";
    pdf += "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] /Contents 4 0 R "
           "/Resources << /XObject << /Im1 5 0 R >> >> >>\nendobj\n";
    pdf += "4 0 obj\n<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
           + "\nendstream\nendobj\n";
    pdf += "5 0 obj\n<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(width)
           + " /Height " + QByteArray::number(height)
           + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode /Length "
           + QByteArray::number(flate.size()) + " >>\nstream\n" + flate + "\nendstream\nendobj\n";
    return rebuildXref(pdf);
}

QByteArray deflate(const QByteArray& data)
{
    // qCompress is zlib's format behind a four-byte length of its own.
    return qCompress(data).mid(4);
}

QByteArray addPageKeys(const QByteArray& pdf, int index, const QByteArray& keys)
{
    // The newline keeps "/Type /Pages" from matching, since there an "s" follows "Page".
    static const QByteArray pageType("/Type /Page\n");
    int at = -1;
    // Finds the (index + 1)-th match; if there are fewer pages the input comes back without a
    // rebuild.
    for (int i = 0; i <= index; ++i) {
        at = pdf.indexOf(pageType, at + 1);
        if (at < 0)
            return pdf;
    }
    QByteArray out = pdf;
    // Keys go right after the type entry, inside the page dictionary.
    out.insert(at + pageType.size(), keys);
    return rebuildXref(out);
}

QByteArray rebuildXref(QByteArray pdf)
{
    QByteArray trailer;
    // "\nxref" cannot match "startxref", whose "xref" follows an "s"; the old table, trailer and
    // startxref are cut, keeping the newline before the table.
    const int xrefAt = pdf.lastIndexOf("\nxref");
    if (xrefAt >= 0) {
        const int trailerAt = pdf.indexOf("trailer", xrefAt);
        const int startAt = pdf.indexOf("startxref", trailerAt);
        trailer = pdf.mid(trailerAt, startAt - trailerAt);
        pdf.truncate(xrefAt + 1);
    }
    // "N 0 obj" at the start of a line begins object N.
    std::map<int, int> offsets;
    for (int at = pdf.indexOf(" 0 obj"); at >= 0; at = pdf.indexOf(" 0 obj", at + 1)) {
        int begin = at;
        while (begin > 0 && pdf.at(begin - 1) >= '0' && pdf.at(begin - 1) <= '9')
            --begin;
        // Skips matches with no digits before them and numbers that do not start a line.
        if (begin == at || (begin > 0 && pdf.at(begin - 1) != '\n' && pdf.at(begin - 1) != '\r'))
            continue;
        // For a repeated object number the later offset overwrites the earlier one.
        offsets[pdf.mid(begin, at - begin).toInt()] = begin;
    }
    // The size runs to the highest number found; gaps below it become free entries.
    const int size = offsets.empty() ? 1 : offsets.rbegin()->first + 1;
    const int newXrefAt = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    for (int n = 1; n < size; ++n) {
        const auto found = offsets.find(n);
        if (found == offsets.end())
            pdf += "0000000000 65535 f \n";
        else
            pdf += QByteArray::number(found->second).rightJustified(10, '0') + " 00000 n \n";
    }
    // Inserting keys keeps the objects, so a trailer of QPdfWriter's stays
    // right; hand-made files get one that names object 1 as the catalog.
    if (trailer.isEmpty())
        trailer = "trailer\n<< /Size " + QByteArray::number(size) + " /Root 1 0 R >>\n";
    pdf += trailer;
    pdf += "startxref\n" + QByteArray::number(newXrefAt) + "\n%%EOF\n";
    return pdf;
}

QByteArray withEncryptEntry(const QByteArray& pdf, const QByteArray& encrypt)
{
    // The last trailer is the one readers use; a file with only a cross-reference stream has no
    // "trailer" keyword and comes back unchanged.
    const int trailerAt = pdf.lastIndexOf("trailer");
    const int dictAt = trailerAt < 0 ? -1 : pdf.indexOf("<<", trailerAt);
    if (dictAt < 0)
        return pdf;
    QByteArray out = pdf;
    // The standard security handler derives its key from the file's /ID, so a fixed pair goes in
    // with the entry.
    out.insert(dictAt + 2, " /Encrypt " + encrypt
                               + " /ID [<0123456789ABCDEF0123456789ABCDEF> "
                                 "<0123456789ABCDEF0123456789ABCDEF>] ");
    // The trailer follows the table, so the inserted text moves no offset that the table or
    // startxref records.
    return out;
}

QString writeFile(const QString& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    // An empty path signals a failed open or a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

} // namespace PdfTestFiles
