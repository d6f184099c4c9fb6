// The SmartBox store: saving, reading, exporting and importing sets in a
// fresh, throw-away database, and listing a board's sets into the toolbar's
// SmartBox menu when the store holds 200,000 sets of one board; prints the
// milliseconds of each step beside its goal.

#include "smbdatabasetestaccess.h"

#include "app/maintoolbar.h"
#include "smartbox/smbdatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

// Arguments are evaluated before the timer is read, so an entryCount() passed here falls inside
// the reported milliseconds. The elapsed time is cast to long long to match %lld, and the step
// name is left-aligned in 46 columns.
void report(const char* step, const QElapsedTimer& timer, int sets, int entries, int goalMs)
{
    std::printf("%-46s %8lld ms  goal < %5d ms  (%d sets, %d entries)\n", step,
                static_cast<long long>(timer.elapsed()), goalMs, sets, entries);
}

// Counts entries through the non-owning pointers that values() returns.
int entryCount(const QList<const SMBValue*>& sets)
{
    int n = 0;
    for (const SMBValue* set : sets)
        n += set->entries.size();
    return n;
}

// Counts entries of an owning list, as built by makeSets() or returned by readValues().
int entryCount(const SMBValueList& sets)
{
    int n = 0;
    for (const auto& set : sets)
        n += set->entries.size();
    return n;
}

// Sets spread over 64 boards, or all of `board` when given.
SMBValueList makeSets(int count, int entries, int salt,
                      std::optional<NorvaneFileId> board = std::nullopt)
{
    SMBValueList sets;
    for (int s = 0; s < count; ++s) {
        auto set = std::make_unique<SMBValue>();
        // Without `board`, sets go round-robin to boards 0 to 63: set 130 lands on board 2.
        set->boardId = board.value_or(NorvaneFileId(s % 64));
        set->author = QStringLiteral("Technician %1").arg(s % 7);
        set->description = QStringLiteral("Measurement %1").arg(s);
        // The id is the SHA-1 hex of s * 31 + salt. The salts used here (0, 7, 13, 17, 19) are all
        // below 31, so no two calls give the same input. For example, s = 2 with salt 7 hashes
        // "69".
        set->id = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(s * 31 + salt), QCryptographicHash::Sha1)
                .toHex());
        for (int e = 0; e < entries; ++e) {
            auto entry = std::make_unique<SMBEntry>();
            // Odd entries fall in the 2,000,000 range and even ones in the 1,000,000 range. Set 3,
            // entry 1 gets 2,000,301.
            entry->pinId = (e % 2 ? 2000000 : 1000000) + s * 100 + e;
            // Coordinates and readings depend on the entry index only, so every set carries the
            // same values at the same positions.
            entry->x = 1000.5 + e * 3.25;
            entry->y = 2000.25 - e * 1.5;
            entry->voltage = 0.01 * e;
            entry->current = 100 + e;
            set->addEntry(std::move(entry));
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// Exports `sets` from the main database of `data` into `file` and imports
// them into the main database of `other`.
bool exportImport(const QTemporaryDir& dir, int count, int entries)
{
    // Each count gets its own data directory. Closing the main database makes the next
    // SMBDatabase() open the one under the new XDG_DATA_HOME, which starts empty.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data-%1").arg(count))));
    SMBDatabaseTestAccess::closeMainDatabase();
    const SMBValueList sets = makeSets(count, entries, 7);
    if (!SMBDatabase().import(valuePointers(sets), true).ok)
        return false;
    const QString file = dir.filePath(QStringLiteral("export-%1.db").arg(count));
    QElapsedTimer timer;
    {
        // The timed span covers opening both databases, reading every set of the main one and
        // writing them into the file.
        timer.start();
        SMBDatabase main;
        // The export target is a file database opened read-write, separate from the main one.
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        const QList<const SMBValue*> all = main.values();
        const SMBResult r = target.import(all, false);
        if (!r.ok) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(r.error));
            return false;
        }
        report("export (one transaction)", timer, r.storedIds.size(), entryCount(all), 1000);
    }
    // A second empty data directory, so the import stores into a database that holds none of the
    // exported sets.
    qputenv("XDG_DATA_HOME",
            QFile::encodeName(dir.filePath(QStringLiteral("other-%1").arg(count))));
    SMBDatabaseTestAccess::closeMainDatabase();
    {
        timer.start();
        // The timed span includes reading the file back, not only storing. `read` owns the sets,
        // and valuePointers() only lends them to import().
        SMBValueList read = SMBDatabase(file).readValues();
        const SMBResult r = SMBDatabase().import(valuePointers(read), true);
        // Also fails when the file yields a different number of sets than were exported, even if
        // the import itself succeeded.
        if (!r.ok || int(read.size()) != count) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(r.error));
            return false;
        }
        report("import: read file + store (one transaction)", timer, r.storedIds.size(),
               entryCount(read), 1000);
    }
    return true;
}

// Lists a board's sets and fills the toolbar's SmartBox menu with them,
// as the main window does at each load of the board.
int listIntoMenu(MainToolBar& bar, NorvaneFileId board)
{
    // Only the sets of `board` are asked for, so the other board's sets never reach the menu.
    const QList<const SMBValue*> sets = SMBDatabase().values(board);
    // Clearing first keeps repeated loads from stacking their items in the menu.
    bar.clearSmartBoxMenu();
    for (const SMBValue* set : sets)
        bar.addSmartBoxMenuItem(set);
    return sets.size();
}

