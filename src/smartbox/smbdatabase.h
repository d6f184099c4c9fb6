#ifndef NORVANE_SMARTBOX_SMBDATABASE_H
#define NORVANE_SMARTBOX_SMBDATABASE_H

#include "core/norvane.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

// One measured pad of a SmartBox set.
struct SMBEntry {
    int32_t pinId = 0;  // scene item id of the pad: element id + 1000000 (side A) or + 2000000 (side B)
    double x = 0;       // label position in scene coordinates
    double y = 0;
    double voltage = 0; // volts
    int32_t current = 0; // microamps
    // Editor marks; never stored.
    bool removed = false;
    bool modified = false;
};

// One SmartBox measurement set of a board. The entries are not owned by the
// record: a cached copy of a set lists the same entries as the record it was
// made from, and label items on the board point at them too.
struct SMBValue {
    QString id; // 40 lowercase hex characters; null until first saved
    NorvaneFileId boardId = NorvaneFileId(0);
    QString author;
    QString description; // the set's name
    QList<SMBEntry*> entries;
};

Q_DECLARE_METATYPE(const SMBValue*)

// Outcome of a write. Nothing the user measured may vanish without the
// caller being told, so every write says what happened.
struct SMBResult {
    bool ok = true;            // everything asked for was done
    QString error;             // why not, for the user
    QStringList storedIds;     // import: the sets this call wrote
    QStringList duplicateIds;  // import: sets not written, their id is already stored there

    explicit operator bool() const { return ok; }
};

// A short-lived handle on the main SmartBox database or on a separate export
// or import file. Every statement is prepared with bound values; every write
// runs in one transaction and reports its outcome.
class SMBDatabase final
{
    Q_DECLARE_TR_FUNCTIONS(SMBDatabase)

public:
    enum class Access {
        ReadOnly,  // import source: never created, never changed
        ReadWrite, // export target: created with its tables when missing
    };

    // The main database, "smb_database.db" in the application-data directory.
    SMBDatabase();
    // A separate file. Read-only unless asked otherwise, so a file chosen for
    // import is never written.
    explicit SMBDatabase(const QString& filePath, Access access = Access::ReadOnly);
    ~SMBDatabase();

    SMBDatabase(const SMBDatabase&) = delete;
    SMBDatabase& operator=(const SMBDatabase&) = delete;

    // False when the file could not be opened or is not a SmartBox database;
    // errorString() says why.
    bool isOpen() const { return mOpen; }
    // The reason of the last failure (opening or the last operation); empty
    // when it succeeded.
    QString errorString() const { return mError; }
    // Rows skipped as invalid by the last read (value or values).
    int skippedRows() const { return mSkippedRows; }

    // Main database only: the cached set, else read and cached; null when
    // no set has this id (or it could not be read, see errorString()).
    const SMBValue* value(const QString& id);
    // cache true (main database): every set, cached, in ascending id order;
    // the cache keeps them. cache false: every set of this handle's file as
    // new records in row order, owned by the caller (free with freeValues).
    QList<const SMBValue*> values(bool cache);
    // The cached sets of one board, in ascending id order.
    QList<const SMBValue*> values(NorvaneFileId board);

    // Writes the sets with their entries, all in one transaction. A list of
    // one set with a null id gets its id derived (the record is changed).
    // Sets whose id is already stored are left out and listed in
    // duplicateIds; the result is then not ok. With cache true on the main
    // database each written set is also cached: the cache then shares, and
    // keeps alive, the set's entries.
    SMBResult import(const QList<const SMBValue*>& sets, bool cache);
    // Writes back the marked entries of a stored set: deletes removed ones,
    // rewrites modified ones. Removed entries leave the set's list only when
    // the write succeeded; they are kept alive, not freed.
    SMBResult update(const SMBValue* set);
    // Deletes the set from both tables and the cache and frees the record
    // (not its entries). On failure nothing changes and the record stays.
    SMBResult remove(const SMBValue* set);

    // Frees records returned by values(false), with their entries except
    // those the cache shares.
    static void freeValues(const QList<const SMBValue*>& sets);

private:
    bool canWrite(SMBResult& result);
    SMBResult fail(SMBResult& result, const QString& error);
    friend class SMBDatabaseTest;

    bool open();
    bool open(const QString& filePath);
    bool createTables();
    bool checkTables(bool allowMissing);
    bool fail(const QString& error);
    static QString mainDatabaseFilePath();
    static QString createId(const SMBValue* set);
    const SMBValue* readAndCacheValue(const QString& id);
    QList<const SMBValue*> readAndCacheValues(bool cache);
    bool readEntries(SMBValue* set);
    static void adoptEntries(const QList<SMBEntry*>& entries);

    QSqlDatabase mDatabase;
    QString mConnectionName; // separate files only, generated
    bool mMain = false;
    bool mOpen = false;
    Access mAccess = Access::ReadWrite;
    QString mError;
    int mSkippedRows = 0;

    // Sets read from or saved into the main database, by id (ascending).
    static std::map<QString, std::unique_ptr<SMBValue>> mCachedValues;
    // Entries of cached sets and entries taken out of them: label items may
    // still point at them, so they live until the process ends.
    static std::unordered_map<const SMBEntry*, std::unique_ptr<SMBEntry>> mOwnedEntries;
};

#endif
