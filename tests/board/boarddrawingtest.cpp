/*
 * Tests the board view's zoom levels and limits, its fit to the board frame, quarter turns, the
 * zoom- and setting-driven rules for text labels, hover and tooltip lookup, click tolerance,
 * right-drag rubber lines in SmartBox modes, and how application settings reach the view. Nearly
 * every test builds a Fixture, which shows a view at a fixed size over its own scene. It then adds
 * items through TestBoard and calls addFrame, which fits the view to the frame; checks that depend
 * on the fit must come after it. The view is then driven by direct calls or by mouse and wheel
 * events sent to its viewport. Because settings are global, init() resets them before each test,
 * and data-driven tests encode action sequences as space-separated step strings that the test body
 * parses.
 */
#include "board/boarddrawing.h"
#include "core/settings.h"
#include "smartbox/smbgraphicsitem.h"

#include "boarddrawingtestitems.h"
#include "testmain.h"
#include "viewfit.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QOpenGLWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <cmath>

// Lets QSignalSpy store the BoardGraphicsItem* argument of onSmartBoxItemCreate and lets
// value<BoardGraphicsItem*>() read it back; initTestCase adds the matching runtime registration.
Q_DECLARE_METATYPE(BoardGraphicsItem*)

namespace {

// Short aliases for the item type numbers that TestBoard::add takes, to keep the many add calls on
// one line.
constexpr int Rect = BoardGraphicsItem::RectType;
constexpr int Outline = BoardGraphicsItem::OutlineType;
constexpr int Text = BoardGraphicsItem::TextType;

// The SmartBox label, known to the side view only by its type number.
class FakeSmartBoxLabel : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    // Answering with the SmartBox label's type number is the only thing that makes this plain
    // rectangle count as a label; rightDragDependsOnModeAndTarget places one over a pad to check
    // that it blocks the rubber line.
    int type() const override { return SMBGraphicsItem::Type; }
};

// A side view over its own scene, shown at a fixed size, with the records
// of its items. The view never owns a scene, so the fixture deletes it.
class Fixture
{
public:
    // The view is shown at once at 420 x 320, so fitting and mapFromScene work on a real viewport
    // of known size, and the pixel tolerances in the tests stay reproducible.
    Fixture()
    {
        view.resize(420, 320);
        view.show();
    }
    // The destructor body runs before the members are destroyed, so view.scene() is still valid
    // here. A test that swaps in a new scene must delete the old one itself, as the board-load
    // tests do.
    ~Fixture() { delete view.scene(); }

    QGraphicsScene* scene() const { return view.scene(); }

    // A board frame the view fits to, as the board view sets it.
    void addFrame(const QRectF& rect)
    {
        // The frame must be set before zoomReset(true), because the reset fits to the frame;
        // without one the reset changes nothing (see withoutFrameZoomResetDoesNothing).
        auto* frame = scene()->addRect(rect);
        frame->setZValue(0.0);
        view.setFrameItem(frame);
        view.zoomReset(true);
    }

    // Scene point to viewport pixel, rounded by mapFromScene; the tests compare such pixels with
    // small Manhattan tolerances to absorb that rounding.
    QPoint at(const QPointF& scenePoint) const { return view.mapFromScene(scenePoint); }

    // Events go to the viewport, not the view, because that is where QGraphicsView receives mouse
    // input. button is the button whose state changed and buttons the set held afterwards,
    // following QMouseEvent's convention.
    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        QWidget* target = view.viewport();
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // A press both changes and holds the button.
    void press(const QPoint& pos, Qt::MouseButton button)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button);
    }
    // A move changes no button; pass the held buttons to simulate a drag, or leave them empty for
    // hovering.
    void move(const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    // After a release nothing is held.
    void release(const QPoint& pos, Qt::MouseButton button)
    {
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // Every wheel turn happens at viewport point (100, 100) with an empty pixel delta, so the view
    // only sees angleDelta. The expected levels fit a factor of 1.001 per angle unit, e.g. one
    // 120-unit notch gives 1.001^120 = 1.12743, the same factor as one toolbar step.
    void wheel(const QPoint& angleDelta)
    {
        const QPointF pos(100, 100);
        QWheelEvent event(pos, view.viewport()->mapToGlobal(pos.toPoint()), QPoint(), angleDelta,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }

    // The rubber line is the only QGraphicsLineItem these tests ever put in a scene, so counting
    // line items counts rubber lines.
    QList<QGraphicsLineItem*> lines() const
    {
        QList<QGraphicsLineItem*> found;
        for (QGraphicsItem* item : scene()->items())
            if (item->type() == QGraphicsLineItem::Type)
                found << static_cast<QGraphicsLineItem*>(item);
        return found;
    }

    // Declared before view, so it is destroyed last, after the destructor body has deleted the
    // scene and every item the board created in it.
    TestBoard board;
    BoardDrawing view{nullptr};
};

// Scale of the view relative to the fitted view, for an unrotated view.
double scaleOf(const BoardDrawing& view)
{
    // For a uniform scale s the 2 x 2 part has determinant s*s, so the square root gives s back; a
    // scale of 2 gives determinant 4 and returns 2. abs keeps sqrt defined should the transform
    // mirror.
    return std::sqrt(std::abs(view.transform().determinant()));
}

// Writes the global settings that the view listens to; textsFollowZoomAndSettings shows that the
// view reacts to these setters at once.
void setTextSettings(bool pins, bool names)
{
    Util::AppSettings()->setShowPinName(pins);
    Util::AppSettings()->setShowComponentName(names);
}

} // namespace

class BoardDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsAsConfigured();
    void softwareRenderers_data();
    void softwareRenderers();
    void zoomStepsStayWithinLimits_data();
    void zoomStepsStayWithinLimits();
    void softResetKeepsTheLevelAcrossResizes();
    void fitShowsTheWholeBoardCentred_data();
    void fitShowsTheWholeBoardCentred();
    void refitWhenZoomedInKeepsTheMiddle();
    void withoutFrameZoomResetDoesNothing();
    void zoomKeepsTheAnchorUnderTheMouse();
    void wheelSidewaysNeitherZoomsNorScrolls();

    void textRules_data();
    void textRules();
    void textsFollowZoomAndSettings_data();
    void textsFollowZoomAndSettings();
    void componentLabelOfTwentyPointsDependsOnTheTrigger();
    void textsOfTheNextBoardFollowTheRules();

    void quarterTurnsAndTheirReset();
    void quarterTurnsKeepWhatIsLookedAt_data();
    void quarterTurnsKeepWhatIsLookedAt();

    void clickTolerance_data();
    void clickTolerance();
    void hoverReportsOutlineChanges();
    void hoverIgnoresOutlinesHiddenByOpacity();
    void findOutlineItemTakesTheFirstOutline();
    void toolTipsComeFromTheRecords();

    void rightDragDependsOnModeAndTarget_data();
    void rightDragDependsOnModeAndTarget();
    void pendingRubberLineUntilNextDragOrNewBoard();

    void settingsReachTheView();
};

void BoardDrawingTest::initTestCase()
{
    // QSignalSpy needs the argument type registered at runtime to record it; without this, spies
    // on onSmartBoxItemCreate could not hold the start item.
    qRegisterMetaType<BoardGraphicsItem*>();
}

