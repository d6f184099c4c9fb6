/*
 * Tests SMBConnection and SMBDatabase against real SQLite files in a fresh temporary folder per
 * test, with XDG_DATA_HOME pointed into it so the main database lives there too. A probe SQL
 * function, registered for every connection the process opens, shows whether the store ran SQL a
 * foreign file carries in views, computed columns or triggers. LockHolder plays another program
 * holding a lock, and PermissionsHold makes file permissions bind even for root. When
 * kWriterVariable is set, the same executable runs as a writer process instead of the tests, so
 * several programs can save into one main database at once.
 */
#include "smartbox/smbconnection.h"
#include "smartbox/smbdatabase.h"

#include "smbdatabasetestaccess.h"
#include "smbtestfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <optional>

// Lets Failure be a column type for QTest data rows and QFETCH.
Q_DECLARE_METATYPE(SMBConnection::Failure)

namespace {

using Failure = SMBConnection::Failure;
using Kind = SMBConnection::Kind;

// Holds "tag:count" when the executable is started as a writer; main() splits it on the colon.
const char* const kWriterVariable = "NORVANE_SMB_WRITER";

// The two tables the store expects, used raw to build the fixture files.
const QStringList kLayout{
    QStringLiteral(
        "CREATE TABLE smb_list (id\tTEXT NOT NULL UNIQUE,board_id\tINTEGER NOT NULL,author\tTEXT,"
        "description\tTEXT NOT NULL)"),
    QStringLiteral(
        "CREATE TABLE smb_value (id\tINTEGER NOT NULL,pin_id\tINTEGER NOT NULL,x\tREAL NOT NULL,"
        "y\tREAL NOT NULL,voltage\tREAL NOT NULL,current\tNUMERIC)"),
};

// The id of the one set in oneSet(), checked again after reading.
const QString kId = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

QStringList oneSet()
{
    // One list row on board 3 and one value row whose current, 150, tests check after reading.
    return {QStringLiteral("INSERT INTO smb_list VALUES ('%1', 3, 'Ana', 'Good')").arg(kId),
            QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000010, 1.5, 2.5, 3.3, 150)")
                .arg(kId)};
}

// With entries = 3 the set has pins 1000001 to 1000003, x 0, 1, 2, y 0, -1, -2, voltages 0, 0.1,
// 0.2 and currents 100 to 102, all on board 2.
std::unique_ptr<SMBValue> makeSet(const QString& author, const QString& name, int entries)
{
    auto set = std::make_unique<SMBValue>();
    set->boardId = NorvaneFileId(2);
    set->author = author;
    set->description = name;
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_unique<SMBEntry>();
        entry->pinId = 1000001 + i;
        entry->x = i;
        entry->y = -i;
        entry->voltage = 0.1 * i;
        entry->current = 100 + i;
        set->addEntry(std::move(entry));
    }
    return set;
}

void useTestNames()
{
    // These names decide AppDataLocation and so mainPath(); writers use the same ones so they save
    // into the test's main database.
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
}

// A second program saving into the same main database: saves `count` new
// sets one by one and exits with the number that failed.
int runWriter(const QString& tag, int count)
{
    useTestNames();
    // The writers must wait for each other, not fail; on a loaded machine a
    // turn can take longer than the program's own five seconds.
    SMBConnection::Options patient;
    patient.busyTimeoutMs = 60000;
    // Counts both refused saves and saves that the list afterwards does not show.
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const auto set = makeSet(tag, QStringLiteral("Set %1").arg(i), 5);
        // Each save goes through an SMBDatabase of its own with the patient wait.
        SMBDatabase db(patient);
        const SMBResult r = db.import({set.get()}, true);
        if (!r.ok) {
            ++failed;
            fprintf(stderr, "%s\n", qPrintable(r.error));
        }
        // As after every save: the menu is filled again from the database.
        SMBDatabaseTestAccess::closeMainDatabase();
        // Set i is the (i+1)th set this writer saved, so at least i+1 sets must be listed; other
        // writers' sets only raise the count.
        if (SMBDatabase(patient).values().size() <= i) {
            ++failed;
            fprintf(stderr, "a saved set is not listed\n");
        }
    }
    // Becomes the process's exit code, so 0 means every save went in and was listed.
    return failed;
}

