// poppler-qt5.h declares members with QLinkedList, which the project-wide
// QT_DISABLE_DEPRECATED_BEFORE hides; this one file lets it through.
#undef QT_DISABLE_DEPRECATED_BEFORE
#define QT_DISABLE_DEPRECATED_BEFORE 0x050E00

#include "fpdfengine.h"

#include "pdf/cpdftextpage.h"
#include "pdf/cpdftextpagefind.h"

#include <poppler-qt5.h>

#include <QIODevice>
#include <QImage>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

namespace {

// Like PDFium's, the last error is set by the calls that fail while opening.
thread_local unsigned long g_lastError = FPDF_ERR_SUCCESS;

void quietPoppler(const QString&, const QVariant&)
{
    // Poppler reports every repair of a damaged file on stderr; the caller
    // learns what matters from the error code.
}

// Reads the caller's file through its block reader, on demand: Poppler
// opens a document with a few small reads and fetches the rest per page.
class FileAccessDevice final : public QIODevice
{
public:
    explicit FileAccessDevice(FPDF_FILEACCESS* file)
        : m_file(file)
    {
    }

    bool isSequential() const override { return false; }

    // The whole file through the block reader, leaving the device's position
    // alone; empty when a read fails or the file is over `limit` bytes.
    QByteArray readAllBlocks(unsigned long limit) const
    {
        if (m_file->m_FileLen > limit)
            return QByteArray();
        QByteArray bytes(static_cast<int>(m_file->m_FileLen), Qt::Uninitialized);
        constexpr unsigned long chunk = 1u << 20;
        for (unsigned long at = 0; at < m_file->m_FileLen; at += chunk) {
            const unsigned long count = qMin(chunk, m_file->m_FileLen - at);
            if (!m_file->m_GetBlock(m_file->m_Param, at, reinterpret_cast<unsigned char*>(bytes.data()) + at, count))
                return QByteArray();
        }
        return bytes;
    }
    qint64 size() const override { return static_cast<qint64>(m_file->m_FileLen); }
    bool readFailed() const { return m_readFailed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 count = qMin(maxSize, size() - at);
        if (count <= 0)
            return 0;
        // A reader that answers success after a short read leaves the rest
        // of the block as zeros, never as stale memory.
        std::memset(data, 0, static_cast<std::size_t>(count));
        if (!m_file->m_GetBlock(m_file->m_Param, static_cast<unsigned long>(at),
                                reinterpret_cast<unsigned char*>(data), static_cast<unsigned long>(count))) {
            m_readFailed = true;
            return -1;
        }
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    FPDF_FILEACCESS* m_file;
    bool m_readFailed = false;
};

// Text pages of recent pages. Building one costs about as much as rendering
// the page, and the word under the pointer is asked at every mouse move.
// The document never changes while open, so a page's text is all the key.
class TextPageCache
{
public:
    const CPDF_TextPage* find(int page)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->page == page) {
                m_entries.splice(m_entries.begin(), m_entries, it);
                return &m_entries.front().text;
            }
        }
        return nullptr;
    }

    void insert(int page, const CPDF_TextPage& text)
    {
        m_entries.push_front({page, text, text.byteSize()});
        m_bytes += m_entries.front().bytes;
        // The newest entry stays even when it alone is over the ceiling.
        while (m_bytes > kCeilingBytes && m_entries.size() > 1) {
            m_bytes -= m_entries.back().bytes;
            m_entries.pop_back();
        }
    }

private:
    // About 25 bytes a character: a hundred dense sheets of 3,000 words.
    static constexpr std::size_t kCeilingBytes = 64u << 20;
    struct Entry
    {
        int page;
        CPDF_TextPage text;
        std::size_t bytes;
    };
    std::list<Entry> m_entries;
    std::size_t m_bytes = 0;
};

CFX_FloatRect toPageSpace(const QRectF& r, double pageHeight)
{
    CFX_FloatRect box;
    box.left = static_cast<float>(r.left());
    box.right = static_cast<float>(r.right());
    box.bottom = static_cast<float>(pageHeight - r.bottom());
    box.top = static_cast<float>(pageHeight - r.top());
    return box;
}

