#include "fpdfengine.h"

#include "pdf/cpdftextpage.h"
#include "pdf/cpdftextpagefind.h"
#include "pdf/imagebudget.h"
#include "pdf/textpagestore.h"

// Poppler's core: documents, Splash rendering and the text extractor.
#include <Error.h>
#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Page.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <TextOutputDev.h>
#include <splash/SplashBitmap.h>
// After the above: Dict.h needs Object.h to have been read first.
#include <Array.h>
#include <Dict.h>
#include <Gfx.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Like PDFium's, the last error is set by the calls that fail while opening.
thread_local unsigned long g_lastError = FPDF_ERR_SUCCESS;

void quietPoppler(ErrorCategory, Goffset, const char*)
{
    // Poppler reports every repair of a damaged file on stderr; the caller
    // learns what matters from the error code.
}

// Poppler's input over the caller's file, read on demand through the block
// reader: a document opens with a few small reads and fetches the rest per
// page. Each stream keeps its own position, so copies and sub-streams never
// disturb each other. The background text threads read the same file
// through documents of their own, at the same time: the caller's reader
// allows that (see FPDF_FILEACCESS).
class FileAccessStream final : public BaseSeekInputStream
{
public:
    // `abort`, when given, ends every read once set: a background document
    // that is still opening (a damaged file is scanned whole) stops at once.
    // `bytesRead`, when given, counts what every stream of the document read.
    FileAccessStream(FPDF_FILEACCESS* file, std::shared_ptr<bool> readFailed,
                     const std::atomic<bool>* abort, std::atomic<unsigned long long>* bytesRead,
                     Goffset startA, bool limitedA, Goffset lengthA, Object&& dictA)
        : BaseSeekInputStream(startA, limitedA, lengthA, std::move(dictA))
        , m_file(file)
        , m_readFailed(std::move(readFailed))
        , m_abort(abort)
        , m_bytesRead(bytesRead)
    {
    }

    BaseStream* copy() override
    {
        return new FileAccessStream(m_file, m_readFailed, m_abort, m_bytesRead, start, limited,
                                    length, dict.copy());
    }
    Stream* makeSubStream(Goffset startA, bool limitedA, Goffset lengthA, Object&& dictA) override
    {
        return new FileAccessStream(m_file, m_readFailed, m_abort, m_bytesRead, startA, limitedA,
                                    lengthA, std::move(dictA));
    }

private:
    Goffset currentPos() const override { return m_pos; }
    void setCurrentPos(Goffset offset) override { m_pos = offset; }
    Goffset read(char* buffer, Goffset size) override
    {
        const Goffset total = static_cast<Goffset>(m_file->m_FileLen);
        if (m_pos < 0 || m_pos >= total || size <= 0 || (m_abort && *m_abort))
            return 0;
        const Goffset count = std::min(size, total - m_pos);
        // A reader that answers success after a short read leaves the rest
        // of the block as zeros, never as stale memory.
        std::memset(buffer, 0, static_cast<std::size_t>(count));
        const int ok = m_file->m_GetBlock(m_file->m_Param, static_cast<unsigned long>(m_pos),
                                          reinterpret_cast<unsigned char*>(buffer),
                                          static_cast<unsigned long>(count));
        if (!ok) {
            *m_readFailed = true;
            return 0;
        }
        m_pos += count;
        if (m_bytesRead)
            *m_bytesRead += static_cast<unsigned long long>(count);
        return count;
    }

    FPDF_FILEACCESS* m_file;
    std::shared_ptr<bool> m_readFailed; // of this stream's document only
    const std::atomic<bool>* m_abort;
    std::atomic<unsigned long long>* m_bytesRead;
    Goffset m_pos = 0;
};

std::unique_ptr<PDFDoc> openDocument(BaseStream* stream, const QByteArray& password)
{
    // PDFium tries the one password as user and as owner password.
    std::optional<GooString> pass;
    if (!password.isEmpty())
        pass.emplace(password.constData(), password.size());
    return std::make_unique<PDFDoc>(stream, pass, pass);
}

bool hideAnnotation(Annot*, void*)
{
    return false;
}

// Points, crop box, the page's /Rotate applied.
QSizeF displayedSize(Page& page)
{
    QSizeF size(page.getCropWidth(), page.getCropHeight());
    if (page.getRotate() % 180 != 0)
        size.transpose();
    return size;
}

CPDF_TextPage buildTextPage(PDFDoc& document, int index, const std::atomic<bool>* abort);

CFX_FloatRect toPageSpace(double xMin, double yMin, double xMax, double yMax, double pageHeight)
{
    CFX_FloatRect box;
    box.left = static_cast<float>(xMin);
    box.right = static_cast<float>(xMax);
    box.bottom = static_cast<float>(pageHeight - yMax);
    box.top = static_cast<float>(pageHeight - yMin);
    return box;
}

bool isHyphen(char32_t c)
{
    return c == U'-' || c == 0x00AD || c == 0x2010;
}

