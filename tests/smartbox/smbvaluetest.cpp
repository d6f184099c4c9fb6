/*
 * Checks who owns what in the smartbox value types. SMBValue::clone must deep-copy a set and its
 * entries, and dropEntry must take an entry out of the list without freeing it. SMBCache must keep
 * one set per id and free the sets it erases. makeSet builds the set each test starts from. The
 * tests then free or overwrite objects in an order that only works if each owner is the right one.
 */
#include "smartbox/smbvalue.h"
#include "smartbox/smbcache.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Entry i gets pinId 1000001 + i and current 100 + i. In a three-entry set the middle entry
// therefore has pin 1000002 and the last has current 102, the values the tests check.
std::unique_ptr<SMBValue> makeSet(const QString& id, int entries)
{
    auto set = std::make_unique<SMBValue>();
    set->id = id;
    set->boardId = NorvaneFileId(4);
    set->author = QStringLiteral("Ana");
    set->description = QStringLiteral("Boot");
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_unique<SMBEntry>();
        entry->pinId = 1000001 + i;
        entry->x = i;
        entry->voltage = 0.5 * i;
        entry->current = 100 + i;
        set->addEntry(std::move(entry));
    }
    return set;
}

} // namespace

// Who owns sets and entries. Run under ASan, a wrong owner shows as a leak or
// a use after free.
class SMBValueTest : public QObject
{
    Q_OBJECT

private slots:
    void cloneIsIndependent();
    void droppedEntryOutlivesTheList();
    void cacheKeepsTheFirstSetOfAnId();
    void cacheErasesWithEntries();
};

void SMBValueTest::cloneIsIndependent()
{
    auto set = makeSet(QStringLiteral("a"), 3);
    set->entries[1]->modified = true;
    const std::unique_ptr<SMBValue> copy = set->clone();
    QCOMPARE(copy->id, set->id);
    QCOMPARE(copy->boardId, set->boardId);
    QCOMPARE(copy->author, set->author);
    QCOMPARE(copy->description, set->description);
    QCOMPARE(copy->entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Different pointers show that each entry was copied, not shared with the original.
        QVERIFY(copy->entries[i] != set->entries[i]);
        QCOMPARE(copy->entries[i]->pinId, set->entries[i]->pinId);
        QCOMPARE(copy->entries[i]->voltage, set->entries[i]->voltage);
        QCOMPARE(copy->entries[i]->modified, set->entries[i]->modified);
    }
    // Freeing the original leaves the copy whole.
    set.reset();
    QCOMPARE(copy->entries[2]->current, 102);
    // This writes into the copy after the original is gone. ASan reports it if the copy still
    // pointed at the freed entries.
    copy->entries[0]->x = 99;
}

void SMBValueTest::droppedEntryOutlivesTheList()
{
    auto set = makeSet(QStringLiteral("a"), 3);
    SMBEntry* middle = set->entries[1];
    QVERIFY(set->dropEntry(middle));
    QCOMPARE(set->entries.size(), 2);
    QVERIFY(!set->entries.contains(middle));
    // A label may still show it: it stays readable and writable.
    middle->x = 12.5;
    QCOMPARE(middle->pinId, 1000002);
    // Dropping the same entry again returns false, and so does dropping one that was never in the
    // list. Neither changes the list.
    QVERIFY(!set->dropEntry(middle));
    SMBEntry foreign;
    QVERIFY(!set->dropEntry(&foreign));
    QCOMPARE(set->entries.size(), 2);
}

void SMBValueTest::cacheKeepsTheFirstSetOfAnId()
{
    SMBCache cache;
    SMBValue* first = cache.insert(makeSet(QStringLiteral("b"), 1));
    // Inserting an id that is already present returns the existing set. The five-entry set is not
    // kept, as the entry count of first shows.
    QCOMPARE(cache.insert(makeSet(QStringLiteral("b"), 5)), first);
    QCOMPARE(first->entries.size(), 1);
    SMBValue* other = cache.insert(makeSet(QStringLiteral("a"), 2));
    // all() lists 'a' before 'b' although 'b' went in first, so the order follows the ids, not the
    // order of insertion.
    QCOMPARE(cache.all(), (QList<const SMBValue*>{other, first}));
    QCOMPARE(cache.find(QStringLiteral("b")), first);
    QVERIFY(!cache.find(QStringLiteral("c")));
}

void SMBValueTest::cacheErasesWithEntries()
{
    SMBCache cache;
    cache.insert(makeSet(QStringLiteral("a"), 2));
    cache.insert(makeSet(QStringLiteral("b"), 2));
    cache.erase(QStringLiteral("a"));
    QVERIFY(!cache.contains(QStringLiteral("a")));
    QCOMPARE(cache.all().size(), 1);
    // Erasing an id the cache does not hold does nothing.
    cache.erase(QStringLiteral("missing"));
    cache.clear();
    QVERIFY(cache.all().isEmpty());
}

NORVANE_TEST_MAIN_WITH(QCoreApplication, SMBValueTest)
#include "smbvaluetest.moc"
