// The schematic window on its own (no main window to dock to): zoom steps,
// the pin search, the find field, closing, and files that do not open.

#include "pdf/pdfwindow.h"
#include "pdf/pdftoolbar.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfview.h"
#include "pdf/qpdfview_p.h"

#include "pdftestfiles.h"
#include "support/pdfviewfixture.h"
#include "testmain.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

using namespace PdfTestFiles;

namespace {

// Five pages of 300 by 375, each with one word entry at (40, 60). U1201 stands alone on pages 0
// and 2 and inside U1201_5 on page 4. C12 is on pages 0 and 3 and begins C120 on page 4. R5 is on
// pages 1 and 2. The find field test expects hits for U1201 on pages 0 and 2 only.
QList<Page> schematicPages()
{
    const QStringList texts = {QStringLiteral("U1201 C12 cover"), QStringLiteral("R5 R6"),
                               QStringLiteral("U1201 R5"), QStringLiteral("C12 filler"),
                               QStringLiteral("U1201_5 C120")};
    QList<Page> pages;
    for (const QString& text : texts) {
        Page page;
        page.size = {300, 375};
        page.words = {{text, {40, 60}, 10}};
        pages << page;
    }
    return pages;
}

// A file of `bytes` zeros: not a PDF, and so large that its open reads on
// after load() has returned. The path, or empty when it cannot be written.
QString zeroFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    // resize() fills the new length with zeros. If opening or resizing fails, the result is empty,
    // and callers check for that before loading.
    return file.open(QIODevice::WriteOnly) && file.resize(bytes) ? path : QString();
}

// Loads a file whose open goes on in the background and fails: nothing is
// said until then, and then that it is damaged.
void opensLateAsDamaged(PdfWindow& window, const QString& path)
{
    window.loadAndShowPdf(path);
    // load() returns before the open ends. While the status is Loading the status bar must stay
    // empty, so no early failure is reported.
    QCOMPARE(window.document()->status(), QPdfDocument::Loading);
    QVERIFY2(window.statusBar()->currentMessage().isEmpty(),
             qPrintable(window.statusBar()->currentMessage()));
    // Waits up to 60 seconds for the background open to fail. The message must then name the file
    // by its name alone, not its path.
    QTRY_COMPARE_WITH_TIMEOUT(window.document()->status(), QPdfDocument::Error, 60000);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Not a PDF file, or a damaged one: ") + QFileInfo(path).fileName());
}

QPdfDocument::TextSelection selectionOf(PdfWindow& window)
{
    // Reads the view's private selection, the hit a search chose, which no public accessor gives.
    return QPdfViewPrivate::get(window.view())->selection;
}

QRect outlineOf(PdfWindow& window)
{
    // The outline drawn around the selection. It is an invalid QRect when nothing is outlined.
    return QPdfViewPrivate::get(window.view())->selectionRect;
}

void turnWheel(PdfWindow& window, const QPoint& at, int delta, Qt::KeyboardModifiers modifiers)
{
    QWidget* viewport = window.view()->viewport();
    // A wheel event at a viewport position with no pixel delta and a vertical angle delta; 120 is
    // one standard notch.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // Sent synchronously, so the zoom or scroll has taken effect when this returns.
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class PdfWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtForTheSchematic();
    void slowOpenIsNotCalledAFailure();
    void lateFailureIsNamedByItsOwnCause();
    void manyPagesOpenWithTheWindowAnswering();
    void tooManyPagesAreRefusedWithTheReason();
    void zoomStepsAndLowerBound();
    void ctrlWheelZoomsAboutThePointer();
    void anotherFileOpensAtTheDefaultZoomOnItsFirstPage();
    void pinClickedWhileTheFileOpensIsFound();
    void bringToFrontShowsAHiddenWindow();
    void pinSearchTakesThePartBeforeTheDash_data();
    void pinSearchTakesThePartBeforeTheDash();
    void emptyPinSearchDoesNothing();
    void failedPinSearchClearsTheOutline();
    void everyControlShowsAtDefaultAndMinimumWidth_data();
    void everyControlShowsAtDefaultAndMinimumWidth();
    void titleNamesBoardAndFile();
    void findFieldStepsBothWays();
    void closingHidesAndKeepsTheDocument();
    void unloadClosesOnly();
    void unloadEmptiesTheFindField();
    void fileThatDoesNotOpenIsExplained_data();
    void fileThatDoesNotOpenIsExplained();
    void selectedTextIsPassedOn();

private:
    QTemporaryDir m_dir;
    QString m_schematic;
};

void PdfWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Written once and shared by every test that opens the schematic.
    m_schematic =
        writeFile(m_dir.path(), QStringLiteral("schematic.pdf"), makePdf(schematicPages()));
}

void PdfWindowTest::builtForTheSchematic()
{
    PdfWindow window(nullptr);
    QVERIFY(!window.isVisible());
    QVERIFY(window.isWindow());
    QCOMPARE(window.view()->document(), window.document());
    QCOMPARE(window.view()->pageMode(), QPdfView::MultiPage);
    QCOMPARE(window.view()->zoomMode(), QPdfView::CustomZoom);
    QCOMPARE(window.view()->zoomFactor(), 1.0);
    QCOMPARE(window.centralWidget(), window.view());
    // A new window is hidden and not attached. Its view shows the window's own document in
    // multi-page mode at custom zoom 1.0.
    QVERIFY(!window.isAttached());

    // The toolbar follows the view's navigation.
    window.loadAndShowPdf(m_schematic);
    QCOMPARE(window.pdfToolBar()->pageCountLabel()->text(), QStringLiteral("/ 5"));
    window.pdfToolBar()->pageDownButton()->click();
    // Page down in the window's toolbar moves the view's navigation from page 0 to page 1.
    QCOMPARE(window.view()->pageNavigation()->currentPage(), 1);
}

void PdfWindowTest::slowOpenIsNotCalledAFailure()
{
    // 8 MiB of zeros: the open reads more than load() waits for, goes on in
    // the background and only then ends in Error.
    const QString zeros = zeroFile(m_dir.filePath(QStringLiteral("zeros.pdf")), qint64(8) << 20);
    QVERIFY(!zeros.isEmpty());
    PdfWindow window(nullptr);
    opensLateAsDamaged(window, zeros);
    // A failed QCOMPARE inside the helper returns only from the helper, so the test checks for a
    // failure here before going on.
    if (QTest::currentTestFailed())
        return;

    // The next file opens and says nothing.
    window.loadAndShowPdf(m_schematic);
    QCOMPARE(window.document()->status(), QPdfDocument::Ready);
    // The damage message from the file before is cleared once a good file opens.
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
}

void PdfWindowTest::lateFailureIsNamedByItsOwnCause()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(QStringLiteral(NORVANE_PDF_TEST_DATA "/userpassword.pdf"));
    // This failure comes at once, during load(), so the message can be read straight away.
    QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("password")),
             qPrintable(window.statusBar()->currentMessage()));

    // A damaged file that opens on in the background is called damaged
    // when it fails, not locked like the file before it.
    const QString zeros =
        zeroFile(m_dir.filePath(QStringLiteral("lockedbefore.pdf")), qint64(9) << 20);
    QVERIFY(!zeros.isEmpty());
    opensLateAsDamaged(window, zeros);
}

void PdfWindowTest::manyPagesOpenWithTheWindowAnswering()
{
    const QString path =
        writeFile(m_dir.path(), QStringLiteral("manypages.pdf"), objectStreamPagesPdf(40000));
    PdfWindow window(nullptr);
    QPdfDocument* doc = window.document();
    // A short timer runs whenever the event loop turns: it counts the
    // turns the window makes while the file opens.
    int passesWhileOpening = 0;
    QTimer ticker;
    // Fires every 5 ms and counts only while the status is Loading. A count above 0 shows the
    // event loop kept running during the open.
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, &ticker, [&] {
        if (doc->status() == QPdfDocument::Loading)
            ++passesWhileOpening;
    });
    ticker.start();
    window.loadAndShowPdf(path);
    QCOMPARE(doc->status(), QPdfDocument::Loading);
    // Allows up to two minutes for all 40,000 pages to be read.
    QTRY_COMPARE_WITH_TIMEOUT(doc->status(), QPdfDocument::Ready, 120000);
    QVERIFY(passesWhileOpening > 0);
    QCOMPARE(window.view()->pageNavigation()->pageCount(), 40000);
    QVERIFY2(window.statusBar()->currentMessage().isEmpty(),
             qPrintable(window.statusBar()->currentMessage()));
}