// A word's place on its line, whatever the direction of the line: where it
// starts and ends along the line and where its baseline lies across it.
struct WordSpan {
    int rotation;
    double start;
    double end;
    double baseline;
    double fontSize;
};

WordSpan spanOf(const TextWord& word)
{
    double xMin, yMin, xMax, yMax;
    word.getBBox(&xMin, &yMin, &xMax, &yMax);
    WordSpan span{word.getRotation(), xMin, xMax, word.getBaseline(), word.getFontSize()};
    switch (span.rotation) {
    case 1:
        span.start = yMin;
        span.end = yMax;
        break;
    case 2:
        span.start = -xMax;
        span.end = -xMin;
        break;
    case 3:
        span.start = -yMax;
        span.end = -yMin;
        break;
    default:
        break;
    }
    return span;
}

// Whether setting this graphics state can change no text: it holds only
// line, colour-blending and rendering settings, and no font or soft mask.
bool isTextless(const Object& state)
{
    if (!state.isDict())
        return false;
    static const std::array<const char*, 18> keys = {"Type", "LW", "LC", "LJ",  "ML",  "D",
                                                     "RI",   "OP", "op", "OPM", "FL",  "SM",
                                                     "SA",   "BM", "CA", "ca",  "AIS", "TK"};
    const Dict* dict = state.getDict();
    for (int i = 0; i < dict->getLength(); ++i) {
        const char* key = dict->getKey(i);
        const bool known = std::any_of(keys.begin(), keys.end(),
                                       [key](const char* k) { return !std::strcmp(k, key); });
        if (!known && !(!std::strcmp(key, "SMask") && dict->getValNF(i).isName("None")))
            return false;
    }
    return true;
}

// The page's content through the text extractor, as Page::display would run
// it, but with every graphics state that can change no text replaced by an
// empty one. Some producers (Qt, browsers, Cairo) set a graphics state for
// every string they draw, and Poppler looks up some twenty keys each time:
// a tenth of the work on such pages, for nothing the text holds.
void extractText(PDFDoc& document, int index, Page& page, TextOutputDev& output,
                 const std::atomic<bool>* abort)
{
    XRef* xref = document.getXRef();
    Dict* resources = page.getResourceDict();
    Object lighter;
    if (resources) {
        const Object states = resources->lookup("ExtGState");
        if (states.isDict()) {
            auto* replaced = new Dict(xref);
            for (int i = 0; i < states.getDict()->getLength(); ++i) {
                const char* name = states.getDict()->getKey(i);
                if (isTextless(states.getDict()->getVal(i)))
                    replaced->add(name, Object(new Dict(xref)));
                else
                    replaced->add(name, states.getDict()->getValNF(i).copy());
            }
            lighter = Object(resources->copy(xref));
            lighter.getDict()->set("ExtGState", Object(replaced));
        }
    }

    int rotate = page.getRotate() % 360;
    if (rotate < 0)
        rotate += 360;
    PDFRectangle box;
    bool crop = true;
    page.makeBox(72, 72, rotate, false, output.upsideDown(), -1, -1, -1, -1, &box, &crop);
    auto aborted = [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load(); };
    // Annotations are left out, as in PDFium's text page.
    auto gfx = std::make_unique<Gfx>(
        &document, &output, index + 1, lighter.isDict() ? lighter.getDict() : resources, 72, 72,
        &box, crop ? page.getCropBox() : nullptr, rotate, abort ? +aborted : nullptr,
        const_cast<std::atomic<bool>*>(abort));
    Object contents = page.getContents();
    if (!contents.isNull()) {
        gfx->saveState();
        gfx->display(&contents);
        gfx->restoreState();
    }
}