void BoardDrawingTest::init()
{
    // Runs before every test function and data row. Text settings, dark mode and antialiasing are
    // global and changed by several tests, so each row starts from names and pins off, light mode
    // and antialiasing on, which startsAsConfigured relies on.
    setTextSettings(false, false);
    Util::AppSettings()->setDarkMode(false);
    Util::AppSettings()->setAntialiasing(true);
}

void BoardDrawingTest::startsAsConfigured()
{
    Fixture f;
    BoardDrawing& view = f.view;
    QVERIFY(f.scene());
    QVERIFY(!f.scene()->parent());
    // The view's own brush, black, fills the margin outside the scene; the scene's background is
    // separate and follows dark mode (see settingsReachTheView).
    QCOMPARE(view.backgroundBrush().color(), QColor(Qt::black));
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    // Zoom steps pivot about the mouse position; the anchor tests depend on this.
    QCOMPARE(view.transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(view.renderHints().testFlag(QPainter::Antialiasing));
    QVERIFY(view.renderHints().testFlag(QPainter::SmoothPixmapTransform));
    QVERIFY(view.optimizationFlags().testFlag(QGraphicsView::DontSavePainterState));
    QVERIFY(view.testAttribute(Qt::WA_MouseTracking));
    // Before any frame is set the level is 1 and nothing is turned.
    QCOMPARE(view.currentZoomLevel(), 1.0);
    QCOMPARE(view.pendingRotation(), 0.0);
    QVERIFY(!view.frameItem());
    // The offscreen platform has no OpenGL without an X server; the view
    // must still work there.
    QCOMPARE(view.usesOpenGL(), qobject_cast<QOpenGLWidget*>(view.viewport()) != nullptr);
    // Without an X server the offscreen platform cannot give OpenGL, so the view must fall back to
    // a plain widget viewport there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && qEnvironmentVariableIsEmpty("DISPLAY"))
        QVERIFY(!view.usesOpenGL());
}

void BoardDrawingTest::softwareRenderers_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    // Processor-only renderers count as software, so the view uses raster drawing for them.
    QTest::newRow("Mesa llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("Mesa softpipe") << "softpipe" << true;
    QTest::newRow("Mesa swrast") << "Mesa X11 swrast" << true;
    QTest::newRow("Windows in a virtual machine")
        << "D3D12 (Microsoft Basic Render Driver)" << true;
    // An empty renderer string, as when the query fails, is also treated as software, so raster
    // drawing is the fallback.
    QTest::newRow("could not be asked") << "" << true;
    QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    QTest::newRow("AMD") << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"
                         << false;
    QTest::newRow("NVIDIA") << "NVIDIA GeForce GTX 1650/PCIe/SSE2" << false;
    // A virtual GPU that passes work to a host card counts as hardware even though it runs inside
    // a virtual machine.
    QTest::newRow("virtual GPU of a host card") << "virgl (NVIDIA GeForce RTX 3060)" << false;
}

void BoardDrawingTest::softwareRenderers()
{
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(BoardDrawing::isSoftwareRenderer(renderer), software);
}

void BoardDrawingTest::zoomStepsStayWithinLimits_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("level");
    // in/out: toolbar steps; L<m>: zoomLevel(m); W<dy>: wheel turn;
    // reset: zoomReset(true).
    QTest::newRow("one step in") << "in" << 1.127429248861093;
    QTest::newRow("out at the lower limit") << "out" << 1.0;
    // W50 gives 1.001^50 = 1.0513, and a step out would reach 0.9325, which the lower limit raises
    // to exactly 1.
    QTest::newRow("out ends exactly at 1") << "W50 out" << 1.0;
    QTest::newRow("in and out") << "in in out" << 1.127429248861093;
    // zoomLevel(m) with a frame refits and then applies m times one step: 10 x 1.12743 = 11.2743,
    // and the same again from level 10, so earlier levels do not accumulate.
    QTest::newRow("level 10") << "L10" << 11.27429248861093;
    QTest::newRow("level 20") << "L20" << 22.54858497722186;
    QTest::newRow("level 20 from level 10") << "L10 L20" << 22.54858497722186;
    // L26 gives 26 x 1.12743 = 29.31; one more step would be 33.05 and is capped at 30.
    QTest::newRow("level 26 then in hits 30") << "L26 in" << 30.0;
    QTest::newRow("in at 30 stays") << "L26 in in" << 30.0;
    QTest::newRow("level 27 clamps") << "L27" << 30.0;
    QTest::newRow("level 150 clamps") << "L150" << 30.0;
    // Levels of zero or below end at the lower limit of 1.
    QTest::newRow("level 0") << "L0" << 1.0;
    QTest::newRow("negative level") << "L-4" << 1.0;
    QTest::newRow("wheel notch in") << "W120" << 1.127429248861093;
    QTest::newRow("wheel notch out") << "L10 W-120" << 11.27429248861093 * 0.8869736180875035;
    QTest::newRow("wheel below 1") << "W-500" << 1.0;
    // W4000 would be 1.001^4000, about 54.6, and is capped at 30.
    QTest::newRow("wheel past 30") << "W4000" << 30.0;
    QTest::newRow("reset") << "L20 reset" << 1.0;
}

// Each step is applied in turn, and the limits and the scale-to-level match are checked after
// every one, so an overshoot that a later step would hide still fails.
void BoardDrawingTest::zoomStepsStayWithinLimits()
{
    QFETCH(QString, steps);
    QFETCH(double, level);
    Fixture f;
    f.addFrame(QRectF(0, 0, 1000, 800));
    // The fitted scale is the reference that currentZoomLevel is measured against.
    const double fitted = scaleOf(f.view);
    QVERIFY(fitted > 0.0);

    const QStringList list = steps.split(QLatin1Char(' '));
    for (const QString& step : list) {
        if (step == QLatin1String("in"))
            f.view.zoomIn();
        else if (step == QLatin1String("out"))
            f.view.zoomOut();
        else if (step == QLatin1String("reset"))
            f.view.zoomReset(true);
        else if (step.startsWith(QLatin1Char('L')))
            f.view.zoomLevel(step.mid(1).toInt());
        else if (step.startsWith(QLatin1Char('W')))
            f.wheel(QPoint(0, step.mid(1).toInt()));
        else
            QFAIL("unknown step");
        QVERIFY(f.view.currentZoomLevel() >= 1.0);
        QVERIFY(f.view.currentZoomLevel() <= 30.0);
        // The view's scale always matches the kept level.
        QCOMPARE(scaleOf(f.view) / fitted, f.view.currentZoomLevel());
    }
    QCOMPARE(f.view.currentZoomLevel(), level);
}

