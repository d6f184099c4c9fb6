#ifndef NORVANE_TESTS_TESTSUPPORT_H
#define NORVANE_TESTS_TESTSUPPORT_H

#include <QString>

namespace TestSupport {

// Directory where tests leave screenshots and other artifacts for people.
QString artifactDir();

} // namespace TestSupport

#endif
