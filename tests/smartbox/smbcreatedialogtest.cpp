/*
 * Checks the dialog that asks for a new SmartBox set's name and author. It covers the layout and
 * texts, the read-only board field filled from a board key, an Ok button enabled only while both
 * texts are non-empty, the 32-character limit, and what exec() returns on Ok and on Cancel. Each
 * test builds its own dialog. The modal tests register a ModalDriver step that types and clicks on
 * the running dialog, so exec() returns without a person at the screen.
 */
#include "smartbox/smbcreatedialog.h"
#include "smartbox/smbboardtitle.h"

#include "core/boardkeys.h"
#include "core/catalog.h"
#include "modaldriver.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// QtTest runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name.
class SmbCreateDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndTexts();
    void boardTitle_data();
    void boardTitle();
    void okFollowsEveryKeystroke_data();
    void okFollowsEveryKeystroke();
    void textsStopAt32Characters();
    void acceptedRunGivesTheTexts();
    void cancelGivesNothing();
};

void SmbCreateDialogTest::layoutAndTexts()
{
    // Board key 0 and no parent; this test does not look at the board title.
    SmbCreateDialog dialog(NorvaneFileId(0), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create SmartBox Items"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.minimumWidth(), 320);
    auto* group = dialog.findChild<QGroupBox*>();
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Properties"));
    QStringList labels;
    // Every label in the group must have a buddy, so each caption is tied to its field; the list
    // compared below also fixes the order in which findChildren returns them.
    for (QLabel* label : group->findChildren<QLabel*>()) {
        labels << label->text();
        QVERIFY(label->buddy());
    }
    QCOMPARE(labels, QStringList({QStringLiteral("Board"), QStringLiteral("Name"),
                                  QStringLiteral("Author")}));
    // The board is shown but not chosen here: the field is both read-only and disabled.
    QVERIFY(dialog.boardField()->isReadOnly());
    QVERIFY(!dialog.boardField()->isEnabled());
    // Both texts start empty, so Ok starts disabled while Cancel can be pressed at once.
    QVERIFY(!dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->isEnabled());
}

void SmbCreateDialogTest::boardTitle_data()
{
    QTest::addColumn<qint64>("board");
    QTest::addColumn<QString>("title");
    // Expected titles come from the catalog itself, so the rows follow the catalog's contents;
    // at(1) and at(40) need a list of at least 41 boards.
    const NorvaneFile& first = BoardFileList()->front();
    QTest::newRow("catalog board") << qint64(boardKey(first)) << first.title;
    // A base band by its own title, not its core board's.
    QTest::newRow("a base band") << qint64(boardKey(BoardFileList()->at(1)))
                                 << BoardFileList()->at(1).title;
    // An id that is neither in the catalog nor remembered shows as "Board " followed by the
    // number.
    QTest::newRow("unknown id") << qint64(987654) << "Board 987654";
    // Each tablet by its own title, not the first tablet's.
    QTest::newRow("a tablet") << qint64(boardKey(BoardFileList()->at(40)))
                              << BoardFileList()->at(40).title;
    QTest::newRow("the last tablet")
        << qint64(boardKey(BoardFileList()->last())) << BoardFileList()->last().title;
    // A .brd board by its file's name.
    QTest::newRow(".brd board") << qint64(brdBoardKey(QByteArray::fromHex("0123456789abcdef")))
                                << "820-00165 logic.brd";
}

void SmbCreateDialogTest::boardTitle()
{
    QFETCH(qint64, board);
    QFETCH(QString, title);
    // Every row remembers this .brd title before the dialog is built, so the .brd row can find its
    // title by key.
    smbRememberBoardTitle(brdBoardKey(QByteArray::fromHex("0123456789abcdef")),
                          QStringLiteral("820-00165 logic.brd"));
    SmbCreateDialog dialog(NorvaneFileId(board), nullptr);
    QCOMPARE(dialog.boardField()->text(), title);
}

void SmbCreateDialogTest::okFollowsEveryKeystroke_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("author");
    QTest::addColumn<bool>("enabled");
    // Ok needs both texts non-empty; the last row shows that a single space counts as text.
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("name only") << "Boot rails"
                               << "" << false;
    QTest::newRow("author only") << ""
                                 << "Kim" << false;
    QTest::newRow("both") << "Boot rails"
                          << "Kim" << true;
    QTest::newRow("spaces count") << " "
                                  << " " << true;
}

void SmbCreateDialogTest::okFollowsEveryKeystroke()
{
    QFETCH(QString, name);
    QFETCH(QString, author);
    QFETCH(bool, enabled);

    SmbCreateDialog dialog(NorvaneFileId(0), nullptr);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    // keyClicks sends one key event per character, so Ok is driven by the fields' own editing
    // signals, not by setText.
    QTest::keyClicks(dialog.nameField(), name);
    QTest::keyClicks(dialog.authorField(), author);
    QCOMPARE(ok->isEnabled(), enabled);
    // Emptying either field again disables Ok at that keystroke.
    if (enabled) {
        // Backspaces go to the author field, one per character: Ok must stay enabled until the
        // last character goes, then return as soon as one is typed again.
        dialog.authorField()->setFocus();
        for (int i = 0; i < author.size(); ++i) {
            QVERIFY(ok->isEnabled());
            QTest::keyClick(dialog.authorField(), Qt::Key_Backspace);
        }
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(dialog.authorField(), QStringLiteral("x"));
        QVERIFY(ok->isEnabled());
    }
}

void SmbCreateDialogTest::textsStopAt32Characters()
{
    SmbCreateDialog dialog(NorvaneFileId(0), nullptr);
    // 40 characters, so the 32-character limit of both fields drops the last 8.
    const QString longText = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    QTest::keyClicks(dialog.nameField(), longText);
    QTest::keyClicks(dialog.authorField(), longText);
    QCOMPARE(dialog.name(), longText.left(32));
    QCOMPARE(dialog.author(), longText.left(32));
}

void SmbCreateDialogTest::acceptedRunGivesTheTexts()
{
    SmbCreateDialog dialog(NorvaneFileId(0), nullptr);
    ModalDriver driver;
    driver.then<SmbCreateDialog>([](SmbCreateDialog* d) {
        QTest::keyClicks(d->nameField(), QStringLiteral("Boot rails"));
        // An apostrophe and double quotes must come back exactly as typed.
        QTest::keyClicks(d->authorField(), QStringLiteral("O'Neil \"K\""));
        d->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), QStringLiteral("Boot rails"));
    QCOMPARE(dialog.author(), QStringLiteral("O'Neil \"K\""));
    NORVANE_VERIFY_ANSWERED(driver);
}

void SmbCreateDialogTest::cancelGivesNothing()
{
    SmbCreateDialog dialog(NorvaneFileId(0), nullptr);
    ModalDriver driver;
    driver.then<SmbCreateDialog>([](SmbCreateDialog* d) {
        QTest::keyClicks(d->nameField(), QStringLiteral("x"));
        QTest::keyClicks(d->authorField(), QStringLiteral("y"));
        d->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Exactly one scripted step ran before exec() returned Rejected.
    QCOMPARE(driver.handled(), 1);
}

NORVANE_TEST_MAIN(SmbCreateDialogTest)
#include "smbcreatedialogtest.moc"
