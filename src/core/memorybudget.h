#ifndef NORVANE_CORE_MEMORYBUDGET_H
#define NORVANE_CORE_MEMORYBUDGET_H

#include <QtGlobal>

// How much memory one document the user opens (a board, a schematic) may
// take. A file whose content would need more is refused with a message
// instead of taking the machine's memory from everything else.
namespace Util {

// The machine's physical memory in bytes, or 0 when it cannot be told.
qint64 physicalMemory();
// A quarter of the given physical memory. The rest is the system's, the
// other programs' (a browser, the schematic viewer of the next board) and
// this program's own: a schematic open beside the board takes its share, and
// a board past a few GB takes a minute to load and draw, no longer useful.
// UnknownMemoryBudget when the memory cannot be told (0).
qint64 memoryBudgetFor(qint64 physicalBytes);
// The budget of this machine: memoryBudgetFor(physicalMemory()).
qint64 memoryBudget();
constexpr qint64 UnknownMemoryBudget = qint64(2) << 30;

} // namespace Util

#endif
