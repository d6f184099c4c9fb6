#include "qpdfdocument.h"

#include "pdf/cpdftextpage.h"
#include "pdf/fpdfengine.h"

#include "core/memorybudget.h"

#include <QFile>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The engine answers "not yet available" only while data is missing, which
// cannot change while we wait on a local file; ask a few times, then give up.
constexpr int kMaxPageAvailAsks = 8;

// A file opens on the engine's thread. load() waits while the open has read
// less than this, which an ordinary file needs to open (it reads its
// cross-reference table and its page dictionaries, some 10 to 100 KiB), and
// returns with it Ready; an open that reads more (a damaged file scanned
// whole, a huge one) leaves the document Loading, looked at again every
// kOpenPollMs.
constexpr unsigned long kOpenWaitBytes = 8ul << 20;
constexpr int kOpenPollMs = 20;

// Word characters for double-click selection: ASCII letters, digits and
// '_'; every other ASCII character is a boundary; beyond ASCII only the zero
// width space is.
bool FindMultipleClickBoundary(bool word, QChar c)
{
    const ushort u = c.unicode();
    if (!word)
        return u == '\n';
    if (u >= 128)
        return u == 0x200B;
    const bool wordChar =
        (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
    return !wordChar;
}

// A code point of the engine as one QChar for the boundary test; characters
// beyond the BMP are letters of some script and belong to the word.
QChar charOf(unsigned int ucs4)
{
    return ucs4 > 0xFFFF ? QChar(u'x') : QChar(static_cast<ushort>(ucs4));
}

// A page and its text page, open for one text operation.
class TextPageScope
{
public:
    // With `cancelled`, the text page is given up once it is set.
    TextPageScope(FPDF_DOCUMENT document, int page, const std::atomic<bool>* cancelled = nullptr)
    {
        if (!document)
            return;
        m_page = FPDF_LoadPage(document, page);
        if (m_page)
            m_text = cancelled ? FPDFText_LoadPageUnlessCancelled(m_page, cancelled)
                               : FPDFText_LoadPage(m_page);
    }
    ~TextPageScope()
    {
        if (m_text)
            FPDFText_ClosePage(m_text);
        if (m_page)
            FPDF_ClosePage(m_page);
    }
    FPDF_TEXTPAGE text() const { return m_text; }

private:
    Q_DISABLE_COPY(TextPageScope)
    FPDF_PAGE m_page = nullptr;
    FPDF_TEXTPAGE m_text = nullptr;
};

// The word of the text page at a point in page space, as pageGetTextAt.
QPdfDocument::TextSelection wordAt(FPDF_TEXTPAGE text, int page, const QPoint& pos)
{
    if (!text)
        return QPdfDocument::TextSelection();
    const int index = FPDFText_GetCharIndexAtPos(text, pos.x(), pos.y(), 10.0, 10.0);
    if (index < 0)
        return QPdfDocument::TextSelection();

    auto isBoundary = [text](int i) {
        return FindMultipleClickBoundary(true, charOf(FPDFText_GetUnicode(text, i)));
    };
    int start = 0;
    for (int i = index; i >= 0; --i) {
        if (isBoundary(i)) {
            start = i > 0 ? i + 1 : 0;
            break;
        }
    }
    // Past the last character the engine reads 0, a boundary, so the end
    // never runs beyond the page.
    const int total = FPDFText_CountChars(text);
    int end = index + 1;
    while (end < total && !isBoundary(end))
        ++end;
    return {page, start, end};
}

// The rectangles of a range of the text page, top-left page points.
QVector<QRectF> rectsOf(FPDF_TEXTPAGE text, qreal pageHeight, int start, int count)
{
    QVector<QRectF> rects;
    if (!text)
        return rects;
    for (const CFX_FloatRect& r : CPDFTextPageFromFPDFTextPage(text)->GetRectArray(start, count))
        rects.append(QRectF(r.left, pageHeight - r.top, r.right - r.left, r.top - r.bottom));
    return rects;
}

// A text page read already, taken without the document's lock.
class BuiltTextPage
{
public:
    BuiltTextPage(FPDF_DOCUMENT document, int page)
        : m_text(FPDFText_LoadPageIfBuilt(document, page))
    {
    }
    ~BuiltTextPage()
    {
        if (m_text)
            FPDFText_ClosePage(m_text);
    }
    FPDF_TEXTPAGE text() const { return m_text; }

private:
    Q_DISABLE_COPY(BuiltTextPage)
    FPDF_TEXTPAGE m_text;
};

} // namespace

