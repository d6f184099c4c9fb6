// The schematic as a user meets it, on a real X server: start the program,
// pick a phone board, give it a schematic that names one of its parts,
// press the schematic button, click a pad of that part, and see the page
// with the part outlined in the docked schematic window.

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "pdf/pdfwindow.h"
#include "pdf/qpdfdocument.h"
#include "pdf/qpdfpagenavigation.h"
#include "pdf/qpdfview.h"
#include "screengrab.h"
#include "testsupport.h"
#include "widgets/overlaywidget.h"

#include "pdftestfiles.h"

#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfTestFiles;

namespace {

bool isDark(QRgb c)
{
    return qGray(c) < 100;
}

} // namespace

class SchematicEndToEndGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void clickAPinAndSeeItInTheSchematic();
};

void SchematicEndToEndGuiTest::clickAPinAndSeeItInTheSchematic()
{
    MainWindow* window = Norvane::app()->mainWindow();
    QVERIFY(window);
    window->move(0, 0);
    window->resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (OverlayWidget* overlay : window->findChildren<OverlayWidget*>()) {
        if (overlay->isVisible())
            QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, overlay->rect().center());
    }

    // A phone board whose schematic is known as "iphone_6".
    const QString title = QStringLiteral("IPhone 6 [820-3486-A]");
    QPushButton* boardButton = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text() == title)
            boardButton = b;
    }
    QVERIFY(boardButton);
    QSignalSpy loaded(window->boardView(), &BoardView::boardLoaded);
    boardButton->click();
    QVERIFY(loaded.wait(30000));
    // What the load queued (the views fitting the board) runs before the
    // click aims at a pad; the screenshots below wait for what they show.
    QVERIFY(TestSupport::runQueuedWork());

    // A pad of a part on side A that a click at its centre reaches.
    BoardView* boardView = window->boardView();
    BoardDrawing* drawing = boardView->drawing(BoardSide(0));
    BoardGraphicsItem* pad = nullptr;
    QPoint padPos;
    for (BoardGraphicsItem* item : qAsConst(boardView->graphicsItems())) {
        const BoardItem* record = item->boardItem();
        if (!item->isClickable() || item->isGround() || item->isNoContact() || record->side != 0
            || !record->name.contains(QLatin1Char('-')))
            continue;
        const QPoint at = drawing->mapFromScene(item->sceneBoundingRect().center());
        if (!drawing->viewport()->rect().adjusted(20, 20, -20, -20).contains(at))
            continue;
        BoardGraphicsItem* top = nullptr;
        for (QGraphicsItem* candidate : drawing->items(at)) {
            if ((top = BoardGraphicsItem::cast(candidate)))
                break;
        }
        if (top == item) {
            pad = item;
            padPos = at;
            break;
        }
    }
    QVERIFY2(pad, "no clickable pad of a part on side A");
    const QString part = pad->boardItem()->name.section(QLatin1Char('-'), 0, 0);

    // Six sheets; the part is named on the fifth, other parts elsewhere.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<Page> pages;
    for (int i = 0; i < 6; ++i) {
        Page page;
        page.size = {420, 300};
        page.words = {
            {QStringLiteral("SHEET%1 R%2 C%3").arg(i).arg(9000 + i).arg(7000 + i), {30, 40}, 10}};
        if (i == 4)
            page.words.append({part + QStringLiteral(" PMU"), {220, 200}, 12});
        pages << page;
    }
    const QString pdfPath = writeFile(dir.path(), QStringLiteral("iphone6.pdf"), makePdf(pages));
    {
        QSettings settings;
        settings.setValue(QStringLiteral("cfg_schematic_iphone_6"), pdfPath);
        settings.sync();
    }

    QPushButton* schematicButton = window->toolBar()->schematicButton();
    QVERIFY(schematicButton->isEnabled());
    QTest::mouseClick(schematicButton, Qt::LeftButton);
    PdfWindow* pdf = window->pdfWindow();
    QVERIFY(QTest::qWaitForWindowExposed(pdf));
    QTRY_COMPARE(pdf->pos(),
                 QPoint(window->pos().x() + window->width() - 1 + 16, window->pos().y()));
    QCOMPARE(pdf->document()->status(), QPdfDocument::Ready);

    // Click the pad as a user does.
    QTest::mouseClick(drawing->viewport(), Qt::LeftButton, Qt::NoModifier, padPos);
    QPdfView* view = pdf->view();
    QTRY_COMPARE(view->textSelection().page, 4);
    QCOMPARE(pdf->document()->text(view->textSelection()), part);
    QCOMPARE(view->pageNavigation()->currentPage(), 4);

    // The outline in the grab: where the view says it outlined the hit, in
    // view.
    QVERIFY(view->viewport()->rect().contains(view->textSelectionRect()));
    const QRect outline =
        view->textSelectionRect().translated(view->viewport()->mapTo(pdf, QPoint(0, 0)));
    QImage shot;
    // The outline is drawn at once; the page's image follows from the renderer's thread.
    const auto inkInside = [&outline](const QImage& image) {
        int ink = 0;
        for (int y = outline.top() + 2; y < outline.bottom() - 1; ++y) {
            for (int x = outline.left() + 2; x < outline.right() - 1; ++x)
                ink += isDark(image.pixel(x, y)) ? 1 : 0;
        }
        return ink;
    };
    QTRY_VERIFY((shot = ScreenGrab::screenOf(pdf),
                 isDark(shot.pixel(outline.center().x(), outline.top())) && inkInside(shot) > 10));
    QVERIFY(shot.save(TestSupport::artifactDir() + QStringLiteral("/norvane-schematic-pin.png")));
    ScreenGrab::screenOf(window).save(TestSupport::artifactDir()
                                      + QStringLiteral("/norvane-schematic-board.png"));

    int edge = 0;
    for (int x = outline.left(); x <= outline.right() + 1; ++x)
        edge += isDark(shot.pixel(x, outline.top())) && isDark(shot.pixel(x, outline.bottom() + 1))
                    ? 1
                    : 0;
    QVERIFY2(edge >= outline.width() - 1,
             qPrintable(QStringLiteral("%1 of %2").arg(edge).arg(outline.width())));
    QCOMPARE(QColor(shot.pixel(outline.center().x(), outline.top() - 4)), QColor(Qt::white));
    const int ink = inkInside(shot);
    QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
}

int main(int argc, char** argv)
{
    Norvane::prepareProcess();
    Norvane::App app(argc, argv);
    app.start();
    SchematicEndToEndGuiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "schematicendtoendguitest.moc"