void PdfWindowTest::tooManyPagesAreRefusedWithTheReason()
{
    const QString path =
        writeFile(m_dir.path(), QStringLiteral("toomanypages.pdf"), objectStreamPagesPdf(40000));
    PdfWindow window(nullptr);
    // 64 << 20 is 64 MiB. This file's pages need more than that, so the open ends in Error.
    window.document()->setMemoryBudget(qint64(64) << 20);
    window.loadAndShowPdf(path);
    QTRY_COMPARE_WITH_TIMEOUT(window.document()->status(), QPdfDocument::Error, 120000);
    const QString message = window.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(QStringLiteral("The PDF file has too many pages")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("more than the 64 MiB a schematic may use")),
             qPrintable(message));
    // The message gives the reason first, then the budget, and ends with the file name.
    QVERIFY2(message.endsWith(QStringLiteral("toomanypages.pdf")), qPrintable(message));
}

void PdfWindowTest::zoomStepsAndLowerBound()
{
    PdfWindow window(nullptr);
    PdfToolBar* bar = window.pdfToolBar();
    bar->zoomInButton()->click();
    bar->zoomInButton()->click();
    // Each step multiplies by the square root of 2: two steps in go 1 → √2 → 2, and two out come
    // back to 1.
    QVERIFY(qFuzzyCompare(window.view()->zoomFactor(), 2.0));
    bar->zoomOutButton()->click();
    QVERIFY(qFuzzyCompare(window.view()->zoomFactor(), M_SQRT2));
    bar->zoomOutButton()->click();
    QVERIFY(qFuzzyCompare(window.view()->zoomFactor(), 1.0));
    bar->zoomOutButton()->click();
    // A further step out stays at exactly 1.0, the lower bound, so an exact compare is used.
    QCOMPARE(window.view()->zoomFactor(), 1.0);
    for (int i = 0; i < 6; ++i)
        bar->zoomInButton()->click();
    // Six steps in from 1 give (√2)^6 = 8.
    QVERIFY(qFuzzyCompare(window.view()->zoomFactor(), 8.0)); // no upper bound
}

void PdfWindowTest::ctrlWheelZoomsAboutThePointer()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPdfView* view = window.view();
    // Pages wider than the view, which then scrolls either way.
    window.pdfToolBar()->zoomInButton()->click();
    // Zoom 2, so the pages are wider than the view and both scroll bars can move.
    window.pdfToolBar()->zoomInButton()->click();
    view->horizontalScrollBar()->setValue(100);
    view->verticalScrollBar()->setValue(300);
    const QPoint pointer(120, 90);
    // The page and the page coordinates under the pointer, to check that they hold still while
    // zooming.
    const PagePointF under = pagePointAt(*view, pointer);
    QVERIFY(under.page >= 0);

    // A notch with Ctrl is one zoom step about the point under the pointer.
    turnWheel(window, pointer, 120, Qt::ControlModifier);
    // One notch of 120 is one step: 2 × √2.
    QVERIFY(qFuzzyCompare(view->zoomFactor(), 2 * M_SQRT2));
    PagePointF now = pagePointAt(*view, pointer);
    QCOMPARE(now.page, under.page);
    // One viewport pixel spans 1 / pageScale page units. Any drift within that is rounding.
    const qreal pixel = 1 / QPdfViewPrivate::get(view)->pageScale(now.page);
    QVERIFY(std::abs(now.point.x() - under.point.x()) <= pixel);
    QVERIFY(std::abs(now.point.y() - under.point.y()) <= pixel);
    // Parts of a notch add up to a step.
    turnWheel(window, pointer, 60, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(view->zoomFactor(), 2 * M_SQRT2));
    turnWheel(window, pointer, 60, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(view->zoomFactor(), 4.0));
    now = pagePointAt(*view, pointer);
    QVERIFY(std::abs(now.point.x() - under.point.x()) <= pixel);
    QVERIFY(std::abs(now.point.y() - under.point.y()) <= pixel);

    // Out no further than the default zoom, as the button.
    turnWheel(window, pointer, -720, Qt::ControlModifier);
    // Six notches out from 4 would reach 4 / 8 = 0.5, but the zoom stops at 1.0.
    QCOMPARE(view->zoomFactor(), 1.0);

    // Without Ctrl the wheel scrolls.
    const int scrolled = view->verticalScrollBar()->value();
    // A negative delta without Ctrl scrolls down, so the vertical value grows.
    turnWheel(window, pointer, -120, Qt::NoModifier);
    QCOMPARE(view->zoomFactor(), 1.0);
    QVERIFY(view->verticalScrollBar()->value() > scrolled);
}