// The three records the engine's availability interface reads are base
// classes, so each callback gets back to this object from its record.
//
// Every engine call on the open document is made with `mutex` held (see the
// engine's header); status, page count and page sizes are kept here and
// answered without it, so that the view's layout never waits for a render.
class QPdfDocumentPrivate : public FPDF_FILEACCESS, public FX_FILEAVAIL, public FX_DOWNLOADHINTS
{
public:
    explicit QPdfDocumentPrivate(QPdfDocument* q);

    void load(std::unique_ptr<QFile> file);
    void initiateAsyncLoadWithTotalSizeKnown(quint64 totalSize);
    void checkComplete();
    void tryLoadDocument();
    void updateLastError();
    void setStatus(QPdfDocument::Status status);
    // Lets go of the file and of an open still under way on it.
    void releaseFile();
    // First whole-word hit on one page, or no selection.
    QPdfDocument::TextSelection findOnPage(int page, const QString& text,
                                           const std::atomic<bool>* cancelled) const;
    // The hits on the first `count` pages: with `once`, the last page's first
    // hit searching backwards, else each page's from `firstPage` on. The lock
    // is taken for one page at a time, so renders go between; nothing when
    // the document closes meanwhile.
    std::optional<QList<QPdfDocument::TextSelection>>
    findPages(const QString& text, bool once, int firstPage, int count,
              const std::atomic<bool>* cancelled = nullptr) const;
    quint64 startFind(const QString& text, bool once, int firstPage);
    // Abandons the running search; it ends on its own thread, joined later.
    void cancelFinder();
    // Abandons every search and waits for them to end: before the document
    // they read closes.
    void joinFinders();
    // Has the page's text read on the reader's thread, then pageTextRead.
    void readTextLater(int page);
    void stopReader();

    static int fpdf_GetBlock(void* param, unsigned long position, unsigned char* buffer,
                             unsigned long size);
    static FPDF_BOOL fpdf_IsDataAvail(FX_FILEAVAIL* record, size_t offset, size_t size);
    static void fpdf_AddSegment(FX_DOWNLOADHINTS* record, size_t offset, size_t size);

    QPdfDocument* q;
    // Standard, like the engine's and the render worker's locks, so that
    // ThreadSanitizer sees them all; not recursive: no call made with it
    // held takes it again.
    mutable std::mutex mutex;
    // Set while close() waits for the lock: a render on another thread
    // gives up rather than hold the closing document.
    std::atomic<bool> closing{false};
    FPDF_AVAIL avail = nullptr;
    FPDF_DOCUMENT doc = nullptr;
    bool loadComplete = false;
    std::unique_ptr<QFile> file;
    int fileHandle = -1;
    QByteArray password;
    // Read by a renderer on another thread.
    std::atomic<QPdfDocument::Status> status{QPdfDocument::Null};
    QPdfDocument::DocumentError lastError = QPdfDocument::NoError;
    qint64 memoryBudget = Util::memoryBudget();
    qint64 memoryNeeded = 0;
    QVector<QSizeF> pageSizes;
    QTimer* openPoll = nullptr;
    // The search running on a thread of its own; it takes the lock for one
    // page at a time, so renders and the view's text calls go between.
    std::unique_ptr<QThread> finder;
    std::shared_ptr<std::atomic<bool>> findCancelled;
    // Searches abandoned for a newer one, still ending on their threads.
    std::vector<std::unique_ptr<QThread>> oldFinders;
    quint64 lastFindId = 0;
    // Reads the texts the GUI thread asked for and found not read yet, the
    // latest asked first; runs while there are any.
    std::mutex readerMutex;
    std::vector<int> pagesToRead;
    std::unique_ptr<QThread> reader;
    bool readerRunning = false;
    bool stopReading = false;
};

