/*
 * Tests SMBDatabase, the store of SmartBox sets (a board, an author, a name and a list of pin
 * entries) kept in an SQLite file in the application data folder, and also in import and export
 * files. Each test gets a fresh temporary data folder through XDG_DATA_HOME. restart() closes the
 * shared main connection and its cache between steps, so a later SMBDatabase reads the file as a
 * new process would. Helper functions included here write, read and damage the files directly with
 * SQL and bytes, so results are checked both through the class and against the raw rows. Covered
 * are the file layout, id derivation and collisions, duplicate refusal, updates, removals,
 * unusable rows, damaged files, exports through links or out of room, and writes that succeed
 * whole or not at all.
 */
#include "smartbox/smbdatabase.h"
#include "smartbox/smbrows.h"

#include "filesizelimit.h"
#include "smbdatabasetestaccess.h"
#include "smbtestfiles.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// Qt SQL connection name of the main database; restart() checks that it is gone, and a file handle
// must never take it over.
const QString kMainConnection = QStringLiteral("MAIN_SMARTBOX_DATABASE");

// A set as comparable text: what a technician would lose if it changed.
QString dump(const SMBValue* set)
{
    // A missing set gets its own marker, so a failed lookup never compares equal to a real set's
    // dump.
    if (!set)
        return QStringLiteral("<null>");
    QStringList parts;
    // The set's fields come first, then one part per entry; doubles print with 17 significant
    // digits, so any change in a stored value shows, while the removed and modified flags are not
    // part of the text.
    parts << set->id << QString::number(set->boardId) << set->author << set->description;
    for (const SMBEntry* e : set->entries) {
        parts << QStringLiteral("%1,%2,%3,%4,%5")
                     .arg(e->pinId)
                     .arg(e->x, 0, 'g', 17)
                     .arg(e->y, 0, 'g', 17)
                     .arg(e->voltage, 0, 'g', 17)
                     .arg(e->current);
    }
    return parts.join(QLatin1Char(';'));
}

// Dumps keep the list's order, so comparing them also checks the order.
QStringList dumps(const QList<const SMBValue*>& sets)
{
    QStringList result;
    for (const SMBValue* set : sets)
        result << dump(set);
    return result;
}

const QString kLooseLayout[] = {
    // Without column types nothing is converted on the way in, so a file
    // made elsewhere can hold anything.
    QStringLiteral("CREATE TABLE smb_list (id, board_id, author, description)"),
    QStringLiteral("CREATE TABLE smb_value (id, pin_id, x, y, voltage, current)"),
};

// A well-formed set id of 40 lowercase hex digits, used where a test needs an id that the store
// accepts.
const QString kGoodId = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

} // namespace

// init() and cleanup() run around every test function, so each one starts with an empty data
// folder and no main connection.
class SMBDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void schemaAsCreated();
    void roundTripOfSetsAndEntries();
    void boardKeysOfSixtyFourBits();
    void idDerivation_data();
    void idDerivation();
    void trueDuplicateIsRefused_data();
    void trueDuplicateIsRefused();
    void collidingSetsAreStoredApart_data();
    void collidingSetsAreStoredApart();
    void numericIdsAreStoredApart();
    void unreadableSaveLeavesAHealthyStoreWritable();
    void updateWritesExactlyTheMarkedEntries();
    void updateStoresModifiedEntryWithoutRow();
    void twoRowsOfOnePadAreWrittenApart_data();
    void twoRowsOfOnePadAreWrittenApart();
    void removeDeletesSetEverywhere();
    void cacheKeepsOneRecordPerSet();
    void setTravelsInVariant();
    void valuesOfBoard();
    void exportThenImportIntoFreshDatabase();
    void importFileStaysUnchanged();
    void leftoverJournalIsReadAsRecovered_data();
    void leftoverJournalIsReadAsRecovered();
    void refusedFiles_data();
    void refusedFiles();
    void invalidRowsAreSkippedAndCounted_data();
    void invalidRowsAreSkippedAndCounted();
    void invalidRowInMainDatabase();
    void rowsLeftOutAreNamed();
    void numericLookingIdKeepsItsEntries();
    void hostilePathsAreHarmless();
    void unusableMainDatabase_data();
    void unusableMainDatabase();
    void exportIsAllOrNothing();
    void exportThroughALinkWritesWhereItLeads_data();
    void exportThroughALinkWritesWhereItLeads();
    void exportThroughLinksInACircleIsRefused();
    void exportRemovesWhatAKilledExportLeft();
    void exportOutOfRoomSaysSo_data();
    void exportOutOfRoomSaysSo();
    void importIsAllOrNothing();
    void failedUpdateChangesNothing();
    void failedRemoveChangesNothing();
    void damagedPageFailsTheWholeRead_data();
    void damagedPageFailsTheWholeRead();
    void damagedMainDatabaseIsToldAndLeftAlone();
    void saveThatCannotBeReadBackIsNotDone();
    void overLongTextsAreRefused_data();
    void overLongTextsAreRefused();

private:
    // Forgets the cache and the main connection, as a new process would.
    void restart();
    // Where the main database lies under the data folder that init() set.
    QString mainPath() const;
    SMBValue* makeSet(const QString& author, const QString& name, int board, int entries,
                      int seed = 0);
    QList<const SMBValue*> storeSets(int count, int entries);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::unique_ptr<SMBValue>> m_made; // records made by the test
};

void SMBDatabaseTest::initTestCase()
{
    // These names fix AppDataLocation, so together with XDG_DATA_HOME they place the main database
    // inside the test's folder.
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
}

void SMBDatabaseTest::init()
{
    // A new temporary folder per test: no test sees another's main database or files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // On Linux AppDataLocation follows XDG_DATA_HOME, so the main database is made under this
    // folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data"))));
    // Drops any main connection and cache left over before the test's first SMBDatabase is made.
    restart();
}

void SMBDatabaseTest::cleanup()
{
    // Frees every record makeSet made; the cache holds copies of its own, so the records are not
    // needed by it.
    m_made.clear();
    restart();
    // The folder goes last, after restart() has closed the connection to the file in it.
    m_dir.reset();
}

void SMBDatabaseTest::restart()
{
    // The connection must really be gone, or the next SMBDatabase would reuse its state instead of
    // reading the file.
    SMBDatabaseTestAccess::closeMainDatabase();
    QVERIFY(!QSqlDatabase::contains(kMainConnection));
}

QString SMBDatabaseTest::mainPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/smb_database.db");
}

SMBValue* SMBDatabaseTest::makeSet(const QString& author, const QString& name, int board,
                                   int entries, int seed)
{
    // m_made owns each record until cleanup(); callers get a plain pointer and may hand it to the
    // store.
    auto* set = new SMBValue;
    m_made.emplace_back(set);
    set->boardId = NorvaneFileId(board);
    set->author = author;
    set->description = name;
    for (int i = 0; i < entries; ++i) {
        auto* e = new SMBEntry;
        // Pin ids start at 1000000, step 7 per entry and move 1000 per seed, and odd entries add
        // another 1000000: seed 0 gives 1000000, 2000007, 1000014, 2000021, so no two entries of
        // one set share a pin.
        e->pinId = 1000000 + 1000 * seed + i * 7 + (i % 2 ? 1000000 : 0);
        // The seed shifts x and voltage, so two sets with the same author, name and board still
        // differ in their entries.
        e->x = 10.25 * i + seed;
        e->y = -3.5 * i + 0.1;
        e->voltage = 0.01 * (i + 1) + seed;
        e->current = 100 + 13 * i;
        set->entries.append(e);
    }
    // Saved sets carry this id; a test of a new set clears it.
    set->id = SMBDatabase::createId(set);
    return set;
}

QList<const SMBValue*> SMBDatabaseTest::storeSets(int count, int entries)
{
    QList<const SMBValue*> sets;
    // Board i % 3 spreads the sets over boards 0, 1 and 2 in turn.
    for (int i = 0; i < count; ++i) {
        SMBValue* set = makeSet(QStringLiteral("Tech %1").arg(i), QStringLiteral("Set %1").arg(i),
                                i % 3, entries, i);
        // Each set is stored through a handle of its own in a separate import call.
        SMBDatabase db;
        const SMBResult r = db.import({set}, true);
        // A failed store only warns; the tests that use these sets check what was stored.
        if (!r.ok)
            qWarning() << r.error;
        sets.append(set);
    }
    return sets;
}

void SMBDatabaseTest::schemaAsCreated()
{
    SMBDatabase db;
    // Opening the main database in an empty folder makes the file and its tables.
    QVERIFY2(db.isOpen(), qPrintable(db.errorString()));
    QVERIFY(QFileInfo(mainPath()).isFile());

    // Other versions of the program read these files: the layout, tabs
    // included, must stay as it is.
    QCOMPARE(rawRows(mainPath(),
                     QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'smb_list'")),
             QStringList{
                 QStringLiteral("CREATE TABLE smb_list (id\tTEXT NOT NULL UNIQUE,board_id\tINTEGER "
                                "NOT NULL,author\tTEXT,description\tTEXT NOT NULL)")});
    QCOMPARE(rawRows(mainPath(),
                     QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'smb_value'")),
             QStringList{
                 QStringLiteral("CREATE TABLE smb_value (id\tINTEGER NOT NULL,pin_id\tINTEGER NOT "
                                "NULL,x\tREAL NOT NULL,y\tREAL NOT NULL,voltage\tREAL NOT "
                                "NULL,current\tNUMERIC)")});
    QCOMPARE(
        rawRows(mainPath(), QStringLiteral("SELECT name, type, \"notnull\" FROM "
                                           "pragma_table_info('smb_list') ORDER BY name")),
        (QStringList{"author|TEXT|0", "board_id|INTEGER|1", "description|TEXT|1", "id|TEXT|1"}));
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT name, type, \"notnull\" FROM "
                                                "pragma_table_info('smb_value') ORDER BY name")),
             (QStringList{"current|NUMERIC|0", "id|INTEGER|1", "pin_id|INTEGER|1", "voltage|REAL|1",
                          "x|REAL|1", "y|REAL|1"}));
    // Listings go by board and by set through indexes, which leave the
    // tables as older versions read them.
    QCOMPARE(
        rawRows(mainPath(), QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE "
                                           "type = 'index' AND sql IS NOT NULL ORDER BY name")),
        (QStringList{"smb_list_board|smb_list", "smb_value_set|smb_value"}));
}

