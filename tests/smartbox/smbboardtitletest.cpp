// The board a SmartBox set is listed under, by name: every board its own,
// and the keys older versions shared named as what shares them.

#include "smartbox/smbboardtitle.h"

#include "catalogrows.h"
#include "core/boardkeys.h"
#include "core/catalog.h"
#include "testmain.h"

#include <QSettings>
#include <QtTest>

class SmbBoardTitleTest : public QObject
{
    Q_OBJECT

private slots:
    // A core board and its base band, the two 5C boards: a technician must
    // tell from the create dialog and the import and export lists which
    // board a set is of.
    void everyCatalogBoardIsNamedAsItself_data() { addCatalogRows(); }

    void everyCatalogBoardIsNamedAsItself()
    {
        QFETCH(int, row);
        const NorvaneFile& f = BoardFileList()->at(row);
        const QString title = smbBoardTitle(boardKey(f));
        QCOMPARE(title, f.title);
        for (const NorvaneFile& other : *BoardFileList()) {
            if (&other != &f)
                QVERIFY2(smbBoardTitle(boardKey(other)) != title, qPrintable(other.resourceName));
        }
    }

    void olderKeysNameWhatSharesThem_data()
    {
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("11 Pro Max pair")
            << qint64(27)
            << "IPhone 11 Pro Max Core Board / IPhone 11 Pro Max Base Band (older sets)";
        QTest::newRow("11 pair") << qint64(25)
                                 << "IPhone 11 Core Board / IPhone 11 Base Band (older sets)";
        QTest::newRow("tablets") << qint64(-1) << "All tablets (older sets)";
        QTest::newRow(".brd files") << qint64(kBrdFileBoardId) << "All .brd files (older sets)";
        QTest::newRow("a board of a file made elsewhere") << qint64(150) << "Board 150";
    }

    void olderKeysNameWhatSharesThem()
    {
        QFETCH(qint64, key);
        QFETCH(QString, title);
        QCOMPARE(smbBoardTitle(NorvaneFileId(key)), title);
    }

    // A .brd board is named after its file under its whole key, in this run
    // and the next: a key that agrees in its low 32 bits is another board.
    void brdBoardsAreNamedByTheirWholeKey()
    {
        const NorvaneFileId key = brdBoardKey(QByteArray::fromHex("0123456789abcdef"));
        const NorvaneFileId near = NorvaneFileId(key ^ (int64_t(1) << 40));
        QVERIFY(isBrdBoardKey(near));
        smbRememberBoardTitle(key, QStringLiteral("820-00165 logic.brd"));
        QCOMPARE(smbBoardTitle(key), QStringLiteral("820-00165 logic.brd"));
        QCOMPARE(QSettings().value(QStringLiteral("smartbox_board_titles/%1").arg(qint64(key))),
                 QVariant(QStringLiteral("820-00165 logic.brd")));
        QCOMPARE(smbBoardTitle(near), QStringLiteral("Board file %1").arg(qint64(near)));
        // A title another run remembered comes from the settings.
        QSettings().setValue(QStringLiteral("smartbox_board_titles/%1").arg(qint64(near)),
                             QStringLiteral("other.brd"));
        QCOMPARE(smbBoardTitle(near), QStringLiteral("other.brd"));
        QCOMPARE(smbBoardTitle(key), QStringLiteral("820-00165 logic.brd"));
    }

    // Sets older versions stored under a .brd file's narrower key are still
    // named by the title they remembered for it.
    void olderBrdKeysKeepTheirTitles()
    {
        const NorvaneFileId legacy = legacyBrdBoardKey(0x1234567890abcdefULL);
        QSettings().setValue(QStringLiteral("smartbox_board_titles/%1").arg(qint64(legacy)),
                             QStringLiteral("old logic.brd"));
        QCOMPARE(smbBoardTitle(legacy), QStringLiteral("old logic.brd"));
        const NorvaneFileId unnamed = legacyBrdBoardKey(0xfedcba0987654321ULL);
        QCOMPARE(smbBoardTitle(unnamed), QStringLiteral("Board file %1").arg(qint64(unnamed)));
        // Only the board's own key is written.
        smbRememberBoardTitle(unnamed, QStringLiteral("ignored.brd"));
        QVERIFY(
            !QSettings().contains(QStringLiteral("smartbox_board_titles/%1").arg(qint64(unnamed))));
    }
};

NORVANE_TEST_MAIN_WITH(QCoreApplication, SmbBoardTitleTest)
#include "smbboardtitletest.moc"
