#ifndef NORVANE_CORE_HUGEPAGEGROWTH_H
#define NORVANE_CORE_HUGEPAGEGROWTH_H

#include <cstddef>
#include <cstdint>

namespace Util {

// While a board is built, the heap grows in large steps, each advised for
// transparent huge pages: on a virtual machine a page fault costs about
// 13 us, and a panel of 224,000 pins touched 127,000 pages of 4 KiB. Where
// the kernel offers no huge pages the advice changes nothing. Memory the
// heap takes but the board does not touch stays free of the process's
// resident memory and is handed back after the load. One at a time, on
// the thread that builds.
class HugePageGrowth
{
public:
    HugePageGrowth();
    ~HugePageGrowth();
    HugePageGrowth(const HugePageGrowth&) = delete;
    HugePageGrowth& operator=(const HugePageGrowth&) = delete;

    // Advises what the heap grew by since the last call; cheap enough for
    // every element (sbrk(0) only reads the break).
    void advise();

private:
    static constexpr size_t GrowthStep = size_t(64) << 20;
    static constexpr size_t DefaultTopPad = 128 * 1024; // glibc's
    uintptr_t m_advisedEnd;
};

} // namespace Util

#endif