// A soft reset after a resize keeps the level the user had, 11.2743 from zoomLevel(10). The second
// half checks that this level, applied to a fresh fit in the new size, gives the expected scale.
void BoardDrawingTest::softResetKeepsTheLevelAcrossResizes()
{
    Fixture f;
    f.addFrame(QRectF(0, 0, 1000, 800));
    f.view.zoomLevel(10);
    f.view.resize(640, 480);
    f.view.zoomReset(false);
    const double level = f.view.currentZoomLevel();
    QCOMPARE(level, 11.27429248861093);

    // The same board fitted into the new size, then zoomed by the level.
    f.view.zoomReset(true);
    const double fitted = scaleOf(f.view);
    f.view.zoomLevel(10);
    QCOMPARE(scaleOf(f.view), fitted * level);
}

void BoardDrawingTest::fitShowsTheWholeBoardCentred_data()
{
    QTest::addColumn<QString>("steps");
    // move: the mouse goes to the view's top-left corner, taking the zoom
    // anchor there; in: a zoom step; turn: a quarter turn; resize: the view
    // gets another size; hard/soft: zoomReset(true/false).
    QTest::newRow("first fit") << "hard";
    // Each "move" leaves the zoom anchor at a corner, so a reset that still scaled about the mouse
    // would push the board off-centre.
    QTest::newRow("reset after zooming at a corner") << "move in in in hard";
    QTest::newRow("reset after the mouse left the board") << "in move hard";
    QTest::newRow("refit after a resize") << "move resize soft";
    QTest::newRow("reset of a turned board") << "move turn in hard";
}

// The board lies far from the scene's origin and the scene reaches well
// beyond it, as the board view's does: fitting must not drift towards
// where the mouse was.
void BoardDrawingTest::fitShowsTheWholeBoardCentred()
{
    // The scene reaches 20000 units beyond each side of the board, so scroll limits never pull the
    // view back into place; only a correct fit centres the board.
    QFETCH(QString, steps);
    Fixture f;
    const QRectF board(30000, 20000, 4000, 2500);
    f.scene()->setSceneRect(board.adjusted(-20000, -20000, 20000, 20000));
    f.addFrame(board);
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("move")) {
            // The jump from (3, 3) to (25, 20) is 22 + 17 pixels, far past the anchor threshold,
            // so the anchor moves to the view's corner.
            f.move(QPoint(3, 3));
            f.move(QPoint(25, 20)); // beyond the anchor's 10 pixels
        } else if (step == QLatin1String("in")) {
            f.view.zoomIn();
        } else if (step == QLatin1String("turn")) {
            f.view.rotateRight();
        } else if (step == QLatin1String("resize")) {
            f.view.resize(300, 500);
        } else if (step == QLatin1String("hard")) {
            f.view.zoomReset(true);
        } else if (step == QLatin1String("soft")) {
            f.view.zoomReset(false);
        } else {
            QFAIL("unknown step");
        }
    }
    // Every sequence ends in a reset, so the level must be back at 1.
    QCOMPARE(f.view.currentZoomLevel(), 1.0);
    // ViewFit::problem describes how the view fails to show the given rectangle; an empty string
    // means the fit passed.
    const QString problem = ViewFit::problem(f.view, f.view.frameItem()->sceneBoundingRect());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void BoardDrawingTest::refitWhenZoomedInKeepsTheMiddle()
{
    // At level 5 x 1.12743 = 5.64, the view is centred on a point off the board's middle while the
    // mouse sits near a corner. After a resize, a soft reset must keep that point within 5 pixels
    // of the viewport centre rather than drift towards the mouse.
    Fixture f;
    const QRectF board(30000, 20000, 4000, 2500);
    f.scene()->setSceneRect(board.adjusted(-20000, -20000, 20000, 20000));
    f.addFrame(board);
    f.view.zoomLevel(5);
    const QPointF target(31000, 21000);
    f.view.centerOn(target);
    f.move(QPoint(3, 3));
    f.move(QPoint(25, 20));
    f.view.resize(500, 380);
    f.view.zoomReset(false);
    const QPoint middle = f.view.viewport()->rect().center();
    QVERIFY2((f.at(target) - middle).manhattanLength() <= 5,
             qPrintable(QStringLiteral("%1,%2").arg(f.at(target).x()).arg(f.at(target).y())));
}

// Without a frame both kinds of reset keep the transform unchanged.
void BoardDrawingTest::withoutFrameZoomResetDoesNothing()
{
    Fixture f;
    f.scene()->addRect(0, 0, 100, 100);
    const QTransform before = f.view.transform();
    f.view.zoomReset(true);
    f.view.zoomReset(false);
    QCOMPARE(f.view.transform(), before);
    // zoomLevel then only applies its factor to the current level.
    f.view.zoomIn();
    f.view.zoomLevel(2);
    // 1.12743 from the step, times 2 x 1.12743 from zoomLevel(2), makes 2.5422, because without a
    // frame there is no refit first.
    QCOMPARE(f.view.currentZoomLevel(), 1.127429248861093 * 2 * 1.127429248861093);
}

void BoardDrawingTest::zoomKeepsTheAnchorUnderTheMouse()
{
    // The level is 3 x 1.12743 = 3.38; four more steps reach about 5.46, well below 30.
    Fixture f;
    f.addFrame(QRectF(0, 0, 1000, 1000));
    // Deep enough in that the scroll range never stops the view.
    f.view.zoomLevel(3);

    const QPoint anchor(250, 90);
    f.move(anchor);
    const QPointF anchored = f.view.mapToScene(anchor);
    // Moves within 10 pixels keep the anchor where it is.
    f.move(anchor + QPoint(6, 4));
    for (int i = 0; i < 4; ++i) {
        f.view.zoomIn();
        const QPoint now = f.at(anchored);
        QVERIFY2((now - anchor).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("anchor drifted to %1,%2").arg(now.x()).arg(now.y())));
    }

    // A move of more than 10 pixels takes a new anchor.
    const QPoint second(120, 200);
    // This jump is well past the threshold, so zooming out must pivot about the new point instead.
    f.move(second);
    const QPointF secondScene = f.view.mapToScene(second);
    f.view.zoomOut();
    QVERIFY((f.at(secondScene) - second).manhattanLength() <= 2);
}

void BoardDrawingTest::wheelSidewaysNeitherZoomsNorScrolls()
{
    Fixture f;
    f.addFrame(QRectF(0, 0, 1000, 800));
    f.view.zoomLevel(10);
    const QTransform before = f.view.transform();
    const int h = f.view.horizontalScrollBar()->value();
    const int v = f.view.verticalScrollBar()->value();
    // Both turns are mostly sideways; the second also has a vertical 100, and still neither the
    // level, the transform nor either scroll bar may change.
    f.wheel(QPoint(120, 0));
    f.wheel(QPoint(-240, 100));
    QCOMPARE(f.view.currentZoomLevel(), 11.27429248861093);
    QCOMPARE(f.view.transform(), before);
    QCOMPARE(f.view.horizontalScrollBar()->value(), h);
    QCOMPARE(f.view.verticalScrollBar()->value(), v);
}