// The page's characters in content-stream order (Poppler's raw order), with
// the characters PDFium generates between its words: one space between
// neighbours on one line that a space or a gap separates, whatever the
// distance (two columns, the cells of a table row); "\r\n" where the text
// moves to another line, except after a hyphen, which joins the two lines.
// An aborted build gives an incomplete page, which the caller drops.
CPDF_TextPage buildTextPage(PDFDoc& document, int index, const std::atomic<bool>* abort)
{
    Page* page = document.getPage(index + 1);
    if (!page)
        return CPDF_TextPage();
    const double height = displayedSize(*page).height();
    TextOutputDev output(nullptr, false, 0, true, false);
    if (!output.isOk())
        return CPDF_TextPage();
    // Like PDFium's text page: the page's own content, no annotations.
    extractText(document, index, *page, output, abort);
    TextPage* text = output.takeText();
    std::vector<CPDF_TextPage::Char> chars;
    {
        const std::unique_ptr<TextWordList> words = text->makeWordList(false);
        const int count = words->getLength();
        chars.reserve(static_cast<std::size_t>(count) * 8);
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
        const TextWord* previous = nullptr;
        WordSpan before{};
        for (int w = 0; w < count; ++w) {
            const TextWord& word = *words->get(w);
            if (word.getLength() == 0)
                continue;
            const WordSpan span = spanOf(word);
            if (previous) {
                const double size = std::max(before.fontSize, span.fontSize);
                const bool sameLine = span.rotation == before.rotation
                                      && std::fabs(span.baseline - before.baseline) < 0.5 * size
                                      && span.start > before.end - 0.5 * size;
                if (!sameLine) {
                    ++line;
                    if (!isHyphen(chars.back().unicode)) {
                        generate(U'\r');
                        generate(U'\n');
                    }
                } else if (previous->getSpaceAfter() || span.start - before.end > 0.1 * size) {
                    generate(U' ');
                }
            }
            for (int i = 0; i < word.getLength(); ++i) {
                CPDF_TextPage::Char c;
                c.unicode = static_cast<char32_t>(*word.getChar(i));
                double xMin, yMin, xMax, yMax;
                word.getCharBBox(i, &xMin, &yMin, &xMax, &yMax);
                c.box = toPageSpace(xMin, yMin, xMax, yMax, height);
                c.line = line;
                chars.push_back(c);
            }
            previous = &word;
            before = span;
        }
    }
    text->decRefCnt();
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

struct FpdfAvailImpl {
    FX_FILEAVAIL* fileAvail = nullptr;
    FPDF_FILEACCESS* file = nullptr;
    FpdfDocumentImpl* document = nullptr; // observed, not owned

    // A document opening on an engine thread (FPDFAvail_StartDocument),
    // owned here until FPDFAvail_GetDocument hands it over. The thread's
    // end is what publishes it: read only once `opener` has finished.
    std::unique_ptr<QThread> opener;
    FpdfDocumentImpl* opening = nullptr;
    unsigned long openError = FPDF_ERR_SUCCESS;
    unsigned long long memoryLimit = 0;
    unsigned long long memoryNeeded = 0;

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

// Splash with a way out. Poppler asks the abort callback only between
// drawing operators, and one image can hold billions of samples (a declared
// 60,000 by 60,000 image, a flate bomb): such an image is read here, row by
// row, asking the pause as it goes, and drawn from every k-th sample in each
// direction, which the page at this size cannot show apart anyway.
class PageRenderer final : public SplashOutputDev
{
public:
    PageRenderer()
        : SplashOutputDev(splashModeXBGR8, 4, false, nullptr)
    {
    }

    // For one render: the caller's pause (null: none) and how many bytes
    // an image may decode to before it is read reduced.
    void begin(IFSDK_PAUSE* pause, qint64 imageBudget)
    {
        m_pause = pause;
        m_paused = false;
        m_imageBudget = imageBudget;
    }

    bool paused()
    {
        if (!m_paused && m_pause && m_pause->NeedToPauseNow && m_pause->NeedToPauseNow(m_pause))
            m_paused = true;
        return m_paused;
    }

    static bool abortCheck(void* renderer)
    {
        return static_cast<PageRenderer*>(renderer)->paused();
    }

    void startPage(int pageNum, GfxState* state, XRef* xref) override
    {
        m_xref = xref;
        SplashOutputDev::startPage(pageNum, state, xref);
    }

    // Once paused, images are skipped: OutputDev's own versions only read
    // past an inline image's data.
    void drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height,
                       bool invert, bool interpolate, bool inlineImg) override
    {
        if (paused())
            OutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate,
                                     inlineImg);
        else
            SplashOutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate,
                                           inlineImg);
    }

    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                   GfxImageColorMap* colorMap, bool interpolate, const int* maskColors,
                   bool inlineImg) override
    {
        if (paused()) {
            OutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors,
                                 inlineImg);
            return;
        }
        const int step =
            ImageBudget::readStep(width, height, colorMap->getNumPixelComps(), m_imageBudget);
        if (step <= 1 || inlineImg || colorMap->getBits() > 8) {
            SplashOutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate,
                                       maskColors, inlineImg);
            return;
        }
        drawReducedImage(state, ref, str, width, height, colorMap, interpolate, maskColors, step);
    }

    void drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                         GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                         int maskWidth, int maskHeight, bool maskInvert,
                         bool maskInterpolate) override
    {
        if (paused())
            return; // never inline
        SplashOutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate,
                                         maskStr, maskWidth, maskHeight, maskInvert,
                                         maskInterpolate);
    }

    void drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                             GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                             int maskWidth, int maskHeight, GfxImageColorMap* maskColorMap,
                             bool maskInterpolate) override
    {
        if (paused())
            return; // never inline
        SplashOutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate,
                                             maskStr, maskWidth, maskHeight, maskColorMap,
                                             maskInterpolate);
    }

