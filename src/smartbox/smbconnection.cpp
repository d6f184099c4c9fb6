#include "smbconnection.h"

#include <sqlite3.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <cerrno>

namespace {

const QString kMainDatabaseId = QStringLiteral("MAIN_SMARTBOX_DATABASE");
const QString kDatabaseFileName = QStringLiteral("smb_database.db");
// The copy of an import file that a journal beside it is applied to.
const QString kRecoveredName = QStringLiteral("import.db");

struct TableLayout {
    const char* name;
    const char* create; // word for word the layout that existing files carry
    QStringList columns;
};

const TableLayout& listLayout()
{
    static const TableLayout layout{
        "smb_list",
        "CREATE TABLE IF NOT EXISTS smb_list (id\tTEXT NOT NULL UNIQUE,board_id\tINTEGER NOT "
        "NULL,author\tTEXT,description\tTEXT NOT NULL)",
        {QStringLiteral("id"), QStringLiteral("board_id"), QStringLiteral("author"),
         QStringLiteral("description")}};
    return layout;
}

const TableLayout& valueLayout()
{
    static const TableLayout layout{
        "smb_value",
        "CREATE TABLE IF NOT EXISTS smb_value (id\tINTEGER NOT NULL,pin_id\tINTEGER NOT "
        "NULL,x\tREAL "
        "NOT NULL,y\tREAL NOT NULL,voltage\tREAL NOT NULL,current\tNUMERIC)",
        {QStringLiteral("id"), QStringLiteral("pin_id"), QStringLiteral("x"), QStringLiteral("y"),
         QStringLiteral("voltage"), QStringLiteral("current")}};
    return layout;
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    if (!db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QString generatedConnectionName()
{
    static quint64 counter = 0;
    QString name;
    do {
        name = QStringLiteral("SMBDatabase-file-%1").arg(++counter);
    } while (QSqlDatabase::contains(name));
    return name;
}

} // namespace

SMBConnection::Failure SMBConnection::failureOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Failure::ReadOnly;
    case SQLITE_NOTADB:
        return Failure::NotSmartBox;
    case SQLITE_CORRUPT:
        return Failure::Corrupt;
    case SQLITE_INTERRUPT:
        return Failure::TooSlow;
    case SQLITE_FULL:
        return Failure::DiskFull;
    default:
        return Failure::Other;
    }
}

SMBConnection::SMBConnection(Kind kind, const QString& filePath,
                             const std::optional<Options>& options)
    : m_kind(kind)
    , m_filePath(kind == Kind::Main ? mainFilePath() : filePath)
    , m_options(options.value_or(Options()))
{
    m_open = kind == Kind::Main ? openMain(options.has_value()) : openFile();
}

SMBConnection::~SMBConnection()
{
    // The main connection stays open for the life of the process.
    if (m_connectionName.isEmpty())
        return;
    if (sqlite3* handle = handleOf(m_database))
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString SMBConnection::mainFilePath()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (location.isEmpty())
        return QString();
    QString path = location;
    path.replace(QLatin1Char('/'), QDir::separator());
    return path + QDir::separator() + kDatabaseFileName;
}

void SMBConnection::closeMain()
{
    if (!QSqlDatabase::contains(kMainDatabaseId))
        return;
    QSqlDatabase::database(kMainDatabaseId, false).close();
    QSqlDatabase::removeDatabase(kMainDatabaseId);
}

void SMBConnection::clearError()
{
    m_failure = Failure::None;
    m_error.clear();
}

bool SMBConnection::fail(Failure failure, const QString& message)
{
    m_failure = failure;
    m_error = message;
    return false;
}

