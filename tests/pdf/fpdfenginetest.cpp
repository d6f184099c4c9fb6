#include "pdf/fpdfengine.h"
#include "pdf/cpdftextpage.h"
#include "pdf/cpdftextpagefind.h"

#include "pdftestfiles.h"
#include "testmain.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <vector>

using namespace PdfTestFiles;

namespace {

// A text page of `text`, each character 10 points wide on one baseline;
// '\r' and '\n' are generated (no extent) and start a new line after '\n'.
CPDF_TextPage textPage(const QString& text)
{
    std::vector<CPDF_TextPage::Char> chars;
    int line = 0;
    float x = 0;
    for (char32_t c : text.toStdU32String()) {
        CPDF_TextPage::Char ch;
        ch.unicode = c;
        ch.line = line;
        const float width = (c == U'\r' || c == U'\n') ? 0 : 10;
        ch.box = {x, 0, x + width, 10};
        x += width;
        chars.push_back(ch);
        if (c == U'\n')
            ++line;
    }
    return CPDF_TextPage(std::move(chars));
}

struct Hit {
    int start;
    int count;
};

QList<int> findAll(const QString& text, const QString& what, unsigned long flags,
                   QList<int>* counts = nullptr)
{
    CPDF_TextPageFind find(textPage(text), what.toStdU32String(), flags, 0);
    QList<int> starts;
    while (find.FindNext()) {
        starts << find.GetResultIndex();
        if (counts)
            *counts << find.GetResultCount();
    }
    return starts;
}

// The file-access record over a byte array, with switches for the failures.
struct MemoryFile {
    QByteArray bytes;
    bool failReads = false;
    // Reads come from the engine's threads too; closed: the owner is done
    // with the file, and a read then would be a read of freed memory.
    std::atomic<int> reads{0};
    std::atomic<bool> closed{false};
    std::atomic<int> readsAfterClose{0};
    bool dataAvailable = true;
    int segmentsAsked = 0;
    FPDF_FILEACCESS access{};
    FX_FILEAVAIL avail{};
    FX_DOWNLOADHINTS hints{};
};

int getBlock(void* param, unsigned long position, unsigned char* buffer, unsigned long size)
{
    auto* file = static_cast<MemoryFile*>(param);
    ++file->reads;
    if (file->closed) {
        ++file->readsAfterClose;
        return 0;
    }
    if (file->failReads || position + size > static_cast<unsigned long>(file->bytes.size()))
        return 0;
    std::memcpy(buffer, file->bytes.constData() + position, size);
    return 1;
}

MemoryFile* g_file = nullptr; // the records carry no parameter of their own

FPDF_BOOL isDataAvail(FX_FILEAVAIL*, size_t, size_t)
{
    return g_file->dataAvailable;
}

void addSegment(FX_DOWNLOADHINTS*, size_t, size_t)
{
    ++g_file->segmentsAsked;
}

// A file of `length` bytes that is a PDF's objects at the start, filler,
// and the PDF's cross-reference table at the end: big without the memory.
struct HugeFile {
    QByteArray head;
    QByteArray tail;
    unsigned long length = 0;
    std::atomic<unsigned long long> bytesRead{0}; // the engine's threads read too
    FPDF_FILEACCESS access{};
    FX_FILEAVAIL avail{};
    FX_DOWNLOADHINTS hints{};
};

int getHugeBlock(void* param, unsigned long position, unsigned char* buffer, unsigned long size)
{
    auto* file = static_cast<HugeFile*>(param);
    if (position > file->length || size > file->length - position)
        return 0;
    file->bytesRead += size;
    // The gap holds one-character tokens: a run of white space would make
    // the parser's look-ahead scan all of it.
    for (unsigned long i = 0; i < size; ++i)
        buffer[i] = (position + i) % 2 ? ' ' : '0';
    const unsigned long headSize = static_cast<unsigned long>(file->head.size());
    if (position < headSize)
        std::memcpy(buffer, file->head.constData() + position, qMin(size, headSize - position));
    const unsigned long tailAt = file->length - static_cast<unsigned long>(file->tail.size());
    const unsigned long end = position + size;
    if (end > tailAt) {
        const unsigned long from = qMax(position, tailAt);
        std::memcpy(buffer + (from - position), file->tail.constData() + (from - tailAt),
                    end - from);
    }
    return 1;
}

FPDF_BOOL hugeDataAvail(FX_FILEAVAIL*, size_t, size_t)
{
    return true;
}

void noSegment(FX_DOWNLOADHINTS*, size_t, size_t) {}

// Moves the cross-reference table of `pdf` to the end of a file of `length`.
void setUpHuge(HugeFile& file, const QByteArray& pdf, unsigned long length)
{
    const int xrefAt = pdf.lastIndexOf("\nxref") + 1;
    const int startAt = pdf.indexOf("startxref", xrefAt);
    file.head = pdf.left(xrefAt);
    const QByteArray table = pdf.mid(xrefAt, startAt - xrefAt);
    const QByteArray tailEnd = "\n%%EOF\n";
    // The offset's own digits count towards where the table starts.
    const int digits = QByteArray::number(static_cast<qulonglong>(length)).size();
    const unsigned long tableAt =
        length - static_cast<unsigned long>(table.size() + 10 + digits + tailEnd.size());
    file.tail = table + "startxref\n"
                + QByteArray::number(static_cast<qulonglong>(tableAt)).rightJustified(digits, '0')
                + tailEnd;
    file.length = length;
    file.access = {length, getHugeBlock, &file};
    file.avail = {1, hugeDataAvail};
    file.hints = {1, noSegment};
}

void setUp(MemoryFile& file, const QByteArray& bytes)
{
    g_file = &file;
    file.bytes = bytes;
    file.access = {static_cast<unsigned long>(bytes.size()), getBlock, &file};
    file.avail = {1, isDataAvail};
    file.hints = {1, addSegment};
}

} // namespace

class FpdfEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void findRules_data();
    void findRules();
    void findStartsAtIndex();
    void indexAtPos_data();
    void indexAtPos();
    void rectArrayMergesLines();
    void pageTextRanges();

    void bitmapRefusesBadBuffers_data();
    void bitmapRefusesBadBuffers();
    void renderKeepsBitmapOutsidePage();
    void renderPausesInsideALargeImage();
    void largeImagesAreDrawnReduced();

    void availabilityNeverSpins();
    void documentErrors_data();
    void documentErrors();
    void pagesOutOfRange();
    void nullHandlesAreHarmless();
    void backgroundAndOnDemandTextAgree_data();
    void backgroundAndOnDemandTextAgree();
    void closeStopsBackgroundWork_data();
    void closeStopsBackgroundWork();
    void filesOver2GiB_data();
    void filesOver2GiB();
    void documentOpensInTheBackground();
    void abandonedOpenStopsReading();

private:
    QTemporaryDir m_dir;
    QByteArray m_pdf;
    QByteArray m_manyPages;
    QByteArray m_densePages;
};

void FpdfEngineTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FPDF_InitLibrary();
    Page page;
    page.words = {{QStringLiteral("INK"), {20, 60}, 40}};
    m_pdf = makePdf({page});

    QList<Page> pages;
    for (int i = 0; i < 24; ++i) {
        Page p;
        p.words = {{QStringLiteral("Page%1 R%2 C%3").arg(i).arg(i * 7).arg(i * 13), {30, 50}},
                   {QStringLiteral("second line %1").arg(i), {30, 80}}};
        p.rotate = (i % 4) * 90;
        pages << p;
    }
    m_manyPages = makePdf(pages);

    // Pages that take a while to extract, so that background work is still
    // running when a test closes the document.
    m_densePages = makePdf(denseSheets(40));
}

void FpdfEngineTest::findRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<int>>("starts");

    const int ww = FPDF_MATCHWHOLEWORD;
    QTest::newRow("hyphen bounds") << "C12-3"
                                   << "C12" << ww << QList<int>{0};
    QTest::newRow("underscore glues") << "C12_3"
                                      << "C12" << ww << QList<int>{};
    QTest::newRow("digits and letters glue") << "C120 XC12 C12x"
                                             << "C12" << ww << QList<int>{};
    QTest::newRow("[ \\ ] ^ ` glue") << "[C12 C12] \\C12 ^C12 `C12"
                                     << "C12" << ww << QList<int>{};
    QTest::newRow("other punctuation bounds") << "(C12) {C12} C12. C12, @C12"
                                              << "C12" << ww << QList<int>{1, 7, 12, 17, 23};
    QTest::newRow("ligature glues") << "\ufb01C12 \ufb00C12"
                                    << "C12" << ww << QList<int>{6};
    QTest::newRow("non-ASCII letter bounds") << "\u00b5C12"
                                             << "C12" << ww << QList<int>{1};
    QTest::newRow("one wide character is a word") << "\u4e2d\u56fd"
                                                  << "\u4e2d" << ww << QList<int>{0};
    QTest::newRow("case ignored") << "C12 c12"
                                  << "c12" << ww << QList<int>{0, 4};
    QTest::newRow("match case") << "C12 c12"
                                << "c12" << (ww | FPDF_MATCHCASE) << QList<int>{4};
    // U+0130 lower-cases to two characters in full; one for one keeps indexes.
    QTest::newRow("folding keeps indexes") << "\u0130\u0130 C12"
                                           << "c12" << ww << QList<int>{3};
    QTest::newRow("part of a word without whole words") << "C120"
                                                        << "C12" << 0 << QList<int>{0};
    QTest::newRow("words across a line break") << "A\r\nB"
                                               << "a b" << ww << QList<int>{0};
    QTest::newRow("words need white space between") << "AB A-B"
                                                    << "A B" << 0 << QList<int>{};
    QTest::newRow("each word whole") << "A Bx A B"
                                     << "A B" << ww << QList<int>{5};
    QTest::newRow("after a failed match") << "C12_ C12"
                                          << "C12" << ww << QList<int>{5};
    QTest::newRow("not overlapping") << "aaaa"
                                     << "aa" << 0 << QList<int>{0, 2};
    QTest::newRow("consecutive") << "aaaa"
                                 << "aa" << FPDF_CONSECUTIVE << QList<int>{0, 1, 2};
    QTest::newRow("nothing to find") << "C12"
                                     << "" << 0 << QList<int>{};
    QTest::newRow("only spaces") << "a b"
                                 << "  " << 0 << QList<int>{};
}