void SMBDatabaseTest::roundTripOfSetsAndEntries()
{
    SMBValue* set = makeSet(QStringLiteral("Ana"), QStringLiteral("No boot"), 12, 5, 3);
    // Values that do not print short in decimal, and a negative current, must come back unchanged
    // from the file.
    set->entries[1]->x = -1234.0625;
    set->entries[2]->voltage = 1.8000000000000003;
    set->entries[3]->current = -42;
    // A set without entries is stored and read as such.
    SMBValue* other = makeSet(QStringLiteral("Ben"), QStringLiteral("Short"), 12, 0);
    {
        SMBDatabase db;
        const SMBResult r = db.import({set}, true);
        QVERIFY2(r.ok, qPrintable(r.error));
        // The set already carried the id from makeSet, and storing reports that same id.
        QCOMPARE(r.storedIds, QStringList{set->id});
        QVERIFY(db.import({other}, true).ok);
    }
    const QString expected = dump(set);
    const QString expectedOther = dump(other);
    // Restart so the reads below come from the file, not from the cache the import filled.
    restart();

    SMBDatabase db;
    const SMBValue* read = db.value(set->id);
    QCOMPARE(dump(read), expected);
    for (const SMBEntry* e : read->entries)
        QVERIFY(!e->removed && !e->modified);
    QCOMPARE(dump(db.value(other->id)), expectedOther);

    // Uncached reading of the same file gives new records in row order.
    const SMBValueList rows = db.readValues();
    QCOMPARE(dumps(valuePointers(rows)), (QStringList{expected, expectedOther}));
    // readValues hands out records of its own, apart from the cached record value() gave.
    QVERIFY(rows.front().get() != read);
    // Reading uncached leaves the cache's record as it was.
    QCOMPARE(dump(db.value(set->id)), expected);
}

// A .brd board's key takes all 64 bits of board_id: a set keeps it in the
// main database and through an export and an import.
void SMBDatabaseTest::boardKeysOfSixtyFourBits()
{
    // A key with bits set above bit 31; the second set's board keeps only the low 32 bits, so the
    // two boards differ only in the high half.
    const qint64 key = 0x448d159e242af37bLL;
    SMBValue* set = makeSet(QStringLiteral("Ana"), QStringLiteral("Panel"), 0, 2);
    set->boardId = NorvaneFileId(key);
    SMBValue* near = makeSet(QStringLiteral("Ben"), QStringLiteral("Panel"), 0, 1);
    near->boardId = NorvaneFileId(key & 0xffffffffLL);
    {
        SMBDatabase db;
        QVERIFY(db.import({set}, true).ok);
        QVERIFY(db.import({near}, true).ok);
    }
    const QString expected = dump(set);
    restart();
    // Ordered by author: Ana's full key first, then Ben's low half.
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT board_id FROM smb_list ORDER BY author")),
             (QStringList{QString::number(key), QString::number(key & 0xffffffffLL)}));
    SMBDatabase db;
    QCOMPARE(dump(db.value(set->id)), expected);
    // Listing by the full key finds the set, as the same cached record that value() returns.
    QCOMPARE(db.values(NorvaneFileId(key)), QList<const SMBValue*>{db.value(set->id)});

    const QString file = m_dir->filePath(QStringLiteral("wide.db"));
    {
        // Importing into a file opened for writing is how sets are exported.
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        QVERIFY(target.import({db.value(set->id)}, false).ok);
    }
    SMBDatabase source(file);
    const SMBValueList read = source.readValues();
    // Nothing in the exported file was left out on reading.
    QCOMPARE(source.skippedRows(), 0);
    QCOMPARE(dumps(valuePointers(read)), QStringList{expected});
}

void SMBDatabaseTest::idDerivation_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");

    const QString abc = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"); // SHA-1 "abc"
    // Author and name are joined with no separator before hashing, so "ab"+"c" and "a"+"bc" give
    // one id; neither board nor entries enter the hash.
    QTest::newRow("ab + c") << "ab"
                            << "c" << abc;
    QTest::newRow("a + bc, no separator") << "a"
                                          << "bc" << abc;
    QTest::newRow("latin-1 umlaut") << QStringLiteral("M\u00fcller") << "Set 1"
                                    << "58cfa27979c3784fbb8b2345000eb2c9cfb90aaf";
    // Characters outside Latin-1 turn into '?' before hashing.
    QTest::newRow("cyrillic") << QStringLiteral("\u0416\u0416") << "x"
                              << "a67067bb20a3deb9b3be38028f0968f5207ac3fa";
    // Other characters outside Latin-1 give the same id as long as their count matches.
    QTest::newRow("other cyrillic, same length") << QStringLiteral("\u042f\u042f") << "x"
                                                 << "a67067bb20a3deb9b3be38028f0968f5207ac3fa";
    QTest::newRow("empty author") << ""
                                  << "Board A"
                                  << "d3f04c24b44b65f6203f749b921f77bd47931d93";
}

void SMBDatabaseTest::idDerivation()
{
    QFETCH(QString, author);
    QFETCH(QString, name);
    QFETCH(QString, id);
    SMBValue* set = makeSet(author, name, 4, 1);
    set->id = QString(); // a new set
    SMBDatabase db;
    const SMBResult r = db.import({set}, true);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The new set's derived id is what the result reports as stored.
    QCOMPARE(r.storedIds, QStringList{id});
    QVERIFY(set->id.isNull()); // the caller's record is left as it was
    QCOMPARE(db.value(id)->description, name);
    // The derived id is written to smb_list exactly as reported.
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT id FROM smb_list")), QStringList{id});
}

void SMBDatabaseTest::trueDuplicateIsRefused_data()
{
    QTest::addColumn<bool>("imported"); // else saved as a new set
    QTest::newRow("saved again") << false;
    QTest::newRow("imported under another id") << true;
}

// Same board, author and name as a stored set: already stored, whatever
// the entries and the id.
void SMBDatabaseTest::trueDuplicateIsRefused()
{
    QFETCH(bool, imported);
    SMBValue* first = makeSet(QStringLiteral("ab"), QStringLiteral("c"), 5, 2);
    SMBValue* second = makeSet(QStringLiteral("ab"), QStringLiteral("c"), 5, 3, 1);
    // The second set has other entries, and when imported it carries an id of its own; it still
    // matches the first by board, author and name.
    second->id = imported ? kGoodId : QString();
    {
        SMBDatabase db;
        QVERIFY(db.import({first}, true).ok);
        const SMBResult r = db.import({second}, true);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        // The error names the author of the set that is already stored.
        QVERIFY(r.error.contains(QStringLiteral("ab")));
        // duplicateIds holds the stored set's id, not the refused one's.
        QCOMPARE(r.duplicateIds, QStringList{first->id});
        QVERIFY(r.storedIds.isEmpty());
        // The cache still holds the first set, not the rejected one.
        QCOMPARE(db.value(first->id)->boardId, NorvaneFileId(5));
        QCOMPARE(db.value(first->id)->entries.size(), 2);
        // Nothing was cached under the refused set's id.
        QVERIFY(!db.value(kGoodId));
    }
    const QString expected = dump(first);
    restart();
    SMBDatabase db;
    QCOMPARE(dump(db.value(first->id)), expected);
    // The file holds only the first set's one list row and its two entries.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 1);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 2);
}

void SMBDatabaseTest::collidingSetsAreStoredApart_data()
{
    QTest::addColumn<QString>("firstAuthor");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("firstBoard");
    QTest::addColumn<QString>("secondAuthor");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("secondBoard");
    QTest::addColumn<bool>("imported"); // the second comes from a file, with the id it had there

    // Two different Cyrillic strings of four characters each.
    const QString ivan = QStringLiteral("\u0418\u0432\u0430\u043d");
    const QString petr = QStringLiteral("\u041f\u0435\u0442\u0440");
    // Each case runs twice: once with the second set saved as new, its id cleared, and once
    // imported with the id it had in its file.
    for (const bool imported : {false, true}) {
        const QByteArray how = imported ? " (imported)" : " (saved)";
        // Both are "walk4????" in Latin-1.
        QTest::newRow(QByteArray("Cyrillic names" + how).constData())
            << "walk4" << ivan << 3 << "walk4" << petr << 3 << imported;
        QTest::newRow(QByteArray("Cyrillic authors" + how).constData())
            << ivan << "Rails" << 3 << petr << "Rails" << 3 << imported;
        // "walk" + "4video set" and "walk4" + "video set" join to one text, so their ids match.
        QTest::newRow(QByteArray("no separator" + how).constData()) << "walk"
                                                                    << "4video set" << 3 << "walk4"
                                                                    << "video set" << 3 << imported;
        // The board is not hashed, so the same author and name on another board collide.
        QTest::newRow(QByteArray("same name on another board" + how).constData())
            << "walk"
            << "Rails" << 3 << "walk"
            << "Rails" << 4 << imported;
    }
}

// Different sets whose usual ids are equal are both stored, each under an
// id of its own of the usual form; the one stored first keeps its id.
void SMBDatabaseTest::collidingSetsAreStoredApart()
{
    QFETCH(QString, firstAuthor);
    QFETCH(QString, firstName);
    QFETCH(int, firstBoard);
    QFETCH(QString, secondAuthor);
    QFETCH(QString, secondName);
    QFETCH(int, secondBoard);
    QFETCH(bool, imported);
    SMBValue* first = makeSet(firstAuthor, firstName, firstBoard, 2);
    SMBValue* second = makeSet(secondAuthor, secondName, secondBoard, 3, 1);
    // The rows are chosen so both derived ids are equal before either set is stored.
    QCOMPARE(first->id, second->id);
    const QString usual = first->id;
    // The first set is stored as new, so it takes the usual id.
    first->id = QString();
    if (!imported)
        second->id = QString();

    QString secondId;
    {
        SMBDatabase db;
        const SMBResult r1 = db.import({first}, true);
        QVERIFY2(r1.ok, qPrintable(r1.error));
        QCOMPARE(r1.storedIds, QStringList{usual});
        // Board, author or name differ, so the second set must not be refused as a duplicate.
        const SMBResult r2 = db.import({second}, true);
        QVERIFY2(r2.ok, qPrintable(r2.error));
        QVERIFY(r2.duplicateIds.isEmpty());
        QCOMPARE(r2.storedIds.size(), 1);
        secondId = r2.storedIds.front();
    }
    QVERIFY(secondId != usual);
    // Files stay readable by older versions: 40 lowercase hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(secondId).hasMatch());
    first->id = usual;
    second->id = secondId;
    const QStringList expected{dump(first), dump(second)};

    restart();
    SMBDatabase db;
    QCOMPARE(dump(db.value(usual)), expected[0]);
    QCOMPARE(dump(db.value(secondId)), expected[1]);
    QCOMPARE(db.values().size(), 2);
    // Two entries of the first set and three of the second, each kept under its own set.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 5);
}