bool SMBConnection::fail(const QSqlError& error)
{
    const QString file = QDir::toNativeSeparators(m_filePath);
    const Failure failure = failureOf(error.nativeErrorCode().toInt());
    switch (failure) {
    case Failure::Locked:
        return fail(failure, tr("\"%1\" is locked by another program. Wait until it is done, or "
                                "close it there, and try again.")
                                 .arg(file));
    case Failure::ReadOnly:
        return fail(failure, tr("\"%1\" is read-only, so nothing can be written to it.").arg(file));
    case Failure::NotSmartBox:
        return fail(failure, tr("\"%1\" is not a SmartBox database.").arg(file));
    case Failure::Corrupt:
        return fail(failure,
                    tr("\"%1\" is damaged and cannot be read: %2").arg(file, error.databaseText()));
    case Failure::TooSlow:
        return fail(failure, tr("Reading \"%1\" took longer than %2 seconds and was stopped; the "
                                "file is not a usable SmartBox file.")
                                 .arg(file)
                                 .arg(m_options.timeLimitMs / 1000.0));
    case Failure::DiskFull:
        return fail(failure, writeFailure(file, ENOSPC));
    default:
        break;
    }
    // SQLite reports a write refused for a file size limit as an I/O error.
    sqlite3* handle = handleOf(m_database);
    const int systemError = handle ? sqlite3_system_errno(handle) : 0;
    if ((error.nativeErrorCode().toInt() & 0xff) == SQLITE_IOERR
        && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG))
        return fail(Failure::DiskFull, writeFailure(file, systemError));
    if ((error.nativeErrorCode().toInt() & 0xff) == SQLITE_CANTOPEN) {
        const QFileInfo info(m_filePath);
        if (info.isDir())
            return fail(Failure::NotSmartBox,
                        tr("\"%1\" is a folder, not a SmartBox database.").arg(file));
        // A journal that cannot be made beside the file ends up here too.
        if (!QFileInfo(info.absolutePath()).isWritable())
            return fail(Failure::ReadOnly,
                        tr("\"%1\" cannot be written: its folder is read-only.").arg(file));
    }
    const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return fail(Failure::Other, tr("\"%1\" cannot be used: %2").arg(file, reason));
}

QString SMBConnection::writeFailure(const QString& file, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("The disk that holds \"%1\" is full.").arg(file);
    case EFBIG:
        return tr("\"%1\" cannot be written: the file is full, it may grow no larger here.")
            .arg(file);
    default:
        return tr("\"%1\" cannot be written: %2").arg(file, qt_error_string(error));
    }
}

void SMBConnection::startOperation()
{
    if (m_kind != Kind::Main)
        m_deadline.setRemainingTime(m_options.timeLimitMs);
}

int SMBConnection::progress(void* connection)
{
    // Non-zero makes SQLite stop the statement with SQLITE_INTERRUPT.
    return static_cast<SMBConnection*>(connection)->m_deadline.hasExpired() ? 1 : 0;
}

void SMBConnection::configure()
{
    sqlite3* handle = handleOf(m_database);
    if (!handle)
        return;
    sqlite3_busy_timeout(handle, m_options.busyTimeoutMs);
    // An outside file may be made to keep SQLite busy for ever (a view over
    // an endless recursive query, a trigger that loops).
    if (m_kind != Kind::Main)
        sqlite3_progress_handler(handle, 1000, &SMBConnection::progress, this);
}

bool SMBConnection::openMain(bool applyOptions)
{
    if (m_filePath.isEmpty())
        return fail(Failure::NoFolder,
                    tr("There is no application data folder to keep the SmartBox database in."));
    const QString dir = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(dir))
        return fail(Failure::NoFolder,
                    tr("The folder \"%1\" for the SmartBox database cannot be created.")
                        .arg(QDir::toNativeSeparators(dir)));
    if (QFileInfo(m_filePath).isDir())
        return fail(Failure::NotSmartBox, tr("\"%1\" is a folder, not a SmartBox database.")
                                              .arg(QDir::toNativeSeparators(m_filePath)));

    if (QSqlDatabase::contains(kMainDatabaseId)) {
        m_database = QSqlDatabase::database(kMainDatabaseId, false);
    } else {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kMainDatabaseId);
        m_database.setDatabaseName(m_filePath);
    }
    const bool opening = !m_database.isOpen();
    if (opening && !m_database.open())
        return fail(m_database.lastError());
    if (opening || applyOptions)
        configure();
    return prepareTables();
}