// Poppler's words in its reading order become one character sequence, with
// a generated space where Poppler saw one and "\r\n" at each line end.
CPDF_TextPage buildTextPage(const Poppler::Page& page)
{
    const double height = page.pageSizeF().height();
    std::vector<std::unique_ptr<Poppler::TextBox>> words;
    for (Poppler::TextBox* word : page.textList()) words.emplace_back(word); // owned from here

    std::vector<CPDF_TextPage::Char> chars;
    chars.reserve(words.size() * 8);
    int line = 0;
    auto generate = [&chars, &line](char32_t c) {
        CPDF_TextPage::Char g;
        g.unicode = c;
        if (!chars.empty()) {
            const CFX_FloatRect& before = chars.back().box;
            g.box = {before.right, before.bottom, before.right, before.top};
        }
        g.line = line;
        chars.push_back(g);
    };
    for (std::size_t w = 0; w < words.size(); ++w) {
        const Poppler::TextBox& word = *words[w];
        const QString text = word.text();
        int boxIndex = 0;
        for (int i = 0; i < text.size(); ++i, ++boxIndex) {
            CPDF_TextPage::Char c;
            c.unicode = text.at(i).unicode();
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                c.unicode = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                ++i;
            }
            c.box = toPageSpace(word.charBoundingBox(boxIndex), height);
            c.line = line;
            chars.push_back(c);
        }
        if (w + 1 == words.size())
            break;
        if (word.nextWord() != words[w + 1].get()) {
            generate(U'\r');
            generate(U'\n');
            ++line;
        } else if (word.hasSpaceAfter()) {
            generate(U' ');
        }
    }
    return CPDF_TextPage(std::move(chars));
}

std::u32string fromWideString(FPDF_WIDESTRING s)
{
    if (!s)
        return {};
    int length = 0;
    while (s[length])
        ++length;
    return QString::fromUtf16(s, length).toStdU32String();
}

} // namespace

struct FpdfAvailImpl
{
    FX_FILEAVAIL* fileAvail = nullptr;
    FPDF_FILEACCESS* file = nullptr;
    FpdfDocumentImpl* document = nullptr; // observed, not owned

    bool allDataAvailable(FX_DOWNLOADHINTS* hints) const
    {
        const size_t length = file->m_FileLen;
        if (fileAvail && fileAvail->IsDataAvail && !fileAvail->IsDataAvail(fileAvail, 0, length)) {
            if (hints && hints->AddSegment)
                hints->AddSegment(hints, 0, length);
            return false;
        }
        return true;
    }
};

struct FpdfDocumentImpl
{
    // Declared before the document: Poppler reads through it until the end.
    std::unique_ptr<FileAccessDevice> device;
    std::unique_ptr<Poppler::Document> poppler;
    QByteArray password;
    FpdfAvailImpl* avail = nullptr; // observed, not owned
    TextPageCache textPages;

    // Read-ahead for page-by-page scans (searches): Poppler takes about as
    // long to extract a page's text as to render it, so the pages ahead are
    // extracted at once on several threads. A Poppler document must not be
    // used by two threads at a time, so each helper thread has its own,
    // opened from a copy of the file in memory.
    // A scan misses page after page with nothing in between; the pointer
    // crossing into the next page misses long after the last miss, and gets
    // only its page.
    int lastTextMiss = -2;
    std::chrono::steady_clock::time_point lastTextMissDone;
    QByteArray fileCopy;
    std::vector<std::unique_ptr<Poppler::Document>> helpers;
    bool helpersFailed = false;
};