// smb_value.id is an INTEGER column: ids of digits (or digits around one
// 'e') would be stored there as numbers, which two such ids can share.
void SMBDatabaseTest::numericIdsAreStoredApart()
{
    // Under INTEGER affinity SQLite turns numeric-looking text into a number, and 40 digits fit
    // only as a REAL, which drops the last digits.
    const QStringList ids{QStringLiteral("1234567890123456789012345678901234567890"),
                          // the same number as a double
                          QStringLiteral("1234567890123456789012345678901234567891"),
                          QStringLiteral("1234567890123456789012345678901234567e12")};
    const QString file = m_dir->filePath(QStringLiteral("digits.db"));
    // Made elsewhere: untyped columns keep each set's entries apart.
    QStringList statements{kLooseLayout[0], kLooseLayout[1]};
    for (int i = 0; i < ids.size(); ++i)
        statements << insertSet(ids[i], 2, QStringLiteral("Tech %1").arg(i), QStringLiteral("N"),
                                i + 1, i);
    QVERIFY(execRaw(file, statements));
    // The loose file yields three sets with 1, 2 and 3 entries.
    SMBValueList read = SMBDatabase(file).readValues();
    QCOMPARE(int(read.size()), 3);

    QStringList stored;
    {
        SMBDatabase db;
        const SMBResult r = db.import(valuePointers(read), true);
        QVERIFY2(r.ok, qPrintable(r.error));
        stored = r.storedIds;
    }
    // All three are stored, under three distinct ids.
    QCOMPARE(stored.size(), 3);
    QCOMPARE(QSet<QString>(stored.begin(), stored.end()).size(), 3);
    for (const QString& id : stored) {
        // Each stored id is valid and not numeric-looking, so smb_value keeps it as text.
        QVERIFY2(!SMBRows::looksNumeric(id), qPrintable(id));
        QVERIFY(SMBRows::isValidSetId(id));
    }
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT DISTINCT typeof(id) FROM smb_value")),
             QStringList{"text"});

    // The store stays writable and each set keeps its own entries.
    SMBValue* later = makeSet(QStringLiteral("Later"), QStringLiteral("Save"), 2, 1);
    // A later save must still succeed and must not mix with those sets' entries.
    later->id = QString();
    const SMBResult saved = SMBDatabase().import({later}, true);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    restart();
    // After a restart each set still finds exactly its own 1, 2 or 3 entries.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(SMBDatabase().value(stored[i])->entries.size(), i + 1);
    // Removing one set must leave the entries of the other two.
    QVERIFY(SMBDatabase().remove(SMBDatabase().value(stored[0])).ok);
    restart();
    QVERIFY(!SMBDatabase().value(stored[0]));
    QCOMPARE(SMBDatabase().value(stored[1])->entries.size(), 2);
    QCOMPARE(SMBDatabase().value(stored[2])->entries.size(), 3);
}

// A save that cannot be read back from a sound file is not done, and says
// so; the file is not taken for damaged and later saves go on.
void SMBDatabaseTest::unreadableSaveLeavesAHealthyStoreWritable()
{
    // Opening makes the main database, so the trigger below has a table to go on.
    QVERIFY(SMBDatabase().isOpen());
    // Something else turns every new entry into one the store cannot use.
    QVERIFY(
        execRaw(mainPath(),
                {QStringLiteral("CREATE TRIGGER spoil AFTER INSERT ON smb_value BEGIN "
                                "UPDATE smb_value SET pin_id = 5 WHERE rowid = new.rowid; END")}));
    SMBValue* set = makeSet(QStringLiteral("Ana"), QStringLiteral("Spoilt"), 1, 2);
    set->id = QString();
    // The save writes the set, reads it back, meets pin 5 where a usable pin should be, and fails.
    const SMBResult r = SMBDatabase().import({set}, true);
    QVERIFY(!r.ok);
    QVERIFY(r.storedIds.isEmpty());
    QVERIFY2(r.error.contains(QStringLiteral("read back")), qPrintable(r.error));
    // The file is sound, so the error must not call it damaged; that word is kept for a failing
    // file.
    QVERIFY2(!r.error.contains(QStringLiteral("damaged")), qPrintable(r.error));
    QVERIFY(SMBDatabase().values().isEmpty());
    // The failed save was undone: no list row remains.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 0);

    QVERIFY(execRaw(mainPath(), {QStringLiteral("DROP TRIGGER spoil")}));
    // Without the trigger the same record saves, so the failed attempt left nothing that blocks
    // it.
    const SMBResult again = SMBDatabase().import({set}, true);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(SMBDatabase().value(again.storedIds.front())->entries.size(), 2);
}

void SMBDatabaseTest::updateWritesExactlyTheMarkedEntries()
{
    SMBValue* made = makeSet(QStringLiteral("Ana"), QStringLiteral("Edit"), 1, 6);
    QVERIFY(SMBDatabase().import({made}, true).ok);
    const QString id = made->id;

    auto handle = std::make_unique<SMBDatabase>();
    SMBDatabase& db = *handle;
    // value() hands out the cached record, and update() edits that same record in place.
    SMBValue* set = db.value(id);
    QVERIFY(set);
    const QList<SMBEntry*> before = set->entries;
    // Consecutive removals are the case a walk that erases as it goes gets wrong.
    before[1]->removed = true;
    before[2]->removed = true;
    before[3]->modified = true;
    before[3]->x = 555.5;
    before[3]->voltage = 3.3;
    before[3]->current = 2500;
    // An entry marked both removed and modified is removed.
    before[5]->removed = true;
    before[5]->modified = true;

    const SMBResult r = db.update(set);
    QVERIFY2(r.ok, qPrintable(r.error));
    // update() drops the removed entries from the list and keeps the rest in order.
    QCOMPARE(set->entries, (QList<SMBEntry*>{before[0], before[3], before[4]}));
    // Removed entries stay alive for the labels that show them.
    QVERIFY(before[1]->removed && before[5]->pinId > 0);

    const QString expected = dump(set);
    handle.reset();
    restart();
    QCOMPARE(dump(SMBDatabase().value(id)), expected);
    // Six rows minus the three removed.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 3);
}

void SMBDatabaseTest::updateStoresModifiedEntryWithoutRow()
{
    SMBValue* made = makeSet(QStringLiteral("Ana"), QStringLiteral("Grow"), 1, 2);
    QVERIFY(SMBDatabase().import({made}, true).ok);
    auto handle = std::make_unique<SMBDatabase>();
    SMBDatabase& db = *handle;
    SMBValue* set = db.value(made->id);
    // A modified entry with no row yet is inserted by update().
    auto* added = new SMBEntry;
    added->pinId = 2000123;
    added->voltage = 0.7;
    added->current = 300;
    added->modified = true;
    set->entries.append(added);
    QVERIFY(db.update(set).ok);

    const QString expected = dump(set);
    handle.reset();
    restart();
    QCOMPARE(dump(SMBDatabase().value(made->id)), expected);

    // A set whose entries are all removed keeps its row.
    SMBDatabase again;
    SMBValue* stored = again.value(made->id);
    for (SMBEntry* e : stored->entries)
        e->removed = true;
    QVERIFY(again.update(stored).ok);
    // update() empties the entry list, yet the set's row in smb_list stays.
    QVERIFY(stored->entries.isEmpty());
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 1);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 0);
}

void SMBDatabaseTest::twoRowsOfOnePadAreWrittenApart_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QStringList>("expected"); // pin|x|voltage|current, in row order

    // Two rows share pin 1000001 and differ in x, voltage and current; the third row is another
    // pin.
    QTest::newRow("first edited") << 0 << false
                                  << QStringList{"1000001|1|9.5|900", "1000001|2|2|200",
                                                 "2000002|3|3|300"};
    QTest::newRow("second edited")
        << 1 << false << QStringList{"1000001|1|1|100", "1000001|2|9.5|900", "2000002|3|3|300"};
    QTest::newRow("first removed")
        << 0 << true << QStringList{"1000001|2|2|200", "2000002|3|3|300"};
    QTest::newRow("second removed")
        << 1 << true << QStringList{"1000001|1|1|100", "2000002|3|3|300"};
}

// Older versions let a pad be measured twice into one set: each of its rows
// is edited and deleted on its own.
void SMBDatabaseTest::twoRowsOfOnePadAreWrittenApart()
{
    QFETCH(int, row);
    QFETCH(bool, remove);
    QFETCH(QStringList, expected);
    QVERIFY(SMBDatabase().isOpen());
    // Raw rows: one set holds two rows for pin 1000001, which the store must keep apart by row,
    // not by pin.
    QVERIFY(execRaw(
        mainPath(),
        {QStringLiteral("INSERT INTO smb_list VALUES ('%1', 1, 'Ana', 'Twice')").arg(kGoodId),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000001, 1, 1, 1, 100)").arg(kGoodId),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000001, 2, 2, 2, 200)").arg(kGoodId),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 2000002, 3, 3, 3, 300)")
             .arg(kGoodId)}));
    auto handle = std::make_unique<SMBDatabase>();
    SMBValue* set = handle->value(kGoodId);
    QVERIFY(set);
    QCOMPARE(set->entries.size(), 3);
    // row picks the first or the second of the two pin-1000001 entries.
    SMBEntry* chosen = set->entries.at(row);
    if (remove) {
        chosen->removed = true;
    } else {
        chosen->voltage = 9.5;
        chosen->current = 900;
        chosen->modified = true;
    }
    const SMBResult r = handle->update(set);
    QVERIFY2(r.ok, qPrintable(r.error));
    const QString shown = dump(set);
    // Ordered by rowid, only the chosen row changed or went.
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT pin_id, x, voltage, current FROM "
                                                "smb_value ORDER BY rowid")),
             expected);

    // Read again after a start: what the editor showed.
    handle.reset();
    restart();
    QCOMPARE(dump(SMBDatabase().value(kGoodId)), shown);
}

