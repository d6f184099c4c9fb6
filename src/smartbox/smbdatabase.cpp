#include "smbdatabase.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

std::map<QString, std::unique_ptr<SMBValue>> SMBDatabase::mCachedValues;
std::unordered_map<const SMBEntry*, std::unique_ptr<SMBEntry>> SMBDatabase::mOwnedEntries;

namespace {

const QString kMainDatabaseId = QStringLiteral("MAIN_SMARTBOX_DATABASE");
const QString kDatabaseFileName = QStringLiteral("smb_database.db");

// The dialog stores sets in tree rows as QVariant.
[[maybe_unused]] const int kSmbValueMetaType = qRegisterMetaType<const SMBValue*>("const SMBValue*");

// Scene item ids start at the side A offset.
constexpr qint64 kMinPinId = 1000000;
// -1 is the id that boards without one of their own share.
constexpr qint64 kMinBoardId = -1;
constexpr qint64 kMaxInt32 = std::numeric_limits<int32_t>::max();
constexpr qint64 kMinInt32 = std::numeric_limits<int32_t>::min();

// Rolls back unless committed, so a failed multi-row write leaves the file
// as it was.
class TransactionGuard
{
public:
    explicit TransactionGuard(QSqlDatabase& db) : m_db(db), m_active(db.transaction()) {}
    ~TransactionGuard()
    {
        if (m_active && !m_committed)
            m_db.rollback();
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    bool isActive() const { return m_active; }
    bool commit()
    {
        if (m_active && !m_committed)
            m_committed = m_db.commit();
        return m_committed;
    }

private:
    QSqlDatabase& m_db;
    bool m_active = false;
    bool m_committed = false;
};

bool isValidSetId(const QString& id)
{
    if (id.size() != 40)
        return false;
    for (const QChar c : id) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

// smb_value.id is declared INTEGER, so SQLite turns an id that reads as a
// number (only digits, or digits around one 'e') into a number when it is
// stored. Such rows are found by comparing through the column's affinity.
bool looksNumeric(const QString& id)
{
    int e = -1;
    for (int i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        if (c == QLatin1Char('e')) {
            if (e >= 0)
                return false;
            e = i;
        } else if (!c.isDigit()) {
            return false;
        }
    }
    return e != 0 && e != id.size() - 1;
}

bool readInteger(const QVariant& v, qint64 min, qint64 max, qint64* out)
{
    qint64 n = 0;
    switch (v.userType()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        n = v.toLongLong();
        break;
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d) || d != std::floor(d) || d < double(min) || d > double(max))
            return false;
        n = qint64(d);
        break;
    }
    default:
        return false; // text, blob or NULL
    }
    if (n < min || n > max)
        return false;
    *out = n;
    return true;
}

bool readFinite(const QVariant& v, double* out)
{
    switch (v.userType()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return false;
        *out = d;
        return true;
    }
    default:
        return false;
    }
}

bool isValidEntry(const SMBEntry* e)
{
    return e && e->pinId >= kMinPinId && std::isfinite(e->x) && std::isfinite(e->y)
           && std::isfinite(e->voltage);
}

bool isValidSet(const SMBValue* set)
{
    if (!set || !isValidSetId(set->id) || set->boardId < kMinBoardId)
        return false;
    for (const SMBEntry* e : set->entries) {
        if (!isValidEntry(e))
            return false;
    }
    return true;
}

// Column positions of a query, looked up by name once.
struct SetColumns {
    explicit SetColumns(const QSqlRecord& r)
        : id(r.indexOf(QStringLiteral("id"))), boardId(r.indexOf(QStringLiteral("board_id"))),
          author(r.indexOf(QStringLiteral("author"))),
          description(r.indexOf(QStringLiteral("description")))
    {
    }
    int id, boardId, author, description;
};

struct EntryColumns {
    explicit EntryColumns(const QSqlRecord& r)
        : id(r.indexOf(QStringLiteral("id"))), pinId(r.indexOf(QStringLiteral("pin_id"))),
          x(r.indexOf(QStringLiteral("x"))), y(r.indexOf(QStringLiteral("y"))),
          voltage(r.indexOf(QStringLiteral("voltage"))), current(r.indexOf(QStringLiteral("current")))
    {
    }
    int id, pinId, x, y, voltage, current;
};