namespace {

// Helper threads read a copy of the file in memory; a bigger file is not
// copied. Below QByteArray's limit of 2 GiB, with room to spare.
constexpr unsigned long kMaxFileCopyBytes = 1ul << 30;

int helperCount()
{
    return qBound(0, QThread::idealThreadCount() - 1, 7);
}

bool prepareHelpers(FpdfDocumentImpl& document)
{
    const std::size_t wanted = static_cast<std::size_t>(helperCount());
    if (document.helpersFailed)
        return false;
    if (document.helpers.size() >= wanted)
        return true;
    if (document.fileCopy.isEmpty())
        document.fileCopy = document.device->readAllBlocks(kMaxFileCopyBytes);
    if (document.fileCopy.isEmpty()) {
        // Too big to copy (or unreadable): pages are read one at a time.
        document.helpersFailed = true;
        return false;
    }
    while (document.helpers.size() < wanted) {
        std::unique_ptr<Poppler::Document> helper(
            Poppler::Document::loadFromData(document.fileCopy, document.password, document.password));
        if (!helper || helper->isLocked() || helper->numPages() != document.poppler->numPages()) {
            document.helpersFailed = true;
            document.helpers.clear();
            document.fileCopy.clear();
            return false;
        }
        document.helpers.push_back(std::move(helper));
    }
    return true;
}

// Extracts the text of `pages` on this thread with the main document and
// on the helper threads with theirs; built[i] tells whether page i loaded.
std::vector<CPDF_TextPage> extractInParallel(FpdfDocumentImpl& document, const std::vector<int>& pages,
                                             std::vector<char>& built)
{
    std::vector<CPDF_TextPage> results(pages.size());
    built.assign(pages.size(), 0);
    std::atomic<std::size_t> next{0};
    auto work = [&pages, &results, &built, &next](Poppler::Document* source) {
        for (std::size_t i = next++; i < pages.size(); i = next++) {
            std::unique_ptr<Poppler::Page> page(source->page(pages[i]));
            if (page) {
                results[i] = buildTextPage(*page);
                built[i] = 1;
            }
        }
    };
    std::vector<std::unique_ptr<QThread>> threads;
    for (const auto& helper : document.helpers) {
        Poppler::Document* source = helper.get();
        threads.emplace_back(QThread::create([&work, source] { work(source); }));
        threads.back()->start();
    }
    work(document.poppler.get());
    for (const auto& thread : threads)
        thread->wait();
    return results;
}

// On a miss next to the previous miss, extracts a batch of pages ahead in
// the direction of the scan into the cache.
void readAhead(FpdfDocumentImpl& document, int index)
{
    constexpr auto scanGap = std::chrono::milliseconds(20);
    const bool soon = std::chrono::steady_clock::now() - document.lastTextMissDone < scanGap;
    int step = 0;
    if (soon && index == document.lastTextMiss + 1)
        step = 1;
    else if (soon && index == document.lastTextMiss - 1)
        step = -1;
    document.lastTextMiss = index;
    if (step == 0 || !prepareHelpers(document))
        return;
    const int batch = 4 * (helperCount() + 1);
    const int count = document.poppler->numPages();
    std::vector<int> pages;
    for (int page = index; page >= 0 && page < count && int(pages.size()) < batch; page += step) {
        if (!document.textPages.find(page))
            pages.push_back(page);
    }
    if (pages.size() < 2)
        return;
    std::vector<char> built;
    const std::vector<CPDF_TextPage> texts = extractInParallel(document, pages, built);
    // The scan's next miss is just past the batch: it reads ahead again.
    document.lastTextMiss = pages.back();
    // Inserted backwards, so the page asked for ends up most recent.
    for (std::size_t i = pages.size(); i-- > 0;) {
        if (built[i])
            document.textPages.insert(pages[i], texts[i]);
    }
}

} // namespace

struct FpdfPageImpl
{
    FpdfDocumentImpl* document = nullptr;
    int index = -1;
    std::unique_ptr<Poppler::Page> poppler;
};

struct FpdfBitmapImpl
{
    int width = 0;
    int height = 0;
    int stride = 0;
    uchar* buffer = nullptr; // the caller's memory
};

void FPDF_InitLibrary()
{
    Poppler::setDebugErrorFunction(quietPoppler, QVariant());
}

void FPDF_DestroyLibrary()
{
}

unsigned long FPDF_GetLastError()
{
    return g_lastError;
}

FPDF_AVAIL FPDFAvail_Create(FX_FILEAVAIL* file_avail, FPDF_FILEACCESS* file)
{
    if (!file_avail || !file || !file->m_GetBlock)
        return nullptr;
    auto avail = std::make_unique<FpdfAvailImpl>();
    avail->fileAvail = file_avail;
    avail->file = file;
    return avail.release();
}

void FPDFAvail_Destroy(FPDF_AVAIL avail)
{
    if (!avail)
        return;
    if (avail->document)
        avail->document->avail = nullptr;
    delete avail;
}

int FPDFAvail_IsDocAvail(FPDF_AVAIL avail, FX_DOWNLOADHINTS* hints)
{
    if (!avail || avail->file->m_FileLen == 0)
        return PDF_DATA_ERROR;
    return avail->allDataAvailable(hints) ? PDF_DATA_AVAIL : PDF_DATA_NOTAVAIL;
}