bool SMBConnection::openFile()
{
    if (m_filePath.isEmpty()) {
        qWarning() << "SMBDatabase::open filename is empty";
        return fail(Failure::Other, tr("No file name was given."));
    }
    const QFileInfo info(m_filePath);
    const QString file = QDir::toNativeSeparators(m_filePath);
    if (info.isDir())
        return fail(Failure::NotSmartBox,
                    tr("\"%1\" is a folder, not a SmartBox database.").arg(file));
    if (m_kind == Kind::Source && !info.isFile())
        return fail(Failure::Other, tr("The file \"%1\" does not exist.").arg(file));

    // Never the path as connection name: a file must not be able to take
    // over the main connection or another open file's.
    m_connectionName = generatedConnectionName();
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (m_kind == Kind::Source && hasJournal(m_filePath)) {
        // Immutable, SQLite would read the file as the cut-off write left
        // it. Recovered as SQLite recovers it, on a copy: the user's file
        // and its journal stay as they are.
        if (!copyForRecovery())
            return false;
        m_database.setDatabaseName(m_recovery->filePath(kRecoveredName));
    } else if (m_kind == Kind::Source) {
        // Immutable: SQLite neither locks the file nor makes -wal, -shm or
        // journal files beside it, so a read-only folder or a WAL-mode file
        // can be read and nothing changes next to the user's file.
        QUrl uri = QUrl::fromLocalFile(info.absoluteFilePath());
        uri.setQuery(QStringLiteral("immutable=1"));
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        m_database.setDatabaseName(QString::fromLatin1(uri.toEncoded()));
    } else {
        m_database.setDatabaseName(m_filePath);
    }
    if (!m_database.open())
        return fail(m_database.lastError());
    configure();
    startOperation();
    return prepareTables();
}

bool SMBConnection::hasJournal(const QString& path)
{
    // A rollback journal of a write that was cut off or is going on, or a
    // write-ahead log not yet folded into the file. Empty ones hold nothing.
    for (const char* suffix : kJournalSuffixes) {
        if (QFileInfo(path + QLatin1String(suffix)).size() > 0)
            return true;
    }
    return false;
}

bool SMBConnection::copyForRecovery()
{
    const QString file = QDir::toNativeSeparators(m_filePath);
    m_recovery = std::make_unique<QTemporaryDir>();
    QString reason = m_recovery->errorString();
    if (m_recovery->isValid()) {
        const QString copy = m_recovery->filePath(kRecoveredName);
        QStringList suffixes{QString()};
        for (const char* suffix : kJournalSuffixes) {
            if (QFileInfo::exists(m_filePath + QLatin1String(suffix)))
                suffixes << QLatin1String(suffix);
        }
        for (const QString& suffix : qAsConst(suffixes)) {
            QFile source(m_filePath + suffix);
            if (!source.copy(copy + suffix)) {
                reason = source.errorString();
                break;
            }
        }
        if (reason.isEmpty())
            return true;
    }
    m_recovery.reset();
    return fail(Failure::Other,
                tr("\"%1\" cannot be read: a journal beside it holds a write that was cut off "
                   "or is going on, and the copy needed to read it as it was last saved could "
                   "not be made: %2")
                    .arg(file, reason));
}

