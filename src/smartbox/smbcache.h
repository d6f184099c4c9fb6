#ifndef NORVANE_SMARTBOX_SMBCACHE_H
#define NORVANE_SMARTBOX_SMBCACHE_H

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <unordered_map>

struct SMBValue;

// The sets read from or saved into the main SmartBox database, by id. The
// cache is their one owner: a set lives here until it is removed (erase) or
// the main database is closed (clear), and every entry with it.
class SMBCache final
{
public:
    SMBCache() = default;
    SMBCache(const SMBCache&) = delete;
    SMBCache& operator=(const SMBCache&) = delete;

    SMBValue* find(const QString& id) const;
    bool contains(const QString& id) const { return m_values.count(id) != 0; }
    // Takes the set under its id; a set already held under that id wins and
    // the new one is freed. Returns the set now held.
    SMBValue* insert(std::unique_ptr<SMBValue> set);
    // Frees the set held under the id, with its entries.
    void erase(const QString& id);
    // Every set, in ascending id order.
    QList<const SMBValue*> all() const;
    void clear();
    // Entry rows left out when a set was read, so that later listings of
    // the cached set still say so.
    void setSkippedEntries(const QString& id, int rows);
    int skippedEntries(const QString& id) const { return m_skippedEntries.value(id); }

private:
    struct Hash {
        size_t operator()(const QString& id) const { return qHash(id); }
    };
    // Looked up once per listed set: a board may list a great many.
    std::unordered_map<QString, std::unique_ptr<SMBValue>, Hash> m_values;
    QHash<QString, int> m_skippedEntries;
};

#endif