FPDF_DOCUMENT FPDFAvail_GetDocument(FPDF_AVAIL avail, FPDF_BYTESTRING password)
{
    if (!avail) {
        g_lastError = FPDF_ERR_UNKNOWN;
        return nullptr;
    }
    if (avail->file->m_FileLen == 0) {
        g_lastError = FPDF_ERR_FORMAT;
        return nullptr;
    }
    auto document = std::make_unique<FpdfDocumentImpl>();
    document->device = std::make_unique<FileAccessDevice>(avail->file);
    document->device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // PDFium tries the one password as user and as owner password.
    const QByteArray pass = password ? QByteArray(password) : QByteArray();
    document->password = pass;
    document->poppler.reset(Poppler::Document::load(document->device.get(), pass, pass));
    if (!document->poppler) {
        g_lastError = document->device->readFailed() ? FPDF_ERR_FILE : FPDF_ERR_FORMAT;
        return nullptr;
    }
    // A locked Poppler document must not be asked for anything else: asking
    // it for its pages crashes.
    if (document->poppler->isLocked()) {
        g_lastError = FPDF_ERR_PASSWORD;
        return nullptr;
    }
    g_lastError = FPDF_ERR_SUCCESS;
    if (avail->document)
        avail->document->avail = nullptr;
    avail->document = document.get();
    document->avail = avail;
    return document.release();
}

int FPDFAvail_IsPageAvail(FPDF_AVAIL avail, int page_index, FX_DOWNLOADHINTS* hints)
{
    if (!avail || !avail->document)
        return PDF_DATA_ERROR;
    if (page_index < 0 || page_index >= avail->document->poppler->numPages())
        return PDF_DATA_ERROR;
    if (!avail->allDataAvailable(hints))
        return PDF_DATA_NOTAVAIL;
    std::unique_ptr<Poppler::Page> page(avail->document->poppler->page(page_index));
    return page ? PDF_DATA_AVAIL : PDF_DATA_ERROR;
}

void FPDF_CloseDocument(FPDF_DOCUMENT document)
{
    if (!document)
        return;
    if (document->avail)
        document->avail->document = nullptr;
    delete document;
}

int FPDF_GetPageCount(FPDF_DOCUMENT document)
{
    return document ? document->poppler->numPages() : 0;
}

int FPDF_GetPageSizeByIndex(FPDF_DOCUMENT document, int page_index, double* width, double* height)
{
    if (!document || !width || !height)
        return 0;
    std::unique_ptr<Poppler::Page> page(document->poppler->page(page_index));
    if (!page)
        return 0;
    const QSizeF size = page->pageSizeF();
    *width = size.width();
    *height = size.height();
    return 1;
}

FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index)
{
    if (!document)
        return nullptr;
    std::unique_ptr<Poppler::Page> poppler(document->poppler->page(page_index));
    if (!poppler)
        return nullptr;
    auto page = std::make_unique<FpdfPageImpl>();
    page->document = document;
    page->index = page_index;
    page->poppler = std::move(poppler);
    return page.release();
}

void FPDF_ClosePage(FPDF_PAGE page)
{
    delete page;
}

FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* first_scan, int stride)
{
    // Only the caller's own memory is drawn into; this layer allocates none.
    if (width <= 0 || height <= 0 || format != FPDFBitmap_BGRA || !first_scan || stride < width * 4)
        return nullptr;
    auto bitmap = std::make_unique<FpdfBitmapImpl>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = stride;
    bitmap->buffer = static_cast<uchar*>(first_scan);
    return bitmap.release();
}

void FPDFBitmap_Destroy(FPDF_BITMAP bitmap)
{
    delete bitmap;
}

namespace {

// Draws a premultiplied image over the bitmap's pixels at `at` (source
// over). The bitmap's pixels are B, G, R, A in memory, not premultiplied:
// QImage::Format_ARGB32 on the little-endian machines this program runs on.
// Most pixels of a page are either untouched or opaque, so they skip the
// arithmetic that QPainter would spend on every one.
void compositeOnto(const FpdfBitmapImpl& bitmap, const QPoint& at, const QImage& source)
{
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(bitmap.buffer + std::ptrdiff_t(at.y() + y) * bitmap.stride) + at.x();
        for (int x = 0; x < image.width(); ++x) {
            const QRgb s = from[x];
            const int alpha = qAlpha(s);
            if (alpha == 0)
                continue;
            if (alpha == 255 || qAlpha(to[x]) == 0) {
                to[x] = qUnpremultiply(s);
                continue;
            }
            const QRgb d = qPremultiply(to[x]);
            const int keep = 255 - alpha;
            auto mix = [keep](int src, int dst) { return src + (dst * keep + 127) / 255; };
            to[x] = qUnpremultiply(qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)),
                                         mix(alpha, qAlpha(d))));
        }
    }
}

} // namespace

