// The interface languages: every translation loads, carries what the source
// text carries (placeholders, tags, mnemonics), and a language chosen while
// the program runs reaches the visible texts, Qt's own included.

#include "core/translations.h"
#include "app/app.h"
#include "app/maintoolbar.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "board/boarddrawing.h"
#include "board/boardview.h"
#include "core/languages.h"
#include "core/norvanefile.h"
#include "core/settings.h"
#include "pdf/qpdfview.h"
#include "smartbox/smbcreatedialog.h"
#include "testmain.h"
#include "widgets/fancytab.h"
#include "widgets/fancytabbar.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Directory holding the .ts sources, taken from the build-defined NORVANE_TS_DIR; the completeness
// test appends "/<code>.ts" to it.
const QString kTsDir = QStringLiteral(NORVANE_TS_DIR);

// As the Settings page does it; the events it posts are then delivered.
void loadLanguage(const QString& code)
{
    QVERIFY(Util::loadLanguage(code));
    // Two passes, so that events posted while the first pass is being delivered are also handled
    // before the caller reads any text.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// What a translation must carry over from its source text, as a sorted
// list: placeholders (%1, %L2, %n), rich text tags with their attributes,
// and a keyboard mnemonic.
QStringList carried(const QString& text)
{
    QStringList out;
    // A placeholder is % with an optional L, then one or two digits or n: "Pin %L1 of %n" yields
    // "%L1" and "%n". Each occurrence is listed, so duplicates count.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    // Captures the closing slash, the tag name and the rest up to ">". Each tag becomes "<",
    // slash, lower-cased name, then the kept attributes with no space before them, then ">". For
    // example, <a href="%1"> gives <ahref="%1"> and </B> gives </b>.
    static const QRegularExpression tag(
        QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Attribute values other than link targets and colours may be worded.
        static const QRegularExpression kept(
            QStringLiteral("(href|src|style|color)\\s*=\\s*(\"[^\"]*\"|'[^']*'|\\S+)"));
        QStringList attributes;
        for (auto a = kept.globalMatch(m.captured(3)); a.hasNext();)
            attributes << a.next().captured(0);
        out << QLatin1Char('<') + m.captured(1) + m.captured(2).toLower()
                   + attributes.join(QLatin1Char(' ')) + QLatin1Char('>');
    }
    // An & counts only if the character before it is not & and the character after it is neither &
    // nor space. "&Open" matches at the start, but in "Cut && paste" neither ampersand does. Only
    // presence is recorded, so the translation may pick a different letter.
    static const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&([^&\\s])"));
    if (mnemonic.match(text).hasMatch())
        out << QStringLiteral("&mnemonic");
    // Sorting makes order free: "Seite %2: Pin %1" gives [%1, %2], the same list as "Pin %1 on
    // side %2". Duplicates stay, so "%1 von %1" gives [%1, %1] and does not match [%1, %2].
    out.sort();
    return out;
}

// One <message> of a .ts file, with the name of the context it sits in.
struct TsMessage {
    QString context;
    QString source;
    QString type;
    // `type` holds the translation element's type attribute; it is empty unless the file marks the
    // entry.
    QStringList translations; // one, or the numerus forms
    bool numerus = false;
};

// Streams the file's start elements and returns an empty list if it cannot be opened. In that case
// *language is left as the caller gave it. The context name from <name> is kept and stamped on
// every later message. A message is appended only when its <translation> has been read, so a
// message without one is not listed.
QList<TsMessage> readTs(const QString& path, QString* language)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset at each <message> so that source and translations from the previous entry do
            // not carry over.
            message = TsMessage();
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // Reads each <numerusform> child of <translation> until its end tag, one string
                // per plural form.
                while (xml.readNextStartElement())
                    message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
            messages << message;
        }
    }
    return messages;
}

// The language codes of the catalog, English included.
QStringList languageCodes()
{
    QStringList codes;
    // Codes come in the catalog's own order, which is the order the data rows run in.
    for (const Norvane::Language& language : *Norvane::LanguageList())
        codes << language.code;
    return codes;
}

