/*
 * Tests the board catalog and the functions built on it: the order and contents of the list,
 * lookup by id, the board keys that stored sets use, the keys of .brd boards made from a digest or
 * an older hash, schematic keys and file names, the mirrored-board ids, and the language list with
 * the app version. Most slots walk the 64 rows of BoardFileList(), where rows 0..32 are phones and
 * rows 33..63 are tablets. They compare one function's result with another's, or with fixed
 * numbers that must not move. Each slot stands on its own; catalogRow is the one shared helper,
 * used by the schematic slots to find a row by resource name.
 */
#include "core/boardkeys.h"
#include "core/catalog.h"
#include "core/languages.h"
#include "core/schematickeys.h"
#include "core/version.h"

#include "catalogrows.h"
#include "testmain.h"

#include <QtTest>

// QtTest runs each private slot as a test case. A slot ending in _data supplies the rows that the
// slot of the same name without the suffix reads through QFETCH.
class NorvaneTest : public QObject
{
    Q_OBJECT

    static const NorvaneFile* catalogRow(const QString& resource)
    {
        // Linear search by resource name. It returns the address of the element inside the list,
        // so callers can compare it by identity with &list.at(i) or with boardFileByKey's result.
        for (const NorvaneFile& f : *BoardFileList()) {
            if (f.resourceName == resource)
                return &f;
        }
        // Callers QVERIFY the pointer before they dereference it, so a resource name missing from
        // the catalog fails the test rather than crashing.
        return nullptr;
    }

private slots:
    void catalogHoldsPhonesThenTablets()
    {
        const QList<NorvaneFile>& list = *BoardFileList();
        QCOMPARE(list.size(), 64);
        // Phones fill indices 0..32 with kind 0 and a non-negative id.
        for (int i = 0; i < 33; ++i) {
            QCOMPARE(list.at(i).kind, 0);
            QVERIFY(list.at(i).id >= 0);
        }
        // Tablets fill indices 33..63, so there are 64 - 33 = 31 of them, all with id -1 and no
        // pdf. boardKeysStay expects exactly these 31 rows among the sharers of -1.
        for (int i = 33; i < 64; ++i) {
            QCOMPARE(list.at(i).kind, 2);
            QCOMPARE(int(list.at(i).id), -1);
            QVERIFY(list.at(i).pdfName.isEmpty());
        }
        for (const NorvaneFile& f : list) {
            QCOMPARE(f.pane, 0);
            QVERIFY(f.resourceName.startsWith(QLatin1String("board_")));
            QVERIFY(!f.title.isEmpty());
        }
        // These pin the ends of each group: the first phone, the last phone at index 32, and the
        // last tablet at index 63.
        QCOMPARE(list.first().title, QStringLiteral("IPhone 11 Pro Max Core Board"));
        QCOMPARE(list.at(32).title, QStringLiteral("IPhone 4 [820-2548-B]"));
        QCOMPARE(list.last().resourceName, QStringLiteral("board_ipad_pro_3_12p9_4g"));
        // The screen sizes carry a double prime, not a quote.
        QCOMPARE(list.last().title, QString::fromUtf8("IPad Pro 3 12.9\u2033 4g"));
    }

    void resourceNamesAreUnique()
    {
        // The set drops duplicates, so its size reaches 64 only if no two rows share a resource
        // name.
        QSet<QString> names;
        for (const NorvaneFile& f : *BoardFileList())
            names.insert(f.resourceName);
        QCOMPARE(names.size(), 64);
    }

