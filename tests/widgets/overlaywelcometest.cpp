/*
 * Tests the welcome overlay inside a fresh 1100x760 window for each test, checking its sponsor
 * list, its grid of eight logo tiles, the link each tile opens and the start button. The http and
 * https URL handlers point at a recording object for the whole run, so every link the overlay
 * opens can be compared without a browser. Each test starts with a new window and an empty record,
 * and cleanup destroys the window together with the overlay it owns.
 */
#include "widgets/overlaywelcome.h"
#include "testmain.h"
#include "widgets/clickablelabel.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

// Stands in for the desktop's browser: nothing is opened for real.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // URLs are appended in the order they are opened; init clears the list so each test sees only
    // its own links.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the slot name "open" given in initTestCase, so it must stay a
    // slot that takes a const QUrl reference.
    void open(const QUrl& url) { opened.append(url); }
};

class OverlayWelcomeTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    OverlayWelcome* m_overlay = nullptr;
    LinkCatcher m_links;

    // Gathers the grid's widgets in layout order; with no grid the list is empty, and a widget
    // that is not a ClickableLabel becomes a null entry.
    QList<ClickableLabel*> tiles() const
    {
        QList<ClickableLabel*> result;
        auto* grid = m_overlay->findChild<QGridLayout*>();
        for (int i = 0; grid && i < grid->count(); ++i)
            result << qobject_cast<ClickableLabel*>(grid->itemAt(i)->widget());
        return result;
    }

private slots:
    void initTestCase()
    {
        // From here on, opening an https or http URL through QDesktopServices calls m_links.open
        // instead of the system handler.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_links, "open");
    }

    void cleanupTestCase()
    {
        // Both handlers are removed at the end so none still points at this test object after the
        // run.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void init()
    {
        m_links.opened.clear();
        // A new top-level window for each test; the overlay created below is its child, so
        // resetting the window in cleanup also deletes the overlay.
        m_window = std::make_unique<QWidget>();
        m_window->resize(1100, 760);
        m_overlay = new OverlayWelcome(m_window.get());
        m_window->show();
        // Waiting for exposure makes the later geometry, visibility and click checks run against a
        // window that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void listsTheProjectsOwnPages()
    {
        // Eight entries but only seven distinct logos, because entries 6 and 7 share both logo and
        // link.
        QCOMPARE(kSponsorDataList.size(), 8);
        QSet<QString> logos;
        for (const SponsorData& entry : kSponsorDataList) {
            logos.insert(entry.logo);
            QVERIFY2(entry.logo.startsWith(QStringLiteral(":/splash/")), qPrintable(entry.logo));
            QVERIFY2(QUrl(entry.link).host() == QStringLiteral("norvane.app"),
                     qPrintable(entry.link));
            QVERIFY(QUrl(entry.link).scheme() == QStringLiteral("https"));
        }
        QCOMPARE(logos.size(), 7);
        QCOMPARE(kSponsorDataList.at(6).logo, kSponsorDataList.at(7).logo);
        QCOMPARE(kSponsorDataList.at(6).link, kSponsorDataList.at(7).link);
    }

    void tilesStandInTwoRowsOfFour()
    {
        // The overlay is still hidden even though its parent window is already shown.
        QVERIFY(!m_overlay->isVisible());
        m_overlay->show();
        // Once shown, the overlay takes the full size of its parent.
        QCOMPARE(m_overlay->size(), m_window->size());
        auto* grid = m_overlay->findChild<QGridLayout*>();
        QVERIFY(grid);
        const QList<ClickableLabel*> labels = tiles();
        QCOMPARE(labels.size(), 8);
        for (int i = 0; i < labels.size(); ++i) {
            int row, column, rowSpan, columnSpan;
            // Layout index i is expected at row i / 4 and column i % 4; for example, tile 5 sits
            // at row 1, column 1.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, i / 4);
            QCOMPARE(column, i % 4);
            const QPixmap pixmap = labels.at(i)->pixmap(Qt::ReturnByValue);
            QVERIFY2(!pixmap.isNull(), qPrintable(kSponsorDataList.at(i).logo));
            // Every logo must fit a 200x200 box.
            QVERIFY(pixmap.width() <= 200 && pixmap.height() <= 200);
            // The drawings are wider than high and keep their proportions.
            QCOMPARE(pixmap.width(), 200);
            QCOMPARE(pixmap.height(), 150);
            QCOMPARE(labels.at(i)->cursor().shape(), Qt::PointingHandCursor);
        }
        // The first entry is at the top left, above and left of the others.
        QVERIFY(labels.at(0)->geometry().top() < labels.at(4)->geometry().top());
        QVERIFY(labels.at(0)->geometry().left() < labels.at(1)->geometry().left());
    }

    // The rows cover the first and the last tile and each of the three mouse buttons.
    void anyButtonOnATileOpensItsLink_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("button");
        QTest::newRow("first, left button") << 0 << int(Qt::LeftButton);
        QTest::newRow("fourth, right button") << 3 << int(Qt::RightButton);
        QTest::newRow("fifth, middle button") << 4 << int(Qt::MiddleButton);
        QTest::newRow("last, left button") << 7 << int(Qt::LeftButton);
    }

    void anyButtonOnATileOpensItsLink()
    {
        QFETCH(int, tile);
        QFETCH(int, button);
        m_overlay->show();
        ClickableLabel* label = tiles().at(tile);
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        // Only the press is sent before the checks, so the click signal and the link must both
        // come from the press alone; the release follows afterwards.
        QTest::mousePress(label, Qt::MouseButton(button), Qt::NoModifier, label->rect().center());
        QCOMPARE(clicked.count(), 1);
        // Exactly one URL is opened, and it is the link of the pressed tile's entry.
        QCOMPARE(m_links.opened, QList<QUrl>{QUrl(kSponsorDataList.at(tile).link)});
        QTest::mouseRelease(label, Qt::MouseButton(button), Qt::NoModifier, label->rect().center());
    }

    void startButtonHidesIt()
    {
        m_overlay->show();
        QPushButton* start = m_overlay->startButton();
        QCOMPARE(start->text(), QStringLiteral("START NORVANE"));
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!m_overlay->isVisible());
        // Starting hides the overlay and opens no link.
        QVERIFY(m_links.opened.isEmpty());
    }
};

NORVANE_TEST_MAIN(OverlayWelcomeTest)

#include "overlaywelcometest.moc"
