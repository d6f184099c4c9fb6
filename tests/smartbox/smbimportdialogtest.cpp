/*
 * Checks SMBImportDialog in its Export and Import modes against real SQLite files. The main
 * database lives under the application data folder set up in initTestCase, and each test gets a
 * new temporary folder for its export or import files. ModalDriver steps answer, in the order they
 * are queued, each file dialog, message box and the set list that the dialog opens. Message boxes
 * can already appear while the dialog is being constructed. The tests share the main database, so
 * tests that store sets that would upset the others delete them again. The first test depends on
 * running while the main database is still empty.
 */
#include "smartbox/smbimportdialog.h"
#include "smartbox/smbboardtitle.h"
#include "smartbox/smbdatabase.h"

#include "core/boardkeys.h"
#include "core/catalog.h"
#include "filesizelimit.h"
#include "modaldriver.h"
#include "smartboxdialogsteps.h"
#include "smbdatabasetestaccess.h"
#include "smbtestfiles.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using SmartBoxDialogSteps::checkAndOk;
using SmartBoxDialogSteps::checkRowsAndOk;

namespace {

// What a message box said, and the box answered with its default button.
struct Message {
    // title, text and icon are copied from the box before it is answered, so the test can check
    // them after the box has gone.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

ModalDriver::Step recordMessage(Message* out, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    // recordMessage clicks the requested button. If the box has no such button it rejects the box,
    // so a missing button still closes it.
    return ModalDriver::step<QMessageBox>([out, answer](QMessageBox* box) {
        out->title = box->windowTitle();
        out->text = box->text();
        out->icon = box->icon();
        if (QAbstractButton* b = box->button(answer))
            b->click();
        else
            box->reject();
    });
}

QString mainPath()
{
    // The path follows the organization and application names set in initTestCase and, on Linux,
    // the XDG_DATA_HOME variable that the round-trip test changes.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/smb_database.db");
}

// Board rows and their set rows as text: "board|author/name,author/name".
QStringList treeText(QTreeWidget* tree)
{
    // Column 0 of a board row holds its title. Columns 1 and 2 of a set row hold author and name.
    QStringList result;
    for (int b = 0; b < tree->topLevelItemCount(); ++b) {
        QTreeWidgetItem* board = tree->topLevelItem(b);
        QStringList sets;
        for (int s = 0; s < board->childCount(); ++s)
            sets << board->child(s)->text(1) + QLatin1Char('/') + board->child(s)->text(2);
        result << board->text(0) + QLatin1Char('|') + sets.join(QLatin1Char(','));
    }
    return result;
}

} // namespace

class SMBImportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Runs first: the main database is still empty.
    void exportWithNothingStored();
    void cancelledImportChoice();
    void exportNamesRowsLeftOut();
    void treeGroupsSetsByBoard();
    void okFollowsCheckedRows();
    void cancelCopiesNothing();
    void exportThenImportRoundTrip();
    void exportTwiceAddsOnce();
    void exportKeepsSetsAlreadyInTheFile();
    void exportOntoAFileThatIsNoDatabase();
    void exportAddsTheExtension();
    void exportIntoAMissingFolderSaysSo();
    void failedExportLeavesNothingBehind_data();
    void failedExportLeavesNothingBehind();
    void hostileImportFilesAreRefused_data();
    void hostileImportFilesAreRefused();
    void quotesAndSqlInNamesStayText();
    void importSkipsStoredSetsAndSaysSo();

private:
    // Writes sets straight into the main database file.
    void storeMain(const QStringList& statements);

