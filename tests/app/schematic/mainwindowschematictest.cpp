// The main window's schematic road with the built-in boards: where the PDF
// is looked up, the file dialog, closing and hiding the schematic window,
// and the pin search and selected-text connections.

#include "testmain.h"

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "board/boardview.h"
#include "core/boardkeys.h"
#include "core/brdfileparser.h"
#include "core/catalog.h"
#include "core/schematickeys.h"
#include "pdf/pdftoolbar.h"
#include "pdf/pdfwindow.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfview.h"
#include "widgets/overlaysettings.h"

#include "brdwriter.h"
#include "modaldriver.h"
#include "pdftestfiles.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PdfTestFiles;

namespace {

const QString kPhone = QStringLiteral("IPhone 6 [820-3486-A]"); // schematic name "iphone_6"
const QString kKey = QStringLiteral("cfg_schematic_iphone_6");
const QString kSevenPlusQualcomm = QStringLiteral("IPhone 7 Plus [820-00229-A Qualcomm]");
const QString kSevenPlusIntel = QStringLiteral("IPhone 7 Plus [820-00249-A Intel]");

QString pdfWithPages(const QString& dir, const QString& name, int pages)
{
    QStringList texts;
    for (int i = 0; i < pages; ++i)
        texts << QStringLiteral("U%1 sheet").arg(1200 + i);
    return writeFile(dir, name, makePdf(equalPages(pages, {300, 200}, texts)));
}

const NorvaneFile* boardTitled(const QString& title)
{
    for (const NorvaneFile& file : *BoardFileList()) {
        if (file.title == title)
            return &file;
    }
    return nullptr;
}

QString firstTabletTitle()
{
    for (const NorvaneFile& file : *BoardFileList()) {
        if (file.kind == 2)
            return file.title;
    }
    return QString();
}

} // namespace

class MainWindowSchematicTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_dir;

    bool pick(const QString& title)
    {
        for (QPushButton* b : m_window->findChildren<QPushButton*>()) {
            if (b->text() == title && b->isCheckable()) {
                QSignalSpy loaded(m_window->boardView(), &BoardView::boardLoaded);
                b->click();
                return loaded.wait(30000);
            }
        }
        return false;
    }

    QPushButton* schematicButton() const { return m_window->toolBar()->schematicButton(); }
    PdfWindow* pdf() const { return m_window->pdfWindow(); }

    // Clicks the schematic button and answers the file dialog it opens with
    // `path`, or cancels it when empty; `proposed` gets the file name the
    // dialog offered. False unless that one dialog came.
    bool clickAnsweringFileDialog(const QString& path, QString* proposed = nullptr)
    {
        ModalDriver driver;
        driver.then(ModalDriver::chooseFile(path, proposed));
        schematicButton()->click();
        return driver.handled() == 1 && driver.unexpected().isEmpty();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        QSettings().clear();
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void buttonFollowsTheBoard()
    {
        QVERIFY(!schematicButton()->isEnabled());
        QVERIFY(pick(kPhone));
        QVERIFY(schematicButton()->isEnabled());
        QVERIFY(!pdf()->isVisible());
    }

    void folderWinsOverStoredPath()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
        const QString folder = m_dir.filePath(QStringLiteral("folder"));
        pdfWithPages(folder, QStringLiteral("iphone_6.pdf"), 3);
        const QString stored = pdfWithPages(m_dir.path(), QStringLiteral("stored.pdf"), 2);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("cfg_schematic_folder"), folder);
            settings.setValue(kKey, stored);
        }
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);
        // A file found in the folder is not remembered for the board.
        QCOMPARE(QSettings().value(kKey).toString(), stored);
    }

    void storedPathWhenTheFolderLacksTheFile()
    {
        const QString stored = pdfWithPages(m_dir.path(), QStringLiteral("stored2.pdf"), 2);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("cfg_schematic_folder"),
                              m_dir.path()); // no iphone_6.pdf here
            settings.setValue(kKey, stored);
        }
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 2);
    }

    void dialogWhenNothingIsFoundAndItsChoiceIsStored()
    {
        const QString chosen = pdfWithPages(m_dir.path(), QStringLiteral("chosen.pdf"), 4);
        QSettings().setValue(kKey, m_dir.filePath(QStringLiteral("moved-away.pdf")));
        QVERIFY(pick(kPhone));
        QVERIFY(clickAnsweringFileDialog(chosen));
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 4);
        QCOMPARE(QSettings().value(kKey).toString(), chosen);

        // Asked again after hiding: the stored file opens without a dialog.
        ModalDriver none;
        schematicButton()->click();
        QVERIFY(!pdf()->isVisible());
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QVERIFY(TestSupport::runQueuedWork());
        NORVANE_VERIFY_ANSWERED(none);
    }

    void cancelledDialogChangesNothing()
    {
        QVERIFY(pick(kPhone));
        QVERIFY(clickAnsweringFileDialog(QString()));
        // No window to show: the button does not stay checked.
        QVERIFY(!schematicButton()->isChecked());
        QVERIFY(!pdf()->isVisible());
        QVERIFY(!QSettings().contains(kKey));
        QCOMPARE(pdf()->document()->status(), QPdfDocument::Null);
    }

    void closingTheWindowUnchecksTheButton()
    {
        QSettings().setValue(kKey, pdfWithPages(m_dir.path(), QStringLiteral("close.pdf"), 1));
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QVERIFY(!pdf()->close());
        QVERIFY(!pdf()->isVisible());
        QVERIFY(!schematicButton()->isChecked());
        QCOMPARE(pdf()->document()->status(), QPdfDocument::Ready);
    }

    void phoneClickHidesAndUnloads()
    {
        QSettings().setValue(kKey, pdfWithPages(m_dir.path(), QStringLiteral("phone.pdf"), 1));
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        QVERIFY(!pdf()->isVisible());
        QVERIFY(!schematicButton()->isChecked());
        QCOMPARE(pdf()->document()->status(), QPdfDocument::Null);
        QVERIFY(schematicButton()->isEnabled());
    }

    // A tablet has no schematic: the phone's goes with the phone (pin clicks
    // on the tablet must not search it), and the button cannot be pressed.
    void tabletHidesAndUnloadsThePhonesSchematic()
    {
        QSettings().setValue(kKey, pdfWithPages(m_dir.path(), QStringLiteral("tablet.pdf"), 1));
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        const QString tablet = firstTabletTitle();
        QVERIFY(!tablet.isEmpty());
        QVERIFY(pick(tablet));
        QVERIFY(!pdf()->isVisible());
        QCOMPARE(pdf()->document()->status(), QPdfDocument::Null);
        QVERIFY(!schematicButton()->isChecked());
        QVERIFY(!schematicButton()->isEnabled());
        QCOMPARE(m_window->currentBoardId(), kFirstTabletBoardKey);
        // Back on a phone the button works again.
        QVERIFY(pick(QStringLiteral("IPhone 4 [820-2548-B]")));
        QVERIFY(schematicButton()->isEnabled());
    }

    // Phones without a schematic name once shared one key and looked for
    // "<folder>/.pdf": each now has its own, in the settings and in the folder.
    void phonesWithoutASchematicNameHaveTheirOwn()
    {
        const QString eleven = pdfWithPages(m_dir.path(), QStringLiteral("eleven.pdf"), 2);
        QDir(m_dir.path()).mkpath(QStringLiteral("byname"));
        const QString folder = m_dir.filePath(QStringLiteral("byname"));
        pdfWithPages(folder, QStringLiteral("iphone_xr.pdf"), 5);
        pdfWithPages(folder, QStringLiteral(".pdf"), 6);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("cfg_schematic_iphone_11_coreboard"), eleven);
            settings.setValue(QStringLiteral("cfg_schematic_"), eleven);
            settings.setValue(QStringLiteral("cfg_schematic_folder"), folder);
        }
        QVERIFY(pick(QStringLiteral("IPhone 11 Core Board")));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 2);

        QVERIFY(pick(QStringLiteral("IPhone XR")));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 5);

        // No file in the folder and none stored: the user is asked, with the
        // board's own name proposed, and the choice is the board's alone.
        const QString xsMax = pdfWithPages(m_dir.path(), QStringLiteral("xsmax.pdf"), 3);
        QVERIFY(pick(QStringLiteral("IPhone XS Max RF")));
        QString proposed;
        QVERIFY(clickAnsweringFileDialog(xsMax, &proposed));
        QVERIFY(pdf()->isVisible());
        QCOMPARE(proposed, QStringLiteral("iphone_xs_max_rf.pdf"));
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_iphone_xs_max_rf")).toString(),
                 xsMax);
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_")).toString(), eleven);
        QVERIFY(m_window->overlaySettings()->schematicPathEdits.value(
            QStringLiteral("iphone_xs_max_rf")));
        QCOMPARE(m_window->overlaySettings()
                     ->schematicPathEdits.value(QStringLiteral("iphone_xs_max_rf"))
                     ->text(),
                 xsMax);
    }

    // The two 7 Plus boards are drawn from different schematics: a PDF
    // chosen for one never opens for the other.
    void sevenPlusBoardsHaveASchematicEach()
    {
        const QString qualcomm = pdfWithPages(m_dir.path(), QStringLiteral("qcom.pdf"), 3);
        const QString intel = pdfWithPages(m_dir.path(), QStringLiteral("intel.pdf"), 4);
        QVERIFY(pick(kSevenPlusQualcomm));
        QString proposed;
        QVERIFY(clickAnsweringFileDialog(qualcomm, &proposed));
        QVERIFY(pdf()->isVisible());
        QCOMPARE(proposed, QStringLiteral("iphone_7_plus_820_00229.pdf"));
        QCOMPARE(pdf()->document()->pageCount(), 3);
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_iphone_7_plus_820_00229")),
                 QVariant(qualcomm));

        QVERIFY(pick(kSevenPlusIntel));
        QVERIFY(!pdf()->isVisible());
        proposed.clear();
        QVERIFY(clickAnsweringFileDialog(intel, &proposed));
        QVERIFY(pdf()->isVisible());
        QCOMPARE(proposed, QStringLiteral("iphone_7_plus_820_00249.pdf"));
        QCOMPARE(pdf()->document()->pageCount(), 4);

        QVERIFY(pick(kSevenPlusQualcomm));
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);
        QVERIFY(!QSettings().contains(QStringLiteral("cfg_schematic_iphone_7_plus")));
    }

    // A PDF chosen under the name both 7 Plus boards once shared, in the
    // settings or in the folder, stays the choice of each until it is given
    // its own.
    void sevenPlusBoardsKeepTheSharedChoiceUntilTheirOwn()
    {
        const QString shared = pdfWithPages(m_dir.path(), QStringLiteral("shared.pdf"), 2);
        QSettings().setValue(QStringLiteral("cfg_schematic_iphone_7_plus"), shared);
        const auto pagesShown = [this](const QString& board) {
            if (!pick(board))
                return -1;
            schematicButton()->click();
            return pdf()->isVisible() ? pdf()->document()->pageCount() : 0;
        };
        QCOMPARE(pagesShown(kSevenPlusQualcomm), 2);
        QCOMPARE(pagesShown(kSevenPlusIntel), 2);

        const QString own = pdfWithPages(m_dir.path(), QStringLiteral("own.pdf"), 5);
        QSettings().setValue(QStringLiteral("cfg_schematic_iphone_7_plus_820_00249"), own);
        QCOMPARE(pagesShown(kSevenPlusQualcomm), 2);
        QCOMPARE(pagesShown(kSevenPlusIntel), 5);

        // The folder's file under the shared name serves a board without a
        // file of its own; its own name in the folder comes first.
        QDir(m_dir.path()).mkpath(QStringLiteral("sevens"));
        const QString folder = m_dir.filePath(QStringLiteral("sevens"));
        pdfWithPages(folder, QStringLiteral("iphone_7_plus.pdf"), 6);
        QSettings().setValue(QStringLiteral("cfg_schematic_folder"), folder);
        QCOMPARE(pagesShown(kSevenPlusQualcomm), 6);
        QCOMPARE(pagesShown(kSevenPlusIntel), 5);
        pdfWithPages(folder, QStringLiteral("iphone_7_plus_820_00229.pdf"), 7);
        QCOMPARE(pagesShown(kSevenPlusQualcomm), 7);
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_iphone_7_plus")),
                 QVariant(shared));
    }

    // A .brd board: its schematic is its own, remembered by content, and
    // found in the folder under the file's name with .pdf.
    void brdBoardsHaveASchematicEach()
    {
        const QString a = m_dir.filePath(QStringLiteral("820-01.brd"));
        const QString b = m_dir.filePath(QStringLiteral("820-02.brd"));
        QVERIFY(BrdWriter::writeFile(a, BrdWriter::syntheticBoard(40)));
        QVERIFY(BrdWriter::writeFile(b, BrdWriter::syntheticBoard(60)));
        QDir(m_dir.path()).mkpath(QStringLiteral("brdfolder"));
        const QString folder = m_dir.filePath(QStringLiteral("brdfolder"));
        pdfWithPages(folder, QStringLiteral("820-01.pdf"), 3);
        QSettings().setValue(QStringLiteral("cfg_schematic_folder"), folder);

        m_window->boardView()->LoadFileBRD(a);
        QVERIFY(schematicButton()->isEnabled());
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);

        // Another file: the first one's schematic goes, and its own is asked for.
        m_window->boardView()->LoadFileBRD(b);
        QVERIFY(!pdf()->isVisible());
        QCOMPARE(pdf()->document()->status(), QPdfDocument::Null);
        QVERIFY(schematicButton()->isEnabled());
        QVERIFY(!schematicButton()->isChecked());
        const QString chosen = pdfWithPages(m_dir.path(), QStringLiteral("second.pdf"), 4);
        QString proposed;
        QVERIFY(clickAnsweringFileDialog(chosen, &proposed));
        QVERIFY(pdf()->isVisible());
        QCOMPARE(proposed, QStringLiteral("820-02.pdf"));
        QCOMPARE(pdf()->document()->pageCount(), 4);
        const QString key =
            QStringLiteral("cfg_schematic_") + schematicKey(m_window->currentBoard());
        QCOMPARE(QSettings().value(key).toString(), chosen);
        QVERIFY(!QSettings().contains(QStringLiteral("cfg_schematic_brd_file")));

        // The first file again: its folder file, not the second's choice.
        schematicButton()->click();
        m_window->boardView()->LoadFileBRD(a);
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);
    }

    // Two .brd files that older versions gave one key: a PDF chosen for one
    // does not open for the other. A choice stored under the older key is
    // still found, after the file's own.
    void brdSchematicsKeepApartAndOlderChoicesStay()
    {
        const QPair<QByteArray, QByteArray> files =
            BrdWriter::withOneLegacyBoardKey(BrdWriter::syntheticBoard(40));
        QVERIFY(!files.first.isEmpty());
        const QString one = m_dir.filePath(QStringLiteral("crafted one.brd"));
        const QString two = m_dir.filePath(QStringLiteral("crafted two.brd"));
        QVERIFY(BrdWriter::writeRawFile(one, files.first));
        QVERIFY(BrdWriter::writeRawFile(two, files.second));
        const NorvaneFileId legacy = legacyBrdBoardKey(BRDFileParser::contentHashOf(files.first));
        QCOMPARE(legacyBrdBoardKey(BRDFileParser::contentHashOf(files.second)), legacy);

        const QString chosen = pdfWithPages(m_dir.path(), QStringLiteral("crafted.pdf"), 3);
        m_window->boardView()->LoadFileBRD(one);
        QVERIFY(clickAnsweringFileDialog(chosen));
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);

        m_window->boardView()->LoadFileBRD(two);
        QVERIFY(clickAnsweringFileDialog(QString()));
        QVERIFY(!schematicButton()->isChecked());
        QVERIFY(!pdf()->isVisible());

        // Chosen by an older version, under the key both files had then.
        const QString older = pdfWithPages(m_dir.path(), QStringLiteral("older.pdf"), 2);
        QSettings().setValue(
            QStringLiteral("cfg_schematic_brd_%1").arg(quint64(legacy), 8, 16, QLatin1Char('0')),
            older);
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 2);
        schematicButton()->click();
        m_window->boardView()->LoadFileBRD(one);
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);
    }

    // The next board's schematic starts afresh: nothing looked for in the
    // last one, its default zoom, its first page.
    void boardChangeClearsTheFindFieldAndTheZoom()
    {
        const NorvaneFile* other = boardTitled(QStringLiteral("IPhone 4 [820-2548-B]"));
        QVERIFY(other);
        QSettings().setValue(kKey, pdfWithPages(m_dir.path(), QStringLiteral("first.pdf"), 4));
        QSettings().setValue(schematicFileSetting(schematicKey(*other)),
                             pdfWithPages(m_dir.path(), QStringLiteral("second.pdf"), 3));
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QVERIFY(QTest::qWaitForWindowExposed(pdf()));
        PdfToolBar* bar = pdf()->pdfToolBar();
        QTest::keyClicks(bar->findEdit(), QStringLiteral("U4900"));
        for (int i = 0; i < 20; ++i)
            bar->zoomInButton()->click();
        QPdfView* view = pdf()->view();
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QVERIFY(view->zoomFactor() > 10);
        QVERIFY(view->pageNavigation()->currentPage() > 0);

        QVERIFY(pick(other->title));
        QCOMPARE(bar->findEdit()->text(), QString());
        QVERIFY(!bar->findNextButton()->isEnabled());
        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QCOMPARE(pdf()->document()->pageCount(), 3);
        QCOMPARE(view->zoomFactor(), 1.0);
        QCOMPARE(view->pageNavigation()->currentPage(), 0);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
    }

    // A pin clicked with the schematic closed: it comes back as it was and
    // shows the pin; the button says it is shown.
    void pinClickShowsTheClosedSchematic()
    {
        QSettings().setValue(kKey, pdfWithPages(m_dir.path(), QStringLiteral("back.pdf"), 3));
        QVERIFY(pick(kPhone));
        // No schematic open: a pin click opens none.
        emit m_window->activePinChanged(QStringLiteral("U1201-7"));
        QVERIFY(!pdf()->isVisible());
        QVERIFY(!schematicButton()->isChecked());

        schematicButton()->click();
        QVERIFY(pdf()->isVisible());
        QVERIFY(!pdf()->close());
        QVERIFY(!schematicButton()->isChecked());
        qRegisterMetaType<QPdfDocument::Status>();
        QSignalSpy statuses(pdf()->document(), &QPdfDocument::statusChanged);
        QSignalSpy finished(pdf()->document(), &QPdfDocument::findFinished);
        emit m_window->activePinChanged(QStringLiteral("U1201-7"));
        QVERIFY(pdf()->isVisible());
        QVERIFY(schematicButton()->isChecked());
        QCOMPARE(schematicButton()->toolTip(), QStringLiteral("Hide Schematic"));
        QVERIFY(finished.wait());
        QCOMPARE(statuses.count(), 0); // shown as it was, not read anew
        QCOMPARE(pdf()->view()->textSelection().page, 1);

        // The button hides it again as ever.
        schematicButton()->click();
        QVERIFY(!pdf()->isVisible());
        QVERIFY(!schematicButton()->isChecked());
    }

    void pinNameIsSearchedAndSelectedTextLookedUp()
    {
        QSettings().setValue(kKey, pdfWithPages(m_dir.path(), QStringLiteral("pins.pdf"), 3));
        QVERIFY(pick(kPhone));
        schematicButton()->click();
        QSignalSpy finished(pdf()->document(), &QPdfDocument::findFinished);
        emit m_window->activePinChanged(QStringLiteral("U1201-7"));
        QVERIFY(finished.wait()); // the search runs on the document's thread
        const QPdfDocument::TextSelection hit = pdf()->view()->textSelection();
        QCOMPARE(hit.page, 1);
        QCOMPARE(pdf()->document()->text(hit), QStringLiteral("U1201"));

        // A word double-clicked in the schematic lands in the search field
        // when the board has such a part.
        const QList<ComponentItemModel::Item> entries =
            m_window->boardView()->getComponentItemModelList(BoardSide(-1));
        QVERIFY(!entries.isEmpty());
        auto* field = m_window->toolBar()->findChild<QLineEdit*>();
        QVERIFY(field);
        emit pdf()->view()->textSelectionChanged(entries.first().name);
        QCOMPARE(field->text(), entries.first().name);
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, MainWindowSchematicTest)
#include "mainwindowschematictest.moc"
