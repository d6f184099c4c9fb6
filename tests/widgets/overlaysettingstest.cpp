/*
 * Drives OverlaySettings, a set of pages laid over a window, the way a user would: choosing
 * categories, flipping switches and combos, and picking colours, a language, a folder and
 * schematic files through real modal dialogs. It also reads the help text and the changelog. Each
 * test starts from cleared QSettings and a fresh window holding the overlay. Cleanup clears the
 * store again and checks that every dialog answer queued with whenModal was used. Results are
 * checked on three sides: the widgets, the Util::Settings signals and the values in QSettings;
 * some tests rebuild the window after storing values so the new overlay reads them.
 */
#include "widgets/overlaysettings.h"
#include "core/catalog.h"
#include "core/languages.h"
#include "core/schematickeys.h"
#include "core/settings.h"
#include "core/translations.h"
#include "core/version.h"
#include "modaldriver.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// The widget in `column` of the grid row that holds `widget`, under `root`.
QWidget* inSameRow(QWidget* root, QWidget* widget, int column)
{
    // Searches every grid layout under root for one holding widget; the first such grid decides.
    // An empty cell in the asked column gives nullptr, as does a widget that sits in no grid.
    for (QGridLayout* g : root->findChildren<QGridLayout*>()) {
        const int index = g->indexOf(widget);
        if (index < 0)
            continue;
        int row, itemColumn, rowSpan, columnSpan;
        g->getItemPosition(index, &row, &itemColumn, &rowSpan, &columnSpan);
        QLayoutItem* item = g->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    }
    return nullptr;
}

// A file a PDF file dialog accepts.
QString pdfFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Writes only a PDF header, so the file exists and looks like a PDF; the path is returned even
    // if opening fails.
    if (file.open(QIODevice::WriteOnly))
        file.write("%PDF-1.4\n");
    return path;
}

QColor swatchColor(QPushButton* swatch)
{
    // A swatch shows its colour in the palette's button role, so that is what the tests compare
    // with stored colours.
    return swatch->palette().color(QPalette::Button);
}

QStringList settingsKeys()
{
    // A default QSettings opens the same store the code under test writes, so this lists every key
    // it has stored.
    return QSettings().allKeys();
}

} // namespace

class OverlaySettingsTest : public QObject
{
    Q_OBJECT

private:
    // Owns the window; the overlay is its child and is destroyed with it, so m_overlay must be
    // reassigned whenever m_window is reset.
    std::unique_ptr<QWidget> m_window;
    OverlaySettings* m_overlay = nullptr;
    // Holds the queued answers for the dialogs a click opens; cleanup checks that none is left.
    std::unique_ptr<ModalDriver> m_modal;

    // Runs `answer` on the next modal dialog, from inside its own event loop.
    void whenModal(ModalDriver::Handler answer) { m_modal->then(std::move(answer)); }

    template <typename T>
    T* child(const char* name) const
    {
        // Warns with the name when the child is absent, so a failing test shows which widget could
        // not be found.
        T* found = m_overlay->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }

private slots:
    void initTestCase()
    {
        // Without an organisation name every QSettings reports an access
        // error, and a failed write could not be told from a sound one.
        QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
        // The app translator is installed once, so the language tests can read qApp->translate
        // results as languages switch.
        QCoreApplication::installTranslator(Util::AppTranslator());
    }