// Searches every descendant, not only direct children. It returns the first push button whose tool
// tip matches exactly, or nullptr if there is none.
QPushButton* buttonWithToolTip(QWidget* parent, const QString& toolTip)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// Declared here so that main, which comes before probe's definition, can call it.
int probe(int argc, char** argv, const QString& language);

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts from English; cleanupTestCase leaves
    // the process in English as well.
    void init() { loadLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { loadLanguage(QStringLiteral("en")); }

    void everyLanguageLoads_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyLanguageLoads()
    {
        QFETCH(QString, code);
        QTranslator translator;
        // Compiled translations are read from the resource path ":/lang/<code>.qm". For English,
        // `loaded` is not checked, because its texts stay empty either way.
        const bool loaded = translator.load(QStringLiteral(":/lang/%1.qm").arg(code));
        if (code == QLatin1String("en")) {
            // English shows the source texts: its file holds at most the
            // singular and plural of texts counted with %n.
            QVERIFY(translator.translate("MainToolBar", "Zoom in").isEmpty());
            QVERIFY(translator.translate("MainWindow", "Phones").isEmpty());
            return;
        }
        QVERIFY(loaded);
        QVERIFY(!translator.isEmpty());
        // Qt's translations are found by this name.
        QCOMPARE(translator.language(), QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
        // One known text per catalog shows that the file holds real content, not just a header.
        QVERIFY(!translator.translate("MainToolBar", "Zoom in").isEmpty());
    }

    // Every entry of every .ts file is translated, current, and keeps the
    // placeholders, tags and mnemonic of its source text.
    void translationsAreCompleteAndKeepTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void translationsAreCompleteAndKeepTheirPlaceholders()
    {
        QFETCH(QString, code);
        QString language;
        const QList<TsMessage> messages =
            readTs(kTsDir + QLatin1Char('/') + code + QStringLiteral(".ts"), &language);
        // A missing file leaves `language` empty, so this comparison fails for it.
        QCOMPARE(language, QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
        if (code == QLatin1String("en")) {
            // Only texts counted with %n need English forms of their own.
            for (const TsMessage& m : messages)
                QVERIFY2(m.numerus, qPrintable(m.source));
        } else {
            // A floor that catches a file that exists but is nearly empty.
            QVERIFY(messages.size() > 50);
        }
        QStringList faults;
        for (const TsMessage& m : messages) {
            // Fault labels read like "MainToolBar / Zoom in".
            const QString where = m.context + QStringLiteral(" / ") + m.source;
            // Any non-empty type, such as "unfinished", is reported as a fault.
            if (!m.type.isEmpty())
                faults << QStringLiteral("%1: marked %2").arg(where, m.type);
            const QStringList expected = carried(m.source);
            // Every plural form must carry the same list as the source. All faults are gathered
            // first so that a single run reports every broken entry.
            for (const QString& t : m.translations) {
                if (t.isEmpty())
                    faults << QStringLiteral("%1: empty").arg(where);
                else if (carried(t) != expected)
                    faults << QStringLiteral("%1: [%2] became [%3]")
                                  .arg(where, expected.join(QLatin1Char(' ')),
                                       carried(t).join(QLatin1Char(' ')));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The check above really tells a damaged translation apart.
    void placeholderCheckFindsDamage_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("same");
        QTest::newRow("order free") << "Pin %1 on side %2"
                                    << "Seite %2: Pin %1" << true;
        QTest::newRow("lost") << "Loading %1..."
                              << "Laden..." << false;
        // The source gives [%1, %2] and the translation gives [%1, %1], so the lists differ.
        QTest::newRow("renumbered") << "The set %1 by %2"
                                    << "Der Satz %1 von %1" << false;
        QTest::newRow("tag kept") << "<b>free</b> of charge"
                                  << "<b>gratuit</b>" << true;
        QTest::newRow("tag lost") << "<b>free</b> of charge"
                                  << "gratuit" << false;
        // The href value is kept in the comparison, so a link target moved from %1 to %2 differs
        // twice.
        QTest::newRow("link moved") << "<a href=\"%1\">report</a>"
                                    << "<a href=\"%2\">signaler</a>" << false;
        QTest::newRow("mnemonic lost") << "&Open"
                                       << "Öffnen" << false;
        // The doubled ampersand is a literal "&". Neither side has a mnemonic, and neither side
        // has a placeholder.
        QTest::newRow("ampersand") << "Cut && paste"
                                   << "Ausschneiden && Einfügen" << true;
    }
    void placeholderCheckFindsDamage()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, same);
        QCOMPARE(carried(source) == carried(translation), same);
    }

    // A language chosen at run time reaches what is on screen: a menu, a
    // toolbar tool tip, a status text, a tab; and a dialog title is there.
    void switchingLanguageRetranslatesVisibleTexts_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : languageCodes()) {
            // English is left out, since switching from English to English would show no change.
            if (code != QLatin1String("en"))
                QTest::newRow(qPrintable(code)) << code;
        }
    }
    void switchingLanguageRetranslatesVisibleTexts()
    {
        QFETCH(QString, code);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MainToolBar* bar = window.toolBar();
        // The English texts are confirmed first, so a later match proves that the switch changed
        // them.
        QCOMPARE(bar->viewButton()->text(), QStringLiteral("View"));
        QVERIFY(buttonWithToolTip(bar, QStringLiteral("Zoom in")));

        loadLanguage(code);
        // Returns the translation, or an empty string when it equals the source. A non-empty
        // result therefore proves that the language has its own text. Texts with %1 are compared
        // after arg(QString()), so "Pin name: %1" becomes "Pin name: ".
        auto tr = [](const char* context, const char* source) {
            // Status texts are shown with their value still empty.
            const auto shown = [](const QString& text) {
                return text.contains(QLatin1String("%1")) ? text.arg(QString()) : text;
            };
            const QString english = shown(QString::fromLatin1(source));
            const QString translated = shown(QCoreApplication::translate(context, source));
            return translated == english ? QString() : translated;
        };
        FancyTabBar* tabs = window.tabWidget()->tabBar();
        const QString view = tr("MainToolBar", "View");
        const QString diode = tr("MainToolBar", "Diode Values");
        const QString zoomIn = tr("MainToolBar", "Zoom in");
        const QString pinName = tr("MainWindow", "Pin name: %1");
        const QString phones = tr("MainWindow", "Phones");
        QVERIFY(!view.isEmpty() && !diode.isEmpty() && !zoomIn.isEmpty() && !pinName.isEmpty()
                && !phones.isEmpty());
        // The file dialog's title: shown only while it is open.
        QVERIFY(!tr("MainWindow", "Open Board file").isEmpty());
        // A dialog made now carries its title in the language.
        const QString createTitle = tr("SmbCreateDialog", "Create SmartBox Items");
        QVERIFY(!createTitle.isEmpty());
        // The temporary dialog is built after the switch and destroyed at the end of the
        // statement; only its title is read.
        QCOMPARE(SmbCreateDialog(NorvaneFileId(2), &window).windowTitle(), createTitle);

        // QTRY_COMPARE waits for the change to arrive through events. Once this text has changed,
        // the checks that follow read the others without waiting.
        QTRY_COMPARE(bar->viewButton()->text(), view);
        QCOMPARE(bar->diodeValuesAction()->text(), diode);
        QVERIFY(buttonWithToolTip(bar, zoomIn));
        QCOMPARE(window.pinNameLabel()->text(), pinName);
        // The second-to-last tab is the one compared against the "Phones" text.
        QCOMPARE(tabs->tabText(tabs->count() - 2), phones);
        // A SmartBox label's menu, made once with the board view.
        const QList<QAction*> labelMenu = window.boardView()->smartBoxMarkerMenu()->actions();
        QCOMPARE(labelMenu.at(0)->text(), QCoreApplication::translate("BoardView", "Edit"));
        QCOMPARE(labelMenu.at(1)->text(), QCoreApplication::translate("BoardView", "Delete"));
        // The side bar keeps its width: every label has to fit in it.
        QStringList labels;
        for (int i = 0; i < tabs->count(); ++i)
            labels << tabs->tabText(i);
        // If the hint is wider than the bar's maximum, the failure message lists all tab labels,
        // joined by " | ".
        QVERIFY2(tabs->tabSizeHint(false).width() <= tabs->maximumWidth(),
                 qPrintable(labels.join(QLatin1String(" | "))));

        // Back to English: the source texts return.
        loadLanguage(QStringLiteral("en"));
        QTRY_COMPARE(bar->viewButton()->text(), QStringLiteral("View"));
        QCOMPARE(bar->diodeValuesAction()->text(), QStringLiteral("Diode Values"));
        // The label shows its value empty, so only the prefix "Pin name: " remains.
        QCOMPARE(window.pinNameLabel()->text(), QStringLiteral("Pin name: "));
        QCOMPARE(tabs->tabText(tabs->count() - 2), QStringLiteral("Phones"));
        QVERIFY(buttonWithToolTip(bar, QStringLiteral("Zoom in")));
        QCOMPARE(labelMenu.at(1)->text(), QStringLiteral("Delete"));
    }

    // Dialog buttons and the edit menu of a text field speak the language
    // too, where Qt ships a translation for it.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("paste");
        QTest::newRow("ar") << "ar"
                            << "ألغِ"
                            << "أل&صق";
        QTest::newRow("da") << "da"
                            << "Annuller"
                            << "&Sæt ind";
        QTest::newRow("de") << "de"
                            << "Abbrechen"
                            << "Einf&ügen";
        QTest::newRow("es") << "es"
                            << "Cancelar"
                            << "&Pegar";
        QTest::newRow("fr") << "fr"
                            << "Annuler"
                            << "Co&ller";
        QTest::newRow("hu") << "hu"
                            << "Mégse"
                            << "&Beillesztés";
        QTest::newRow("pl") << "pl"
                            << "Anuluj"
                            << "&Wklej";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "Cancelar"
                               << "C&olar";
        QTest::newRow("ru") << "ru"
                            << "Отмена"
                            << "В&ставить";
        // Qt ships nothing for these: its texts stay English.
        QTest::newRow("km") << "km"
                            << "Cancel"
                            << "&Paste";
        QTest::newRow("nb") << "nb"
                            << "Cancel"
                            << "&Paste";
        QTest::newRow("en") << "en"
                            << "Cancel"
                            << "&Paste";
    }
    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, paste);
        // From another language, so that each row really changes something.
        loadLanguage(QStringLiteral("it"));
        // Checks that Italian actually took effect before each row switches away from it.
        QCOMPARE(
            QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            QStringLiteral("Annulla"));

        loadLanguage(code);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        QLineEdit edit;
        edit.setText(QStringLiteral("U2300"));
        // The standard context menu is created for the caller, and unique_ptr deletes it at scope
        // end.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(paste), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // Arabic lays the window out right to left; the board keeps its
    // orientation, side A first, nothing mirrored.
    void arabicRunsRightToLeftButTheBoardDoesNot()
    {
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BoardView* board = window.boardView();
        // Created before the switch, so that a view which already exists is also checked for
        // keeping left-to-right.
        QPdfView schematicBefore;
        QVERIFY(!window.isRightToLeft());

        loadLanguage(QStringLiteral("ar"));
        // The direction change arrives through events, hence the waits.
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QTRY_VERIFY(window.isRightToLeft());
        QVERIFY(window.toolBar()->isRightToLeft());
        QVERIFY(window.statusBar()->isRightToLeft());
        QVERIFY(!board->isRightToLeft());
        for (int side = 0; side < 2; ++side) {
            // Both sides, 0 and 1, are checked, and so are their viewports.
            QVERIFY(!board->drawing(BoardSide(side))->isRightToLeft());
            QVERIFY(!board->drawing(BoardSide(side))->viewport()->isRightToLeft());
        }
        // Nor are schematic pages, whether the view was made before or after.
        QVERIFY(!schematicBefore.isRightToLeft());
        QPdfView schematicAfter;
        QVERIFY(!schematicAfter.isRightToLeft());
        // Position is checked only for horizontal layout: side 0's drawing must stay left of side
        // 1's.
        if (board->orientation() == Qt::Horizontal)
            QVERIFY(board->drawing(BoardSide(0))->x() < board->drawing(BoardSide(1))->x());
        // The status texts run from the right: the cursor text comes first.
        QTRY_VERIFY(window.cursorLabel()->mapTo(&window, QPoint(0, 0)).x()
                    > window.pinNameLabel()->mapTo(&window, QPoint(0, 0)).x());

        // Switching to German restores left-to-right and reverses the order of the two labels.
        loadLanguage(QStringLiteral("de"));
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QTRY_VERIFY(!window.isRightToLeft());
        QTRY_VERIFY(window.cursorLabel()->mapTo(&window, QPoint(0, 0)).x()
                    < window.pinNameLabel()->mapTo(&window, QPoint(0, 0)).x());
    }

    // Start-up in a saved language: the first window already shows it, in
    // its direction, with Qt's texts in step.
    void startsInTheSavedLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ar") << "ar"
                            << "rtl"
                            << "ألغِ";
        QTest::newRow("km") << "km"
                            << "ltr"
                            << "Cancel";
        QTest::newRow("de") << "de"
                            << "ltr"
                            << "Abbrechen";
        // "-" makes the child remove the saved language instead of storing one.
        QTest::newRow("none") << "-"
                              << "ltr"
                              << "Cancel";
    }
    void startsInTheSavedLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, direction);
        QFETCH(QString, cancel);
        QProcess child;
        // Runs this same test binary again; main sends "--probe <code>" to probe.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), code});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("direction=") + direction + QLatin1Char('\n')),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("cancel=") + cancel + QLatin1Char('\n')),
                 qPrintable(out));
        // With no saved language, the button must read "View". Every other row must show something
        // other than "View", meaning the first window is already translated.
        const QString view = code == QLatin1String("-") ? QStringLiteral("View") : QString();
        if (!view.isEmpty())
            QVERIFY2(out.contains(QStringLiteral("view=View\n")), qPrintable(out));
        else
            QVERIFY2(!out.contains(QStringLiteral("view=View\n")), qPrintable(out));
    }
};