// A set row as read; false when any field is out of range.
bool readSet(const QSqlQuery& q, const SetColumns& c, SMBValue* out)
{
    const QVariant id = q.value(c.id);
    const QVariant author = q.value(c.author);
    const QVariant description = q.value(c.description);
    qint64 board = 0;
    if (id.userType() != QMetaType::QString || !isValidSetId(id.toString()))
        return false;
    if (!readInteger(q.value(c.boardId), kMinBoardId, kMaxInt32, &board))
        return false;
    // NULL comes back as a null string; author may be NULL, the name not.
    if (author.userType() != QMetaType::QString)
        return false;
    if (description.userType() != QMetaType::QString || description.isNull())
        return false;
    out->id = id.toString();
    out->boardId = NorvaneFileId(board);
    out->author = author.toString();
    out->description = description.toString();
    return true;
}

bool readEntry(const QSqlQuery& q, const EntryColumns& c, SMBEntry* out)
{
    qint64 pin = 0;
    qint64 current = 0;
    if (!readInteger(q.value(c.pinId), kMinPinId, kMaxInt32, &pin)
        || !readFinite(q.value(c.x), &out->x) || !readFinite(q.value(c.y), &out->y)
        || !readFinite(q.value(c.voltage), &out->voltage)
        || !readInteger(q.value(c.current), kMinInt32, kMaxInt32, &current))
        return false;
    out->pinId = int32_t(pin);
    out->current = int32_t(current);
    out->removed = false;
    out->modified = false;
    return true;
}

// Sets read but not yet handed on; freed with their entries unless released.
class NewSets
{
public:
    NewSets() = default;
    ~NewSets()
    {
        for (auto& set : m_sets)
            qDeleteAll(set->entries);
    }
    NewSets(const NewSets&) = delete;
    NewSets& operator=(const NewSets&) = delete;

    SMBValue* add(std::unique_ptr<SMBValue> set)
    {
        m_sets.push_back(std::move(set));
        return m_sets.back().get();
    }
    std::vector<std::unique_ptr<SMBValue>> release() { return std::move(m_sets); }
    bool empty() const { return m_sets.empty(); }
    const std::vector<std::unique_ptr<SMBValue>>& sets() const { return m_sets; }

private:
    std::vector<std::unique_ptr<SMBValue>> m_sets;
};

// The reason a statement of the list could not be prepared.
QString prepareError(std::initializer_list<const QSqlQuery*> queries)
{
    for (const QSqlQuery* q : queries) {
        if (q->lastError().isValid())
            return q->lastError().text();
    }
    return QString();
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

SMBDatabase::SMBDatabase()
{
    mMain = true;
    mAccess = Access::ReadWrite;
    open();
}

SMBDatabase::SMBDatabase(const QString& filePath, Access access)
{
    mAccess = access;
    open(filePath);
}

SMBDatabase::~SMBDatabase()
{
    // The main connection stays open for the life of the process.
    if (mMain || mConnectionName.isEmpty())
        return;
    mDatabase.close();
    mDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(mConnectionName);
}

bool SMBDatabase::fail(const QString& error)
{
    mError = error;
    return false;
}

QString SMBDatabase::mainDatabaseFilePath()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty())
        return QString();
    QString path = location;
    path.replace(QLatin1Char('/'), QDir::separator());
    return path + QDir::separator() + kDatabaseFileName;
}

bool SMBDatabase::open()
{
    const QString path = mainDatabaseFilePath();
    if (path.isEmpty())
        return fail(tr("There is no application data directory to keep the SmartBox database in."));
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return fail(tr("The folder \"%1\" for the SmartBox database cannot be created.").arg(dir));

    if (QSqlDatabase::contains(kMainDatabaseId)) {
        mDatabase = QSqlDatabase::database(kMainDatabaseId, false);
        // The data directory moved (tests do this): follow it.
        if (mDatabase.databaseName() != path) {
            mDatabase.close();
            mDatabase.setDatabaseName(path);
        }
    } else {
        mDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kMainDatabaseId);
        mDatabase.setDatabaseName(path);
    }
    if (!mDatabase.isOpen() && !mDatabase.open())
        return fail(tr("The SmartBox database \"%1\" cannot be opened: %2")
                        .arg(path, mDatabase.lastError().text()));
    if (!checkTables(true) || !createTables() || !checkTables(false))
        return false;
    mOpen = true;
    return true;
}