private:
    void drawReducedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                          GfxImageColorMap* colorMap, bool interpolate, const int* maskColors,
                          int step)
    {
        const int reducedWidth = (width + step - 1) / step;
        const int reducedHeight = (height + step - 1) / step;
        const int comps = colorMap->getNumPixelComps();
        const int bits = colorMap->getBits();
        // One byte a sample, each keeping its value: the colour map below
        // reads 8 bits with the decode range stretched to match.
        std::vector<char> samples(
            std::size_t(reducedWidth) * std::size_t(reducedHeight) * std::size_t(comps), 0);
        ImageStream rows(str, width, comps, bits);
        rows.reset();
        constexpr int kRowsBetweenAsks = 64;
        for (int y = 0; y < height; ++y) {
            if ((y % kRowsBetweenAsks == 0 && paused()) || str->lookChar() == EOF)
                break;
            if (y % step != 0) {
                rows.skipLine();
                continue;
            }
            const unsigned char* line = rows.getLine();
            if (!line)
                break;
            char* to = samples.data()
                       + std::size_t(y / step) * std::size_t(reducedWidth) * std::size_t(comps);
            for (int x = 0; x < reducedWidth; ++x)
                std::memcpy(to + std::size_t(x) * comps, line + std::size_t(x) * step * comps,
                            std::size_t(comps));
        }
        rows.close();
        if (paused())
            return;

        const double stretch = 255.0 / double((1 << bits) - 1);
        Object decode(new Array(m_xref));
        for (int i = 0; i < comps; ++i) {
            const double low = colorMap->getDecodeLow(i);
            decode.arrayAdd(Object(low));
            decode.arrayAdd(Object(low + (colorMap->getDecodeHigh(i) - low) * stretch));
        }
        GfxImageColorMap reducedMap(8, &decode, colorMap->getColorSpace()->copy());
        if (!reducedMap.isOk())
            return;
        MemStream reduced(samples.data(), 0, Goffset(samples.size()), Object(objNull));
        SplashOutputDev::drawImage(state, ref, &reduced, reducedWidth, reducedHeight, &reducedMap,
                                   interpolate, maskColors, false);
    }

    IFSDK_PAUSE* m_pause = nullptr;
    bool m_paused = false;
    qint64 m_imageBudget = std::numeric_limits<qint64>::max();
    XRef* m_xref = nullptr;
};

struct FpdfDocumentImpl {
    FPDF_FILEACCESS* file = nullptr;
    // Set to end the reads of an open that is given up (FPDFAvail_Destroy).
    std::atomic<bool> abandonOpen{false};
    // What opening it read and how many pages it has walked, for
    // FPDFAvail_StartDocument's wait.
    std::atomic<unsigned long long> bytesRead{0};
    std::atomic<int> pagesWalked{0};
    // What the open may keep (0: no limit) and would keep, by its page count.
    unsigned long long memoryLimit = 0;
    unsigned long long memoryNeeded = 0;
    // Every page's displayed size, read once while walking the pages
    // (invalid for a page that does not load); empty when not walked.
    std::vector<QSizeF> pageSizes;
    std::unique_ptr<PDFDoc> poppler;
    QByteArray password;
    FpdfAvailImpl* avail = nullptr; // observed, not owned

    // One renderer for every page, as Poppler's own tools keep one: its
    // fonts and glyphs stay loaded from page to page. Made again when text
    // antialiasing changes, which its font engine fixes at the start.
    std::unique_ptr<PageRenderer> splash;
    bool splashTextAntialias = true;

    // Last, so that its threads, which read the file, stop first.
    std::unique_ptr<TextPageStore> textPages;
};

namespace {

// A Poppler document must not be used by two threads at a time, so each
// background thread opens one of its own over the same file. Poppler's
// shared state (GlobalParams) guards itself.
int backgroundThreadCount()
{
    return qBound(1, QThread::idealThreadCount() - 1, 7);
}

std::unique_ptr<PDFDoc> openOwnDocument(FPDF_FILEACCESS* file, const QByteArray& password,
                                        int pageCount, const std::atomic<bool>& abort)
{
    auto* stream =
        new FileAccessStream(file, std::make_shared<bool>(false), &abort, nullptr, 0, false,
                             static_cast<Goffset>(file->m_FileLen), Object(objNull));
    std::unique_ptr<PDFDoc> document = openDocument(stream, password);
    if (!document->isOk() || document->getNumPages() != pageCount)
        return nullptr;
    return document;
}

} // namespace

// A render begun by FPDF_RenderPageBitmap_Start and not yet done.
struct ProgressiveRender {
    FpdfBitmapImpl* bitmap = nullptr;
    QRect target;
    int rotate = 0;
    int flags = 0;
};

struct FpdfPageImpl {
    FpdfDocumentImpl* document = nullptr;
    int index = -1;
    Page* poppler = nullptr; // owned by the document
    std::optional<ProgressiveRender> progressive;
};

struct FpdfBitmapImpl {
    int width = 0;
    int height = 0;
    int stride = 0;
    uchar* buffer = nullptr; // the caller's memory
};