void FpdfEngineTest::findRules()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, flags);
    QFETCH(QList<int>, starts);
    QList<int> counts;
    QCOMPARE(findAll(text, what, static_cast<unsigned long>(flags), &counts), starts);
    // A hit covers the searched text, line breaks between words included.
    for (int i = 0; i < starts.size(); ++i)
        QCOMPARE(textPage(text).GetPageText(starts[i], counts[i]).size(), size_t(counts[i]));
    if (!starts.isEmpty() && what == QLatin1String("a b"))
        QCOMPARE(counts.first(), 4);
}

void FpdfEngineTest::findStartsAtIndex()
{
    const CPDF_TextPage page = textPage(QStringLiteral("K7 K7 K7"));
    CPDF_TextPageFind fromThree(page, U"K7", FPDF_MATCHWHOLEWORD, 3);
    QVERIFY(fromThree.FindNext());
    QCOMPARE(fromThree.GetResultIndex(), 3);
    QCOMPARE(fromThree.GetResultCount(), 2);
    QVERIFY(fromThree.FindNext());
    QCOMPARE(fromThree.GetResultIndex(), 6);
    QVERIFY(!fromThree.FindNext());
    QVERIFY(!fromThree.FindNext());

    CPDF_TextPageFind fromNowhere(page, U"K7", FPDF_MATCHWHOLEWORD, -1);
    QVERIFY(!fromNowhere.FindNext());
}

void FpdfEngineTest::indexAtPos_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("index");
    // Boxes of "ab" at x 0..10 and 10..20, "c" at 100..110, y 0..10; the
    // generated space between them has no extent.
    QTest::newRow("inside") << QPointF(5, 5) << 10.0 << 0;
    QTest::newRow("shared edge: first in order") << QPointF(10, 5) << 10.0 << 0;
    QTest::newRow("right, within") << QPointF(29.5, 5) << 10.0 << 1;
    QTest::newRow("right, beyond") << QPointF(30.5, 5) << 10.0 << -1;
    QTest::newRow("above, within") << QPointF(105, 19.5) << 10.0 << 3;
    QTest::newRow("above, beyond") << QPointF(105, 20.5) << 10.0 << -1;
    QTest::newRow("below, within") << QPointF(17, -9.5) << 10.0 << 1;
    QTest::newRow("nearest wins") << QPointF(92, 5) << 10.0 << 3;
    QTest::newRow("no tolerance") << QPointF(21, 5) << 0.0 << -1;
    QTest::newRow("in between") << QPointF(60, 5) << 10.0 << -1;
}

void FpdfEngineTest::indexAtPos()
{
    QFETCH(QPointF, point);
    QFETCH(double, tolerance);
    QFETCH(int, index);
    std::vector<CPDF_TextPage::Char> chars(4);
    chars[0] = {U'a', {0, 0, 10, 10}, 0};
    chars[1] = {U'b', {10, 0, 20, 10}, 0};
    chars[2] = {U' ', {20, 0, 20, 10}, 0};
    chars[3] = {U'c', {100, 0, 110, 10}, 0};
    const CPDF_TextPage page(chars);
    QCOMPARE(page.GetIndexAtPos(point.x(), point.y(), tolerance, tolerance), index);
}

void FpdfEngineTest::rectArrayMergesLines()
{
    // "AB CD" on line 0 (x 0..50), "EF" on line 1 (restarting at x 70).
    const CPDF_TextPage page = textPage(QStringLiteral("AB CD\r\nEF"));
    const std::vector<CFX_FloatRect> all = page.GetRectArray(0, -1);
    QCOMPARE(all.size(), size_t(2));
    QCOMPARE(all[0].left, 0.f);
    QCOMPARE(all[0].right, 50.f);
    QCOMPARE(all[1].left, 50.f);
    QCOMPARE(all[1].right, 70.f);

    const std::vector<CFX_FloatRect> middle = page.GetRectArray(1, 3); // "B C"
    QCOMPARE(middle.size(), size_t(1));
    QCOMPARE(middle[0].left, 10.f);
    QCOMPARE(middle[0].right, 40.f);

    QVERIFY(page.GetRectArray(5, 2).empty()); // the line break alone
    QVERIFY(page.GetRectArray(-1, 3).empty());
    QVERIFY(page.GetRectArray(9, 1).empty());
}