QPdfDocumentPrivate::QPdfDocumentPrivate(QPdfDocument* q)
    : q(q)
{
    m_FileLen = 0;
    m_GetBlock = fpdf_GetBlock;
    m_Param = this;
    FX_FILEAVAIL::version = 1;
    IsDataAvail = fpdf_IsDataAvail;
    FX_DOWNLOADHINTS::version = 1;
    AddSegment = fpdf_AddSegment;
    openPoll = new QTimer(q);
    openPoll->setSingleShot(true);
    openPoll->setInterval(kOpenPollMs);
    QObject::connect(openPoll, &QTimer::timeout, q, [this] { checkComplete(); });
}

int QPdfDocumentPrivate::fpdf_GetBlock(void* param, unsigned long position, unsigned char* buffer,
                                       unsigned long size)
{
    // The engine's text threads read too, at the same time: a read at a
    // position shares no file offset.
    auto* d = static_cast<QPdfDocumentPrivate*>(param);
    if (d->fileHandle < 0)
        return 0;
    unsigned long done = 0;
    while (done < size) {
        const ssize_t read =
            ::pread(d->fileHandle, buffer + done, size - done, off_t(position + done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return 0;
        if (read == 0)
            break; // the file ended early: the rest stays as the engine set it
        done += static_cast<unsigned long>(read);
    }
    return 1;
}

FPDF_BOOL QPdfDocumentPrivate::fpdf_IsDataAvail(FX_FILEAVAIL* record, size_t offset, size_t size)
{
    auto* d = static_cast<QPdfDocumentPrivate*>(record);
    return d->fileHandle >= 0 && offset + size <= d->m_FileLen;
}

void QPdfDocumentPrivate::fpdf_AddSegment(FX_DOWNLOADHINTS*, size_t, size_t)
{
    // Every byte of the file is always at hand.
}

void QPdfDocumentPrivate::setStatus(QPdfDocument::Status newStatus)
{
    if (status == newStatus)
        return;
    status = newStatus;
    emit q->statusChanged(status);
}

void QPdfDocumentPrivate::releaseFile()
{
    openPoll->stop();
    std::lock_guard<std::mutex> lock(mutex);
    if (avail) {
        // An open still running on the engine's thread ends at its next read.
        FPDFAvail_Destroy(avail);
        avail = nullptr;
    }
    file.reset();
    fileHandle = -1;
}

void QPdfDocumentPrivate::load(std::unique_ptr<QFile> newFile)
{
    const quint64 size = static_cast<quint64>(newFile->size());
    {
        std::lock_guard<std::mutex> lock(mutex);
        file = std::move(newFile);
        fileHandle = file->handle();
    }
    initiateAsyncLoadWithTotalSizeKnown(size);
    checkComplete();
}

void QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown(quint64 totalSize)
{
    std::lock_guard<std::mutex> lock(mutex);
    m_FileLen = static_cast<unsigned long>(totalSize);
    avail = FPDFAvail_Create(this, this);
    FPDFAvail_SetMemoryLimit(avail, static_cast<unsigned long long>(qMax<qint64>(memoryBudget, 1)));
    FPDFAvail_StartDocument(avail, password.constData(), kOpenWaitBytes);
}

void QPdfDocumentPrivate::tryLoadDocument()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!FPDFAvail_IsDocAvail(avail, this)) {
        openPoll->start();
        return;
    }
    doc = FPDFAvail_GetDocument(avail, password.constData());
    memoryNeeded = static_cast<qint64>(FPDFAvail_GetMemoryNeeded(avail));
    lock.unlock();

    updateLastError();
    if (lastError == QPdfDocument::IncorrectPasswordError) {
        lock.lock();
        FPDF_CloseDocument(doc);
        doc = nullptr;
        lock.unlock();
        releaseFile();
        setStatus(QPdfDocument::Error);
        emit q->passwordRequired();
    } else if (!doc) {
        // A file that does not parse will not parse on a second try either.
        releaseFile();
        setStatus(QPdfDocument::Error);
    }
}

