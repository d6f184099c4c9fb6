// Arabic and Khmer as a user sees them on a real X server: the program
// starts in Arabic, then switches to Khmer; each time the status texts are
// drawn with real glyphs, not the boxes a font shows for letters it lacks.
// The screenshots are kept as artifacts.

#include "app/app.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "board/boardview.h"
#include "core/settings.h"
#include "core/translations.h"
#include "screengrab.h"
#include "testsupport.h"
#include "widgets/overlaywidget.h"

#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QSettings>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <set>
#include <utility>

namespace {

// The ink of a piece of text, cut into connected blobs. A font's missing
// glyph is drawn as a hollow box, the same box for every letter; real script
// gives blobs of many sizes and hardly ever a hollow rectangle.
struct Ink {
    int shapes = 0; // different blob sizes, dots left out
    int boxes = 0; // blobs that are hollow rectangles
};

Ink inkOf(const QImage& image)
{
    // The ground is the most frequent colour.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            ground = it.key();
        }
    }
    const int w = image.width();
    const int h = image.height();
    QVector<bool> ink(w * h, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            ink[y * w + x] = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground))
                                 + std::abs(qBlue(p) - qBlue(ground))
                             > 120;
        }
    }
    Ink result;
    QVector<bool> seen(w * h, false);
    std::set<std::pair<int, int>> sizes;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !ink[y * w + x])
                continue;
            QVector<QPoint> blob;
            QVector<QPoint> stack{QPoint(x, y)};
            seen[y * w + x] = true;
            QRect box(x, y, 1, 1);
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                blob.append(p);
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]
                            || !ink[ny * w + nx])
                            continue;
                        seen[ny * w + nx] = true;
                        stack.append(QPoint(nx, ny));
                    }
                }
            }
            if (blob.size() < 6)
                continue; // dots and specks
            sizes.insert({box.width(), box.height()});
            if (box.width() < 4 || box.height() < 6)
                continue;
            int border = 0;
            int inside = 0;
            for (const QPoint& p : blob) {
                if (p.x() == box.left() || p.x() == box.right() || p.y() == box.top()
                    || p.y() == box.bottom())
                    ++border;
                else
                    ++inside;
            }
            const int borderLength = 2 * (box.width() + box.height()) - 4;
            const int insideArea = (box.width() - 2) * (box.height() - 2);
            if (border * 10 >= borderLength * 8 && inside * 10 <= insideArea * 3)
                ++result.boxes;
        }
    }
    result.shapes = int(sizes.size());
    return result;
}

// The same text drawn as the label draws it, in a font that lacks its
// letters and may not borrow them from another: boxes.
QImage drawnWithoutTheScript(const QLabel* label)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(QFontInfo(label->font()).pixelSize());
    font.setStyleStrategy(QFont::NoFontMerging);
    // Apart, so that each box stays a blob of its own.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, label->text());
    return image;
}

// Glyph ids of the text as Qt shapes it in the label's font, fallback fonts
// included; id 0 is a font's missing-glyph box.
QVector<quint32> glyphIds(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QVector<quint32> ids;
    for (const QGlyphRun& run : layout.glyphRuns())
        ids += run.glyphIndexes();
    return ids;
}

} // namespace

class TranslationsGuiTest : public QObject
{
    Q_OBJECT

private:
    void checkStatusTexts(const QString& code, const QString& script)
    {
        MainWindow* window = Norvane::app()->mainWindow();
        // Nothing covers the status bar: overlays step aside.
        for (OverlayWidget* overlay : window->findChildren<OverlayWidget*>())
            overlay->hide();
        QVERIFY(ScreenGrab::waitForPaint(window));
        const QImage shot = ScreenGrab::screenOf(window);
        QVERIFY(
            shot.save(TestSupport::artifactDir() + QStringLiteral("/norvane-%1.png").arg(code)));

        const QList<QLabel*> labels = {window->cursorLabel(), window->pinNameLabel(),
                                       window->netNameLabel()};
        for (QLabel* label : labels) {
            const QString text = label->text().trimmed();
            QVERIFY2(text.contains(QRegularExpression(script)), qPrintable(text));

            const QVector<quint32> ids = glyphIds(text, label->font());
            QVERIFY(!ids.isEmpty());
            QVERIFY2(!ids.contains(0), qPrintable(text));
            // The calibration: a font without the script does give boxes.
            QFont bare(QStringLiteral("DejaVu Serif"));
            bare.setStyleStrategy(QFont::NoFontMerging);
            QVERIFY(glyphIds(text, bare).contains(0));

            const QRect onScreen(label->mapTo(window, QPoint(0, 0)), label->size());
            const Ink drawn = inkOf(shot.copy(onScreen));
            const Ink bareInk = inkOf(drawnWithoutTheScript(label));
            const QString counts =
                QStringLiteral(
                    "%1: on screen %2 shapes, %3 boxes; without the script %4 shapes, %5 boxes")
                    .arg(text)
                    .arg(drawn.shapes)
                    .arg(drawn.boxes)
                    .arg(bareInk.shapes)
                    .arg(bareInk.boxes);
            qInfo().noquote() << counts;
            QVERIFY2(drawn.boxes == 0 && drawn.shapes >= 3, qPrintable(counts));
            QVERIFY2(bareInk.boxes >= 3, qPrintable(counts));
        }
    }

private slots:
    void arabicAtStartThenKhmer()
    {
        MainWindow* window = Norvane::app()->mainWindow();
        QVERIFY(window);
        window->resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Started in Arabic: right to left, the board views not.
        QVERIFY(window->isRightToLeft());
        QVERIFY(!window->boardView()->isRightToLeft());
        checkStatusTexts(QStringLiteral("ar"), QStringLiteral("[\\x{0600}-\\x{06FF}]"));
        QVERIFY(!QTest::currentTestFailed());

        // Switched as the Settings page does it.
        QVERIFY(Util::loadLanguage(QStringLiteral("km")));
        QTRY_VERIFY(!window->isRightToLeft());
        checkStatusTexts(QStringLiteral("km"), QStringLiteral("[\\x{1780}-\\x{17FF}]"));
        QVERIFY(!QTest::currentTestFailed());
    }
};

int main(int argc, char** argv)
{
    Norvane::prepareProcess();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("language"), QStringLiteral("ar"));
    }
    Norvane::App app(argc, argv);
    app.start();
    TranslationsGuiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "translationsguitest.moc"