namespace {

// The child: main's set-up with a saved language, then what the first
// window shows before the event loop ever ran.
int probe(int argc, char** argv, const QString& language)
{
    Norvane::prepareProcess();
    // An organization name of its own keeps the child's saved language apart from the parent's
    // "NorvaneTest" settings.
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTranslationsProbe"));
    QSettings settings;
    if (language == QLatin1String("-"))
        settings.remove(QStringLiteral("language"));
    else
        settings.setValue(QStringLiteral("language"), language);
    // Written out before App is built, so that start-up reads the value just saved.
    settings.sync();
    Norvane::App app(argc, argv);
    app.start();
    // Everything below is read before any event loop runs, so only work done during start()
    // counts.
    MainWindow* window = app.mainWindow();
    QStringList out;
    out << QStringLiteral("direction=")
               + (window->isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"));
    out << QStringLiteral("cancel=")
               + QDialogButtonBox(QDialogButtonBox::Cancel)
                     .button(QDialogButtonBox::Cancel)
                     ->text();
    out << QStringLiteral("view=") + window->toolBar()->viewButton()->text();
    // Prints one "key=value" line per item, each ending in a newline; the parent matches whole
    // lines, such as "direction=rtl\n".
    std::fputs(qPrintable(out.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Probe mode needs exactly the two extra arguments.
    if (argc == 3 && qstrcmp(argv[1], "--probe") == 0) {
        // With a count of 1, the application object sees only the program name, not the probe
        // arguments.
        int childArgc = 1;
        return probe(childArgc, argv, QString::fromLocal8Bit(argv[2]));
    }
    // Names are set before App is built, so settings go to the test's own store.
    QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    Norvane::App app(argc, argv);
    // Assumes a 96 DPI screen, so font sizes in pixels, and with them checks such as the side bar
    // width, do not depend on the real screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TranslationsTest tc;
    // Records this source's directory so that QFINDTESTDATA can find files relative to it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "translationstest.moc"