void QPdfDocumentPrivate::updateLastError()
{
    if (doc) {
        lastError = QPdfDocument::NoError;
        return;
    }
    // Kept per thread by the engine, as PDFium does: no lock.
    switch (FPDF_GetLastError()) {
    case FPDF_ERR_SUCCESS:
        lastError = QPdfDocument::NoError;
        break;
    case FPDF_ERR_FILE:
        lastError = QPdfDocument::FileNotFoundError;
        break;
    case FPDF_ERR_FORMAT:
        lastError = QPdfDocument::InvalidFileFormatError;
        break;
    case FPDF_ERR_PASSWORD:
        lastError = QPdfDocument::IncorrectPasswordError;
        break;
    case FPDF_ERR_SECURITY:
        lastError = QPdfDocument::UnsupportedSecuritySchemeError;
        break;
    case FPDF_ERR_MEMORY:
        lastError = QPdfDocument::DocumentTooLargeError;
        break;
    default:
        // Unknown, and page errors, which do not arise while opening.
        lastError = QPdfDocument::UnknownError;
        break;
    }
}

void QPdfDocumentPrivate::checkComplete()
{
    if (!avail || loadComplete)
        return;
    if (!doc)
        tryLoadDocument();
    if (!doc)
        return;

    std::unique_lock<std::mutex> lock(mutex);
    const int count = FPDF_GetPageCount(doc);
    // Nothing to draw (a page tree that claims more pages than the file
    // holds gives none) is a damaged file, not an empty window.
    loadComplete = count > 0;
    QVector<QSizeF> sizes;
    sizes.reserve(count);
    for (int page = 0; page < count && loadComplete; ++page) {
        int answer = PDF_DATA_NOTAVAIL;
        for (int ask = 0; ask < kMaxPageAvailAsks && answer == PDF_DATA_NOTAVAIL; ++ask)
            answer = FPDFAvail_IsPageAvail(avail, page, this);
        double width = -1;
        double height = -1;
        if (answer != PDF_DATA_AVAIL || !FPDF_GetPageSizeByIndex(doc, page, &width, &height))
            loadComplete = false;
        sizes.append(QSizeF(width, height));
    }
    if (!loadComplete) {
        // No page, or one that cannot be read: the file is damaged. Nothing stays
        // half open, as after a file that does not parse at all.
        FPDF_CloseDocument(doc);
        doc = nullptr;
    } else {
        // A search reads every page's text; built now, on spare cores, it
        // is there by the time the user clicks the first pin.
        FPDFText_LoadAllPagesInBackground(doc);
    }
    lock.unlock();

    if (loadComplete) {
        const bool countChanged = sizes.size() != pageSizes.size();
        pageSizes = sizes;
        if (countChanged)
            emit q->pageCountChanged(count);
        setStatus(QPdfDocument::Ready);
    } else {
        lastError = QPdfDocument::InvalidFileFormatError;
        releaseFile();
        setStatus(QPdfDocument::Error);
    }
}

QPdfDocument::TextSelection
QPdfDocumentPrivate::findOnPage(int page, const QString& text,
                                const std::atomic<bool>* cancelled) const
{
    // A search given up stops within the page whose text it is reading.
    TextPageScope scope(doc, page, cancelled);
    FPDF_SCHHANDLE find = FPDFText_FindStart(scope.text(), text.utf16(), FPDF_MATCHWHOLEWORD, 0);
    QPdfDocument::TextSelection hit;
    if (FPDFText_FindNext(find)) {
        const int start = FPDFText_GetSchResultIndex(find);
        hit = {page, start, start + FPDFText_GetSchCount(find)};
    }
    FPDFText_FindClose(find);
    return hit;
}

