#include "board/boarddrawing.h"

#include "boarddrawingtestitems.h"
#include "screengrab.h"
#include "testmain.h"
#include "testsupport.h"

#include "core/settings.h"

#include <QDir>
#include <QGraphicsPathItem>
#include <QOpenGLWidget>
#include <QScreen>
#include <QtTest>

namespace {

// Mesa's software renderer grants no multisampling and blends edges its own
// way: compare colours with a margin, and only away from edges.
constexpr int kTolerance = 12;

QString describe(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

const QColor PadColour(0xff, 0xcb, 0x42); // a pad's normal fill
const QColor FrameColour(0x2c, 0x36, 0x44); // the board outline's colour

} // namespace

class BoardDrawingGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheBoardThroughOpenGL();

private:
    struct Probe {
        QPointF scenePoint;
        QColor colour;
        bool expected;
    };
    QImage frame(BoardDrawing& view);
    bool shows(BoardDrawing& view, const QList<Probe>& probes, const QString& artifact);

    QImage m_lastFrame;
    QString m_failure;
};

QImage BoardDrawingGuiTest::frame(BoardDrawing& view)
{
    // What the X server shows: the viewport's framebuffer as composed into
    // the window. grabFramebuffer() would re-run paintGL(), which a graphics
    // view does not use, and give an empty frame.
    QWidget* viewport = view.viewport();
    const QPoint origin = viewport->mapTo(viewport->window(), QPoint(0, 0));
    return viewport->screen()
        ->grabWindow(viewport->window()->winId(), origin.x(), origin.y(), viewport->width(),
                     viewport->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool BoardDrawingGuiTest::shows(BoardDrawing& view, const QList<Probe>& probes,
                                const QString& artifact)
{
    const QImage image = frame(view);
    m_lastFrame = image;
    m_failure.clear();
    for (const Probe& probe : probes) {
        const QPoint p = view.mapFromScene(probe.scenePoint);
        if (!QRect(QPoint(0, 0), image.size()).contains(p)) {
            m_failure = QStringLiteral("(%1, %2) lies outside the frame").arg(p.x()).arg(p.y());
            return false;
        }
        const QColor actual = image.pixelColor(p);
        if (ScreenGrab::near(actual, probe.colour, kTolerance) != probe.expected) {
            m_failure = QStringLiteral("at (%1, %2): %3, %4 %5")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(describe(actual),
                                 probe.expected ? QStringLiteral("expected")
                                                : QStringLiteral("expected anything but"),
                                 describe(probe.colour));
            return false;
        }
    }
    image.save(QDir(TestSupport::artifactDir()).filePath(artifact));
    return true;
}

void BoardDrawingGuiTest::drawsTheBoardThroughOpenGL()
{
    TestBoard board;
    QWidget window;
    window.resize(500, 400);
    auto* view = new BoardDrawing(&window);
    view->setGeometry(0, 0, 500, 400);

    // A 1000 x 500 board: its filled outline and one pad left of centre.
    QPainterPath outline;
    outline.addRect(0, 0, 1000, 500);
    QGraphicsScene* scene = view->scene();
    QGraphicsPathItem* frameItem = scene->addPath(
        outline, QPen(QBrush(FrameColour), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
        QBrush(FrameColour));
    frameItem->setZValue(0.0);
    BoardGraphicsItem* pad =
        board.add(scene, BoardGraphicsItem::RectType, QRectF(200, 200, 100, 100), 3);
    QCOMPARE(pad->brush().color(), PadColour);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->setFrameItem(frameItem);
    view->zoomReset(true);

    // OpenGL only where it runs on a graphics card; Mesa's renderers under
    // xvfb run on the processor and get raster drawing.
    const QString renderer = BoardDrawing::openGLRenderer();
    QVERIFY2(!renderer.isEmpty(), "xvfb with Mesa offers OpenGL");
    QCOMPARE(view->usesOpenGL(), !BoardDrawing::isSoftwareRenderer(renderer));
    auto* gl = qobject_cast<QOpenGLWidget*>(view->viewport());
    QCOMPARE(gl != nullptr, view->usesOpenGL());
    if (gl)
        QTRY_VERIFY(gl->isValid());

    const QPointF padCentre(250, 250);
    // The fitted board: pad, plain board, and the view's own black brush
    // in the margin the fit leaves above the wider-than-high board.
    QTRY_VERIFY2(shows(*view,
                       {{padCentre, PadColour, true},
                        {QPointF(700, 100), FrameColour, true},
                        {QPointF(500, -60), Qt::black, true}},
                       QStringLiteral("boarddrawing-fitted.png")),
                 qPrintable(m_failure));

    // Dark mode is what the margin shows; the board is drawn as before.
    Util::AppSettings()->setDarkMode(true);
    QTRY_VERIFY2(shows(*view,
                       {{QPointF(500, -60), BoardDrawing::kDarkModeBackground, true},
                        {padCentre, PadColour, true},
                        {QPointF(700, 100), FrameColour, true}},
                       QStringLiteral("boarddrawing-dark.png")),
                 qPrintable(m_failure));
    Util::AppSettings()->setDarkMode(false);
    QTRY_VERIFY2(shows(*view, {{QPointF(500, -60), Qt::black, true}},
                       QStringLiteral("boarddrawing-light.png")),
                 qPrintable(m_failure));

    // A quarter turn left puts the pad, left of centre, below the centre;
    // where it stood lies plain board now.
    const QPoint before = view->mapFromScene(padCentre);
    view->rotateLeft();
    const QPoint turned = view->mapFromScene(padCentre);
    QVERIFY(turned.y() > view->viewport()->height() / 2 + 20);
    QTRY_VERIFY2(
        shows(*view, {{padCentre, PadColour, true}}, QStringLiteral("boarddrawing-left.png")),
        qPrintable(m_failure));
    QVERIFY(!ScreenGrab::near(m_lastFrame.pixelColor(before), PadColour, kTolerance));

    // Zoomed in about the pad, it grows: beyond its edge at the fitted
    // scale is board, just inside still pad.
    view->rotationReset();
    const QPoint padPixel = view->mapFromScene(padCentre);
    QMouseEvent move(QEvent::MouseMove, padPixel, view->viewport()->mapToGlobal(padPixel),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    view->zoomLevel(2);
    // Zooming about the mouse keeps the pad under it, to the pixel.
    QVERIFY((view->mapFromScene(padCentre) - padPixel).manhattanLength() <= 2);
    QTRY_VERIFY2(shows(*view,
                       {{QPointF(295, 250), PadColour, true},
                        {QPointF(310, 250), FrameColour, true},
                        {QPointF(250, 295), PadColour, true}},
                       QStringLiteral("boarddrawing-zoomed.png")),
                 qPrintable(m_failure));

    delete view->scene();
}

NORVANE_TEST_MAIN(BoardDrawingGuiTest)
#include "boarddrawingguitest.moc"
