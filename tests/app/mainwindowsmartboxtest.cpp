// The File menu's SmartBox submenu and the SmartBox editing flow: how
// Create, Edit and Save move the application's mode and the actions'
// enabled states, and that nothing measured is lost when saving fails.

#include "boardfixture.h"
#include "brdwriter.h"
#include "modaldriver.h"
#include "smartboxdialogsteps.h"
#include "smartboxsets.h"
#include "smbdatabasetestaccess.h"
#include "testmain.h"

#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"
#include "board/boardview.h"
#include "board/smartboxmarkers.h"
#include "core/boardkeys.h"
#include "core/brdfileparser.h"
#include "core/catalog.h"
#include "smartbox/smbconnection.h"
#include "smartbox/smbcreatedialog.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbeditdialog.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbimportdialog.h"
#include "testsupport.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace BoardFixture;
using Mode = Norvane::App::Mode;

namespace {

// One board id used by both load() and storeSet, so every set the helpers store is one the loaded
// board lists.
constexpr int kBoard = 3;

ModalDriver::Step createDialog(const QString& author, const QString& name, bool accept = true)
{
    // A step for the ModalDriver's queue. When a SmbCreateDialog comes, it fills author and name,
    // then accepts the dialog, or rejects it when accept is false.
    return ModalDriver::step<SmbCreateDialog>([=](SmbCreateDialog* d) {
        d->authorField()->setText(author);
        d->nameField()->setText(name);
        if (accept)
            d->accept();
        else
            d->reject();
    });
}

ModalDriver::Step valueDialog(double volts, int microamps)
{
    // Answers the value dialog with volts and microamps, always accepting.
    return ModalDriver::step<SMBEditDialog>([=](SMBEditDialog* d) {
        d->voltageField()->setValue(volts);
        d->currentField()->setValue(microamps);
        d->accept();
    });
}

// A message box: its text must hold `contains`; answered with `button`.
ModalDriver::Step message(QWidget* parent, const QString& contains,
                          QMessageBox::StandardButton button, QString* seen = nullptr)
{
    // The text and parent are copied and the button clicked before any check. A failing check then
    // returns from the step with the box already closed. The parent is checked only when one is
    // given, and an empty `contains` matches any text.
    return ModalDriver::step<QMessageBox>([=](QMessageBox* box) {
        if (seen)
            *seen = box->text();
        QWidget* actualParent = box->parentWidget();
        const QString text = box->text();
        box->button(button)->click();
        QVERIFY2(text.contains(contains), qPrintable(text));
        if (parent)
            QCOMPARE(actualParent, parent);
    });
}

bool writeBack(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates the file, and the result is true only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Statements run on the main database through a connection of the test's,
// as another program would.
bool execMain(const QStringList& statements)
{
    // Once ok is false, `ok && q.exec` runs no further statements, and the function reports
    // failure.
    bool ok = true;
    {
        // A connection named "raw" on the main database file, apart from the window's own
        // connections.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(SMBConnection::mainFilePath());
        ok = db.open();
        for (const QString& statement : statements) {
            QSqlQuery q(db);
            ok = ok && q.exec(statement);
        }
        db.close();
    }
    // The handle was destroyed at the block's end, before the connection is removed; Qt warns when
    // a connection still in use is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return ok;
}

} // namespace

// Every slot runs between init and cleanup: a new, shown window, with the application in Normal
// mode before and after. Sets stored by one test stay in the main database for later tests unless
// that test removes them.
class MainWindowSmartBoxTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Counts the names handed out by storeSet and by the tests' create dialogs, so each set in a
    // run gets a new name and an id of its own.
    int m_sets = 0;

    BoardView* view() const { return m_window->boardView(); }

    void load()
    {
        // The catalog file name does not exist, so Load warns, and that warning must be declared
        // before the call. LoadFromBuffer then supplies a board with one pad on each layer.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        view()->Load(NorvaneFile(NorvaneFileId(kBoard), 0, 0, QStringLiteral("no_such_board"),
                                 QStringLiteral("T"), QString()));
        view()->LoadFromBuffer(boardFile(QJsonArray{
            outline(0, 0, 400, 300), BoardFixture::pad(11, "TopLayer", 100, 100, 1, "PP_A"),
            BoardFixture::pad(12, "BottomLayer", 300, 100, 2, "PP_B")}));
    }

    // A catalog board, with two pads: the test build has no board data.
    void loadCatalogBoard(const NorvaneFile& file)
    {
        // Same two-pad board, but under the given catalog entry, so the window's board key and
        // titles come from that entry.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        view()->Load(file);
        view()->LoadFromBuffer(boardFile(QJsonArray{
            outline(0, 0, 400, 300), BoardFixture::pad(11, "TopLayer", 100, 100, 1, "PP_A"),
            BoardFixture::pad(12, "BottomLayer", 300, 100, 2, "PP_B")}));
    }

    BoardGraphicsItem* firstPad() const
    {
        // First rectangular or round pad in the view's item order, or nullptr when the board has
        // none.
        for (BoardGraphicsItem* item : view()->graphicsItems()) {
            const BoardShape shape = item->boardItem()->shape;
            if (shape == ShapeRectPad || shape == ShapeRoundPad)
                return item;
        }
        return nullptr;
    }

    BoardGraphicsItem* pad(int id) const
    {
        for (BoardGraphicsItem* item : view()->graphicsItems()) {
            if (item->boardItem()->id == id)
                return item;
        }
        return nullptr;
    }

    // What a user can do: a disabled entry cannot be chosen.
    static void choose(QAction* action)
    {
        // Tests go through this rather than trigger, so a disabled Save or Create has no effect
        // even where the test does not check first.
        if (action->isEnabled())
            action->trigger();
    }

    // One measurement of a pad, 1000011 unless named, answered in the value dialog.
    void measure(ModalDriver& driver, double volts = 1.8, int microamps = 250, int padId = 1000011)
    {
        // The value dialog step is queued before the call that opens the dialog. The marker goes
        // 40 scene units right of and below the pad's centre. padId must name a pad of the loaded
        // board.
        driver.then(valueDialog(volts, microamps));
        BoardGraphicsItem* p = pad(padId);
        view()->createSmartBoxItemDialog(p->boardItem()->side,
                                         p->sceneBoundingRect().center() + QPointF(40, 40), p);
    }

    QString storeSet(const QList<int32_t>& pins)
    {
        // Author "Stored", description "Set N" with a new N, at (200, 200) with 0.9 V and 120 uA.
        // twoRowsOfOnePadEditedApart shows a second pin stored at (210, 210) with 1.9 V and 121
        // uA. Returns the set's id, which is empty when storing failed.
        return SmartBoxSets::store(NorvaneFileId(kBoard), QStringLiteral("Stored"),
                                   QStringLiteral("Set %1").arg(++m_sets), pins, QPointF(200, 200),
                                   0.9, 120);
    }

    // Stores a set, picks it in the toolbar's menu and starts editing it.
    QString editStoredSet(const QList<int32_t>& pins)
    {
        const QString id = storeSet(pins);
        // The toolbar menu is refreshed first, so showSet finds the new set's entry.
        m_window->updateSmartboxMenuItems();
        showSet(id);
        choose(m_window->smartBoxEditAction());
        return id;
    }

    // The entries of a set as read after a restart, pin 1000011's only when
    // asked: "x voltage V current uA" each.
    QStringList rowsAfterRestart(const QString& id, bool onlyPad11 = false)
    {
        // Markers are cleared and the main database closed, so the following SMBDatabase reads the
        // set from the file rather than the session's copy. Each row reads like "200 0.9 V 120
        // uA"; a set no longer stored gives an empty list.
        view()->clearSmartBoxItems();
        SMBDatabaseTestAccess::closeMainDatabase();
        const SMBValue* stored = SMBDatabase().value(id);
        QStringList rows;
        for (const SMBEntry* e : stored ? stored->entries : QList<SMBEntry*>()) {
            if (!onlyPad11 || e->pinId == 1000011)
                rows << QStringLiteral("%1 %2 V %3 uA").arg(e->x).arg(e->voltage).arg(e->current);
        }
        return rows;
    }

    // The toolbar's SmartBox menu entry of a stored set, a note after it
    // or not.
    QAction* menuEntry(const QString& id) const
    {
        const SMBValue* set = SMBDatabase().value(id);
        if (!set)
            return nullptr;
        // Entries read "author <description>", for example "Stored <Set 4>", or that text followed
        // by " (" and a note such as the older-set marks. Returns nullptr when the set is not
        // stored or not listed.
        const QString text = QStringLiteral("%1 <%2>").arg(set->author, set->description);
        for (QAction* a : m_window->toolBar()->smartBoxMenu()->actions()) {
            if (a->text() == text || a->text().startsWith(text + QStringLiteral(" (")))
                return a;
        }
        return nullptr;
    }

    // Picks the set in the toolbar's SmartBox menu, as a user does.
    void showSet(const QString& id)
    {
        QAction* entry = menuEntry(id);
        QVERIFY(entry);
        entry->trigger();
        // The shown set must be the one just picked.
        QCOMPARE(view()->currentSmartBoxId(), id);
    }

    // The board the create dialog names, the dialog cancelled.
    QString createDialogBoardTitle()
    {
        // If Create is disabled no dialog comes and the result is empty. A dialog of another kind
        // is named in the result instead of the title, so the caller's comparison shows it.
        ModalDriver driver;
        QString named;
        driver.then(ModalDriver::step<SmbCreateDialog>([&named](SmbCreateDialog* d) {
            named = d->boardField()->text();
            d->reject();
        }));
        choose(m_window->smartBoxCreateAction());
        // A dialog that was not expected shows in the comparison.
        const QStringList unexpected = driver.unexpected();
        return unexpected.isEmpty() ? named : unexpected.join(QLatin1String("; "));
    }

    QStringList toolbarMenu() const
    {
        QStringList texts;
        for (QAction* a : m_window->toolBar()->smartBoxMenu()->actions())
            texts << a->text();
        return texts;
    }

    QString enabledStates() const
    {
        // Reads like "mode 0 create 1 edit 1 save 0": the application mode as an int, then each
        // action's enabled state as 1 or 0. In the transition table Normal appears as 0, creating
        // as 1 and editing as 2.
        return QStringLiteral("mode %1 create %2 edit %3 save %4")
            .arg(int(Norvane::app()->mode()))
            .arg(m_window->smartBoxCreateAction()->isEnabled())
            .arg(m_window->smartBoxEditAction()->isEnabled())
            .arg(m_window->smartBoxSaveAction()->isEnabled());
    }