quint64 QPdfDocumentPrivate::startFind(const QString& text, bool once, int firstPage)
{
    cancelFinder();
    const quint64 id = ++lastFindId;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    findCancelled = cancelled;
    const int count = pageSizes.size();
    finder.reset(QThread::create([this, text, once, firstPage, count, id, cancelled] {
        const auto found = findPages(text, once, firstPage, count, cancelled.get());
        if (!found || *cancelled)
            return;
        const QList<QPdfDocument::TextSelection> hits = *found;
        QMetaObject::invokeMethod(
            q,
            [this, id, hits] {
                if (id == lastFindId)
                    emit q->findFinished(id, hits);
            },
            Qt::QueuedConnection);
    }));
    finder->setObjectName(QStringLiteral("pdf-find"));
    finder->start();
    return id;
}

void QPdfDocumentPrivate::cancelFinder()
{
    // Those that have ended are joined now, at no wait.
    oldFinders.erase(std::remove_if(oldFinders.begin(), oldFinders.end(),
                                    [](const std::unique_ptr<QThread>& old) {
                                        if (!old->isFinished())
                                            return false;
                                        old->wait();
                                        return true;
                                    }),
                     oldFinders.end());
    if (!finder)
        return;
    *findCancelled = true;
    oldFinders.push_back(std::move(finder));
}

void QPdfDocumentPrivate::joinFinders()
{
    cancelFinder();
    for (const std::unique_ptr<QThread>& old : oldFinders)
        old->wait();
    oldFinders.clear();
}

void QPdfDocumentPrivate::readTextLater(int page)
{
    std::lock_guard<std::mutex> lock(readerMutex);
    if (stopReading)
        return;
    const auto known = std::find(pagesToRead.begin(), pagesToRead.end(), page);
    if (known != pagesToRead.end())
        pagesToRead.erase(known);
    pagesToRead.push_back(page);
    if (readerRunning)
        return;
    if (reader)
        reader->wait(); // it has left its loop: at most its last steps
    readerRunning = true;
    reader.reset(QThread::create([this] {
        for (;;) {
            int next = -1;
            {
                std::lock_guard<std::mutex> lock(readerMutex);
                if (pagesToRead.empty() || stopReading) {
                    readerRunning = false;
                    return;
                }
                next = pagesToRead.back();
                pagesToRead.pop_back();
            }
            bool read = false;
            {
                std::lock_guard<std::mutex> lock(mutex);
                TextPageScope scope(doc, next);
                read = scope.text() != nullptr;
            }
            if (read)
                QMetaObject::invokeMethod(
                    q, [this, next] { emit q->pageTextRead(next); }, Qt::QueuedConnection);
        }
    }));
    reader->setObjectName(QStringLiteral("pdf-text-reader"));
    reader->start();
}

void QPdfDocumentPrivate::stopReader()
{
    {
        std::lock_guard<std::mutex> lock(readerMutex);
        stopReading = true;
        pagesToRead.clear();
    }
    if (reader)
        reader->wait();
    reader.reset();
    std::lock_guard<std::mutex> lock(readerMutex);
    readerRunning = false;
    stopReading = false;
}

std::optional<QList<QPdfDocument::TextSelection>>
QPdfDocumentPrivate::findPages(const QString& text, bool once, int firstPage, int count,
                               const std::atomic<bool>* cancelled) const
{
    QList<QPdfDocument::TextSelection> hits;
    for (int i = 0; i < count; ++i) {
        const int page = once ? count - 1 - i : qMax(firstPage, 0) + i;
        if (page >= count || (cancelled && *cancelled))
            break;
        std::lock_guard<std::mutex> lock(mutex);
        if (!doc)
            return std::nullopt;
        const QPdfDocument::TextSelection hit = findOnPage(page, text, cancelled);
        if (hit.page >= 0)
            hits.append(hit);
        if (once && hit.page >= 0)
            break;
    }
    return hits;
}

