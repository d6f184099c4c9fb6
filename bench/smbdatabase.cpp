// The SmartBox store: saving, reading, exporting and importing sets in a
// fresh, throw-away database; prints the milliseconds of each step beside
// its goal.

#include "smartbox/smbdatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void report(const char* step, const QElapsedTimer& timer, int sets, int entries, int goalMs)
{
    std::printf("%-46s %8lld ms  goal < %5d ms  (%d sets, %d entries)\n", step,
                static_cast<long long>(timer.elapsed()), goalMs, sets, entries);
}

int entryCount(const QList<const SMBValue*>& sets)
{
    int n = 0;
    for (const SMBValue* set : sets)
        n += set->entries.size();
    return n;
}

int entryCount(const SMBValueList& sets)
{
    int n = 0;
    for (const auto& set : sets)
        n += set->entries.size();
    return n;
}

SMBValueList makeSets(int count, int entries, int salt)
{
    SMBValueList sets;
    for (int s = 0; s < count; ++s) {
        auto set = std::make_unique<SMBValue>();
        set->boardId = NorvaneFileId(s % 64);
        set->author = QStringLiteral("Technician %1").arg(s % 7);
        set->description = QStringLiteral("Measurement %1").arg(s);
        set->id = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(s * 31 + salt), QCryptographicHash::Sha1)
                .toHex());
        for (int e = 0; e < entries; ++e) {
            auto entry = std::make_unique<SMBEntry>();
            entry->pinId = (e % 2 ? 2000000 : 1000000) + s * 100 + e;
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
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data-%1").arg(count))));
    SMBDatabase::closeMainDatabase();
    const SMBValueList sets = makeSets(count, entries, 7);
    if (!SMBDatabase().import(valuePointers(sets), true).ok)
        return false;
    const QString file = dir.filePath(QStringLiteral("export-%1.db").arg(count));
    QElapsedTimer timer;
    {
        timer.start();
        SMBDatabase main;
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        const QList<const SMBValue*> all = main.values();
        const SMBResult r = target.import(all, false);
        if (!r.ok) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(r.error));
            return false;
        }
        report("export (one transaction)", timer, r.storedIds.size(), entryCount(all), 1000);
    }
    qputenv("XDG_DATA_HOME",
            QFile::encodeName(dir.filePath(QStringLiteral("other-%1").arg(count))));
    SMBDatabase::closeMainDatabase();
    {
        timer.start();
        SMBValueList read = SMBDatabase(file).readValues();
        const SMBResult r = SMBDatabase().import(valuePointers(read), true);
        if (!r.ok || int(read.size()) != count) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(r.error));
            return false;
        }
        report("import: read file + store (one transaction)", timer, r.storedIds.size(),
               entryCount(read), 1000);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A fresh, throw-away data directory: never the user's database.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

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
        SMBDatabase::closeMainDatabase();
        timer.start();
        SMBDatabase db;
        const QList<const SMBValue*> cached = db.values();
        report("values() after start, nothing cached", timer, cached.size(), entryCount(cached),
               1000);
    }

    std::printf("\n100 sets x 500 entries, export file and import into another database:\n");
    if (!exportImport(dir, 100, 500))
        return 1;
    SMBDatabase::closeMainDatabase();
    return 0;
}