void FpdfEngineTest::pageTextRanges()
{
    const CPDF_TextPage page = textPage(QStringLiteral("R1201 C12"));
    QCOMPARE(page.CountChars(), 9);
    QVERIFY(page.GetPageText(0, -1) == U"R1201 C12");
    QVERIFY(page.GetPageText(6, 100) == U"C12");
    QVERIFY(page.GetPageText(-1, 2).empty());
    QVERIFY(page.GetPageText(9, 1).empty());
    QVERIFY(page.GetPageText(2, 0).empty());
    QCOMPARE(page.GetUnicode(0), U'R');
    QCOMPARE(page.GetUnicode(9), char32_t(0));
    QCOMPARE(page.GetUnicode(-1), char32_t(0));
}

void FpdfEngineTest::bitmapRefusesBadBuffers_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("buffer");
    QTest::addColumn<int>("stride");
    QTest::addColumn<bool>("made");
    QTest::newRow("good") << 10 << 10 << FPDFBitmap_BGRA << true << 40 << true;
    QTest::newRow("wider stride") << 10 << 10 << FPDFBitmap_BGRA << true << 64 << true;
    QTest::newRow("no buffer") << 10 << 10 << FPDFBitmap_BGRA << false << 40 << false;
    QTest::newRow("zero width") << 0 << 10 << FPDFBitmap_BGRA << true << 40 << false;
    QTest::newRow("negative height") << 10 << -1 << FPDFBitmap_BGRA << true << 40 << false;
    QTest::newRow("BGR") << 10 << 10 << 2 << true << 40 << false;
    QTest::newRow("BGRx") << 10 << 10 << 3 << true << 40 << false;
    QTest::newRow("short stride") << 10 << 10 << FPDFBitmap_BGRA << true << 36 << false;
}

void FpdfEngineTest::bitmapRefusesBadBuffers()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, format);
    QFETCH(bool, buffer);
    QFETCH(int, stride);
    QFETCH(bool, made);
    std::vector<unsigned char> memory(64 * 16);
    FPDF_BITMAP bitmap =
        FPDFBitmap_CreateEx(width, height, format, buffer ? memory.data() : nullptr, stride);
    QCOMPARE(bitmap != nullptr, made);
    FPDFBitmap_Destroy(bitmap);
}

void FpdfEngineTest::renderKeepsBitmapOutsidePage()
{
    MemoryFile file;
    setUp(file, m_pdf);
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    FPDF_PAGE page = FPDF_LoadPage(doc, 0);
    QVERIFY(page);

    // A blue bitmap; the page (400 by 300 points) goes into 200 by 150
    // pixels at (30, 20), partly outside the bitmap's 220 by 160.
    QImage canvas(220, 160, QImage::Format_ARGB32);
    const QRgb blue = qRgba(0, 0, 255, 255);
    canvas.fill(blue);
    FPDF_BITMAP bitmap =
        FPDFBitmap_CreateEx(220, 160, FPDFBitmap_BGRA, canvas.bits(), canvas.bytesPerLine());
    FPDF_RenderPageBitmap(bitmap, page, 30, 20, 200, 150, 0, 0);
    FPDF_RenderPageBitmap(bitmap, page, 30, 20, 0, 150, 0, 0); // refused: nothing happens
    FPDFBitmap_Destroy(bitmap);

    // No paper: the blue stays wherever the page has no ink, inside too.
    QCOMPARE(canvas.pixel(5, 5), blue);
    QCOMPARE(canvas.pixel(215, 155), blue);
    QCOMPARE(canvas.pixel(200, 100), blue);
    // "INK" at 40 points from (20, 60) lands at about (40, 38) to (95, 50).
    int dark = 0;
    int blended = 0;
    for (int y = 20; y < 160; ++y) {
        for (int x = 0; x < 220; ++x) {
            const QRgb p = canvas.pixel(x, y);
            QCOMPARE(qAlpha(p), 255);
            if (qBlue(p) < 40) {
                ++dark;
                QVERIFY(x >= 38 && x <= 100 && y >= 25 && y <= 55);
            } else if (qBlue(p) < 215) {
                ++blended;
            }
        }
    }
    QVERIFY(dark > 100);
    QVERIFY(blended > 10); // antialiased edges mix ink and blue

    FPDF_ClosePage(page);
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);
}

namespace {

// A pause that answers yes once the file has been read `after` more times
// than when it was armed.
struct ReadCountPause : IFSDK_PAUSE {
    MemoryFile* file = nullptr;
    int pauseAt = 0;
    int asks = 0;
};

FPDF_BOOL pauseOnReads(IFSDK_PAUSE* self)
{
    auto* pause = static_cast<ReadCountPause*>(self);
    ++pause->asks;
    return pause->file->reads > pause->pauseAt;
}

} // namespace