QPdfDocument::QPdfDocument(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<QPdfDocumentPrivate>(this))
{
    FPDF_InitLibrary();
}

QPdfDocument::~QPdfDocument()
{
    close();
}

QPdfDocument::DocumentError QPdfDocument::load(const QString& fileName)
{
    close();
    d->loadComplete = false;
    // The outcome of this file only: an open that goes on in the background
    // must not answer with the previous file's failure.
    d->lastError = NoError;
    d->memoryNeeded = 0;
    d->setStatus(Loading);

    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        d->lastError = FileNotFoundError;
        d->setStatus(Error);
        return d->lastError;
    }
    d->load(std::move(file));
    return d->lastError;
}

void QPdfDocument::close()
{
    // A failed load and one still opening hold their file and availability
    // as an open document does: every path lets go of them.
    const bool open = d->doc != nullptr;
    const bool opening = d->status == Loading;
    if (open)
        d->setStatus(Unloading);

    cancelFind();
    d->joinFinders();
    d->stopReader();
    if (d->doc) {
        d->closing = true;
        std::lock_guard<std::mutex> lock(d->mutex);
        d->closing = false;
        FPDF_CloseDocument(d->doc);
        d->doc = nullptr;
    }
    d->releaseFile();

    if (!d->pageSizes.isEmpty()) {
        d->pageSizes.clear();
        emit pageCountChanged(0);
    }
    d->loadComplete = false;
    if (open && !d->password.isEmpty()) {
        d->password.clear();
        emit passwordChanged();
    }
    if (open || opening)
        d->setStatus(Null);
}

QPdfDocument::Status QPdfDocument::status() const
{
    return d->status;
}

QPdfDocument::DocumentError QPdfDocument::error() const
{
    return d->lastError;
}

qint64 QPdfDocument::memoryBudget() const
{
    return d->memoryBudget;
}

void QPdfDocument::setMemoryBudget(qint64 bytes)
{
    d->memoryBudget = bytes;
}

qint64 QPdfDocument::memoryNeeded() const
{
    return d->memoryNeeded;
}

int QPdfDocument::pageCount() const
{
    return d->pageSizes.size();
}

QSizeF QPdfDocument::pageSize(int page) const
{
    // Read from the engine once, at the load.
    return page >= 0 && page < d->pageSizes.size() ? d->pageSizes.at(page) : QSizeF(-1, -1);
}

QImage QPdfDocument::render(int page, QSize imageSize, QPdfDocumentRenderOptions options)
{
    return render(page, imageSize, QRect(QPoint(0, 0), imageSize), options);
}

QImage QPdfDocument::render(int page, QSize imageSize, const QRect& area,
                            QPdfDocumentRenderOptions options, const std::function<bool()>& abandon)
{
    if (area.isEmpty())
        return QImage();
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->doc)
        return QImage();
    FPDF_PAGE pdfPage = FPDF_LoadPage(d->doc, page);
    if (!pdfPage)
        return QImage();

    QImage image(area.size(), QImage::Format_ARGB32);
    if (image.isNull()) {
        FPDF_ClosePage(pdfPage);
        return image;
    }
    image.fill(Qt::transparent);
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(image.width(), image.height(), FPDFBitmap_BGRA,
                                             image.bits(), image.bytesPerLine());

    const int rotation = static_cast<int>(options.rotation());
    const int quarterTurns = (rotation >= 1 && rotation <= 3) ? rotation : 0;

    using Flag = QPdfDocumentRenderOptions::RenderFlag;
    const QPdfDocumentRenderOptions::RenderFlags renderFlags = options.renderFlags();
    int flags = 0;
    if (renderFlags & Flag::Annotations)
        flags |= FPDF_ANNOT;
    if (renderFlags & Flag::Grayscale)
        flags |= FPDF_GRAYSCALE;
    if (renderFlags & Flag::TextAliased)
        flags |= FPDF_RENDER_NO_SMOOTHTEXT;
    if (renderFlags & Flag::PathAliased)
        flags |= FPDF_RENDER_NO_SMOOTHPATH;

    struct Pause : IFSDK_PAUSE {
        const std::function<bool()>* abandon;
        const std::atomic<bool>* closing;
    } pause;
    pause.version = 1;
    pause.user = nullptr;
    pause.abandon = &abandon;
    pause.closing = &d->closing;
    pause.NeedToPauseNow = [](IFSDK_PAUSE* self) -> FPDF_BOOL {
        const Pause& pause = *static_cast<Pause*>(self);
        return *pause.closing || (*pause.abandon && (*pause.abandon)());
    };
    const int status =
        FPDF_RenderPageBitmap_Start(bitmap, pdfPage, -area.x(), -area.y(), imageSize.width(),
                                    imageSize.height(), quarterTurns, flags, &pause);
    FPDF_RenderPage_Close(pdfPage);
    FPDFBitmap_Destroy(bitmap);
    FPDF_ClosePage(pdfPage);
    return status == FPDF_RENDER_DONE ? image : QImage();
}