void FPDF_InitLibrary()
{
    // Poppler's process-wide state is set up once and kept until exit: it
    // must not change under another document's background threads.
    static const bool done = [] {
        setErrorCallback(quietPoppler);
        if (!globalParams)
            globalParams = std::make_unique<GlobalParams>();
        return true;
    }();
    Q_UNUSED(done)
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
    if (avail->opener) {
        // The open ends at its next read.
        if (avail->opening)
            avail->opening->abandonOpen = true;
        avail->opener->wait();
        delete avail->opening;
    }
    if (avail->document)
        avail->document->avail = nullptr;
    delete avail;
}

int FPDFAvail_IsDocAvail(FPDF_AVAIL avail, FX_DOWNLOADHINTS* hints)
{
    if (!avail || avail->file->m_FileLen == 0)
        return PDF_DATA_ERROR;
    if (avail->opener && !avail->opener->isFinished())
        return PDF_DATA_NOTAVAIL;
    return avail->allDataAvailable(hints) ? PDF_DATA_AVAIL : PDF_DATA_NOTAVAIL;
}

namespace {

// A file locked by a security handler Poppler does not have, or by a version
// of the standard one it cannot read: Poppler refuses the first like one
// locked by a password; tell the two apart, as PDFium does.
bool hasUnsupportedSecurity(PDFDoc& document)
{
    XRef* xref = document.getXRef();
    if (!xref || !xref->getTrailerDict()->isDict())
        return false;
    const Object encrypt = xref->getTrailerDict()->dictLookup("Encrypt");
    if (!encrypt.isDict())
        return false;
    if (!encrypt.dictLookup("Filter").isName("Standard"))
        return true;
    const Object version = encrypt.dictLookup("V");
    const Object revision = encrypt.dictLookup("R");
    const int v = version.isInt() ? version.getInt() : 0;
    const int r = revision.isInt() ? revision.getInt() : 0;
    const bool known = (v == 1 || v == 2 || v == 4 || v == 5) && r >= 2 && r <= 6;
    return !known;
}

// Pages with more than this are not read ahead for their text: each
// background thread's document would keep every page of its own.
constexpr int kBackgroundTextPageLimit = 5000;

// What an open document keeps for each page, measured (bench_pdfmanypages)
// over files of 10,000 to 1,000,000 pages: Poppler's page objects and cross-
// reference entries, the page's size, its slot in the text store and the
// view's layout of it. A background text thread's document keeps its pages
// too.
constexpr unsigned long long kBytesPerPage = 2048;
constexpr unsigned long long kBytesPerOpen = 8 << 20;

unsigned long long memoryNeededFor(int pageCount)
{
    const unsigned long long pages = static_cast<unsigned long long>(std::max(pageCount, 0));
    const unsigned long long copies =
        1 + (pageCount <= kBackgroundTextPageLimit ? backgroundThreadCount() : 0);
    return kBytesPerOpen + pages * kBytesPerPage * copies;
}

// Opens the caller's file into `document`; the error as FPDF_GetLastError
// gives it. `walkPages` reads every page's dictionary too, so that the
// caller's availability questions afterwards cost nothing.
unsigned long openInto(FpdfDocumentImpl& document, bool walkPages)
{
    auto readFailed = std::make_shared<bool>(false);
    auto* stream = new FileAccessStream(
        document.file, readFailed, &document.abandonOpen, &document.bytesRead, 0, false,
        static_cast<Goffset>(document.file->m_FileLen), Object(objNull));
    document.poppler = openDocument(stream, document.password);
    if (!document.poppler->isOk()) {
        if (*readFailed)
            return FPDF_ERR_FILE;
        if (document.poppler->getErrorCode() == errEncrypted)
            return hasUnsupportedSecurity(*document.poppler) ? FPDF_ERR_SECURITY
                                                             : FPDF_ERR_PASSWORD;
        return FPDF_ERR_FORMAT;
    }
    // Poppler opens a file of a standard handler version it does not know
    // as if it were not encrypted, and would draw its ciphertext.
    if (hasUnsupportedSecurity(*document.poppler))
        return FPDF_ERR_SECURITY;
    const int pageCount = document.poppler->getNumPages();
    // Refused before its pages are read: a small file can hold a million
    // pages in compressed object streams.
    document.memoryNeeded = memoryNeededFor(pageCount);
    if (document.memoryLimit > 0 && document.memoryNeeded > document.memoryLimit)
        return FPDF_ERR_MEMORY;
    if (walkPages)
        document.pageSizes.reserve(std::size_t(std::max(pageCount, 0)));
    for (int page = 1; walkPages && page <= pageCount && !document.abandonOpen; ++page) {
        Page* walked = document.poppler->getPage(page);
        document.pageSizes.push_back(walked ? displayedSize(*walked) : QSizeF());
        ++document.pagesWalked;
    }
    if (document.abandonOpen)
        return FPDF_ERR_UNKNOWN;
    document.textPages = std::make_unique<TextPageStore>(pageCount);
    return FPDF_ERR_SUCCESS;
}

FPDF_DOCUMENT handOver(FPDF_AVAIL avail, std::unique_ptr<FpdfDocumentImpl> document)
{
    if (avail->document)
        avail->document->avail = nullptr;
    avail->document = document.get();
    document->avail = avail;
    return document.release();
}

} // namespace

