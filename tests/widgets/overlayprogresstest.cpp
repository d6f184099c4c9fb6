/*
 * Checks OverlayProgress, a widget laid over its parent while a load runs. It hides itself when
 * its value reaches the maximum. Fractional progress moves its bar but stops one short of the
 * maximum, and only values the bar can show reach the bar. It shows a plain-text loading title and
 * fills its parent with a centred column of title above bar. Each test builds a fresh parent that
 * owns the overlay, so nothing carries over between tests; the last test checks the size hint and
 * text of MiniProgressBar.
 */
#include "widgets/overlayprogress.h"
#include "testmain.h"
#include "widgets/miniprogressbar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// QtTest runs each private slot as a test; a slot ending in _data supplies rows for the slot of
// the same name.
class OverlayProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void hidesOnlyAtItsMaximum_data();
    void hidesOnlyAtItsMaximum();
    void fractionsStopShortOfTheMaximum();
    void fractionsPastTheWholeStopShort();
    void fractionsCostNothingBeneath();
    void showsTheLoadingTitle();
    void coversItsParent();
    void miniBarIsThinAndTextless();
};

// Each row pairs a maximum with a value set after the overlay is shown; only a value equal to the
// maximum is expected to hide it.
void OverlayProgressTest::hidesOnlyAtItsMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("at maximum") << 20000 << 20000 << true;
    QTest::newRow("one below") << 20000 << 19999 << false;
    QTest::newRow("zero") << 20000 << 0 << false;
    QTest::newRow("default range at 100") << 100 << 100 << true;
    // Qt ignores values above the maximum, so they do not hide either.
    QTest::newRow("above maximum") << 20000 << 20001 << false;
}

void OverlayProgressTest::hidesOnlyAtItsMaximum()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, hidden);
    QWidget parent;
    auto* overlay = new OverlayProgress(&parent);
    overlay->setProgressMaximum(maximum);
    // Starting at 0 keeps the overlay from hiding on show; the value under test is set only
    // afterwards, so any hiding is a reaction to that value.
    overlay->setProgressValue(0);
    parent.show();
    overlay->show();
    overlay->setProgressValue(value);
    QCOMPARE(overlay->isHidden(), hidden);
}

void OverlayProgressTest::fractionsStopShortOfTheMaximum()
{
    QWidget parent;
    auto* overlay = new OverlayProgress(&parent);
    parent.show();
    overlay->setProgressMaximum(20000);
    // Two loads in a row show that hiding at the end of one load does not stop the next from
    // showing its progress.
    for (int load = 0; load < 2; ++load) {
        overlay->setProgressValue(0);
        overlay->show();
        // Fractions from 1/20000 up to exactly 1.0, so the last step is a whole load.
        for (int i = 1; i <= 20000; ++i)
            overlay->setProgressFraction(i / 20000.0);
        // The whole of a load leaves the bar one short: the load ends it.
        QVERIFY(overlay->isVisible());
        // The bar shows the states it can show; it lags by less than one.
        QVERIFY(19999 - overlay->progressBar->value() < 20000 / OverlayProgress::BarStates);
        overlay->setProgressValue(20000);
        QVERIFY(overlay->isHidden());
    }
}

void OverlayProgressTest::fractionsPastTheWholeStopShort()
{
    QWidget parent;
    auto* overlay = new OverlayProgress(&parent);
    parent.show();
    overlay->setProgressMaximum(20000);
    overlay->setProgressValue(0);
    overlay->show();
    // Nothing that is no share of a load moves the bar.
    overlay->setProgressFraction(-0.5);
    // NaN, like a negative fraction, leaves the bar at 0.
    overlay->setProgressFraction(std::nan(""));
    QCOMPARE(overlay->progressBar->value(), 0);
    // A fraction above 1 is held one below the maximum, 19999 of 20000, so only setProgressValue
    // can end the load.
    overlay->setProgressFraction(2.0);
    QCOMPARE(overlay->progressBar->value(), 19999);
    QVERIFY(overlay->isVisible());
}

// A sibling under the overlay that counts its paints: the board view a
// load builds while the overlay steps.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    // Counts every paint the sibling receives; an unchanged count shows the overlay's steps never
    // made the widget beneath repaint.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