void BoardDrawingTest::textRules_data()
{
    // pinText picks pinTextShown; otherwise componentNameShown is asked under both triggers.
    QTest::addColumn<bool>("pinText"); // else a component name
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("shownOnZoom");
    QTest::addColumn<bool>("shownOnSettingChange");

    // Pin text needs the setting and a level above 5: hidden at exactly 5, shown at 5.01.
    QTest::newRow("pin at 5") << true << 0.0 << 5.0 << true << false << false;
    QTest::newRow("pin at 5.01") << true << 0.0 << 5.01 << true << true << true;
    QTest::newRow("pin at 30") << true << 0.0 << 30.0 << true << true << true;
    QTest::newRow("pin setting off") << true << 0.0 << 30.0 << false << false << false;

    // Names above 20 points are shown for levels from 2 up to just below 5: hidden at 1.5 and 5,
    // shown at 2 and 4.99.
    QTest::newRow("25pt at 1.5") << false << 25.0 << 1.5 << true << false << false;
    QTest::newRow("25pt at 2") << false << 25.0 << 2.0 << true << true << true;
    QTest::newRow("25pt at 4.99") << false << 25.0 << 4.99 << true << true << true;
    QTest::newRow("25pt at 5") << false << 25.0 << 5.0 << true << false << false;
    QTest::newRow("25pt setting off") << false << 25.0 << 2.0 << false << false << false;
    // Names below 20 points are shown from above level 3 upward: hidden at 2 and 3, shown at 4 and
    // 30.
    QTest::newRow("10pt at 2") << false << 10.0 << 2.0 << true << false << false;
    QTest::newRow("10pt at 3") << false << 10.0 << 3.0 << true << false << false;
    QTest::newRow("10pt at 4") << false << 10.0 << 4.0 << true << true << true;
    QTest::newRow("10pt at 30") << false << 10.0 << 30.0 << true << true << true;
    QTest::newRow("10pt setting off") << false << 10.0 << 30.0 << false << false << false;
    // Exactly 20 points: small while zooming, big when the setting changes.
    QTest::newRow("20pt at 2") << false << 20.0 << 2.0 << true << false << true;
    QTest::newRow("20pt at 10") << false << 20.0 << 10.0 << true << true << false;
    QTest::newRow("20.5pt at 2") << false << 20.5 << 2.0 << true << true << true;
}

void BoardDrawingTest::textRules()
{
    QFETCH(bool, pinText);
    QFETCH(double, pointSize);
    QFETCH(double, level);
    QFETCH(bool, setting);
    QFETCH(bool, shownOnZoom);
    QFETCH(bool, shownOnSettingChange);
    using Rule = BoardDrawing::NameRule;
    if (pinText) {
        // Pin text has no trigger argument, so both expected columns must agree for pin rows.
        QCOMPARE(BoardDrawing::pinTextShown(level, setting), shownOnZoom);
        QCOMPARE(BoardDrawing::pinTextShown(level, setting), shownOnSettingChange);
    } else {
        QCOMPARE(BoardDrawing::componentNameShown(pointSize, level, setting, Rule::Zoom),
                 shownOnZoom);
        QCOMPARE(BoardDrawing::componentNameShown(pointSize, level, setting, Rule::SettingChange),
                 shownOnSettingChange);
    }
}

void BoardDrawingTest::textsFollowZoomAndSettings_data()
{
    // pins and names are the initial settings; steps are applied after the fit.
    QTest::addColumn<bool>("pins");
    QTest::addColumn<bool>("names");
    QTest::addColumn<QString>("steps");
    // pin label, net label, 25pt name, 10pt name
    QTest::addColumn<QString>("shown");

    // 1.001^694 = 2.0005, ^1387 = 3.998, ^1610 = 4.9989, ^1611 = 5.0039
    QTest::newRow("fitted") << true << true << ""
                            << "----";
    // The first "+" is the 25-point name, shown from level 2 up; the 10-point name joins at level
    // 4.
    QTest::newRow("level 2") << true << true << "W694"
                             << "--+-";
    QTest::newRow("level 4") << true << true << "W1387"
                             << "--++";
    QTest::newRow("just below 5") << true << true << "W1610"
                                  << "--++";
    // Above 5 the pin and net labels appear and the 25-point name drops out.
    QTest::newRow("just above 5") << true << true << "W1611"
                                  << "++-+";
    QTest::newRow("level 30") << true << true << "L150"
                              << "++-+";
    // The net label follows the pin setting, so both disappear together.
    QTest::newRow("pins off at 30") << false << true << "L150"
                                    << "---+";
    QTest::newRow("names off at 2") << true << false << "W694"
                                    << "----";
    // W-4000 from level 30 falls to the lower limit of 1, where every text is hidden again.
    QTest::newRow("back out to 1") << true << true << "L150 W-4000"
                                   << "----";
    QTest::newRow("pins switched off") << true << true << "L150 pins-off"
                                       << "---+";
    QTest::newRow("names switched off") << true << true << "L150 names-off"
                                        << "++--";
    // Switching names on at level 2 uses the setting-change rule, which shows the 25-point name.
    QTest::newRow("names switched on") << true << false << "W694 names-on"
                                       << "--+-";
}

void BoardDrawingTest::textsFollowZoomAndSettings()
{
    QFETCH(bool, pins);
    QFETCH(bool, names);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    // Settings are applied before the Fixture exists, so the view starts out with them.
    setTextSettings(pins, names);

    Fixture f;
    QGraphicsScene* scene = f.scene();
    const QRectF r(10, 10, 5, 5);
    QList<BoardGraphicsItem*> texts;
    texts << f.board.add(scene, Text, r, 3, QString(), 0.0, 5.0); // pin number
    texts << f.board.add(scene, Text, r, 5, QString(), 0.0, 5.0); // net name
    texts << f.board.add(scene, Text, r, 2, QString(), 25.0, 5.0); // big name
    texts << f.board.add(scene, Text, r, 2, QString(), 10.0, 5.0); // small name
    // All four start hidden, so any text found visible was made so by the view.
    for (BoardGraphicsItem* text : qAsConst(texts))
        text->setVisible(false);
    // Value markers are the main window's to show and hide.
    BoardGraphicsItem* shownMarker = f.board.add(scene, Text, r, 4, QString(), 10.0, 13.0);
    BoardGraphicsItem* hiddenMarker = f.board.add(scene, Text, r, 4, QString(), 10.0, 13.0);
    hiddenMarker->setVisible(false);
    // Pads are not texts, whatever their record says.
    BoardGraphicsItem* pad = f.board.add(scene, Rect, QRectF(0, 0, 5, 5), 3);
    // The frame comes after the items because its fit is the first zoom, and that zoom applies the
    // text rules and opacities to everything already in the scene.
    f.addFrame(QRectF(0, 0, 1000, 800));

    // SkipEmptyParts turns the "fitted" row's empty string into no steps at all.
    const QStringList list = steps.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& step : list) {
        if (step.startsWith(QLatin1Char('L')))
            f.view.zoomLevel(step.mid(1).toInt());
        else if (step.startsWith(QLatin1Char('W')))
            f.wheel(QPoint(0, step.mid(1).toInt()));
        else if (step == QLatin1String("pins-off"))
            Util::AppSettings()->setShowPinName(false);
        else if (step == QLatin1String("names-off"))
            Util::AppSettings()->setShowComponentName(false);
        else if (step == QLatin1String("names-on"))
            Util::AppSettings()->setShowComponentName(true);
    }

    // Character i of shown gives the expected visibility of text i, in the order the texts were
    // added.
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(texts.at(i)->isVisible() == (shown.at(i) == QLatin1Char('+')),
                 qPrintable(QStringLiteral("text %1").arg(i)));
    // Every zoom step (the fit is one) leaves component labels at 0.7.
    QCOMPARE(texts.at(2)->opacity(), 0.7);
    QCOMPARE(texts.at(3)->opacity(), 0.7);
    // Only component labels are dimmed; the pin label keeps full opacity.
    QCOMPARE(texts.at(0)->opacity(), 1.0);
    // Value markers keep whatever visibility they were given, here one shown and one hidden.
    QVERIFY(shownMarker->isVisible());
    QVERIFY(!hiddenMarker->isVisible());
    // The pad shares the pin label's record number yet is left untouched, because its type is not
    // text.
    QCOMPARE(pad->opacity(), 1.0);
}

