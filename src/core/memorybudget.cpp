/*
 * Reads physical memory through sysconf and takes a quarter of it as the budget per document.
 */
#include "memorybudget.h"

#include <unistd.h>

namespace Util {

qint64 physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return qint64(pages) * qint64(pageSize);
}

qint64 memoryBudgetFor(qint64 physicalBytes)
{
    // For example, 16 GiB gives 4 GiB, and 0 gives the fixed 2 GiB.
    return physicalBytes > 0 ? physicalBytes / 4 : UnknownMemoryBudget;
}

qint64 memoryBudget()
{
    return memoryBudgetFor(physicalMemory());
}

} // namespace Util