void FPDFAvail_StartDocument(FPDF_AVAIL avail, FPDF_BYTESTRING password, unsigned long wait_bytes)
{
    if (!avail || avail->opener || avail->file->m_FileLen == 0)
        return;
    FPDF_InitLibrary();
    auto* document = new FpdfDocumentImpl;
    document->file = avail->file;
    document->password = password ? QByteArray(password) : QByteArray();
    document->memoryLimit = avail->memoryLimit;
    avail->opening = document;
    avail->opener.reset(
        QThread::create([avail, document] { avail->openError = openInto(*document, true); }));
    avail->opener->setObjectName(QStringLiteral("pdf-open"));
    avail->opener->start();
    // An ordinary file is open long before it has read that much. A page
    // walked counts as a read of its own: pages packed in object streams
    // cost little file each, and a file can hold a million of them. A file
    // of some size is also given up to the background after a moment, the
    // most the caller's window may wait (a large cross-reference stream
    // takes long to read); a small one is not: how long its open takes
    // depends on the machine's load, and the caller must find it Ready.
    constexpr unsigned long long kBytesPerPageWalked = 4096;
    constexpr unsigned long kTimedFileBytes = 1ul << 20;
    constexpr int kMostWaitMs = 80;
    constexpr int kLookMs = 5;
    QDeadlineTimer mostWait(kMostWaitMs);
    while (!avail->opener->wait(QDeadlineTimer(kLookMs))) {
        if (document->bytesRead + kBytesPerPageWalked * document->pagesWalked >= wait_bytes)
            return;
        if (avail->file->m_FileLen > kTimedFileBytes && mostWait.hasExpired())
            return;
    }
}

FPDF_DOCUMENT FPDFAvail_GetDocument(FPDF_AVAIL avail, FPDF_BYTESTRING password)
{
    if (!avail) {
        g_lastError = FPDF_ERR_UNKNOWN;
        return nullptr;
    }
    if (avail->opener) {
        // Opened in the background with the password given then.
        avail->opener->wait();
        std::unique_ptr<FpdfDocumentImpl> document(avail->opening);
        avail->opening = nullptr;
        g_lastError = document ? avail->openError : FPDF_ERR_UNKNOWN; // handed over once only
        if (document)
            avail->memoryNeeded = document->memoryNeeded;
        if (g_lastError != FPDF_ERR_SUCCESS)
            return nullptr;
        return handOver(avail, std::move(document));
    }
    if (avail->file->m_FileLen == 0) {
        g_lastError = FPDF_ERR_FORMAT;
        return nullptr;
    }
    FPDF_InitLibrary();
    auto document = std::make_unique<FpdfDocumentImpl>();
    document->file = avail->file;
    document->password = password ? QByteArray(password) : QByteArray();
    document->memoryLimit = avail->memoryLimit;
    g_lastError = openInto(*document, false);
    avail->memoryNeeded = document->memoryNeeded;
    if (g_lastError != FPDF_ERR_SUCCESS)
        return nullptr;
    return handOver(avail, std::move(document));
}

void FPDFAvail_SetMemoryLimit(FPDF_AVAIL avail, unsigned long long bytes)
{
    if (avail)
        avail->memoryLimit = bytes;
}

unsigned long long FPDFAvail_GetMemoryNeeded(FPDF_AVAIL avail)
{
    return avail ? avail->memoryNeeded : 0;
}

int FPDFAvail_IsPageAvail(FPDF_AVAIL avail, int page_index, FX_DOWNLOADHINTS* hints)
{
    if (!avail || !avail->document)
        return PDF_DATA_ERROR;
    FpdfDocumentImpl& document = *avail->document;
    if (page_index < 0 || page_index >= document.poppler->getNumPages())
        return PDF_DATA_ERROR;
    if (!avail->allDataAvailable(hints))
        return PDF_DATA_NOTAVAIL;
    if (!document.pageSizes.empty())
        return document.pageSizes[std::size_t(page_index)].isValid() ? PDF_DATA_AVAIL
                                                                     : PDF_DATA_ERROR;
    return document.poppler->getPage(page_index + 1) ? PDF_DATA_AVAIL : PDF_DATA_ERROR;
}

void FPDF_CloseDocument(FPDF_DOCUMENT document)
{
    if (!document)
        return;
    if (document->avail)
        document->avail->document = nullptr;
    document->textPages->stop();
    delete document;
}

int FPDF_GetPageCount(FPDF_DOCUMENT document)
{
    return document ? document->poppler->getNumPages() : 0;
}

int FPDF_GetPageSizeByIndex(FPDF_DOCUMENT document, int page_index, double* width, double* height)
{
    if (!document || !width || !height)
        return 0;
    QSizeF size;
    if (!document->pageSizes.empty()) {
        // Read while the open walked the pages.
        if (page_index >= 0 && std::size_t(page_index) < document->pageSizes.size())
            size = document->pageSizes[std::size_t(page_index)];
    } else if (Page* page = document->poppler->getPage(page_index + 1)) {
        size = displayedSize(*page);
    }
    if (!size.isValid())
        return 0;
    *width = size.width();
    *height = size.height();
    return 1;
}

FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index)
{
    if (!document)
        return nullptr;
    Page* poppler = document->poppler->getPage(page_index + 1);
    if (!poppler)
        return nullptr;
    auto page = std::make_unique<FpdfPageImpl>();
    page->document = document;
    page->index = page_index;
    page->poppler = poppler;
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

PageRenderer& rendererFor(FpdfDocumentImpl& document, bool textAntialias)
{
    if (!document.splash || document.splashTextAntialias != textAntialias) {
        // No paper: what the page leaves untouched keeps alpha 0 and is
        // skipped, so the bitmap's own pixels show there, as with PDFium.
        document.splash = std::make_unique<PageRenderer>();
        document.splash->setFontAntialias(textAntialias);
        document.splash->setFreeTypeHinting(false, false);
        document.splash->startDoc(document.poppler.get());
        document.splashTextAntialias = textAntialias;
    }
    return *document.splash;
}

// Draws Splash's rendering (colour B, G, R, x in memory, alpha in a plane of
// its own, neither premultiplied) over the bitmap's pixels at `at`, source
// over. The bitmap is B, G, R, A in memory, not premultiplied, as
// QImage::Format_ARGB32 on the little-endian machines this program runs on.
// Untouched pixels are skipped and opaque or over-nothing ones copied, so
// only antialiased edges over earlier drawing need arithmetic.
void compositeOnto(const FpdfBitmapImpl& bitmap, const QPoint& at, const SplashBitmap& source,
                   bool grayscale)
{
    const int width = std::min(source.getWidth(), bitmap.width - at.x());
    const int height = std::min(source.getHeight(), bitmap.height - at.y());
    const unsigned char* colours = source.getDataPtr();
    const unsigned char* alphas = source.getAlphaPtr();
    if (!colours || !alphas)
        return;
    for (int y = 0; y < height; ++y) {
        const QRgb* from =
            reinterpret_cast<const QRgb*>(colours + std::ptrdiff_t(y) * source.getRowSize());
        const unsigned char* alpha = alphas + std::ptrdiff_t(y) * source.getWidth();
        QRgb* to =
            reinterpret_cast<QRgb*>(bitmap.buffer + std::ptrdiff_t(at.y() + y) * bitmap.stride)
            + at.x();
        for (int x = 0; x < width; ++x) {
            const unsigned a = alpha[x];
            if (a == 0)
                continue;
            QRgb s = (from[x] & 0x00FFFFFFu) | (a << 24);
            if (grayscale) {
                const int gray = qGray(s);
                s = qRgba(gray, gray, gray, int(a));
            }
            if (a == 255 || qAlpha(to[x]) == 0) {
                to[x] = s;
                continue;
            }
            const QRgb ps = qPremultiply(s);
            const QRgb d = qPremultiply(to[x]);
            const int keep = 255 - int(a);
            auto mix = [keep](int src, int dst) { return src + (dst * keep + 127) / 255; };
            to[x] = qUnpremultiply(qRgba(mix(qRed(ps), qRed(d)), mix(qGreen(ps), qGreen(d)),
                                         mix(qBlue(ps), qBlue(d)), mix(int(a), qAlpha(d))));
        }
    }
}

} // namespace

namespace {

// Draws the page as the render asks; FPDF_RENDER_TOBECONTINUED when the
// pause stopped it, the bitmap untouched.
int renderPage(FpdfPageImpl& page, const ProgressiveRender& render, IFSDK_PAUSE* pause)
{
    FpdfBitmapImpl& bitmap = *render.bitmap;
    const QRect& target = render.target;
    const QRect visible = target & QRect(0, 0, bitmap.width, bitmap.height);
    if (visible.isEmpty())
        return FPDF_RENDER_DONE;

    QSizeF shown = displayedSize(*page.poppler);
    if (render.rotate % 2)
        shown.transpose();
    if (shown.width() <= 0 || shown.height() <= 0)
        return FPDF_RENDER_FAILED;
    const double xres = target.width() * 72.0 / shown.width();
    const double yres = target.height() * 72.0 / shown.height();

    FpdfDocumentImpl& document = *page.document;
    PageRenderer& output = rendererFor(document, !(render.flags & FPDF_RENDER_NO_SMOOTHTEXT));
    output.setVectorAntialias(!(render.flags & FPDF_RENDER_NO_SMOOTHPATH));
    output.begin(pause, ImageBudget::bytesFor(qint64(visible.width()) * visible.height()));
    document.textPages->beginRender();
    const QRect slice = visible.translated(-target.x(), -target.y());
    document.poppler->displayPageSlice(
        &output, page.index + 1, xres, yres, render.rotate * 90, false, true, false, slice.x(),
        slice.y(), slice.width(), slice.height(), PageRenderer::abortCheck, &output,
        (render.flags & FPDF_ANNOT) ? nullptr : hideAnnotation, nullptr);
    document.textPages->endRender();
    const bool paused = output.paused();
    output.begin(nullptr, std::numeric_limits<qint64>::max());
    if (paused)
        return FPDF_RENDER_TOBECONTINUED;
    const SplashBitmap* result = output.getBitmap();
    if (!result)
        return FPDF_RENDER_FAILED;
    compositeOnto(bitmap, visible.topLeft(), *result, render.flags & FPDF_GRAYSCALE);
    document.textPages->release();
    // Splash draws the next page of the same size into the same memory,
    // which saves touching fresh pages; a page drawn at a high zoom is not
    // kept that way.
    constexpr qint64 kKeptBitmapBytes = 32 << 20;
    if (qint64(result->getRowSize()) * result->getHeight() > kKeptBitmapBytes)
        delete output.takeBitmap();
    return FPDF_RENDER_DONE;
}

} // namespace