bool SMBConnection::prepareTables()
{
    // What the file holds. Views and virtual tables named like ours are not
    // ours: reading them can run any query the file's maker chose.
    QSqlQuery q(m_database);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")))
        return fail(q.lastError());
    struct Object {
        QString type;
        QString sql;
    };
    QHash<QString, Object> ours;
    bool foreign = false;
    bool any = false;
    const QSet<QString> ourTables{QLatin1String(listLayout().name),
                                  QLatin1String(valueLayout().name)};
    while (q.next()) {
        any = true;
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        if (ourTables.contains(name))
            ours.insert(name, {type, q.value(3).toString()});
        else if (!ourTables.contains(q.value(2).toString()))
            foreign = true;
    }
    if (q.lastError().isValid())
        return fail(q.lastError());
    q.finish();

    const QString file = QDir::toNativeSeparators(m_filePath);
    const bool mayCreate = m_kind != Kind::Source;
    for (const TableLayout* layout : {&listLayout(), &valueLayout()}) {
        const QString name = QLatin1String(layout->name);
        const auto it = ours.constFind(name);
        if (it == ours.constEnd()) {
            // Tables are made only in a new file or one that holds nothing
            // else: another program's database is left alone.
            if (!mayCreate || foreign) {
                if (!any)
                    return fail(Failure::NotSmartBox,
                                tr("\"%1\" is not a SmartBox database: the table %2 is missing.")
                                    .arg(file, name));
                return fail(
                    Failure::NotSmartBox,
                    tr("\"%1\" is not a SmartBox database: it holds other data and the table %2 is "
                       "missing.")
                        .arg(file, name));
            }
            continue;
        }
        if (it->type != QLatin1String("table")
            || it->sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return fail(
                Failure::NotSmartBox,
                tr("\"%1\" is not a SmartBox database: %2 is not a plain table.").arg(file, name));
        // Generated columns run the file's own expressions at every read.
        QSqlQuery columns(m_database);
        columns.setForwardOnly(true);
        columns.prepare(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(?)"));
        columns.addBindValue(name);
        if (!columns.exec())
            return fail(columns.lastError());
        QSet<QString> present;
        bool generated = false;
        while (columns.next()) {
            present.insert(columns.value(0).toString());
            generated = generated || columns.value(1).toInt() != 0;
        }
        if (columns.lastError().isValid())
            return fail(columns.lastError());
        if (generated)
            return fail(
                Failure::NotSmartBox,
                tr("\"%1\" is not a SmartBox database: %2 has computed columns.").arg(file, name));
        // Rows are told apart and kept in order by their rowid, which a
        // WITHOUT ROWID table lacks.
        QSqlQuery rowid(m_database);
        if (!rowid.prepare(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(name))) {
            if ((rowid.lastError().nativeErrorCode().toInt() & 0xff) != SQLITE_ERROR)
                return fail(rowid.lastError());
            return fail(Failure::NotSmartBox,
                        m_kind == Kind::Source
                            ? tr("\"%1\" cannot be imported: the table %2 is of a kind (WITHOUT "
                                 "ROWID) that cannot be imported.")
                                  .arg(file, name)
                            : tr("\"%1\" cannot be used: the table %2 is of a kind (WITHOUT "
                                 "ROWID) that SmartBox files never have.")
                                  .arg(file, name));
        }
        QStringList missing;
        for (const QString& column : layout->columns) {
            if (!present.contains(column))
                missing << column;
        }
        if (!missing.isEmpty())
            return fail(Failure::NotSmartBox,
                        tr("\"%1\" is not a SmartBox database: the table %2 lacks the columns %3.")
                            .arg(file, name, missing.join(QStringLiteral(", "))));
    }
    if (ours.size() != 2 && !createTables())
        return false;
    // An existing main database gets them once it was found sound, an
    // export target with what is written to it: opening them writes nothing.
    if (m_kind == Kind::Main && ours.size() != 2)
        createIndexes();
    return true;
}

void SMBConnection::createIndexes()
{
    // Listing a board's sets and reading a set's entries find their rows
    // through these; without them every listing reads the whole store.
    // Older versions read the tables as they were: indexes change nothing
    // there.
    struct Index {
        const char* name;
        const char* create;
    };
    static const Index indexes[] = {
        {"smb_list_board",
         "CREATE INDEX smb_list_board ON smb_list (board_id, description, author, id)"},
        {"smb_value_set", "CREATE INDEX smb_value_set ON smb_value (id)"},
    };
    QSet<QString> present;
    {
        QSqlQuery q(m_database);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master")))
            return;
        while (q.next())
            present.insert(q.value(0).toString());
    }
    // Only what is missing: even an index that exists takes the write lock
    // to be made again. A file that cannot take them is read without.
    for (const Index& index : indexes) {
        if (present.contains(QLatin1String(index.name)))
            continue;
        QSqlQuery q(m_database);
        if (!q.exec(QString::fromLatin1(index.create)))
            qWarning() << "SmartBox database: index" << index.name
                       << "not made:" << q.lastError().text();
    }
}

bool SMBConnection::createTables()
{
    Transaction transaction(*this);
    if (!transaction.isActive())
        return false;
    for (const TableLayout* layout : {&listLayout(), &valueLayout()}) {
        QSqlQuery q(m_database);
        if (!q.exec(QString::fromLatin1(layout->create)))
            return fail(q.lastError());
    }
    return transaction.commit();
}

SMBConnection::Transaction::Transaction(SMBConnection& connection)
    : m_connection(connection)
{
    QSqlQuery q(m_connection.m_database);
    m_active = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_active)
        m_connection.fail(q.lastError());
}

SMBConnection::Transaction::~Transaction()
{
    if (!m_active)
        return;
    // A stopped statement must not stop its own rollback.
    m_connection.m_deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    QSqlQuery q(m_connection.m_database);
    q.exec(QStringLiteral("ROLLBACK"));
}

bool SMBConnection::Transaction::commit()
{
    if (!m_active)
        return false;
    QSqlQuery q(m_connection.m_database);
    if (!q.exec(QStringLiteral("COMMIT")))
        return m_connection.fail(q.lastError());
    m_active = false;
    return true;
}
