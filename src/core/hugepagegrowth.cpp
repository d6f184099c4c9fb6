#include "hugepagegrowth.h"

#include "core/heapmemory.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace Util {

HugePageGrowth::HugePageGrowth()
    : m_advisedEnd(reinterpret_cast<uintptr_t>(sbrk(0)))
{
    mallopt(M_TOP_PAD, int(GrowthStep));
    // Grow the heap now, before the first records are made: a block
    // larger than the free space at its top takes a step beyond it.
    void* step = malloc(mallinfo2().keepcost + 4096);
    advise();
    free(step);
}

HugePageGrowth::~HugePageGrowth()
{
    advise();
    mallopt(M_TOP_PAD, int(DefaultTopPad));
}

void HugePageGrowth::advise()
{
    const uintptr_t top = reinterpret_cast<uintptr_t>(sbrk(0));
    if (top <= m_advisedEnd) {
        m_advisedEnd = std::min(m_advisedEnd, top);
        return;
    }
    // Whole huge pages only: the part below the first boundary may hold
    // pages of the heap touched already.
    adviseHugePages(reinterpret_cast<const void*>(m_advisedEnd), top - m_advisedEnd);
    m_advisedEnd = top;
}

} // namespace Util
