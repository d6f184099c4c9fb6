#include "core/norvane.h"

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
        QTest::newRow("5C 4G") << 3 << "IPhone 5C [820-3581-A]";
        QTest::newRow("5C 3G") << 10001 << "IPhone 5C [820-3581-A]";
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
        QTest::newRow(".brd boards have their own") << int(kBrdFileBoardId) << "brd_file";
    }

    void schematicNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        const QString result = schematicId(NorvaneFileId(id));
        QCOMPARE(result, name);
        QCOMPARE(result.isEmpty(), name.isEmpty());
    }

    // A .brd board's SmartBox sets and schematic setting are keyed by its id:
    // no catalog row may share it, nor may its schematic name be a catalog
    // board's.
    void brdBoardIdIsNoCatalogBoards()
    {
        QVERIFY(!isKnownBoard(boardFile(kBrdFileBoardId)));
        for (const NorvaneFile& f : *BoardFileList()) {
            QVERIFY(f.id != kBrdFileBoardId);
            QVERIFY(schematicId(f.id) != schematicId(kBrdFileBoardId));
        }
        QVERIFY(!isMirroredBoard(kBrdFileBoardId));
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

QTEST_GUILESS_MAIN(NorvaneTest)
#include "norvanetest.moc"