    void boardFileLookup_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        // Id 27 belongs to more than one row. boardFile returns the first of them, row 0, whose
        // title is the one given here.
        QTest::newRow("first of a shared id") << 27 << "IPhone 11 Pro Max Core Board";
        // All tablets share id -1, so the lookup gives the first tablet row.
        QTest::newRow("tablets share -1") << -1 << "IPad 2";
        QTest::newRow("5C 4G") << 3 << "IPhone 5C [820-3581-A 4G]";
        // Ids 3 and 10001 keep two rows apart whose titles differ only in the bracketed part.
        QTest::newRow("5C 3G") << 10001 << "IPhone 5C [820-3581-A 3G]";
        QTest::newRow("X Qualcomm baseband") << 118 << "IPhone X Baseband [Qualcomm]";
        QTest::newRow("iPhone 4") << 0 << "IPhone 4 [820-2548-B]";
    }

    void boardFileLookup()
    {
        QFETCH(int, id);
        QFETCH(QString, title);
        // boardFile takes a catalog id, not a board key. Compare boardFileByKey in the key slots.
        const NorvaneFile* f = boardFile(NorvaneFileId(id));
        QVERIFY(isKnownBoard(f));
        QCOMPARE(f->title, title);
        // The id read back from the row must equal the id it was found by.
        QCOMPARE(int(f->id), id);
    }

    void unknownBoardIsTestableAndSafe_data()
    {
        QTest::addColumn<int>("id");
        // None of these ids has a row. boardFile still returns a non-null row, with an empty
        // title, and only isKnownBoard tells it apart from a real one.
        QTest::newRow("1 has no row") << 1;
        QTest::newRow("17 has no row") << 17;
        QTest::newRow("negative") << -7;
        QTest::newRow("large") << 999999;
    }

    void unknownBoardIsTestableAndSafe()
    {
        QFETCH(int, id);
        const NorvaneFile* f = boardFile(NorvaneFileId(id));
        QVERIFY(f != nullptr);
        QVERIFY(!isKnownBoard(f));
        QVERIFY(f->title.isEmpty());
        // isKnownBoard also accepts null and answers false for it.
        QVERIFY(!isKnownBoard(nullptr));
    }

    void schematicNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // schematicId maps ids to names even where no catalog row exists, as for 1 and 17. It
        // gives an empty name for ids without one, including id 3, whose row does carry a pdf.
        QTest::newRow("0") << 0 << "iphone_4";
        QTest::newRow("1 without a row") << 1 << "iphone_4s";
        QTest::newRow("3 has a pdf but no name") << 3 << "";
        QTest::newRow("5") << 5 << "iphone_5s";
        QTest::newRow("11") << 11 << "iphone_se";
        QTest::newRow("17 without a row") << 17 << "iphone_x";
        QTest::newRow("18 none") << 18 << "";
        QTest::newRow("19") << 19 << "iphone_xs_core_board";
        // 19 still has a name while 20, -1 and 10001 give empty strings.
        QTest::newRow("20 beyond") << 20 << "";
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("10001") << 10001 << "";
        // The id that .brd files used as their shared key has no schematic name.
        QTest::newRow("the id .brd boards once shared") << int(kBrdFileBoardId) << "";
    }

    void schematicNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        const QString result = schematicId(NorvaneFileId(id));
        QCOMPARE(result, name);
        QCOMPARE(result.isEmpty(), name.isEmpty());
    }

    // Every board is named by a title of its own: in the phone and tablet
    // lists, the window title, the progress overlay and the SmartBox dialogs
    // alike. The two 5C boards once shared theirs.
    void shownTitlesAreTheBoardsOwn()
    {
        QHash<QString, QString> owners;
        for (const NorvaneFile& f : *BoardFileList()) {
            QVERIFY2(!owners.contains(f.title),
                     qPrintable(f.resourceName + QStringLiteral(" and ") + owners.value(f.title)));
            owners.insert(f.title, f.resourceName);
        }
    }

    // Every board keys its SmartBox sets with a key of its own: a phone
    // whose id no other row has keeps it, a core board and a base band that
    // share an id each get one, as each tablet does; the id they shared is
    // their older shared key. No key is another board's, a .brd key or an
    // id older versions shared.
    void boardKeysAreTheBoardsOwn_data() { addCatalogRows(); }

    // For one catalog row, this counts the rows with the same id and demands that no other row's
    // boardKey equals this row's key.
    void boardKeysAreTheBoardsOwn()
    {
        QFETCH(int, row);
        const QList<NorvaneFile>& list = *BoardFileList();
        const NorvaneFile& f = list.at(row);
        const NorvaneFileId key = boardKey(f);
        int sharing = 0;
        for (int i = 0; i < list.size(); ++i) {
            // The row counts itself, so sharing is at least 1 and exactly 1 for an id of its own.
            if (list.at(i).id == f.id)
                ++sharing;
            if (i != row)
                QVERIFY2(boardKey(list.at(i)) != key, qPrintable(list.at(i).title));
        }
        // boardFileByKey inverts boardKey and gives back the very same element, not a copy.
        QCOMPARE(boardFileByKey(key), &f);
        QVERIFY(key != NorvaneFileId(-1) && key != kBrdFileBoardId);
        QVERIFY(!isBrdBoardKey(key) && !isLegacyBrdBoardKey(key));
        // A unique id is its own key. Mapping that key to its legacy key leaves it unchanged, and
        // nothing is listed as sharing it.
        if (sharing == 1) {
            QCOMPARE(key, f.id);
            QCOMPARE(sharedLegacyBoardKey(key), key);
            QVERIFY(boardsSharingLegacyKey(key).isEmpty());
        } else {
            // The shared id lists the older sets on every board that had it.
            QVERIFY(key >= (f.kind == 2 ? kFirstTabletBoardKey : kFirstPairBoardKey));
            // The old shared id maps back from the new key, so sets stored under the old id can
            // still be found.
            QCOMPARE(sharedLegacyBoardKey(key), f.id);
            // The old shared id, looked up as a key, finds no known board, because each sharer now
            // has a key of its own.
            QVERIFY(!isKnownBoard(boardFileByKey(f.id)));
            const QList<const NorvaneFile*> sharers = boardsSharingLegacyKey(f.id);
            // Exactly the rows counted above are listed as sharers, this row among them.
            QCOMPARE(sharers.size(), sharing);
            QVERIFY(sharers.contains(&f));
        }
    }

    // Stored sets name these numbers: they never move.
    void boardKeysStay()
    {
        const QList<NorvaneFile>& list = *BoardFileList();
        // Rows 0, 1 and 5 share their ids and take keys from 30000.
        QCOMPARE(int(boardKey(list.at(0))), 30000); // 11 Pro Max core board
        QCOMPARE(int(boardKey(list.at(1))), 30001); // its base band
        QCOMPARE(int(boardKey(list.at(5))), 30005); // 11 base band
        // Row 6 has an id no other row has, so its key is that id, 23.
        QCOMPARE(int(boardKey(list.at(6))), 23); // XS Max RF keeps its id
        // The 31 tablets (rows 33..63) take keys 20000 through 20030, 63 - 33 = 30 steps apart.
        // That is why 20031 must find no board.
        QCOMPARE(int(boardKey(list.at(33))), 20000);
        QCOMPARE(int(boardKey(list.at(63))), 20030);
        // QList comparison is ordered, so the sharers come back in catalog order: row 0, then row
        // 1.
        QCOMPARE(boardsSharingLegacyKey(NorvaneFileId(27)),
                 QList<const NorvaneFile*>({&list.at(0), &list.at(1)}));
        QCOMPARE(boardsSharingLegacyKey(NorvaneFileId(-1)).size(), 31);
        QVERIFY(!isKnownBoard(boardFileByKey(NorvaneFileId(-1))));
        QVERIFY(!isKnownBoard(boardFileByKey(NorvaneFileId(20031))));
        // 30006 lies in the paired range but belongs to no row.
        QVERIFY(!isKnownBoard(boardFileByKey(NorvaneFileId(30006))));
        QVERIFY(!isKnownBoard(boardFileByKey(kBrdFileBoardId)));
        // A record that is no catalog row keeps its id as its key.
        QCOMPARE(boardKey(NorvaneFile(NorvaneFileId(27), 0, 0, QStringLiteral("no_such_board"),
                                      QStringLiteral("T"), QString())),
                 NorvaneFileId(27));
    }

    void brdBoardKeysLieAboveEveryOtherKey_data()
    {
        QTest::addColumn<QByteArray>("digest");
        // The digests are 32, 8 and 0 bytes long. Each one must still give a key in the new .brd
        // range.
        QTest::newRow("zero") << QByteArray(32, '\0');
        QTest::newRow("small") << QByteArray::fromHex("00000000000186a0");
        QTest::newRow("top bit") << QByteArray::fromHex("8000000000000000");
        QTest::newRow("all ones") << QByteArray(32, '\xff');
        QTest::newRow("empty") << QByteArray();
    }

    void brdBoardKeysLieAboveEveryOtherKey()
    {
        QFETCH(QByteArray, digest);
        // The key must be positive, at or above kFirstBrdBoardKey, and outside the legacy .brd
        // range.
        const NorvaneFileId key = brdBoardKey(digest);
        QVERIFY(isBrdBoardKey(key));
        QVERIFY(!isLegacyBrdBoardKey(key));
        QVERIFY(key >= kFirstBrdBoardKey);
        QVERIFY(key > 0);
        QVERIFY(!isKnownBoard(boardFileByKey(key)));
        // Every .brd key maps back to the single id that .brd boards once shared, so sets stored
        // under that id stay reachable.
        QCOMPARE(sharedLegacyBoardKey(key), kBrdFileBoardId);
        QVERIFY(!isMirroredBoard(key));
        QVERIFY(schematicId(key).isEmpty());
        // No catalog key may collide with a .brd key, whatever the digest.
        for (const NorvaneFile& f : *BoardFileList())
            QVERIFY(boardKey(f) != key);
        // brdBoardFile builds a record whose boardKey gives back the same key and whose title is
        // the file name passed in.
        const NorvaneFile brd = brdBoardFile(key, QStringLiteral("logic.brd"));
        QCOMPARE(boardKey(brd), key);
        QCOMPARE(brd.title, QStringLiteral("logic.brd"));
    }

    // Two digests that agree in every bit older keys kept, or in the low 32
    // bits of a key, still give keys of their own: 62 bits are kept.
    void brdBoardKeysKeepSixtyTwoBits_data()
    {
        QTest::addColumn<QByteArray>("one");
        QTest::addColumn<QByteArray>("other");
        // Each pair differs only in a few bits. Both keys must still differ.
        QTest::newRow("top 30 bits alike")
            << QByteArray::fromHex("1234567800000000") << QByteArray::fromHex("1234567900000004");
        QTest::newRow("low 32 bits of the key alike")
            << QByteArray::fromHex("0000000012345678") << QByteArray::fromHex("8000000012345678");
        QTest::newRow("last kept bit")
            << QByteArray::fromHex("0000000000000004") << QByteArray::fromHex("0000000000000000");
    }

    void brdBoardKeysKeepSixtyTwoBits()
    {
        QFETCH(QByteArray, one);
        QFETCH(QByteArray, other);
        // The schematic keys derived from the two records must also differ, so schematicKey keeps
        // the bits that brdBoardKey keeps.
        QVERIFY(brdBoardKey(one) != brdBoardKey(other));
        QVERIFY(schematicKey(brdBoardFile(brdBoardKey(one), QStringLiteral("a.brd")))
                != schematicKey(brdBoardFile(brdBoardKey(other), QStringLiteral("a.brd"))));
    }

    // The keys older versions gave .brd boards: 30 bits of the content hash,
    // above every catalog id and key, below every new .brd key.
    void legacyBrdBoardKeys_data()
    {
        QTest::addColumn<quint64>("hash");
        QTest::addColumn<qint64>("key");
        // The key is 0x40000000 plus the top 30 bits of the hash. Zero gives 0x40000000. The top
        // bit becomes bit 29: (1 << 63) >> 34 = 0x20000000, so the key is 0x60000000. All ones
        // give 0x3fffffff + 0x40000000 = 0x7fffffff.
        QTest::newRow("zero") << quint64(0) << qint64(0x40000000);
        QTest::newRow("top bit") << (quint64(1) << 63) << qint64(0x60000000);
        QTest::newRow("all ones") << ~quint64(0) << qint64(0x7fffffff);
        // Every hash below 2^34 shifts down to 0, since 34 + 30 = 64, so it gives the base key
        // 0x40000000.
        QTest::newRow("below the kept bits") << ((quint64(1) << 34) - 1) << qint64(0x40000000);
    }

    void legacyBrdBoardKeys()
    {
        QFETCH(quint64, hash);
        QFETCH(qint64, key);
        const NorvaneFileId legacy = legacyBrdBoardKey(hash);
        QCOMPARE(qint64(legacy), key);
        QVERIFY(isLegacyBrdBoardKey(legacy));
        // Legacy and new .brd keys never overlap, so code can test which kind a stored key is.
        QVERIFY(!isBrdBoardKey(legacy));
        QVERIFY(!isKnownBoard(boardFileByKey(legacy)));
        QVERIFY(boardsSharingLegacyKey(legacy).isEmpty());
        // The single id that .brd files once shared is outside the legacy range.
        QVERIFY(!isLegacyBrdBoardKey(kBrdFileBoardId));
        // No catalog key falls in the legacy range either.
        for (const NorvaneFile& f : *BoardFileList())
            QVERIFY(!isLegacyBrdBoardKey(boardKey(f)));
    }

    // Each phone row has a schematic key and a file name of its own kind:
    // named rows keep their name, the others take their pdfName, and the
    // last few their resource name; tablets have none.
    void schematicKeys_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fileName");
        // A row with its own schematic name keeps it and appends ".pdf" for the file name.
        QTest::newRow("named") << "board_iphone_6"
                               << "iphone_6"
                               << "iphone_6.pdf";
        QTest::newRow("named, pdf differs") << "board_iphone_5s"
                                            << "iphone_5s"
                                            << "iphone_5s.pdf";
        QTest::newRow("7 Plus Qualcomm from its pdf") << "board_iphone_7_plus_qcom"
                                                      << "iphone_7_plus_820_00229"
                                                      << "iphone_7_plus_820_00229.pdf";
        QTest::newRow("7 Plus Intel from its pdf") << "board_iphone_7_plus_intel"
                                                   << "iphone_7_plus_820_00249"
                                                   << "iphone_7_plus_820_00249.pdf";
        // This row's key comes from a pdf that another board also uses, so the two share a key and
        // a file name.
        QTest::newRow("8 Plus shares its pdf") << "board_iphone_8_plus_qcom"
                                               << "iphone_8"
                                               << "iphone_8.pdf";
        QTest::newRow("3 from its pdf") << "board_iphone_5c_4g"
                                        << "iphone_5c"
                                        << "iphone_5c.pdf";
        // Rows with ids 3 and 10001 give the same key and file, because they share a pdf.
        QTest::newRow("10001 from its pdf") << "board_iphone_5c_3g"
                                            << "iphone_5c"
                                            << "iphone_5c.pdf";
        QTest::newRow("112 from its pdf") << "board_iphone_7_intel"
                                          << "iphone_7"
                                          << "iphone_7.pdf";
        QTest::newRow("18 from its pdf") << "board_iphone_x_coreboard"
                                         << "iphone_x"
                                         << "iphone_x.pdf";
        QTest::newRow("XR") << "board_iphone_xr"
                            << "iphone_xr"
                            << "iphone_xr.pdf";
        QTest::newRow("11 core") << "board_iphone_11_coreboard"
                                 << "iphone_11_coreboard"
                                 << "iphone_11_coreboard.pdf";
        QTest::newRow("11 base band") << "board_iphone_11_baseband"
                                      << "iphone_11_baseband"
                                      << "iphone_11_baseband.pdf";
        // Tablets have neither a schematic key nor a file name.
        QTest::newRow("tablet") << "board_ipad_2"
                                << ""
                                << "";
    }

    void schematicKeys()
    {
        QFETCH(QString, resource);
        QFETCH(QString, key);
        QFETCH(QString, fileName);
        const NorvaneFile* row = catalogRow(resource);
        QVERIFY(row);
        QCOMPARE(schematicKey(*row), key);
        QCOMPARE(schematicFileName(*row), fileName);
    }

    void everyPhoneHasASchematicKey()
    {
        for (const NorvaneFile& f : *BoardFileList()) {
            // A key exists exactly for phones (kind 0). For every phone, the file name is the key
            // plus ".pdf".
            QCOMPARE(schematicKey(f).isEmpty(), f.kind != 0);
            if (f.kind == 0)
                QCOMPARE(schematicFileName(f), schematicKey(f) + QStringLiteral(".pdf"));
        }
    }

    // Boards share a schematic key and folder name only where the catalog
    // gives them one PDF: a PDF chosen for one board never opens for a
    // board drawn from another schematic.
    void boardsWithDifferentPdfsHaveDifferentSchematics_data() { addCatalogRows(0); }

    void boardsWithDifferentPdfsHaveDifferentSchematics()
    {
        QFETCH(int, row);
        const NorvaneFile& f = BoardFileList()->at(row);
        for (const NorvaneFile& other : *BoardFileList()) {
            // The loop skips tablets, the row itself, and rows naming the same pdf. Every
            // remaining phone must differ in both key and file name.
            if (other.kind != 0 || &other == &f || other.pdfName == f.pdfName)
                continue;
            QVERIFY2(schematicKey(other) != schematicKey(f), qPrintable(other.title));
            QVERIFY2(schematicFileName(other) != schematicFileName(f), qPrintable(other.title));
        }
    }

    // Where a board's schematic is looked for: its own names, then those
    // older versions used (a PDF chosen there is not lost).
    void schematicNamesOwnFirst_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("fileNames");
        // Order matters: the board's own key and file come first, then the older shared name, so a
        // PDF chosen under the old name is still found.
        QTest::newRow("7 Plus Qualcomm")
            << "board_iphone_7_plus_qcom"
            << QStringList({"iphone_7_plus_820_00229", "iphone_7_plus"})
            << QStringList({"iphone_7_plus_820_00229.pdf", "iphone_7_plus.pdf"});
        QTest::newRow("7 Plus Intel")
            << "board_iphone_7_plus_intel"
            << QStringList({"iphone_7_plus_820_00249", "iphone_7_plus"})
            << QStringList({"iphone_7_plus_820_00249.pdf", "iphone_7_plus.pdf"});
        QTest::newRow("named") << "board_iphone_6" << QStringList({"iphone_6"})
                               << QStringList({"iphone_6.pdf"});
        QTest::newRow("from its pdf")
            << "board_iphone_5c_3g" << QStringList({"iphone_5c"}) << QStringList({"iphone_5c.pdf"});
        QTest::newRow("tablet") << "board_ipad_2" << QStringList() << QStringList();
    }

    void schematicNamesOwnFirst()
    {
        QFETCH(QString, resource);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, fileNames);
        const NorvaneFile* row = catalogRow(resource);
        QVERIFY(row);
        QStringList gotKeys;
        QStringList gotFiles;
        // Older board keys are a .brd file's business only.
        for (const SchematicName& name : ::schematicNames(*row, {NorvaneFileId(0x40000001)})) {
            gotKeys << name.key;
            gotFiles << name.fileName;
        }
        QCOMPARE(gotKeys, keys);
        QCOMPARE(gotFiles, fileNames);
    }

    // A .brd board: a key from its content key, no catalog board's; its file
    // name in the folder is its own with .pdf in place of .brd.
    void brdSchematicKeys()
    {
        // These two records share a file name but come from different digests, so their keys must
        // differ.
        const NorvaneFile one = brdBoardFile(brdBoardKey(QByteArray::fromHex("1234567890abcdef")),
                                             QStringLiteral("820-00165.BRD"));
        const NorvaneFile other = brdBoardFile(brdBoardKey(QByteArray::fromHex("fedcba0987654321")),
                                               QStringLiteral("820-00165.BRD"));
        QCOMPARE(schematicKey(one), QStringLiteral("brd_448d159e242af37b"));
        QVERIFY(schematicKey(other) != schematicKey(one));
        QVERIFY(schematicKey(one) != schematicKey(other));
        // The key follows the board key, not the file name: the same id under another name gives
        // the same schematic key.
        QCOMPARE(schematicKey(one), schematicKey(brdBoardFile(one.id, QStringLiteral("copy.brd"))));
        // The extension is replaced whatever its case, as ".BRD" becomes ".pdf". A name without an
        // extension simply gets ".pdf" appended.
        QCOMPARE(schematicFileName(one), QStringLiteral("820-00165.pdf"));
        QCOMPARE(schematicFileName(brdBoardFile(one.id, QStringLiteral("board"))),
                 QStringLiteral("board.pdf"));
        for (const NorvaneFile& f : *BoardFileList())
            QVERIFY(schematicKey(f) != schematicKey(one));

        // The key older versions gave the file still finds its choice, after
        // the file's own; it is not looked for in the folder again.
        const QVector<SchematicName> names =
            ::schematicNames(one, {legacyBrdBoardKey(0x1234567890abcdefULL), kBrdFileBoardId});
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.at(0).key, schematicKey(one));
        QCOMPARE(names.at(0).fileName, QStringLiteral("820-00165.pdf"));
        QCOMPARE(names.at(1).key, QStringLiteral("brd_448d159e"));
        QVERIFY(names.at(1).fileName.isEmpty());
        // Without older keys only the record's own name is returned.
        QCOMPARE(::schematicNames(one).size(), 1);
    }

    void mirroredBoards_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("mirrored");
        // Only ids 19 through 24 inclusive are mirrored. This is the same range that the built-in
        // board test uses to decide which back-side records get the mirroring transform.
        QTest::newRow("18 below") << 18 << false;
        QTest::newRow("19 first") << 19 << true;
        QTest::newRow("21") << 21 << true;
        QTest::newRow("24 last") << 24 << true;
        QTest::newRow("25 above") << 25 << false;
        QTest::newRow("-1 tablets") << -1 << false;
    }

    void mirroredBoards()
    {
        QFETCH(int, id);
        QFETCH(bool, mirrored);
        QCOMPARE(isMirroredBoard(NorvaneFileId(id)), mirrored);
    }

    void languagesAndVersion()
    {
        // The language list holds 17 entries, each with an index equal to its position, so an
        // index can be used directly as a list position.
        const QVector<Norvane::Language>& langs = *Norvane::LanguageList();
        QCOMPARE(langs.size(), 17);
        for (int i = 0; i < langs.size(); ++i)
            QCOMPARE(langs.at(i).index, i);
        QCOMPARE(langs.at(4).nativeName, QStringLiteral("English"));
        QCOMPARE(langs.at(4).code, QStringLiteral("en"));
        QCOMPARE(langs.at(16).code, QStringLiteral("pt-BR"));
        QCOMPARE(langs.at(0).code, QStringLiteral("ar"));
        QCOMPARE(AppVersion, QVersionNumber(1, 9, 0));
        // The expected platform string is "linux", so this check passes only in a Linux build.
        QCOMPARE(CurrentPlatform(), QStringLiteral("linux"));
    }
};

NORVANE_TEST_MAIN_WITH(QCoreApplication, NorvaneTest)
#include "norvanetest.moc"