    void init()
    {
        // Cleared before the overlay is built, so each test starts from the defaults whatever an
        // earlier run left behind.
        QSettings().clear();
        m_modal = std::make_unique<ModalDriver>();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        m_overlay = new OverlaySettings(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, so the overlay is destroyed before the store is cleared and the
        // driver is checked.
        m_window.reset();
        QSettings().clear();
        // Moved out of the member, so the driver is destroyed at the end of cleanup even when a
        // check below returns early.
        const std::unique_ptr<ModalDriver> modal = std::move(m_modal);
        QCOMPARE(modal->pending(), 0);
        NORVANE_VERIFY_ANSWERED(*modal);
    }

    void startsHiddenOnTheAboutPage()
    {
        QVERIFY(!m_overlay->isVisible());
        QCOMPARE(m_overlay->objectName(), QStringLiteral("overlay-settings"));
        QCOMPARE(m_overlay->categoryList->currentIndex().row(), 0);
        QCOMPARE(m_overlay->pageStack->currentIndex(), 0);
        QCOMPARE(m_overlay->pageStack->count(), 4);
        QStringList rows;
        // Reads the row labels from the category model; their order must match the pages of the
        // stack.
        for (int row = 0; row < 4; ++row)
            rows << m_overlay->categoryList->model()->index(row, 0).data().toString();
        QCOMPARE(rows, (QStringList{"About", "Settings", "Schematics", "Changelog"}));
        // Building it wrote nothing.
        QCOMPARE(settingsKeys(), QStringList());
    }

    void showPageChoosesThePageAndTheHelpButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("help");
        QTest::newRow("About") << int(OverlaySettings::AboutPage) << false;
        QTest::newRow("Settings") << int(OverlaySettings::SettingsPage) << false;
        QTest::newRow("Schematics") << int(OverlaySettings::SchematicsPage) << true;
        QTest::newRow("Changelog") << int(OverlaySettings::ChangelogPage) << false;
    }

    void showPageChoosesThePageAndTheHelpButton()
    {
        QFETCH(int, page);
        QFETCH(bool, help);
        // From another page, so every row is a change.
        m_overlay->showPage(page == 2 ? OverlaySettings::AboutPage
                                      : OverlaySettings::SchematicsPage);
        m_overlay->hide();
        m_overlay->showPage(OverlaySettings::Page(page));
        QVERIFY(m_overlay->isVisible());
        QCOMPARE(m_overlay->size(), m_window->size());
        QCOMPARE(m_overlay->categoryList->currentIndex().row(), page);
        // Exactly one selected row: moving the current row must not leave the old one selected as
        // well.
        QCOMPARE(m_overlay->categoryList->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(m_overlay->pageStack->currentIndex(), page);
        QCOMPARE(m_overlay->helpButton->isVisible(), help);
    }

    void keepsThePageWhileHiddenAndRowsAreTall()
    {
        m_overlay->showPage(OverlaySettings::ChangelogPage);
        // The close button only hides the overlay, so showing it again must bring back the
        // Changelog page.
        QTest::mouseClick(child<QPushButton>("closeButton"), Qt::LeftButton);
        QVERIFY(!m_overlay->isVisible());
        m_overlay->show();
        QCOMPARE(m_overlay->pageStack->currentIndex(), int(OverlaySettings::ChangelogPage));
        // The arrow keys move through the categories.
        m_overlay->categoryList->setFocus();
        // Up from Changelog lands on Schematics, the page whose help button is visible.
        QTest::keyClick(m_overlay->categoryList, Qt::Key_Up);
        QCOMPARE(m_overlay->pageStack->currentIndex(), int(OverlaySettings::SchematicsPage));
        QVERIFY(m_overlay->helpButton->isVisible());
        // Every category row must be at least 32 pixels tall.
        for (int row = 0; row < 4; ++row)
            QVERIFY(
                m_overlay->categoryList->visualRect(m_overlay->categoryList->model()->index(row, 0))
                    .height()
                >= 32);
    }

    void switchesReachTheSettings_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("choice"); // combo index, or check state
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("value");

        // For a check box, choice is the state the click should produce; value is the boolean
        // expected under key.
        QTest::newRow("split vertical") << "splitBox" << 1 << "vertical_split" << true;
        QTest::newRow("split horizontal") << "splitBox" << 0 << "vertical_split" << false;
        QTest::newRow("dark mode on") << "darkModeBox" << 1 << "dark_mode" << true;
        QTest::newRow("antialiasing off") << "antialiasingBox" << 0 << "antialiasing" << false;
        QTest::newRow("open board button off") << "openBoardBox" << 0 << "open_brd_button" << false;
    }