QString QPdfDocument::text(int page, int start, int count) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    TextPageScope scope(d->doc, page);
    if (!scope.text() || count <= 0)
        return QString();
    const std::u32string text =
        CPDFTextPageFromFPDFTextPage(scope.text())->GetPageText(start, count);
    return QString::fromUcs4(text.data(),
                             static_cast<int>(qMin<size_t>(text.size(), size_t(count))));
}

QString QPdfDocument::text(const TextSelection& selection) const
{
    return text(selection.page, selection.start, selection.end - selection.start);
}

QVector<QRectF> QPdfDocument::getTextRects(int page, int start, int count) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    TextPageScope scope(d->doc, page);
    return rectsOf(scope.text(), pageSize(page).height(), start, count);
}

QPdfDocument::TextSelection QPdfDocument::pageGetTextAt(int page, const QPoint& pos) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    TextPageScope scope(d->doc, page);
    return wordAt(scope.text(), page, pos);
}

QVector<QRectF> QPdfDocument::getTextRectsIfRead(int page, int start, int count) const
{
    // The document handle changes on this thread only, which is the one
    // that asks.
    if (!d->doc || page < 0 || page >= pageCount())
        return {};
    BuiltTextPage built(d->doc, page);
    if (!built.text()) {
        d->readTextLater(page);
        return {};
    }
    return rectsOf(built.text(), pageSize(page).height(), start, count);
}

QPdfDocument::TextSelection QPdfDocument::pageGetTextAtIfRead(int page, const QPoint& pos) const
{
    if (!d->doc || page < 0 || page >= pageCount())
        return TextSelection();
    BuiltTextPage built(d->doc, page);
    if (!built.text()) {
        d->readTextLater(page);
        return TextSelection();
    }
    return wordAt(built.text(), page, pos);
}

QPdfDocument::TextSelection QPdfDocument::findOnce(const QString& text) const
{
    const auto hits = d->findPages(text, true, 0, pageCount());
    return hits && !hits->isEmpty() ? hits->first() : TextSelection();
}

QList<QPdfDocument::TextSelection> QPdfDocument::findText(const QString& text, int page) const
{
    return d->findPages(text, false, page, pageCount()).value_or(QList<TextSelection>());
}

quint64 QPdfDocument::startFindOnce(const QString& text)
{
    return d->startFind(text, true, 0);
}

quint64 QPdfDocument::startFindText(const QString& text, int page)
{
    return d->startFind(text, false, page);
}

void QPdfDocument::cancelFind()
{
    d->cancelFinder();
    // A result already on its way is dropped too.
    ++d->lastFindId;
}

QString QPdfDocument::password() const
{
    return QString::fromUtf8(d->password);
}

void QPdfDocument::setPassword(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    if (bytes == d->password)
        return;
    d->password = bytes;
    emit passwordChanged();
}