void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y, int size_x,
                           int size_y, int rotate, int flags)
{
    if (!bitmap || !page || size_x <= 0 || size_y <= 0)
        return;
    if (rotate < 0 || rotate > 3)
        rotate = 0;
    const QRect target(start_x, start_y, size_x, size_y);
    const QRect visible = target & QRect(0, 0, bitmap->width, bitmap->height);
    if (visible.isEmpty())
        return;

    QSizeF shown = page->poppler->pageSizeF();
    if (rotate % 2)
        shown.transpose();
    if (shown.width() <= 0 || shown.height() <= 0)
        return;
    const double xres = size_x * 72.0 / shown.width();
    const double yres = size_y * 72.0 / shown.height();

    // Render hints belong to Poppler's document; callers serialise renders.
    Poppler::Document& document = *page->document->poppler;
    document.setRenderHint(Poppler::Document::Antialiasing, !(flags & FPDF_RENDER_NO_SMOOTHPATH));
    document.setRenderHint(Poppler::Document::TextAntialiasing, !(flags & FPDF_RENDER_NO_SMOOTHTEXT));
    document.setRenderHint(Poppler::Document::HideAnnotations, !(flags & FPDF_ANNOT));
    // PDFium draws no paper: what the page leaves unpainted keeps the
    // bitmap's own pixels.
    document.setRenderHint(Poppler::Document::IgnorePaperColor, true);

    const QRect slice = visible.translated(-start_x, -start_y);
    QImage image = page->poppler->renderToImage(xres, yres, slice.x(), slice.y(), slice.width(), slice.height(),
                                                static_cast<Poppler::Page::Rotation>(rotate));
    if (image.isNull())
        return;
    if (flags & FPDF_GRAYSCALE) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int gray = qGray(line[x]);
                line[x] = qRgba(gray, gray, gray, qAlpha(line[x]));
            }
        }
    }
    compositeOnto(*bitmap, visible.topLeft(), image);
}

FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page)
{
    if (!page)
        return nullptr;
    TextPageCache& cache = page->document->textPages;
    if (const CPDF_TextPage* cached = cache.find(page->index))
        return new CPDF_TextPage(*cached);
    readAhead(*page->document, page->index);
    const CPDF_TextPage* cached = cache.find(page->index);
    if (!cached) {
        cache.insert(page->index, buildTextPage(*page->poppler));
        cached = cache.find(page->index);
    }
    page->document->lastTextMissDone = std::chrono::steady_clock::now();
    return new CPDF_TextPage(*cached);
}

void FPDFText_ClosePage(FPDF_TEXTPAGE text_page)
{
    delete text_page;
}

int FPDFText_CountChars(FPDF_TEXTPAGE text_page)
{
    return text_page ? text_page->CountChars() : -1;
}

unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE text_page, int index)
{
    return text_page ? static_cast<unsigned int>(text_page->GetUnicode(index)) : 0;
}

int FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE text_page, double x, double y, double xTolerance, double yTolerance)
{
    if (!text_page)
        return -3;
    return text_page->GetIndexAtPos(x, y, xTolerance, yTolerance);
}

CPDF_TextPage* CPDFTextPageFromFPDFTextPage(FPDF_TEXTPAGE text_page)
{
    return text_page;
}

FPDF_SCHHANDLE FPDFText_FindStart(FPDF_TEXTPAGE text_page, FPDF_WIDESTRING findwhat, unsigned long flags,
                                  int start_index)
{
    if (!text_page)
        return nullptr;
    return new CPDF_TextPageFind(*text_page, fromWideString(findwhat), flags, start_index);
}

FPDF_BOOL FPDFText_FindNext(FPDF_SCHHANDLE handle)
{
    return handle && handle->FindNext();
}

int FPDFText_GetSchResultIndex(FPDF_SCHHANDLE handle)
{
    return handle ? handle->GetResultIndex() : 0;
}

int FPDFText_GetSchCount(FPDF_SCHHANDLE handle)
{
    return handle ? handle->GetResultCount() : 0;
}

void FPDFText_FindClose(FPDF_SCHHANDLE handle)
{
    delete handle;
}
