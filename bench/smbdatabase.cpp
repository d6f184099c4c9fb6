// Imports 1,000 SmartBox sets of 50 entries into a fresh database and reads
// them back; prints the milliseconds of each step.

#include "smartbox/smbdatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kSets = 1000;
constexpr int kEntries = 50;

void report(const char* step, const QElapsedTimer& timer, int sets, int entries)
{
    std::printf("%-42s %8lld ms  (%d sets, %d entries)\n", step, static_cast<long long>(timer.elapsed()),
                sets, entries);
}

int entryCount(const QList<const SMBValue*>& sets)
{
    int n = 0;
    for (const SMBValue* set : sets)
        n += set->entries.size();
    return n;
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

    QList<const SMBValue*> sets;
    for (int s = 0; s < kSets; ++s) {
        auto* set = new SMBValue;
        set->boardId = NorvaneFileId(s % 64);
        set->author = QStringLiteral("Technician %1").arg(s % 7);
        set->description = QStringLiteral("Measurement %1").arg(s);
        set->id = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(s), QCryptographicHash::Sha1).toHex());
        for (int e = 0; e < kEntries; ++e) {
            auto* entry = new SMBEntry;
            entry->pinId = (e % 2 ? 2000000 : 1000000) + s * 100 + e;
            entry->x = 1000.5 + e * 3.25;
            entry->y = 2000.25 - e * 1.5;
            entry->voltage = 0.01 * e;
            entry->current = 100 + e;
            set->entries.append(entry);
        }
        sets.append(set);
    }

    QElapsedTimer timer;
    {
        timer.start();
        SMBDatabase db;
        const SMBResult r = db.import(sets, true);
        if (!r.ok) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(r.error));
            return 1;
        }
        report("import into fresh main database (cached)", timer, r.storedIds.size(), kSets * kEntries);
    }
    {
        timer.start();
        SMBDatabase db;
        const QList<const SMBValue*> read = db.values(false);
        report("read back from main database (uncached)", timer, read.size(), entryCount(read));
        SMBDatabase::freeValues(read);
    }
    {
        timer.start();
        SMBDatabase db;
        const QList<const SMBValue*> cached = db.values(true);
        report("values(true), all sets cached", timer, cached.size(), entryCount(cached));
    }
    const QString file = dir.filePath(QStringLiteral("export.db"));
    {
        timer.start();
        SMBDatabase main;
        SMBDatabase target(file, SMBDatabase::Access::ReadWrite);
        const SMBResult r = target.import(main.values(true), false);
        if (!r.ok) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(r.error));
            return 1;
        }
        report("export into a new file", timer, r.storedIds.size(), kSets * kEntries);
    }
    {
        timer.start();
        SMBDatabase source(file);
        const QList<const SMBValue*> read = source.values(false);
        report("read export file (read-only)", timer, read.size(), entryCount(read));
        SMBDatabase::freeValues(read);
    }
    // The sets' entries belong to the cache now; only the records are ours.
    qDeleteAll(sets);
    return 0;
}
