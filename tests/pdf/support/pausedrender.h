#ifndef NORVANE_TESTS_PDF_PAUSEDRENDER_H
#define NORVANE_TESTS_PDF_PAUSEDRENDER_H

#include "pdf/qpdfdocument.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

// A render of a page on a thread of its own, paused on purpose while it
// holds the document: the document asks a render's abandon question with
// its lock held. Should the test's thread wait for the render, a watchdog
// frees it after a long while, so that the test fails instead of hanging;
// resume() tells whether that happened.
class PausedRender
{
public:
    PausedRender(QPdfDocument& document, int page)
    {
        m_render.reset(QThread::create([this, &document, page] {
            bool first = true;
            document.render(page, QSize(200, 200), QRect(0, 0, 200, 200),
                            QPdfDocumentRenderOptions(), [this, &first] {
                                if (first) {
                                    first = false;
                                    m_paused.release();
                                    m_resume.acquire();
                                }
                                return false;
                            });
        }));
        m_render->start();
        m_paused.acquire();
        m_watchdog.reset(QThread::create([this] {
            if (!m_answered.tryAcquire(1, kWatchdogMs)) {
                m_freedByWatchdog = true;
                m_resume.release();
            }
        }));
        m_watchdog->start();
    }

    ~PausedRender() { resume(); }

    // Lets the render finish; true when it was still paused until now.
    bool resume()
    {
        if (!m_watchdog)
            return !m_freedByWatchdog;
        m_answered.release();
        m_watchdog->wait();
        m_watchdog.reset();
        if (!m_freedByWatchdog)
            m_resume.release();
        m_render->wait();
        return !m_freedByWatchdog;
    }

private:
    static constexpr int kWatchdogMs = 60000;
    QSemaphore m_paused;
    QSemaphore m_resume;
    QSemaphore m_answered;
    std::atomic<bool> m_freedByWatchdog{false};
    std::unique_ptr<QThread> m_render;
    std::unique_ptr<QThread> m_watchdog;
};

#endif
