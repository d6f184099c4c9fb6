#ifndef NORVANE_APP_STARTUP_H
#define NORVANE_APP_STARTUP_H

namespace Norvane {

// The process-wide set-up that main does before the application object
// exists: style, scaling, the names behind settings and data paths, and the
// log format.
void prepareProcess();

} // namespace Norvane

#endif