void BoardDrawingTest::componentLabelOfTwentyPointsDependsOnTheTrigger()
{
    // Names start on, so only the trigger decides for this 20-point label.
    setTextSettings(false, true);
    Fixture f;
    BoardGraphicsItem* label = f.board.add(f.scene(), Text, QRectF(0, 0, 5, 5), 2, QString(), 20.0);
    f.addFrame(QRectF(0, 0, 1000, 800));
    // 1.001^694 = 2.0005: the Zoom rule treats 20 points as small, so the label stays hidden.
    f.wheel(QPoint(0, 694)); // level 2
    QVERIFY(!label->isVisible());
    // The setting is already on; setting it again still counts as a setting change, and under that
    // rule the label is shown.
    Util::AppSettings()->setShowComponentName(true);
    QVERIFY(label->isVisible());
    // A zoom by factor 1 changes no scale but is still a zoom trigger, so the Zoom rule hides the
    // label again.
    f.view.zoom(1.0);
    QVERIFY(!label->isVisible());
}

void BoardDrawingTest::textsOfTheNextBoardFollowTheRules()
{
    setTextSettings(true, true);
    Fixture f;
    f.board.add(f.scene(), Text, QRectF(0, 0, 5, 5), 3);
    f.addFrame(QRectF(0, 0, 1000, 800));
    f.view.zoomLevel(10);

    // The board view's load: clear, new scene, init, items, frame, fit.
    QGraphicsScene* old = f.view.scene();
    old->clear();
    f.view.setScene(new QGraphicsScene());
    delete old;
    // init() clears the frame, level and turns left from the previous board (see
    // quarterTurnsAndTheirReset); the items and the new frame come after it.
    f.view.init();
    BoardGraphicsItem* pin = f.board.add(f.scene(), Text, QRectF(0, 0, 5, 5), 3);
    BoardGraphicsItem* name = f.board.add(f.scene(), Text, QRectF(0, 0, 5, 5), 2, QString(), 10.0);
    pin->setVisible(false);
    name->setVisible(false);
    f.addFrame(QRectF(0, 0, 1000, 800));
    // The new board's fit leaves the level at 1, so the pin text stays hidden even though the last
    // board ended at level 11.27.
    QVERIFY(!pin->isVisible());

    // 10 x 1.12743 = 11.27 is above 5 for the pin and above 4 for the 10-point name, so both show
    // on the new scene.
    f.view.zoomLevel(10);
    QVERIFY(pin->isVisible());
    QVERIFY(name->isVisible());
    QCOMPARE(name->opacity(), 0.7);
    // Settings still reach the new scene's texts after the swap.
    Util::AppSettings()->setShowPinName(false);
    QVERIFY(!pin->isVisible());
    Util::AppSettings()->setShowComponentName(false);
    QVERIFY(!name->isVisible());
}

void BoardDrawingTest::quarterTurnsAndTheirReset()
{
    Fixture f;
    f.addFrame(QRectF(0, 0, 1000, 800));
    f.view.zoomIn();
    const QTransform start = f.view.transform();
    // Compares only the 2 x 2 part, rotation and scale; translation changes with scrolling and is
    // left out.
    const auto same = [](const QTransform& a, const QTransform& b) {
        const double eps = 1e-9;
        return std::abs(a.m11() - b.m11()) < eps && std::abs(a.m12() - b.m12()) < eps
               && std::abs(a.m21() - b.m21()) < eps && std::abs(a.m22() - b.m22()) < eps;
    };

    f.view.rotateLeft();
    // A left turn counts +90 and a right turn -90.
    QCOMPARE(f.view.pendingRotation(), 90.0);
    QVERIFY(same(f.view.transform(), QTransform(start).rotate(-90)));
    // On screen a left turn moves the scene's +x axis up.
    QVERIFY(f.view.transform().map(QPointF(1, 0)).y() < 0);

    f.view.rotateRight();
    f.view.rotateRight();
    f.view.rotateRight();
    // One left and three rights make 90 - 270 = -180, kept as -180 rather than wrapped to 180.
    QCOMPARE(f.view.pendingRotation(), -180.0);
    QVERIFY(same(f.view.transform(), QTransform(start).rotate(180)));
    // Zooming keeps working and keeps the level while turned.
    f.view.zoomIn();
    // The level is 1.12743 squared, each step multiplying by one step factor even while turned.
    QCOMPARE(f.view.currentZoomLevel(), 1.127429248861093 * 1.127429248861093);

    f.view.rotationReset();
    QCOMPARE(f.view.pendingRotation(), 0.0);
    // The reset only undoes the turns; the scale from both zoom steps stays.
    QVERIFY(
        same(f.view.transform(), QTransform(start).scale(1.127429248861093, 1.127429248861093)));
    // A second reset with nothing pending changes nothing.
    f.view.rotationReset();
    QCOMPARE(f.view.pendingRotation(), 0.0);

    // A new board undoes the turns too.
    f.view.rotateLeft();
    const QTransform turned = f.view.transform();
    // init() turns back the pending 90 degrees but keeps the scale, while reporting level 1 and no
    // frame.
    f.view.init();
    QCOMPARE(f.view.pendingRotation(), 0.0);
    QVERIFY(same(f.view.transform(), QTransform(turned).rotate(90)));
    QCOMPARE(f.view.currentZoomLevel(), 1.0);
    QVERIFY(!f.view.frameItem());
}

void BoardDrawingTest::clickTolerance_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("click");
    // A press and release count as a click when the move is at most 5 in Manhattan length: (3, 2)
    // and (-5, 0) are 5, while (3, 3) and (0, -6) are 6.
    QTest::newRow("left still") << int(Qt::LeftButton) << QPoint(0, 0) << true;
    QTest::newRow("left 3,2") << int(Qt::LeftButton) << QPoint(3, 2) << true;
    QTest::newRow("left 3,3") << int(Qt::LeftButton) << QPoint(3, 3) << false;
    QTest::newRow("left -5,0") << int(Qt::LeftButton) << QPoint(-5, 0) << true;
    QTest::newRow("left 0,-6") << int(Qt::LeftButton) << QPoint(0, -6) << false;
    QTest::newRow("right 3,2") << int(Qt::RightButton) << QPoint(3, 2) << true;
    QTest::newRow("right -3,-3") << int(Qt::RightButton) << QPoint(-3, -3) << false;
    // The middle button never yields a click signal, even without moving.
    QTest::newRow("middle still") << int(Qt::MiddleButton) << QPoint(0, 0) << false;
}

