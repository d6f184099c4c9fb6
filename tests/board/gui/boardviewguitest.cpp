/*
 * Loads a board into a shown BoardView, runs its queued work and waits until both side drawings
 * have painted, then grabs each side's viewport from the screen and checks the pixels. One test
 * uses built-in board 0 and the other a small .brd file written on the fly. For each side the
 * grabbed frame is saved to the artifact directory. The test then checks that the board outline's
 * fill colour shows, and that at least 90% of the measurable pads show their brush colour at their
 * centre.
 */
#include "brdwriter.h"
#include "screengrab.h"
#include "testmain.h"
#include "testsupport.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "core/boarditem.h"
#include "core/catalog.h"

#include <QDir>
#include <QGraphicsPathItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Colour distance allowed when a pad's centre pixel is compared with its brush; the outline check
// uses a tighter 6.
constexpr int kTolerance = 16;

QImage frame(BoardDrawing* view)
{
    // Grabs the viewport widget, so image pixels share coordinates with view->mapFromScene.
    return ScreenGrab::onScreen(view->viewport());
}

// How many pads of a side show their fill colour in the grabbed frame, out
// of those big enough on screen to be measured away from their edges.
struct PadCheck {
    int measured = 0;
    int matching = 0;
};

// Takes the side's pads from the view's items, maps each to viewport pixels and samples the
// grabbed image at its centre.
PadCheck checkPads(const BoardView& boardView, int side, const QImage& image)
{
    PadCheck check;
    BoardDrawing* view = boardView.drawing(BoardSide(side));
    for (BoardGraphicsItem* item : boardView.graphicsItems()) {
        // Only clickable, at least half-opaque rectangles and ellipses of this side count as pads.
        if (item->boardItem()->side != side || !item->isClickable() || item->opacity() < 0.5
            || (item->type() != BoardGraphicsItem::RectType
                && item->type() != BoardGraphicsItem::EllipseType))
            continue;
        // mapFromScene gives a polygon; its bounding rect is the pad's extent in viewport pixels.
        const QRect onScreen = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        // Below 5 pixels the centre may fall on an anti-aliased edge, and a pad reaching past the
        // image cannot be sampled.
        if (onScreen.width() < 5 || onScreen.height() < 5 || !image.rect().contains(onScreen))
            continue;
        // Only pads nothing else is drawn over.
        const QList<QGraphicsItem*> over = view->items(onScreen.center());
        // items() lists the topmost item first, so any other first item means something is drawn
        // over this pad's centre.
        if (over.isEmpty() || over.first() != item)
            continue;
        ++check.measured;
        if (ScreenGrab::near(image.pixelColor(onScreen.center()), item->brush().color(),
                             kTolerance))
            ++check.matching;
    }
    return check;
}

} // namespace

class BoardViewGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsBuiltInBoardOnBothSides()
    {
        QWidget window;
        window.resize(1400, 700);
        auto* boardView = new BoardView(&window, true);
        boardView->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const NorvaneFile* file = boardFile(NorvaneFileId(0));
        QVERIFY(isKnownBoard(file));
        boardView->Load(*file);
        // More than 1000 items shows the built-in board actually loaded rather than an empty
        // scene.
        QVERIFY(boardView->graphicsItems().size() > 1000);
        QVERIFY(TestSupport::runQueuedWork());
        for (int side = 0; side < 2; ++side)
            QVERIFY(ScreenGrab::waitForPaint(boardView->drawing(BoardSide(side))->viewport()));

        for (int side = 0; side < 2; ++side) {
            BoardDrawing* view = boardView->drawing(BoardSide(side));
            QVERIFY2(view->frameItem(), "every built-in side has an outline");
            const QImage image = frame(view);
            QVERIFY(!image.isNull());
            image.save(QDir(TestSupport::artifactDir())
                           .filePath(QStringLiteral("boardview-builtin-side%1.png").arg(side)));

            // The outline's colour shows where the board is and no part covers it.
            const auto* outline = static_cast<QGraphicsPathItem*>(view->frameItem());
            int boardPixels = 0;
            // Sampling every 7th pixel each way keeps the scan cheap. More than 100
            // outline-coloured samples means the board covers a real area.
            for (int y = 0; y < image.height(); y += 7) {
                for (int x = 0; x < image.width(); x += 7) {
                    if (ScreenGrab::near(image.pixelColor(x, y), outline->brush().color(), 6))
                        ++boardPixels;
                }
            }
            QVERIFY2(boardPixels > 100, qPrintable(QString::number(boardPixels)));

            const PadCheck pads = checkPads(*boardView, side, image);
            QVERIFY2(pads.measured >= 5, qPrintable(QString::number(pads.measured)));
            // Integer form of "at least 90%": with 20 measured, 18 matching gives 180 >= 180 and
            // passes, while 17 fails.
            QVERIFY2(pads.matching * 10 >= pads.measured * 9,
                     qPrintable(QStringLiteral("%1 of %2").arg(pads.matching).arg(pads.measured)));
        }
    }

    void drawsBrdBoardOnBothSides()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sample.brd"));
        // A small board, so pads are large enough on screen to measure.
        QByteArray text = "var_data: 4 4 24 0\nFormat:\n0 0\n1000 0\n1000 600\n0 600\n\nParts:\n"
                          "R1 5 0\nU1 5 0\nC1 10 0\nJ1 10 0\n\nPins:\n";
        // Origins of the four parts, in the order R1, U1, C1, J1. Their pin counts add up to 24,
        // the third count in the var_data line.
        const int parts[4][2] = {{100, 100}, {400, 300}, {150, 400}, {700, 200}};
        const int pinCount[4] = {2, 8, 2, 12};
        for (int part = 0; part < 4; ++part) {
            for (int i = 0; i < pinCount[part]; ++i) {
                // Pins sit on a grid four columns wide with a 40-unit pitch. For example, U1's pin
                // 5 lies at (400 + 1*40, 300 + 1*40) = (440, 340).
                const int x = parts[part][0] + (i % 4) * 40;
                const int y = parts[part][1] + (i / 4) * 40;
                // Each pin line carries x, y, 0, the part's 1-based number and a net name.
                // part*10+i gives every pin its own net name, since no part has more than 12 pins.
                text += QByteArray::number(x) + ' ' + QByteArray::number(y) + " 0 "
                        + QByteArray::number(part + 1) + " NET_" + QByteArray::number(part * 10 + i)
                        + '\n';
            }
        }
        QVERIFY(BrdWriter::writeFile(path, text));

        QWidget window;
        window.resize(1400, 700);
        auto* boardView = new BoardView(&window, true);
        boardView->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        boardView->LoadFileBRD(path);
        QVERIFY(TestSupport::runQueuedWork());
        for (int side = 0; side < 2; ++side)
            QVERIFY(ScreenGrab::waitForPaint(boardView->drawing(BoardSide(side))->viewport()));

        for (int side = 0; side < 2; ++side) {
            BoardDrawing* view = boardView->drawing(BoardSide(side));
            QVERIFY(view->frameItem());
            const QImage image = frame(view);
            image.save(QDir(TestSupport::artifactDir())
                           .filePath(QStringLiteral("boardview-brd-side%1.png").arg(side)));
            const PadCheck pads = checkPads(*boardView, side, image);
            QVERIFY2(pads.measured >= 5, qPrintable(QString::number(pads.measured)));
            QVERIFY2(pads.matching * 10 >= pads.measured * 9,
                     qPrintable(QStringLiteral("%1 of %2").arg(pads.matching).arg(pads.measured)));
        }
    }
};

NORVANE_TEST_MAIN(BoardViewGuiTest)
#include "boardviewguitest.moc"
