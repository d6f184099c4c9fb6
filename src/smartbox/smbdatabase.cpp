#include "smbdatabase.h"

#include "smbcache.h"
#include "smbrows.h"
#include "smbstorenotifier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>
#include <QVector>

#include <cerrno>
#include <cstdio>

namespace {

using SMBRows::Decoded;

const char* const kSetExists = "SELECT 1 FROM smb_list WHERE id = :id";
// A taken id gives way to another; SHA-1 makes a second clash unlikely
// enough that this bound is never met.
constexpr int kMaxIdAttempts = 100;
// Up to this many sets saved at once are read back one by one through
// their ids; more are read back in one pass over the tables.
constexpr int kReadBackOneByOne = 64;
const char* const kInsertEntry = "INSERT INTO smb_value (id, pin_id, x, y, voltage, current) "
                                 "VALUES (:id, :pin_id, :x, :y, :voltage, :current)";

// The reading statements: texts cut inside SQLite (see SMBRows).
QString setQuery(const QString& where, const QString& order = QStringLiteral("rowid"))
{
    return QStringLiteral("SELECT %1, %2, %3, %4 FROM smb_list %5 ORDER BY %6")
        .arg(SMBRows::boundedColumn("id"), SMBRows::boundedColumn("board_id"),
             SMBRows::boundedColumn("author"), SMBRows::boundedColumn("description"), where, order);
}

// After the optional id: the row's rowid, then the entry's columns.
QString entryQuery(bool withId, const QString& where)
{
    return QStringLiteral("SELECT %1rowid, %2, %3, %4, %5, %6 FROM smb_value %7 ORDER BY rowid")
        .arg(withId ? SMBRows::boundedColumn("id") + QStringLiteral(", ") : QString(),
             SMBRows::boundedColumn("pin_id"), SMBRows::boundedColumn("x"),
             SMBRows::boundedColumn("y"), SMBRows::boundedColumn("voltage"),
             SMBRows::boundedColumn("current"), where);
}

Decoded decodeSetAt(const QSqlQuery& q, SMBValue* out)
{
    return SMBRows::decodeSet(q.value(0), q.value(1), q.value(2), q.value(3), out);
}

// `first` is the rowid's column.
Decoded decodeEntryAt(const QSqlQuery& q, int first, SMBEntry* out)
{
    const Decoded decoded =
        SMBRows::decodeEntry(q.value(first + 1), q.value(first + 2), q.value(first + 3),
                             q.value(first + 4), q.value(first + 5), out);
    if (decoded == Decoded::Ok)
        out->rowId = q.value(first).toLongLong();
    return decoded;
}

// What this run found out about the main database file at `path`: checked
// whole once, and the damage said when it is damaged. A damaged file is
// written no more, so that it can be recovered as it is.
struct MainState {
    QString path;
    bool checked = false;
    QString damage;
};

MainState& mainState(const QString& path)
{
    static MainState state;
    if (state.path != path)
        state = {path, false, QString()};
    return state;
}

void bindEntry(QSqlQuery& q, const QString& id, const SMBEntry* entry)
{
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":pin_id"), entry->pinId);
    q.bindValue(QStringLiteral(":x"), entry->x);
    q.bindValue(QStringLiteral(":y"), entry->y);
    q.bindValue(QStringLiteral(":voltage"), entry->voltage);
    q.bindValue(QStringLiteral(":current"), entry->current);
}

// Links followed from a file chosen for export before they count as a circle.
constexpr int kMaxLinkHops = 40;
// An export's temporary copy: "<file>.XXXXXX.part", beside the file.
const char* const kPartSuffix = ".part";

// A lock on an export's temporary copy for as long as it lives. flock locks
// are the open file's, so the duplicate keeps it after the copy is closed
// for SQLite; SQLite's own locks are of another kind and not touched.
class PartLock
{
public:
    explicit PartLock(int fd)
        : m_fd(fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1)
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX | LOCK_NB);
    }
    ~PartLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PartLock(const PartLock&) = delete;
    PartLock& operator=(const PartLock&) = delete;

private:
    int m_fd;
};

// Whether an export that is still running holds the copy.
bool partInUse(const QString& part)
{
    const int fd = ::open(QFile::encodeName(part).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    const bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return inUse;
}

// Removes the copies (and their journals) of exports to `name` that were
// killed before they finished; those of running exports stay.
void removeLeftParts(const QString& folder, const QString& name)
{
    // QTemporaryFile puts six letters or digits in place of XXXXXX.
    static const QRegularExpression left(QStringLiteral("^\\.[A-Za-z0-9]{6}\\.part(-journal)?$"));
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (!entry.startsWith(name) || !left.match(entry.mid(name.size())).hasMatch())
            continue;
        const QString path = dir.filePath(entry);
        if (entry.endsWith(QLatin1String(kPartSuffix))) {
            if (!partInUse(path)) {
                QFile::remove(path + QStringLiteral("-journal"));
                QFile::remove(path);
            }
        } else if (!QFileInfo::exists(path.chopped(int(qstrlen("-journal"))))) {
            // A journal whose copy is gone.
            QFile::remove(path);
        }
    }
}

// Writes all of `data`; 0, or the errno of the write that failed (a write
// cut short on a full disk is followed by one that fails).
int writeAll(int fd, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

} // namespace