void PdfWindowTest::anotherFileOpensAtTheDefaultZoomOnItsFirstPage()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 20; ++i)
        window.pdfToolBar()->zoomInButton()->click();
    QPdfView* view = window.view();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    QVERIFY(view->pageNavigation()->currentPage() > 0);
    QVERIFY(view->horizontalScrollBar()->value() > 0);

    const QString other = writeFile(m_dir.path(), QStringLiteral("other.pdf"),
                                    makePdf(equalPages(3, {600, 800}, {QStringLiteral("Q1")})));
    window.loadAndShowPdf(other);
    QCOMPARE(window.document()->status(), QPdfDocument::Ready);
    QCOMPARE(view->zoomFactor(), 1.0);
    QCOMPARE(view->pageNavigation()->currentPage(), 0);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    // Its first page fills the view from its top-left corner on.
    const QRect first = QPdfViewPrivate::get(view)->documentLayout.pageGeometries.value(0);
    QVERIFY(first.contains(view->viewport()->rect().center()));
}

void PdfWindowTest::pinClickedWhileTheFileOpensIsFound()
{
    // Every page carries 3 MiB that the open reads: load() returns while
    // the file still opens.
    const QString slow = writeFile(m_dir.path(), QStringLiteral("slow.pdf"),
                                   paddedPagesPdf(makePdf(schematicPages()), 5, 3 << 20));
    PdfWindow window(nullptr);
    QSignalSpy finished(window.document(), &QPdfDocument::findFinished);
    window.loadAndShowPdf(slow);
    QCOMPARE(window.document()->status(), QPdfDocument::Loading);
    QVERIFY(window.hasDocument());
    // Searched while the status is still Loading. Only one findFinished comes, after the file is
    // Ready, and it finds U1201, the part before the dash, on page 2.
    window.findText(QStringLiteral("U1201-5"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(window.document()->status(), QPdfDocument::Ready);
    const QPdfDocument::TextSelection hit = selectionOf(window);
    QCOMPARE(hit.page, 2);
    QCOMPARE(window.document()->text(hit), QStringLiteral("U1201"));
    QVERIFY(outlineOf(window).isValid());
}

void PdfWindowTest::bringToFrontShowsAHiddenWindow()
{
    PdfWindow window(nullptr);
    QVERIFY(!window.hasDocument());
    window.loadAndShowPdf(m_schematic);
    QVERIFY(window.hasDocument());
    // close() returns false: the close is refused and the window only hides.
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    window.bringToFront();
    QVERIFY(window.isVisible());
    // Shown as it was: the document is not read anew.
    QCOMPARE(window.document()->status(), QPdfDocument::Ready);
    window.showMinimized();
    // Minimizing is applied through window-system events, so the state is polled.
    QTRY_VERIFY(window.isMinimized());
    window.bringToFront();
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    window.unload();
    QVERIFY(!window.hasDocument());
}

void PdfWindowTest::pinSearchTakesThePartBeforeTheDash_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("page");
    QTest::newRow("designator and pin")
        << QStringLiteral("U1201-5") << QStringLiteral("U1201") << 2;
    QTest::newRow("no dash") << QStringLiteral("C12") << QStringLiteral("C12") << 3;
    // Only the text before the first dash is searched, so "R5-1-2" looks for "R5".
    QTest::newRow("two dashes") << QStringLiteral("R5-1-2") << QStringLiteral("R5") << 2;
}

void PdfWindowTest::pinSearchTakesThePartBeforeTheDash()
{
    QFETCH(QString, pin);
    QFETCH(QString, found);
    QFETCH(int, page);
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    QSignalSpy finished(window.document(), &QPdfDocument::findFinished);
    window.findText(pin);
    // wait() returns false if findFinished does not come within its default of 5 seconds.
    QVERIFY(finished.wait());
    const QPdfDocument::TextSelection hit = selectionOf(window);
    QCOMPARE(hit.page, page);
    QCOMPARE(window.document()->text(hit), found);
}

void PdfWindowTest::emptyPinSearchDoesNothing()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    QSignalSpy finished(window.document(), &QPdfDocument::findFinished);
    window.findText(QStringLiteral("R6"));
    QVERIFY(finished.wait());
    QCOMPARE(selectionOf(window).page, 1);
    window.findText(QString());
    // Runs the queued work. An empty search then starts no find, so findFinished still counts 1
    // and the selection stays on page 1.
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(selectionOf(window).page, 1);
}