void SMBDatabaseTest::removeDeletesSetEverywhere()
{
    // Three sets of four entries; the middle one is removed.
    const QList<const SMBValue*> sets = storeSets(3, 4);
    const QString gone = sets[1]->id;
    auto handle = std::make_unique<SMBDatabase>();
    SMBDatabase& db = *handle;
    const SMBValue* cached = db.value(gone);
    // The cache's record is a copy of its own, not the caller's record.
    QVERIFY(cached && cached != sets[1]);
    const SMBResult r = db.remove(cached);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The cache's record went with its entries (ASan sees a second free or a
    // leak); the caller's own record of the set is still the caller's.
    QCOMPARE(sets[1]->entries.size(), 4);
    QCOMPARE(sets[1]->id, gone);

    QCOMPARE(db.values().size(), 2);
    QVERIFY(!db.value(gone));
    QCOMPARE(rawRows(mainPath(),
                     QStringLiteral("SELECT count(*) FROM smb_value WHERE id = '%1'").arg(gone)),
             QStringList{"0"});
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 2);
    // Two sets of four remain: 8 entry rows.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 8);
    handle.reset();
    restart();
    QVERIFY(!SMBDatabase().value(gone));
    QCOMPARE(SMBDatabase().values().size(), 2);
}

void SMBDatabaseTest::cacheKeepsOneRecordPerSet()
{
    SMBValue* made = makeSet(QStringLiteral("Ana"), QStringLiteral("Cache"), 3, 2);
    {
        SMBDatabase db;
        QVERIFY(db.import({made}, true).ok);
        const QList<const SMBValue*> all = db.values();
        QCOMPARE(all.size(), 1);
        // The cache holds a copy of its own: the caller's record and entries
        // stay the caller's.
        QCOMPARE(dump(all.front()), dump(made));
        QVERIFY(all.front() != made);
        QVERIFY(all.front()->entries.front() != made->entries.front());
    }
    // After the first handle is gone, each new handle returns the same cached record.
    const SMBValue* first = SMBDatabase().value(made->id);
    QCOMPARE(SMBDatabase().value(made->id), first);
    QCOMPARE(SMBDatabase().values(), QList<const SMBValue*>{first});
    // An id that is unknown and text that reads as SQL both find nothing.
    QVERIFY(!SMBDatabase().value(QStringLiteral("ffffffffffffffffffffffffffffffffffffffff")));
    QVERIFY(!SMBDatabase().value(QStringLiteral("' OR 1=1 --")));

    // A set stored by someone else is read once and then kept.
    const QString id = QStringLiteral("fedcba9876543210fedcba9876543210fedcba98");
    QVERIFY(execRaw(
        mainPath(),
        {QStringLiteral("INSERT INTO smb_list VALUES ('%1', 9, 'x', 'y')").arg(id),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000001, 1, 2, 3, 4)").arg(id)}));
    const SMBValue* late = SMBDatabase().value(id);
    QVERIFY(late);
    QCOMPARE(late->entries.size(), 1);
    // The set added outside the store is listed after the cached one, in id order.
    QCOMPARE(SMBDatabase().values(), (QList<const SMBValue*>{first, late}));
}

void SMBDatabaseTest::setTravelsInVariant()
{
    // The import and export dialog keeps a set in each tree row.
    QVERIFY(QMetaType::type("const SMBValue*") != QMetaType::UnknownType);
    const SMBValue* set = makeSet(QStringLiteral("A"), QStringLiteral("B"), 1, 0);
    const QVariant v = QVariant::fromValue(set);
    QCOMPARE(v.userType(), QMetaType::type("const SMBValue*"));
    QCOMPARE(v.value<const SMBValue*>(), set);
}

void SMBDatabaseTest::valuesOfBoard()
{
    // Ids sort apart from boards, so sets of one board stand between others.
    const QList<const SMBValue*> sets = storeSets(9, 1);
    SMBDatabase db;
    const QList<const SMBValue*> all = db.values();
    QCOMPARE(all.size(), 9);
    for (int board = 0; board < 3; ++board) {
        QList<const SMBValue*> expected;
        for (const SMBValue* set : all) {
            // Expected lists keep the order of values(), so listing by board must keep the same id
            // order.
            if (set->boardId == board)
                expected << set;
        }
        QCOMPARE(expected.size(), 3);
        QCOMPARE(db.values(NorvaneFileId(board)), expected);
    }
    // A board without sets gives an empty list.
    QVERIFY(db.values(NorvaneFileId(77)).isEmpty());
    // values() is sorted by id, and strictly: no two listed sets share an id.
    for (int i = 1; i < all.size(); ++i)
        QVERIFY(all[i - 1]->id < all[i]->id);
}

void SMBDatabaseTest::exportThenImportIntoFreshDatabase()
{
    // Four sets of three entries, over boards 0, 1, 2 and 0.
    const QList<const SMBValue*> sets = storeSets(4, 3);
    const QString file = m_dir->filePath(QStringLiteral("export.db"));
    QStringList expected;
    {
        SMBDatabase main;
        const QList<const SMBValue*> all = main.values();
        // values() lists in id order, and each dump starts with the id, so this list matches the
        // sorted dumps below.
        expected = dumps(all);
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        QVERIFY2(target.isOpen(), qPrintable(target.errorString()));
        // All four are written into the new file.
        const SMBResult r = target.import(all, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.storedIds.size(), 4);
    }
    {
        // Exporting the same sets again adds nothing and says so.
        SMBDatabase main;
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        // The same four again: each is reported as a duplicate, and the file keeps 4 list rows and
        // 12 entries.
        const SMBResult r = target.import(main.values(), false);
        QVERIFY(!r.ok);
        QCOMPARE(r.duplicateIds.size(), 4);
        QCOMPARE(rawCount(file, QStringLiteral("smb_list")), 4);
        QCOMPARE(rawCount(file, QStringLiteral("smb_value")), 12);
    }

    // Another machine: a fresh data directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("other"))));
    restart();
    SMBValueList read;
    {
        // A path alone opens the file for reading only.
        SMBDatabase source(file);
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        read = source.readValues();
        QCOMPARE(source.skippedRows(), 0);
    }
    // The read order is not relied on; sorting the dumps orders them by id.
    QStringList readDumps = dumps(valuePointers(read));
    readDumps.sort();
    QCOMPARE(readDumps, expected);
    {
        SMBDatabase main;
        const SMBResult r = main.import(valuePointers(read), true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.storedIds.size(), 4);
    }
    // Freeing the records read must not touch the cache's copies.
    read.clear();
    // The cache keeps copies of its own; they outlive the records read.
    QCOMPARE(dumps(SMBDatabase().values()), expected);
    restart();
    QCOMPARE(dumps(SMBDatabase().values()), expected);
}

void SMBDatabaseTest::importFileStaysUnchanged()
{
    // Two stored sets to export.
    storeSets(2, 2);
    const QString file = m_dir->filePath(QStringLiteral("incoming.db"));
    QVERIFY(
        SMBDatabase(file, SMBDatabase::Access::ReadWrite).import(SMBDatabase().values(), false).ok);
    // Bytes of the finished export, to show that nothing below writes to it.
    const QByteArray before = fileBytes(file);
    QVERIFY(!before.isEmpty());
    {
        SMBDatabase source(file);
        QVERIFY(source.isOpen());
        const SMBValueList sets = source.readValues();
        QCOMPARE(sets.size(), size_t(2));
        SMBValue* extra = makeSet(QStringLiteral("Z"), QStringLiteral("Z"), 1, 1);
        // Opened without ReadWrite: import, update and remove all fail.
        const SMBResult written = source.import({extra}, false);
        QVERIFY(!written.ok);
        QVERIFY(!written.error.isEmpty());
        SMBValue* changed = sets.front().get();
        changed->entries.front()->removed = true;
        QVERIFY(!source.update(changed).ok);
        // The refused update leaves both entries in the record.
        QCOMPARE(changed->entries.size(), 2);
        QVERIFY(!source.remove(sets.front().get()).ok);
    }
    QCOMPARE(fileBytes(file), before);

    // A database without our tables is refused, and no table is made in it.
    const QString foreign = m_dir->filePath(QStringLiteral("foreign.db"));
    QVERIFY(execRaw(foreign, {QStringLiteral("CREATE TABLE notes (text)")}));
    const QByteArray foreignBefore = fileBytes(foreign);
    {
        SMBDatabase source(foreign);
        QVERIFY(!source.isOpen());
        // The error names the missing table.
        QVERIFY(source.errorString().contains(QStringLiteral("smb_list")));
        QVERIFY(source.readValues().empty());
    }
    QCOMPARE(fileBytes(foreign), foreignBefore);
}

void SMBDatabaseTest::leftoverJournalIsReadAsRecovered_data()
{
    QTest::addColumn<bool>("wal");
    QTest::newRow("rollback journal of a write cut off") << false;
    QTest::newRow("write-ahead log not yet checkpointed") << true;
}

// A file copied, or left, while a program was writing it: beside it a
// journal. SQLite reads such a file as the journal says, never in between.
void SMBDatabaseTest::leftoverJournalIsReadAsRecovered()
{
    QFETCH(bool, wal);
    const QString live = m_dir->filePath(QStringLiteral("live.db"));
    const QString copy = m_dir->filePath(QStringLiteral("copy/left.db"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    const QString committedId = idFor(QStringLiteral("committed"));
    // The live file holds one committed set of two entries.
    QVERIFY(execRaw(live, smbSchema()
                              + insertSet(committedId, 3, QStringLiteral("Ann"),
                                          QStringLiteral("Committed"), 2, 1)));
    // SQLite keeps its journal beside the file under one of these suffixes.
    const QString beside = wal ? QStringLiteral("-wal") : QStringLiteral("-journal");
    {
        // A plain Qt connection of its own, outside SMBDatabase, plays the program writing the
        // file.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(live);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QStringList statements;
        if (wal) {
            // Committed into the log; the log is folded into the file only
            // at a checkpoint, which has not come yet.
            statements << QStringLiteral("PRAGMA journal_mode = WAL")
                       << QStringLiteral("PRAGMA wal_autocheckpoint = 0")
                       << insertSet(idFor(QStringLiteral("logged")), 3, QStringLiteral("Ben"),
                                    QStringLiteral("Logged"), 3, 2);
        } else {
            // Uncommitted; a cache this small writes pages into the file
            // before the commit.
            statements << QStringLiteral("PRAGMA cache_size = 5") << QStringLiteral("BEGIN")
                       << QStringLiteral("DELETE FROM smb_value")
                       << insertSet(idFor(QStringLiteral("torn 1")), 3, QStringLiteral("Cy"),
                                    QStringLiteral("Torn"), 400, 3)
                       << insertSet(idFor(QStringLiteral("torn 2")), 3, QStringLiteral("Dee"),
                                    QStringLiteral("Torn"), 400, 4);
        }
        for (const QString& statement : qAsConst(statements))
            QVERIFY2(q.exec(statement), qPrintable(statement + q.lastError().text()));
        q.finish();
        // The journal must exist and hold data before the copy, or there would be nothing to
        // recover.
        QVERIFY(QFileInfo(live + beside).size() > 0);
        // File and journal are copied while the write is still open.
        QVERIFY(QFile::copy(live, copy));
        QVERIFY(QFile::copy(live + beside, copy + beside));
        // Rolling back the live write leaves the copy and its journal in the torn state.
        if (!wal)
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    // The connection is removed only after its QSqlDatabase handle went out of scope.
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    // Folder listing and bytes before the read, to show that reading changes nothing and makes no
    // file.
    const QStringList folder = folderEntries(QFileInfo(copy).absolutePath());
    const QByteArray fileBefore = fileBytes(copy);
    const QByteArray journalBefore = fileBytes(copy + beside);

    QStringList read;
    {
        SMBDatabase source(copy);
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        read = dumps(valuePointers(source.readValues()));
        QVERIFY2(source.errorString().isEmpty(), qPrintable(source.errorString()));
    }
    // With a rollback journal only the committed set is seen; with a log not yet checkpointed the
    // logged set is seen too.
    QStringList expected{QStringLiteral("%1;3;Ann;Committed").arg(committedId)};
    if (wal)
        expected << QStringLiteral("%1;3;Ben;Logged").arg(idFor(QStringLiteral("logged")));
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i)
        QVERIFY2(read[i].startsWith(expected[i] + QLatin1Char(';')), qPrintable(read[i]));
    // Three separators between the set's four fields and two more for its two entries, so the
    // cut-off delete of smb_value did not show.
    QCOMPARE(read.front().count(QLatin1Char(';')), 3 + 2);
    // The user's files as they were, and nothing beside them.
    QCOMPARE(fileBytes(copy), fileBefore);
    QCOMPARE(fileBytes(copy + beside), journalBefore);
    QCOMPARE(folderEntries(QFileInfo(copy).absolutePath()), folder);
}

void SMBDatabaseTest::refusedFiles_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QByteArray>("rawBytes");
    QTest::addColumn<bool>("forWriting");
    QTest::addColumn<QString>("errorPart");

    // Loose tables that would open on their own, used as the sound half of each broken layout.
    const QStringList good{kLooseLayout[0], kLooseLayout[1]};
    for (const bool forWriting : {false, true}) {
        const char* mode = forWriting ? "export target: " : "import source: ";
        // An export target gets missing tables made; an import source never.
        if (!forWriting) {
            QTest::newRow(QByteArray(mode).append("no tables").constData())
                << QStringList{QStringLiteral("CREATE TABLE other (a)")} << QByteArray()
                << forWriting << "smb_list";
            QTest::newRow(QByteArray(mode).append("only smb_list").constData())
                << QStringList{good[0]} << QByteArray() << forWriting << "smb_value";
        }
        // A column under another name counts as missing, and the error names the expected one.
        QTest::newRow(QByteArray(mode).append("renamed column").constData())
            << QStringList{QStringLiteral("CREATE TABLE smb_list (id, board, author, description)"),
                           good[1]}
            << QByteArray() << forWriting << "board_id";
        // Every missing column is named, joined by a comma.
        QTest::newRow(QByteArray(mode).append("smb_value lacks columns").constData())
            << QStringList{good[0], QStringLiteral("CREATE TABLE smb_value (id, pin_id, x, y)")}
            << QByteArray() << forWriting << "voltage, current";
        // Sets and entries are told apart by their rows' rowid.
        QTest::newRow(QByteArray(mode).append("WITHOUT ROWID table").constData())
            << QStringList{good[0], QStringLiteral("CREATE TABLE smb_value (id, pin_id, x, y, "
                                                   "voltage, current, PRIMARY KEY (id, pin_id)) "
                                                   "WITHOUT ROWID")}
            << QByteArray() << forWriting
            << (forWriting ? "smb_value is of a kind (WITHOUT ROWID) that SmartBox files never "
                             "have"
                           : "smb_value is of a kind (WITHOUT ROWID) that cannot be imported");
        // Raw text bytes instead of statements.
        QTest::newRow(QByteArray(mode).append("not a database").constData())
            << QStringList()
            << QByteArray("This is a text file, not SQLite at all.\n").repeated(200) << forWriting
            << "";
    }
}

void SMBDatabaseTest::refusedFiles()
{
    QFETCH(QStringList, statements);
    QFETCH(QByteArray, rawBytes);
    QFETCH(bool, forWriting);
    QFETCH(QString, errorPart);

    const QString file = m_dir->filePath(QStringLiteral("refused.db"));
    // Given bytes are written as they are; otherwise the statements make the file.
    if (!rawBytes.isEmpty()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rawBytes);
    } else {
        QVERIFY(execRaw(file, statements));
    }
    // Bytes before opening, to show that neither the refused open nor the import changes the file.
    const QByteArray before = fileBytes(file);

    SMBDatabase db(file,
                   forWriting ? SMBDatabase::Access::ReadWrite : SMBDatabase::Access::ReadOnly);
    // A file whose tables exist but differ is not opened, even for writing.
    QVERIFY(!db.isOpen());
    QVERIFY(!db.errorString().isEmpty());
    QVERIFY2(db.errorString().contains(errorPart), qPrintable(db.errorString()));
    QVERIFY(db.readValues().empty());
    SMBValue* set = makeSet(QStringLiteral("A"), QStringLiteral("B"), 1, 1);
    const SMBResult r = db.import({set}, false);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(fileBytes(file), before);
}

void SMBDatabaseTest::invalidRowsAreSkippedAndCounted_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("entriesOfGood");
    QTest::addColumn<int>("skipped");

    // Id of the extra set that each set() row adds, so only the field that the row names is at
    // fault.
    const QString badId = QStringLiteral("1111111111111111111111111111111111111111");
    auto set = [&](const QString& values) {
        return QStringLiteral("INSERT INTO smb_list VALUES (%1)").arg(values);
    };
    // Adds an entry to the good set, so a bad entry lowers the good set's entry count rather than
    // the set count.
    auto entry = [&](const QString& values) {
        return QStringLiteral("INSERT INTO smb_value VALUES ('%1', %2)").arg(kGoodId, values);
    };
    // Columns: sets read, entries of the good set, rows skipped; the good set has two usable
    // entries, so one bad extra row gives 1, 2, 1.
    QTest::newRow("id upper case")
        << set("'0123456789ABCDEF0123456789abcdef01234567', 1, 'a', 'n'") << 1 << 2 << 1;
    QTest::newRow("id 39 characters")
        << set("'0123456789abcdef0123456789abcdef0123456', 1, 'a', 'n'") << 1 << 2 << 1;
    QTest::newRow("id not hex") << set("'0123456789abcdef0123456789abcdef0123456g', 1, 'a', 'n'")
                                << 1 << 2 << 1;
    QTest::newRow("id a number") << set("12345, 1, 'a', 'n'") << 1 << 2 << 1;
    QTest::newRow("id NULL") << set("NULL, 1, 'a', 'n'") << 1 << 2 << 1;
    QTest::newRow("board id text")
        << set(QStringLiteral("'%1', 'x', 'a', 'n'").arg(badId)) << 1 << 2 << 1;
    QTest::newRow("board id below -1")
        << set(QStringLiteral("'%1', -2, 'a', 'n'").arg(badId)) << 1 << 2 << 1;
    // A .brd board's key takes all 64 bits; beyond them nothing is a key.
    QTest::newRow("board id beyond 64 bits")
        << set(QStringLiteral("'%1', 9223372036854775808, 'a', 'n'").arg(badId)) << 1 << 2 << 1;
    QTest::newRow("board id fraction")
        << set(QStringLiteral("'%1', 1.5, 'a', 'n'").arg(badId)) << 1 << 2 << 1;
    QTest::newRow("name NULL") << set(QStringLiteral("'%1', 1, 'a', NULL").arg(badId)) << 1 << 2
                               << 1;
    QTest::newRow("name blob") << set(QStringLiteral("'%1', 1, 'a', X'00ff'").arg(badId)) << 1 << 2
                               << 1;
    QTest::newRow("author blob") << set(QStringLiteral("'%1', 1, X'00ff', 'n'").arg(badId)) << 1
                                 << 2 << 1;
    // A second list row under the good set's id is skipped, and the first keeps its entries.
    QTest::newRow("second row with the same id")
        << set(QStringLiteral("'%1', 2, 'b', 'm'").arg(kGoodId)) << 1 << 2 << 1;
    QTest::newRow("pin id too small") << entry("5, 1, 1, 1, 100") << 1 << 2 << 1;
    QTest::newRow("pin id text") << entry("'pin', 1, 1, 1, 100") << 1 << 2 << 1;
    // Pin ids must fit 32 bits, and 4294967296 is one past that.
    QTest::newRow("pin id beyond 32 bits") << entry("4294967296, 1, 1, 1, 100") << 1 << 2 << 1;
    QTest::newRow("x text") << entry("1000001, 'abc', 1, 1, 100") << 1 << 2 << 1;
    QTest::newRow("y NULL") << entry("1000001, 1, NULL, 1, 100") << 1 << 2 << 1;
    // 9e999 overflows a double, so SQLite stores it as infinity.
    QTest::newRow("voltage infinite") << entry("1000001, 1, 1, 9e999, 100") << 1 << 2 << 1;
    QTest::newRow("voltage minus infinite") << entry("1000001, 1, 1, -9e999, 100") << 1 << 2 << 1;
    QTest::newRow("voltage blob") << entry("1000001, 1, 1, X'01', 100") << 1 << 2 << 1;
    QTest::newRow("current fraction") << entry("1000001, 1, 1, 1, 1.5") << 1 << 2 << 1;
    // 2147483648 is one past the largest signed 32-bit value.
    QTest::newRow("current beyond 32 bits") << entry("1000001, 1, 1, 1, 2147483648") << 1 << 2 << 1;
    QTest::newRow("current text") << entry("1000001, 1, 1, 1, '100 uA'") << 1 << 2 << 1;
    // Values the layout allows are kept.
    QTest::newRow("author NULL is allowed")
        << set(QStringLiteral("'%1', 1, NULL, 'n'").arg(badId)) << 2 << 2 << 0;
    QTest::newRow("board id -1 is allowed")
        << set(QStringLiteral("'%1', -1, 'a', 'n'").arg(badId)) << 2 << 2 << 0;
    QTest::newRow("board id of 64 bits is allowed")
        << set(QStringLiteral("'%1', 4958479238842167163, 'a', 'n'").arg(badId)) << 2 << 2 << 0;
    // A REAL without a fraction is read as an integer current, giving the good set a third entry.
    QTest::newRow("whole real current is allowed")
        << entry("1000001, 1, 1, 1, 150.0") << 1 << 3 << 0;
    // The layout allows a NULL current; the program has always read it as 0.
    QTest::newRow("current NULL is allowed") << entry("1000001, 1, 1, 1, NULL") << 1 << 3 << 0;
    QTest::newRow("integer coordinates are allowed")
        << entry("1000001, 7, -8, 0, 0") << 1 << 3 << 0;
}

void SMBDatabaseTest::invalidRowsAreSkippedAndCounted()
{
    QFETCH(QString, statement);
    QFETCH(int, sets);
    QFETCH(int, entriesOfGood);
    QFETCH(int, skipped);

    const QString file = m_dir->filePath(QStringLiteral("bad rows.db"));
    // The row under test sits between the good set's two entries, so skipping it must not lose the
    // entry after it.
    QVERIFY(execRaw(
        file, {kLooseLayout[0], kLooseLayout[1],
               QStringLiteral("INSERT INTO smb_list VALUES ('%1', 3, 'Ana', 'Good')").arg(kGoodId),
               QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000010, 1.5, 2.5, 3.3, 150)")
                   .arg(kGoodId),
               statement,
               QStringLiteral("INSERT INTO smb_value VALUES ('%1', 2000020, -1, 1e3, 0, 200)")
                   .arg(kGoodId)}));
    SMBDatabase db(file);
    QVERIFY2(db.isOpen(), qPrintable(db.errorString()));
    const SMBValueList read = db.readValues();
    QCOMPARE(db.skippedRows(), skipped);
    QCOMPARE(int(read.size()), sets);
    QCOMPARE(read.front()->id, kGoodId);
    QCOMPARE(read.front()->entries.size(), entriesOfGood);
    // The last entry is the one written after the bad row, and its 1e3 reads as 1000.
    QCOMPARE(read.front()->entries.back()->pinId, 2000020);
    QCOMPARE(read.front()->entries.back()->y, 1000.0);

    // What was read can be stored: the bad row does not come along.
    const SMBResult r = SMBDatabase().import(valuePointers(read), true);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Only the good set's usable entries are written.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), entriesOfGood);
}

