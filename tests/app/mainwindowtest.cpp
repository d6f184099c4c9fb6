#include "app/mainwindow.h"
#include "app/app.h"
#include "app/maintoolbar.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "brdwriter.h"
#include "core/norvanefile.h"
#include "core/settings.h"
#include "smartbox/smbdatabase.h"
#include "testmain.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;

private slots:
    void init() { m_window = std::make_unique<MainWindow>(nullptr); }
    void cleanup() { m_window.reset(); }

    void frameIsTheCentralWidget()
    {
        QCOMPARE(m_window->minimumSize(), QSize(1000, 640));
        auto* frame = qobject_cast<FancyTabWidget*>(m_window->centralWidget());
        QVERIFY(frame);
        QCOMPARE(m_window->tabWidget(), frame);
        QCOMPARE(m_window->toolBar(), frame->toolBar());
        QVERIFY(m_window->toolBar());
        QCOMPARE(m_window->statusBar(), static_cast<QStatusBar*>(frame->statusBar()));
        // QMainWindow's own status bar is never made: the frame's is the only one.
        const auto bars = m_window->findChildren<QStatusBar*>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first(), m_window->statusBar());
        QVERIFY(m_window->windowTitle().isEmpty());
    }

    // The side views know the SmartBox mode only through the main window,
    // which feeds them the application's mode and each change of it.
    void applicationModeReachesTheSideViews()
    {
        BoardView* view = m_window->boardView();
        for (auto mode :
             {Norvane::App::SmartBoxCreate, Norvane::App::SmartBoxEdit, Norvane::App::Normal}) {
            Norvane::app()->setMode(mode);
            for (const BoardSide side : {SideA, SideB})
                QCOMPARE(int(view->drawing(side)->smartBoxMode()), int(mode));
        }
        // A window made while a set is being created starts in that mode.
        Norvane::app()->setMode(Norvane::App::SmartBoxEdit);
        MainWindow another(nullptr);
        QCOMPARE(another.boardView()->drawing(SideB)->smartBoxMode(), SmartBoxMode::Edit);
        Norvane::app()->setMode(Norvane::App::Normal);
    }

    // A load takes the SmartBox markers away; the toolbar's SmartBox menu
    // goes with them.
    void boardClearingEmptiesTheSmartBoxMenu()
    {
        MainToolBar* bar = m_window->toolBar();
        bar->setSmartBoxButtonEnabled(true);
        bar->smartBoxMenu()->addAction(QStringLiteral("stale set"));
        emit m_window->boardView()->smartBoxCleared();
        QVERIFY(!bar->smartBoxButton()->isEnabled());
        QVERIFY(bar->smartBoxMenu()->actions().isEmpty());
    }

    // A .brd file that could not be read whole is told to the user in a
    // message over the window, which waits for no answer: the load is done.
    void brdProblemsAreShown_data()
    {
        QTest::addColumn<QByteArray>("text"); // decoded .brd text
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("icon");
        QTest::newRow("whole") << BrdWriter::syntheticBoard(40) << QString() << QString() << 0;
        QTest::newRow("garbage") << QByteArray("\x01\x02 no board here") << "could not be read."
                                 << "not a .brd file" << int(QMessageBox::Warning);
        QTest::newRow("in part") << BrdWriter::syntheticBoard(40) + "Pins:\n1 2\n"
                                 << "could be read only in part"
                                 << "skipped 1 line(s)" << int(QMessageBox::Information);
    }

    void brdProblemsAreShown()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, headline);
        QFETCH(QString, problem);
        QFETCH(int, icon);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTemporaryDir dir;
        // Names come from the user's disk: shown as written, never as markup.
        const QString path = dir.filePath(QStringLiteral("<b>logic.brd"));
        QVERIFY(BrdWriter::writeFile(path, text));
        if (icon)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(problem)));
        m_window->boardView()->LoadFileBRD(path);
        QMessageBox* box = m_window->boardFileMessage();
        if (!icon) {
            QVERIFY(!box);
            QVERIFY(m_window->findChildren<QMessageBox*>().isEmpty());
            return;
        }
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), m_window.get());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->textFormat(), Qt::RichText);
        QVERIFY2(box->text().contains(QStringLiteral("&lt;b&gt;logic.brd")),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(headline), qPrintable(box->text()));
        QVERIFY2(box->text().contains(problem), qPrintable(box->text()));

        // The next file's message takes the place of this one.
        QPointer<QMessageBox> first = box;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be opened"));
        m_window->boardView()->LoadFileBRD(dir.filePath(QStringLiteral("missing.brd")));
        QVERIFY(m_window->boardFileMessage() && m_window->boardFileMessage() != first);
        QTRY_VERIFY(!first);
        QCOMPARE(m_window->findChildren<QMessageBox*>().size(), 1);
        m_window->boardFileMessage()->accept();
        QTRY_VERIFY(!m_window->boardFileMessage());
    }

    // A .brd board starts without ground and unconnected marking: the
    // switches say so, and one click turns each on again.
    void brdLoadUnchecksTheMarkingSwitches()
    {
        MainToolBar* bar = m_window->toolBar();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.brd"));
        QVERIFY(BrdWriter::writeFile(path, BrdWriter::syntheticBoard(40)));
        m_window->loadBoardFile(path);
        for (QAction* action : {bar->groundAction(), bar->noContactAction()}) {
            action->trigger();
            QVERIFY(action->isChecked());
        }
        QVERIFY(Util::AppSettings()->showGround() && Util::AppSettings()->showNoContact());

        m_window->loadBoardFile(path);
        QVERIFY(!Util::AppSettings()->showGround());
        QVERIFY(!Util::AppSettings()->showNoContact());
        QVERIFY(!bar->groundAction()->isChecked());
        QVERIFY(!bar->noContactAction()->isChecked());
        QCOMPARE(bar->groundAction()->toolTip(), QStringLiteral("Show Ground contacts"));
        QCOMPARE(bar->noContactAction()->toolTip(), QStringLiteral("Show No Connection pins"));
        bar->groundAction()->trigger();
        QVERIFY(Util::AppSettings()->showGround());
    }

    // A file of which nothing could be read leaves the board on screen and
    // the window's title as they were; the message tells why.
    void unreadableBrdKeepsTheBoard()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.brd"));
        const QString bad = dir.filePath(QStringLiteral("bad.brd"));
        QVERIFY(BrdWriter::writeFile(good, BrdWriter::syntheticBoard(40)));
        QVERIFY(BrdWriter::writeRawFile(bad, QByteArray("\x01\x02 no board here")));
        m_window->loadBoardFile(good);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Norvane | good.brd"));
        BoardView* view = m_window->boardView();
        const QList<BoardGraphicsItem*> items = view->graphicsItems();
        QVERIFY(!items.isEmpty());
        QGraphicsScene* scene = view->drawing(SideA)->scene();
        // The user turned the marking on for this board.
        Util::AppSettings()->setShowGround(true);

        QSignalSpy loaded(view, &BoardView::boardLoaded);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a .brd file"));
        m_window->loadBoardFile(bad);
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Norvane | good.brd"));
        QCOMPARE(view->drawing(SideA)->scene(), scene);
        QCOMPARE(view->graphicsItems(), items);
        QVERIFY(Util::AppSettings()->showGround());
        // The search still lists the board on screen.
        QCOMPARE(m_window->toolBar()->searchModel()->rowCount(),
                 view->getComponentItemModelList(SideBoth).size());
        QVERIFY(m_window->toolBar()->searchModel()->rowCount() > 0);
        QMessageBox* box = m_window->boardFileMessage();
        QVERIFY(box);
        QVERIFY2(box->text().contains(QStringLiteral("could not be read")),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(QStringLiteral("bad.brd")), qPrintable(box->text()));
        box->accept();
        Util::AppSettings()->setShowGround(false);
    }

    // A set picked in the toolbar's SmartBox menu goes to the board view,
    // and from then on the "SMX Values" switch can be used.
    void toolbarSmartBoxMenuShowsTheSet()
    {
        MainToolBar* bar = m_window->toolBar();
        QVERIFY(!bar->smxValuesAction()->isEnabled());
        emit bar->showSmartboxValues(QString(40, QLatin1Char('b')));
        QCOMPARE(m_window->boardView()->currentSmartBoxId(), QString(40, QLatin1Char('b')));
        QVERIFY(!bar->smxValuesAction()->isEnabled());

        SMBValue set;
        set.boardId = NorvaneFileId(3);
        set.author = QStringLiteral("Window");
        set.description = QStringLiteral("Menu");
        const SMBResult stored = SMBDatabase().import({&set}, true);
        QVERIFY2(stored.ok, qPrintable(stored.error));
        emit bar->showSmartboxValues(stored.storedIds.front());
        QCOMPARE(m_window->boardView()->currentSmartBoxId(), stored.storedIds.front());
        QVERIFY(bar->smxValuesAction()->isEnabled());
    }

    // The search lists the loaded board only: an entry of the board before
    // would lead to an item that was deleted with it.
    void searchListsOnlyTheLoadedBoard()
    {
        QTemporaryDir dir;
        const QByteArray frame = "Format:\n0 0\n1000 0\n1000 1000\nParts:\n";
        const QString first = dir.filePath(QStringLiteral("first.brd"));
        const QString second = dir.filePath(QStringLiteral("second.brd"));
        QVERIFY(BrdWriter::writeFile(first, frame + "OLDPART 5 0\nPins:\n10 10 1 1 OLDNET\n"));
        QVERIFY(BrdWriter::writeFile(second, frame + "NEWPART 5 0\nPins:\n10 10 1 1 NEWNET\n"));
        ComponentItemModel* model = m_window->toolBar()->searchModel();
        m_window->boardView()->LoadFileBRD(first);
        QVERIFY(model->getItem(QStringLiteral("OLDPART")));
        m_window->boardView()->LoadFileBRD(second);
        QVERIFY(!model->getItem(QStringLiteral("OLDPART")));
        QVERIFY(!model->getItem(QStringLiteral("OLDNET")));
        QVERIFY(model->getItem(QStringLiteral("NEWPART")));
        QVERIFY(model->getItem(QStringLiteral("NEWNET")));
        QCOMPARE(model->rowCount(),
                 m_window->boardView()->getComponentItemModelList(SideBoth).size());
    }

    // The "Open BRD" tab comes and goes with its setting; each page it
    // leaves behind is freed, not kept hidden in the panel until exit.
    void removedOpenBrdPagesAreFreed()
    {
        Util::AppSettings()->setOpenBoardButton(true);
        MainWindow window(nullptr);
        FancyTabWidget* frame = window.tabWidget();
        const auto pagesInPanel = [frame] {
            return frame->panel()
                ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                .size();
        };
        for (int round = 0; round < 2; ++round) {
            QPointer<QWidget> page = frame->page(1);
            QVERIFY(page);
            Util::AppSettings()->setOpenBoardButton(false);
            QVERIFY(!page);
            QCOMPARE(pagesInPanel(), 3);
            Util::AppSettings()->setOpenBoardButton(true);
            QCOMPARE(pagesInPanel(), 4);
        }
        // Started with the tab off: the page made for it goes at once.
        Util::AppSettings()->setOpenBoardButton(false);
        MainWindow without(nullptr);
        QCOMPARE(without.tabWidget()->tabBar()->count(), 3);
        QCOMPARE(without.tabWidget()
                     ->panel()
                     ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                     .size(),
                 3);
        Util::AppSettings()->setOpenBoardButton(true);
    }

    void showEmitsWindowWasShown()
    {
        QSignalSpy shown(m_window.get(), &MainWindow::windowWasShown);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(shown.count(), 1);
        m_window->hide();
        m_window->show();
        QCOMPARE(shown.count(), 2);
    }

    void moveAndResizeEmitWindowMoved()
    {
        m_window->resize(1100, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QSignalSpy moved(m_window.get(), &MainWindow::windowMoved);

        m_window->move(120, 90);
        QTRY_COMPARE(moved.count(), 1);
        // The frame: where the window manager's decorations end.
        QCOMPARE(moved.last().at(0).toRect().topLeft(), QPoint(120, 90));
        QCOMPARE(moved.last().at(0).toRect(), m_window->frameGeometry());

        m_window->resize(1200, 720);
        QTRY_COMPARE(moved.count(), 2);
        QCOMPARE(moved.last().at(0).toRect(), m_window->frameGeometry());
        QCOMPARE(m_window->size(), QSize(1200, 720));

        // Never smaller than the minimum size.
        m_window->resize(500, 300);
        QTRY_COMPARE(moved.count(), 3);
        QCOMPARE(moved.last().at(0).toRect(), m_window->frameGeometry());
        QCOMPARE(m_window->size(), QSize(1000, 640));
    }

    void schematicSelectionIsLookedUp()
    {
        MainToolBar* toolBar = m_window->toolBar();
        ComponentItemModel::Item gnd;
        gnd.name = QStringLiteral("GND");
        gnd.type = 1;
        toolBar->searchBarAddEntries({gnd});
        QSignalSpy found(toolBar, &MainToolBar::onSearchBarCompleterActivated);

        m_window->pdfTextSelectionChanged(QStringLiteral("R1 and more"));
        QCOMPARE(found.count(), 0);
        QVERIFY(toolBar->searchField()->text().isEmpty());

        m_window->pdfTextSelectionChanged(QStringLiteral("gnd"));
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).value<ComponentItemModel::Item>().name, QStringLiteral("GND"));
        QCOMPARE(toolBar->searchField()->text(), QStringLiteral("gnd"));
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, MainWindowTest)
#include "mainwindowtest.moc"
