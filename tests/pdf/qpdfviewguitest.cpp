#include "pdf/qpdfdocument.h"
#include "pdf/qpdfview.h"
#include "pdf/qpdfview_p.h"

#include "pdftestfiles.h"
#include "support/pdfviewfixture.h"
#include "testmain.h"
#include "testsupport.h"

#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfTestFiles;

namespace {

bool isDark(QRgb c)
{
    return qGray(c) < 100;
}

} // namespace

// The view under a real X server: what is drawn lands where the layout
// says it does.
class QPdfViewGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndFoundWordAreDrawnWhereLaidOut();
};

void QPdfViewGuiTest::pagesAndFoundWordAreDrawnWhereLaidOut()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Page first;
    first.size = {500, 400};
    first.words = {{QStringLiteral("Cover page"), {40, 60}, 12}};
    Page second = first;
    second.words = {{QStringLiteral("Q1 supply rail"), {60, 80}, 12},
                    {QStringLiteral("U5101 PMIC"), {250, 300}, 14}};
    const QString file = writeFile(dir.path(), QStringLiteral("gui.pdf"), makePdf({first, second}));

    PdfViewFixture f(QSize(900, 600));
    QVERIFY(f.open(file));
    QPdfViewPrivate* d = f.d();

    f.view.findText(QStringLiteral("U5101"), 0, true);
    QVERIFY(f.searched());
    QCOMPARE(d->selection.page, 1);
    QTRY_VERIFY(d->pageIsDrawn(1));
    const QRect page = d->documentLayout.pageGeometries.value(1).translated(-d->viewport.topLeft());
    const QRect outline = d->selectionRect.translated(-d->viewport.topLeft());
    QVERIFY(QRect(QPoint(0, 0), f.view.viewport()->size()).contains(outline));

    QImage shot;
    QTRY_VERIFY((shot = f.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 isDark(shot.pixel(outline.center().x(), outline.top()))));
    shot.save(QDir(TestSupport::artifactDir()).filePath(QStringLiteral("qpdfview-found-word.png")));

    // The dark ground outside the page, white paper inside it.
    const QRgb ground = f.view.palette().color(QPalette::Dark).rgb();
    QCOMPARE(shot.pixel(page.left() - 3, page.center().y()), ground);
    QCOMPARE(QColor(shot.pixel(page.left() + 5, page.bottom() - 5)), QColor(Qt::white));

    // The outline's four edges are drawn: a one-pixel pen draws a QRect's
    // frame around its cells, so the bottom and right lines fall one pixel
    // past bottom() and right(). Two pixels outside it the paper is white.
    const int bottom = outline.bottom() + 1;
    const int right = outline.right() + 1;
    for (int x = outline.left(); x <= right; ++x) {
        QVERIFY2(isDark(shot.pixel(x, outline.top())),
                 qPrintable(QStringLiteral("top x=%1").arg(x)));
        QVERIFY2(isDark(shot.pixel(x, bottom)), qPrintable(QStringLiteral("bottom x=%1").arg(x)));
    }
    for (int y = outline.top(); y <= bottom; ++y) {
        QVERIFY(isDark(shot.pixel(outline.left(), y)));
        QVERIFY(isDark(shot.pixel(right, y)));
    }
    QCOMPARE(QColor(shot.pixel(outline.center().x(), outline.top() - 3)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(outline.left() - 3, outline.center().y())), QColor(Qt::white));

    // The word's ink is inside the outline: dark pixels in its interior.
    int ink = 0;
    for (int y = outline.top() + 2; y < outline.bottom() - 1; ++y) {
        for (int x = outline.left() + 2; x < outline.right() - 1; ++x)
            ink += isDark(shot.pixel(x, y)) ? 1 : 0;
    }
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

NORVANE_TEST_MAIN(QPdfViewGuiTest)
#include "qpdfviewguitest.moc"