void SMBDatabaseTest::invalidRowInMainDatabase()
{
    SMBValue* made = makeSet(QStringLiteral("Ana"), QStringLiteral("Main"), 1, 2);
    QVERIFY(SMBDatabase().import({made}, false).ok);
    // An entry with text for x, put in without going through the store.
    QVERIFY(execRaw(mainPath(),
                    {QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000001, 'x', 1, 1, 1)")
                         .arg(made->id)}));
    auto handle = std::make_unique<SMBDatabase>();
    SMBDatabase& db = *handle;
    const SMBValue* set = db.value(made->id);
    QVERIFY(set);
    // value() reads the set with its two good entries and counts the bad row.
    QCOMPARE(db.skippedRows(), 1);
    QCOMPARE(set->entries.size(), 2);
    handle.reset();
    restart();
    SMBDatabase again;
    QCOMPARE(again.values().size(), 1);
    // After a restart the bad row is counted again.
    QCOMPARE(again.skippedRows(), 1);
}

// Rows of the main database that cannot be used are counted and their sets
// named at every listing, also once the sets read are cached.
void SMBDatabaseTest::rowsLeftOutAreNamed()
{
    SMBValue* good = makeSet(QStringLiteral("Ana"), QStringLiteral("Rails"), 3, 2);
    QVERIFY(SMBDatabase().import({good}, false).ok);
    // 40 characters, over the 32 shown, so the label below cuts the name to 32 and ends it with an
    // ellipsis.
    const QString longName(40, QLatin1Char('n'));
    // Four bad rows on board 3 (Ben's set with the long name, a list row without a valid id, and
    // two bad entries of Ana's set) and one bad list row on board 4.
    QVERIFY(execRaw(
        mainPath(),
        {QStringLiteral("INSERT INTO smb_list VALUES ('%1', 3, 'Ben', '%2')")
             .arg(kGoodId, longName),
         QStringLiteral("INSERT INTO smb_list VALUES ('not an id', 3, 'Cy', 'Audio')"),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 5, 1, 1, 1, 100)").arg(good->id),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000001, 'x', 1, 1, 100)")
             .arg(good->id),
         // Another board's: not this listing's.
         QStringLiteral("INSERT INTO smb_list VALUES ('elsewhere', 4, 'Dee', 'Other')")}));
    restart();
    // The second pass lists from the cache and must still report the same skipped rows.
    for (int listing = 0; listing < 2; ++listing) {
        SMBDatabase db;
        const QList<const SMBValue*> sets = db.values(NorvaneFileId(3));
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets.front()->entries.size(), 2);
        QCOMPARE(db.skippedRows(), 4);
        // In the listing's order, by id.
        QCOMPARE(db.skipped().unlisted,
                 (QStringList{QStringLiteral("\"%1\u2026\" by \"Ben\"").arg(longName.left(32)),
                              QStringLiteral("\"Audio\" by \"Cy\"")}));
        // Ana's set is listed with its two good entries and named once as partial for both of its
        // bad rows.
        QCOMPARE(db.skipped().partial, QStringList(QStringLiteral("\"Rails\" by \"Ana\"")));
        const QString message = SMBDatabase::skippedMessage(db.skipped());
        // The message starts with the number of rows skipped.
        QVERIFY2(message.startsWith(QStringLiteral("4 row")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("\"Audio\" by \"Cy\"")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("\"Rails\" by \"Ana\"")), qPrintable(message));
    }
    SMBDatabase db;
    QCOMPARE(db.values(NorvaneFileId(4)).size(), 0);
    // Board 4's listing counts only its own bad row.
    QCOMPARE(db.skippedRows(), 1);
    // Nothing skipped gives no message.
    QVERIFY(SMBDatabase::skippedMessage(SMBSkipped()).isEmpty());
}