void FpdfEngineTest::renderPausesInsideALargeImage()
{
    // 64M samples of flate data, about 64 KiB read in blocks of 1 KiB: one
    // image, one drawing operator, most of the page's time.
    const int width = 4096;
    const int height = 16384;
    MemoryFile file;
    setUp(file, makeImagePdf(width, height, deflate(QByteArray(width * height, '\0'))));
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    FPDF_PAGE page = FPDF_LoadPage(doc, 0);
    QVERIFY(page);

    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 255));
    FPDF_BITMAP bitmap =
        FPDFBitmap_CreateEx(400, 300, FPDFBitmap_BGRA, image.bits(), image.bytesPerLine());
    ReadCountPause pause;
    pause.version = 1;
    pause.NeedToPauseNow = pauseOnReads;
    pause.user = nullptr;
    pause.file = &file;
    pause.pauseAt = file.reads + 12;
    QCOMPARE(FPDF_RenderPageBitmap_Start(bitmap, page, 0, 0, 400, 300, 0, 0, &pause),
             FPDF_RENDER_TOBECONTINUED);
    // Asked while the image was read, it stopped within a few blocks of
    // the answer, long before the image's 64 blocks were read.
    QVERIFY2(file.reads <= pause.pauseAt + 4,
             qPrintable(QString::number(file.reads - pause.pauseAt)));
    QVERIFY(pause.asks > 1);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            QCOMPARE(image.pixel(x, y), qRgba(0, 0, 255, 255)); // untouched
    }

    // Continuing without a pause draws the whole page: the image is black.
    QCOMPARE(FPDF_RenderPage_Continue(page, nullptr), FPDF_RENDER_DONE);
    QCOMPARE(image.pixel(200, 150), qRgba(0, 0, 0, 255));
    QCOMPARE(image.pixel(5, 5), qRgba(0, 0, 0, 255));
    // Done: there is nothing left to continue.
    QCOMPARE(FPDF_RenderPage_Continue(page, nullptr), FPDF_RENDER_FAILED);
    FPDF_RenderPage_Close(page);

    FPDFBitmap_Destroy(bitmap);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::largeImagesAreDrawnReduced()
{
    // More samples than the page shows: read with every other one left
    // out, the picture stays: black on the left, white on the right, a
    // gray square in the middle.
    const int side = 4096;
    QByteArray samples(side * side, '\xff');
    for (int y = 0; y < side; ++y) {
        std::memset(samples.data() + std::size_t(y) * side, 0, side / 2);
        if (y >= side * 3 / 8 && y < side * 5 / 8)
            std::memset(samples.data() + std::size_t(y) * side + side * 3 / 8, 0x80, side / 4);
    }
    MemoryFile file;
    setUp(file, makeImagePdf(side, side, deflate(samples)));
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    FPDF_PAGE page = FPDF_LoadPage(doc, 0);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    FPDF_BITMAP bitmap =
        FPDFBitmap_CreateEx(400, 300, FPDFBitmap_BGRA, image.bits(), image.bytesPerLine());
    FPDF_RenderPageBitmap(bitmap, page, 0, 0, 400, 300, 0, 0);
    QCOMPARE(qGray(image.pixel(50, 50)), 0);
    QVERIFY(qGray(image.pixel(350, 250)) >= 250);
    QVERIFY(qAbs(qGray(image.pixel(180, 150)) - 0x80) <= 2);
    QVERIFY(qAbs(qGray(image.pixel(220, 150)) - 0x80) <= 2);
    QCOMPARE(qAlpha(image.pixel(220, 150)), 255);
    FPDFBitmap_Destroy(bitmap);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::availabilityNeverSpins()
{
    MemoryFile file;
    setUp(file, m_pdf);
    file.dataAvailable = false;
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    QVERIFY(avail);
    QCOMPARE(FPDFAvail_IsDocAvail(avail, &file.hints), PDF_DATA_NOTAVAIL);
    QCOMPARE(file.segmentsAsked, 1);

    file.dataAvailable = true;
    QCOMPARE(FPDFAvail_IsDocAvail(avail, &file.hints), PDF_DATA_AVAIL);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    QCOMPARE(FPDFAvail_IsPageAvail(avail, 0, &file.hints), PDF_DATA_AVAIL);
    QCOMPARE(FPDFAvail_IsPageAvail(avail, 1, &file.hints), PDF_DATA_ERROR);
    QCOMPARE(FPDFAvail_IsPageAvail(avail, -1, &file.hints), PDF_DATA_ERROR);
    file.dataAvailable = false;
    QCOMPARE(FPDFAvail_IsPageAvail(avail, 0, &file.hints), PDF_DATA_NOTAVAIL);

    // Closing the document first leaves the availability without one.
    FPDF_CloseDocument(doc);
    QCOMPARE(FPDFAvail_IsPageAvail(avail, 0, &file.hints), PDF_DATA_ERROR);
    FPDFAvail_Destroy(avail);

    MemoryFile empty;
    setUp(empty, QByteArray());
    avail = FPDFAvail_Create(&empty.avail, &empty.access);
    QCOMPARE(FPDFAvail_IsDocAvail(avail, &empty.hints), PDF_DATA_ERROR);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::documentErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("failReads");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("error");
    QTest::newRow("good") << "generated" << false << QByteArray() << FPDF_ERR_SUCCESS;
    QTest::newRow("reads fail") << "generated" << true << QByteArray() << FPDF_ERR_FILE;
    QTest::newRow("not a PDF") << "garbage" << false << QByteArray() << FPDF_ERR_FORMAT;
    QTest::newRow("empty") << "empty" << false << QByteArray() << FPDF_ERR_FORMAT;
    QTest::newRow("locked") << "userpassword.pdf" << false << QByteArray() << FPDF_ERR_PASSWORD;
    QTest::newRow("wrong password")
        << "userpassword.pdf" << false << QByteArray("nope") << FPDF_ERR_PASSWORD;
    QTest::newRow("user password")
        << "userpassword.pdf" << false << QByteArray("secret") << FPDF_ERR_SUCCESS;
    QTest::newRow("owner password given")
        << "userpassword.pdf" << false << QByteArray("ownerpw") << FPDF_ERR_SUCCESS;
    QTest::newRow("owner password only")
        << "ownerpassword.pdf" << false << QByteArray() << FPDF_ERR_SUCCESS;
}

void FpdfEngineTest::documentErrors()
{
    QFETCH(QString, source);
    QFETCH(bool, failReads);
    QFETCH(QByteArray, password);
    QFETCH(int, error);

    QByteArray bytes;
    if (source == QLatin1String("generated")) {
        bytes = m_pdf;
    } else if (source == QLatin1String("garbage")) {
        bytes = QByteArray(3000, 'x');
    } else if (source != QLatin1String("empty")) {
        QFile fixture(QStringLiteral(NORVANE_PDF_TEST_DATA "/") + source);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        bytes = fixture.readAll();
    }
    MemoryFile file;
    setUp(file, bytes);
    file.failReads = failReads;
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_DOCUMENT doc =
        FPDFAvail_GetDocument(avail, password.isNull() ? nullptr : password.constData());
    QCOMPARE(int(FPDF_GetLastError()), error);
    QCOMPARE(doc != nullptr, error == FPDF_ERR_SUCCESS);
    if (doc)
        QVERIFY(FPDF_GetPageCount(doc) > 0);
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::pagesOutOfRange()
{
    MemoryFile file;
    setUp(file, m_manyPages);
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    QCOMPARE(FPDF_GetPageCount(doc), 24);
    double width = 7;
    double height = 7;
    QCOMPARE(FPDF_GetPageSizeByIndex(doc, 24, &width, &height), 0);
    QCOMPARE(FPDF_GetPageSizeByIndex(doc, -1, &width, &height), 0);
    QCOMPARE(width, 7.0);
    QCOMPARE(FPDF_GetPageSizeByIndex(doc, 1, &width, &height), 1);
    QCOMPARE(width, 300.0); // /Rotate 90 turns the 400 by 300 page
    QCOMPARE(height, 400.0);
    QVERIFY(!FPDF_LoadPage(doc, 24));
    QVERIFY(!FPDF_LoadPage(doc, -1));
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::nullHandlesAreHarmless()
{
    QVERIFY(!FPDFAvail_Create(nullptr, nullptr));
    QCOMPARE(FPDFAvail_IsDocAvail(nullptr, nullptr), PDF_DATA_ERROR);
    QVERIFY(!FPDFAvail_GetDocument(nullptr, nullptr));
    QCOMPARE(FPDFAvail_IsPageAvail(nullptr, 0, nullptr), PDF_DATA_ERROR);
    QCOMPARE(FPDF_GetPageCount(nullptr), 0);
    double w = 0;
    double h = 0;
    QCOMPARE(FPDF_GetPageSizeByIndex(nullptr, 0, &w, &h), 0);
    QVERIFY(!FPDF_LoadPage(nullptr, 0));
    FPDF_RenderPageBitmap(nullptr, nullptr, 0, 0, 10, 10, 0, 0);
    QVERIFY(!FPDFText_LoadPage(nullptr));
    QCOMPARE(FPDFText_CountChars(nullptr), -1);
    QCOMPARE(FPDFText_GetUnicode(nullptr, 0), 0u);
    QVERIFY(FPDFText_GetCharIndexAtPos(nullptr, 0, 0, 10, 10) < 0);
    FPDF_SCHHANDLE find =
        FPDFText_FindStart(nullptr, QStringLiteral("x").utf16(), FPDF_MATCHWHOLEWORD, 0);
    QVERIFY(!find);
    QVERIFY(!FPDFText_FindNext(find));
    QCOMPARE(FPDFText_GetSchResultIndex(find), 0);
    QCOMPARE(FPDFText_GetSchCount(find), 0);
    FPDFText_FindClose(find);
    FPDFText_ClosePage(nullptr);
    FPDF_ClosePage(nullptr);
    FPDF_CloseDocument(nullptr);
    FPDFAvail_Destroy(nullptr);
    FPDFBitmap_Destroy(nullptr);
}

void FpdfEngineTest::backgroundAndOnDemandTextAgree_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("waitForBackground");
    QTest::newRow("scan on demand") << false << false;
    QTest::newRow("asked for while the background builds") << true << false;
    QTest::newRow("built in the background") << true << true;
}

void FpdfEngineTest::backgroundAndOnDemandTextAgree()
{
    // Pages asked for one by one out of order are built on this thread; the
    // other document scans from the front, built as the row says; both must
    // agree character for character and box for box.
    QFETCH(bool, background);
    QFETCH(bool, waitForBackground);
    MemoryFile file;
    setUp(file, m_manyPages);
    FPDF_AVAIL availA = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_AVAIL availB = FPDFAvail_Create(&file.avail, &file.access);
    FPDF_DOCUMENT single = FPDFAvail_GetDocument(availA, nullptr);
    FPDF_DOCUMENT scanned = FPDFAvail_GetDocument(availB, nullptr);
    QVERIFY(single && scanned);

    auto textOf = [](FPDF_DOCUMENT doc, int index) {
        FPDF_PAGE page = FPDF_LoadPage(doc, index);
        FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
        const CPDF_TextPage copy = *CPDFTextPageFromFPDFTextPage(text);
        FPDFText_ClosePage(text);
        FPDF_ClosePage(page);
        return copy;
    };
    if (background)
        FPDFText_LoadAllPagesInBackground(scanned);
    if (waitForBackground) {
        QTRY_COMPARE(FPDFText_CountLoadedPages(scanned), 24);
        // Every page object is read once; the text pages then need no read.
        for (int i = 0; i < 24; ++i)
            FPDF_ClosePage(FPDF_LoadPage(scanned, i));
    }
    const int readsBefore = file.reads;
    std::vector<CPDF_TextPage> scan;
    for (int i = 0; i < 24; ++i)
        scan.push_back(textOf(scanned, i));
    if (waitForBackground)
        QCOMPARE(file.reads.load(), readsBefore);
    QCOMPARE(FPDFText_CountLoadedPages(scanned), 24);
    QCOMPARE(FPDFText_CountLoadedPages(single), 0);

    for (int i :
         {17, 3, 22, 9, 0, 13, 5, 20, 11, 1, 23, 7, 15, 2, 19, 10, 4, 21, 8, 16, 12, 6, 18, 14}) {
        const CPDF_TextPage alone = textOf(single, i);
        const CPDF_TextPage again = textOf(single, i); // from the cache
        QVERIFY(alone.CountChars() > 20);
        QVERIFY(alone.GetAllPageText() == scan[i].GetAllPageText());
        QVERIFY(again.GetAllPageText() == alone.GetAllPageText());
        QVERIFY(QString::fromStdU32String(alone.GetAllPageText())
                    .contains(QStringLiteral("Page%1 R").arg(i)));
        for (int c = 0; c < alone.CountChars(); ++c) {
            const CFX_FloatRect& a = *alone.GetCharBox(c);
            const CFX_FloatRect& b = *scan[i].GetCharBox(c);
            QVERIFY(a.left == b.left && a.right == b.right && a.bottom == b.bottom
                    && a.top == b.top);
        }
    }
    FPDF_CloseDocument(single);
    FPDF_CloseDocument(scanned);
    FPDFAvail_Destroy(availA);
    FPDFAvail_Destroy(availB);
}

void FpdfEngineTest::closeStopsBackgroundWork_data()
{
    QTest::addColumn<int>("pagesBuilt"); // before the close
    QTest::addColumn<bool>("damaged"); // every document rebuilds its cross-reference table
    QTest::newRow("at once") << 0 << false;
    QTest::newRow("after the first page") << 1 << false;
    QTest::newRow("after every page") << 40 << false;
    QTest::newRow("damaged, at once") << 0 << true;
    QTest::newRow("damaged, after the first page") << 1 << true;
}

void FpdfEngineTest::closeStopsBackgroundWork()
{
    // Once closed, the file is the owner's again: no thread may read it.
    QFETCH(int, pagesBuilt);
    QFETCH(bool, damaged);
    QByteArray bytes = m_densePages;
    if (damaged) {
        const int at = bytes.lastIndexOf("startxref\n") + 10;
        bytes.replace(at, bytes.indexOf('\n', at) - at, "17");
    }
    for (int round = 0; round < 3; ++round) {
        MemoryFile file;
        setUp(file, bytes);
        FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
        FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
        QVERIFY(doc);
        // A check that fails returns early: the threads must not outlive
        // the file they read, which lives on this stack.
        auto closeDocument = qScopeGuard([&doc] {
            FPDF_CloseDocument(doc);
            doc = nullptr;
        });
        QCOMPARE(FPDF_GetPageCount(doc), 40);
        const int threadsBefore = TestSupport::threadsNamed("pdf-text");
        FPDFText_LoadAllPagesInBackground(doc);
        FPDFText_LoadAllPagesInBackground(doc); // a second call changes nothing
        // Watched closely: the close should come while the rest is built.
        // Under the sanitizers on a busy machine the pages take long.
        QElapsedTimer waited;
        waited.start();
        while (FPDFText_CountLoadedPages(doc) < pagesBuilt && waited.elapsed() < 120000)
            QThread::usleep(200);
        QVERIFY(FPDFText_CountLoadedPages(doc) >= pagesBuilt);
        closeDocument.dismiss();
        FPDF_CloseDocument(doc);
        file.closed = true;
        // The close joined its threads. One left running would read on
        // until it had built every page, and only then end.
        QTRY_VERIFY(TestSupport::threadsNamed("pdf-text") <= threadsBefore);
        QCOMPARE(file.readsAfterClose.load(), 0);
        FPDFAvail_Destroy(avail);
    }
}

void FpdfEngineTest::filesOver2GiB_data()
{
    QTest::addColumn<qulonglong>("length");
    // As an int, the first length is negative, the second 64 KiB.
    QTest::newRow("2 GiB and a bit") << qulonglong((1ull << 31) + 65536);
    QTest::newRow("4 GiB and a bit") << qulonglong((1ull << 32) + 65536);
}

void FpdfEngineTest::filesOver2GiB()
{
    QFETCH(qulonglong, length);
    HugeFile file;
    setUpHuge(file, m_manyPages, static_cast<unsigned long>(length));
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    QCOMPARE(FPDFAvail_IsDocAvail(avail, &file.hints), PDF_DATA_AVAIL);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    QCOMPARE(FPDF_GetPageCount(doc), 24);

    // A scan from the front, as a search makes, while the background
    // builds the pages from the back.
    FPDFText_LoadAllPagesInBackground(doc);
    for (int i = 0; i < 24; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(doc, i);
        FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
        QVERIFY(text);
        const QString pageText =
            QString::fromStdU32String(CPDFTextPageFromFPDFTextPage(text)->GetAllPageText());
        QVERIFY2(pageText.contains(QStringLiteral("Page%1 R").arg(i)), qPrintable(pageText));
        FPDFText_ClosePage(text);
        FPDF_ClosePage(page);
    }
    // Pages were read where they are; the file was never read whole.
    QVERIFY2(file.bytesRead < 64ull << 20, qPrintable(QString::number(file.bytesRead.load())));
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::documentOpensInTheBackground()
{
    MemoryFile file;
    setUp(file, m_manyPages);
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDFAvail_StartDocument(avail, nullptr, 0);
    QTRY_COMPARE(FPDFAvail_IsDocAvail(avail, &file.hints), PDF_DATA_AVAIL);
    FPDF_DOCUMENT doc = FPDFAvail_GetDocument(avail, nullptr);
    QVERIFY(doc);
    QCOMPARE(int(FPDF_GetLastError()), FPDF_ERR_SUCCESS);
    QCOMPARE(FPDF_GetPageCount(doc), 24);
    // Every page was read there: asking now reads nothing more.
    const int reads = file.reads;
    for (int i = 0; i < 24; ++i)
        QCOMPARE(FPDFAvail_IsPageAvail(avail, i, &file.hints), PDF_DATA_AVAIL);
    QCOMPARE(int(file.reads), reads);
    // Handed over once.
    QVERIFY(!FPDFAvail_GetDocument(avail, nullptr));
    FPDF_CloseDocument(doc);
    FPDFAvail_Destroy(avail);

    // The error of a background open comes with the handing over.
    MemoryFile garbage;
    setUp(garbage, QByteArray(3000, 'x'));
    avail = FPDFAvail_Create(&garbage.avail, &garbage.access);
    FPDFAvail_StartDocument(avail, nullptr, 0);
    QVERIFY(!FPDFAvail_GetDocument(avail, nullptr));
    QCOMPARE(int(FPDF_GetLastError()), FPDF_ERR_FORMAT);
    FPDFAvail_Destroy(avail);
}

void FpdfEngineTest::abandonedOpenStopsReading()
{
    // 3 GiB without a cross-reference table: Poppler reads all of it to
    // find the objects, which takes far longer than this test.
    HugeFile file;
    setUpHuge(file, m_manyPages, 3ul << 30);
    file.tail.fill(' ');
    FPDF_AVAIL avail = FPDFAvail_Create(&file.avail, &file.access);
    FPDFAvail_StartDocument(avail, nullptr, 0);
    QTRY_VERIFY(file.bytesRead > 0);
    QCOMPARE(FPDFAvail_IsDocAvail(avail, &file.hints), PDF_DATA_NOTAVAIL);
    FPDFAvail_Destroy(avail);
    // Given up, not finished: the rest of the file is never read.
    const unsigned long long read = file.bytesRead;
    QVERIFY2(read < file.length / 2, qPrintable(QString::number(read)));
    // Its thread is gone: nothing reads on behind the caller's back.
    QTRY_COMPARE(TestSupport::threadsNamed("pdf-open"), 0);
    QCOMPARE(file.bytesRead.load(), read);
}

NORVANE_TEST_MAIN_WITH(QGuiApplication, FpdfEngineTest)
#include "fpdfenginetest.moc"