void PdfWindowTest::failedPinSearchClearsTheOutline()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(window.document(), &QPdfDocument::findFinished);
    window.findText(QStringLiteral("R6"));
    QVERIFY(finished.wait());
    QCOMPARE(selectionOf(window).page, 1);
    QVERIFY(outlineOf(window).isValid());
    // Q999 is on no page. The failed search resets the selection start to -1 and leaves no valid
    // outline.
    window.findText(QStringLiteral("Q999-4"));
    QVERIFY(finished.wait());
    QCOMPARE(selectionOf(window).start, -1);
    QVERIFY(!outlineOf(window).isValid());
}

void PdfWindowTest::everyControlShowsAtDefaultAndMinimumWidth_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("atMinimum");
    // Three point sizes, each at the window's default width and at its minimum width.
    for (int size : {9, 12, 16}) {
        QTest::addRow("%dpt, default width", size) << size << false;
        QTest::addRow("%dpt, minimum width", size) << size << true;
    }
}

void PdfWindowTest::everyControlShowsAtDefaultAndMinimumWidth()
{
    QFETCH(int, pointSize);
    QFETCH(bool, atMinimum);
    // The application font is saved to be restored after the window's scope closes.
    const QFont font = QApplication::font();
    QFont sized = font;
    sized.setPointSize(pointSize);
    QApplication::setFont(sized);
    {
        PdfWindow window(nullptr);
        window.loadAndShowPdf(m_schematic);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (pointSize == 9)
            QCOMPARE(window.width(), 500);
        QVERIFY(window.width() >= 500);
        if (atMinimum) {
            // A width of 0 is held at minimumWidth. The resize may take effect through events, so
            // it is polled.
            window.resize(0, window.height());
            QTRY_COMPARE(window.width(), window.minimumWidth());
        }
        PdfToolBar* bar = window.pdfToolBar();
        const QList<QWidget*> controls = {
            bar->pageEdit(),       bar->pageCountLabel(), bar->pageUpButton(),
            bar->pageDownButton(), bar->fitPageButton(),  bar->singlePageButton(),
            bar->zoomOutButton(),  bar->zoomInButton(),   bar->findEdit(),
            bar->findPrevButton(), bar->findNextButton()};
        for (QWidget* control : controls) {
            QTRY_VERIFY2(control->isVisible(), control->metaObject()->className());
            // Each control's bottom-right corner, mapped into the bar, must lie inside the bar, so
            // no control is cut off.
            QVERIFY(bar->rect().contains(control->mapTo(bar, control->rect().bottomRight())));
        }
    }
    QApplication::setFont(font);
}

void PdfWindowTest::titleNamesBoardAndFile()
{
    PdfWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Norvane"));
    window.setBoardName(QStringLiteral("Board X"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Norvane | Board X"));
    window.loadAndShowPdf(m_schematic);
    // Parts joined with " | ": the application name, then the board name once set, then the file
    // name while one is loaded. unload() drops only the file name.
    QCOMPARE(window.windowTitle(), QStringLiteral("Norvane | Board X | schematic.pdf"));
    window.unload();
    QCOMPARE(window.windowTitle(), QStringLiteral("Norvane | Board X"));
}

void PdfWindowTest::findFieldStepsBothWays()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    PdfToolBar* bar = window.pdfToolBar();
    QSignalSpy finished(window.document(), &QPdfDocument::findFinished);
    QTest::keyClicks(bar->findEdit(), QStringLiteral("U1201"));
    // Return starts the one search. The buttons then step through its hits: page 0, then page 2.
    QTest::keyClick(bar->findEdit(), Qt::Key_Return);
    QVERIFY(finished.wait());
    QCOMPARE(selectionOf(window).page, 0);
    bar->findNextButton()->click();
    QCOMPARE(selectionOf(window).page, 2);
    bar->findPrevButton()->click();
    QCOMPARE(selectionOf(window).page, 0);
    bar->findPrevButton()->click();
    // Return with unchanged text steps on from page 2 and wraps to page 0, without a new search.
    QCOMPARE(selectionOf(window).page, 2); // wraps to the last hit
    QTest::keyClick(bar->findEdit(), Qt::Key_Return);
    QCOMPARE(selectionOf(window).page, 0);
    QCOMPARE(finished.count(), 1); // stepping through the hits searches no more
}

void PdfWindowTest::closingHidesAndKeepsTheDocument()
{
    PdfWindow window(nullptr);
    // onWindowClose fires on every close, even though the window only hides.
    QSignalSpy closed(&window, &PdfWindow::onWindowClose);
    window.loadAndShowPdf(m_schematic);
    QVERIFY(window.isVisible());
    window.view()->pageNavigation()->setCurrentPage(3);

    QVERIFY(!window.close()); // refused: the window only hides
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(window.document()->status(), QPdfDocument::Ready);

    window.loadAndShowPdf(m_schematic);
    QVERIFY(window.isVisible());
    // Loading the same file again starts on page 0, not the page 3 it was left on.
    QCOMPARE(window.view()->pageNavigation()->currentPage(), 0);
}

void PdfWindowTest::unloadClosesOnly()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    window.unload();
    QVERIFY(window.isVisible());
    // unload() empties the document, status Null, but leaves the window shown.
    QCOMPARE(window.document()->status(), QPdfDocument::Null);
    window.hide();
    // Unloading with nothing open does not show a hidden window again.
    window.unload(); // nothing open: nothing happens
    QVERIFY(!window.isVisible());
}

