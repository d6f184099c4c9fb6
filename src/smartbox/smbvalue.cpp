/*
 * Keeps the ownership rules of a SmartBox set: listed entries die with the set, dropped ones wait
 * in m_dropped until then, and clone() makes a deep copy.
 */
#include "smbvalue.h"

namespace {
// The import and export dialog keeps a set in each tree row.
[[maybe_unused]] const int kSmbValueMetaType =
    qRegisterMetaType<const SMBValue*>("const SMBValue*");
} // namespace

// Frees only what `entries` still lists; m_dropped's unique pointers free the dropped entries
// afterwards.
SMBValue::~SMBValue()
{
    qDeleteAll(entries);
}

SMBEntry* SMBValue::addEntry(std::unique_ptr<SMBEntry> entry)
{
    SMBEntry* added = entry.release();
    entries.append(added);
    return added;
}

bool SMBValue::dropEntry(SMBEntry* entry)
{
    if (!entries.removeOne(entry))
        return false;
    // Ownership moves to m_dropped, so the entry is freed exactly once, with the set.
    m_dropped.emplace_back(entry);
    return true;
}

QList<const SMBValue*> valuePointers(const SMBValueList& sets)
{
    QList<const SMBValue*> result;
    result.reserve(int(sets.size()));
    for (const auto& set : sets)
        result.append(set.get());
    return result;
}

std::unique_ptr<SMBValue> SMBValue::clone() const
{
    auto copy = std::make_unique<SMBValue>();
    copy->id = id;
    copy->boardId = boardId;
    copy->author = author;
    copy->description = description;
    copy->entries.reserve(entries.size());
    // SMBEntry's copy keeps every field, marks and rowId included; m_dropped is not copied.
    for (const SMBEntry* entry : entries)
        copy->addEntry(std::make_unique<SMBEntry>(*entry));
    return copy;
}
