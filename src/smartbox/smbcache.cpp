#include "smbcache.h"

#include "smbvalue.h"

SMBValue* SMBCache::find(const QString& id) const
{
    const auto it = mValues.find(id);
    return it == mValues.end() ? nullptr : it->second.get();
}

SMBValue* SMBCache::insert(std::unique_ptr<SMBValue> set)
{
    const QString id = set->id;
    auto& slot = mValues[id];
    if (!slot)
        slot = std::move(set);
    return slot.get();
}

void SMBCache::erase(const QString& id)
{
    mValues.erase(id);
}

QList<const SMBValue*> SMBCache::all() const
{
    QList<const SMBValue*> result;
    result.reserve(int(mValues.size()));
    for (const auto& value : mValues)
        result.append(value.second.get());
    return result;
}

void SMBCache::clear()
{
    mValues.clear();
}