bool SMBDatabase::open(const QString& filePath)
{
    if (filePath.isEmpty()) {
        qWarning() << "SMBDatabase::open filename is empty";
        return fail(tr("No file name was given."));
    }
    if (mAccess == Access::ReadOnly && !QFileInfo(filePath).isFile())
        return fail(tr("The file \"%1\" does not exist.").arg(filePath));

    // Never the path as connection name: a file must not be able to take
    // over the main connection or another open file's.
    mConnectionName = generatedConnectionName();
    mDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnectionName);
    mDatabase.setDatabaseName(filePath);
    if (mAccess == Access::ReadOnly)
        mDatabase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!mDatabase.open())
        return fail(tr("The file \"%1\" cannot be opened: %2")
                        .arg(filePath, mDatabase.lastError().text()));
    // Tables of the wrong shape are refused before anything is created.
    if (mAccess == Access::ReadWrite && (!checkTables(true) || !createTables()))
        return false;
    if (!checkTables(false))
        return false;
    mOpen = true;
    return true;
}

bool SMBDatabase::createTables()
{
    // Word for word the layout that existing files carry.
    static const char* const statements[] = {
        "CREATE TABLE IF NOT EXISTS smb_list (id\tTEXT NOT NULL UNIQUE,board_id\tINTEGER NOT "
        "NULL,author\tTEXT,description\tTEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS smb_value (id\tINTEGER NOT NULL,pin_id\tINTEGER NOT NULL,x\tREAL "
        "NOT NULL,y\tREAL NOT NULL,voltage\tREAL NOT NULL,current\tNUMERIC)",
    };
    for (const char* statement : statements) {
        QSqlQuery q(mDatabase);
        if (!q.exec(QString::fromLatin1(statement)))
            return fail(tr("\"%1\" is not a usable SmartBox database: %2")
                            .arg(mDatabase.databaseName(), q.lastError().text()));
    }
    return true;
}

bool SMBDatabase::checkTables(bool allowMissing)
{
    struct Table {
        const char* name;
        const char* query;
        QStringList columns;
    };
    const Table tables[] = {
        {"smb_list", "PRAGMA table_info(smb_list)",
         {QStringLiteral("id"), QStringLiteral("board_id"), QStringLiteral("author"),
          QStringLiteral("description")}},
        {"smb_value", "PRAGMA table_info(smb_value)",
         {QStringLiteral("id"), QStringLiteral("pin_id"), QStringLiteral("x"), QStringLiteral("y"),
          QStringLiteral("voltage"), QStringLiteral("current")}},
    };
    for (const Table& table : tables) {
        QSqlQuery q(mDatabase);
        if (!q.exec(QString::fromLatin1(table.query)))
            return fail(tr("\"%1\" is not a SmartBox database: %2")
                            .arg(mDatabase.databaseName(), q.lastError().text()));
        const int nameColumn = q.record().indexOf(QStringLiteral("name"));
        QSet<QString> present;
        while (q.next())
            present.insert(q.value(nameColumn).toString());
        if (present.isEmpty() && allowMissing)
            continue;
        if (present.isEmpty())
            return fail(tr("\"%1\" is not a SmartBox database: the table %2 is missing.")
                            .arg(mDatabase.databaseName(), QLatin1String(table.name)));
        QStringList missing;
        for (const QString& column : table.columns) {
            if (!present.contains(column))
                missing << column;
        }
        if (!missing.isEmpty())
            return fail(tr("\"%1\" is not a SmartBox database: the table %2 lacks the columns %3.")
                            .arg(mDatabase.databaseName(), QLatin1String(table.name),
                                 missing.join(QStringLiteral(", "))));
    }
    return true;
}