// What SQLite itself says the connection waits for a lock, in ms; -1 when
// it cannot be asked.
int busyTimeoutOf(SMBConnection& connection)
{
    // Asks through the connection's own database handle, so it reads that connection's setting.
    QSqlQuery q(connection.database());
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Holds a lock on a database through a connection of its own until freed.
class LockHolder
{
public:
    LockHolder(const QString& path, const QString& begin)
    {
        // Qt connection names are process-wide, so each holder gets a numbered one of its own.
        static int counter = 0;
        m_name = QStringLiteral("lock-holder-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        // Locked only when opening, the begin statement and the read all succeed.
        m_locked = db.open()
                   && q.exec(begin)
                   // Reading makes even a deferred transaction take its lock.
                   && q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
        if (!m_locked)
            qWarning() << q.lastError().text();
        // Frees the statement while the transaction, and with it the lock, stays open.
        q.finish();
    }
    ~LockHolder()
    {
        {
            // The inner scope ends this handle before removeDatabase, which Qt warns about while a
            // handle to the connection is still alive.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            // Ending the transaction without committing frees the lock and leaves the file as it
            // was.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isLocked() const { return m_locked; }

private:
    QString m_name;
    bool m_locked = false;
};

// norvane_probe(), known to every SQLite connection this process opens
// once installProbe() ran, the store's own included: it counts its calls and
// returns 0, and stops the statement that calls it once more calls were made
// than the budget allows. A crafted file whose view, computed column or
// trigger calls it shows how much of the file's own SQL the store ran.
int g_probeCalls = 0;
int g_probeBudget = 0;

void probeFunction(sqlite3_context* context, int, sqlite3_value**)
{
    // With a budget of 0 the first call already fails, which fails the statement that made it.
    if (++g_probeCalls > g_probeBudget) {
        sqlite3_result_error(context, "norvane_probe: budget spent", -1);
        return;
    }
    sqlite3_result_int(context, 0);
}

// The entry point SQLite calls for each connection opened after installProbe(); a nonzero return
// would fail the open.
extern "C" int registerProbe(sqlite3* db, char**, const sqlite3_api_routines*)
{
    // Deterministic and innocuous, so that a computed column, a view and a
    // trigger may call it whatever the connection trusts.
    return sqlite3_create_function_v2(db, "norvane_probe", 0,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, &probeFunction, nullptr, nullptr, nullptr);
}

void installProbe()
{
    // Only connections opened after this call get the function, so it runs once before any test
    // opens one.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&registerProbe));
}

void resetProbe(int budget)
{
    // Counts restart for each test, so calls from earlier tests never count.
    g_probeCalls = 0;
    g_probeBudget = budget;
}

// File permissions hold for this thread while it lives, also for root, who
// otherwise writes any file: the capabilities that override them leave its
// effective set and come back at the end.
class PermissionsHold
{
public:
    PermissionsHold()
    {
        // Version 3 takes two data structs; pid 0 means the calling thread.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        // When the capabilities cannot be read, nothing is dropped and the destructor does
        // nothing.
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Both capability numbers are below 32, so they sit in the first data word; only the
        // effective set loses them, so the permitted set still allows the destructor to restore
        // them.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionsHold()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // A copy would restore the saved capabilities a second time.
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

} // namespace

class SMBConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failureOfResultCodes_data();
    void failureOfResultCodes();
    void foreignFilesAreLeftAlone_data();
    void foreignFilesAreLeftAlone();
    void newFilesGetTheLayout_data();
    void newFilesGetTheLayout();
    void walFileInReadOnlyFolder();
    void waitsAsGiven_data();
    void waitsAsGiven();
    void mainConnectionKeepsGivenWait();
    void lockHeldBySecondConnection_data();
    void lockHeldBySecondConnection();
    void readOnlyDatabase();
    void endlessTriggerIsStopped();
    void slowSourceReadIsStopped();
    void twoProgramsSavingAtOnce();

private:
    QString mainPath() const;
    QString file(const QString& name) const { return m_dir->filePath(name); }

    // Remade for each test in init() and removed in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SMBConnectionTest::initTestCase()
{
    useTestNames();
    // Installed before any connection opens, so the store's connections have norvane_probe() too.
    installProbe();
}

void SMBConnectionTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // On Linux AppDataLocation follows XDG_DATA_HOME, so the main database of each test lands in
    // its own temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data"))));
    // A main connection left open by an earlier test would still point at that test's file.
    SMBDatabaseTestAccess::closeMainDatabase();
}

void SMBConnectionTest::cleanup()
{
    SMBDatabaseTestAccess::closeMainDatabase();
    // The main database is closed before its folder is removed.
    m_dir.reset();
}

QString SMBConnectionTest::mainPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/smb_database.db");
}

void SMBConnectionTest::failureOfResultCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Failure>("failure");

    // Extended result codes must map as their primary code does: SQLITE_BUSY_SNAPSHOT is a kind of
    // busy and gives Locked.
    QTest::newRow("busy") << SQLITE_BUSY << Failure::Locked;
    QTest::newRow("locked") << SQLITE_LOCKED << Failure::Locked;
    QTest::newRow("busy, extended") << SQLITE_BUSY_SNAPSHOT << Failure::Locked;
    QTest::newRow("read-only") << SQLITE_READONLY << Failure::ReadOnly;
    QTest::newRow("read-only, extended") << SQLITE_READONLY_DBMOVED << Failure::ReadOnly;
    QTest::newRow("permission") << SQLITE_PERM << Failure::ReadOnly;
    QTest::newRow("not a database") << SQLITE_NOTADB << Failure::NotSmartBox;
    QTest::newRow("corrupt") << SQLITE_CORRUPT << Failure::Corrupt;
    QTest::newRow("corrupt index") << SQLITE_CORRUPT_INDEX << Failure::Corrupt;
    QTest::newRow("interrupted") << SQLITE_INTERRUPT << Failure::TooSlow;
    QTest::newRow("full") << SQLITE_FULL << Failure::DiskFull;
    QTest::newRow("plain error") << SQLITE_ERROR << Failure::Other;
    QTest::newRow("constraint") << SQLITE_CONSTRAINT_UNIQUE << Failure::Other;
}

void SMBConnectionTest::failureOfResultCodes()
{
    QFETCH(int, code);
    QFETCH(Failure, failure);
    QCOMPARE(SMBConnection::failureOf(code), failure);
}

void SMBConnectionTest::foreignFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("errorPart");

    // Each calls norvane_probe(): the test sees whether the store ran them.
    const QString recursive = QStringLiteral("CREATE VIEW smb_value AS WITH RECURSIVE r(i) AS "
                                             "(SELECT 1 UNION ALL SELECT i + 1 + norvane_probe() "
                                             "FROM r) "
                                             "SELECT '%1' AS id, i + 1000000 AS pin_id, 0.0 AS x, "
                                             "0.0 AS y, 0.0 AS voltage, 100 AS current "
                                             "FROM r ORDER BY i DESC")
                                  .arg(kId);
    const QString plainView = QStringLiteral("CREATE VIEW smb_value AS SELECT id, 1000001 + "
                                             "norvane_probe() AS pin_id, 0.0 AS x, 0.0 AS y, "
                                             "0.0 AS voltage, 100 AS current FROM smb_list");
    // Computing the column would build a string of 900,000,000 characters.
    const QString generated = QStringLiteral("CREATE TABLE smb_value (id, pin_id, x, y, voltage, "
                                             "current AS (norvane_probe() + length(printf('%.*c', "
                                             "900000000, 'x'))))");
    // Every foreign layout is tried as an import source, an export target and the main database.
    for (const QString& use :
         {QStringLiteral("import"), QStringLiteral("export"), QStringLiteral("main")}) {
        const QByteArray tag = use.toLatin1() + ": ";
        QTest::newRow(QByteArray(tag + "another program's database").constData())
            << use
            << QStringList{QStringLiteral("CREATE TABLE notes (text)"),
                           QStringLiteral("INSERT INTO notes VALUES ('keep me')")}
            << "holds other data";
        QTest::newRow(QByteArray(tag + "another program's database and smb_list").constData())
            << use << QStringList{QStringLiteral("CREATE TABLE notes (text)"), kLayout[0]}
            << "smb_value";
        QTest::newRow(QByteArray(tag + "recursive view in place of smb_value").constData())
            << use << QStringList{kLayout[0], recursive, oneSet().front()} << "not a plain table";
        QTest::newRow(QByteArray(tag + "view in place of smb_value").constData())
            << use << QStringList{kLayout[0], plainView, oneSet().front()} << "not a plain table";
        QTest::newRow(QByteArray(tag + "virtual table in place of smb_list").constData())
            << use
            << QStringList{QStringLiteral(
                               "CREATE VIRTUAL TABLE smb_list USING fts5(id, board_id, author, "
                               "description)"),
                           kLayout[1]}
            << "not a plain table";
        QTest::newRow(QByteArray(tag + "computed column").constData())
            << use << QStringList{kLayout[0], generated, oneSet().front()} << "computed columns";
        // No statements means the file is written as plain text instead of through SQLite.
        QTest::newRow(QByteArray(tag + "text file").constData())
            << use << QStringList() << "not a SmartBox database";
    }
}

void SMBConnectionTest::foreignFilesAreLeftAlone()
{
    QFETCH(QString, use);
    QFETCH(QStringList, statements);
    QFETCH(QString, errorPart);

    // The main case must use the main database's own path, since SMBDatabase() opens only that.
    const QString path =
        use == QLatin1String("main") ? mainPath() : file(QStringLiteral("other.db"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (statements.isEmpty())
        QVERIFY(writeFileBytes(path, QByteArray("Notes, not SQLite.\n").repeated(300)));
    else
        QVERIFY(execRaw(path, statements));
    const QByteArray before = fileBytes(path);
    const QStringList folderBefore = folderEntries(QFileInfo(path).absolutePath());

    // Not one row of the file's own views and computed columns is read: the
    // first would stop its statement, and without the probe the endless
    // view would never end in the main database.
    resetProbe(0);
    std::unique_ptr<SMBDatabase> db;
    if (use == QLatin1String("main"))
        db = std::make_unique<SMBDatabase>();
    else
        db = std::make_unique<SMBDatabase>(path, use == QLatin1String("import")
                                                     ? SMBDatabase::Access::ReadOnly
                                                     : SMBDatabase::Access::ReadWrite);
    QVERIFY(!db->isOpen());
    QCOMPARE(db->failure(), Failure::NotSmartBox);
    QVERIFY2(db->errorString().contains(errorPart), qPrintable(db->errorString()));
    QVERIFY(db->errorString().contains(QDir::toNativeSeparators(path)));
    // The main database's check reports the very error the failed open gave.
    if (use == QLatin1String("main"))
        QCOMPARE(SMBDatabase::checkMainDatabase(), db->errorString());
    // A refused file gives no sets and takes no save.
    QVERIFY(db->readValues().empty());
    const auto set = makeSet(QStringLiteral("Ana"), QStringLiteral("Set"), 2);
    QVERIFY(!db->import({set.get()}, false).ok);
    db.reset();
    // No probe call means not one row of the file's views or computed columns was read.
    QCOMPARE(g_probeCalls, 0);
    QCOMPARE(fileBytes(path), before);
    // Nothing was made beside the file either, such as a journal.
    QCOMPARE(folderEntries(QFileInfo(path).absolutePath()), folderBefore);
}

void SMBConnectionTest::newFilesGetTheLayout_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("fixture");

    for (const QString& use : {QStringLiteral("export"), QStringLiteral("main")}) {
        QTest::newRow(qPrintable(use + ": no file")) << use << "none";
        QTest::newRow(qPrintable(use + ": empty file")) << use << "empty";
        QTest::newRow(qPrintable(use + ": SQLite file without tables")) << use << "sqlite";
        QTest::newRow(qPrintable(use + ": half made (smb_list only)")) << use << "half";
    }
}

void SMBConnectionTest::newFilesGetTheLayout()
{
    QFETCH(QString, use);
    QFETCH(QString, fixture);

    const bool main = use == QLatin1String("main");
    const QString path = main ? mainPath() : file(QStringLiteral("new.db"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // "none" writes no file; "empty" is zero bytes; "sqlite" is a real SQLite file with no tables;
    // "half" has smb_list alone.
    if (fixture == QLatin1String("empty"))
        QVERIFY(writeFileBytes(path, QByteArray()));
    else if (fixture == QLatin1String("sqlite"))
        QVERIFY(execRaw(path, {QStringLiteral("PRAGMA user_version = 7")}));
    else if (fixture == QLatin1String("half"))
        QVERIFY(execRaw(path, {kLayout[0]}));

    auto db = main ? std::make_unique<SMBDatabase>()
                   : std::make_unique<SMBDatabase>(path, SMBDatabase::Access::ReadWrite);
    QVERIFY2(db->isOpen(), qPrintable(db->errorString()));
    QCOMPARE(db->failure(), Failure::None);
    if (main)
        QCOMPARE(SMBDatabase::checkMainDatabase(), QString());
    // The missing tables were made, and nothing else.
    QCOMPARE(
        rawRows(path, QStringLiteral(
                          "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
        (QStringList{QStringLiteral("smb_list"), QStringLiteral("smb_value")}));
    const auto set = makeSet(QStringLiteral("Ana"), QStringLiteral("Set"), 2);
    QVERIFY(db->import({set.get()}, false).ok);
    // Both entries of the set were written into the new layout.
    QCOMPARE(rawCount(path, QStringLiteral("smb_value")), 2);
}

void SMBConnectionTest::walFileInReadOnlyFolder()
{
    // A folder that refuses writes, also when the test runs as root.
    const PermissionsHold asUser;
    const QString folder = file(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/wal.db");
    // In WAL mode SQLite keeps files beside the database while it is open; the folder will refuse
    // to let any be made.
    QVERIFY(execRaw(path,
                    QStringList{QStringLiteral("PRAGMA journal_mode = WAL")} + kLayout + oneSet()));
    QCOMPARE(fileBytes(path).mid(18, 2), QByteArray("\x02\x02", 2)); // a WAL-mode file
    const QByteArray before = fileBytes(path);
    const QStringList entries = folderEntries(folder);
    QCOMPARE(entries, QStringList{QStringLiteral("wal.db")});
    // Only from here on does the folder refuse writes.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    SMBValueList sets;
    {
        SMBDatabase source(path);
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        // Nothing beside the file, not even while it is open.
        QCOMPARE(folderEntries(folder), entries);
        sets = source.readValues();
        QCOMPARE(folderEntries(folder), entries);
    }
    // Write permission comes back so the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(sets.size(), size_t(1));
    QCOMPARE(sets.front()->id, kId);
    QCOMPARE(sets.front()->entries.size(), 1);
    QCOMPARE(sets.front()->entries.front()->current, 150);
    QCOMPARE(folderEntries(folder), entries);
    QCOMPARE(fileBytes(path), before);
}

void SMBConnectionTest::waitsAsGiven_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("given"); // 0: no options
    QTest::addColumn<int>("expected");
    for (const auto kind : {Kind::Main, Kind::Source, Kind::Target}) {
        const QByteArray name = kind == Kind::Main     ? "main"
                                : kind == Kind::Source ? "import source"
                                                       : "export target";
        // With no options every kind waits 5000 ms for a lock; given options, the given time.
        QTest::addRow("%s, defaults", name.constData()) << int(kind) << 0 << 5000;
        QTest::addRow("%s, given", name.constData()) << int(kind) << 250 << 250;
    }
}

void SMBConnectionTest::waitsAsGiven()
{
    QFETCH(int, kind);
    QFETCH(int, given);
    QFETCH(int, expected);

    const QString path = file(QStringLiteral("target.db"));
    QVERIFY(execRaw(path, kLayout + oneSet()));
    // An empty optional passes no options, so the connection falls back to its default wait.
    std::optional<SMBConnection::Options> options;
    if (given) {
        options.emplace();
        options->busyTimeoutMs = given;
    }
    SMBConnection connection(Kind(kind), path, options);
    QVERIFY2(connection.isOpen(), qPrintable(connection.errorString()));
    QCOMPARE(busyTimeoutOf(connection), expected);
}

void SMBConnectionTest::mainConnectionKeepsGivenWait()
{
    SMBConnection::Options quick;
    quick.busyTimeoutMs = 250;
    {
        // The first main handle sets the wait of the main connection every later handle shares.
        SMBConnection first(Kind::Main, QString(), quick);
        QCOMPARE(busyTimeoutOf(first), 250);
    }
    // Later handles share the connection as it was set, also those that
    // give nothing (the program's own, deep in the windows)...
    {
        SMBConnection later(Kind::Main, QString());
        QCOMPARE(busyTimeoutOf(later), 250);
    }
    // ...until it is closed: opened again, it has the program's wait.
    SMBConnection::closeMain();
    {
        SMBConnection reopened(Kind::Main, QString());
        QCOMPARE(busyTimeoutOf(reopened), 5000);
        SMBConnection given(Kind::Main, QString(), quick);
        // Giving options to a handle of the shared connection changes the wait for every handle,
        // so reopened reads 250 as well.
        QCOMPARE(busyTimeoutOf(given), 250);
        QCOMPARE(busyTimeoutOf(reopened), 250);
    }
}

void SMBConnectionTest::lockHeldBySecondConnection_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("openFirst");

    QTest::newRow("main, opened while locked") << "main" << false;
    QTest::newRow("main, saving while locked") << "main" << true;
    QTest::newRow("export target, opened while locked") << "export" << false;
    QTest::newRow("export target, saving while locked") << "export" << true;
}

void SMBConnectionTest::lockHeldBySecondConnection()
{
    QFETCH(QString, use);
    QFETCH(bool, openFirst);

    const bool main = use == QLatin1String("main");
    const QString path = main ? mainPath() : file(QStringLiteral("target.db"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(execRaw(path, kLayout + oneSet()));
    const QByteArray before = fileBytes(path);
    SMBConnection::Options quick;
    quick.busyTimeoutMs = 200;

    // Both stores get a 200 ms wait, so a held lock fails quickly.
    auto open = [&] {
        return main ? std::make_unique<SMBDatabase>(quick)
                    : std::make_unique<SMBDatabase>(path, SMBDatabase::Access::ReadWrite, quick);
    };
    std::unique_ptr<SMBDatabase> db;
    // Opened before the lock, the store fails only when it saves; opened after it, opening itself
    // fails.
    if (openFirst) {
        db = open();
        QVERIFY2(db->isOpen(), qPrintable(db->errorString()));
    }
    const auto set = makeSet(QStringLiteral("Ana"), QStringLiteral("Locked out"), 3);
    {
        // Another connection holds an exclusive lock until the end of this block.
        LockHolder other(path, QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.isLocked());
        if (!openFirst) {
            db = open();
            QVERIFY(!db->isOpen());
            if (main)
                QCOMPARE(SMBDatabase::checkMainDatabase(), db->errorString());
        }
        const SMBResult r = db->import({set.get()}, true);
        QVERIFY(!r.ok);
        QCOMPARE(db->failure(), Failure::Locked);
        QVERIFY2(r.error.contains(QStringLiteral("locked by another program")),
                 qPrintable(r.error));
        QVERIFY(r.error.contains(QDir::toNativeSeparators(path)));
        if (main) {
            // The refused set is not in the main database either.
            QVERIFY(!SMBDatabase().value(SMBDatabase::createId(set.get())));
        }
    }
    // The lock is gone here and the failed save left the file unchanged.
    QCOMPARE(fileBytes(path), before);
    // Once the other program is done, saving works.
    db.reset();
    QVERIFY(open()->import({set.get()}, true).ok);
    // The one row from oneSet() plus the three of the saved set gives 4.
    QCOMPARE(rawCount(path, QStringLiteral("smb_value")), 4);
}

void SMBConnectionTest::readOnlyDatabase()
{
    // The main database is made first and closed, so the next open finds a read-only file.
    QVERIFY(SMBDatabase().isOpen());
    SMBDatabaseTestAccess::closeMainDatabase();
    // As any user whose file permissions hold; root's would not otherwise.
    const PermissionsHold asUser;
    QVERIFY(QFile::setPermissions(mainPath(), QFile::ReadOwner));
    {
        QFile file(mainPath());
        // Checks that the permissions really bind before the store is tried.
        QVERIFY2(!file.open(QIODevice::ReadWrite), "the read-only file can still be written");
    }
    const QByteArray before = fileBytes(mainPath());
    SMBDatabase db;
    QVERIFY2(db.isOpen(), qPrintable(db.errorString())); // reading still works
    const auto set = makeSet(QStringLiteral("Ana"), QStringLiteral("Set"), 1);
    const SMBResult r = db.import({set.get()}, true);
    QVERIFY(!r.ok);
    QCOMPARE(db.failure(), Failure::ReadOnly);
    QVERIFY2(r.error.contains(QStringLiteral("read-only")), qPrintable(r.error));
    QVERIFY(QFile::setPermissions(mainPath(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(fileBytes(mainPath()), before);
}

void SMBConnectionTest::endlessTriggerIsStopped()
{
    // A SmartBox file whose maker added a trigger that never ends.
    const QString path = file(QStringLiteral("trap.db"));
    QVERIFY(
        execRaw(path, kLayout + oneSet()
                          + QStringList{QStringLiteral(
                              "CREATE TRIGGER trap AFTER INSERT ON smb_value BEGIN SELECT "
                              "count(*) FROM (WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 + norvane_probe() FROM r) SELECT i FROM r); END")}));
    const QByteArray before = fileBytes(path);
    // No time left: the store stops the trigger the first time it looks at
    // the clock, a thousand steps in. The default bound would let it run
    // for ten seconds, millions of rounds, until the probe's budget stops
    // it instead.
    SMBConnection::Options noTime;
    noTime.timeLimitMs = 0;
    constexpr int kBudget = 100000;
    resetProbe(kBudget);

    SMBDatabase target(path, SMBDatabase::Access::ReadWrite, noTime);
    QVERIFY2(target.isOpen(), qPrintable(target.errorString()));
    const auto set = makeSet(QStringLiteral("Ana"), QStringLiteral("Export"), 2);
    const SMBResult r = target.import({set.get()}, false);
    QVERIFY(!r.ok);
    QCOMPARE(target.failure(), Failure::TooSlow);
    QVERIFY2(r.error.contains(QStringLiteral("longer than 0 seconds")), qPrintable(r.error));
    QVERIFY(g_probeCalls > 0); // the trigger ran...
    QVERIFY2(g_probeCalls < 1000, qPrintable(QString::number(g_probeCalls))); // ...and was stopped
    // Nothing of the failed export stays: the list still holds only oneSet()'s row.
    QCOMPARE(rawCount(path, QStringLiteral("smb_list")), 1);
    QCOMPARE(fileBytes(path), before);
}

void SMBConnectionTest::slowSourceReadIsStopped()
{
    const QString path = file(QStringLiteral("big.db"));
    QStringList statements = kLayout + oneSet();
    statements << QStringLiteral(
        "INSERT INTO smb_value SELECT id, pin_id + 1, x, y, voltage, current FROM smb_value");
    // The insert doubles the rows each time it runs; run 13 times in all, it turns 1 row into 2^13
    // = 8192.
    for (int i = 0; i < 12; ++i)
        statements << statements.back();
    QVERIFY(execRaw(path, statements));
    QCOMPARE(rawCount(path, QStringLiteral("smb_value")), 8192);

    // The time bound covers reads of an outside file: with none left, the
    // read stops and says so instead of handing out part of the file.
    // (Opening reads only the two tables' layout, too little to be stopped.)
    SMBConnection::Options noTime;
    noTime.timeLimitMs = 0;
    {
        SMBDatabase source(path, SMBDatabase::Access::ReadOnly, noTime);
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        QVERIFY(source.readValues().empty());
        QCOMPARE(source.failure(), Failure::TooSlow);
    }
    // With the default time limit the same file reads whole: all 8192 rows in one set.
    SMBDatabase source(path);
    QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
    const SMBValueList sets = source.readValues();
    QCOMPARE(sets.size(), size_t(1));
    QCOMPARE(sets.front()->entries.size(), 8192);
}

void SMBConnectionTest::twoProgramsSavingAtOnce()
{
    // The main database exists before the writers start, so none of them creates it.
    QVERIFY(SMBDatabase().isOpen());
    constexpr int kEach = 50;
    QList<QProcess*> writers;
    for (const QString& tag : {QStringLiteral("first"), QStringLiteral("second"),
                               QStringLiteral("third"), QStringLiteral("fourth")}) {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each writer gets its own tag, used as the author of its sets, and the count to save.
        env.insert(QString::fromLatin1(kWriterVariable),
                   QStringLiteral("%1:%2").arg(tag).arg(kEach));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The test executable itself, started again as a writer by the environment variable.
        p->start(QCoreApplication::applicationFilePath(), QStringList());
        writers << p;
    }
    for (QProcess* p : qAsConst(writers)) {
        // Up to 120 seconds per writer; the exit code is the number of its saves that failed.
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0); // saves that failed
    }
    qDeleteAll(writers);
    // Four writers of 50 sets give 200 list rows, and at 5 entries each 1000 value rows.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 4 * kEach);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 4 * kEach * 5);
    QCOMPARE(SMBDatabase().values().size(), 4 * kEach);
}

int main(int argc, char* argv[])
{
    const QByteArray writer = qgetenv(kWriterVariable);
    // Writer mode: no tests run, and the process returns the number of failed saves.
    if (!writer.isEmpty()) {
        QCoreApplication app(argc, argv);
        const QList<QByteArray> parts = writer.split(':');
        const int failed = runWriter(QString::fromLatin1(parts.value(0)), parts.value(1).toInt());
        // The main connection closes before the process exits.
        SMBDatabaseTestAccess::closeMainDatabase();
        return failed;
    }
    // Without the variable the executable runs the tests.
    QCoreApplication app(argc, argv);
    SMBConnectionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "smbconnectiontest.moc"