void BoardDrawingTest::clickTolerance()
{
    QFETCH(int, button);
    QFETCH(QPoint, offset);
    QFETCH(bool, click);
    Fixture f;
    f.board.add(f.scene(), Rect, QRectF(0, 0, 100, 100));
    f.addFrame(QRectF(0, 0, 400, 300));
    QSignalSpy left(&f.view, &BoardDrawing::onMouseLeftClick);
    QSignalSpy right(&f.view, &BoardDrawing::onMouseRightClick);

    const auto b = Qt::MouseButton(button);
    const QPoint start(150, 120);
    // Press, one held move and release at the same offset, as a small drag would produce.
    f.press(start, b);
    f.move(start + offset, b);
    f.release(start + offset, b);

    QSignalSpy& expected = b == Qt::RightButton ? right : left;
    QSignalSpy& other = b == Qt::RightButton ? left : right;
    QCOMPARE(expected.count(), click ? 1 : 0);
    QCOMPARE(other.count(), 0);
    if (click)
        QCOMPARE(expected.first().first().toPoint(), start + offset);
    // The hand-drag mode changes the cursor during a drag; after release it must be back to the
    // arrow.
    QCOMPARE(f.view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

void BoardDrawingTest::hoverReportsOutlineChanges()
{
    Fixture f;
    QGraphicsScene* scene = f.scene();
    // U1 and U2 are adjacent outlines at z 7, and the pad at z 8 is drawn over U1.
    f.board.add(scene, Outline, QRectF(0, 0, 100, 100), 3, QStringLiteral("U1"), 0.0, 7.0);
    f.board.add(scene, Outline, QRectF(100, 0, 100, 100), 3, QStringLiteral("U2"), 0.0, 7.0);
    // A pad drawn over U1: the outline below is still what hovering reports.
    f.board.add(scene, Rect, QRectF(40, 40, 20, 20), 3, QStringLiteral("pad"), 0.0, 8.0);
    f.addFrame(QRectF(0, 0, 400, 300));

    QSignalSpy hover(&f.view, &BoardDrawing::onHoverItemChange);
    QSignalSpy position(&f.view, &BoardDrawing::onMousePositionChanged);
    struct Step {
        QPointF scenePoint;
        QStringList emitted;
    };
    // Each step lists the names emitted by that single move. An empty list means no signal; an
    // empty QString means hovering left all outlines.
    const QList<Step> steps = {
        {{300, 250}, {}},
        {{50, 50}, {QStringLiteral("U1")}},
        {{60, 70}, {}},
        {{150, 50}, {}}, // straight onto U2: reported one move later
        {{160, 50}, {QStringLiteral("U2")}},
        {{170, 55}, {}},
        {{300, 250}, {QString()}},
        {{310, 260}, {}},
        {{20, 20}, {QStringLiteral("U1")}},
    };
    int moves = 0;
    for (const Step& step : steps) {
        hover.clear();
        const QPoint p = f.at(step.scenePoint);
        f.move(p);
        ++moves;
        QStringList emitted;
        for (const QList<QVariant>& args : qAsConst(hover))
            emitted << args.first().toString();
        QCOMPARE(emitted, step.emitted);
        // The position signal fires on every move, and carries the scene point of that move.
        QCOMPARE(position.count(), moves);
        QCOMPARE(position.last().first().toPointF(), f.view.mapToScene(p));
    }
}

void BoardDrawingTest::hoverIgnoresOutlinesHiddenByOpacity()
{
    Fixture f;
    BoardGraphicsItem* outline =
        f.board.add(f.scene(), Outline, QRectF(0, 0, 100, 100), 3, QStringLiteral("U7"), 0.0, 7.0);
    // hide() on a board item keeps Qt visibility, as isVisible() confirms; such an outline must
    // still be ignored by hovering.
    outline->hide();
    QVERIFY(outline->isVisible());
    f.addFrame(QRectF(0, 0, 400, 300));
    QSignalSpy hover(&f.view, &BoardDrawing::onHoverItemChange);

    f.move(f.at({50, 50}));
    f.move(f.at({300, 250}));
    f.move(f.at({55, 50}));
    // Three moves over, off and back onto the hidden outline produce no hover report.
    QCOMPARE(hover.count(), 0);

    outline->show();
    f.move(f.at({50, 50}));
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.first().first().toString(), QStringLiteral("U7"));
}

void BoardDrawingTest::toolTipsComeFromTheRecords()
{
    Fixture f;
    QGraphicsScene* scene = f.scene();
    BoardGraphicsItem* outline =
        f.board.add(scene, Outline, QRectF(0, 0, 200, 200), 3, QStringLiteral("U1"), 0.0, 7.0);
    // The outline's tip is stored with Qt's own setToolTip.
    outline->setToolTip(QStringLiteral("U1"));
    BoardGraphicsItem* pad =
        f.board.add(scene, Rect, QRectF(40, 40, 20, 20), 3, QStringLiteral("U1-7"), 0.0, 8.0);
    pad->boardItem()->netName = QStringLiteral("PP_1V8");
    // The pad's tip comes from its record, after setting a net name so the text can be recognised.
    pad->boardItem()->setTooltipFromName();
    // A pad without a tip of its own lets the outline below show through.
    BoardGraphicsItem* bare =
        f.board.add(scene, Rect, QRectF(120, 120, 20, 20), 3, QStringLiteral("TP1"), 0.0, 8.0);
    QVERIFY(bare->toolTip().isEmpty());
    // Any other item keeps the tip Qt stores for it.
    auto* other = scene->addRect(QRectF(300, 200, 20, 20));
    other->setZValue(9.0);
    other->setToolTip(QStringLiteral("plain"));
    f.addFrame(QRectF(0, 0, 400, 300));

    // Called through the base class, toolTip() shows that nothing is stored on the item itself;
    // the board item's own toolTip() builds the text from the record.
    QVERIFY(static_cast<QGraphicsItem*>(pad)->toolTip().isEmpty()); // nothing stored per pad
    const QString padTip = pad->boardItem()->tooltipHtml();
    QVERIFY(padTip.contains(QLatin1String("PP_1V8")));
    QCOMPARE(pad->toolTip(), padTip);

    const auto help = [&](const QPointF& scenePoint) {
        const QPoint p = f.at(scenePoint);
        // A real help event through the viewport exercises the view's own lookup rather than the
        // items' tips directly.
        QHelpEvent event(QEvent::ToolTip, p, f.view.viewport()->mapToGlobal(p));
        QApplication::sendEvent(f.view.viewport(), &event);
        // A help event nothing answers is passed on, not taken.
        return event.isAccepted() ? QToolTip::text() : QString();
    };
    QCOMPARE(help({50, 50}), padTip);
    // (130, 130) lies on the bare pad, which has no tip, so the U1 outline below shows through.
    QCOMPARE(help({130, 130}), QStringLiteral("U1"));
    QCOMPARE(help({10, 10}), QStringLiteral("U1"));
    QCOMPARE(help({310, 210}), QStringLiteral("plain"));
    // (250, 100) is outside every item, so the event is not accepted and the lambda returns an
    // empty string.
    QCOMPARE(help({250, 100}), QString());
    pad->hide(); // hidden by opacity: no tip from it
    // After hide() the pad gives no tip, and U1 shows through again.
    QCOMPARE(help({50, 50}), QStringLiteral("U1"));
}

void BoardDrawingTest::findOutlineItemTakesTheFirstOutline()
{
    TestBoard board;
    QGraphicsScene scene;
    auto* plain = scene.addRect(0, 0, 1, 1);
    BoardGraphicsItem* text = board.add(&scene, Text, QRectF(0, 0, 1, 1));
    BoardGraphicsItem* pad = board.add(&scene, Rect, QRectF(0, 0, 1, 1));
    BoardGraphicsItem* first =
        board.add(&scene, BoardGraphicsItem::PolygonalOutlineType, QRectF(0, 0, 1, 1));
    BoardGraphicsItem* second = board.add(&scene, Outline, QRectF(0, 0, 1, 1));
    // An empty list and a list without outlines both give null.
    QCOMPARE(BoardDrawing::findOutlineItem({}), nullptr);
    QCOMPARE(BoardDrawing::findOutlineItem({plain, text, pad}), nullptr);
    // List order decides, not z: the polygonal outline comes first here and is taken.
    QCOMPARE(BoardDrawing::findOutlineItem({plain, text, first, second}), first);
    QCOMPARE(BoardDrawing::findOutlineItem({second, first}), second);
}

void BoardDrawingTest::rightDragDependsOnModeAndTarget_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<bool>("line");

    // Scene points inside, in turn: the pad, the label over the second pad, the U1 outline with
    // its text, the value marker, bare board, and the ring.
    const QPointF pad(125, 125), label(325, 225), outlineOnly(320, 120), marker(125, 225),
        empty(220, 40), ring(30, 30);
    // Mode 0 never draws a rubber line, even on a pad.
    QTest::newRow("normal, pad") << 0 << pad << false;
    QTest::newRow("create, pad") << 1 << pad << true;
    QTest::newRow("edit, pad") << 2 << pad << true;
    // Rings start a line like pads do.
    QTest::newRow("create, ring") << 1 << ring << true;
    // A SmartBox label on top blocks the pad under it.
    QTest::newRow("create, label over pad") << 1 << label << false;
    QTest::newRow("edit, outline and text") << 2 << outlineOnly << false;
    // The value marker, with record number 4, is not a valid start, even though it is a Rect like
    // a pad.
    QTest::newRow("create, value marker") << 1 << marker << false;
    QTest::newRow("create, empty") << 1 << empty << false;
}

