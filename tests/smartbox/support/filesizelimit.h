#ifndef NORVANE_TESTS_SMARTBOX_FILESIZELIMIT_H
#define NORVANE_TESTS_SMARTBOX_FILESIZELIMIT_H

#include <sys/resource.h>

#include <csignal>

// While it lives, files this process writes cannot grow past `bytes`: the
// next write fails as on a full disk (the signal that would end the
// process is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

#endif