void SMBDatabaseTest::numericLookingIdKeepsItsEntries()
{
    // smb_value.id is an INTEGER column: an id of digits and one 'e' is
    // stored as a number there. Its entries must still be found.
    const QString id = QStringLiteral("1234567890123456789012345678901234567e12");
    QVERIFY(SMBDatabase().isOpen());
    QVERIFY(execRaw(
        mainPath(),
        {QStringLiteral("INSERT INTO smb_list VALUES ('%1', 2, 'a', 'n')").arg(id),
         QStringLiteral("INSERT INTO smb_value VALUES ('%1', 1000001, 1, 2, 3, 4)").arg(id)}));
    // SQLite stored the id written as text as a real number.
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT typeof(id) FROM smb_value")),
             QStringList{"real"});
    {
        SMBDatabase db;
        const QList<const SMBValue*> all = db.values();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.front()->entries.size(), 1);
    }
    restart();
    // After a restart the text id still finds the entries stored as a number.
    QCOMPARE(SMBDatabase().value(id)->entries.size(), 1);
}

void SMBDatabaseTest::hostilePathsAreHarmless()
{
    const QList<const SMBValue*> stored = storeSets(2, 2);
    const QStringList expected = dumps(SMBDatabase().values());

    // The main database itself, chosen as import file.
    {
        // The main database itself opens as an import source.
        SMBDatabase source(mainPath());
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        const SMBValueList read = source.readValues();
        QCOMPARE(read.size(), size_t(2));
        const SMBResult r = SMBDatabase().import(valuePointers(read), true);
        // Every set read is already stored, so both are refused as duplicates.
        QVERIFY(!r.ok);
        QCOMPARE(r.duplicateIds.size(), 2);
    }
    // ... and as export target.
    {
        SMBDatabase target(mainPath(), SMBDatabase::Access::ReadWrite);
        QVERIFY(target.isOpen());
        // As an export target the main database refuses both as duplicates.
        QCOMPARE(target.import(SMBDatabase().values(), false).duplicateIds.size(), 2);
    }

    // Paths that look like the main connection's name or like SQL.
    const QString oldCurrent = QDir::currentPath();
    // Relative paths resolve inside the temporary folder.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const QStringList paths{
        QStringLiteral("MAIN_SMARTBOX_DATABASE"),
        m_dir->filePath(QStringLiteral("x'); DROP TABLE smb_list; --\".db")),
        m_dir->filePath(QStringLiteral("' OR '1'='1")),
    };
    for (const QString& path : paths) {
        // Each path is a plain file name to SMBDatabase: none may be taken as a connection name or
        // read as SQL.
        SMBDatabase target(path, SMBDatabase::Access::ReadWrite);
        QVERIFY2(target.isOpen(), qPrintable(target.errorString()));
        // Both open at once: neither takes the other's connection.
        SMBDatabase main;
        const SMBResult r = target.import(main.values(), false);
        QVERIFY2(r.ok, qPrintable(r.error));
        // While a file handle is open, the main connection still points at the main database.
        QCOMPARE(QSqlDatabase::database(kMainConnection, false).databaseName(), mainPath());
        SMBDatabase source(path);
        QStringList read = dumps(valuePointers(source.readValues()));
        read.sort();
        QCOMPARE(read, expected);
    }
    QVERIFY(QDir::setCurrent(oldCurrent));
    // The bare name made a file of that name in the folder.
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("MAIN_SMARTBOX_DATABASE"))).isFile());

    // The main connection survived every file handle.
    QVERIFY(QSqlDatabase::database(kMainConnection, false).isOpen());
    SMBValue* more = makeSet(QStringLiteral("Late"), QStringLiteral("Entry"), 1, 1);
    QVERIFY(SMBDatabase().import({more}, true).ok);
    // Two stored at first and one more: 3.
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 3);
    QCOMPARE(SMBDatabase().values().size(), 3);
}

void SMBDatabaseTest::unusableMainDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("data directory blocked by a file") << "blocked";
    QTest::newRow("database file is not a database") << "garbage";
    QTest::newRow("database path is a directory") << "directory";
}

