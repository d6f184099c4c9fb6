#include "core/norvane.h"
#include "testmain.h"

#include <QtTest>

class NorvaneTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogHoldsPhonesThenTablets()
    {
        const QList<NorvaneFile>& list = *BoardFileList();
        QCOMPARE(list.size(), 64);
        for (int i = 0; i < 33; ++i) {
            QCOMPARE(list.at(i).kind, 0);
            QVERIFY(list.at(i).id >= 0);
        }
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
        QCOMPARE(list.first().title, QStringLiteral("IPhone 11 Pro Max Core Board"));
        QCOMPARE(list.at(32).title, QStringLiteral("IPhone 4 [820-2548-B]"));
        QCOMPARE(list.last().resourceName, QStringLiteral("board_ipad_pro_3_12p9_4g"));
        // The screen sizes carry a double prime, not a quote.
        QCOMPARE(list.last().title, QString::fromUtf8("IPad Pro 3 12.9\u2033 4g"));
    }

    void resourceNamesAreUnique()
    {
        QSet<QString> names;
        for (const NorvaneFile& f : *BoardFileList())
            names.insert(f.resourceName);
        QCOMPARE(names.size(), 64);
    }

    void boardFileLookup_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("first of a shared id") << 27 << "IPhone 11 Pro Max Core Board";
        QTest::newRow("tablets share -1") << -1 << "IPad 2";
        QTest::newRow("5C 4G") << 3 << "IPhone 5C [820-3581-A 4G]";
        QTest::newRow("5C 3G") << 10001 << "IPhone 5C [820-3581-A 3G]";
        QTest::newRow("X Qualcomm baseband") << 118 << "IPhone X Baseband [Qualcomm]";
        QTest::newRow("iPhone 4") << 0 << "IPhone 4 [820-2548-B]";
    }

    void boardFileLookup()
    {
        QFETCH(int, id);
        QFETCH(QString, title);
        const NorvaneFile* f = boardFile(NorvaneFileId(id));
        QVERIFY(isKnownBoard(f));
        QCOMPARE(f->title, title);
        QCOMPARE(int(f->id), id);
    }

    void unknownBoardIsTestableAndSafe_data()
    {
        QTest::addColumn<int>("id");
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
        QVERIFY(!isKnownBoard(nullptr));
    }

    void schematicNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "iphone_4";
        QTest::newRow("1 without a row") << 1 << "iphone_4s";
        QTest::newRow("3 has a pdf but no name") << 3 << "";
        QTest::newRow("5") << 5 << "iphone_5s";
        QTest::newRow("11") << 11 << "iphone_se";
        QTest::newRow("17 without a row") << 17 << "iphone_x";
        QTest::newRow("18 none") << 18 << "";
        QTest::newRow("19") << 19 << "iphone_xs_core_board";
        QTest::newRow("20 beyond") << 20 << "";
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("10001") << 10001 << "";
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

    // Every board keys its SmartBox sets with a key of its own: phones keep
    // their ids (two rows of one model share it), each tablet has its own,
    // and no key is a catalog id of another board or a .brd key.
    void boardKeysAreTheBoardsOwn()
    {
        QHash<int, QString> owners;
        for (const NorvaneFile& f : *BoardFileList()) {
            const NorvaneFileId key = boardKey(f);
            if (f.kind == 0) {
                QCOMPARE(key, f.id);
            } else {
                QVERIFY2(!owners.contains(int(key)), qPrintable(f.title));
                QVERIFY(key >= kFirstTabletBoardKey);
                QCOMPARE(sharedLegacyBoardKey(key), NorvaneFileId(-1));
            }
            QVERIFY(key != NorvaneFileId(-1) && key != kBrdFileBoardId && !isBrdBoardKey(key));
            QCOMPARE(boardFileByKey(key), f.kind == 0 ? boardFile(f.id) : &f);
            owners.insert(int(key), f.title);
        }
        // Stored sets name these numbers: they never move.
        QCOMPARE(int(boardKey(BoardFileList()->at(33))), 20000);
        QCOMPARE(int(boardKey(BoardFileList()->at(63))), 20030);
        QCOMPARE(sharedLegacyBoardKey(NorvaneFileId(27)), NorvaneFileId(27));
        QVERIFY(!isKnownBoard(boardFileByKey(NorvaneFileId(-1))));
        QVERIFY(!isKnownBoard(boardFileByKey(NorvaneFileId(20031))));
        QVERIFY(!isKnownBoard(boardFileByKey(kBrdFileBoardId)));
    }

    void brdBoardKeysLieAboveEveryOtherKey_data()
    {
        QTest::addColumn<quint64>("hash");
        QTest::newRow("zero") << quint64(0);
        QTest::newRow("small") << quint64(100000);
        QTest::newRow("top bit") << (quint64(1) << 63);
        QTest::newRow("all ones") << ~quint64(0);
    }

    void brdBoardKeysLieAboveEveryOtherKey()
    {
        QFETCH(quint64, hash);
        const NorvaneFileId key = brdBoardKey(hash);
        QVERIFY(isBrdBoardKey(key));
        QVERIFY(key >= kFirstBrdBoardKey);
        QVERIFY(key > kBrdFileBoardId);
        QVERIFY(!isKnownBoard(boardFileByKey(key)));
        QCOMPARE(sharedLegacyBoardKey(key), kBrdFileBoardId);
        QVERIFY(!isMirroredBoard(key));
        for (const NorvaneFile& f : *BoardFileList())
            QVERIFY(boardKey(f) != key);
        // Hashes that differ in their top bits give different keys.
        QVERIFY(brdBoardKey(hash ^ (quint64(1) << 40)) != key);
        const NorvaneFile brd = brdBoardFile(key, QStringLiteral("logic.brd"));
        QCOMPARE(boardKey(brd), key);
        QCOMPARE(brd.title, QStringLiteral("logic.brd"));
    }

    // Each phone row has a schematic key and a file name of its own kind:
    // named rows keep their name, the others take their pdfName, and the
    // last few their resource name; tablets have none.
    void schematicKeys_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("named") << "board_iphone_6"
                               << "iphone_6"
                               << "iphone_6.pdf";
        QTest::newRow("named, pdf differs") << "board_iphone_7_plus_intel"
                                            << "iphone_7_plus"
                                            << "iphone_7_plus.pdf";
        QTest::newRow("3 from its pdf") << "board_iphone_5c_4g"
                                        << "iphone_5c"
                                        << "iphone_5c.pdf";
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
        QTest::newRow("tablet") << "board_ipad_2"
                                << ""
                                << "";
    }

    void schematicKeys()
    {
        QFETCH(QString, resource);
        QFETCH(QString, key);
        QFETCH(QString, fileName);
        const NorvaneFile* row = nullptr;
        for (const NorvaneFile& f : *BoardFileList()) {
            if (f.resourceName == resource)
                row = &f;
        }
        QVERIFY(row);
        QCOMPARE(schematicKey(*row), key);
        QCOMPARE(schematicFileName(*row), fileName);
    }

    void everyPhoneHasASchematicKey()
    {
        for (const NorvaneFile& f : *BoardFileList()) {
            QCOMPARE(schematicKey(f).isEmpty(), f.kind != 0);
            if (f.kind == 0)
                QCOMPARE(schematicFileName(f), schematicKey(f) + QStringLiteral(".pdf"));
        }
    }

    // A .brd board: a key from its content key, no catalog board's; its file
    // name in the folder is its own with .pdf in place of .brd.
    void brdSchematicKeys()
    {
        const NorvaneFile one =
            brdBoardFile(brdBoardKey(0x1234567890abcdefULL), QStringLiteral("820-00165.BRD"));
        const NorvaneFile other =
            brdBoardFile(brdBoardKey(0xfedcba0987654321ULL), QStringLiteral("820-00165.BRD"));
        QVERIFY(!schematicKey(one).isEmpty());
        QVERIFY(schematicKey(one) != schematicKey(other));
        QCOMPARE(schematicKey(one), schematicKey(brdBoardFile(one.id, QStringLiteral("copy.brd"))));
        QCOMPARE(schematicFileName(one), QStringLiteral("820-00165.pdf"));
        QCOMPARE(schematicFileName(brdBoardFile(one.id, QStringLiteral("board"))),
                 QStringLiteral("board.pdf"));
        for (const NorvaneFile& f : *BoardFileList())
            QVERIFY(schematicKey(f) != schematicKey(one));
    }

    void mirroredBoards_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("mirrored");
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
        const QVector<Norvane::Language>& langs = *Norvane::LanguageList();
        QCOMPARE(langs.size(), 17);
        for (int i = 0; i < langs.size(); ++i)
            QCOMPARE(langs.at(i).index, i);
        QCOMPARE(langs.at(4).nativeName, QStringLiteral("English"));
        QCOMPARE(langs.at(4).code, QStringLiteral("en"));
        QCOMPARE(langs.at(16).code, QStringLiteral("pt-BR"));
        QCOMPARE(langs.at(0).code, QStringLiteral("ar"));
        QCOMPARE(AppVersion, QVersionNumber(1, 9, 0));
        QCOMPARE(CurrentPlatform(), QStringLiteral("linux"));
    }
};

NORVANE_TEST_MAIN_WITH(QCoreApplication, NorvaneTest)
#include "norvanetest.moc"