QString SMBDatabase::createId(const SMBValue* set)
{
    // Stored files carry ids made this way: author and name, no separator,
    // Latin-1 (unencodable characters become '?').
    const QByteArray data = QString(set->author + set->description).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

void SMBDatabase::adoptEntries(const QList<SMBEntry*>& entries)
{
    for (SMBEntry* e : entries) {
        if (e && mOwnedEntries.find(e) == mOwnedEntries.end())
            mOwnedEntries.emplace(e, std::unique_ptr<SMBEntry>(e));
    }
}

const SMBValue* SMBDatabase::value(const QString& id)
{
    mSkippedRows = 0;
    if (mMain) {
        const auto it = mCachedValues.find(id);
        if (it != mCachedValues.end())
            return it->second.get();
    }
    if (!mOpen)
        return nullptr;
    mError.clear();
    if (!mMain) {
        fail(tr("Single sets are looked up in the main SmartBox database only."));
        return nullptr;
    }
    if (!isValidSetId(id))
        return nullptr;
    return readAndCacheValue(id);
}

const SMBValue* SMBDatabase::readAndCacheValue(const QString& id)
{
    QSqlQuery q(mDatabase);
    q.prepare(QStringLiteral("SELECT id, board_id, author, description FROM smb_list WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        fail(q.lastError().text());
        return nullptr;
    }
    if (!q.next())
        return nullptr;
    NewSets fresh;
    SMBValue* set = fresh.add(std::make_unique<SMBValue>());
    if (!readSet(q, SetColumns(q.record()), set)) {
        mSkippedRows = 1;
        return nullptr;
    }
    q.finish();
    if (!readEntries(set))
        return nullptr;
    auto sets = fresh.release();
    adoptEntries(set->entries);
    mCachedValues[set->id] = std::move(sets.front());
    return set;
}

bool SMBDatabase::readEntries(SMBValue* set)
{
    QSqlQuery q(mDatabase);
    q.setForwardOnly(true);
    // The bound text goes through the column's affinity like the stored id.
    q.prepare(QStringLiteral(
        "SELECT pin_id, x, y, voltage, current FROM smb_value WHERE id = :id ORDER BY rowid"));
    q.bindValue(QStringLiteral(":id"), set->id);
    if (!q.exec())
        return fail(q.lastError().text());
    const EntryColumns columns(q.record());
    while (q.next()) {
        auto entry = std::make_unique<SMBEntry>();
        if (!readEntry(q, columns, entry.get())) {
            ++mSkippedRows;
            continue;
        }
        set->entries.append(entry.release());
    }
    return true;
}

QList<const SMBValue*> SMBDatabase::values(bool cache)
{
    mSkippedRows = 0;
    if (!mOpen)
        return {};
    mError.clear();
    return readAndCacheValues(cache);
}

QList<const SMBValue*> SMBDatabase::readAndCacheValues(bool cache)
{
    if (cache && !mMain) {
        fail(tr("Only sets of the main SmartBox database are cached."));
        return {};
    }

    QSqlQuery q(mDatabase);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, board_id, author, description FROM smb_list ORDER BY rowid"))) {
        fail(q.lastError().text());
        return {};
    }
    NewSets fresh;
    QHash<QString, SMBValue*> byId;
    const SetColumns setColumns(q.record());
    while (q.next()) {
        auto set = std::make_unique<SMBValue>();
        if (!readSet(q, setColumns, set.get())) {
            ++mSkippedRows;
            continue;
        }
        // A file made elsewhere may lack the UNIQUE constraint.
        if (byId.contains(set->id)) {
            ++mSkippedRows;
            continue;
        }
        if (cache && mCachedValues.count(set->id)) {
            byId.insert(set->id, nullptr);
            continue;
        }
        SMBValue* added = fresh.add(std::move(set));
        byId.insert(added->id, added);
    }
    q.finish();

    if (!fresh.empty()) {
        // One pass over all entries instead of one scan per set: the table
        // has no index on id.
        QSqlQuery e(mDatabase);
        e.setForwardOnly(true);
        if (!e.exec(QStringLiteral(
                "SELECT id, pin_id, x, y, voltage, current FROM smb_value ORDER BY rowid"))) {
            fail(e.lastError().text());
            return {};
        }
        const EntryColumns columns(e.record());
        while (e.next()) {
            const QVariant id = e.value(columns.id);
            if (id.userType() != QMetaType::QString)
                continue;
            const QString text = id.toString();
            if (looksNumeric(text))
                continue;
            SMBValue* set = byId.value(text);
            if (!set)
                continue;
            auto entry = std::make_unique<SMBEntry>();
            if (!readEntry(e, columns, entry.get())) {
                ++mSkippedRows;
                continue;
            }
            set->entries.append(entry.release());
        }
        e.finish();
        for (const auto& set : fresh.sets()) {
            if (looksNumeric(set->id) && !readEntries(set.get()))
                return {};
        }
    }

    QList<const SMBValue*> result;
    auto sets = fresh.release();
    if (cache) {
        for (auto& set : sets) {
            adoptEntries(set->entries);
            const QString id = set->id;
            mCachedValues[id] = std::move(set);
        }
        for (const auto& cached : mCachedValues)
            result.append(cached.second.get());
    } else {
        for (auto& set : sets)
            result.append(set.release());
    }
    return result;
}

QList<const SMBValue*> SMBDatabase::values(NorvaneFileId board)
{
    QList<const SMBValue*> result;
    const QList<const SMBValue*> all = values(true);
    for (const SMBValue* set : all) {
        if (set->boardId == board)
            result.append(set);
    }
    return result;
}

SMBResult SMBDatabase::fail(SMBResult& result, const QString& error)
{
    result.ok = false;
    result.error = error;
    result.storedIds.clear();
    mError = error;
    return result;
}

// Every write starts here: a handle that did not open, or one opened for
// reading only, writes nothing and says why.
bool SMBDatabase::canWrite(SMBResult& result)
{
    if (!mOpen) {
        result.ok = false;
        result.error = mError;
        return false;
    }
    mError.clear();
    if (mAccess == Access::ReadOnly) {
        fail(result, tr("The file \"%1\" was opened for reading only.").arg(mDatabase.databaseName()));
        return false;
    }
    return true;
}

SMBResult SMBDatabase::import(const QList<const SMBValue*>& sets, bool cache)
{
    SMBResult result;
    if (!canWrite(result))
        return result;
    auto failed = [&](const QString& error) { return fail(result, error); };
    if (sets.isEmpty())
        return result;

    // A new set gets its id here; the caller's record is changed on purpose,
    // it is the set being saved.
    if (sets.size() == 1 && sets.front() && sets.front()->id.isNull())
        const_cast<SMBValue*>(sets.front())->id = createId(sets.front());

    for (const SMBValue* set : sets) {
        if (!isValidSet(set))
            return failed(set ? tr("The set \"%1\" by \"%2\" holds invalid values; nothing was saved.")
                                    .arg(set->description, set->author)
                              : tr("An empty set was given; nothing was saved."));
    }

    TransactionGuard transaction(mDatabase);
    if (!transaction.isActive())
        return failed(mDatabase.lastError().text());

    QSqlQuery exists(mDatabase);
    QSqlQuery insertSet(mDatabase);
    QSqlQuery insertEntry(mDatabase);
    if (!exists.prepare(QStringLiteral("SELECT 1 FROM smb_list WHERE id = :id"))
        || !insertSet.prepare(QStringLiteral("INSERT INTO smb_list (id, board_id, author, description) "
                                             "VALUES (:id, :board_id, :author, :description)"))
        || !insertEntry.prepare(QStringLiteral(
            "INSERT INTO smb_value (id, pin_id, x, y, voltage, current) "
            "VALUES (:id, :pin_id, :x, :y, :voltage, :current)")))
        return failed(prepareError({&exists, &insertSet, &insertEntry}));

    QList<const SMBValue*> written;
    for (const SMBValue* set : sets) {
        exists.bindValue(QStringLiteral(":id"), set->id);
        if (!exists.exec())
            return failed(exists.lastError().text());
        const bool present = exists.next();
        exists.finish();
        if (present) {
            result.duplicateIds.append(set->id);
            continue;
        }
        insertSet.bindValue(QStringLiteral(":id"), set->id);
        insertSet.bindValue(QStringLiteral(":board_id"), int(set->boardId));
        insertSet.bindValue(QStringLiteral(":author"), set->author);
        insertSet.bindValue(QStringLiteral(":description"), set->description);
        if (!insertSet.exec())
            return failed(tr("The set \"%1\" by \"%2\" could not be saved: %3")
                              .arg(set->description, set->author, insertSet.lastError().text()));
        for (const SMBEntry* entry : set->entries) {
            insertEntry.bindValue(QStringLiteral(":id"), set->id);
            insertEntry.bindValue(QStringLiteral(":pin_id"), entry->pinId);
            insertEntry.bindValue(QStringLiteral(":x"), entry->x);
            insertEntry.bindValue(QStringLiteral(":y"), entry->y);
            insertEntry.bindValue(QStringLiteral(":voltage"), entry->voltage);
            insertEntry.bindValue(QStringLiteral(":current"), entry->current);
            if (!insertEntry.exec())
                return failed(tr("The set \"%1\" by \"%2\" could not be saved: %3")
                                  .arg(set->description, set->author, insertEntry.lastError().text()));
        }
        written.append(set);
        result.storedIds.append(set->id);
    }
    if (!transaction.commit())
        return failed(tr("The sets could not be saved: %1").arg(mDatabase.lastError().text()));

    if (cache && mMain) {
        for (const SMBValue* set : written) {
            if (mCachedValues.count(set->id))
                continue;
            // The copy lists the same entries as the caller's record.
            adoptEntries(set->entries);
            mCachedValues[set->id] = std::make_unique<SMBValue>(*set);
        }
    }

    if (!result.duplicateIds.isEmpty()) {
        result.ok = false;
        if (sets.size() == 1) {
            const SMBValue* set = sets.front();
            result.error = tr("A SmartBox set named \"%1\" by \"%2\" is already stored, so this one "
                              "was not saved. Choose another name.")
                               .arg(set->description, set->author);
        } else {
            result.error = tr("%1 of %2 sets were already stored there and were not written again.")
                               .arg(result.duplicateIds.size())
                               .arg(sets.size());
        }
        mError = result.error;
    }
    return result;
}

SMBResult SMBDatabase::update(const SMBValue* set)
{
    SMBResult result;
    if (!canWrite(result))
        return result;
    auto failed = [&](const QString& error) { return fail(result, error); };
    if (!set || !isValidSetId(set->id))
        return failed(tr("The set was never saved, so it cannot be updated."));
    for (const SMBEntry* entry : set->entries) {
        if (!entry || (entry->modified && !entry->removed && !isValidEntry(entry)))
            return failed(tr("The set \"%1\" by \"%2\" holds invalid values; nothing was saved.")
                              .arg(set->description, set->author));
    }

    TransactionGuard transaction(mDatabase);
    if (!transaction.isActive())
        return failed(mDatabase.lastError().text());

    QSqlQuery exists(mDatabase);
    exists.prepare(QStringLiteral("SELECT 1 FROM smb_list WHERE id = :id"));
    exists.bindValue(QStringLiteral(":id"), set->id);
    if (!exists.exec())
        return failed(exists.lastError().text());
    if (!exists.next())
        return failed(tr("The set \"%1\" by \"%2\" is no longer stored; nothing was saved.")
                          .arg(set->description, set->author));
    exists.finish();

    QSqlQuery remove(mDatabase);
    QSqlQuery rewrite(mDatabase);
    QSqlQuery insert(mDatabase);
    if (!remove.prepare(QStringLiteral("DELETE FROM smb_value WHERE id = :id AND pin_id = :pin_id"))
        || !rewrite.prepare(QStringLiteral("UPDATE smb_value SET x = :x, y = :y, voltage = :voltage, "
                                           "current = :current WHERE id = :id AND pin_id = :pin_id"))
        || !insert.prepare(QStringLiteral("INSERT INTO smb_value (id, pin_id, x, y, voltage, current) "
                                          "VALUES (:id, :pin_id, :x, :y, :voltage, :current)")))
        return failed(prepareError({&remove, &rewrite, &insert}));

    for (const SMBEntry* entry : set->entries) {
        if (entry->removed) {
            remove.bindValue(QStringLiteral(":id"), set->id);
            remove.bindValue(QStringLiteral(":pin_id"), entry->pinId);
            if (!remove.exec())
                return failed(remove.lastError().text());
        } else if (entry->modified) {
            rewrite.bindValue(QStringLiteral(":x"), entry->x);
            rewrite.bindValue(QStringLiteral(":y"), entry->y);
            rewrite.bindValue(QStringLiteral(":voltage"), entry->voltage);
            rewrite.bindValue(QStringLiteral(":current"), entry->current);
            rewrite.bindValue(QStringLiteral(":id"), set->id);
            rewrite.bindValue(QStringLiteral(":pin_id"), entry->pinId);
            if (!rewrite.exec())
                return failed(rewrite.lastError().text());
            if (rewrite.numRowsAffected() > 0)
                continue;
            // A measurement without a row yet would otherwise be dropped.
            insert.bindValue(QStringLiteral(":id"), set->id);
            insert.bindValue(QStringLiteral(":pin_id"), entry->pinId);
            insert.bindValue(QStringLiteral(":x"), entry->x);
            insert.bindValue(QStringLiteral(":y"), entry->y);
            insert.bindValue(QStringLiteral(":voltage"), entry->voltage);
            insert.bindValue(QStringLiteral(":current"), entry->current);
            if (!insert.exec())
                return failed(insert.lastError().text());
        }
    }
    if (!transaction.commit())
        return failed(tr("The set could not be saved: %1").arg(mDatabase.lastError().text()));

    // Only now, so a failed write leaves the set as the user sees it. A new
    // list rather than removal during the walk: every marked entry goes,
    // every other one stays.
    QList<SMBEntry*> kept;
    QList<SMBEntry*> removed;
    for (SMBEntry* entry : set->entries)
        (entry->removed ? removed : kept).append(entry);
    // Labels may still show the removed entries. Entries a caller added to
    // a cached set become the cache's like the others.
    adoptEntries(removed);
    const auto cached = mCachedValues.find(set->id);
    if (mMain && cached != mCachedValues.end() && cached->second.get() == set)
        adoptEntries(kept);
    const_cast<SMBValue*>(set)->entries = kept;
    return result;
}

SMBResult SMBDatabase::remove(const SMBValue* set)
{
    SMBResult result;
    if (!canWrite(result))
        return result;
    auto failed = [&](const QString& error) { return fail(result, error); };
    if (!set)
        return failed(tr("No set was given."));

    {
        TransactionGuard transaction(mDatabase);
        if (!transaction.isActive())
            return failed(mDatabase.lastError().text());
        QSqlQuery q(mDatabase);
        q.prepare(QStringLiteral("DELETE FROM smb_list WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), set->id);
        if (!q.exec())
            return failed(q.lastError().text());
        q.prepare(QStringLiteral("DELETE FROM smb_value WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), set->id);
        if (!q.exec())
            return failed(q.lastError().text());
        if (!transaction.commit())
            return failed(tr("The set could not be deleted: %1").arg(mDatabase.lastError().text()));
    }

    // Labels may still point at the entries.
    adoptEntries(set->entries);
    const auto it = mCachedValues.find(set->id);
    const bool cached = it != mCachedValues.end() && it->second.get() == set;
    if (mMain && it != mCachedValues.end())
        mCachedValues.erase(it);
    if (!cached)
        delete set;
    return result;
}

void SMBDatabase::freeValues(const QList<const SMBValue*>& sets)
{
    for (const SMBValue* set : sets) {
        if (!set)
            continue;
        const auto it = mCachedValues.find(set->id);
        if (it != mCachedValues.end() && it->second.get() == set)
            continue; // the cache's own record
        for (SMBEntry* entry : set->entries) {
            if (mOwnedEntries.find(entry) == mOwnedEntries.end())
                delete entry;
        }
        delete set;
    }
}