void OverlayProgressTest::fractionsCostNothingBeneath()
{
    QWidget parent;
    parent.resize(400, 300);
    auto* beneath = new PaintCounter(&parent);
    beneath->setGeometry(parent.rect());
    auto* overlay = new OverlayProgress(&parent);
    overlay->setProgressMaximum(20000);
    overlay->setProgressValue(0);
    parent.show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Waiting for exposure and draining events lets the paints from first showing land in `before`
    // rather than being counted against the fractions.
    QCoreApplication::processEvents();

    // Counts the values that actually reach the bar, which is how the test measures the thinning
    // of 19999 fractions down to at most BarStates steps.
    QSignalSpy changes(overlay->progressBar, &QProgressBar::valueChanged);
    const int before = beneath->paints;
    // Stops at 19999/20000, so the overlay never reaches its maximum and stays up through the
    // loop.
    for (int i = 1; i <= 19999; ++i) {
        overlay->setProgressFraction(i / 20000.0);
        if (i % 1000 == 0)
            overlay->progressBar->repaint(); // what a visible change does
    }
    QCoreApplication::processEvents();
    QCOMPARE(beneath->paints, before);
    // Only the states the bar can show reach it.
    QVERIFY2(changes.size() <= OverlayProgress::BarStates,
             qPrintable(QString::number(changes.size())));
    // The lower bound, two short of BarStates, keeps the thinning from dropping most of the states
    // the bar can show.
    QVERIFY(changes.size() >= OverlayProgress::BarStates - 2);
    overlay->setProgressValue(20000);
    QVERIFY(overlay->isHidden());
}

void OverlayProgressTest::showsTheLoadingTitle()
{
    QWidget parent;
    auto* overlay = new OverlayProgress(&parent);
    QCOMPARE(overlay->objectName(), QStringLiteral("overlay-progress"));
    // The label is empty until setTitle wraps a name as "Loading <name>...".
    QVERIFY(overlay->titleLabel->text().isEmpty());
    overlay->setTitle(QStringLiteral("iPhone X"));
    QCOMPARE(overlay->titleLabel->text(), QStringLiteral("Loading iPhone X..."));
    QCOMPARE(overlay->titleLabel->alignment(), Qt::AlignCenter);

    // A file name that looks like markup is shown as it is written.
    overlay->setTitle(QStringLiteral("<b>board</b>.brd"));
    QCOMPARE(overlay->titleLabel->textFormat(), Qt::PlainText);
    QCOMPARE(overlay->titleLabel->text(), QStringLiteral("Loading <b>board</b>.brd..."));
}

void OverlayProgressTest::coversItsParent()
{
    QWidget parent;
    parent.resize(600, 400);
    auto* overlay = new OverlayProgress(&parent);
    overlay->setTitle(QStringLiteral("Board"));
    parent.show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Resizing after showing checks that the overlay follows its parent's size, not just the size
    // it had when first shown.
    parent.resize(640, 480);
    QCOMPARE(overlay->size(), QSize(640, 480));

    // A centred column: title above the bar, 10 pixels apart, free space
    // shared around it.
    const QRect title = overlay->titleLabel->geometry();
    const QRect bar = overlay->progressBar->geometry();
    QVERIFY(title.bottom() < bar.top());
    // QRect::bottom() is top + height - 1, hence the extra 1 when measuring the gap.
    QVERIFY(bar.top() - title.bottom() - 1 >= 10);
    QVERIFY(qAbs(bar.center().x() - 320) <= 1);
    const int above = title.top();
    const int below = 480 - bar.bottom() - 1;
    QVERIFY(qAbs(above - below) <= 2);

    // Pixel (5, 5) lies far from the centred column, so it shows the overlay's own background.
    const QImage image = overlay->grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(34, 43, 53));
}

void OverlayProgressTest::miniBarIsThinAndTextless()
{
    QWidget parent;
    MiniProgressBar bar(&parent);
    QProgressBar plain(&parent);
    // A plain QProgressBar with the same style sheet gives the baseline that the mini bar's height
    // hint must exceed by exactly 4 pixels.
    plain.setStyleSheet(bar.styleSheet());
    QCOMPARE(bar.objectName(), QStringLiteral("SmallProgressBar"));
    QVERIFY(!bar.isTextVisible());
    QCOMPARE(bar.sizeHint(), QSize(plain.sizeHint().width(), plain.sizeHint().height() + 4));
    QCOMPARE(bar.minimumSizeHint(), bar.sizeHint());
}

NORVANE_TEST_MAIN(OverlayProgressTest)
#include "overlayprogresstest.moc"