void BoardDrawingTest::rightDragDependsOnModeAndTarget()
{
    QFETCH(int, mode);
    QFETCH(QPointF, press);
    QFETCH(bool, line);
    Fixture f;
    // A new view starts with SmartBox off; the data's mode number is cast straight to the enum.
    QCOMPARE(f.view.smartBoxMode(), SmartBoxMode::Off);
    f.view.setSmartBoxMode(SmartBoxMode(mode));
    QGraphicsScene* scene = f.scene();
    BoardGraphicsItem* pad = f.board.add(scene, Rect, QRectF(100, 100, 50, 50));
    BoardGraphicsItem* ring =
        f.board.add(scene, BoardGraphicsItem::RingType, QRectF(20, 20, 20, 20));
    f.board.add(scene, Rect, QRectF(100, 200, 50, 50), 4); // value marker
    f.board.add(scene, Rect, QRectF(300, 200, 50, 50)); // pad under a label
    auto* label = new FakeSmartBoxLabel(QRectF(290, 190, 70, 70));
    // z 24 places the label above the pad so it is what the press hits first.
    label->setZValue(24.0);
    scene->addItem(label);
    f.board.add(scene, Outline, QRectF(300, 100, 80, 80), 3, QStringLiteral("U1"), 0.0, 7.0);
    f.board.add(scene, Text, QRectF(310, 110, 20, 20), 2, QString(), 10.0, 5.0)->setVisible(true);
    f.addFrame(QRectF(0, 0, 400, 300));

    QSignalSpy create(&f.view, &BoardDrawing::onSmartBoxItemCreate);
    QSignalSpy right(&f.view, &BoardDrawing::onMouseRightClick);
    const QPoint start = f.at(press);
    f.press(start, Qt::RightButton);
    // The line appears on the press itself, before any move.
    QCOMPARE(f.lines().size(), line ? 1 : 0);
    if (line) {
        QGraphicsLineItem* rubber = f.lines().first();
        QCOMPARE(rubber->zValue(), 99.0);
        QCOMPARE(rubber->pen().color(), QColor(Qt::red));
        QCOMPARE(rubber->pen().widthF(), 2.0);
        // The line starts at the press point in scene coordinates.
        QCOMPARE(rubber->line().p1(), f.view.mapToScene(start));
    }

    const QPoint end = start + QPoint(40, 30);
    // Two held moves; the line's end must follow the last one.
    f.move(start + QPoint(20, 10), Qt::RightButton);
    f.move(end, Qt::RightButton);
    if (line)
        QCOMPARE(f.lines().first()->line().p2(), f.view.mapToScene(end));
    f.release(end, Qt::RightButton);

    // A move of (40, 30), Manhattan 70, is far beyond the click tolerance, so no right click is
    // reported in any row.
    QCOMPARE(right.count(), 0);
    // Release always removes the line, whether or not a create signal follows.
    QCOMPARE(f.lines().size(), 0);
    QCOMPARE(create.count(), line ? 1 : 0);
    if (line) {
        // The create signal carries the release point in scene coordinates and the item the drag
        // started on.
        QCOMPARE(create.first().at(0).toPointF(), f.view.mapToScene(end));
        auto* startItem = create.first().at(1).value<BoardGraphicsItem*>();
        QCOMPARE(startItem, press == QPointF(30, 30) ? static_cast<BoardGraphicsItem*>(ring)
                                                     : static_cast<BoardGraphicsItem*>(pad));
    }
}

