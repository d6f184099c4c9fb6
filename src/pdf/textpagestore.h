#ifndef NORVANE_PDF_TEXTPAGESTORE_H
#define NORVANE_PDF_TEXTPAGESTORE_H

#include "pdf/cpdftextpage.h"

#include <QDeadlineTimer>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QThread;

// How long a TextPageStore's background holds back, in milliseconds: after
// it is started, until the first page is drawn or a text page is asked for;
// and after each render, until renders have been quiet that long.
struct TextPagePauses {
    int holdBack = 250;
    int quietAfterRender = 150;
};

// The text pages of one document. Building one costs about as much as
// rendering the page, and a search needs every page: they are built once,
// ahead of use by background threads when asked to, and kept while the
// document is open (the document never changes, so the page is all the key).
// A page is built by one thread only: who asks for a page that another
// thread is building waits for it, and meanwhile builds the background's
// next page itself rather than idle. Knows nothing of Poppler: the engine
// hands in how a page is built.
class TextPageStore final
{
public:
    // Builds one page's text on the calling thread.
    using Builder = std::function<CPDF_TextPage(int page)>;
    // Makes a background thread's builder, over a document of the thread's
    // own whose reads end once `abort` is set; an empty builder when it
    // fails. The builder is used and destroyed on that thread only.
    using Opener = std::function<Builder(const std::atomic<bool>& abort)>;

    using Pauses = TextPagePauses;

    explicit TextPageStore(int pageCount, Pauses pauses = Pauses());
    ~TextPageStore();

    TextPageStore(const TextPageStore&) = delete;
    TextPageStore& operator=(const TextPageStore&) = delete;

    // The text of `page` (0 to the page count less one), built with `build`
    // on the calling thread unless it is built or being built already. Once
    // `cancelled` is set (a build asked with it stops early), an empty page
    // and nothing kept of what was cut short.
    CPDF_TextPage get(int page, const Builder& build, const std::atomic<bool>* cancelled = nullptr);

    // Starts `threads` threads that build every page not yet built, from
    // the last page down, as the pin search scans; once only.
    void startBackground(int threads, const Opener& open);

    // Lets the background threads begin. They hold back until the first
    // page is drawn or a text page is asked for (or a moment has passed):
    // the page the user opened comes first.
    void release();

    // Renders hold the background back until they have been quiet for a
    // moment: its threads share the processor with the pages the user waits
    // for, which drew two to three times slower beside them. A page being
    // built is finished first. Someone waiting for text cuts the quiet
    // short: then the text is what the user waits for.
    void beginRender();
    void endRender();

    // The text of `page` when it is built already, else nothing; never
    // builds or waits for a build.
    std::optional<CPDF_TextPage> peek(int page);

    int countBuilt() const;

    // Aborts the pages being built in the background and joins the threads.
    void stop();

private:
    enum State {
        Missing,
        Building,
        Built,
    };
    struct Slot {
        State state = Missing;
        CPDF_TextPage text;
        std::size_t bytes = 0;
        unsigned long long lastUse = 0;
    };

    void releaseLocked();
    int nextBackgroundPage();
    void store(int page, CPDF_TextPage text, int keep);
    bool waitUntil(std::unique_lock<std::mutex>& lock, const QDeadlineTimer& deadline);
    void work(const Opener& open);

    const Pauses m_pauses;
    // Standard types, which ThreadSanitizer sees, rather than Qt's.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Slot> m_slots;
    std::size_t m_bytes = 0;
    unsigned long long m_useClock = 0;
    int m_nextBackground;
    bool m_stopping = false;
    bool m_held = true;
    int m_rendering = 0;
    // Callers of get() that build or wait for a page at the moment.
    int m_waiting = 0;
    QDeadlineTimer m_quietFrom{0};
    std::atomic<bool> m_abort{false};
    std::vector<std::unique_ptr<QThread>> m_threads;
};

#endif
