/*
 * Keeps each set in an unordered map that owns it, keyed by id, beside a count of skipped entry
 * rows per id; erase and clear drop both together.
 */
#include "smbcache.h"

#include "smbvalue.h"

#include <algorithm>

SMBValue* SMBCache::find(const QString& id) const
{
    const auto it = m_values.find(id);
    return it == m_values.end() ? nullptr : it->second.get();
}

SMBValue* SMBCache::insert(std::unique_ptr<SMBValue> set)
{
    // The id is copied first, since the set is then moved into the slot or, if the slot is taken,
    // freed on return.
    const QString id = set->id;
    auto& slot = m_values[id];
    if (!slot)
        slot = std::move(set);
    return slot.get();
}

void SMBCache::erase(const QString& id)
{
    m_values.erase(id);
    m_skippedEntries.remove(id);
}

void SMBCache::setSkippedEntries(const QString& id, int rows)
{
    // A count of zero or less removes the id, so skippedEntries reads 0.
    if (rows > 0)
        m_skippedEntries.insert(id, rows);
    else
        m_skippedEntries.remove(id);
}

QList<const SMBValue*> SMBCache::all() const
{
    QList<const SMBValue*> result;
    result.reserve(int(m_values.size()));
    for (const auto& value : m_values)
        result.append(value.second.get());
    // The map keeps no order, so the list is sorted by id here.
    std::sort(result.begin(), result.end(),
              [](const SMBValue* a, const SMBValue* b) { return a->id < b->id; });
    return result;
}

void SMBCache::clear()
{
    m_values.clear();
    m_skippedEntries.clear();
}
