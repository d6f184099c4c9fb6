#ifndef NORVANE_TESTS_SMARTBOXSETS_H
#define NORVANE_TESTS_SMARTBOXSETS_H

// Stored SmartBox sets for tests. Header-only: only tests that link the
// SmartBox store use it.

#include "smartbox/smbdatabase.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

namespace SmartBoxSets {

// A set measuring `pins`, not stored. Entry i has its label at
// firstLabel + (10 i, 10 i), volts + i and microamps + i.
inline std::unique_ptr<SMBValue> make(NorvaneFileId board, const QString& author,
                                      const QString& name, const QList<int32_t>& pins,
                                      const QPointF& firstLabel, double volts, int microamps)
{
    auto set = std::make_unique<SMBValue>();
    set->boardId = board;
    set->author = author;
    set->description = name;
    int i = 0;
    for (int32_t pin : pins) {
        auto e = std::make_unique<SMBEntry>();
        e->pinId = pin;
        e->x = firstLabel.x() + 10 * i;
        e->y = firstLabel.y() + 10 * i;
        e->voltage = volts + i;
        e->current = microamps + i;
        set->addEntry(std::move(e));
        ++i;
    }
    return set;
}

// Stores such a set in the main database (cached) and returns its id,
// empty when it was not stored.
inline QString store(NorvaneFileId board, const QString& author, const QString& name,
                     const QList<int32_t>& pins, const QPointF& firstLabel, double volts,
                     int microamps)
{
    const std::unique_ptr<SMBValue> set =
        make(board, author, name, pins, firstLabel, volts, microamps);
    const SMBResult r = SMBDatabase().import({set.get()}, true);
    return r.ok && !r.storedIds.isEmpty() ? r.storedIds.front() : QString();
}

} // namespace SmartBoxSets

#endif
