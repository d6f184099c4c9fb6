/*
 * Thin wrappers over the Linux calls madvise and malloc_trim, used around large loads.
 */
#include "heapmemory.h"

#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>

namespace Util {

void adviseHugePages(const void* data, size_t bytes)
{
    constexpr uintptr_t HugePage = uintptr_t(2) << 20;
    // The start rounds up and the end rounds down: with data at 1 MiB and 4 MiB of bytes, only 2
    // MiB to 4 MiB is advised.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(HugePage - 1);
    if (data && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void returnFreedHeap()
{
    malloc_trim(0);
}

} // namespace Util
