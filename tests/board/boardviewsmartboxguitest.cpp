// A SmartBox label and its red leader line as the X server shows them: next
// to the measured pad, on the side the pad is on, and nowhere else.

#include "boardfixture.h"
#include "screengrab.h"
#include "smartboxsets.h"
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
#include <QFontMetrics>
#include <QtTest>

#include <algorithm>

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

bool isDark(const QColor& c)
{
    return qGray(c.rgb()) < 100;
}

bool isYellow(const QColor& c)
{
    return ScreenGrab::near(c, Qt::yellow, kTolerance);
}

// The rows of a label's yellow band on screen, inside its black outlines,
// read down a column left of the name: first and last yellow row.
QPair<int, int> bandRows(const QImage& image, int x, int top, int bottom)
{
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y) {
        if (!isYellow(image.pixelColor(x, y))) {
            if (first >= 0)
                break;
            continue;
        }
        if (first < 0)
            first = y;
        last = y;
    }
    return {first, last};
}

} // namespace

class BoardViewSmartBoxGuiTest : public QObject
{
    Q_OBJECT

    // A board view filling the window, shown, with a board of these pads
    // loaded as catalog board 3; null when the window was not shown.
    static BoardView* showBoard(QWidget& window, const QJsonArray& pads)
    {
        Util::AppSettings()->setShowSmartBoxValues(true);
        window.resize(1200, 600);
        auto* view = new BoardView(&window, true);
        view->setGeometry(window.rect());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        view->Load(NorvaneFile(NorvaneFileId(3), 0, 0, QStringLiteral("no_such_board"),
                               QStringLiteral("T"), QString()));
        QJsonArray elements{outline(0, 0, 400, 300)};
        for (const QJsonValue& p : pads)
            elements.append(p);
        view->LoadFromBuffer(boardFile(elements));
        return view;
    }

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
        QWidget window;
        BoardView* view = showBoard(window, {pad(11, "TopLayer", 100, 150, 1, "PP_A"),
                                             pad(12, "BottomLayer", 100, 150, 2, "PP_B")});
        QVERIFY(view);

        const int pin = side ? 2000012 : 1000011;
        BoardGraphicsItem* measured = nullptr;
        for (BoardGraphicsItem* item : view->graphicsItems()) {
            if (item->boardItem()->id == pin)
                measured = item;
        }
        QVERIFY(measured);
        const QPointF padCentre = measured->sceneBoundingRect().center();

        const QString id = SmartBoxSets::store(NorvaneFileId(3), QStringLiteral("Gui"),
                                               QStringLiteral("Side %1").arg(side), {pin},
                                               padCentre + QPointF(170, 90), 1.8, 100);
        QVERIFY(!id.isEmpty());
        view->showSmartboxValues(id);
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

    // A label's net name is drawn whole at every zoom: its underscores and
    // descenders stand in the yellow band, clear of the band's black lower
    // edge, into which a name set lower lost its underscores.
    void labelNamesKeepUnderscoresAndDescenders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level");
        for (const int level : {0, 4, 30}) {
            QTest::addRow("underscores, zoom %d", level) << QStringLiteral("______") << level;
            QTest::addRow("descenders, zoom %d", level) << QStringLiteral("gjpqy") << level;
            QTest::addRow("net name, zoom %d", level)
                << QStringLiteral("PMU_TO_AP_IRQ13_L") << level;
        }
    }

    void labelNamesKeepUnderscoresAndDescenders()
    {
        QFETCH(QString, name);
        QFETCH(int, level);
        QWidget window;
        const QByteArray net = name.toLatin1();
        BoardView* view = showBoard(window, {pad(11, "TopLayer", 100, 150, 1, net.constData())});
        QVERIFY(view);
        const QString id = SmartBoxSets::store(NorvaneFileId(3), QStringLiteral("Letters"),
                                               QStringLiteral("%1 %2").arg(name).arg(level),
                                               {1000011}, QPointF(300, 250), 1.8, 100);
        QVERIFY(!id.isEmpty());
        view->showSmartboxValues(id);
        QCOMPARE(view->smartBoxMarkers().items().size(), 1);
        const SMBGraphicsItem* label = view->smartBoxMarkers().items().front().item;
        BoardDrawing* own = view->drawing(SideA);
        if (level)
            own->zoomLevel(level);
        else
            own->zoomReset(true);
        own->centerOn(label->rect().center());
        QVERIFY(ScreenGrab::waitForPaint(own->viewport()));
        const QImage image = ScreenGrab::onScreen(own->viewport());
        const QRect box = own->mapFromScene(label->rect()).boundingRect();
        image.copy(box.adjusted(-4, -4, 4, 4))
            .save(QDir(TestSupport::artifactDir())
                      .filePath(QStringLiteral("smartbox-label-%1-%2.png")
                                    .arg(QString::fromLatin1(QTest::currentDataTag()))
                                    .replace(QLatin1Char(' '), QLatin1Char('-'))
                                    .remove(QLatin1Char(','))));
        QVERIFY2(qAbs(box.height() - 40) <= 2, qPrintable(QString::number(box.height())));
        QVERIFY(image.rect().contains(box));

        // The band, read left of the centred name.
        const auto band = bandRows(image, box.left() + 4, box.top(), box.bottom());
        QVERIFY2(band.first > box.top() && band.second > band.first + 8,
                 qPrintable(QStringLiteral("%1..%2").arg(band.first).arg(band.second)));
        QVERIFY(isDark(image.pixelColor(box.left() + 4, band.second + 2)));
        const int left = box.left() + 6;
        const int right = box.right() - 6;
        int lowest = -1;
        int widestRun = 0;
        for (int y = band.first; y <= band.second; ++y) {
            int run = 0;
            for (int x = left; x <= right; ++x) {
                run = isDark(image.pixelColor(x, y)) ? run + 1 : 0;
                widestRun = std::max(widestRun, run);
                if (run)
                    lowest = y;
            }
        }
        QVERIFY2(lowest >= 0, "no letters in the band");
        // Clear of the lower edge: a yellow row at least between them.
        QVERIFY2(lowest < band.second, qPrintable(QStringLiteral("letters reach row %1 of %2..%3")
                                                      .arg(lowest)
                                                      .arg(band.first)
                                                      .arg(band.second)));
        if (name.startsWith(QLatin1Char('_'))) {
            // Six underscores in a row: one line as wide as most of them.
            const int width = QFontMetrics(SMBGraphicsItem::labelFont()).horizontalAdvance(name);
            QVERIFY2(widestRun >= width / 2,
                     qPrintable(QStringLiteral("%1 of %2").arg(widestRun).arg(width)));
        }
        view->clearSmartBoxItems();
        QVERIFY(SMBDatabase().remove(SMBDatabase().value(id)).ok);
    }
};

NORVANE_TEST_MAIN(BoardViewSmartBoxGuiTest)
#include "boardviewsmartboxguitest.moc"
