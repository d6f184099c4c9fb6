#ifndef NORVANE_SMARTBOX_SMBDATABASE_H
#define NORVANE_SMARTBOX_SMBDATABASE_H

#include "smbconnection.h"
#include "smbvalue.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

class QSqlError;
class QSqlQuery;
class SMBCache;

// Outcome of a write. Nothing the user measured may vanish without the
// caller being told, so every write says what happened.
struct SMBResult {
    bool ok = true; // everything asked for was done
    QString error; // why not, for the user
    QStringList storedIds; // import: the sets this call wrote, in list order
    QStringList duplicateIds; // import: sets not written, their id is already stored there

    explicit operator bool() const { return ok; }
    // Nothing failed of `asked` sets: those not written were there already.
    bool onlyDuplicatesSkipped(int asked) const
    {
        return !duplicateIds.isEmpty() && duplicateIds.size() + storedIds.size() == asked;
    }
};

// Rows a read left out because their values cannot be used, and the sets
// they concern, named as the user knows them.
struct SMBSkipped {
    int rows = 0;
    QStringList unlisted; // sets whose own row is unusable: not listed at all
    QStringList partial; // sets listed without some of their measurements

    void add(const SMBSkipped& other);
};

// A short-lived handle on the main SmartBox database or on a separate export
// or import file: make one as a local object per operation.
//
// Who owns what:
// - Sets of the main database live in the process-wide cache, which owns
//   them and their entries. value(), values() and values(board) hand out
//   pointers into it; never free them. A cached set and all its entries stay
//   alive until remove() of that set or closeMainDatabase().
// - A label item may keep a pointer to an entry of a cached set (from
//   value(id)) until that set is removed: before remove(), take the labels
//   of the set off the board. Entries that update() takes out of the set's
//   list stay alive with the set, so a label still showing one is safe.
// - Sets the caller makes (a new set being measured) and sets read from a
//   file (readValues) are the caller's. Saving one with import() stores a
//   copy in the cache; the caller's record and its entries stay the caller's.
//
// Typical use:
//   new set:      SMBDatabase().import({pending}, true)   -> id in storedIds
//   show a set:   SMBValue* set = SMBDatabase().value(id)  (null: not stored)
//   edit a set:   mark entries modified/removed, then SMBDatabase().update(set)
//   delete a set: SMBDatabase().remove(set)
//   menu:         SMBDatabase().values(boardId)
//   export:       SMBDatabase(path, Access::ReadWrite).import(SMBDatabase().values(), false)
//   import:       SMBValueList sets = SMBDatabase(path).readValues();
//                 SMBDatabase().import(valuePointers(sets), true)
// The dialogs keep a set in a tree row as QVariant::fromValue<const SMBValue*>.
// Every failure is told in errorString() or the SMBResult, in words meant
// for the user: locked by another program, read-only, not a SmartBox file,
// damaged, too slow to read.
class SMBDatabase final
{
    Q_DECLARE_TR_FUNCTIONS(SMBDatabase)

public:
    enum class Access {
        ReadOnly, // import source: opened immutable, never changed
        ReadWrite, // export target: a new file, or an existing SmartBox file
    };

    // The main database, "smb_database.db" in the application-data folder,
    // made with its tables when missing.
    SMBDatabase();
    // The main database, its shared connection set to wait as given (see
    // SMBConnection::Options) from now on, for later handles too.
    explicit SMBDatabase(const SMBConnection::Options& options);
    // A separate file; read-only unless asked otherwise, so a file chosen
    // for import is never written.
    explicit SMBDatabase(const QString& filePath, Access access = Access::ReadOnly,
                         const SMBConnection::Options& options = SMBConnection::Options());
    ~SMBDatabase();

    SMBDatabase(const SMBDatabase&) = delete;
    SMBDatabase& operator=(const SMBDatabase&) = delete;

    // False when the file could not be opened or is not a SmartBox database;
    // errorString() says why.
    bool isOpen() const;
    // The reason of the last failure (opening or the last operation); empty
    // when it succeeded.
    QString errorString() const;
    // The kind of the last failure, for callers that act on it.
    SMBConnection::Failure failure() const { return m_connection.failure(); }
    // Rows skipped as invalid by the last read (values of the wrong type or
    // out of range); an import should tell the user how many. A listing of
    // cached sets counts again the rows left out when they were read.
    int skippedRows() const { return m_skipped.rows; }
    const SMBSkipped& skipped() const { return m_skipped; }
    // What to tell the user about rows left out; empty when there are none.
    static QString skippedMessage(const SMBSkipped& skipped);