    // Replaced in init(), so each test function and each data row gets an empty folder that is
    // removed with the previous QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SMBImportDialogTest::initTestCase()
{
    // The test organization name keeps the main database apart from the real application's data.
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QVERIFY(QDir().mkpath(QFileInfo(mainPath()).absolutePath()));
    // The schema is created once here. Later tests add sets through storeMain and read them back
    // with dumpSets.
    QVERIFY(execRaw(mainPath(), smbSchema()));
}

void SMBImportDialogTest::init()
{
    // Runs before every test function and every data row, so files from one row never reach the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void SMBImportDialogTest::storeMain(const QStringList& statements)
{
    QVERIFY(execRaw(mainPath(), statements));
}

void SMBImportDialogTest::exportWithNothingStored()
{
    Message message;
    ModalDriver driver;
    // The error box is answered during the constructor, so the message has already been recorded
    // when the checks below run.
    driver.then(recordMessage(&message));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    QCOMPARE(message.title, QStringLiteral("Failed to export!"));
    QCOMPARE(message.text, QStringLiteral("No values to export!"));
    QCOMPARE(message.icon, QMessageBox::Critical);
    QVERIFY(dialog.isEmpty());
    bool everShown = false;
    // The probe polls every millisecond while exec() runs, so it records a dialog that is shown
    // even for a moment.
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] { everShown = everShown || dialog.isVisible(); });
    probe.start(1);
    // An empty dialog ends exec() with Rejected at once and is never shown.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!everShown);
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::cancelledImportChoice()
{
    Message message;
    ModalDriver driver;
    // The first step cancels the import file dialog, and the second records the error that follows
    // the cancel.
    driver.then(ModalDriver::cancelFile());
    driver.then(recordMessage(&message));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
    QCOMPARE(message.title, QStringLiteral("Failed to import!"));
    QCOMPARE(message.text, QStringLiteral("Import database is empty!"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    NORVANE_VERIFY_ANSWERED(driver);
}

// Sets of the main database that cannot be exported are named, not left
// out without a word.
void SMBImportDialogTest::exportNamesRowsLeftOut()
{
    // The id is 40 characters long but is not one the dialog can read, so this set cannot be
    // exported.
    const QString bad = QStringLiteral("0123456789abcdef0123456789abcdef0123456z");
    // insertSet's fifth argument is the number of entries, so each set here has one entry.
    storeMain(insertSet(idFor(QStringLiteral("fine")), 2, QStringLiteral("Fine"),
                        QStringLiteral("F"), 1, 71)
              + insertSet(bad, 2, QStringLiteral("Odd"), QStringLiteral("Unreadable"), 1, 72));
    Message warning;
    QStringList listed;
    ModalDriver driver;
    driver.then(recordMessage(&warning));
    driver.then<SMBImportDialog>([&](SMBImportDialog* d) {
        listed = treeText(d->tree());
        d->reject();
    });
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    // The exit code is not checked. The step has already captured the tree and rejected the
    // dialog.
    dialog.exec();
    // The other tests read the main database whole.
    storeMain({QStringLiteral("DELETE FROM smb_list WHERE id = '%1'").arg(bad),
               QStringLiteral("DELETE FROM smb_value WHERE id = '%1'").arg(bad)});
    NORVANE_VERIFY_ANSWERED(driver);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    // The warning names the set by its name in quotes followed by its author in quotes.
    QVERIFY2(warning.text.contains(QStringLiteral("\"Unreadable\" by \"Odd\"")),
             qPrintable(warning.text));
    // A single board row whose set list ends with Fine/F shows that the unreadable set was left
    // out of the tree.
    QCOMPARE(listed.size(), 1);
    QVERIFY(listed.front().endsWith(QStringLiteral("Fine/F")));
}

void SMBImportDialogTest::treeGroupsSetsByBoard()
{
    // Each tablet, base band and .brd board is named as its own; the ids
    // all tablets, all .brd boards or a core board and its base band once
    // shared say so.
    const NorvaneFile* tablet = boardFileByKey(NorvaneFileId(20008));
    const NorvaneFile* phone = boardFile(NorvaneFileId(3));
    QVERIFY(isKnownBoard(tablet));
    QVERIFY(isKnownBoard(phone));
    QCOMPARE(tablet->title, QStringLiteral("IPad Air 2019"));
    const NorvaneFileId named = brdBoardKey(QByteArray::fromHex("2a00000000000000"));
    // The key is built from a number that has no title of its own, so the tree shows it as "Board
    // file" with the key's number.
    const NorvaneFileId unnamed = legacyBrdBoardKey(quint64(43) << 34);
    // A remembered title gives the named .brd key its file name as the board title.
    smbRememberBoardTitle(named, QStringLiteral("logic.brd"));
    // Listed in file order: boards appear in the order they first occur.
    const QString file = m_dir->filePath(QStringLiteral("boards.db"));
    QStringList statements = smbSchema();
    // Each board row is expected in the order its board first occurs. The two sets on board 3 are
    // joined under one row although the sets on boards -1 and 150 come between them.
    statements << insertSet(idFor(QStringLiteral("t1")), 3, QStringLiteral("Ann"),
                            QStringLiteral("Boot"), 2, 1)
               << insertSet(idFor(QStringLiteral("t2")), -1, QStringLiteral("Ben"),
                            QStringLiteral("Charge"), 1, 2)
               << insertSet(idFor(QStringLiteral("t3")), 150, QStringLiteral("Cy"),
                            QStringLiteral("Odd"), 1, 3)
               << insertSet(idFor(QStringLiteral("t4")), 3, QStringLiteral("Dee"),
                            QStringLiteral("Audio"), 1, 4)
               << insertSet(idFor(QStringLiteral("t5")), 10001, QStringLiteral("Eve"),
                            QStringLiteral("Far"), 1, 5)
               << insertSet(idFor(QStringLiteral("t6")), 20008, QStringLiteral("Fay"),
                            QStringLiteral("Own"), 1, 6)
               << insertSet(idFor(QStringLiteral("t7")), 100000, QStringLiteral("Gus"),
                            QStringLiteral("Old"), 1, 7)
               << insertSet(idFor(QStringLiteral("t8")), named, QStringLiteral("Hal"),
                            QStringLiteral("File"), 1, 8)
               << insertSet(idFor(QStringLiteral("t9")), unnamed, QStringLiteral("Ivy"),
                            QStringLiteral("Else"), 1, 9)
               << insertSet(idFor(QStringLiteral("t10")), 27, QStringLiteral("Jo"),
                            QStringLiteral("Pair"), 1, 10)
               << insertSet(idFor(QStringLiteral("t11")), boardKey(BoardFileList()->at(1)),
                            QStringLiteral("Kit"), QStringLiteral("Base"), 1, 11);
    QVERIFY(execRaw(file, statements));

    ModalDriver driver;
    driver.then(ModalDriver::chooseFile(file));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
    QVERIFY(!dialog.isEmpty());
    QTreeWidget* tree = dialog.tree();
    QCOMPARE(tree->columnCount(), 3);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Export"));
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Author"));
    QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Name"));
    // The expected title of board 10001 depends on whether the catalog knows it. Otherwise the
    // fallback "Board <id>" is used, as for board 150.
    const QString far = isKnownBoard(boardFile(NorvaneFileId(10001)))
                            ? boardFile(NorvaneFileId(10001))->title
                            : QStringLiteral("Board 10001");
    QCOMPARE(treeText(tree),
             QStringList({phone->title + QStringLiteral("|Ann/Boot,Dee/Audio"),
                          QStringLiteral("All tablets (older sets)|Ben/Charge"),
                          QStringLiteral("Board 150|Cy/Odd"), far + QStringLiteral("|Eve/Far"),
                          tablet->title + QStringLiteral("|Fay/Own"),
                          QStringLiteral("All .brd files (older sets)|Gus/Old"),
                          QStringLiteral("logic.brd|Hal/File"),
                          QStringLiteral("Board file %1|Ivy/Else").arg(qint64(unnamed)),
                          QStringLiteral("IPhone 11 Pro Max Core Board / IPhone 11 Pro Max Base "
                                         "Band (older sets)|Jo/Pair"),
                          QStringLiteral("IPhone 11 Pro Max Base Band|Kit/Base")}));
    for (int b = 0; b < tree->topLevelItemCount(); ++b) {
        QTreeWidgetItem* board = tree->topLevelItem(b);
        // Board rows are headers: they span all columns, start collapsed and have no check box.
        // Only set rows can be checked.
        QVERIFY(board->isFirstColumnSpanned());
        QVERIFY(!board->isExpanded());
        QVERIFY(!board->data(0, Qt::CheckStateRole).isValid());
        for (int s = 0; s < board->childCount(); ++s) {
            QTreeWidgetItem* row = board->child(s);
            QCOMPARE(row->checkState(0), Qt::Unchecked);
            QVERIFY(row->text(0).isEmpty());
            // Each set row carries a pointer to its SMBValue in UserRole, and the author and name
            // shown must match that value.
            const auto* set = row->data(0, Qt::UserRole).value<const SMBValue*>();
            QVERIFY(set);
            QCOMPARE(set->author, row->text(1));
            QCOMPARE(set->description, row->text(2));
        }
    }
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::okFollowsCheckedRows()
{
    // The main database may still hold sets from earlier tests, so the rows are picked below by
    // their "Ok" author prefix.
    storeMain(insertSet(idFor(QStringLiteral("ok1")), 2, QStringLiteral("OkA"),
                        QStringLiteral("One"), 1, 1)
              + insertSet(idFor(QStringLiteral("ok2")), 2, QStringLiteral("OkB"),
                          QStringLiteral("Two"), 1, 2));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    // With no row checked, Ok starts disabled.
    QVERIFY(!ok->isEnabled());
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(dialog.tree()); *it; ++it) {
        if ((*it)->text(1).startsWith(QLatin1String("Ok")))
            rows << *it;
    }
    QCOMPARE(rows.size(), 2);
    rows[0]->setCheckState(0, Qt::Checked);
    QVERIFY(ok->isEnabled());
    rows[1]->setCheckState(0, Qt::Checked);
    QVERIFY(ok->isEnabled());
    rows[0]->setCheckState(0, Qt::Unchecked);
    // Ok stays enabled while any row is checked and is disabled again only when the last checked
    // row is cleared.
    QVERIFY(ok->isEnabled());
    rows[1]->setCheckState(0, Qt::Unchecked);
    QVERIFY(!ok->isEnabled());
}

void SMBImportDialogTest::cancelCopiesNothing()
{
    const QString file = m_dir->filePath(QStringLiteral("cancel.db"));
    QStringList statements = smbSchema();
    statements << insertSet(idFor(QStringLiteral("cancel")), 4, QStringLiteral("Cancel"),
                            QStringLiteral("C"), 2, 9);
    QVERIFY(execRaw(file, statements));
    const QStringList before = dumpSets(mainPath());

    ModalDriver driver;
    driver.then(ModalDriver::chooseFile(file));
    driver.then<SMBImportDialog>([](SMBImportDialog* d) {
        for (QTreeWidgetItemIterator it(d->tree()); *it; ++it) {
            // Only rows with a parent are set rows, so board rows are skipped.
            if ((*it)->parent())
                (*it)->setCheckState(0, Qt::Checked);
        }
        d->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    });
    SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Cancel after checking every set leaves the main database exactly as it was.
    QCOMPARE(dumpSets(mainPath()), before);
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::exportThenImportRoundTrip()
{
    // Two sets with awkward values: fractions, a negative coordinate,
    // the largest current, non-ASCII names.
    QStringList sets = insertSet(idFor(QStringLiteral("rt1")), 5, QStringLiteral("Jürgen"),
                                 QStringLiteral("Rails ≥ 1.8 V"), 7, 11)
                       + insertSet(idFor(QStringLiteral("rt2")), -1, QStringLiteral("Zoë"),
                                   QStringLiteral("Boot"), 3, 12);
    // A fourth entry is added to the second set by hand, with a negative fractional x, the largest
    // voltage and the largest current.
    sets << QStringLiteral(
                "INSERT INTO smb_value (id, pin_id, x, y, voltage, current) VALUES ('%1', 1000001, "
                "-12.125, 0.1, 99.99, 99999)")
                .arg(idFor(QStringLiteral("rt2")));
    storeMain(sets);
    const QString mainWhere = QStringLiteral(" WHERE id IN ('%1', '%2')")
                                  .arg(idFor(QStringLiteral("rt1")), idFor(QStringLiteral("rt2")));
    // The literal first column marks each row as a set or an entry. Sorting makes the list
    // comparable with dumpSets of the exported file.
    QStringList expected =
        rawRows(mainPath(),
                QStringLiteral("SELECT 'set', id, board_id, author, description FROM smb_list")
                    + mainWhere)
        + rawRows(
            mainPath(),
            QStringLiteral("SELECT 'entry', id, pin_id, x, y, voltage, current FROM smb_value")
                + mainWhere);
    expected.sort();
    // 2 set rows plus 7 entries of the first set plus 3 + 1 = 4 entries of the second set.
    QCOMPARE(expected.size(), 2 + 7 + 4);

    const QString file = m_dir->filePath(QStringLiteral("export.db"));
    {
        ModalDriver driver;
        // In Export mode the set list comes first and the save dialog second. In Import mode,
        // below, the order is reversed.
        driver.then(checkAndOk({QStringLiteral("Jürgen"), QStringLiteral("Zoë")}));
        driver.then(ModalDriver::chooseFile(file));
        SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        NORVANE_VERIFY_ANSWERED(driver);
    }
    QCOMPARE(dumpSets(file), expected);

    // Into a fresh main database, as on another machine.
    QTemporaryDir other;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // On Linux AppDataLocation is resolved under XDG_DATA_HOME, so this makes mainPath() point
    // into the empty folder, as checked below.
    qputenv("XDG_DATA_HOME", QFile::encodeName(other.path()));
    // As at a new start: the main connection and its cache go.
    SMBDatabaseTestAccess::closeMainDatabase();
    const QString freshMain = mainPath();
    QVERIFY(freshMain.startsWith(other.path()));
    // Bytes taken before the import prove afterwards that importing leaves the source file
    // untouched.
    const QByteArray exportBytes = fileBytes(file);
    {
        ModalDriver driver;
        driver.then(ModalDriver::chooseFile(file));
        driver.then(checkAndOk());
        SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        NORVANE_VERIFY_ANSWERED(driver);
    }
    QCOMPARE(dumpSets(freshMain), expected);
    // The import source is only read.
    QCOMPARE(fileBytes(file), exportBytes);
    // The store answers with the same values.
    SMBDatabase db;
    const SMBValue* set = db.value(idFor(QStringLiteral("rt2")));
    QVERIFY(set);
    QCOMPARE(set->author, QStringLiteral("Zoë"));
    QCOMPARE(set->boardId, NorvaneFileId(-1));
    QCOMPARE(set->entries.size(), 4);
    QCOMPARE(set->entries.back()->x, -12.125);
    QCOMPARE(set->entries.back()->voltage, 99.99);
    QCOMPARE(set->entries.back()->current, 99999);
    // The variable is restored and the connection closed again, so later tests use the first main
    // database.
    qputenv("XDG_DATA_HOME", previous);
    SMBDatabaseTestAccess::closeMainDatabase();
}

void SMBImportDialogTest::exportTwiceAddsOnce()
{
    Message replaceQuestion;
    storeMain(insertSet(idFor(QStringLiteral("twice")), 6, QStringLiteral("Twice"),
                        QStringLiteral("T"), 3, 21));
    const QString file = m_dir->filePath(QStringLiteral("twice.db"));
    {
        ModalDriver driver;
        driver.then(checkAndOk({QStringLiteral("Twice")}));
        driver.then(ModalDriver::chooseFile(file));
        SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
    const QStringList once = dumpSets(file);
    // One set row plus its three entries.
    QCOMPARE(once.size(), 1 + 3);
    Message note;
    {
        ModalDriver driver;
        driver.then(checkAndOk({QStringLiteral("Twice")}));
        driver.then(ModalDriver::chooseFile(file));
        // The file dialog asks before "replacing"; the sets in it stay.
        driver.then(recordMessage(&replaceQuestion, QMessageBox::Yes));
        driver.then(recordMessage(&note));
        SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        NORVANE_VERIFY_ANSWERED(driver);
    }
    // A set whose id is already in the file is not added twice, and the note box says so.
    QCOMPARE(dumpSets(file), once);
    QVERIFY2(note.text.contains(QLatin1String("already in the file")), qPrintable(note.text));
}

void SMBImportDialogTest::exportKeepsSetsAlreadyInTheFile()
{
    Message replaceQuestion;
    const QString file = m_dir->filePath(QStringLiteral("existing.db"));
    QStringList statements = smbSchema();
    statements << insertSet(idFor(QStringLiteral("elsewhere")), 9, QStringLiteral("Else"),
                            QStringLiteral("W"), 2, 31);
    QVERIFY(execRaw(file, statements));
    const QStringList before = dumpSets(file);
    storeMain(insertSet(idFor(QStringLiteral("keep")), 9, QStringLiteral("Keep"),
                        QStringLiteral("K"), 2, 32));

    ModalDriver driver;
    driver.then(checkAndOk({QStringLiteral("Keep")}));
    driver.then(ModalDriver::chooseFile(file));
    driver.then(recordMessage(&replaceQuestion, QMessageBox::Yes));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    const QStringList after = dumpSets(file);
    for (const QString& row : before)
        QVERIFY2(after.contains(row), qPrintable(row));
    // The set already in the file stays, and the new set adds one set row and two entry rows.
    QCOMPARE(after.size(), before.size() + 1 + 2);
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::exportOntoAFileThatIsNoDatabase()
{
    Message replaceQuestion;
    storeMain(insertSet(idFor(QStringLiteral("notdb")), 7, QStringLiteral("NotDb"),
                        QStringLiteral("N"), 1, 41));
    const QString file = m_dir->filePath(QStringLiteral("notes.db"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text with a .db name: the export must refuse it and leave it untouched.
        f.write("These are my notes, not a database.\n");
    }
    const QByteArray before = fileBytes(file);
    Message failure;
    bool stillOpen = false;
    ModalDriver driver;
    driver.then(checkAndOk({QStringLiteral("NotDb")}));
    driver.then(ModalDriver::chooseFile(file));
    driver.then(recordMessage(&replaceQuestion, QMessageBox::Yes));
    driver.then(recordMessage(&failure));
    driver.then<SMBImportDialog>([&](SMBImportDialog* d) {
        // Back in the list: the user may pick another file or cancel.
        stillOpen = d->isVisible();
        d->reject();
    });
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(failure.title, QStringLiteral("Failed to export!"));
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QVERIFY(!failure.text.isEmpty());
    QVERIFY(stillOpen);
    // The failed export leaves the notes file byte for byte as it was.
    QCOMPARE(fileBytes(file), before);
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::exportAddsTheExtension()
{
    storeMain(insertSet(idFor(QStringLiteral("noext")), 7, QStringLiteral("NoExt"),
                        QStringLiteral("N"), 2, 42));
    const QString typed = m_dir->filePath(QStringLiteral("measurements"));
    ModalDriver driver;
    driver.then(checkAndOk({QStringLiteral("NoExt")}));
    driver.then(ModalDriver::chooseFile(typed));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    NORVANE_VERIFY_ANSWERED(driver);
    // Listed by the Import dialog's filter, and nothing else made.
    QCOMPARE(folderEntries(m_dir->path()), QStringList(QStringLiteral("measurements.db")));
    QCOMPARE(dumpSets(typed + QStringLiteral(".db")).size(), 1 + 2);
}

void SMBImportDialogTest::exportIntoAMissingFolderSaysSo()
{
    storeMain(insertSet(idFor(QStringLiteral("nofolder")), 7, QStringLiteral("NoFolder"),
                        QStringLiteral("N"), 1, 43));
    const QString folder = m_dir->filePath(QStringLiteral("gone"));
    Message failure;
    ModalDriver driver;
    driver.then(checkAndOk({QStringLiteral("NoFolder")}));
    driver.then(ModalDriver::chooseFile(folder + QStringLiteral("/export.db")));
    driver.then(recordMessage(&failure));
    driver.then<SMBImportDialog>([](SMBImportDialog* d) { d->reject(); });
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    NORVANE_VERIFY_ANSWERED(driver);
    QCOMPARE(failure.title, QStringLiteral("Failed to export!"));
    // The message must name the missing folder and must not blame a read-only location.
    QVERIFY2(failure.text.contains(QStringLiteral("does not exist")), qPrintable(failure.text));
    QVERIFY2(!failure.text.contains(QStringLiteral("read-only")), qPrintable(failure.text));
    // The export does not create the missing folder.
    QVERIFY(!QFileInfo::exists(folder));
}

void SMBImportDialogTest::failedExportLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("file that holds a set") << true;
}

void SMBImportDialogTest::failedExportLeavesNothingBehind()
{
    QFETCH(bool, existing);
    // A set far larger than the files this process may now write: the
    // export runs out of room as on a full disk.
    const QString hugeId = idFor(QLatin1String(QTest::currentDataTag()));
    // BEGIN and COMMIT wrap the 3000 entries of this set in one transaction in the main database.
    storeMain(QStringList(QStringLiteral("BEGIN"))
              + insertSet(hugeId, 7, QStringLiteral("Huge"),
                          QString::fromLatin1(QTest::currentDataTag()), 3000, 44)
              + QStringList(QStringLiteral("COMMIT")));
    const QString file = m_dir->filePath(QStringLiteral("full.db"));
    if (existing) {
        QVERIFY(
            execRaw(file, smbSchema()
                              + insertSet(idFor(QStringLiteral("small")), 3,
                                          QStringLiteral("Small"), QStringLiteral("S"), 2, 45)));
    }
    const QStringList entriesBefore = folderEntries(m_dir->path());
    // Taken before the export, so a half-written or replaced file would show up as a change.
    const QByteArray bytesBefore = fileBytes(file);

    Message replaceQuestion;
    Message failure;
    ModalDriver driver;
    driver.then(checkAndOk({QStringLiteral("Huge")}));
    driver.then(ModalDriver::chooseFile(file));
    // Only an existing file raises the save dialog's replace question, so the queued steps depend
    // on the row.
    if (existing)
        driver.then(recordMessage(&replaceQuestion, QMessageBox::Yes));
    driver.then(recordMessage(&failure));
    driver.then<SMBImportDialog>([](SMBImportDialog* d) { d->reject(); });
    SMBImportDialog dialog(nullptr, SMBImportDialog::Export);
    {
        // The limit applies only inside this block, so the cleanup below can write the main
        // database again.
        const FileSizeLimit limit(64 * 1024);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
    NORVANE_VERIFY_ANSWERED(driver);
    QCOMPARE(failure.title, QStringLiteral("Failed to export!"));
    QVERIFY(!failure.text.isEmpty());
    // The other tests read the main database whole: the large set goes.
    storeMain({QStringLiteral("DELETE FROM smb_value WHERE id = '%1'").arg(hugeId),
               QStringLiteral("DELETE FROM smb_list WHERE id = '%1'").arg(hugeId)});
    // No temporary copy, no journal, no half-written file; the old file as it was.
    QCOMPARE(folderEntries(m_dir->path()), entriesBefore);
    // For the new-file row no file exists before or after, so both byte reads come back the same.
    QCOMPARE(fileBytes(file), bytesBefore);
}

void SMBImportDialogTest::hostileImportFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("damage"); // a freed page of the file is overwritten
    QTest::addColumn<QString>("cause"); // what the message must say, when given
    // 40 bytes that do not start a valid SQLite file.
    QTest::newRow("not SQLite") << QByteArray("SQLite format 2\0garbage garbage garbage", 40)
                                << QStringList() << false << QString();
    QTest::newRow("empty database")
        << QByteArray() << QStringList({QStringLiteral("CREATE TABLE other (a)")}) << false
        << QString();
    QTest::newRow("wrong columns")
        << QByteArray()
        << QStringList({QStringLiteral("CREATE TABLE smb_list (a, b)"),
                        QStringLiteral("CREATE TABLE smb_value (c)"),
                        QStringLiteral("INSERT INTO smb_list VALUES (1, 2)")})
        << false << QString();
    // The set's name is 300 characters long, more than the dialogs accept.
    QTest::newRow("name longer than the dialogs allow")
        << QByteArray()
        << (smbSchema()
            + insertSet(idFor(QStringLiteral("long")), 1, QStringLiteral("a"),
                        QString(300, QLatin1Char('n')), 1, 1))
        << false << QString();
    QTest::newRow("values table missing")
        << QByteArray()
        << QStringList({QStringLiteral("CREATE TABLE smb_list (id, board_id, author, description)"),
                        QStringLiteral("INSERT INTO smb_list VALUES ('%1', 1, 'a', 'b')")
                            .arg(idFor(QStringLiteral("lonely")))})
        << false << QString();
    // The only set has an id the import cannot read. The message must say that no set can be
    // imported and must name the file.
    QTest::newRow("only set has an invalid id")
        << QByteArray()
        << (smbSchema()
            + insertSet(QStringLiteral("not-an-id"), 1, QStringLiteral("a"), QStringLiteral("b"), 2,
                        1))
        << false << QStringLiteral("holds no set that can be imported");
    // Tables with the expected columns but declared WITHOUT ROWID must also be refused with a
    // message that names the cause.
    QTest::newRow("tables without rowid")
        << QByteArray()
        << QStringList(
               {QStringLiteral("CREATE TABLE smb_list (id TEXT PRIMARY KEY, board_id, "
                               "author, description) WITHOUT ROWID"),
                QStringLiteral("CREATE TABLE smb_value (id, pin_id, x, y, voltage, current, "
                               "PRIMARY KEY (id, pin_id)) WITHOUT ROWID"),
                QStringLiteral("INSERT INTO smb_list VALUES ('%1', 1, 'a', 'b')")
                    .arg(idFor(QStringLiteral("norowid")))})
        << false << QStringLiteral("cannot be imported");
    // damageFreePage overwrites a freed page, so the file is refused as damaged even when it holds
    // no sets.
    QTest::newRow("damaged page, no sets")
        << QByteArray() << smbSchema() << true << QStringLiteral("damaged");
    QTest::newRow("damaged page and a set")
        << QByteArray()
        << (smbSchema()
            + insertSet(idFor(QStringLiteral("hurt")), 1, QStringLiteral("a"), QStringLiteral("b"),
                        2, 1))
        << true << QStringLiteral("damaged");
}

void SMBImportDialogTest::hostileImportFilesAreRefused()
{
    QFETCH(QByteArray, raw);
    QFETCH(QStringList, statements);
    QFETCH(bool, damage);
    QFETCH(QString, cause);
    const QString file = m_dir->filePath(QStringLiteral("hostile.db"));
    if (!raw.isEmpty()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(raw);
    }
    // Rows with raw bytes write the file directly. Rows with statements build it with execRaw.
    if (!statements.isEmpty())
        QVERIFY(execRaw(file, statements));
    if (damage)
        QVERIFY(damageFreePage(file));
    // Snapshots taken after the file is built. The import may change neither the source file nor
    // the main database.
    const QByteArray fileBefore = fileBytes(file);
    const QStringList mainBefore = dumpSets(mainPath());

    Message failure;
    ModalDriver driver;
    driver.then(ModalDriver::chooseFile(file));
    driver.then(recordMessage(&failure));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(failure.title, QStringLiteral("Failed to import!"));
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QVERIFY(!failure.text.isEmpty());
    if (!cause.isEmpty()) {
        QVERIFY2(failure.text.contains(cause), qPrintable(failure.text));
        // When a cause is given, the message must also show the file's path with the platform's
        // separators.
        QVERIFY2(failure.text.contains(QDir::toNativeSeparators(file)), qPrintable(failure.text));
    }
    QCOMPARE(dumpSets(mainPath()), mainBefore);
    QCOMPARE(fileBytes(file), fileBefore);
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::quotesAndSqlInNamesStayText()
{
    // The author and name look like SQL. They must be stored as text and not run as statements.
    const QString author = QStringLiteral("x'); DROP TABLE smb_list; --");
    const QString name = QStringLiteral("\"; DELETE FROM smb_value; --");
    const QString file = m_dir->filePath(QStringLiteral("names.db"));
    QStringList statements = smbSchema();
    statements << insertSet(idFor(QStringLiteral("sqlname")), 8, author, name, 2, 51)
               // An id that is no id: left out, and the user is told.
               << insertSet(QStringLiteral("' OR '1'='1"), 8, QStringLiteral("Bad"),
                            QStringLiteral("Id"), 1, 52);
    QVERIFY(execRaw(file, statements));
    const QStringList mainBefore = dumpSets(mainPath());
    QVERIFY(!mainBefore.isEmpty());

    Message warning;
    QStringList listed;
    ModalDriver driver;
    driver.then(ModalDriver::chooseFile(file));
    driver.then(recordMessage(&warning));
    driver.then<SMBImportDialog>([&](SMBImportDialog* d) {
        listed = treeText(d->tree());
        // checkRowsAndOk is given an empty list. The row counts below show that the one listed set
        // was still imported.
        checkRowsAndOk(d, {});
    });
    SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(listed.size(), 1);
    // The single board row lists the set with its author and name unchanged.
    QVERIFY(listed.front().endsWith(author + QLatin1Char('/') + name));

    const QStringList mainAfter = dumpSets(mainPath());
    for (const QString& row : mainBefore)
        QVERIFY2(mainAfter.contains(row), qPrintable(row));
    // Every earlier row is still there, and one set with two entries was added.
    QCOMPARE(mainAfter.size(), mainBefore.size() + 1 + 2);
    // The stored author and name read back exactly as given, joined by the pipe that rawRows
    // places between columns.
    QCOMPARE(rawRows(mainPath(),
                     QStringLiteral("SELECT author, description FROM smb_list WHERE id = '%1'")
                         .arg(idFor(QStringLiteral("sqlname")))),
             QStringList(author + QLatin1Char('|') + name));
    NORVANE_VERIFY_ANSWERED(driver);
}

void SMBImportDialogTest::importSkipsStoredSetsAndSaysSo()
{
    const QStringList existing = insertSet(idFor(QStringLiteral("stored")), 12,
                                           QStringLiteral("Stored"), QStringLiteral("S"), 2, 61);
    storeMain(existing);
    const QString file = m_dir->filePath(QStringLiteral("again.db"));
    QStringList statements = smbSchema();
    // Same id, other values: the stored set must win untouched.
    statements << insertSet(idFor(QStringLiteral("stored")), 12, QStringLiteral("Stored"),
                            QStringLiteral("S"), 3, 62)
               << insertSet(idFor(QStringLiteral("newone")), 12, QStringLiteral("New"),
                            QStringLiteral("N"), 1, 63);
    QVERIFY(execRaw(file, statements));
    const QString storedWhere =
        QStringLiteral(" WHERE id = '%1'").arg(idFor(QStringLiteral("stored")));
    // The stored set's entry rows taken before the import, to show that the import leaves them
    // unchanged.
    const QStringList storedBefore =
        rawRows(mainPath(), QStringLiteral("SELECT * FROM smb_value") + storedWhere);

    Message note;
    ModalDriver driver;
    driver.then(ModalDriver::chooseFile(file));
    driver.then(checkAndOk());
    driver.then(recordMessage(&note));
    SMBImportDialog dialog(nullptr, SMBImportDialog::Import);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The note reports how many sets were imported, here 1 of the 2 in the file.
    QVERIFY2(note.text.contains(QLatin1String("1 of 2")), qPrintable(note.text));
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT * FROM smb_value") + storedWhere),
             storedBefore);
    // The new set arrives with its one entry.
    QCOMPARE(rawRows(mainPath(), QStringLiteral("SELECT count(*) FROM smb_value WHERE id = '%1'")
                                     .arg(idFor(QStringLiteral("newone")))),
             QStringList(QStringLiteral("1")));
    NORVANE_VERIFY_ANSWERED(driver);
}

NORVANE_TEST_MAIN(SMBImportDialogTest)
#include "smbimportdialogtest.moc"