// An import of 200,000 sets of one board: loading another board, or that
// one, lists that board's sets only.
bool manySetsOfOneBoard(const QTemporaryDir& dir)
{
    constexpr int kMany = 200000;
    const NorvaneFileId crowded = NorvaneFileId(5);
    const NorvaneFileId other = NorvaneFileId(9);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("many"))));
    SMBDatabaseTestAccess::closeMainDatabase();
    QElapsedTimer timer;
    {
        // The sets are built before the timer starts, so only the two imports are measured.
        const SMBValueList many = makeSets(kMany, 2, 13, crowded);
        const SMBValueList few = makeSets(3, 5, 17, other);
        timer.start();
        SMBDatabase db;
        if (!db.import(valuePointers(many), false).ok || !db.import(valuePointers(few), false).ok) {
            // Neither result is kept past the condition, so the error comes from the database
            // object.
            std::fprintf(stderr, "import failed: %s\n", qPrintable(db.errorString()));
            return false;
        }
        // The reported figures are 200,000 sets plus 3, and 200,000 × 2 entries plus 3 × 5 =
        // 400,015 entries.
        report("import 200,000 sets of one board", timer, kMany + 3, 2 * kMany + 15, 20000);
    }
    // A new run: nothing cached; the file checked once, as at a start.
    SMBDatabaseTestAccess::closeMainDatabase();
    timer.start();
    // An empty string means the check found no problem.
    const QString problem = SMBDatabase::checkMainDatabase();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "check failed: %s\n", qPrintable(problem));
        return false;
    }
    report("integrity check at start", timer, kMany + 3, 2 * kMany + 15, 2000);

    MainToolBar bar(nullptr);
    // The second load of the crowded board has a tighter goal than the first (500 against 1,000
    // ms). The entry count reported is listed sets times entries per set, e.g. 3 × 5 = 15 for the
    // other board.
    const struct {
        const char* step;
        NorvaneFileId board;
        int entries;
        int goalMs;
    } loads[] = {
        {"load of another board: its sets into the menu", other, 5, 50},
        {"... that load again", other, 5, 50},
        {"load of the crowded board: its sets into the menu", crowded, 2, 1000},
        {"... that load again", crowded, 2, 500},
    };
    for (const auto& load : loads) {
        timer.start();
        const int listed = listIntoMenu(bar, load.board);
        report(load.step, timer, listed, listed * load.entries, load.goalMs);
    }
    timer.start();
    QMenu* menu = bar.smartBoxMenu();
    // The signals are emitted as if the menu were opened, so whatever fills the menu and its last
    // submenu on show runs inside the timing.
    emit menu->aboutToShow();
    QMenu* page = menu->actions().back()->menu();
    if (page)
        emit page->aboutToShow();
    // The submenu's action count is reported in the sets column. It is 0 when the last action has
    // no submenu.
    report("open the menu and its last submenu", timer, page ? page->actions().size() : 0, 0, 100);

    {
        // Salt 19 gives an id none of the earlier sets have, so this is stored as a new set of the
        // less crowded board.
        const SMBValueList one = makeSets(1, 20, 19, other);
        one.front()->description = QStringLiteral("One more");
        timer.start();
        const SMBResult r = SMBDatabase().import(valuePointers(one), true);
        if (!r.ok) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(r.error));
            return false;
        }
        report("save a new set of another board", timer, 1, 20, 100);
    }
    bar.clearSmartBoxMenu();
    SMBDatabaseTestAccess::closeMainDatabase();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The toolbar's menu needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A fresh, throw-away data directory: never the user's database.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

    // That is 1,000 sets × 50 entries = 50,000 entries, spread over 64 boards.
    constexpr int kSets = 1000;
    constexpr int kEntries = 50;
    const SMBValueList sets = makeSets(kSets, kEntries, 0);
    QElapsedTimer timer;
    {
        timer.start();
        SMBDatabase db;
        const SMBResult r = db.import(valuePointers(sets), true);
        if (!r.ok) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(r.error));
            return 1;
        }
        report("save into fresh main database (cached)", timer, r.storedIds.size(),
               kSets * kEntries, 1000);
    }
    {
        timer.start();
        SMBDatabase db;
        // readValues() reads from the database itself, unlike values(), which the next blocks time
        // with and without a cache.
        const SMBValueList read = db.readValues();
        report("read back from main database (uncached)", timer, int(read.size()), entryCount(read),
               1000);
    }
    {
        timer.start();
        SMBDatabase db;
        const QList<const SMBValue*> cached = db.values();
        report("values(), all sets cached", timer, cached.size(), entryCount(cached), 50);
    }
    {
        // Closing drops whatever the main database had cached, so values() must read every set
        // again, as after a start.
        SMBDatabaseTestAccess::closeMainDatabase();
        timer.start();
        SMBDatabase db;
        const QList<const SMBValue*> cached = db.values();
        report("values() after start, nothing cached", timer, cached.size(), entryCount(cached),
               1000);
    }

    std::printf("\n100 sets x 500 entries, export file and import into another database:\n");
    // Any failing stage ends the benchmark with exit code 1. Its message has already gone to
    // stderr.
    if (!exportImport(dir, 100, 500))
        return 1;
    std::printf("\n200,000 sets of one board among a few of another:\n");
    if (!manySetsOfOneBoard(dir))
        return 1;
    // The main database is closed before the temporary directory holding it is removed.
    SMBDatabaseTestAccess::closeMainDatabase();
    return 0;
}
