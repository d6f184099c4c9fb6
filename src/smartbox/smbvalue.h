#ifndef NORVANE_SMARTBOX_SMBVALUE_H
#define NORVANE_SMARTBOX_SMBVALUE_H

#include "core/norvanefile.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// One measured pad of a SmartBox set. Owned by the set that lists it; label
// items only point at it.
struct SMBEntry {
    int32_t pinId = 0; // the pad's scene item id (core/sceneitemid.h)
    double x = 0; // label position in scene coordinates
    double y = 0;
    double voltage = 0; // volts
    int32_t current = 0; // microamps
    // Editor marks; never stored.
    bool removed = false;
    bool modified = false;
    // The entry's row in the main database (SQLite's rowid), 0 before it is
    // stored. Older versions could store a pad twice in one set: the row,
    // not the pad, says which one an edit or a delete is meant for.
    qint64 rowId = 0;
};

// One SmartBox measurement set of a board.
//
// Ownership: a set owns every entry it lists and frees them with itself.
// Add entries with addEntry() (or append to `entries`, which hands the entry
// to the set); never take one out of `entries` by hand: dropEntry() takes it
// out of the list but keeps it alive until the set itself is freed, so a
// label that still shows it never points at freed memory. Sets are not
// copyable: clone() makes an independent copy with entries of its own.
struct SMBValue final {
    SMBValue() = default;
    ~SMBValue();
    SMBValue(const SMBValue&) = delete;
    SMBValue& operator=(const SMBValue&) = delete;

    // The new entry joins the list; the set owns it. Returns it.
    SMBEntry* addEntry(std::unique_ptr<SMBEntry> entry);
    // Takes the entry out of `entries` (it stays alive, see above). False
    // when the set does not list it.
    bool dropEntry(SMBEntry* entry);
    // Same id, board, texts and entry values; new entries.
    std::unique_ptr<SMBValue> clone() const;

    QString id; // 40 lowercase hex characters; null until first saved
    NorvaneFileId boardId = NorvaneFileId(0);
    QString author;
    QString description; // the set's name
    QList<SMBEntry*> entries; // in the order added or read; owned, see above

private:
    std::vector<std::unique_ptr<SMBEntry>> m_dropped;
};

// The sets read from a file for the caller to own (SMBDatabase::readValues).
using SMBValueList = std::vector<std::unique_ptr<SMBValue>>;

// The sets of a list as SMBDatabase::import and the dialogs take them; the
// list keeps owning them.
QList<const SMBValue*> valuePointers(const SMBValueList& sets);

Q_DECLARE_METATYPE(const SMBValue*)

#endif
