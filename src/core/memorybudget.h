#ifndef NORVANE_CORE_MEMORYBUDGET_H
#define NORVANE_CORE_MEMORYBUDGET_H

#include <QtGlobal>

// How much memory one document the user opens (a board, a schematic) may
// take. A file whose content would need more is refused with a message
// instead of taking the machine's memory from everything else.
namespace Util {

// The machine's physical memory in bytes, or 0 when it cannot be told.
qint64 physicalMemory();
// Half the given physical memory: the rest is the system's and the other
// programs'. UnknownMemoryBudget when the memory cannot be told (0).
qint64 memoryBudgetFor(qint64 physicalBytes);
// The budget of this machine: memoryBudgetFor(physicalMemory()).
qint64 memoryBudget();
constexpr qint64 UnknownMemoryBudget = qint64(2) << 30;

} // namespace Util

#endif