SMBCache& SMBDatabase::cache()
{
    // Process-wide; freed at exit or by closeMainDatabase().
    static SMBCache cachedValues;
    return cachedValues;
}

SMBDatabase::SMBDatabase()
    : m_connection(SMBConnection::Kind::Main, QString())
{
}

SMBDatabase::SMBDatabase(const SMBConnection::Options& options)
    : m_connection(SMBConnection::Kind::Main, QString(), options)
{
}

SMBDatabase::SMBDatabase(const QString& filePath, Access access,
                         const SMBConnection::Options& options)
    : m_connection(access == Access::ReadOnly ? SMBConnection::Kind::Source
                                              : SMBConnection::Kind::Target,
                   filePath, options)
{
}

SMBDatabase::~SMBDatabase() = default;

bool SMBDatabase::isOpen() const
{
    return m_connection.isOpen();
}

QString SMBDatabase::errorString() const
{
    return m_connection.errorString();
}

QString SMBDatabase::checkMainDatabase()
{
    SMBDatabase db;
    if (!db.isOpen())
        db.noteIfDamaged();
    if (!db.isOpen() || !db.checkIntegrity())
        return db.errorString();
    return QString();
}

void SMBDatabase::closeMainDatabase()
{
    cache().clear();
    mainState(QString());
    SMBConnection::closeMain();
}

bool SMBDatabase::damaged(const QString& detail)
{
    return noteDamage(tr("\"%1\" is damaged and cannot be read: %2")
                          .arg(QDir::toNativeSeparators(m_connection.filePath()), detail));
}

bool SMBDatabase::noteDamage(QString message)
{
    if (isMain()) {
        message += QLatin1Char('\n')
                   + tr("The file is left as it is, so that it can be recovered; nothing is saved "
                        "to it until it is "
                        "repaired or moved away.");
        mainState(m_connection.filePath()).damage = message;
    }
    return m_connection.fail(SMBConnection::Failure::Corrupt, message);
}

void SMBDatabase::noteIfDamaged()
{
    if (failure() == SMBConnection::Failure::Corrupt)
        noteDamage(errorString());
}

bool SMBDatabase::checkIntegrity()
{
    if (!isOpen())
        return false;
    m_connection.clearError();
    m_connection.startOperation();
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    QStringList problems;
    // A few findings are enough to tell damage; the whole list can be long.
    if (q.exec(QStringLiteral("PRAGMA quick_check(5)"))) {
        while (q.next())
            problems << q.value(0).toString();
    }
    if (q.lastError().isValid()) {
        m_connection.fail(q.lastError());
        if (m_connection.failure() != SMBConnection::Failure::Corrupt)
            return false;
        return damaged(q.lastError().databaseText());
    }
    if (problems != QStringList(QStringLiteral("ok")))
        return damaged(problems.join(QStringLiteral("; ")));
    if (isMain()) {
        mainState(m_connection.filePath()).checked = true;
        m_connection.createIndexes();
    }
    return true;
}