void BoardDrawingTest::pendingRubberLineUntilNextDragOrNewBoard()
{
    Fixture f;
    f.view.setSmartBoxMode(SmartBoxMode::Create);
    BoardGraphicsItem* first = f.board.add(f.scene(), Rect, QRectF(100, 100, 50, 50));
    f.board.add(f.scene(), Rect, QRectF(250, 100, 50, 50));
    f.addFrame(QRectF(0, 0, 400, 300));
    QSignalSpy create(&f.view, &BoardDrawing::onSmartBoxItemCreate);
    QSignalSpy right(&f.view, &BoardDrawing::onMouseRightClick);

    const QPoint onFirst = f.at({125, 125});
    f.press(onFirst, Qt::RightButton);
    // A right click without moving leaves the line pending and still reports a right click.
    f.release(onFirst, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(f.lines().size(), 1);

    // Still pending: follows the mouse without a button.
    const QPoint away = f.at({200, 60});
    f.move(away);
    // Without any button held, the pending line's end follows the mouse.
    QCOMPARE(f.lines().first()->line().p2(), f.view.mapToScene(away));

    // A press on another pad starts no second line; its drag drops the first.
    const QPoint onSecond = f.at({275, 125});
    f.press(onSecond, Qt::RightButton);
    // The press on the second pad reuses the pending line instead of adding one.
    QCOMPARE(f.lines().size(), 1);
    const QPoint drop = onSecond + QPoint(0, 40);
    f.move(drop, Qt::RightButton);
    f.release(drop, Qt::RightButton);
    QCOMPARE(f.lines().size(), 0);
    QCOMPARE(create.count(), 1);
    // The create signal still names the first pad as the start, and the drop point as the end.
    QCOMPARE(create.first().at(1).value<BoardGraphicsItem*>(), first);
    QCOMPARE(create.first().at(0).toPointF(), f.view.mapToScene(drop));

    // A new board drops a pending line with its scene.
    f.press(onFirst, Qt::RightButton);
    f.release(onFirst, Qt::RightButton);
    // A fresh click leaves a new pending line in the old scene.
    QCOMPARE(f.lines().size(), 1);
    QGraphicsScene* old = f.view.scene();
    // Clearing and deleting the old scene destroys that line. After init() the view must no longer
    // treat it as pending, or the press on the new pad could not start a fresh line.
    old->clear();
    f.view.setScene(new QGraphicsScene());
    delete old;
    f.view.init();
    BoardGraphicsItem* pad = f.board.add(f.scene(), Rect, QRectF(100, 100, 50, 50));
    f.addFrame(QRectF(0, 0, 400, 300));
    f.move(f.at({10, 10}));
    const QPoint onPad = f.at({125, 125});
    f.press(onPad, Qt::RightButton);
    QCOMPARE(f.lines().size(), 1);
    f.move(onPad + QPoint(30, 0), Qt::RightButton);
    f.release(onPad + QPoint(30, 0), Qt::RightButton);
    QCOMPARE(create.count(), 2);
    // The second create names the new board's pad as the start.
    QCOMPARE(create.last().at(1).value<BoardGraphicsItem*>(), pad);
}

void BoardDrawingTest::settingsReachTheView()
{
    Fixture f;
    Util::AppSettings()->setDarkMode(true);
    // Dark mode sets the scene's background, not the view's margin brush, which stays black.
    QCOMPARE(f.scene()->backgroundBrush().color(), BoardDrawing::kDarkModeBackground);
    QCOMPARE(BoardDrawing::kDarkModeBackground, QColor(0x22, 0x2b, 0x35));
    Util::AppSettings()->setDarkMode(false);
    // Light mode gives the scene a white background.
    QCOMPARE(f.scene()->backgroundBrush().color(), QColor(Qt::white));

    // A new board's scene takes the dark background at init().
    Util::AppSettings()->setDarkMode(true);
    QGraphicsScene* old = f.view.scene();
    f.view.setScene(new QGraphicsScene());
    delete old;
    // A freshly set scene has no background brush at all until init() applies the current mode.
    QCOMPARE(f.scene()->backgroundBrush().style(), Qt::NoBrush);
    f.view.init();
    QCOMPARE(f.scene()->backgroundBrush().color(), BoardDrawing::kDarkModeBackground);

    // With antialiasing off, the shape hint stays on; only text antialiasing and smooth pixmap
    // scaling are switched off.
    Util::AppSettings()->setAntialiasing(false);
    QVERIFY(f.view.renderHints().testFlag(QPainter::Antialiasing));
    QVERIFY(!f.view.renderHints().testFlag(QPainter::TextAntialiasing));
    QVERIFY(!f.view.renderHints().testFlag(QPainter::SmoothPixmapTransform));
    Util::AppSettings()->setAntialiasing(true);
    QVERIFY(f.view.renderHints().testFlag(QPainter::TextAntialiasing));
    QVERIFY(f.view.renderHints().testFlag(QPainter::SmoothPixmapTransform));
}

void BoardDrawingTest::quarterTurnsKeepWhatIsLookedAt_data()
{
    // in: a zoom step about the mouse, which is at the board's top-left
    // part; turn/back: a quarter turn right/left; undo: the rotation reset;
    // hard: zoomReset(true).
    QTest::addColumn<QString>("steps");
    QTest::newRow("turned") << "turn";
    QTest::newRow("zoomed in off the middle, turned") << "in in in turn";
    QTest::newRow("zoomed in, turned twice") << "in in in in turn turn";
    QTest::newRow("zoomed in, turned back") << "in in in back";
    // "hard" refits while turned; "undo" must then keep the middle of the refitted view in place.
    QTest::newRow("turned, fitted, turned back") << "turn hard undo";
    QTest::newRow("turned, zoomed in, turned back") << "turn in in in undo";
}

// A tall phone board in a wide view, in a scene that reaches only a margin
// beyond the board, as the board view's does: a quarter turn from the
// toolbar (the mouse is not over the view) turns the board about the
// middle of the view and leaves there what was there.
void BoardDrawingTest::quarterTurnsKeepWhatIsLookedAt()
{
    QFETCH(QString, steps);
    Fixture f;
    // A 700 x 300 view and a board of 6000 x 13600, with a scene margin of 1360 on each side, so
    // scroll limits are close and could pull the view off the turned point.
    f.view.resize(700, 300);
    const QRectF board(0, 0, 6000, 13600);
    f.scene()->setSceneRect(board.adjusted(-1360, -1360, 1360, 1360));
    f.addFrame(board);
    f.move(QPoint(3, 3));
    // The mouse rests over the board's upper-left part, so zoom steps pivot there. Turns must
    // ignore it and pivot about the viewport centre instead.
    f.move(f.at(QPointF(1500, 2500)));
    const QPoint middle = f.view.viewport()->rect().center();
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        // Taken before each step, so each step is judged on its own against what was in the middle
        // just before it.
        const QPointF lookedAt = f.view.mapToScene(middle);
        // Zoom steps and refits are expected to move the middle; they only set up the next turn.
        if (step == QLatin1String("in")) {
            f.view.zoomIn();
            continue;
        }
        if (step == QLatin1String("hard")) {
            f.view.zoomReset(true);
            continue;
        }
        if (step == QLatin1String("turn"))
            f.view.rotateRight();
        else if (step == QLatin1String("back"))
            f.view.rotateLeft();
        else if (step == QLatin1String("undo"))
            f.view.rotationReset();
        else
            QFAIL("unknown step");
        const QPoint now = f.at(lookedAt);
        // Up to 3 pixels of drift are allowed for rounding and the clamping of scroll positions.
        QVERIFY2((now - middle).manhattanLength() <= 3,
                 qPrintable(QStringLiteral("after %1: %2,%3 went to %4,%5 of a %6x%7 viewport")
                                .arg(step)
                                .arg(lookedAt.x())
                                .arg(lookedAt.y())
                                .arg(now.x())
                                .arg(now.y())
                                .arg(f.view.viewport()->width())
                                .arg(f.view.viewport()->height())));
    }
}

NORVANE_TEST_MAIN(BoardDrawingTest)
#include "boarddrawingtest.moc"
