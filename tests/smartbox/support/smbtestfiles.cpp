/*
 * Builds, reads and damages SQLite files for the smartbox tests. Each helper opens its own
 * short-lived QSQLITE connection to the file. execRaw and rawRows are the base that the others
 * use: rawCount, dumpSets and overwritePage read through rawRows. insertSet and smbSchema only
 * produce statement text for callers to pass to execRaw. The damage functions read the page size
 * and freelist position from the file, then rewrite whole pages through fileBytes and
 * writeFileBytes.
 */
#include "smbtestfiles.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool execRaw(const QString& path, const QStringList& statements)
{
    // Each call gets a new connection name, so it never clashes with a connection from an earlier
    // call.
    static int counter = 0;
    const QString name = QStringLiteral("raw-%1").arg(++counter);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& statement : statements) {
            QSqlQuery q(db);
            // After the first failure the remaining statements are skipped. A failed open skips
            // them all.
            if (ok && !q.exec(statement)) {
                qWarning() << statement << q.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QStringList rawRows(const QString& path, const QString& sql)
{
    static int counter = 0;
    const QString name = QStringLiteral("rawread-%1").arg(++counter);
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // The connection is read-only, so inspecting a file cannot change it.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (!q.exec(sql))
                qWarning() << sql << q.lastError().text();
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

int rawCount(const QString& path, const QString& table)
{
    const QStringList rows = rawRows(path, QStringLiteral("SELECT count(*) FROM ") + table);
    // Returns -1 when the file or table could not be read, because rawRows then returns no rows.
    return rows.isEmpty() ? -1 : rows.front().toInt();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList folderEntries(const QString& folder)
{
    // Hidden and system entries are listed too, so a hidden leftover file is counted as well.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList dumpSets(const QString& path)
{
    // The leading literal 'set' or 'entry' keeps the two kinds of row apart. Sorting the merged
    // list makes the dump independent of row order in the file.
    QStringList result = rawRows(
        path, QStringLiteral("SELECT 'set', id, board_id, author, description FROM smb_list"));
    result << rawRows(
        path, QStringLiteral("SELECT 'entry', id, pin_id, x, y, voltage, current FROM smb_value"));
    result.sort();
    return result;
}

QStringList smbSchema()
{
    return {
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS smb_list (id\tTEXT NOT NULL UNIQUE,board_id\tINTEGER NOT "
            "NULL,author\tTEXT,description\tTEXT NOT NULL)"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS smb_value (id\tINTEGER NOT NULL,pin_id\tINTEGER NOT "
            "NULL,x\tREAL NOT NULL,y\tREAL NOT NULL,voltage\tREAL NOT NULL,current\tNUMERIC)")};
}

namespace {

QString quoted(const QString& text)
{
    QString q = text;
    // Single quotes are doubled, which is SQL's escape: the text a'b becomes 'a''b'.
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

} // namespace

QStringList insertSet(const QString& id, qint64 board, const QString& author, const QString& name,
                      int entries, int seed)
{
    QStringList statements;
    statements
        << QStringLiteral(
               "INSERT INTO smb_list (id, board_id, author, description) VALUES (%1, %2, %3, %4)")
               .arg(quoted(id))
               .arg(board)
               .arg(quoted(author), quoted(name));
    for (int e = 0; e < entries; ++e) {
        // Even entries take pins from 1000000 and odd ones from 2000000. With seed 3, entry 0 gets
        // 1000300 and entry 1 gets 2000301.
        const int pin = (e % 2 ? 2000000 : 1000000) + seed * 100 + e;
        statements << QStringLiteral("INSERT INTO smb_value (id, pin_id, x, y, voltage, current) "
                                     "VALUES (%1, %2, %3, %4, %5, %6)")
                          .arg(quoted(id))
                          .arg(pin)
                          .arg(1000.5 + e * 3.25 + seed, 0, 'g', 17)
                          .arg(2000.25 - e * 1.5 - seed, 0, 'g', 17)
                          .arg(0.01 * (e + seed), 0, 'g', 17)
                          .arg(100 + e + seed);
    }
    return statements;
}

QString idFor(const QString& text)
{
    // SHA-1 gives 20 bytes, so the hex text is always 40 characters long.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

namespace {

bool overwritePage(const QString& path, int page, char fill)
{
    // Page n of a SQLite file starts at byte (n - 1) * page size. Page 1 holds the file header, so
    // pages below 2 are refused; this also rejects a trunk number of 0.
    const int pageSize = rawRows(path, QStringLiteral("PRAGMA page_size")).value(0).toInt();
    QByteArray bytes = fileBytes(path);
    // For example, with 4096-byte pages page 3 spans bytes 8192 to 12287, so the file must hold at
    // least 12288 bytes.
    if (page < 2 || pageSize <= 0 || qint64(page) * pageSize > bytes.size())
        return false;
    bytes.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, fill));
    return writeFileBytes(path, bytes);
}

} // namespace

bool damageFreePage(const QString& path)
{
    // Fills a table with eight 3000-byte random blobs and then drops it. The dropped table's pages
    // become free, which gives a freelist trunk page to overwrite.
    if (!execRaw(path,
                 {QStringLiteral("CREATE TABLE filler (a)"),
                  QStringLiteral(
                      "INSERT INTO filler WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                      "FROM n WHERE i < 8) SELECT randomblob(3000) FROM n"),
                  QStringLiteral("DROP TABLE filler")}))
        return false;
    // The first freelist trunk page, from the file header.
    const QByteArray header = fileBytes(path).left(100);
    if (header.size() < 100)
        return false;
    // Bytes 32 to 35 of the SQLite header hold the trunk page number as a big-endian 32-bit
    // integer.
    const int trunk = (uchar(header[32]) << 24) | (uchar(header[33]) << 16)
                      | (uchar(header[34]) << 8) | uchar(header[35]);
    return overwritePage(path, trunk, '\xff');
}

int damageLeafPage(const QString& path, const QString& table)
{
    const QStringList pages = rawRows(
        path,
        QStringLiteral(
            "SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = 'leaf' ORDER BY pageno")
            .arg(table));
    if (pages.isEmpty())
        return 0;
    // Picks the middle leaf in page order. With five leaves this is index 2, the third leaf.
    const int page = pages.at(pages.size() / 2).toInt();
    return overwritePage(path, page, '\0') ? page : 0;
}