void SMBDatabaseTest::unusableMainDatabase()
{
    QFETCH(QString, kind);
    // A plain file where the data folder should be, so the folder cannot be made.
    if (kind == QLatin1String("blocked")) {
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(mainPath()).absolutePath()));
        if (kind == QLatin1String("garbage")) {
            QFile f(mainPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("garbage, not SQLite ").repeated(100));
        } else {
            // A folder stands at the database's path.
            QVERIFY(QDir().mkpath(mainPath()));
        }
    }

    SMBDatabase db;
    // Every call below reports failure and returns no data.
    QVERIFY(!db.isOpen());
    QVERIFY(!db.errorString().isEmpty());
    SMBValue* set = makeSet(QStringLiteral("Ana"), QStringLiteral("Lost?"), 1, 3);
    const SMBResult r = db.import({set}, true);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    QVERIFY(db.values().isEmpty());
    QVERIFY(!db.value(QStringLiteral("0123456789abcdef0123456789abcdef01234567")));
    QVERIFY(!db.update(set).ok);
    QVERIFY(!db.remove(set).ok);
    // The record is the caller's still: the markers on screen keep it.
    QCOMPARE(set->entries.size(), 3);
    QCOMPARE(set->description, QStringLiteral("Lost?"));
}

void SMBDatabaseTest::exportIsAllOrNothing()
{
    // Three sets of four entries: 12 to export.
    storeSets(3, 4);
    const QString file = m_dir->filePath(QStringLiteral("target.db"));
    // The file already holds a set; the failed export must leave it as it was.
    SMBValue* earlier = makeSet(QStringLiteral("Old"), QStringLiteral("Set"), 1, 1);
    {
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        QVERIFY(target.import({earlier}, false).ok);
    }
    // The trigger aborts an insert once the file holds 7 entries: the earlier set's 1 plus 6 of
    // the 12, so the export fails part-way.
    QVERIFY(execRaw(file, {QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON smb_value "
                                          "WHEN (SELECT count(*) FROM smb_value) >= 7 "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END")}));
    const QStringList before = rawRows(file, QStringLiteral("SELECT * FROM smb_list"));

    SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
    const SMBResult r = target.import(SMBDatabase().values(), false);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("disk full")), qPrintable(r.error));
    QVERIFY(r.storedIds.isEmpty());
    // The failure undid every row it wrote: the list rows and the earlier entry are as they were.
    QCOMPARE(rawRows(file, QStringLiteral("SELECT * FROM smb_list")), before);
    QCOMPARE(rawCount(file, QStringLiteral("smb_value")), 1);
}

void SMBDatabaseTest::exportThroughALinkWritesWhereItLeads_data()
{
    QTest::addColumn<QStringList>("links"); // each a link to the next; the last to the file
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("link to a file in another folder") << QStringList{"export.db"} << false << true;
    QTest::newRow("relative link") << QStringList{"export.db"} << true << true;
    QTest::newRow("link to a link") << QStringList{"export.db", "middle.db"} << false << true;
    // A dangling relative link: the file is made where it leads.
    QTest::newRow("link to a file not made yet") << QStringList{"export.db"} << true << false;
}

// The user chose a link: the file it leads to is written, the link stays.
void SMBDatabaseTest::exportThroughALinkWritesWhereItLeads()
{
    QFETCH(QStringList, links);
    QFETCH(bool, relative);
    QFETCH(bool, fileExists);
    const QList<const SMBValue*> sets = storeSets(2, 3);
    const QString chosenFolder = m_dir->filePath(QStringLiteral("chosen"));
    const QString realFolder = m_dir->filePath(QStringLiteral("real"));
    QVERIFY(QDir().mkpath(chosenFolder));
    QVERIFY(QDir().mkpath(realFolder));
    const QString real = realFolder + QStringLiteral("/sets.db");
    SMBValue* earlier = makeSet(QStringLiteral("Old"), QStringLiteral("Kept"), 1, 1);
    // An existing target already holds the earlier set, with one entry.
    if (fileExists)
        QVERIFY(execRaw(
            real,
            smbSchema() + insertSet(earlier->id, 1, earlier->author, earlier->description, 1, 9)));
    // Links are made from the last one back, each leading to the next; a relative target resolves
    // from the chosen folder.
    QString next = relative ? QStringLiteral("../real/sets.db") : real;
    for (int i = links.size() - 1; i >= 0; --i) {
        const QString link = chosenFolder + QLatin1Char('/') + links[i];
        QVERIFY(QFile::link(next, link));
        next = link;
    }
    const QString chosen = chosenFolder + QLatin1Char('/') + links.front();
    // The first link's target, to show that the export leaves the link as it was.
    const QString pointsTo = QFileInfo(chosen).symLinkTarget();

    const SMBResult r = SMBDatabase::exportSets(chosen, SMBDatabase().values());
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(QFileInfo(chosen).isSymLink());
    QCOMPARE(QFileInfo(chosen).symLinkTarget(), pointsTo);
    QStringList ids = rawRows(real, QStringLiteral("SELECT id FROM smb_list"));
    ids.sort();
    QStringList expected{sets[0]->id, sets[1]->id};
    if (fileExists)
        expected << earlier->id;
    expected.sort();
    QCOMPARE(ids, expected);
    // Nothing else made in either folder.
    QCOMPARE(folderEntries(chosenFolder).size(), links.size());
    QCOMPARE(folderEntries(realFolder), QStringList(QStringLiteral("sets.db")));
}

void SMBDatabaseTest::exportThroughLinksInACircleIsRefused()
{
    storeSets(1, 2);
    const QString a = m_dir->filePath(QStringLiteral("a.db"));
    const QString b = m_dir->filePath(QStringLiteral("b.db"));
    // a leads to b, and b leads to a.
    QVERIFY(QFile::link(b, a));
    QVERIFY(QFile::link(a, b));
    const QStringList before = folderEntries(m_dir->path());
    const SMBResult r = SMBDatabase::exportSets(a, SMBDatabase().values());
    QVERIFY(!r.ok);
    // The error names the chosen path in native separators.
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(a)), qPrintable(r.error));
    QVERIFY2(r.error.contains(QStringLiteral("circle")), qPrintable(r.error));
    QCOMPARE(folderEntries(m_dir->path()), before);
    QVERIFY(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
}

// An export killed half-way leaves its temporary copy and journal beside
// the file; the next export to that file removes them, but not the copy
// of an export that is still running nor anything else.
void SMBDatabaseTest::exportRemovesWhatAKilledExportLeft()
{
    storeSets(1, 2);
    const QString folder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/target.db");
    // Leftovers of an export to target.db: a .part copy with six characters before .part, and its
    // -journal, even when the copy itself is gone.
    const QStringList left{QStringLiteral("target.db.Ab12Cd.part"),
                           QStringLiteral("target.db.Ab12Cd.part-journal"),
                           QStringLiteral("target.db.Zz99Yy.part-journal")};
    // Another file's leftover, a name of another form, and one with eight characters before .part
    // all stay.
    const QStringList others{QStringLiteral("other.db.Ab12Cd.part"),
                             QStringLiteral("target.db.notes.txt"),
                             QStringLiteral("target.db.toolong1.part")};
    for (const QString& name : left + others)
        QVERIFY(writeFileBytes(folder + QLatin1Char('/') + name, QByteArray(100000, 'x')));
    // A running export holds a lock on its copy.
    const QString running = folder + QStringLiteral("/target.db.InUse1.part");
    QVERIFY(writeFileBytes(running, QByteArray(1000, 'y')));
    // An exclusive flock on the copy marks it as in use, so the export must leave it.
    const int lock = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);

    const SMBResult r = SMBDatabase::exportSets(target, SMBDatabase().values());
    ::close(lock);
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList expected = others;
    expected << QStringLiteral("target.db") << QStringLiteral("target.db.InUse1.part");
    expected.sort();
    QCOMPARE(folderEntries(folder), expected);
    QCOMPARE(rawCount(target, QStringLiteral("smb_list")), 1);
}

void SMBDatabaseTest::exportOutOfRoomSaysSo_data()
{
    QTest::addColumn<int>("targetEntries"); // in the file exported into
    QTest::addColumn<int>("exportedEntries");
    // The file is copied before the sets are written into the copy.
    QTest::newRow("file larger than the room left") << 4000 << 2;
    QTest::newRow("sets larger than the room left") << 2 << 4000;
}

void SMBDatabaseTest::exportOutOfRoomSaysSo()
{
    QFETCH(int, targetEntries);
    QFETCH(int, exportedEntries);
    SMBValue* big = makeSet(QStringLiteral("Big"), QStringLiteral("Set"), 1, exportedEntries);
    QVERIFY(SMBDatabase().import({big}, true).ok);
    const QString target = m_dir->filePath(QStringLiteral("out.db"));
    QVERIFY(execRaw(target, QStringList(QStringLiteral("BEGIN")) + smbSchema()
                                + insertSet(kGoodId, 2, QStringLiteral("In"),
                                            QStringLiteral("File"), targetEntries, 3)
                                + QStringList(QStringLiteral("COMMIT"))));
    const QByteArray before = fileBytes(target);
    const QStringList entries = folderEntries(m_dir->path());
    SMBResult r;
    {
        // The export runs while this FileSizeLimit of 64 KiB is in force, and must fail saying the
        // disk is full.
        const FileSizeLimit limit(64 * 1024);
        r = SMBDatabase::exportSets(target, {SMBDatabase().value(big->id)});
    }
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("full")), qPrintable(r.error));
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(target)), qPrintable(r.error));
    // The message comes from the cause, not from a generic error.
    QVERIFY2(!r.error.contains(QStringLiteral("Unknown error")), qPrintable(r.error));
    // The target and its folder are as they were: no copy is left behind.
    QCOMPARE(fileBytes(target), before);
    QCOMPARE(folderEntries(m_dir->path()), entries);
}

