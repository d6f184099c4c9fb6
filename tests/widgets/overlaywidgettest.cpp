/*
 * Tests OverlayWidget, a child widget that covers its whole parent. The tests check that it starts
 * hidden, matches the parent's geometry even when the parent was laid out first, and follows later
 * resizes whether shown or hidden. They also check that it stays above siblings created after it,
 * paints its own background under its children, switches to a new parent on reparenting, and does
 * nothing without a parent. Parents live on the stack and own the overlays created with new.
 */
#include "widgets/overlaywidget.h"
#include "testmain.h"

#include <QImage>
#include <QPushButton>
#include <QResizeEvent>
#include <QtTest>

namespace {

// A parent that records the resize events it still gets itself, to show
// that the overlay's filter never swallows them.
class RecordingParent : public QWidget
{
public:
    // Counts the resize events that reach the parent's own handler.
    int resizes = 0;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ++resizes;
        // Passes the event on so the widget's default resize handling still runs.
        QWidget::resizeEvent(event);
    }
};

} // namespace

class OverlayWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndCoversParentOnTop();
    void followsParentSize_data();
    void followsParentSize();
    void staysOnTopOfChildrenAddedLater();
    void paintsItsBackground();
    void followsNewParentAfterReparenting();
    void withoutParentDoesNothing();
};

void OverlayWidgetTest::startsHiddenAndCoversParentOnTop()
{
    QWidget parent;
    parent.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("under"), &parent);
    button->setGeometry(10, 10, 100, 40);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The overlay is created after the parent is shown and laid out, so it must read the parent's
    // size when it is constructed.
    auto* overlay = new OverlayWidget(&parent, Qt::blue);
    QVERIFY(overlay->isHidden());
    // With WA_NoSystemBackground the system does not clear the overlay, so its background comes
    // only from its own painting.
    QVERIFY(overlay->testAttribute(Qt::WA_NoSystemBackground));
    // The parent was already laid out: the overlay must cover it anyway.
    QCOMPARE(overlay->geometry(), QRect(QPoint(0, 0), parent.size()));

    overlay->show();
    // A point inside the button hits the overlay while it is shown and the button once it is
    // hidden, so the overlay is stacked above the button.
    QCOMPARE(parent.childAt(20, 20), overlay);
    overlay->hide();
    QCOMPARE(parent.childAt(20, 20), button);
}

void OverlayWidgetTest::followsParentSize_data()
{
    QTest::addColumn<bool>("visible");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void OverlayWidgetTest::followsParentSize()
{
    QFETCH(bool, visible);
    RecordingParent parent;
    auto* overlay = new OverlayWidget(&parent, Qt::blue);
    // The data row decides whether the overlay is shown; its size must follow the parent in both
    // cases, so a hidden overlay already fits when it is shown later.
    overlay->setVisible(visible);
    parent.resize(320, 240);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(overlay->size(), QSize(320, 240));

    // The baseline is read after showing, because show and exposure may already have delivered
    // resize events.
    const int before = parent.resizes;
    parent.resize(411, 237);
    QCOMPARE(overlay->size(), QSize(411, 237));
    QCOMPARE(overlay->isVisible(), visible);
    // The parent still handled its own resize.
    QCOMPARE(parent.resizes, before + 1);
    QCOMPARE(parent.size(), QSize(411, 237));
}

void OverlayWidgetTest::staysOnTopOfChildrenAddedLater()
{
    QWidget parent;
    parent.resize(300, 200);
    auto* overlay = new OverlayWidget(&parent, Qt::blue);
    parent.show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // This button is created after the overlay is already shown, so the overlay has to move itself
    // back to the top.
    auto* late = new QPushButton(QStringLiteral("late"), &parent);
    late->setGeometry(0, 0, 200, 100);
    late->show();
    QCOMPARE(parent.childAt(50, 50), overlay);
    // Sibling order in children() follows stacking, so the overlay being last means it is on top.
    QCOMPARE(parent.children().constLast(), overlay);
}

void OverlayWidgetTest::paintsItsBackground()
{
    QWidget parent;
    parent.resize(120, 80);
    // The pixel checks below compare against this exact color.
    auto* overlay = new OverlayWidget(&parent, QColor(34, 43, 53));
    auto* child = new QWidget(overlay);
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, Qt::red);
    child->setPalette(palette);
    child->setGeometry(0, 0, 10, 10);
    parent.show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The grab renders the parent together with the overlay and the overlay's child.
    const QImage image = parent.grab().toImage();
    QCOMPARE(image.pixelColor(60, 40), QColor(34, 43, 53));
    // The bottom-right pixel of the 120x80 parent shows that the fill reaches the last row and
    // column.
    QCOMPARE(image.pixelColor(119, 79), QColor(34, 43, 53));
    // Children of the overlay are drawn over its background.
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
}

void OverlayWidgetTest::followsNewParentAfterReparenting()
{
    QWidget first;
    first.resize(200, 100);
    QWidget second;
    second.resize(250, 150);
    auto* sibling = new QPushButton(QStringLiteral("sibling"), &second);
    sibling->setGeometry(0, 0, 100, 100);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));

    auto* overlay = new OverlayWidget(&first, Qt::blue);
    // Reparenting after construction must move the overlay's size tracking from first to second.
    overlay->setParent(&second);
    overlay->show();
    QCOMPARE(overlay->size(), QSize(250, 150));
    // The overlay also sits above the sibling that second already had.
    QCOMPARE(second.childAt(10, 10), overlay);

    second.resize(260, 170);
    QCOMPARE(overlay->size(), QSize(260, 170));
    // The old parent is no longer watched.
    first.resize(400, 300);
    QCOMPARE(overlay->size(), QSize(260, 170));
}

void OverlayWidgetTest::withoutParentDoesNothing()
{
    // With a null parent the overlay stays hidden, keeps its own 50x40 size, and is not affected
    // when another top-level widget is shown.
    OverlayWidget overlay(nullptr, Qt::blue);
    QVERIFY(overlay.isHidden());
    overlay.resize(50, 40);
    QWidget other;
    other.resize(300, 300);
    other.show();
    QCOMPARE(overlay.size(), QSize(50, 40));
}

NORVANE_TEST_MAIN(OverlayWidgetTest)
#include "overlaywidgettest.moc"
