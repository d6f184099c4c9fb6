#ifndef NORVANE_TESTS_TESTSUPPORT_H
#define NORVANE_TESTS_TESTSUPPORT_H

#include <QByteArray>
#include <QString>

namespace TestSupport {

// Directory where tests leave screenshots and other artifacts for people.
QString artifactDir();

// Runs the event loop until everything queued before the call has run:
// posted events, queued calls and zero-time timers, in the order they were
// queued. A test that shows something does NOT happen calls this instead of
// waiting a fixed time. False if the queue did not drain within five seconds.
bool runQueuedWork();

// Threads of this process by name (what QThread sets from its object name,
// at most 15 characters), read from /proc: a test that shows threads are
// gone waits for this to drop rather than a fixed time.
int threadsNamed(const QByteArray& name);

} // namespace TestSupport

#endif
