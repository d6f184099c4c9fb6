#ifndef NORVANE_SMARTBOX_SMBCONNECTION_H
#define NORVANE_SMARTBOX_SMBCONNECTION_H

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

class QSqlError;
class QTemporaryDir;

// How long the SmartBox store waits for others and for itself; the defaults
// are the program's. (Outside SMBConnection: a class nested in it would not
// count as default-constructible inside it, where std::optional needs that.)
struct SMBConnectionOptions {
    // How long a statement waits for another program's lock.
    int busyTimeoutMs = 5000;
    // How long one operation on an outside file may take.
    int timeLimitMs = 10000;
};

// One SQLite connection of the SmartBox store and the two-table layout in
// it: opening, checking and creating the tables, write transactions, and
// telling the user in plain words why a file cannot be used.
//
// The main database has one named connection for the life of the process;
// every main handle reuses it. An outside file gets a connection of its own,
// closed with its handle: an import source is opened immutable (nothing is
// ever written beside it, no lock is taken), an export target read-write.
// Statements on outside files are bounded in time.
class SMBConnection final
{
    Q_DECLARE_TR_FUNCTIONS(SMBConnection)

public:
    enum class Kind {
        Main, // "smb_database.db" in the application-data folder
        Source, // a file to import from: read only, never changed
        Target, // a file to export into: created when missing
    };

    enum class Failure {
        None,
        NoFolder, // the data folder is missing and cannot be made
        Locked, // another program holds the lock
        ReadOnly, // the file or its folder cannot be written
        NotSmartBox, // not SQLite, or SQLite with other tables
        Corrupt, // SQLite, but damaged
        TooSlow, // an outside file took too long to read
        DiskFull,
        Other,
    };

    using Options = SMBConnectionOptions;

    // An outside file's connection takes `options`, or the defaults. The
    // main connection is shared by every main handle: it takes the options
    // of a handle made with them, and the defaults when a handle made
    // without them opens it; such a handle leaves those of the open
    // connection as they are.
    SMBConnection(Kind kind, const QString& filePath,
                  const std::optional<Options>& options = std::nullopt);
    ~SMBConnection();
    SMBConnection(const SMBConnection&) = delete;
    SMBConnection& operator=(const SMBConnection&) = delete;

    bool isOpen() const { return m_open; }
    Kind kind() const { return m_kind; }
    QString filePath() const { return m_filePath; }
    QSqlDatabase& database() { return m_database; }

    Failure failure() const { return m_failure; }
    QString errorString() const { return m_error; }
    void clearError();
    // Remembers why a statement failed, in the user's words; always false.
    bool fail(const QSqlError& error);
    bool fail(Failure failure, const QString& message);

    // Starts the time allowed to one operation on an outside file.
    void startOperation();
    // Makes the indexes a file's reads go by, where they are missing. A
    // file that cannot be written is left without: reads only take longer.
    void createIndexes();

    // A write transaction that takes the write lock up front (so two
    // programs saving at once wait for each other instead of failing) and
    // rolls back unless committed.
    class Transaction
    {
    public:
        explicit Transaction(SMBConnection& connection);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool isActive() const { return m_active; }
        bool commit();

    private:
        SMBConnection& m_connection;
        bool m_active = false;
    };

    // What an SQLite result code (primary or extended) means to the user.
    static Failure failureOf(int sqliteCode);
    // Why writing `file` (as the user knows it) failed, from the errno of
    // the failed write: a full disk or a file that may grow no larger is
    // said so.
    static QString writeFailure(const QString& file, int error);
    // The main database file; empty when there is no data folder.
    static QString mainFilePath();
    // Closes the main connection; the next main handle opens it again.
    static void closeMain();
    // Whether a journal beside the file holds a write not in the file: one
    // cut off or going on (rollback journal), or one not yet folded into it
    // (write-ahead log).
    static bool hasJournal(const QString& path);
    static constexpr const char* kJournalSuffixes[] = {"-journal", "-wal"};

private:
    bool openMain(bool applyOptions);
    bool openFile();
    bool copyForRecovery();
    void configure();
    bool prepareTables();
    bool createTables();
    static int progress(void* connection);

    Kind m_kind;
    QString m_filePath;
    Options m_options;
    QString m_connectionName;
    QSqlDatabase m_database;
    bool m_open = false;
    Failure m_failure = Failure::None;
    QString m_error;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    // An import file with a journal is read from a copy in here; removed
    // after the connection is closed.
    std::unique_ptr<QTemporaryDir> m_recovery;
};

#endif