    void switchesReachTheSettings()
    {
        QFETCH(QString, control);
        QFETCH(int, choice);
        QFETCH(QString, key);
        QFETCH(bool, value);
        Util::Settings* settings = Util::AppSettings();
        // Maps each stored key to its Util::Settings change signal, so the spy watches only the
        // setting under test.
        const QMap<QString, QMetaMethod> signalOf = {
            {"vertical_split", QMetaMethod::fromSignal(&Util::Settings::onVerticalSplitChanged)},
            {"dark_mode", QMetaMethod::fromSignal(&Util::Settings::onDarkModeChanged)},
            {"antialiasing", QMetaMethod::fromSignal(&Util::Settings::onAntialiasingChanged)},
            {"open_brd_button", QMetaMethod::fromSignal(&Util::Settings::onOpenBoardButtonChanged)},
        };
        QSignalSpy changed(settings, signalOf.value(key));
        m_overlay->showPage(OverlaySettings::SettingsPage);
        QWidget* widget = m_overlay->findChild<QWidget*>(control);
        QVERIFY(widget);

        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // A user's choice, also of the item already current.
            for (int again = 0; again < 2; ++again) {
                combo->setCurrentIndex(choice);
                emit combo->activated(choice);
            }
            QCOMPARE(changed.count(), 2);
        } else {
            auto* box = qobject_cast<QCheckBox*>(widget);
            QVERIFY(box);
            // Set to the opposite state first, so the click flips it to choice; clearing the spy
            // drops any signal setChecked caused.
            box->setChecked(!choice);
            changed.clear();
            // Clicks half the box's height in from the top-left corner, inside the indicator,
            // where a click toggles the box.
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                              QPoint(box->height() / 2, box->height() / 2));
            QCOMPARE(box->isChecked(), bool(choice));
            QCOMPARE(changed.count(), 1);
        }
        QCOMPARE(changed.last().at(0).toBool(), value);
        // Read back through a fresh QSettings, to show the change reached the store and not only
        // the signal.
        QCOMPARE(QSettings().value(key).toBool(), value);
    }

    void coloursReachTheSettings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        // The fallback is the colour shown and offered while nothing is stored.
        QTest::addColumn<QColor>("fallback");
        QTest::newRow("no connection") << "noContactColor"
                                       << "no_contact_color" << QColor(0x729fcf);
        QTest::newRow("ground") << "groundColor"
                                << "ground_color" << QColor(0xa9a9a9);
        QTest::newRow("active") << "activeColor"
                                << "active_color" << QColor(0xef2929);
    }

    void coloursReachTheSettings()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QColor, fallback);
        Util::Settings* settings = Util::AppSettings();
        const QMap<QString, QMetaMethod> signalOf = {
            {"no_contact_color", QMetaMethod::fromSignal(&Util::Settings::onNoContactColorChanged)},
            {"ground_color", QMetaMethod::fromSignal(&Util::Settings::onGroundColorChanged)},
            {"active_color", QMetaMethod::fromSignal(&Util::Settings::onActiveColorChanged)},
        };
        QSignalSpy changed(settings, signalOf.value(key));
        // The swatch and reset buttons are named after the colour plus "Button" or "Reset".
        auto* swatch = m_overlay->findChild<QPushButton*>(name + QStringLiteral("Button"));
        auto* reset = m_overlay->findChild<QPushButton*>(name + QStringLiteral("Reset"));
        QVERIFY(swatch && reset);
        QCOMPARE(swatchColor(swatch), fallback);
        m_overlay->showPage(OverlaySettings::SettingsPage);

        // Cancelled: nothing changes.
        QColor offered;
        // Runs inside the colour dialog's own loop: records the colour offered, changes it, then
        // rejects, so a changed but cancelled colour must not be kept.
        whenModal([&offered](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            QVERIFY(dialog);
            offered = dialog->currentColor();
            dialog->setCurrentColor(Qt::green);
            dialog->reject();
        });
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(offered, fallback);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(swatchColor(swatch), fallback);
        // A cancelled dialog must not even write the fallback into the store.
        QVERIFY(!QSettings().contains(key));

        // Chosen: stored, announced and shown.
        const QColor chosen(12, 200, 99);
        whenModal([chosen](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            QVERIFY(dialog);
            dialog->setCurrentColor(chosen);
            dialog->accept();
        });
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).value<QColor>(), chosen);
        QCOMPARE(QSettings().value(key).value<QColor>(), chosen);
        QCOMPARE(swatchColor(swatch), chosen);

        // The next dialog starts from the colour now in effect.
        whenModal([&offered](QWidget* modal) {
            offered = static_cast<QColorDialog*>(modal)->currentColor();
            static_cast<QDialog*>(modal)->reject();
        });
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(offered, chosen);

        // Reset announces the fallback and stores it as a value, which the last check reads back.
        QTest::mouseClick(reset, Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).value<QColor>(), fallback);
        QCOMPARE(swatchColor(swatch), fallback);
        QCOMPARE(QSettings().value(key).value<QColor>(), fallback);
    }

    void languageChoiceIsStoredOnlyWhenItLoads()
    {
        auto* box = m_overlay->findChild<QComboBox*>(QStringLiteral("languageBox"));
        QVERIFY(box);
        // One combo item per entry of LanguageList, with the language code as item data; English
        // is current in a cleared store.
        QCOMPARE(box->count(), Norvane::LanguageList()->size());
        QCOMPARE(box->currentData().toString(), QStringLiteral("en"));
        const int german = box->findData(QStringLiteral("de"));
        const int english = box->findData(QStringLiteral("en"));
        QCOMPARE(box->itemText(german), QStringLiteral("Deutsch"));

        box->setCurrentIndex(german);
        emit box->activated(german);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
        // The translated toolbar word shows that the German translation was loaded, not just its
        // code stored.
        QCOMPARE(qApp->translate("MainToolBar", "View"), QStringLiteral("Ansicht"));

        // A language whose translation cannot be had: logged, not stored,
        // and the choice shown goes back to the language in effect.
        const int broken = box->findData(QStringLiteral("fr"));
        // Gives the item a code that has no translation, so the item keeps its label but loading
        // fails.
        box->setItemData(broken, QStringLiteral("zz"));
        // ignoreMessage expects this warning and keeps it from failing the run; if the warning
        // never comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("\"zz\" is no interface language")));
        box->setCurrentIndex(broken);
        emit box->activated(broken);
        QCOMPARE(box->currentIndex(), german);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
        QCOMPARE(qApp->translate("MainToolBar", "View"), QStringLiteral("Ansicht"));

        box->setCurrentIndex(english);
        emit box->activated(english);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(qApp->translate("MainToolBar", "View"), QStringLiteral("View"));
    }

    void failedLanguageWriteIsReported()
    {
        auto* box = m_overlay->findChild<QComboBox*>(QStringLiteral("languageBox"));
        QVERIFY(box);
        // The store's file path, which is replaced by a folder so that the next write fails.
        const QString file = QSettings().fileName();
        QFile::remove(file);
        // A folder in the file's place: no write can succeed, whoever runs.
        QVERIFY(QDir().mkpath(file));
        QSignalSpy failed(Util::AppSettings(), &Util::Settings::writeFailed);
        const int german = box->findData(QStringLiteral("de"));
        box->setCurrentIndex(german);
        // This German write fails while the folder is there; the English write after the folder is
        // removed succeeds, so exactly one writeFailed is expected.
        emit box->activated(german);
        QVERIFY(QDir(file).removeRecursively());
        const int english = box->findData(QStringLiteral("en"));
        box->setCurrentIndex(english);
        emit box->activated(english);
        QCOMPARE(failed.count(), 1);
        // The failure message carries the store's path in native separators.
        QVERIFY2(failed.front().front().toString().contains(QDir::toNativeSeparators(file)),
                 qPrintable(failed.front().front().toString()));
    }

    void unknownStoredLanguageShowsEnglishAndWritesNothing()
    {
        // The old window goes before the unknown code is stored, so the new overlay reads that
        // code when it is built.
        m_window.reset();
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("tlh"));
        m_window = std::make_unique<QWidget>();
        m_overlay = new OverlaySettings(m_window.get());
        auto* box = m_overlay->findChild<QComboBox*>(QStringLiteral("languageBox"));
        QCOMPARE(box->currentData().toString(), QStringLiteral("en"));
        // The only key is the one set above: showing English in the combo must not write "en" over
        // the stored code.
        QCOMPARE(settingsKeys(), QStringList{"language"});
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("tlh"));
    }

    void retranslatesOnLanguageChange()
    {
        auto* box = m_overlay->findChild<QComboBox*>(QStringLiteral("languageBox"));
        const int german = box->findData(QStringLiteral("de"));
        const QString about = m_overlay->categoryList->model()->index(0, 0).data().toString();
        // Only activated is emitted and the index is left alone, which is enough to load the
        // language.
        emit box->activated(german);
        // German is loaded now; the widgets follow through the event loop.
        const QString settingsText = qApp->translate("OverlaySettings", "Settings");
        // The expected text comes from the translator rather than being written out, so the check
        // holds whatever the German file says.
        QVERIFY(settingsText != QLatin1String("Settings"));
        QTRY_COMPARE(m_overlay->categoryList->model()->index(1, 0).data().toString(), settingsText);
        QCOMPARE(m_overlay->categoryList->model()->index(0, 0).data().toString(),
                 qApp->translate("OverlaySettings", "About"));
        emit box->activated(box->findData(QStringLiteral("en")));
        // Switching back to English must restore the first row's original text.
        QTRY_COMPARE(m_overlay->categoryList->model()->index(0, 0).data().toString(), about);
    }

    void schematicFolderIsChosenAndShown()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // Stored before the window is rebuilt, so the new overlay's Schematics page is built with
        // this folder.
        QSettings().setValue(QStringLiteral("cfg_schematic_folder"), first.path());
        m_window.reset();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        m_overlay = new OverlaySettings(m_window.get());
        m_window->show();
        m_overlay->showPage(OverlaySettings::SchematicsPage);
        auto* field = m_overlay->findChild<QLineEdit*>(QStringLiteral("schematicFolderEdit"));
        auto* browse = m_overlay->findChild<QPushButton*>(QStringLiteral("schematicFolderBrowse"));
        QVERIFY(field && browse);
        QCOMPARE(field->text(), first.path());
        // The field only displays the folder: it is disabled and changes only through Browse.
        QVERIFY(!field->isEnabled());

        // Two rounds show that the dialog still opens in the first folder after the stored choice
        // has changed.
        for (int round = 0; round < 2; ++round) {
            QString startedIn;
            whenModal([&startedIn, &second](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                startedIn = dialog->directory().absolutePath();
                // Opening the folder chooses it. (Selecting it by its path in
                // the parent's list depends on when the dialog's file model
                // has read that folder, and now and then chose the parent.)
                dialog->setDirectory(second.path());
                // Waits until the dialog reports the folder as its selection before accepting.
                QTRY_COMPARE(dialog->selectedFiles().value(0), second.path());
                static_cast<QDialog*>(dialog)->accept();
            });
            QTest::mouseClick(browse, Qt::LeftButton);
            // Each dialog starts in the folder stored when the page was built.
            QCOMPARE(startedIn, QDir(first.path()).absolutePath());
            QCOMPARE(field->text(), second.path());
            QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_folder")).toString(),
                     second.path());
        }

        // A rejected dialog leaves both the field and the store at the last folder chosen.
        whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(field->text(), second.path());
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_folder")).toString(),
                 second.path());
    }

    void boardFilesAreChosenShownAndUpdated()
    {
        // One row per board that can have a schematic: every phone row, in
        // catalog order, each under its schematic key; tablets have none.
        QStringList keys;
        int phones = 0;
        for (const NorvaneFile& file : *BoardFileList()) {
            // Rows with a nonzero kind are skipped; only kind 0 boards are counted.
            if (file.kind != 0)
                continue;
            ++phones;
            // Each key is collected once, since phones may share one; schematicPathEdits holds one
            // edit per phone, with repeated keys.
            if (!keys.contains(schematicKey(file)))
                keys << schematicKey(file);
        }
        QCOMPARE(m_overlay->schematicPathEdits.size(), phones);
        QCOMPARE(m_overlay->schematicPathEdits.uniqueKeys().size(), keys.size());
        // No phone is filed under an empty key.
        QVERIFY(!m_overlay->schematicPathEdits.contains(QString()));

        const QString key = keys.first();
        QLineEdit* field = m_overlay->schematicPathEdits.value(key);
        QVERIFY(field);
        QVERIFY(!field->isEnabled());
        // The Browse button sits in column 2 of the field's grid row.
        auto* browse = qobject_cast<QPushButton*>(inSameRow(m_overlay, field, 2));
        QVERIFY(browse);
        // The label is "Browse" followed by a single ellipsis character.
        QCOMPARE(browse->text(), QStringLiteral("Browse") + QChar(0x2026));

        QTemporaryDir dir;
        const QString pdf = pdfFile(dir, QStringLiteral("board.pdf"));
        QString proposed;
        whenModal([&proposed, &dir, pdf](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // Keeps only the file name the dialog proposes, the part after the last slash.
            proposed = dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1);
            // Typed, as a user would: selectFile() depends on when the
            // dialog's file model has read the folder.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(pdf);
            static_cast<QDialog*>(dialog)->accept();
        });
        m_overlay->showPage(OverlaySettings::SchematicsPage);
        QTest::mouseClick(browse, Qt::LeftButton);
        // The proposed name is the board's key with ".pdf" added.
        QCOMPARE(proposed, key + QStringLiteral(".pdf"));
        QCOMPARE(field->text(), pdf);
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_") + key).toString(), pdf);

        // From outside: a known key shows the path, an unknown one changes nothing.
        const QStringList before = [this]() {
            QStringList texts;
            for (QLineEdit* edit : qAsConst(m_overlay->schematicPathEdits))
                texts << edit->text();
            return texts;
        }();
        m_overlay->updateSchematicFilePath(key, QStringLiteral("/elsewhere/board.pdf"));
        QCOMPARE(field->text(), QStringLiteral("/elsewhere/board.pdf"));
        // Setting the original path back undoes the known-key update, so the comparison covers the
        // other calls.
        m_overlay->updateSchematicFilePath(key, pdf);
        // An empty key and an unknown key must change no field.
        m_overlay->updateSchematicFilePath(QString(), QStringLiteral("/tablet.pdf"));
        m_overlay->updateSchematicFilePath(QStringLiteral("no_such_board"),
                                           QStringLiteral("/unknown.pdf"));
        QStringList after;
        for (QLineEdit* edit : qAsConst(m_overlay->schematicPathEdits))
            after << edit->text();
        QCOMPARE(after, before);
        // Showing writes nothing.
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_") + key).toString(), pdf);
    }

    // Phones without a schematic name once shared the key "cfg_schematic_"
    // and the folder name ".pdf": the XR showed the iPhone 11's PDF.
    void boardsWithoutASchematicNameHaveRowsOfTheirOwn_data()
    {
        // Each title is a row's bold label; key is the schematic key that row must use, and two
        // rows here share one key.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::newRow("XR") << "IPhone XR"
                            << "iphone_xr";
        QTest::newRow("11 core board") << "IPhone 11 Core Board"
                                       << "iphone_11_coreboard";
        QTest::newRow("5C 4G, from its pdf") << "IPhone 5C [820-3581-A 4G]"
                                             << "iphone_5c";
        QTest::newRow("5C 3G, from its pdf") << "IPhone 5C [820-3581-A 3G]"
                                             << "iphone_5c";
        QTest::newRow("7 Plus, from its pdf") << "IPhone 7 Plus [820-00229-A Qualcomm]"
                                              << "iphone_7_plus_820_00229";
        QTest::newRow("X core board, from its pdf") << "IPhone X Core Board"
                                                    << "iphone_x";
        QTest::newRow("named, unchanged") << "IPhone 6 [820-3486-A]"
                                          << "iphone_6";
    }

    void boardsWithoutASchematicNameHaveRowsOfTheirOwn()
    {
        QFETCH(QString, title);
        QFETCH(QString, key);
        QSettings().setValue(QStringLiteral("cfg_schematic_") + key,
                             QString(QStringLiteral("/pdfs/") + key));
        // A value under the bare prefix must appear in no row.
        QSettings().setValue(QStringLiteral("cfg_schematic_"), QStringLiteral("/pdfs/shared.pdf"));
        // Built without a parent, the overlay reads the values just stored.
        OverlaySettings overlay(nullptr);
        QLineEdit* field = nullptr;
        for (QLabel* label : overlay.findChildren<QLabel*>()) {
            // Row labels show the title in bold markup; the field checked is the one in column 1
            // of that row.
            if (label->text() == QStringLiteral("<b>%1</b>").arg(title))
                field = qobject_cast<QLineEdit*>(inSameRow(&overlay, label, 1));
        }
        QVERIFY2(field, qPrintable(title));
        QCOMPARE(field->text(), QStringLiteral("/pdfs/") + key);
        QVERIFY(overlay.schematicPathEdits.values(key).contains(field));
        for (QLineEdit* edit : overlay.schematicPathEdits.values())
            QVERIFY(edit->text() != QStringLiteral("/pdfs/shared.pdf"));
    }

    // The two 7 Plus rows: a file stored under the name both once shared
    // shows on both until a row is given its own; choosing one for a row
    // leaves the other row as it was.
    void sevenPlusRowsShowTheirOwnChoice()
    {
        const QString qualcomm = QStringLiteral("iphone_7_plus_820_00229");
        const QString intel = QStringLiteral("iphone_7_plus_820_00249");
        QSettings().setValue(QStringLiteral("cfg_schematic_iphone_7_plus"),
                             QStringLiteral("/pdfs/shared.pdf"));
        QSettings().setValue(QStringLiteral("cfg_schematic_") + intel,
                             QStringLiteral("/pdfs/intel.pdf"));
        OverlaySettings overlay(nullptr);
        // Each key has exactly one field, and the old shared key has none.
        QCOMPARE(overlay.schematicPathEdits.values(qualcomm).size(), 1);
        QCOMPARE(overlay.schematicPathEdits.values(intel).size(), 1);
        QVERIFY(!overlay.schematicPathEdits.contains(QStringLiteral("iphone_7_plus")));
        QLineEdit* qualcommField = overlay.schematicPathEdits.value(qualcomm);
        QLineEdit* intelField = overlay.schematicPathEdits.value(intel);
        // With no value of its own, the first row shows the shared stored value; the second row
        // shows its own.
        QCOMPARE(qualcommField->text(), QStringLiteral("/pdfs/shared.pdf"));
        QCOMPARE(intelField->text(), QStringLiteral("/pdfs/intel.pdf"));

        QTemporaryDir dir;
        const QString pdf = pdfFile(dir, QStringLiteral("qualcomm.pdf"));
        auto* browse = qobject_cast<QPushButton*>(inSameRow(&overlay, qualcommField, 2));
        QVERIFY(browse);
        QString proposed;
        whenModal([&proposed, pdf](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            proposed = dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            static_cast<QDialog*>(dialog)->accept();
        });
        overlay.showPage(OverlaySettings::SchematicsPage);
        QTest::mouseClick(browse, Qt::LeftButton);
        // The proposed name comes from the row's own key, not from the old shared one.
        QCOMPARE(proposed, qualcomm + QStringLiteral(".pdf"));
        QCOMPARE(qualcommField->text(), pdf);
        QCOMPARE(intelField->text(), QStringLiteral("/pdfs/intel.pdf"));
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_") + qualcomm).toString(), pdf);
        // The shared value stays in the store untouched.
        QCOMPARE(QSettings().value(QStringLiteral("cfg_schematic_iphone_7_plus")).toString(),
                 QStringLiteral("/pdfs/shared.pdf"));
    }

    void helpButtonExplainsOnHover()
    {
        m_overlay->showPage(OverlaySettings::SchematicsPage);
        HelpButton* help = m_overlay->helpButton;
        QVERIFY(help->isVisible());
        // The help button is disabled yet still shows its tooltip on hover.
        QVERIFY(!help->isEnabled());
        QEvent enter(QEvent::Enter);
        // An Enter event sent directly brings up the hover tooltip without moving the mouse.
        QApplication::sendEvent(help, &enter);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("<h2>How we search for schematics</h2>")));
        QVERIFY(QToolTip::text().contains(QStringLiteral(
            "<tr><td>IPhone X Baseband [Qualcomm]</td><td>&nbsp;iphone_x.pdf</td></tr>")));
        // A what's-this cursor marks the button as help rather than an action.
        QCOMPARE(help->cursor().shape(), Qt::WhatsThisCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(help, &leave);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The help names exactly the files the folder lookup tries: one line
    // per phone, none for a board the catalog does not have, none empty.
    void helpListsTheNamesTheLookupUses()
    {
        // Rebuilds each expected help row from the catalog and looks for it in the text, then
        // counts rows so none is extra.
        const QString text = HelpButton::helpText();
        int lines = 0;
        for (const NorvaneFile& file : *BoardFileList()) {
            if (file.kind != 0)
                continue;
            ++lines;
            QStringList names;
            for (const SchematicName& name : schematicNames(file))
                names << name.fileName;
            // The first name tried for a board is its own schematic file name.
            QCOMPARE(names.front(), schematicFileName(file));
            QVERIFY2(text.contains(QStringLiteral("<tr><td>%1</td><td>&nbsp;%2</td></tr>")
                                       .arg(file.title, names.join(QStringLiteral(", ")))),
                     qPrintable(file.title));
        }
        // The row count equals the number of kind 0 boards, so the text has no row beyond them.
        QCOMPARE(text.count(QStringLiteral("<tr><td>")), lines);
        // The name both 7 Plus boards shared is still tried, after their own.
        QVERIFY(text.contains(
            QStringLiteral("<td>&nbsp;iphone_7_plus_820_00249.pdf, iphone_7_plus.pdf</td>")));
        QVERIFY(text.contains(QStringLiteral("<td>&nbsp;iphone_xr.pdf</td>")));
        // No row offers a bare ".pdf".
        QVERIFY(!text.contains(QStringLiteral("&nbsp;.pdf<")));
        QVERIFY(!text.contains(QStringLiteral("iphone_4s.pdf")));
        QVERIFY(text.contains(QStringLiteral(".brd")));
    }

    void changelogShowsItsHeadings()
    {
        QFile source(QStringLiteral(":/CHANGELOG.md"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QList<QPair<int, QString>> expected;
        // A heading line is a run of '#' ending at the first space: the run's length is the level
        // and the trimmed rest is the text. "## [1.0] - x" gives level 2 and "[1.0] - x"; "#a b"
        // is skipped because the part before the space is not all '#'.
        for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
            const int level = line.indexOf(QLatin1Char(' '));
            if (line.startsWith(QLatin1Char('#')) && level > 0
                && line.left(level) == QString(level, QLatin1Char('#')))
                expected.append({level, line.mid(level + 1).trimmed()});
        }
        // One section per version, newest first: the program's own is on top.
        QVERIFY(expected.size() >= 3);
        QCOMPARE(expected.at(0), qMakePair(1, QStringLiteral("Changelog")));
        QCOMPARE(expected.at(1).first, 2);
        // The second heading is level 2 and starts with the program's version in brackets, then "
        // - ".
        QVERIFY2(expected.at(1).second.startsWith(QStringLiteral("[") + AppVersion.toString()
                                                  + QStringLiteral("] - ")),
                 qPrintable(expected.at(1).second));

        auto* browser = m_overlay->findChild<QTextBrowser*>(QStringLiteral("changelogText"));
        QVERIFY(browser);
        QList<QPair<int, QString>> shown;
        // Walks the rendered document's blocks and keeps those with a heading level, to compare in
        // order with the headings of the markdown.
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.blockFormat().headingLevel() > 0)
                shown.append({block.blockFormat().headingLevel(), block.text()});
        }
        QCOMPARE(shown, expected);
        // No text interaction: the changelog cannot be selected or edited.
        QCOMPARE(browser->textInteractionFlags(), Qt::NoTextInteraction);
    }

    void unreadableChangelogIsLoggedAndEmpty()
    {
        // The warning must name the unreadable path; if it never comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "changelog .*missing\\.md cannot be read")));
        // changelogHtml is static and returns an empty string for a resource that does not exist.
        QVERIFY(OverlaySettings::changelogHtml(QStringLiteral(":/missing.md")).isEmpty());
    }
};

NORVANE_TEST_MAIN(OverlaySettingsTest)

#include "overlaysettingstest.moc"