    // Main database only: the cached set, else read and cached; null when
    // no set has this id, or it could not be read (errorString() says why).
    // The set is the cache's (see above); label items may change its
    // entries' positions, values and marks.
    SMBValue* value(const QString& id);
    // Main database only: every set, read into the cache as needed, in
    // ascending id order. Empty on failure (errorString() says why).
    QList<const SMBValue*> values();
    // The sets of one board, from values(), in the same order.
    QList<const SMBValue*> values(NorvaneFileId board);
    // Every set of this handle's file as new records in row order, owned by
    // the caller; nothing is cached. A read error gives an empty list and
    // errorString() (nothing half read is handed out). From an import file a
    // text longer than the dialogs allow fails the whole read.
    SMBValueList readValues();

    // Writes the sets with their entries, all in one transaction. The
    // records are not changed: a list of one set with a null id is stored
    // under the id made from its author and name; a set whose id is taken
    // by another set, or would be kept as a number, is stored under an id
    // of its own (storedIds lists the ids used). Sets stored already (the
    // same board, author and name) are left out and listed in duplicateIds;
    // the result is then not ok. With cache true on the main database each
    // written set is also copied into the cache.
    SMBResult import(const QList<const SMBValue*>& sets, bool cache);
    // Writes back the marked entries of a stored set: deletes removed ones,
    // rewrites modified ones (and stores modified ones that have no row
    // yet). Only when the write succeeded do the removed entries leave the
    // set's list (they stay alive with the set).
    SMBResult update(SMBValue* set);
    // Deletes the set from both tables and from the cache. The cache's
    // record is freed with its entries: take its labels off the board first.
    // A record of the caller's stays the caller's. On failure nothing changes.
    SMBResult remove(const SMBValue* set);
    // Main database only: drops the cached copy of a set, so that its next
    // read comes from the file and changes never written are gone. The
    // record is freed with its entries: take its labels off the board first.
    void discardCached(const QString& id);

    // SQLite's quick check of every page: false when the file is damaged,
    // errorString() says so and, for the main database, where it is. SQLite
    // can hand out garbage rows from a damaged page without an error, so a
    // file is checked before it is read. A damaged main database is left
    // as it is for recovery: nothing more is written to it in this run.
    bool checkIntegrity();

    // Writes the sets into the file at `path`, keeping the sets it already
    // holds, all or nothing: the work is done on a temporary copy in the
    // same folder that replaces the file only when complete. On failure no
    // new file is left behind and an existing one is unchanged. A link is
    // followed: the file it leads to is written, the link stays. Copies
    // that earlier exports to the file left when they were killed go.
    static SMBResult exportSets(const QString& path, const QList<const SMBValue*>& sets);

    // Opens the main database, checks its integrity and says, in words for
    // the user, why it cannot be used; empty when it can. The file is left
    // as it is.
    static QString checkMainDatabase();
    // The id a new set gets: SHA-1 of author followed by name, Latin-1.
    static QString createId(const SMBValue* set);
    // Another id of the same form for the set, when its own is taken.
    static QString distinctId(const SMBValue* set, int attempt);

private:
    // Tests start over with a fresh store (tests/common/smbdatabasetestaccess.h).
    friend struct SMBDatabaseTestAccess;

    // Frees every cached set and closes the main connection, as at exit.
    // Only when no label shows an entry of a cached set.
    static void closeMainDatabase();

    bool isMain() const { return m_connection.kind() == SMBConnection::Kind::Main; }
    bool fail(const QString& error);
    bool canWrite(SMBResult& result);
    bool prepare(std::initializer_list<std::pair<QSqlQuery*, const char*>> statements);
    SMBResult fail(SMBResult& result, const QString& error);
    SMBResult failed(SMBResult& result);
    SMBResult failed(SMBResult& result, const QSqlError& error);
    SMBValue* readAndCacheValue(const QString& id);
    // The sets of one board, or of the whole file.
    using Board = std::optional<NorvaneFileId>;
    // With skipCached, the sets held in the cache are not read again.
    // `listed` gets every set found, cached or read, in the order read.
    bool readSets(SMBValueList& sets, bool skipCached, const Board& board,
                  QList<const SMBValue*>* listed);
    bool readIntoCache(const Board& board, QList<const SMBValue*>* listed);
    bool readEntries(SMBValue* set);
    bool readAllEntries(const SMBValueList& sets, const Board& board);
    bool tooLong();
    bool damaged(const QString& detail);
    bool noteDamage(QString message);
    // After a failed read: a damaged file is noted as such.
    void noteIfDamaged();
    bool readsBack(const QHash<QString, int>& entryCounts);

    static SMBCache& cache();

    void startRead();
    void skipRow(const QString& name);
    void skipEntry(const SMBValue* set);
    // Names the listed sets that lack entries, counting those left out
    // when a cached set was read.
    void nameSkippedEntries(const QList<const SMBValue*>& sets, bool cached);
    static QString rowName(const QVariant& id, const QVariant& author, const QVariant& description);

    SMBConnection m_connection;
    SMBSkipped m_skipped;
    // Entry rows left out by this read, by set id.
    QHash<QString, int> m_entriesSkipped;
};

#endif