void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y, int size_x,
                           int size_y, int rotate, int flags)
{
    FPDF_RenderPageBitmap_Start(bitmap, page, start_x, start_y, size_x, size_y, rotate, flags,
                                nullptr);
    FPDF_RenderPage_Close(page);
}

int FPDF_RenderPageBitmap_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                int size_x, int size_y, int rotate, int flags, IFSDK_PAUSE* pause)
{
    if (!bitmap || !page || size_x <= 0 || size_y <= 0)
        return FPDF_RENDER_FAILED;
    ProgressiveRender render;
    render.bitmap = bitmap;
    render.target = QRect(start_x, start_y, size_x, size_y);
    render.rotate = (rotate < 0 || rotate > 3) ? 0 : rotate;
    render.flags = flags;
    page->progressive = render;
    return FPDF_RenderPage_Continue(page, pause);
}

int FPDF_RenderPage_Continue(FPDF_PAGE page, IFSDK_PAUSE* pause)
{
    if (!page || !page->progressive)
        return FPDF_RENDER_FAILED;
    const int status = renderPage(*page, *page->progressive, pause);
    if (status != FPDF_RENDER_TOBECONTINUED)
        page->progressive.reset();
    return status;
}

void FPDF_RenderPage_Close(FPDF_PAGE page)
{
    if (page)
        page->progressive.reset();
}

FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page)
{
    if (!page)
        return nullptr;
    PDFDoc& document = *page->document->poppler;
    return new CPDF_TextPage(page->document->textPages->get(
        page->index, [&document](int index) { return buildTextPage(document, index, nullptr); }));
}

FPDF_TEXTPAGE FPDFText_LoadPageUnlessCancelled(FPDF_PAGE page, const std::atomic<bool>* cancelled)
{
    if (!page)
        return nullptr;
    PDFDoc& document = *page->document->poppler;
    CPDF_TextPage text = page->document->textPages->get(
        page->index,
        [&document, cancelled](int index) { return buildTextPage(document, index, cancelled); },
        cancelled);
    if (cancelled && *cancelled)
        return nullptr;
    return new CPDF_TextPage(std::move(text));
}

void FPDFText_LoadAllPagesInBackground(FPDF_DOCUMENT document)
{
    if (!document)
        return;
    FPDF_FILEACCESS* file = document->file;
    const QByteArray password = document->password;
    const int pageCount = document->poppler->getNumPages();
    if (pageCount > kBackgroundTextPageLimit)
        return;
    auto open = [file, password,
                 pageCount](const std::atomic<bool>& abort) -> TextPageStore::Builder {
        std::shared_ptr<PDFDoc> own = openOwnDocument(file, password, pageCount, abort);
        if (!own)
            return {};
        return [own, &abort](int page) { return buildTextPage(*own, page, &abort); };
    };
    document->textPages->startBackground(backgroundThreadCount(), open);
}

FPDF_TEXTPAGE FPDFText_LoadPageIfBuilt(FPDF_DOCUMENT document, int page_index)
{
    if (!document || !document->textPages)
        return nullptr;
    std::optional<CPDF_TextPage> built = document->textPages->peek(page_index);
    return built ? new CPDF_TextPage(std::move(*built)) : nullptr;
}

int FPDFText_CountLoadedPages(FPDF_DOCUMENT document)
{
    return document ? document->textPages->countBuilt() : 0;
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

int FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE text_page, double x, double y, double xTolerance,
                               double yTolerance)
{
    if (!text_page)
        return -3;
    return text_page->GetIndexAtPos(x, y, xTolerance, yTolerance);
}

CPDF_TextPage* CPDFTextPageFromFPDFTextPage(FPDF_TEXTPAGE text_page)
{
    return text_page;
}

FPDF_SCHHANDLE FPDFText_FindStart(FPDF_TEXTPAGE text_page, FPDF_WIDESTRING findwhat,
                                  unsigned long flags, int start_index)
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
