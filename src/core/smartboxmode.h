#ifndef NORVANE_CORE_SMARTBOXMODE_H
#define NORVANE_CORE_SMARTBOXMODE_H

#include <cstdint>

// The application's SmartBox editing mode as the board and SmartBox layers
// see it; the application object keeps the mode and feeds it down. The values
// are those of Norvane::App::Mode.
enum class SmartBoxMode : int32_t {
    Off = 0, // normal viewing
    Create = 1, // a new set is being measured
    Edit = 2, // the shown set is being edited
};

#endif
