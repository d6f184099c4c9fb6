#ifndef NORVANE_TESTS_COMMON_BOARDITEMCOMPARE_H
#define NORVANE_TESTS_COMMON_BOARDITEMCOMPARE_H

#include "core/boarditem.h"

#include <QString>

#include <memory>
#include <vector>

namespace TestSupport {

// The fields in which two records differ, "" when they are the same in
// every field (numbers bit for bit, so -0.0 and 0.0 differ).
QString recordDifferences(const BoardItem& a, const BoardItem& b);

// The first difference between two lists of records, "" when they are the
// same record for record.
QString recordListDifferences(const std::vector<std::unique_ptr<BoardItem>>& a,
                              const std::vector<std::unique_ptr<BoardItem>>& b);

} // namespace TestSupport

#endif