QString SMBDatabase::distinctId(const SMBValue* set, int attempt)
{
    // Made from all that tells sets apart, so that the same set gets the
    // same id wherever it is stored.
    const QChar separator(0x1f);
    const QString key = QString::number(qint64(set->boardId)) + separator + set->author + separator
                        + set->description + separator + QString::number(attempt);
    return QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool SMBDatabase::fail(const QString& error)
{
    return m_connection.fail(SMBConnection::Failure::Other, error);
}

QString SMBDatabase::createId(const SMBValue* set)
{
    // Stored files carry ids made this way: author and name, no separator,
    // Latin-1 (unencodable characters become '?').
    const QByteArray data = QString(set->author + set->description).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

// --- reading ----------------------------------------------------------------

bool SMBDatabase::tooLong()
{
    // One whole sentence, so that every language can order its words.
    return fail(
        tr("\"%1\" holds a set whose name or author is longer than %2 characters; nothing was read "
           "from it.")
            .arg(QDir::toNativeSeparators(m_connection.filePath()))
            .arg(SMBRows::kMaxTextLength));
}

SMBValue* SMBDatabase::value(const QString& id)
{
    startRead();
    if (isMain()) {
        if (SMBValue* cached = cache().find(id))
            return cached;
    }
    if (!isOpen())
        return nullptr;
    m_connection.clearError();
    if (!isMain()) {
        fail(tr("Single sets are looked up in the main SmartBox database only."));
        return nullptr;
    }
    if (!SMBRows::isValidSetId(id))
        return nullptr;
    SMBValue* set = readAndCacheValue(id);
    if (!set)
        noteIfDamaged();
    return set;
}

SMBValue* SMBDatabase::readAndCacheValue(const QString& id)
{
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    q.prepare(setQuery(QStringLiteral("WHERE id = :id")));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        m_connection.fail(q.lastError());
        return nullptr;
    }
    if (!q.next()) {
        if (q.lastError().isValid())
            m_connection.fail(q.lastError());
        return nullptr;
    }
    auto set = std::make_unique<SMBValue>();
    if (decodeSetAt(q, set.get()) != Decoded::Ok) {
        skipRow(rowName(q.value(0), q.value(2), q.value(3)));
        return nullptr;
    }
    q.finish();
    if (!readEntries(set.get()))
        return nullptr;
    SMBValue* cached = cache().insert(std::move(set));
    cache().setSkippedEntries(id, m_entriesSkipped.value(id));
    nameSkippedEntries({cached}, false);
    return cached;
}

bool SMBDatabase::readEntries(SMBValue* set)
{
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    // The bound text goes through the column's affinity like the stored id,
    // so an id that SQLite keeps as a number is found too.
    q.prepare(entryQuery(false, QStringLiteral("WHERE id = :id")));
    q.bindValue(QStringLiteral(":id"), set->id);
    if (!q.exec())
        return m_connection.fail(q.lastError());
    while (q.next()) {
        auto entry = std::make_unique<SMBEntry>();
        const Decoded decoded = decodeEntryAt(q, 0, entry.get());
        if (decoded == Decoded::Ok)
            set->addEntry(std::move(entry));
        else
            skipEntry(set);
    }
    // next() also ends at a read error (a damaged page): never take that for
    // the end of the data.
    if (q.lastError().isValid())
        return m_connection.fail(q.lastError());
    return true;
}

bool SMBDatabase::readAllEntries(const SMBValueList& sets, const Board& board)
{
    QHash<QString, SMBValue*> byId;
    byId.reserve(int(sets.size()));
    for (const auto& set : sets)
        byId.insert(set->id, set.get());

    // One query for all the sets. The entries of a few sets are looked up
    // through the index on their id; those of many are read in one pass
    // over the table, which costs less than a lookup per set.
    bool few = false;
    if (board) {
        QSqlQuery rows(m_connection.database());
        few = rows.exec(QStringLiteral("SELECT max(rowid) FROM smb_list")) && rows.next()
              && qint64(sets.size()) * 16 < rows.value(0).toLongLong();
    }
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    if (!q.prepare(entryQuery(true, few ? QStringLiteral("WHERE id IN (SELECT id FROM smb_list "
                                                         "WHERE board_id = :board)")
                                        : QString())))
        return m_connection.fail(q.lastError());
    if (few)
        q.bindValue(QStringLiteral(":board"), qint64(*board));
    if (!q.exec())
        return m_connection.fail(q.lastError());
    // A set's entries were written together: rows of one id mostly follow
    // each other, and the set is looked up once for them.
    QString lastId;
    SMBValue* set = nullptr;
    while (q.next()) {
        const QVariant id = q.value(0);
        if (id.userType() != QMetaType::QString)
            continue;
        const QString text = id.toString();
        if (text != lastId) {
            lastId = text;
            set = SMBRows::looksNumeric(text) ? nullptr : byId.value(text);
        }
        if (!set)
            continue;
        auto entry = std::make_unique<SMBEntry>();
        if (decodeEntryAt(q, 1, entry.get()) == Decoded::Ok)
            set->addEntry(std::move(entry));
        else
            skipEntry(set);
    }
    if (q.lastError().isValid())
        return m_connection.fail(q.lastError());
    q.finish();
    for (const auto& set : sets) {
        if (SMBRows::looksNumeric(set->id) && !readEntries(set.get()))
            return false;
    }
    return true;
}

bool SMBDatabase::readSets(SMBValueList& sets, bool skipCached, const Board& board,
                           QList<const SMBValue*>* listed)
{
    m_connection.startOperation();
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    // A board's sets come in the cache's order, sorted by SQLite.
    if (!q.prepare(
            board ? setQuery(QStringLiteral("WHERE board_id = :board"), QStringLiteral("id, rowid"))
                  : setQuery(QString())))
        return m_connection.fail(q.lastError());
    if (board)
        q.bindValue(QStringLiteral(":board"), qint64(*board));
    if (!q.exec())
        return m_connection.fail(q.lastError());
    // A file made elsewhere may lack the UNIQUE constraint: the first row
    // of an id counts. Sorted by id, a repeated id follows its first row.
    QSet<QString> seen;
    QString previous;
    auto repeated = [&](const QString& id) {
        if (board) {
            const bool again = id == previous;
            previous = id;
            return again;
        }
        if (seen.contains(id))
            return true;
        seen.insert(id);
        return false;
    };
    while (q.next()) {
        if (skipCached) {
            // A cached set was checked when it was read.
            const QVariant id = q.value(0);
            const SMBValue* cached =
                id.userType() == QMetaType::QString ? cache().find(id.toString()) : nullptr;
            if (cached) {
                if (repeated(cached->id))
                    skipRow(rowName(q.value(0), q.value(2), q.value(3)));
                else if (listed)
                    listed->append(cached);
                continue;
            }
        }
        auto set = std::make_unique<SMBValue>();
        const Decoded decoded = decodeSetAt(q, set.get());
        if (decoded == Decoded::TooLong && !isMain())
            return tooLong();
        if (decoded != Decoded::Ok || repeated(set->id)) {
            skipRow(rowName(q.value(0), q.value(2), q.value(3)));
            continue;
        }
        if (listed)
            listed->append(set.get());
        sets.push_back(std::move(set));
    }
    if (q.lastError().isValid())
        return m_connection.fail(q.lastError());
    q.finish();
    return sets.empty() || readAllEntries(sets, board);
}

bool SMBDatabase::readIntoCache(const Board& board, QList<const SMBValue*>* listed)
{
    startRead();
    if (!isOpen())
        return false;
    m_connection.clearError();
    if (!isMain())
        return fail(tr("Only sets of the main SmartBox database are cached."));
    // A listing by board may not pass the damaged page another read found;
    // what else it reads there is not to be trusted.
    const QString damage = mainState(m_connection.filePath()).damage;
    if (!damage.isEmpty())
        return m_connection.fail(SMBConnection::Failure::Corrupt, damage);
    SMBValueList fresh;
    if (!readSets(fresh, true, board, listed)) {
        noteIfDamaged();
        return false;
    }
    // Sets not cached yet: the cache takes these very records, so what
    // `listed` points at stays valid.
    for (auto& set : fresh) {
        const QString id = set->id;
        cache().insert(std::move(set));
        cache().setSkippedEntries(id, m_entriesSkipped.value(id));
    }
    nameSkippedEntries(*listed, true);
    return true;
}

QList<const SMBValue*> SMBDatabase::values()
{
    QList<const SMBValue*> listed;
    return readIntoCache(std::nullopt, &listed) ? cache().all() : QList<const SMBValue*>();
}

QList<const SMBValue*> SMBDatabase::values(NorvaneFileId board)
{
    // Only the rows of this board are read: a store may hold a great many
    // sets of other boards.
    QList<const SMBValue*> listed;
    if (!readIntoCache(board, &listed))
        return {};
    return listed;
}

SMBValueList SMBDatabase::readValues()
{
    startRead();
    if (!isOpen())
        return {};
    m_connection.clearError();
    // Checked first: a damaged page can give garbage rows without an error.
    if (!checkIntegrity())
        return {};
    SMBValueList sets;
    if (!readSets(sets, false, std::nullopt, nullptr))
        return {};
    nameSkippedEntries(valuePointers(sets), false);
    return sets;
}

// --- rows left out ----------------------------------------------------------

void SMBSkipped::add(const SMBSkipped& other)
{
    rows += other.rows;
    for (const QString& name : other.unlisted) {
        if (!unlisted.contains(name))
            unlisted << name;
    }
    for (const QString& name : other.partial) {
        if (!partial.contains(name))
            partial << name;
    }
}

void SMBDatabase::startRead()
{
    m_skipped = SMBSkipped();
    m_entriesSkipped.clear();
}

void SMBDatabase::skipRow(const QString& name)
{
    ++m_skipped.rows;
    if (!m_skipped.unlisted.contains(name))
        m_skipped.unlisted << name;
}

void SMBDatabase::skipEntry(const SMBValue* set)
{
    ++m_skipped.rows;
    ++m_entriesSkipped[set->id];
}

void SMBDatabase::nameSkippedEntries(const QList<const SMBValue*>& sets, bool cached)
{
    for (const SMBValue* set : sets) {
        int rows = m_entriesSkipped.value(set->id);
        // Read before: its rows were left out then, and still are.
        if (cached && rows == 0 && (rows = cache().skippedEntries(set->id)) > 0)
            m_skipped.rows += rows;
        if (rows > 0)
            m_skipped.partial << rowName(set->id, set->author, set->description);
    }
}

QString SMBDatabase::rowName(const QVariant& id, const QVariant& author,
                             const QVariant& description)
{
    // Texts come cut by the reading statements; shown no longer than the
    // dialogs take them.
    auto text = [](const QVariant& v) {
        if (v.userType() != QMetaType::QString)
            return QString();
        QString t = v.toString();
        if (SMBRows::textLength(t) > SMBRows::kMaxTextLength)
            t = t.left(SMBRows::kMaxTextLength) + QChar(0x2026);
        return t;
    };
    QString name = text(description);
    if (name.isEmpty())
        name = text(id);
    if (name.isEmpty())
        return tr("a set without a readable name");
    const QString by = text(author);
    return by.isEmpty() ? QStringLiteral("\"%1\"").arg(name) : tr("\"%1\" by \"%2\"").arg(name, by);
}

QString SMBDatabase::skippedMessage(const SMBSkipped& skipped)
{
    if (skipped.rows == 0)
        return QString();
    // A few names say which sets; all of them would not fit a message.
    constexpr int kShown = 10;
    auto names = [](const QStringList& sets) {
        QString list = QStringList(sets.mid(0, kShown)).join(QStringLiteral(", "));
        if (sets.size() > kShown)
            list += QLatin1Char(' ') + tr("and %n more", nullptr, sets.size() - kShown);
        return list;
    };
    QString message = tr("%n row(s) of the SmartBox database hold values that cannot be used and "
                         "are left out.",
                         nullptr, skipped.rows);
    if (!skipped.unlisted.isEmpty())
        message += QLatin1Char('\n') + tr("Sets not listed: %1").arg(names(skipped.unlisted));
    if (!skipped.partial.isEmpty())
        message +=
            QLatin1Char('\n')
            + tr("Sets listed without some of their measurements: %1").arg(names(skipped.partial));
    return message;
}

// --- writing ----------------------------------------------------------------

bool SMBDatabase::prepare(std::initializer_list<std::pair<QSqlQuery*, const char*>> statements)
{
    for (const auto& statement : statements) {
        if (!statement.first->prepare(QString::fromLatin1(statement.second)))
            return m_connection.fail(statement.first->lastError());
    }
    return true;
}

SMBResult SMBDatabase::fail(SMBResult& result, const QString& error)
{
    fail(error);
    return failed(result);
}

SMBResult SMBDatabase::failed(SMBResult& result, const QSqlError& error)
{
    m_connection.fail(error);
    return failed(result);
}

// The connection already holds the reason.
SMBResult SMBDatabase::failed(SMBResult& result)
{
    result.ok = false;
    result.error = m_connection.errorString();
    result.storedIds.clear();
    return result;
}

// Every write starts here: a handle that did not open, or one opened for
// reading only, writes nothing and says why.
bool SMBDatabase::canWrite(SMBResult& result)
{
    if (!isOpen()) {
        failed(result);
        return false;
    }
    m_connection.clearError();
    if (isMain()) {
        // Checked before the first write of the run, and never written
        // again once found damaged.
        if (!mainState(m_connection.filePath()).checked && !checkIntegrity()) {
            failed(result);
            return false;
        }
        const QString damage = mainState(m_connection.filePath()).damage;
        if (!damage.isEmpty()) {
            fail(result, damage);
            return false;
        }
    }
    if (m_connection.kind() == SMBConnection::Kind::Source) {
        fail(result, tr("The file \"%1\" was opened for reading only.")
                         .arg(QDir::toNativeSeparators(m_connection.filePath())));
        return false;
    }
    m_connection.startOperation();
    return true;
}

SMBResult SMBDatabase::import(const QList<const SMBValue*>& sets, bool cache)
{
    SMBResult result;
    if (!canWrite(result))
        return result;
    if (sets.isEmpty())
        return result;

    // A new set (the only one in the list, without id yet) is stored under
    // the id its author and name make, unless that id is taken.
    QStringList ids;
    for (const SMBValue* set : sets)
        ids << (set && set->id.isNull() && sets.size() == 1 ? createId(set)
                : set                                       ? set->id
                                                            : QString());
    for (int i = 0; i < sets.size(); ++i) {
        const SMBValue* set = sets[i];
        if (!SMBRows::isValidSet(set, ids[i]))
            return fail(
                result,
                set ? tr("The set \"%1\" by \"%2\" holds invalid values; nothing was saved.")
                          .arg(set->description, set->author)
                    : tr("An empty set was given; nothing was saved."));
    }

    SMBConnection::Transaction transaction(m_connection);
    if (!transaction.isActive())
        return failed(result);
    // Each set is looked up by board and by id below; an export file gets
    // the indexes with the sets, or neither.
    if (m_connection.kind() == SMBConnection::Kind::Target)
        m_connection.createIndexes();

    QSqlQuery stored(m_connection.database());
    QSqlQuery taken(m_connection.database());
    QSqlQuery insertSet(m_connection.database());
    QSqlQuery insertEntry(m_connection.database());
    // A set is stored already when one of the same board, author and name
    // is; the id alone says nothing: it leaves the board out and runs
    // author and name together in Latin-1.
    if (!prepare({{&stored, "SELECT id FROM smb_list WHERE board_id = :board_id AND "
                            "description = :description AND ifnull(author, '') = :author "
                            "LIMIT 1"},
                  // Entries without a set row would join a set stored under their id.
                  {&taken, "SELECT EXISTS (SELECT 1 FROM smb_list WHERE id = :id) OR "
                           "EXISTS (SELECT 1 FROM smb_value WHERE id = :entry_id)"},
                  {&insertSet, "INSERT INTO smb_list (id, board_id, author, description) "
                               "VALUES (:id, :board_id, :author, :description)"},
                  {&insertEntry, kInsertEntry}}))
        return failed(result);
    auto isTaken = [&taken](const QString& id, bool* yes) {
        taken.bindValue(QStringLiteral(":id"), id);
        taken.bindValue(QStringLiteral(":entry_id"), id);
        if (!taken.exec() || !taken.next())
            return false;
        *yes = taken.value(0).toBool();
        taken.finish();
        return true;
    };

    QList<int> written;
    // The rows each written set's entries got, in entry order.
    QVector<QVector<qint64>> rowIds(sets.size());
    for (int i = 0; i < sets.size(); ++i) {
        const SMBValue* set = sets[i];
        stored.bindValue(QStringLiteral(":board_id"), qint64(set->boardId));
        stored.bindValue(QStringLiteral(":description"), set->description);
        stored.bindValue(QStringLiteral(":author"),
                         set->author.isNull() ? QStringLiteral("") : set->author);
        if (!stored.exec())
            return failed(result, stored.lastError());
        const bool present = stored.next();
        if (stored.lastError().isValid())
            return failed(result, stored.lastError());
        const QString storedId = present ? stored.value(0).toString() : QString();
        stored.finish();
        if (present) {
            result.duplicateIds.append(storedId);
            continue;
        }

        // Stored ids are never changed: a different set whose id is taken,
        // or an id SQLite would keep as a number in smb_value, gets another.
        QString& id = ids[i];
        bool busy = false;
        if (!isTaken(id, &busy))
            return failed(result, taken.lastError());
        for (int attempt = 1; busy || SMBRows::looksNumeric(id); ++attempt) {
            if (attempt > kMaxIdAttempts)
                return fail(result, tr("No free id was found for the set \"%1\" by \"%2\"; "
                                       "nothing was saved.")
                                        .arg(set->description, set->author));
            id = distinctId(set, attempt);
            if (!isTaken(id, &busy))
                return failed(result, taken.lastError());
        }

        insertSet.bindValue(QStringLiteral(":id"), id);
        insertSet.bindValue(QStringLiteral(":board_id"), qint64(set->boardId));
        insertSet.bindValue(QStringLiteral(":author"), set->author);
        insertSet.bindValue(QStringLiteral(":description"), set->description);
        if (!insertSet.exec())
            return failed(result, insertSet.lastError());
        QVector<qint64>& rows = rowIds[i];
        for (const SMBEntry* entry : set->entries) {
            bindEntry(insertEntry, id, entry);
            if (!insertEntry.exec())
                return failed(result, insertEntry.lastError());
            rows.append(insertEntry.lastInsertId().toLongLong());
        }
        written.append(i);
        result.storedIds.append(id);
    }

    // Before the commit: what cannot be read back as the menu reads it (a
    // damaged page elsewhere in the file, values changed on the way) is
    // not saved.
    if (isMain() && !written.isEmpty()) {
        QHash<QString, int> entryCounts;
        for (const int i : qAsConst(written))
            entryCounts.insert(ids[i], sets[i]->entries.size());
        if (!readsBack(entryCounts))
            return failed(result);
    }
    if (!transaction.commit())
        return failed(result);

    if (cache && isMain()) {
        for (const int i : qAsConst(written)) {
            std::unique_ptr<SMBValue> copy = sets[i]->clone();
            copy->id = ids[i];
            // As stored: an editor's marks on the set saved are not changes
            // of the stored copy.
            for (int e = 0; e < copy->entries.size(); ++e) {
                SMBEntry* entry = copy->entries[e];
                entry->modified = entry->removed = false;
                entry->rowId = rowIds[i].value(e);
            }
            SMBDatabase::cache().insert(std::move(copy));
        }
    }

    if (isMain() && !written.isEmpty()) {
        QVector<NorvaneFileId> boards;
        for (const int i : qAsConst(written)) {
            if (!boards.contains(sets[i]->boardId))
                boards.append(sets[i]->boardId);
        }
        emit SMBStoreNotifier::instance()->setsChanged(boards);
    }

    if (!result.duplicateIds.isEmpty()) {
        result.ok = false;
        if (sets.size() == 1) {
            const SMBValue* set = sets.front();
            result.error =
                tr("A SmartBox set named \"%1\" by \"%2\" is already stored, so this one "
                   "was not saved. Choose another name.")
                    .arg(set->description, set->author);
        } else {
            result.error = tr("%1 of %2 sets were already stored there and were not written again.")
                               .arg(result.duplicateIds.size())
                               .arg(sets.size());
        }
        fail(result.error);
    }
    return result;
}

bool SMBDatabase::readsBack(const QHash<QString, int>& entryCounts)
{
    QSet<QString> listed;
    QHash<QString, int> counted;
    QSqlError error;
    // False, keeping the query's error, when it failed; next() ends at a
    // read error too.
    auto sound = [&error](const QSqlQuery& query) {
        error = query.lastError();
        return !error.isValid();
    };
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    // Every page of both tables, without reading their rows: a damaged page
    // anywhere keeps some listing from ever being read.
    bool read = q.exec(QStringLiteral("SELECT count(*) FROM smb_list NOT INDEXED")) && q.next()
                && q.exec(QStringLiteral("SELECT count(*) FROM smb_value NOT INDEXED")) && q.next();
    read = sound(q);
    if (read && entryCounts.size() <= kReadBackOneByOne) {
        // The sets as they are shown: through their ids.
        QSqlQuery entries(m_connection.database());
        entries.setForwardOnly(true);
        read = (q.prepare(setQuery(QStringLiteral("WHERE id = :id"))) || !sound(q))
               && (entries.prepare(entryQuery(false, QStringLiteral("WHERE id = :id")))
                   || !sound(entries));
        for (auto it = entryCounts.cbegin(); read && it != entryCounts.cend(); ++it) {
            q.bindValue(QStringLiteral(":id"), it.key());
            SMBValue set;
            if (q.exec() && q.next() && decodeSetAt(q, &set) == Decoded::Ok && set.id == it.key())
                listed.insert(set.id);
            read = sound(q);
            q.finish();
            entries.bindValue(QStringLiteral(":id"), it.key());
            read = read && entries.exec();
            while (read && entries.next()) {
                SMBEntry entry;
                if (decodeEntryAt(entries, 0, &entry) == Decoded::Ok)
                    ++counted[it.key()];
            }
            read = read && sound(entries);
        }
    } else if (read) {
        // Many sets: one pass over each table costs less.
        read = q.exec(setQuery(QString()));
        while (read && q.next()) {
            SMBValue set;
            if (decodeSetAt(q, &set) == Decoded::Ok)
                listed.insert(set.id);
        }
        read = sound(q);
        q.finish();
        read = read && q.exec(entryQuery(true, QString()));
        while (read && q.next()) {
            const QString id = q.value(0).toString();
            SMBEntry entry;
            if (entryCounts.contains(id) && decodeEntryAt(q, 1, &entry) == Decoded::Ok)
                ++counted[id];
        }
        read = read && sound(q);
    }
    q.finish();
    if (error.isValid()) {
        m_connection.fail(error);
        if (m_connection.failure() != SMBConnection::Failure::Corrupt)
            return false;
        return damaged(error.databaseText());
    }
    for (auto it = entryCounts.cbegin(); it != entryCounts.cend(); ++it) {
        if (listed.contains(it.key()) && counted.value(it.key()) == it.value())
            continue;
        // Only damage the check finds makes the file one not to write to; a
        // sound file keeps taking saves.
        if (!checkIntegrity())
            return false;
        return fail(tr("Nothing was saved: what was written to \"%1\" could not be read back as "
                       "it was written, although the file is sound.")
                        .arg(QDir::toNativeSeparators(m_connection.filePath())));
    }
    return true;
}

SMBResult SMBDatabase::update(SMBValue* set)
{
    SMBResult result;
    if (!canWrite(result))
        return result;
    if (!set || !SMBRows::isValidSetId(set->id))
        return fail(result, tr("The set was never saved, so it cannot be updated."));
    for (const SMBEntry* entry : qAsConst(set->entries)) {
        if (!entry || (entry->modified && !entry->removed && !SMBRows::isValidEntry(entry)))
            return fail(result,
                        tr("The set \"%1\" by \"%2\" holds invalid values; nothing was saved.")
                            .arg(set->description, set->author));
    }

    SMBConnection::Transaction transaction(m_connection);
    if (!transaction.isActive())
        return failed(result);

    QSqlQuery exists(m_connection.database());
    if (!prepare({{&exists, kSetExists}}))
        return failed(result);
    exists.bindValue(QStringLiteral(":id"), set->id);
    if (!exists.exec())
        return failed(result, exists.lastError());
    if (!exists.next()) {
        if (exists.lastError().isValid())
            return failed(result, exists.lastError());
        return fail(result, tr("The set \"%1\" by \"%2\" is no longer stored; nothing was saved.")
                                .arg(set->description, set->author));
    }
    exists.finish();

    // Each entry acts on its own row: a set stored by an older version may
    // hold two rows for one pad. Id and pin are checked as well, so that a
    // row number that no longer names the entry's row changes nothing else.
    QSqlQuery remove(m_connection.database());
    QSqlQuery rewrite(m_connection.database());
    QSqlQuery insert(m_connection.database());
    if (!prepare({{&remove,
                   "DELETE FROM smb_value WHERE rowid = :row AND id = :id AND pin_id = :pin_id"},
                  {&rewrite, "UPDATE smb_value SET x = :x, y = :y, voltage = :voltage, "
                             "current = :current WHERE rowid = :row AND id = :id AND "
                             "pin_id = :pin_id"},
                  {&insert, kInsertEntry}}))
        return failed(result);

    QVector<QPair<SMBEntry*, qint64>> inserted;
    for (SMBEntry* entry : qAsConst(set->entries)) {
        if (entry->removed) {
            if (entry->rowId == 0)
                continue; // never stored
            remove.bindValue(QStringLiteral(":row"), entry->rowId);
            remove.bindValue(QStringLiteral(":id"), set->id);
            remove.bindValue(QStringLiteral(":pin_id"), entry->pinId);
            if (!remove.exec())
                return failed(result, remove.lastError());
        } else if (entry->modified) {
            if (entry->rowId != 0) {
                bindEntry(rewrite, set->id, entry);
                rewrite.bindValue(QStringLiteral(":row"), entry->rowId);
                if (!rewrite.exec())
                    return failed(result, rewrite.lastError());
                if (rewrite.numRowsAffected() > 0)
                    continue;
            }
            // A measurement without a row (new, or its row gone) would
            // otherwise be dropped.
            bindEntry(insert, set->id, entry);
            if (!insert.exec())
                return failed(result, insert.lastError());
            inserted.append({entry, insert.lastInsertId().toLongLong()});
        }
    }
    if (!transaction.commit())
        return failed(result);
    for (const auto& row : qAsConst(inserted))
        row.first->rowId = row.second;

    // Only now, so a failed write leaves the set as the user sees it. Every
    // marked entry goes, every other one stays and matches its row again.
    const QList<SMBEntry*> all = set->entries;
    for (SMBEntry* entry : all) {
        if (entry->removed)
            set->dropEntry(entry);
        else
            entry->modified = false;
    }
    return result;
}

void SMBDatabase::discardCached(const QString& id)
{
    if (isMain())
        cache().erase(id);
}

SMBResult SMBDatabase::remove(const SMBValue* set)
{
    SMBResult result;
    if (!canWrite(result))
        return result;
    if (!set)
        return fail(result, tr("No set was given."));
    const QString id = set->id;
    const NorvaneFileId board = set->boardId;

    {
        SMBConnection::Transaction transaction(m_connection);
        if (!transaction.isActive())
            return failed(result);
        QSqlQuery q(m_connection.database());
        q.prepare(QStringLiteral("DELETE FROM smb_list WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec())
            return failed(result, q.lastError());
        q.prepare(QStringLiteral("DELETE FROM smb_value WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec())
            return failed(result, q.lastError());
        if (!transaction.commit())
            return failed(result);
    }

    // The set is gone from the file: the cache's copy goes with it (freeing
    // `set` when it is that copy).
    if (isMain()) {
        cache().erase(id);
        emit SMBStoreNotifier::instance()->setsChanged({board});
    }
    return result;
}

// --- export -------------------------------------------------------------------

SMBResult SMBDatabase::exportSets(const QString& chosen, const QList<const SMBValue*>& sets)
{
    SMBResult result;
    auto refuse = [&result](const QString& error) {
        result.ok = false;
        result.error = error;
        return result;
    };
    // Messages name the file the user chose.
    const QString file = QDir::toNativeSeparators(chosen);
    // A link chosen: the file it leads to is written and the link stays
    // (the finished copy renamed onto the link would replace it).
    QString path = chosen;
    for (int hops = 0; QFileInfo(path).isSymLink(); ++hops) {
        if (hops == kMaxLinkHops)
            return refuse(tr("\"%1\" cannot be written: it is a link, and the links from it lead "
                             "round in a circle.")
                              .arg(file));
        path = QFileInfo(path).symLinkTarget();
    }
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return refuse(tr("\"%1\" cannot be written: the folder \"%2\" does not exist.")
                          .arg(file, QDir::toNativeSeparators(folder)));
    if (!folderInfo.isDir())
        return refuse(tr("\"%1\" cannot be written: \"%2\" is not a folder.")
                          .arg(file, QDir::toNativeSeparators(folder)));
    if (target.isDir())
        return refuse(tr("\"%1\" is a folder, not a SmartBox database.").arg(file));
    if (target.exists()
        && target.canonicalFilePath()
               == QFileInfo(SMBConnection::mainFilePath()).canonicalFilePath())
        return refuse(
            tr("\"%1\" is the SmartBox database itself; choose another file to export to.")
                .arg(file));
    // A journal beside the file belongs to a write that is going on or was
    // cut off: a copy made now would not hold what the file holds.
    for (const char* suffix : SMBConnection::kJournalSuffixes) {
        const QFileInfo beside(path + QLatin1String(suffix));
        if (beside.exists() && beside.size() > 0)
            return refuse(tr("\"%1\" cannot be written now: \"%2\" beside it shows that a program "
                             "is writing to it "
                             "or that a write was cut off. Open the file in that program first, or "
                             "choose another "
                             "file.")
                              .arg(file, QDir::toNativeSeparators(beside.filePath())));
    }

    // The temporary copy lives in the target's folder, so that the rename
    // at the end replaces the file in one step. What an export killed
    // earlier left there goes first.
    removeLeftParts(folder, target.fileName());
    QTemporaryFile temporary(folder + QLatin1Char('/') + target.fileName()
                             + QStringLiteral(".XXXXXX") + QLatin1String(kPartSuffix));
    if (!temporary.open()) {
        if (!folderInfo.isWritable())
            return refuse(tr("\"%1\" cannot be written: its folder is read-only.").arg(file));
        return refuse(tr("\"%1\" cannot be written: %2").arg(file, temporary.errorString()));
    }
    // Held until the copy took its place or is gone: an export that finds
    // it locked leaves it alone.
    const PartLock lock(temporary.handle());
    const QString temporaryPath = temporary.fileName();
    auto removeJournal = [&temporaryPath]() {
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
    };
    if (target.exists()) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadOnly))
            return refuse(tr("\"%1\" cannot be read: %2").arg(file, existing.errorString()));
        QByteArray chunk;
        while (!(chunk = existing.read(1 << 20)).isEmpty()) {
            // Written past QFile, which reports a write cut short by a full
            // disk as an unknown error.
            const int error = writeAll(temporary.handle(), chunk);
            if (error != 0)
                return refuse(SMBConnection::writeFailure(file, error));
        }
        if (existing.error() != QFile::NoError)
            return refuse(tr("\"%1\" cannot be read: %2").arg(file, existing.errorString()));
    }
    temporary.close();

    {
        SMBDatabase db(temporaryPath, Access::ReadWrite);
        // Messages name the file the user chose, not the temporary copy.
        auto named = [&](QString error) {
            return error.replace(QDir::toNativeSeparators(temporaryPath), file);
        };
        if (!db.isOpen()) {
            const QString error = named(db.errorString());
            removeJournal();
            return refuse(error);
        }
        result = db.import(sets, false);
        result.error = named(result.error);
        const bool written = result.ok || result.onlyDuplicatesSkipped(sets.size());
        if (!written) {
            removeJournal();
            return result;
        }
    }
    removeJournal();
    // A replaced file keeps its permissions; a new one gets the usual ones
    // rather than the temporary file's private ones.
    QFile::setPermissions(temporaryPath, target.exists()
                                             ? QFile::permissions(path)
                                             : QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ReadUser | QFile::WriteUser
                                                   | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(path).constData())
        != 0)
        return refuse(
            tr("\"%1\" cannot be written: the finished copy could not take its place.").arg(file));
    temporary.setAutoRemove(false);
    return result;
}
