// A SmartBox label and its red leader line as the X server shows them: next
// to the measured pad, on the side the pad is on, and nowhere else.

#include "boardfixture.h"
#include "screengrab.h"
#include "testmain.h"
#include "testsupport.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "core/catalog.h"
#include "core/settings.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbgraphicsitem.h"

#include <QDir>
#include <QtTest>

using namespace BoardFixture;

namespace {

constexpr int kTolerance = 40;

// Whether a pixel of the colour is within one pixel of `at`: lines are
// antialiased and may fall between pixels.
bool colourAround(const QImage& image, const QPoint& at, const QColor& colour)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p)
                && ScreenGrab::near(image.pixelColor(p), colour, kTolerance))
                return true;
        }
    }
    return false;
}

} // namespace

class BoardViewSmartBoxGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); }

    void labelAndLeaderLineNextToThePad_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("side A") << 0;
        QTest::newRow("side B") << 1;
    }

    void labelAndLeaderLineNextToThePad()
    {
        QFETCH(int, side);
        Util::AppSettings()->setShowSmartBoxValues(true);
        QWidget window;
        window.resize(1200, 600);
        auto* view = new BoardView(&window, true);
        view->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        view->Load(NorvaneFile(NorvaneFileId(3), 0, 0, QStringLiteral("no_such_board"),
                               QStringLiteral("T"), QString()));
        view->LoadFromBuffer(
            boardFile(QJsonArray{outline(0, 0, 400, 300), pad(11, "TopLayer", 100, 150, 1, "PP_A"),
                                 pad(12, "BottomLayer", 100, 150, 2, "PP_B")}));

        const int pin = side ? 2000012 : 1000011;
        BoardGraphicsItem* measured = nullptr;
        for (BoardGraphicsItem* item : view->graphicsItems) {
            if (item->boardItem()->id == pin)
                measured = item;
        }
        QVERIFY(measured);
        const QPointF padCentre = measured->sceneBoundingRect().center();

        SMBValue set;
        set.boardId = NorvaneFileId(3);
        set.author = QStringLiteral("Gui");
        set.description = QStringLiteral("Side %1").arg(side);
        auto entry = std::make_unique<SMBEntry>();
        entry->pinId = pin;
        entry->x = padCentre.x() + 170;
        entry->y = padCentre.y() + 90;
        entry->voltage = 1.8;
        entry->current = 100;
        set.addEntry(std::move(entry));
        const SMBResult stored = SMBDatabase().import({&set}, true);
        QVERIFY2(stored.ok, qPrintable(stored.error));
        view->showSmartboxValues(stored.storedIds.front());
        QCOMPARE(view->smartBoxMarkers().items().size(), 1);
        const SMBGraphicsItem* label = view->smartBoxMarkers().items().front().item;
        QVERIFY(ScreenGrab::waitForPaint(view->drawing(BoardSide(side))->viewport()));

        BoardDrawing* own = view->drawing(BoardSide(side));
        BoardDrawing* other = view->drawing(BoardSide(1 - side));
        const QImage image = ScreenGrab::onScreen(own->viewport());
        const QImage otherImage = ScreenGrab::onScreen(other->viewport());
        image.save(QDir(TestSupport::artifactDir())
                       .filePath(QStringLiteral("smartbox-label-side%1.png").arg(side)));

        // The box: a yellow band on top, white below, left of and above the
        // label's position. It keeps its size on screen: 40 pixels high.
        const QRectF box = label->rect();
        const QRect onScreen = own->mapFromScene(box).boundingRect();
        QVERIFY2(qAbs(onScreen.height() - 40) <= 2, qPrintable(QString::number(onScreen.height())));
        QVERIFY(own->viewport()->rect().contains(onScreen));
        const QPoint band = onScreen.topLeft() + QPoint(4, 6);
        const QPoint white = onScreen.topLeft() + QPoint(4, 30);
        QVERIFY2(ScreenGrab::near(image.pixelColor(band), Qt::yellow, kTolerance),
                 qPrintable(image.pixelColor(band).name()));
        QVERIFY2(ScreenGrab::near(image.pixelColor(white), Qt::white, kTolerance),
                 qPrintable(image.pixelColor(white).name()));
        // The leader line leaves the pad towards the box's centre.
        const QPointF towards = box.center() - padCentre;
        for (const double t : {0.12, 0.3}) {
            const QPoint onLine = own->mapFromScene(padCentre + t * towards);
            QVERIFY2(colourAround(image, onLine, Qt::red),
                     qPrintable(QStringLiteral("t %1").arg(t)));
            QVERIFY(!colourAround(otherImage, onLine, Qt::red));
        }
        // The other side shows no label there.
        QVERIFY(!ScreenGrab::near(otherImage.pixelColor(band), Qt::yellow, kTolerance));
    }
};

NORVANE_TEST_MAIN(BoardViewSmartBoxGuiTest)
#include "boardviewsmartboxguitest.moc"
