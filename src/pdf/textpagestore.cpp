#include "textpagestore.h"

#include <QThread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr const char* kBackgroundThreadName = "pdf-text";
constexpr int kBackgroundNiceness = 5;

// About 25 bytes a character: some 300 dense sheets of 3,000 words. The
// background stops at the ceiling; pages asked for beyond it take the
// place of the least recently used.
constexpr std::size_t kCeilingBytes = 192u << 20;

} // namespace

TextPageStore::TextPageStore(int pageCount, Pauses pauses)
    : m_pauses(pauses)
    , m_slots(static_cast<std::size_t>(std::max(0, pageCount)))
    , m_nextBackground(pageCount - 1)
{
}

TextPageStore::~TextPageStore()
{
    stop();
}

CPDF_TextPage TextPageStore::get(int page, const Builder& build, const std::atomic<bool>* cancelled)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    releaseLocked();
    bool waiting = false;
    for (;;) {
        Slot& slot = m_slots[static_cast<std::size_t>(page)];
        if (slot.state == Built) {
            if (waiting)
                --m_waiting;
            slot.lastUse = ++m_useClock;
            return slot.text;
        }
        if (cancelled && *cancelled) {
            if (waiting)
                --m_waiting;
            return CPDF_TextPage();
        }
        if (!waiting) {
            // A search now waits for text: the background helps at once.
            waiting = true;
            ++m_waiting;
            m_changed.notify_all();
        }
        const int target = slot.state == Missing ? page : nextBackgroundPage();
        if (target < 0) {
            m_changed.wait(lock);
            continue;
        }
        m_slots[static_cast<std::size_t>(target)].state = Building;
        lock.unlock();
        CPDF_TextPage text = build(target);
        lock.lock();
        if (cancelled && *cancelled) {
            // Cut short: built again by whoever asks next.
            m_slots[static_cast<std::size_t>(target)].state = Missing;
            m_changed.notify_all();
            continue;
        }
        store(target, std::move(text), page);
    }
}

void TextPageStore::startBackground(int threads, const Opener& open)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_threads.empty() || m_stopping || m_slots.empty())
        return;
    for (int i = 0; i < threads; ++i) {
        std::unique_ptr<QThread> thread(QThread::create([this, open] { work(open); }));
        // Qt names the thread after the object as it starts, so that a
        // profiler or a benchmark can tell them from the first moment.
        thread->setObjectName(QLatin1String(kBackgroundThreadName));
        thread->start();
        m_threads.push_back(std::move(thread));
    }
}

void TextPageStore::release()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    releaseLocked();
}

void TextPageStore::beginRender()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_rendering;
}

void TextPageStore::endRender()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_rendering;
    m_quietFrom = QDeadlineTimer(m_pauses.quietAfterRender);
    m_changed.notify_all();
}

std::optional<CPDF_TextPage> TextPageStore::peek(int page)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (page < 0 || std::size_t(page) >= m_slots.size())
        return std::nullopt;
    Slot& slot = m_slots[static_cast<std::size_t>(page)];
    if (slot.state != Built)
        return std::nullopt;
    slot.lastUse = ++m_useClock;
    return slot.text;
}

int TextPageStore::countBuilt() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_slots.begin(), m_slots.end(),
                                          [](const Slot& slot) { return slot.state == Built; }));
}

void TextPageStore::stop()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    m_abort = true;
    for (const std::unique_ptr<QThread>& thread : m_threads)
        thread->wait();
    m_threads.clear();
}

void TextPageStore::releaseLocked()
{
    if (m_held) {
        m_held = false;
        m_changed.notify_all();
    }
}

// The next page the background builds, claimed by whoever calls; -1 when
// it has built all it will. Called with the mutex held.
int TextPageStore::nextBackgroundPage()
{
    if (m_stopping || m_threads.empty() || m_bytes >= kCeilingBytes)
        return -1;
    while (m_nextBackground >= 0
           && m_slots[static_cast<std::size_t>(m_nextBackground)].state != Missing)
        --m_nextBackground;
    return m_nextBackground;
}

// Called with the mutex held; `keep` is never evicted.
void TextPageStore::store(int page, CPDF_TextPage text, int keep)
{
    Slot& slot = m_slots[static_cast<std::size_t>(page)];
    slot.bytes = text.byteSize();
    slot.text = std::move(text);
    slot.state = Built;
    slot.lastUse = ++m_useClock;
    m_bytes += slot.bytes;
    while (m_bytes > kCeilingBytes) {
        Slot* oldest = nullptr;
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            Slot& candidate = m_slots[i];
            if (candidate.state == Built && int(i) != page && int(i) != keep
                && (!oldest || candidate.lastUse < oldest->lastUse))
                oldest = &candidate;
        }
        if (!oldest)
            break;
        m_bytes -= oldest->bytes;
        *oldest = Slot();
    }
    m_changed.notify_all();
}

// Waits for a change until `deadline`; false once it has passed.
bool TextPageStore::waitUntil(std::unique_lock<std::mutex>& lock, const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTimeNSecs();
    if (left < 0) {
        m_changed.wait(lock);
        return true;
    }
    return m_changed.wait_for(lock, std::chrono::nanoseconds(left)) == std::cv_status::no_timeout;
}

void TextPageStore::work(const Opener& open)
{
    // Behind the GUI thread, which renders and searches meanwhile, when
    // the processor is short.
    const id_t thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread,
                std::min(19, getpriority(PRIO_PROCESS, thread) + kBackgroundNiceness));
    // Opening reads the file's cross-reference table: done here, in
    // parallel, and not at all when the work is stopped before.
    Builder build;
    std::unique_lock<std::mutex> lock(m_mutex);
    const QDeadlineTimer heldUntil(m_pauses.holdBack);
    while (m_held && !m_stopping && waitUntil(lock, heldUntil)) {
    }
    while (!m_stopping) {
        if (m_rendering > 0) {
            m_changed.wait(lock);
            continue;
        }
        if (m_waiting == 0 && !m_quietFrom.hasExpired()) {
            waitUntil(lock, m_quietFrom);
            continue;
        }
        const int page = nextBackgroundPage();
        if (page < 0)
            break;
        lock.unlock();
        if (!build) {
            build = open(m_abort);
            if (!build)
                return; // pages are built where they are asked for
        }
        lock.lock();
        if (m_stopping || m_slots[static_cast<std::size_t>(page)].state != Missing)
            continue;
        m_slots[static_cast<std::size_t>(page)].state = Building;
        lock.unlock();
        CPDF_TextPage text = build(page);
        lock.lock();
        if (m_abort) {
            m_slots[static_cast<std::size_t>(page)].state = Missing;
            m_changed.notify_all();
            break;
        }
        store(page, std::move(text), page);
    }
    lock.unlock();
    // The document is freed on the thread that used it.
    build = Builder();
}