void PdfWindowTest::unloadEmptiesTheFindField()
{
    PdfWindow window(nullptr);
    window.loadAndShowPdf(m_schematic);
    PdfToolBar* bar = window.pdfToolBar();
    QTest::keyClicks(bar->findEdit(), QStringLiteral("U4900"));
    QVERIFY(bar->findNextButton()->isEnabled());
    window.unload();
    // unload() also clears the find text, which turns both find buttons off.
    QCOMPARE(bar->findEdit()->text(), QString());
    QVERIFY(!bar->findNextButton()->isEnabled());
    QVERIFY(!bar->findPrevButton()->isEnabled());
}

void PdfWindowTest::fileThatDoesNotOpenIsExplained_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("could not be opened");
    QTest::newRow("not a pdf") << QStringLiteral("broken") << QStringLiteral("Not a PDF file");
    QTest::newRow("locked") << QStringLiteral("locked") << QStringLiteral("password");
    QTest::newRow("unknown lock") << QStringLiteral("foreign lock")
                                  << QStringLiteral("protected in a way that is not supported");
}

void PdfWindowTest::fileThatDoesNotOpenIsExplained()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QString path;
    // The "missing" path is never written. The "broken" file is plain text. The "foreign lock"
    // file is a valid schematic with an Encrypt entry whose filter is not supported. The remaining
    // kind uses the password file from the test data.
    if (kind == QLatin1String("missing"))
        path = m_dir.filePath(QStringLiteral("gone.pdf"));
    else if (kind == QLatin1String("broken"))
        path =
            writeFile(m_dir.path(), QStringLiteral("broken.pdf"), QByteArray("just some text\n"));
    else if (kind == QLatin1String("foreign lock"))
        path = writeFile(m_dir.path(), QStringLiteral("foreignlock.pdf"),
                         withEncryptEntry(makePdf(schematicPages()),
                                          "<< /Filter /NorvaneLock /V 1 /R 2 /Length 40 >>"));
    else
        path = QStringLiteral(NORVANE_PDF_TEST_DATA "/userpassword.pdf");

    PdfWindow window(nullptr);
    window.loadAndShowPdf(path);
    QVERIFY(window.isVisible());
    const QString message = window.statusBar()->currentMessage();
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY2(message.contains(QFileInfo(path).fileName()), qPrintable(message));
    // A file that fails to open lays out no pages.
    QVERIFY(QPdfViewPrivate::get(window.view())->documentLayout.pageGeometries.isEmpty());

    window.loadAndShowPdf(m_schematic);
    // The next file that opens clears the failure message.
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

void PdfWindowTest::selectedTextIsPassedOn()
{
    PdfWindow window(nullptr);
    QSignalSpy spy(&window, &PdfWindow::textSelectionChanged);
    // The view's signal is emitted directly. The window passes the same text on in its own signal,
    // once.
    emit window.view()->textSelectionChanged(QStringLiteral("PP3V0"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("PP3V0"));
}

NORVANE_TEST_MAIN(PdfWindowTest)
#include "pdfwindowtest.moc"