void SMBDatabaseTest::importIsAllOrNothing()
{
    QVERIFY(SMBDatabase().isOpen());
    // Aborts once smb_value holds 5 rows: of three sets of three entries, the second set's third
    // entry is refused.
    QVERIFY(execRaw(mainPath(), {QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON smb_value "
                                                "WHEN (SELECT count(*) FROM smb_value) >= 5 "
                                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END")}));
    const QStringList ids{kGoodId, QStringLiteral("1111111111111111111111111111111111111112"),
                          QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")};
    QList<const SMBValue*> sets;
    for (int i = 0; i < 3; ++i) {
        SMBValue* set = makeSet(QStringLiteral("T%1").arg(i), QStringLiteral("S"), 1, 3, i);
        set->id = ids[i];
        sets << set;
    }

    SMBDatabase db;
    const SMBResult r = db.import(sets, true);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    // Nothing cached and nothing left in the file: the rows of the first set were undone too.
    QVERIFY(db.values().isEmpty());
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 0);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 0);

    // A set with bad values is refused before anything is written.
    SMBValue* bad = makeSet(QStringLiteral("NaN"), QStringLiteral("Set"), 1, 2);
    // A NaN voltage is refused before anything is written.
    bad->entries[1]->voltage = qQNaN();
    QVERIFY(!db.import({bad}, true).ok);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 0);
}

void SMBDatabaseTest::failedUpdateChangesNothing()
{
    SMBValue* made = makeSet(QStringLiteral("Ana"), QStringLiteral("Upd"), 1, 3);
    QVERIFY(SMBDatabase().import({made}, true).ok);
    QVERIFY(execRaw(mainPath(), {QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON smb_value "
                                                "BEGIN SELECT RAISE(ABORT, 'locked'); END")}));
    SMBDatabase db;
    SMBValue* set = db.value(made->id);
    const QList<SMBEntry*> before = set->entries;
    before[0]->removed = true;
    before[1]->modified = true;
    before[1]->voltage = 9.5;
    const SMBResult r = db.update(set);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("locked")), qPrintable(r.error));
    // The record keeps the entry marked removed, and 9.5 never reached the file.
    QCOMPARE(set->entries, before);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 3);
    QCOMPARE(
        rawRows(mainPath(), QStringLiteral("SELECT count(*) FROM smb_value WHERE voltage = 9.5")),
        QStringList{"0"});
}

void SMBDatabaseTest::failedRemoveChangesNothing()
{
    SMBValue* made = makeSet(QStringLiteral("Ana"), QStringLiteral("Rm"), 1, 2);
    QVERIFY(SMBDatabase().import({made}, true).ok);
    QVERIFY(execRaw(mainPath(), {QStringLiteral("CREATE TRIGGER stop BEFORE DELETE ON smb_value "
                                                "BEGIN SELECT RAISE(ABORT, 'locked'); END")}));
    SMBDatabase db;
    const SMBValue* set = db.value(made->id);
    const SMBResult r = db.remove(set);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    // Still cached, still readable, both tables untouched.
    QCOMPARE(db.value(made->id), set);
    QCOMPARE(set->entries.size(), 2);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 1);
    QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 2);
}

void SMBDatabaseTest::damagedPageFailsTheWholeRead_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("table");

    QTest::newRow("export file, entry table") << false << "smb_value";
    QTest::newRow("export file, set table") << false << "smb_list";
    QTest::newRow("live database, entry table") << true << "smb_value";
    QTest::newRow("live database, set table") << true << "smb_list";
}

void SMBDatabaseTest::damagedPageFailsTheWholeRead()
{
    QFETCH(bool, live);
    QFETCH(QString, table);

    // A real export of 50 sets and 5,000 entries.
    storeSets(50, 100);
    const QString exported = m_dir->filePath(QStringLiteral("export.db"));
    QVERIFY(SMBDatabase(exported, SMBDatabase::Access::ReadWrite)
                .import(SMBDatabase().values(), false)
                .ok);
    restart();
    const QString path = live ? mainPath() : exported;

    // Zero one page of the table in the middle of the file.
    QVERIFY(damageLeafPage(path, table) > 1);
    const QByteArray bytes = fileBytes(path);

    if (live) {
        // A new set is not reported saved, and the damaged file is not
        // written: it stays as it is for recovery.
        SMBValue* fresh = makeSet(QStringLiteral("After"), QStringLiteral("Damage"), 1, 3);
        fresh->id = QString();
        const SMBResult saved = SMBDatabase().import({fresh}, true);
        QVERIFY(!saved.ok);
        QVERIFY2(saved.error.contains(QStringLiteral("damaged")), qPrintable(saved.error));
        QVERIFY2(saved.error.contains(QDir::toNativeSeparators(path)), qPrintable(saved.error));
        QCOMPARE(fileBytes(path), bytes);
        // Nothing half read is shown: no set at all, and why.
        auto handle = std::make_unique<SMBDatabase>();
        QVERIFY(handle->values().isEmpty());
        // failure() tells a damaged file apart from other errors.
        QCOMPARE(handle->failure(), SMBConnection::Failure::Corrupt);
        QVERIFY2(handle->errorString().contains(QStringLiteral("damaged")),
                 qPrintable(handle->errorString()));
        // Listing by board fails the same way.
        QVERIFY(handle->values(NorvaneFileId(1)).isEmpty());
    } else {
        SMBDatabase source(exported);
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        // No set of the export is returned, not even from its sound pages.
        QVERIFY(source.readValues().empty());
        QCOMPARE(source.failure(), SMBConnection::Failure::Corrupt);
        QVERIFY2(source.errorString().contains(QStringLiteral("damaged")),
                 qPrintable(source.errorString()));
        QVERIFY(source.errorString().contains(QDir::toNativeSeparators(exported)));
        // The live database holds what it held.
        QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_list")), 50);
        QCOMPARE(rawCount(mainPath(), QStringLiteral("smb_value")), 5000);
    }
    QCOMPARE(fileBytes(path), bytes);
}

void SMBDatabaseTest::damagedMainDatabaseIsToldAndLeftAlone()
{
    storeSets(3, 4);
    // A sound file gives an empty message.
    QCOMPARE(SMBDatabase::checkMainDatabase(), QString());
    restart();
    // Damage the table reads never meet: only an integrity check finds it.
    QVERIFY(damageFreePage(mainPath()));
    // Plain reads still see all three sets.
    QCOMPARE(SMBDatabase().values().size(), 3);
    restart();
    const QByteArray bytes = fileBytes(mainPath());

    const QString problem = SMBDatabase::checkMainDatabase();
    QVERIFY2(problem.contains(QStringLiteral("damaged")), qPrintable(problem));
    QVERIFY2(problem.contains(QDir::toNativeSeparators(mainPath())), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("left as it is")), qPrintable(problem));
    SMBValue* fresh = makeSet(QStringLiteral("New"), QStringLiteral("Set"), 1, 2);
    fresh->id = QString();
    const SMBResult saved = SMBDatabase().import({fresh}, true);
    QVERIFY(!saved.ok);
    // A save after the check fails with the check's own message.
    QCOMPARE(saved.error, problem);
    QCOMPARE(fileBytes(mainPath()), bytes);

    // Also when the first thing done is a write.
    restart();
    // After a restart the first save meets the damage itself and fails without writing.
    QVERIFY(!SMBDatabase().import({fresh}, true).ok);
    QCOMPARE(fileBytes(mainPath()), bytes);
}

void SMBDatabaseTest::saveThatCannotBeReadBackIsNotDone()
{
    // Checked sound at start; a page goes bad later in the run.
    storeSets(50, 100);
    QCOMPARE(SMBDatabase::checkMainDatabase(), QString());
    // Closed through SMBConnection, so the damage is made to a file no connection holds open.
    SMBConnection::closeMain();
    QVERIFY(damageLeafPage(mainPath(), QStringLiteral("smb_value")) > 1);

    SMBValue* fresh = makeSet(QStringLiteral("After"), QStringLiteral("Damage"), 1, 3);
    fresh->id = QString();
    SMBDatabase db;
    const SMBResult saved = db.import({fresh}, true);
    QVERIFY(!saved.ok);
    QVERIFY(saved.storedIds.isEmpty());
    QVERIFY2(saved.error.contains(QStringLiteral("damaged")), qPrintable(saved.error));
    QVERIFY2(saved.error.contains(QDir::toNativeSeparators(mainPath())), qPrintable(saved.error));
    // Not handed out from the cache as if it were stored.
    QVERIFY(!SMBDatabase().value(SMBDatabase::createId(fresh)));
    // Nothing more is written to the file.
    const QByteArray bytes = fileBytes(mainPath());
    SMBValue* another = makeSet(QStringLiteral("Another"), QStringLiteral("Try"), 1, 3);
    another->id = QString();
    QVERIFY(!SMBDatabase().import({another}, true).ok);
    QCOMPARE(fileBytes(mainPath()), bytes);
}

void SMBDatabaseTest::overLongTextsAreRefused_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("name");

    // 33 is one over the 32-character limit.
    QTest::newRow("author of 33 characters") << QString(33, QLatin1Char('a')) << "Set";
    QTest::newRow("name of 33 characters outside the BMP")
        << "Ana" << QString::fromUcs4(std::u32string(33, U'\U0001F50B').c_str());
    // 4 << 20 is 4,194,304 characters.
    QTest::newRow("name of 4 MB") << "Ana" << QString(4 << 20, QLatin1Char('n'));
}

void SMBDatabaseTest::overLongTextsAreRefused()
{
    QFETCH(QString, author);
    QFETCH(QString, name);

    const QString file = m_dir->filePath(QStringLiteral("long.db"));
    {
        // A new connection name for each row.
        static int counter = 0;
        const QString connection = QStringLiteral("long-%1").arg(++counter);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(kLooseLayout[0]));
            QVERIFY(q.exec(kLooseLayout[1]));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO smb_list VALUES ('%1', 3, 'Ana', 'Good')")
                               .arg(kGoodId)));
            // Bound values carry any text to the file unchanged.
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO smb_list VALUES (?, 4, ?, ?)")));
            q.addBindValue(QStringLiteral("1111111111111111111111111111111111111111"));
            q.addBindValue(author);
            q.addBindValue(name);
            QVERIFY(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    {
        SMBDatabase source(file);
        QVERIFY2(source.isOpen(), qPrintable(source.errorString()));
        // An import source with one over-long set gives no sets at all.
        QVERIFY(source.readValues().empty());
        QVERIFY2(source.errorString().contains(QStringLiteral("longer than 32 characters")),
                 qPrintable(source.errorString()));
    }
    // The main database got nothing from that refused read.
    QVERIFY(SMBDatabase().values().isEmpty());

    // In the live database (put there by an older version) such a set is
    // skipped and counted; the others are shown.
    restart();
    // The same file becomes the main database.
    QVERIFY(QFile::remove(mainPath()));
    QVERIFY(QFile::copy(file, mainPath()));
    auto handle = std::make_unique<SMBDatabase>();
    QVERIFY2(handle->isOpen(), qPrintable(handle->errorString()));
    const QList<const SMBValue*> shown = handle->values();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front()->id, kGoodId);
    // In the main database the long set is skipped and counted, while the good one is shown.
    QCOMPARE(handle->skippedRows(), 1);
}

NORVANE_TEST_MAIN_WITH(QCoreApplication, SMBDatabaseTest)
#include "smbdatabasetest.moc"
