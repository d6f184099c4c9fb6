#include "pdf/imagebudget.h"

#include "testmain.h"

#include <QtTest>

class ImageBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void decodedImagesStayWithinTheBudget_data();
    void decodedImagesStayWithinTheBudget();
};

void ImageBudgetTest::decodedImagesStayWithinTheBudget_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("components");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<int>("step");

    // A full screen of page: 2 million pixels, 33 MB an image may decode to.
    const QSize screen(1920, 1080);
    QTest::newRow("gray, four samples a pixel") << 2000 << 4000 << 1 << screen << 1;
    QTest::newRow("photo") << 3000 << 2000 << 3 << screen << 1;
    // As many pixels as the gray one, 32 bytes each: 256 MB read whole
    // when only samples were counted.
    QTest::newRow("32 components") << 2000 << 4000 << 32 << screen << 3;
    QTest::newRow("gray, small tile") << 4096 << 4096 << 1 << QSize(400, 300) << 2;
    QTest::newRow("no pixels drawn") << 4096 << 4096 << 4 << QSize(0, 0) << 4;
}

void ImageBudgetTest::decodedImagesStayWithinTheBudget()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, components);
    QFETCH(QSize, drawn);
    QFETCH(int, step);

    const qint64 budget = ImageBudget::bytesFor(qint64(drawn.width()) * drawn.height());
    QVERIFY(budget >= qint64(4) << 20);
    QCOMPARE(ImageBudget::readStep(width, height, components, budget), step);
    // What is read fits, and one step finer would not.
    auto readBytes = [&](int n) {
        return ImageBudget::decodedBytes((width + n - 1) / n, (height + n - 1) / n, components);
    };
    QVERIFY(readBytes(step) <= budget);
    if (step > 1)
        QVERIFY(readBytes(step - 1) > budget);
}

NORVANE_TEST_MAIN(ImageBudgetTest)
#include "imagebudgettest.moc"