private slots:
    void init()
    {
        // The mode is reset before the window exists, so its actions start from Normal even when
        // an earlier test left another mode.
        Norvane::app()->setMode(Norvane::App::Normal);
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window is destroyed first, then the mode is reset, so no later test starts in a
        // create or edit mode this test left.
        m_window.reset();
        Norvane::app()->setMode(Norvane::App::Normal);
    }

    void submenuAtStart()
    {
        QMenu* file = m_window->fileMenu();
        const QList<QAction*> fileEntries = file->actions();
        // File holds three entries, and the SmartBox submenu is the third.
        QCOMPARE(fileEntries.size(), 3);
        QCOMPARE(fileEntries.at(2), m_window->smartBoxMenu()->menuAction());
        QCOMPARE(m_window->smartBoxMenu()->title(), QStringLiteral("SmartBox"));
        QStringList texts;
        for (QAction* a : m_window->smartBoxMenu()->actions()) {
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            QVERIFY(a->shortcut().isEmpty());
        }
        // Separators show as "-", and no entry has a shortcut.
        QCOMPARE(texts, (QStringList{"Edit", "-", "Create", "Save", "-", "Import", "Export"}));
        // Without a board, Edit, Create and Save are off while Import and Export work.
        QVERIFY(!m_window->smartBoxEditAction()->isEnabled());
        QVERIFY(!m_window->smartBoxCreateAction()->isEnabled());
        QVERIFY(!m_window->smartBoxSaveAction()->isEnabled());
        QVERIFY(m_window->smartBoxImportAction()->isEnabled());
        QVERIFY(m_window->smartBoxExportAction()->isEnabled());

        // Export works before any board: with nothing stored it says so.
        const QList<const SMBValue*> stored = SMBDatabase().values();
        // Every stored set is removed, so Export has nothing to write and says so.
        for (const SMBValue* set : stored)
            QVERIFY(SMBDatabase().remove(set).ok);
        ModalDriver driver;
        driver.then(message(nullptr, QStringLiteral("No values to export!"), QMessageBox::Ok));
        choose(m_window->smartBoxExportAction());
        // QTRY because the message box may come from queued work after choose returns.
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);

        // The texts stay English in every language.
        QEvent change(QEvent::LanguageChange);
        // A language change sent straight to the window leaves the SmartBox texts as they were.
        QApplication::sendEvent(m_window.get(), &change);
        QCOMPARE(m_window->smartBoxMenu()->title(), QStringLiteral("SmartBox"));
        QCOMPARE(m_window->smartBoxSaveAction()->text(), QStringLiteral("Save"));
    }

    void transitions_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        // Start states, all with a stored set shown (so Edit is enabled):
        // normal; create (one pad measured); empty (created, nothing measured); edit.
        const char* rows[][3] = {
            {"normal", "create", "mode 1 create 0 edit 1 save 1"},
            {"normal", "create cancelled", "mode 0 create 1 edit 1 save 0"},
            {"normal", "edit", "mode 2 create 0 edit 1 save 1"},
            {"normal", "save", "mode 0 create 1 edit 1 save 0"},
            {"normal", "load", "mode 0 create 1 edit 1 save 0"},
            {"create", "create", "mode 1 create 0 edit 1 save 1"},
            {"create", "edit", "mode 1 create 0 edit 1 save 1"},
            {"create", "save", "mode 0 create 1 edit 1 save 0"},
            {"create", "load", "mode 1 create 1 edit 1 save 1"},
            {"empty", "save", "mode 1 create 0 edit 1 save 1"},
            {"empty", "load", "mode 1 create 1 edit 1 save 1"},
            {"empty", "load, create", "mode 1 create 0 edit 1 save 1"},
            {"edit", "create", "mode 2 create 0 edit 1 save 1"},
            {"edit", "edit", "mode 2 create 0 edit 1 save 1"},
            {"edit", "save", "mode 0 create 1 edit 1 save 0"},
            {"edit", "load", "mode 2 create 1 edit 1 save 1"},
            {"edit", "load, create", "mode 1 create 0 edit 1 save 1"},
        };
        // Row names like "normal: create", built from the first two columns.
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(row[0], row[1])))
                << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                << QString::fromLatin1(row[2]);
    }

    void transitions()
    {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, after);
        ModalDriver driver;
        load();
        // Two pins, one on each layer of the fixture board, stored before the menu refresh so the
        // set can be shown.
        const QString id = storeSet({1000011, 2000012});
        QVERIFY(!id.isEmpty());
        m_window->updateSmartboxMenuItems();
        // Edit needs a shown set, so it is off until showSet picks one.
        QVERIFY(!m_window->smartBoxEditAction()->isEnabled());
        showSet(id);
        QCOMPARE(enabledStates(), QStringLiteral("mode 0 create 1 edit 1 save 0"));

        // "empty" creates a set and measures nothing; "create" also adds one measurement of pad
        // 1000011.
        if (start == QLatin1String("create") || start == QLatin1String("empty")) {
            driver.then(
                createDialog(QStringLiteral("Tech"), QStringLiteral("Table %1").arg(++m_sets)));
            choose(m_window->smartBoxCreateAction());
            if (start == QLatin1String("create"))
                measure(driver);
        } else if (start == QLatin1String("edit")) {
            choose(m_window->smartBoxEditAction());
        }
        // Every dialog the setup queued has come.
        QCOMPARE(driver.pending(), 0);

        QAction* create = m_window->smartBoxCreateAction();
        // Steps are split on ", ", so "load, create" loads and then chooses Create, in that order.
        for (const QString& step : action.split(QStringLiteral(", "))) {
            // A disabled entry cannot be chosen, so no dialog comes.
            if (step == QLatin1String("create")) {
                // A dialog is queued only when Create is enabled. choose does nothing otherwise,
                // and an unused step would stay pending.
                if (create->isEnabled())
                    driver.then(createDialog(QStringLiteral("Tech"),
                                             QStringLiteral("Next %1").arg(++m_sets)));
                choose(create);
            } else if (step == QLatin1String("create cancelled")) {
                if (create->isEnabled())
                    driver.then(createDialog(QStringLiteral("Tech"), QStringLiteral("No"), false));
                choose(create);
            } else if (step == QLatin1String("edit")) {
                choose(m_window->smartBoxEditAction());
            } else if (step == QLatin1String("save")) {
                choose(m_window->smartBoxSaveAction());
            } else if (step == QLatin1String("load")) {
                // The transition table expects a reload to keep the mode and enable Create.
                load();
            }
        }
        // pending being 0 proves every queued dialog came; the answered check then covers what the
        // steps themselves verified.
        QCOMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        // For example, "edit: save" expects Normal with Save off, while "create: load" keeps
        // creating but enables Create once more.
        QCOMPARE(enabledStates(), after);
        // The side views follow the mode.
        QCOMPARE(int(view()->drawing(SideA)->smartBoxMode()), int(Norvane::app()->mode()));
    }

    void createMeasureSaveStoresTheSet()
    {
        ModalDriver driver;
        load();
        driver.then(createDialog(QStringLiteral("Ann"), QStringLiteral("Rails")));
        choose(m_window->smartBoxCreateAction());
        // Save without a measurement does nothing.
        choose(m_window->smartBoxSaveAction());
        // Still creating after the empty Save.
        QCOMPARE(Norvane::app()->mode(), Mode::SmartBoxCreate);
        measure(driver, 3.3, 500);
        // One measurement, one marker.
        QCOMPARE(view()->smartBoxMarkers().items().size(), 1);
        choose(m_window->smartBoxSaveAction());
        NORVANE_VERIFY_ANSWERED(driver);
        // Save returns to Normal and clears the markers. The new set is listed but not shown, so
        // no menu entry is checked.
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);
        QVERIFY(view()->smartBoxMarkers().items().isEmpty());
        QVERIFY(toolbarMenu().contains(QStringLiteral("Ann <Rails>")));
        for (QAction* a : m_window->toolBar()->smartBoxMenu()->actions())
            QVERIFY(!a->isChecked());
        // getSmartBoxNew still gives the set just saved, and createId turns it into the id it was
        // stored under.
        const SMBValue* stored =
            SMBDatabase().value(SMBDatabase::createId(view()->getSmartBoxNew()));
        QVERIFY(stored);
        QCOMPARE(stored->boardId, NorvaneFileId(kBoard));
        QCOMPARE(stored->entries.size(), 1);
        // The single entry is pad 1000011 at the measured 3.3 V.
        QCOMPARE(stored->entries.front()->pinId, 1000011);
        QCOMPARE(stored->entries.front()->voltage, 3.3);
    }

    void padMeasuredTwiceKeepsTheNewer_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("new set") << false;
        QTest::newRow("stored set edited") << true;
    }

    // A pad measured again: one label, and after a restart one row, both
    // with the newer values.
    void padMeasuredTwiceKeepsTheNewer()
    {
        QFETCH(bool, editing);
        ModalDriver driver;
        load();
        QString id;
        if (editing) {
            // A stored set with pad 1000011 at 0.9 V and pad 2000012. The other row instead
            // measures the pad first at 1.1 V and 111 uA.
            id = editStoredSet({1000011, 2000012});
        } else {
            driver.then(
                createDialog(QStringLiteral("Twice"), QStringLiteral("Set %1").arg(++m_sets)));
            choose(m_window->smartBoxCreateAction());
            measure(driver, 1.1, 111);
        }
        // A second measurement of pad 1000011. Both rows must end with one label for the pad
        // showing 2.2 V and 222 uA.
        measure(driver, 2.2, 222);
        NORVANE_VERIFY_ANSWERED(driver);
        int labels = 0;
        for (const SmartBoxContainer& m : view()->smartBoxMarkers().items()) {
            if (m.item->entry()->pinId == 1000011) {
                ++labels;
                QCOMPARE(m.item->voltage(), 2.2);
                QCOMPARE(m.item->current(), 222);
            }
        }
        QCOMPARE(labels, 1);
        // The new set's id is taken before Save, while it is still the set being made.
        if (!editing)
            id = SMBDatabase::createId(view()->getSmartBoxNew());
        choose(m_window->smartBoxSaveAction());
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);
        // After a restart, only pad 1000011's rows are read: exactly one, with the newer values.
        const QStringList rows = rowsAfterRestart(id, true);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.front().endsWith(QStringLiteral(" 2.2 V 222 uA")), qPrintable(rows.front()));
    }

    void twoRowsOfOnePadEditedApart_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("remove");
        QTest::newRow("first edited") << 0 << false;
        QTest::newRow("second edited") << 1 << false;
        QTest::newRow("first deleted") << 0 << true;
        QTest::newRow("second deleted") << 1 << true;
    }

    // An older version stored pad 1000011 twice in this set: the label menu's
    // Edit and Delete act on the one label chosen, also after a restart.
    void twoRowsOfOnePadEditedApart()
    {
        QFETCH(int, chosen);
        QFETCH(bool, remove);
        load();
        // The same pin twice gives two rows of pad 1000011, in this marker order: x 200 at 0.9 V
        // and 120 uA, then x 210 at 1.9 V and 121 uA.
        const QString id = editStoredSet({1000011, 1000011});
        QCOMPARE(view()->smartBoxMarkers().items().size(), 2);
        // Stored at (200, 200) 0.9 V and (210, 210) 1.9 V.
        SMBGraphicsItem* label = view()->smartBoxMarkers().items().at(chosen).item;
        // Row 0 has 0.9 V and row 1 has 1.9 V, so 0.9 + chosen gives the expected label.
        QCOMPARE(label->voltage(), 0.9 + chosen);
        // Edit and Delete act on the selection, so only the chosen label is selected.
        label->scene()->clearSelection();
        label->setSelected(true);
        ModalDriver driver;
        // Deleting opens no dialog; editing answers 5.5 V and 555 uA.
        if (remove) {
            view()->deleteSelectedSmartBoxItem();
        } else {
            driver.then(valueDialog(5.5, 555));
            view()->editSelectedSmartBoxItem();
        }
        choose(m_window->smartBoxSaveAction());
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);

        const QStringList rows = rowsAfterRestart(id);
        // Traced for chosen 1 with an edit: kept is "200 0.9 V 120 uA", changed is "210 5.5 V 555
        // uA", and the rows read kept then changed. For chosen 0 the changed row comes first. A
        // deletion leaves only the other row.
        const QString kept =
            chosen ? QStringLiteral("200 0.9 V 120 uA") : QStringLiteral("210 1.9 V 121 uA");
        const QString changed =
            chosen ? QStringLiteral("210 5.5 V 555 uA") : QStringLiteral("200 5.5 V 555 uA");
        QStringList expected;
        if (remove)
            expected << kept;
        else if (chosen)
            expected << kept << changed;
        else
            expected << changed << kept;
        QCOMPARE(rows, expected);
    }

    // Same author and name as a stored set: nothing is overwritten, nothing
    // measured is dropped, and the user picks another name.
    void duplicateNameKeepsTheMeasurements()
    {
        ModalDriver driver;
        load();
        const QString existing = storeSet({2000012});
        // The stored set's author and description are reused, so the new set gets the same names.
        const SMBValue* before = SMBDatabase().value(existing);
        const QString author = before->author;
        const QString name = before->description;

        driver.then(createDialog(author, name));
        choose(m_window->smartBoxCreateAction());
        measure(driver, 1.1, 111);
        QString warning;
        // Saving warns, parented to the window, that the name is already stored, then offers the
        // create dialog for a new name; this time that dialog is cancelled.
        driver.then(
            message(m_window.get(), QStringLiteral("already stored"), QMessageBox::Ok, &warning));
        driver.then(createDialog(author, name, false)); // the rename dialog, cancelled
        choose(m_window->smartBoxSaveAction());
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY2(warning.contains(name), qPrintable(warning));
        // Still creating with Save on, the marker and its one measurement kept, and Edit off.
        QCOMPARE(enabledStates(), QStringLiteral("mode 1 create 0 edit 0 save 1"));
        QCOMPARE(view()->smartBoxMarkers().items().size(), 1);
        QCOMPARE(view()->getSmartBoxNew()->entries.size(), 1);
        // The stored set is as it was.
        QCOMPARE(SMBDatabase().value(existing)->entries.size(), 1);
        QCOMPARE(SMBDatabase().value(existing)->entries.front()->pinId, 2000012);

        // Renamed in the dialog: stored under its own id.
        driver.then(message(m_window.get(), QStringLiteral("already stored"), QMessageBox::Ok));
        // Second try: the rename dialog comes filled with the names typed first, and " 2" is added
        // to the name.
        driver.then(ModalDriver::step<SmbCreateDialog>([&](SmbCreateDialog* d) {
            // Offered as typed before.
            QCOMPARE(d->nameField()->text(), name);
            QCOMPARE(d->authorField()->text(), author);
            d->nameField()->setText(name + QStringLiteral(" 2"));
            d->accept();
        }));
        choose(m_window->smartBoxSaveAction());
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);
        const QStringList menu = toolbarMenu();
        // Both sets are listed, the old one unchanged and the renamed one new.
        QVERIFY(menu.contains(QStringLiteral("%1 <%2>").arg(author, name)));
        QVERIFY(menu.contains(QStringLiteral("%1 <%2 2>").arg(author, name)));
    }

    void deleteQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void deleteQuestion()
    {
        QFETCH(bool, yes);
        ModalDriver driver;
        load();
        // The board's only set.
        for (const SMBValue* other : SMBDatabase().values(NorvaneFileId(kBoard)))
            QVERIFY(SMBDatabase().remove(other).ok);
        // The board's other sets were removed above, so this is its only set, and deleting it
        // leaves the menu empty.
        const QString id = storeSet({1000011, 2000012});
        const QString entry = QStringLiteral("Stored <Set %1>").arg(m_sets);
        m_window->updateSmartboxMenuItems();
        showSet(id);
        choose(m_window->smartBoxEditAction());
        // Each marker is selected and deleted until none remain, so Save meets a set with nothing
        // left.
        while (!view()->smartBoxMarkers().items().isEmpty()) {
            view()->smartBoxMarkers().items().front().item->setSelected(true);
            view()->deleteSelectedSmartBoxItem();
        }
        // Save asks whether the whole set goes. The exact title, text and parent are checked, then
        // Yes or No is clicked as the row says.
        driver.then(ModalDriver::step<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Delete Smartbox Item"));
            QCOMPARE(box->text(),
                     QStringLiteral("Do you want to delete Smartbox Item completely?"));
            QCOMPARE(box->parentWidget(), m_window.get());
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }));
        choose(m_window->smartBoxSaveAction());
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        // Either answer ends in Normal with Edit still on.
        QCOMPARE(enabledStates(), QStringLiteral("mode 0 create 1 edit 1 save 0"));

        if (!yes) {
            // The markers are back as the set is stored, no longer editable.
            QCOMPARE(view()->smartBoxMarkers().items().size(), 2);
            // Answered No, the stored markers come back read-only and none is marked removed; they
            // are cleared before the file is read back.
            QVERIFY(!view()->smartBoxMarkers().items().front().item->isEditable());
            QVERIFY(!view()->smartBoxMarkers().items().front().item->entry()->removed);
            view()->clearSmartBoxItems();
        }
        // Read back from the file, not the cache.
        SMBDatabaseTestAccess::closeMainDatabase();
        const SMBValue* stored = SMBDatabase().value(id);
        if (yes) {
            QVERIFY(!stored);
            QVERIFY(!toolbarMenu().contains(entry));
            // Nothing left to pick: the empty menu is not offered.
            QVERIFY(toolbarMenu().isEmpty());
            // The toolbar's SmartBox button is off when there is nothing to pick.
            QVERIFY(!m_window->toolBar()->smartBoxButton()->isEnabled());
            QVERIFY(view()->smartBoxMarkers().items().isEmpty());
            // Edit stays enabled; saving the gone set writes nothing and says so.
            choose(m_window->smartBoxEditAction());
            // Editing and saving a set no longer stored writes nothing and tells the user so.
            driver.then(
                message(m_window.get(), QStringLiteral("no longer stored"), QMessageBox::Ok));
            choose(m_window->smartBoxSaveAction());
            QTRY_COMPARE(driver.pending(), 0);
            NORVANE_VERIFY_ANSWERED(driver);
            QCOMPARE(enabledStates(), QStringLiteral("mode 0 create 1 edit 1 save 0"));
            QVERIFY(!SMBDatabase().value(id));
        } else {
            QVERIFY(stored);
            QCOMPARE(stored->entries.size(), 2);
            // Answered No, the set keeps both entries and stays listed.
            QVERIFY(toolbarMenu().contains(entry));
            QVERIFY(m_window->toolBar()->smartBoxButton()->isEnabled());
        }
    }

    // A damaged database is not taken for one without sets.
    void unreadableSetsAreTold()
    {
        load();
        storeSet({1000011});
        SMBDatabaseTestAccess::closeMainDatabase();
        const QString path = SMBConnection::mainFilePath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Kept whole so the database can be written back once the test is done.
        const QByteArray sound = file.readAll();
        // Every page but the first, which holds the layout, zeroed.
        QVERIFY(sound.size() > 4096);
        QVERIFY(file.seek(4096));
        QVERIFY(file.write(QByteArray(sound.size() - 4096, '\0')) > 0);
        file.close();

        ModalDriver driver;
        QString text;
        driver.then(message(m_window.get(), QStringLiteral("damaged"), QMessageBox::Ok, &text));
        // Listing the sets reads the damaged file and must show the message. The text is captured
        // and checked after the database is restored.
        m_window->updateSmartboxMenuItems();
        QTRY_VERIFY(!text.isEmpty());
        // Read now, before the file is restored, and checked at the end: nothing may be listed
        // from the damaged database.
        const bool listed = !m_window->toolBar()->smartBoxMenu()->actions().isEmpty();

        // The next tests start with a sound database.
        SMBDatabaseTestAccess::closeMainDatabase();
        // Written back while the main database is closed, so the next tests open the saved
        // contents.
        QVERIFY(writeBack(path, sound));
        NORVANE_VERIFY_ANSWERED(driver);
        // The message names the file, with native separators.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY(!listed);
    }

    // Sets and measurements the store leaves out are named when the board's
    // sets are listed, at every listing that meets them.
    void skippedRowsAreNamed()
    {
        load();
        const QString id = storeSet({1000011});
        const QString name = QStringLiteral("Set %1").arg(m_sets);
        // Two rows the listing is expected to leave out are inserted: a list row named "Odd id" by
        // "Ann", and a value row added to the stored set.
        const QString bad = QStringLiteral("0123456789abcdef0123456789abcdef0123456z");
        QVERIFY(execMain(
            {QStringLiteral("INSERT INTO smb_list VALUES ('%1', %2, 'Ann', 'Odd id')")
                 .arg(bad)
                 .arg(kBoard),
             QStringLiteral("INSERT INTO smb_value VALUES ('%1', 5, 1, 1, 1, 100)").arg(id)}));
        // Closed so the next listing reads the rows written through the other connection.
        SMBDatabaseTestAccess::closeMainDatabase();
        // Two listings, each expected to show the message, so the report is not given just once.
        for (int listing = 0; listing < 2; ++listing) {
            ModalDriver driver;
            QString text;
            driver.then(
                message(m_window.get(), QStringLiteral("left out"), QMessageBox::Ok, &text));
            m_window->updateSmartboxMenuItems();
            QTRY_VERIFY(!text.isEmpty());
            NORVANE_VERIFY_ANSWERED(driver);
            // "2 row" at the start counts both rows left out, and the message names each set by
            // description and author.
            QVERIFY2(text.startsWith(QStringLiteral("2 row")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("\"Odd id\" by \"Ann\"")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("\"%1\" by \"Stored\"").arg(name)),
                     qPrintable(text));
            // What can be used is listed.
            QVERIFY(toolbarMenu().contains(QStringLiteral("Stored <%1>").arg(name)));
        }
        // The next tests start without these rows.
        QVERIFY(execMain({QStringLiteral("DELETE FROM smb_list WHERE id = '%1'").arg(bad),
                          QStringLiteral("DELETE FROM smb_value WHERE pin_id = 5")}));
        // Closed again so the cleaned file is what the next listing reads.
        SMBDatabaseTestAccess::closeMainDatabase();
        // A listing that meets none says nothing.
        m_window->updateSmartboxMenuItems();
        // Queued work is run and no modal box remains: a listing with nothing left out says
        // nothing.
        QVERIFY(TestSupport::runQueuedWork());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A store that cannot be written keeps the markers and the mode and
    // tells the user; saving again once it can be written succeeds.

    void storeFailureKeepsEverything_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("new set") << false;
        QTest::newRow("edited set") << true;
    }

    void storeFailureKeepsEverything()
    {
        QFETCH(bool, editing);
        ModalDriver driver;
        load();
        QString id;
        if (editing) {
            id = storeSet({1000011});
            m_window->updateSmartboxMenuItems();
            showSet(id);
            choose(m_window->smartBoxEditAction());
            SMBGraphicsItem* label = view()->smartBoxMarkers().items().front().item;
            // Moved by (10, 5), so the stored x should go from 200 to 210, which the end of the
            // test checks.
            label->setPos(label->pos() + QPointF(10, 5));
        } else {
            driver.then(createDialog(QStringLiteral("Locked"), QStringLiteral("Out")));
            choose(m_window->smartBoxCreateAction());
            // A new set measured at 2.5 V, which the end of the test checks.
            measure(driver, 2.5, 300);
        }
        // The mode before the failed save; it must be kept.
        const Mode mode = Norvane::app()->mode();
        // The window's own handles share the main connection as this one
        // sets it: the lock fails the save after 0.2 s, not after 5 s.
        SMBConnection::Options quick;
        quick.busyTimeoutMs = 200;
        QVERIFY(SMBDatabase(quick).isOpen());

        // Another program holds the database.
        {
            // A separate connection takes an exclusive transaction, so the window's write cannot
            // get the lock.
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(SMBConnection::mainFilePath());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QString text;
            // An empty `contains` accepts any message; the text is captured to prove the failure
            // was reported.
            driver.then(message(m_window.get(), QString(), QMessageBox::Ok, &text));
            choose(m_window->smartBoxSaveAction());
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY2(!text.isEmpty(), "the failure was not told");
            // Mode, the Save action and the marker all survive the failure.
            QCOMPARE(Norvane::app()->mode(), mode);
            QVERIFY(m_window->smartBoxSaveAction()->isEnabled());
            QCOMPARE(view()->smartBoxMarkers().items().size(), 1);
            // Rollback ends the exclusive transaction before the connection closes.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        // Removed after the block, once the handle named "other" has been destroyed.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));

        // With the lock released, the same Save succeeds without a dialog and returns to Normal.
        choose(m_window->smartBoxSaveAction());
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);
        view()->clearSmartBoxItems();
        // Markers cleared and the database closed, so the stored set is read from the file.
        SMBDatabaseTestAccess::closeMainDatabase();
        const SMBValue* stored =
            SMBDatabase().value(editing ? id : SMBDatabase::createId(view()->getSmartBoxNew()));
        QVERIFY(stored);
        QCOMPARE(stored->entries.size(), 1);
        // The new set keeps its 2.5 V; the edited set keeps the moved x of 210.
        if (!editing)
            QCOMPARE(stored->entries.front()->voltage, 2.5);
        else
            QCOMPARE(stored->entries.front()->x, 210.0);
    }

    // Choosing Create again after a load, with measurements not yet saved:
    // the user is asked before they are left behind.
    void unsavedMeasurementsAreNotDroppedSilently()
    {
        ModalDriver driver;
        load();
        driver.then(createDialog(QStringLiteral("Ask"), QStringLiteral("First")));
        choose(m_window->smartBoxCreateAction());
        // One measurement; the reload that follows keeps the mode and enables Create again.
        measure(driver);
        load();
        QVERIFY(m_window->smartBoxCreateAction()->isEnabled());
        // The pending set's address, to show that answering No keeps the very same set.
        SMBValue* pending = view()->getSmartBoxNew();
        // No keeps the set being made, with its one measurement.
        driver.then(message(m_window.get(), QStringLiteral("not saved"), QMessageBox::No));
        choose(m_window->smartBoxCreateAction());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(view()->getSmartBoxNew(), pending);
        QCOMPARE(pending->entries.size(), 1);

        // Yes drops it and a new create dialog follows; the new set, named Second, has no entries.
        driver.then(message(m_window.get(), QStringLiteral("not saved"), QMessageBox::Yes));
        driver.then(createDialog(QStringLiteral("Ask"), QStringLiteral("Second")));
        choose(m_window->smartBoxCreateAction());
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(view()->getSmartBoxNew()->description, QStringLiteral("Second"));
        QVERIFY(view()->getSmartBoxNew()->entries.isEmpty());
    }

    // What a save wrote is saved: editing the set again without a change
    // and quitting asks nothing.
    void savedChangesAreNotAskedAboutAgain_data()
    {
        QTest::addColumn<bool>("created");
        QTest::newRow("stored set edited") << false;
        QTest::newRow("new set with a moved label") << true;
    }

    void savedChangesAreNotAskedAboutAgain()
    {
        QFETCH(bool, created);
        ModalDriver driver;
        // Listed in the toolbar's menu from the load on.
        QString id = created ? QString() : storeSet({1000011});
        // In the stored row the set was stored before this load, so it is listed from the load on.
        load();
        if (created) {
            driver.then(createDialog(QStringLiteral("Saved"), QStringLiteral("Moved")));
            choose(m_window->smartBoxCreateAction());
            measure(driver);
            SMBGraphicsItem* label = view()->smartBoxMarkers().items().front().item;
            label->setPos(label->pos() + QPointF(10, 5));
            // The id is taken before Save, from the set being made and moved.
            id = SMBDatabase::createId(view()->getSmartBoxNew());
        } else {
            showSet(id);
            choose(m_window->smartBoxEditAction());
            SMBGraphicsItem* label = view()->smartBoxMarkers().items().front().item;
            label->setPos(label->pos() + QPointF(10, 5));
            // Both a move and a new voltage, so both kinds of change go through the save.
            label->setVoltage(2.5);
        }
        choose(m_window->smartBoxSaveAction());
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);
        // Shown and edited again without any change.
        showSet(id);
        choose(m_window->smartBoxEditAction());
        QCOMPARE(Norvane::app()->mode(), Mode::SmartBoxEdit);
        // The question would come inside close(), or from what it queued.
        QVERIFY(m_window->close());
        // Runs whatever the close queued, so a question asked later would show up here.
        QVERIFY(TestSupport::runQueuedWork());
        NORVANE_VERIFY_ANSWERED(driver);
        // Only the create and value dialogs the created row queued were handled; no question about
        // unsaved changes came.
        QCOMPARE(driver.handled(), created ? 2 : 0);
    }

    // Picking another set while editing one asks first. Kept, the edits and
    // the menu's choice stay; dropped, the edited set shows what is stored,
    // not values that were never written.
    void switchingSetsWhileEditingAsksFirst_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("keep the edits") << false;
        QTest::newRow("leave them unsaved") << true;
    }

    void switchingSetsWhileEditingAsksFirst()
    {
        QFETCH(bool, leave);
        ModalDriver driver;
        // Two sets with one pad each, stored before the load so both are listed.
        const QString first = storeSet({1000011});
        const QString second = storeSet({1000011});
        load();
        showSet(first);
        choose(m_window->smartBoxEditAction());
        // An unsaved change to the first set.
        view()->smartBoxMarkers().items().front().item->setVoltage(2.5);

        // Picking the second set while editing asks first: Yes leaves the edits unsaved, No keeps
        // them.
        driver.then(message(m_window.get(),
                            QStringLiteral("Show another set and leave them unsaved?"),
                            leave ? QMessageBox::Yes : QMessageBox::No));
        menuEntry(second)->trigger();
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        // Still editing, whichever answer was given.
        QCOMPARE(Norvane::app()->mode(), Mode::SmartBoxEdit);
        if (!leave) {
            QCOMPARE(view()->currentSmartBoxId(), first);
            // Kept: the first set stays shown and checked in the menu, with the changed 2.5 V.
            QVERIFY(menuEntry(first)->isChecked());
            QVERIFY(!menuEntry(second)->isChecked());
            QCOMPARE(view()->smartBoxMarkers().items().size(), 1);
            QCOMPARE(view()->smartBoxMarkers().items().front().item->voltage(), 2.5);
            return;
        }
        // Left: the second set is shown.
        QCOMPARE(view()->currentSmartBoxId(), second);
        // Nothing of the second set was changed: going back asks nothing.
        showSet(first);
        // Going back to the first asked nothing, so one dialog in total was handled.
        QCOMPARE(driver.handled(), 1);
        // Both the label and the database give the stored 0.9 V; the 2.5 V was never written.
        QCOMPARE(view()->smartBoxMarkers().items().front().item->voltage(), 0.9);
        QCOMPARE(SMBDatabase().value(first)->entries.front()->voltage, 0.9);
    }

    void quitAsksAboutUnsavedMeasurements()
    {
        ModalDriver driver;
        load();
        // Nothing measured yet: closes without asking.
        driver.then(createDialog(QStringLiteral("Quit"), QStringLiteral("Empty")));
        choose(m_window->smartBoxCreateAction());
        // Created but nothing measured, so close succeeds without a question; the window is shown
        // again for the rest of the test.
        QVERIFY(m_window->close());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        // With one measurement, No keeps the window open and the measurement, and Yes then lets it
        // close.
        measure(driver);
        driver.then(message(m_window.get(), QStringLiteral("Quit and leave them unsaved?"),
                            QMessageBox::No));
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(view()->getSmartBoxNew()->entries.size(), 1);
        driver.then(message(m_window.get(), QStringLiteral("Quit and leave them unsaved?"),
                            QMessageBox::Yes));
        QVERIFY(m_window->close());
        NORVANE_VERIFY_ANSWERED(driver);
    }

    // Each tablet keeps its own sets; sets older versions stored under the
    // id every tablet shared stay listed on every tablet, marked; the
    // create dialog names the tablet loaded.
    void tabletSetsBelongToTheirTablet()
    {
        // Catalog entries 40 and 43, checked by title, so a change in the catalog order fails here
        // rather than later.
        const NorvaneFile air = BoardFileList()->at(40);
        const NorvaneFile mini = BoardFileList()->at(43);
        QCOMPARE(air.title, QStringLiteral("IPad Air 2 WiFi"));
        QCOMPARE(mini.title, QStringLiteral("IPad Mini WiFi"));
        const QString older = QStringLiteral("Tab <Older> (older set, shared by all tablets)");
        // One set under the Air's own key and one under the id older versions shared across
        // tablets.
        QVERIFY(!SmartBoxSets::store(boardKey(air), QStringLiteral("Tab"),
                                     QStringLiteral("Air own"), {1000011}, QPointF(200, 200), 1,
                                     100)
                     .isEmpty());
        QVERIFY(!SmartBoxSets::store(NorvaneFileId(-1), QStringLiteral("Tab"),
                                     QStringLiteral("Older"), {1000011}, QPointF(200, 200), 1, 100)
                     .isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        // Loading the Air fills the menu: its own set and the shared older set, marked.
        view()->Load(air);
        QCOMPARE(m_window->currentBoardId(), boardKey(air));
        QVERIFY(toolbarMenu().contains(QStringLiteral("Tab <Air own>")));
        QVERIFY(toolbarMenu().contains(older));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        // The Mini lists the shared older set but not the Air's own one.
        view()->Load(mini);
        QCOMPARE(m_window->currentBoardId(), boardKey(mini));
        QVERIFY(!toolbarMenu().contains(QStringLiteral("Tab <Air own>")));
        QVERIFY(toolbarMenu().contains(older));
        QVERIFY(m_window->toolBar()->smartBoxButton()->isEnabled());

        // The create dialog names the Mini.
        QCOMPARE(createDialogBoardTitle(), mini.title);
    }

    // An older shared set shown on a tablet can be edited there: a new
    // measurement joins it.
    void olderSharedSetTakesMeasurements()
    {
        // Stored under the shared older id; the Mini is then loaded with pads 11 and 13.
        const QString id =
            SmartBoxSets::store(NorvaneFileId(-1), QStringLiteral("Tab"),
                                QStringLiteral("Editable"), {1000011}, QPointF(200, 200), 1, 100);
        QVERIFY(!id.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
        view()->Load(BoardFileList()->at(43));
        view()->LoadFromBuffer(boardFile(QJsonArray{
            outline(0, 0, 400, 300), BoardFixture::pad(11, "TopLayer", 100, 100, 1, "PP_A"),
            BoardFixture::pad(13, "TopLayer", 200, 100, 3, "PP_C")}));
        QAction* entry = nullptr;
        // Found by prefix, since the entry carries a note after the names.
        for (QAction* a : m_window->toolBar()->smartBoxMenu()->actions()) {
            if (a->text().startsWith(QStringLiteral("Tab <Editable> (")))
                entry = a;
        }
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(view()->currentSmartBoxId(), id);
        choose(m_window->smartBoxEditAction());
        QCOMPARE(Norvane::app()->mode(), Mode::SmartBoxEdit);
        ModalDriver driver;
        // A measurement of pad 1000013, which is not in the set, taken while editing.
        measure(driver, 2.5, 300, 1000013);
        NORVANE_VERIFY_ANSWERED(driver);
        // Two markers, and SMBDatabase reports two entries for the set right after the
        // measurement, before any Save.
        QCOMPARE(view()->smartBoxMarkers().items().size(), 2);
        QCOMPARE(SMBDatabase().value(id)->entries.size(), 2);
    }

    // A .brd board keeps its sets by its content: another file does not list
    // them, a copy under another name does; older sets of all .brd boards
    // are listed on each, marked. Dialogs name the file.
    void brdSetsBelongToTheirFile()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("logic a.brd"));
        const QString copy = dir.filePath(QStringLiteral("copy.brd"));
        const QString b = dir.filePath(QStringLiteral("logic b.brd"));
        // a and copy have the same content under different names; b has other content.
        QVERIFY(BrdWriter::writeFile(a, BrdWriter::syntheticBoard(40)));
        QVERIFY(BrdWriter::writeFile(copy, BrdWriter::syntheticBoard(40)));
        QVERIFY(BrdWriter::writeFile(b, BrdWriter::syntheticBoard(60)));
        // One older set under the key shared by all .brd files.
        QVERIFY(!SmartBoxSets::store(kBrdFileBoardId, QStringLiteral("Brd"),
                                     QStringLiteral("Older"), {1000001}, QPointF(10, 10), 1, 100)
                     .isEmpty());
        const QString older = QStringLiteral("Brd <Older> (older set, shared by all .brd files)");

        view()->LoadFileBRD(a);
        // a's key, which the set "Own" is stored under.
        const NorvaneFileId keyA = m_window->currentBoardId();
        QVERIFY(isBrdBoardKey(keyA));
        // The board title is the file name.
        QCOMPARE(m_window->currentBoard().title, QStringLiteral("logic a.brd"));
        QVERIFY(!SmartBoxSets::store(keyA, QStringLiteral("Brd"), QStringLiteral("Own"), {1000001},
                                     QPointF(10, 10), 1, 100)
                     .isEmpty());
        m_window->updateSmartboxMenuItems();
        QVERIFY(toolbarMenu().contains(QStringLiteral("Brd <Own>")));
        QVERIFY(toolbarMenu().contains(older));
        // The create dialog names the file.
        QCOMPARE(createDialogBoardTitle(), QStringLiteral("logic a.brd"));

        view()->LoadFileBRD(b);
        QVERIFY(isBrdBoardKey(m_window->currentBoardId()));
        // b gets another key: Own is not listed, but the older set is.
        QVERIFY(m_window->currentBoardId() != keyA);
        QVERIFY(!toolbarMenu().contains(QStringLiteral("Brd <Own>")));
        QVERIFY(toolbarMenu().contains(older));

        view()->LoadFileBRD(copy);
        // copy has a's content, so it gets a's key, and Own is listed again.
        QCOMPARE(m_window->currentBoardId(), keyA);
        QVERIFY(toolbarMenu().contains(QStringLiteral("Brd <Own>")));
    }

    // Two .brd files that older versions gave one key (30 bits of a hash
    // with a fixed key: easily crafted, and met by chance among thousands of
    // files): each keeps its new sets. Sets stored under that older key are
    // still listed on the files, marked.
    void brdFilesWithOneOlderKeyKeepTheirSetsApart()
    {
        // Two different contents sharing one older key; both facts are checked.
        const QPair<QByteArray, QByteArray> files =
            BrdWriter::withOneLegacyBoardKey(BrdWriter::syntheticBoard(40));
        QVERIFY(!files.first.isEmpty());
        QVERIFY(files.first != files.second);
        const NorvaneFileId legacy = legacyBrdBoardKey(BRDFileParser::contentHashOf(files.first));
        QCOMPARE(legacyBrdBoardKey(BRDFileParser::contentHashOf(files.second)), legacy);
        QTemporaryDir dir;
        const QString one = dir.filePath(QStringLiteral("one.brd"));
        const QString two = dir.filePath(QStringLiteral("two.brd"));
        QVERIFY(BrdWriter::writeRawFile(one, files.first));
        QVERIFY(BrdWriter::writeRawFile(two, files.second));

        view()->LoadFileBRD(one);
        const NorvaneFileId keyOne = m_window->currentBoardId();
        QVERIFY(isBrdBoardKey(keyOne));
        // A pad of file one, used by both the older set and the new set.
        BoardGraphicsItem* p = firstPad();
        QVERIFY(p);
        // A set under the shared older key, listed with a note.
        QVERIFY(!SmartBoxSets::store(legacy, QStringLiteral("Brd"), QStringLiteral("Narrow"),
                                     {p->boardItem()->id}, QPointF(10, 10), 1, 100)
                     .isEmpty());
        const QString older =
            QStringLiteral("Brd <Narrow> (older set, its key may be shared by another .brd file)");
        m_window->updateSmartboxMenuItems();
        ModalDriver driver;
        driver.then(createDialog(QStringLiteral("Tech"), QStringLiteral("One")));
        choose(m_window->smartBoxCreateAction());
        driver.then(valueDialog(0.9, 333));
        // Measures the same pad as the older set.
        view()->createSmartBoxItemDialog(p->boardItem()->side,
                                         p->sceneBoundingRect().center() + QPointF(40, 40), p);
        choose(m_window->smartBoxSaveAction());
        NORVANE_VERIFY_ANSWERED(driver);
        const SMBValue* made = SMBDatabase().value(SMBDatabase::createId(view()->getSmartBoxNew()));
        QVERIFY(made);
        // The new set is stored under file one's own key, not the older shared key.
        QCOMPARE(made->boardId, keyOne);
        QVERIFY(toolbarMenu().contains(QStringLiteral("Tech <One>")));
        QVERIFY(toolbarMenu().contains(older));

        view()->LoadFileBRD(two);
        QVERIFY(isBrdBoardKey(m_window->currentBoardId()));
        // File two gets another key: One is not listed, but the older set is.
        QVERIFY(m_window->currentBoardId() != keyOne);
        QVERIFY(!toolbarMenu().contains(QStringLiteral("Tech <One>")));
        QVERIFY(toolbarMenu().contains(older));

        // The older set is still shown and edited there.
        QAction* entry = nullptr;
        for (QAction* a : m_window->toolBar()->smartBoxMenu()->actions()) {
            if (a->text() == older)
                entry = a;
        }
        QVERIFY(entry);
        entry->trigger();
        // The older set still shows its one marker on file two.
        QCOMPARE(view()->smartBoxMarkers().items().size(), 1);
    }

    // A core board and the base band that shared its catalog id: each keeps
    // its own sets, and a set is made on the board named in the dialog; the
    // sets stored under the shared id stay listed on both, marked with the
    // other board's name, and take measurements on either.
    void pairBoardsKeepTheirOwnSets_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("base");
        // Each row pairs a core board and its base band by catalog index, and the test checks that
        // both have one catalog id.
        QTest::newRow("11 Pro Max") << 0 << 1;
        QTest::newRow("11 Pro") << 2 << 3;
        QTest::newRow("11") << 4 << 5;
    }

    void pairBoardsKeepTheirOwnSets()
    {
        QFETCH(int, core);
        QFETCH(int, base);
        const NorvaneFile coreBoard = BoardFileList()->at(core);
        const NorvaneFile baseBoard = BoardFileList()->at(base);
        QCOMPARE(coreBoard.id, baseBoard.id);
        // Names of their own in each row: a set's id comes from them.
        const QString shared = QStringLiteral("Old <Shared %1> (older set, shared with %2)");
        // Names include the core index, so each row's sets get their own names and ids.
        const QString own = QStringLiteral("Tech <Core rails %1>").arg(core);
        // Stored under the catalog id the two boards share.
        const QString older = SmartBoxSets::store(coreBoard.id, QStringLiteral("Old"),
                                                  QStringLiteral("Shared %1").arg(core), {1000011},
                                                  QPointF(200, 200), 1, 100);
        QVERIFY(!older.isEmpty());

        loadCatalogBoard(coreBoard);
        // The create dialog names the core board.
        QCOMPARE(createDialogBoardTitle(), coreBoard.title);
        {
            ModalDriver driver;
            driver.then(
                createDialog(QStringLiteral("Tech"), QStringLiteral("Core rails %1").arg(core)));
            choose(m_window->smartBoxCreateAction());
            measure(driver, 0.9, 333);
            choose(m_window->smartBoxSaveAction());
            NORVANE_VERIFY_ANSWERED(driver);
        }
        QCOMPARE(Norvane::app()->mode(), Mode::Normal);
        const SMBValue* made = SMBDatabase().value(SMBDatabase::createId(view()->getSmartBoxNew()));
        QVERIFY(made);
        // The new set uses the core board's own key, not the shared id.
        QCOMPARE(made->boardId, boardKey(coreBoard));
        QVERIFY(toolbarMenu().contains(own));
        // The shared set's note names the other board of the pair, here the base band.
        QVERIFY(toolbarMenu().contains(shared.arg(core).arg(baseBoard.title)));

        loadCatalogBoard(baseBoard);
        QCOMPARE(m_window->currentBoardId(), boardKey(baseBoard));
        QVERIFY(m_window->currentBoardId() != boardKey(coreBoard));
        QVERIFY(!toolbarMenu().contains(own));
        // On the base band the shared set is the only entry, noted with the core board's title.
        QCOMPARE(toolbarMenu(), QStringList{shared.arg(core).arg(coreBoard.title)});
        QCOMPARE(createDialogBoardTitle(), baseBoard.title);

        // The older set is shown and edited on the base band too.
        m_window->toolBar()->smartBoxMenu()->actions().front()->trigger();
        QCOMPARE(view()->currentSmartBoxId(), older);
        QCOMPARE(view()->smartBoxMarkers().items().size(), 1);
        // The shared set is shown and edited; measuring pad 2000012 adds a second entry to it.
        choose(m_window->smartBoxEditAction());
        QCOMPARE(Norvane::app()->mode(), Mode::SmartBoxEdit);
        ModalDriver driver;
        // Another pad: a pad measured again keeps one measurement.
        measure(driver, 1.2, 150, 2000012);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(SMBDatabase().value(older)->entries.size(), 2);
    }

    // A set being made on a core board takes no measurement of its base
    // band: its pin ids would name pads of another board.
    void measurementsJoinOnlyASetOfTheirBoard_data() { pairBoardsKeepTheirOwnSets_data(); }

    void measurementsJoinOnlyASetOfTheirBoard()
    {
        QFETCH(int, core);
        QFETCH(int, base);
        loadCatalogBoard(BoardFileList()->at(core));
        ModalDriver driver;
        driver.then(createDialog(QStringLiteral("Tech"), QStringLiteral("Mixed %1").arg(core)));
        choose(m_window->smartBoxCreateAction());
        // One measurement on the core board.
        measure(driver, 0.9, 333);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(view()->getSmartBoxNew()->entries.size(), 1);

        // The base band is loaded while a set is still being made.
        loadCatalogBoard(BoardFileList()->at(base));
        QCOMPARE(Norvane::app()->mode(), Mode::SmartBoxCreate);
        // Measuring there shows a message parented to the view and adds nothing: no marker, and
        // still one entry.
        driver.then(message(view(), QStringLiteral("no SmartBox set to add this measurement to"),
                            QMessageBox::Ok));
        BoardGraphicsItem* p = pad(1000011);
        view()->createSmartBoxItemDialog(SideA, p->sceneBoundingRect().center() + QPointF(40, 40),
                                         p);
        NORVANE_VERIFY_ANSWERED(driver);
        QCOMPARE(view()->getSmartBoxNew()->entries.size(), 1);
        QVERIFY(view()->smartBoxMarkers().items().isEmpty());
    }

    // A set imported for the open board is in the toolbar's SmartBox menu
    // as soon as the import is done, also one stored under the older key the
    // board's sets are listed by; a set of the other board of the pair is
    // not. Deleting the shown set takes it out of the menu at once too.
    void importedSetIsListedAtOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");
        // Rows: the board's own key, the older shared key with a note naming board 1, and the
        // other board's key, which must not be listed.
        QTest::newRow("own key") << "own"
                                 << "Imp <Own>";
        QTest::newRow("older shared key")
            << "older"
            << QStringLiteral("Imp <Older> (older set, shared with %1)")
                   .arg(BoardFileList()->at(1).title);
        QTest::newRow("the other board's key") << "other" << QString();
    }

    void importedSetIsListedAtOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, entry);
        const NorvaneFile board = BoardFileList()->at(0);
        const NorvaneFile otherBoard = BoardFileList()->at(1);
        loadCatalogBoard(board);
        // Precondition: the board's catalog id is among the older keys the view lists sets by.
        QVERIFY(view()->olderBoardKeys().contains(board.id));
        // Sets earlier cases stored stay listed as they were.
        const QStringList before = toolbarMenu();

        // The current board's own key, the catalog id, or the other board's key, as the row says.
        const NorvaneFileId setKey = key == QLatin1String("own")     ? m_window->currentBoardId()
                                     : key == QLatin1String("older") ? board.id
                                                                     : boardKey(otherBoard);
        // Made in memory rather than stored, then exported to a file for the import to read.
        const std::unique_ptr<SMBValue> set = SmartBoxSets::make(
            setKey, QStringLiteral("Imp"),
            key == QLatin1String("older") ? QStringLiteral("Older") : QStringLiteral("Own"),
            {1000011}, QPointF(150, 150), 1.8, 42);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("import.db"));
        QVERIFY(SMBDatabase::exportSets(file, {set.get()}).ok);

        ModalDriver driver;
        // The file dialog is given the export file; the import dialog is then checked and
        // confirmed.
        driver.then(ModalDriver::chooseFile(file));
        driver.then(SmartBoxDialogSteps::checkAndOk());
        choose(m_window->smartBoxImportAction());
        NORVANE_VERIFY_ANSWERED(driver);
        // Queued refreshes run before the menu is read.
        QVERIFY(TestSupport::runQueuedWork());
        // Looked up by author under the key the set was made for.
        const QList<const SMBValue*> imported = SMBDatabase().values(setKey);
        const auto found = std::find_if(imported.begin(), imported.end(), [](const SMBValue* v) {
            return v->author == QLatin1String("Imp");
        });
        QVERIFY(found != imported.end());
        const QString id = (*found)->id;
        if (entry.isEmpty()) {
            // Other board: the menu is unchanged, and the imported set is removed so later rows
            // start without it.
            QCOMPARE(toolbarMenu(), before);
            QVERIFY(SMBDatabase().remove(*found).ok);
            return;
        }
        QStringList expected = before;
        expected << entry;
        QStringList listed = toolbarMenu();
        // Same count, then compared sorted, since the test does not fix where the new entry
        // appears.
        QCOMPARE(listed.size(), expected.size());
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
        QVERIFY(m_window->toolBar()->smartBoxButton()->isEnabled());

        // Another set saved while one is shown: listed at once, and the
        // shown one stays checked.
        showSet(id);
        // Stored while the imported set is shown.
        const QString second =
            SmartBoxSets::store(setKey, QStringLiteral("Imp"), QStringLiteral("Second"), {1000011},
                                QPointF(100, 100), 1.0, 1);
        QVERIFY(!second.isEmpty());
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(toolbarMenu().size(), expected.size() + 1);
        QVERIFY(menuEntry(second));
        // The shown set stays checked after the menu is refilled.
        QVERIFY(menuEntry(id)->isChecked());
        // Deleted as the edit flow deletes a set whose every measurement
        // went: the menu offers them no longer.
        view()->clearSmartBoxItems();
        // Removed through SMBDatabase after clearing the markers, as the edit flow does.
        QVERIFY(SMBDatabase().remove(SMBDatabase().value(id)).ok);
        QVERIFY(SMBDatabase().remove(SMBDatabase().value(second)).ok);
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(toolbarMenu(), before);
        // The button is on only when sets from earlier rows remain.
        QCOMPARE(m_window->toolBar()->smartBoxButton()->isEnabled(), !before.isEmpty());
    }

    void importAndExportRunTheDialog()
    {
        // A set is stored so Export opens its dialog rather than the no-values message.
        storeSet({1000011});
        ModalDriver driver;
        driver.then(ModalDriver::step<SMBImportDialog>([&](SMBImportDialog* d) {
            // Export runs SMBImportDialog in Export mode, parented to the window.
            QCOMPARE(d->type(), SMBImportDialog::Export);
            QCOMPARE(d->parentWidget(), m_window.get());
            d->reject();
        }));
        choose(m_window->smartBoxExportAction());
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
        // Import asks for a file first; cancelled, the dialog says so.
        driver.then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        // The first dialog, the file choice, is rejected; a message then says the import database
        // is empty, its parent not checked.
        driver.then(message(nullptr, QStringLiteral("Import database is empty!"), QMessageBox::Ok));
        choose(m_window->smartBoxImportAction());
        QTRY_COMPARE(driver.pending(), 0);
        NORVANE_VERIFY_ANSWERED(driver);
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, MainWindowSmartBoxTest)
#include "mainwindowsmartboxtest.moc"
