#ifndef NORVANE_CORE_HEAPMEMORY_H
#define NORVANE_CORE_HEAPMEMORY_H

#include <cstddef>

// How the program's heap takes memory from the system and gives it back.
namespace Util {

// Advises the whole huge pages within [data, data + bytes) for transparent
// huge pages, for large buffers about to be filled: where the kernel offers
// them, a fault maps 2 MiB instead of 4 KiB. Changes nothing elsewhere.
void adviseHugePages(const void* data, size_t bytes);

// Gives the heap's free memory back to the system. Walks the whole heap:
// slow after a big load, so callers run it off the user's way.
void returnFreedHeap();

} // namespace Util

#endif
