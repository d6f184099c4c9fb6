/*
 * Checks Util::Settings against the QSettings store selected by the names set in initTestCase,
 * emptied before every test and data row so each case starts with no stored keys. Cases build a
 * Settings object and call its setters. They then build a second object to act as a restart, or
 * inspect a raw QSettings or the file's bytes, to see what was persisted. The show-ground,
 * show-no-contact, show-impedance and smart-box flags stay in memory only, while the other setters
 * write. Some of those writes reach disk before the change signal and others after. The tests also
 * require a signal on every setter call, even with an unchanged value, and a single writeFailed
 * report when the file cannot be written.
 */
#include "core/settings.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every default-constructed QSettings opens the store these two names select; the tests rely
    // on Util::Settings reading and writing that same store, as storedColourConversions shows by
    // writing through QSettings and reading through Settings.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("NorvaneTest"));
        QCoreApplication::setApplicationName(QStringLiteral("SettingsTest"));
    }

    // QtTest runs this before each test function and before each data row, so values written by
    // one case never reach the next.
    void init() { QSettings().clear(); }

    void defaultsWithoutFile()
    {
        // With the store empty, every getter falls back to its default.
        const Util::Settings s;
        QVERIFY(s.showPinName());
        QVERIFY(s.showComponentName());
        QVERIFY(!s.verticalSplit());
        // These RGB triples equal the hex defaults checked below: 0x72, 0x9f and 0xcf give 114,
        // 159 and 207.
        QCOMPARE(s.noContactColor(), QColor(114, 159, 207));
        QCOMPARE(s.groundColor(), QColor(169, 169, 169));
        QCOMPARE(s.activeColor(), QColor(239, 41, 41));
        QVERIFY(!s.darkMode());
        QVERIFY(s.antialiasing());
        QVERIFY(s.openBoardButton());
        QVERIFY(s.showNoContact());
        QVERIFY(s.showGround());
        QVERIFY(!s.showImpedance());
        // The static Default…Color functions must agree with the getters' fallbacks above;
        // changing one without the other fails here.
        QCOMPARE(Util::Settings::DefaultNoContactColor(), QColor("#729fcf"));
        QCOMPARE(Util::Settings::DefaultGroundColor(), QColor("#a9a9a9"));
        QCOMPARE(Util::Settings::DefaultActiveColor(), QColor("#ef2929"));
    }

    void storedValuesSurviveARestart()
    {
        {
            // The inner block ends this object's life before the second is built, acting as a
            // program exit; each setter moves its value off the default, so a lost write would
            // read back as the default.
            Util::Settings s;
            s.setShowPinName(false);
            s.setVerticalSplit(true);
            s.setGroundColor(QColor(1, 2, 3));
            s.setDarkMode(true);
            s.setAntialiasing(false);
            s.setOpenBoardButton(false);
            s.setShowComponentName(false);
            s.setActiveColor(QColor(4, 5, 6));
            s.setNoContactColor(QColor(7, 8, 9));
        }
        // A fresh object must take every value from the store rather than from its defaults.
        const Util::Settings restarted;
        QVERIFY(!restarted.showPinName());
        QVERIFY(!restarted.showComponentName());
        QVERIFY(restarted.verticalSplit());
        QCOMPARE(restarted.groundColor(), QColor(1, 2, 3));
        QCOMPARE(restarted.activeColor(), QColor(4, 5, 6));
        QCOMPARE(restarted.noContactColor(), QColor(7, 8, 9));
        QVERIFY(restarted.darkMode());
        QVERIFY(!restarted.antialiasing());
        QVERIFY(!restarted.openBoardButton());
    }

    void unstoredValuesStartAtDefault()
    {
        {
            // The first three calls move off their defaults, yet none of the four may leave
            // anything in the store.
            Util::Settings s;
            s.setShowGround(false);
            s.setShowNoContact(false);
            s.setShowImpedance(true);
            s.setShowSmartBoxValues(false);
        }
        QSettings stored;
        // No key at all: these setters keep their values in memory only.
        QVERIFY(stored.allKeys().isEmpty());
        const Util::Settings restarted;
        // After a restart they are back at the defaults seen in defaultsWithoutFile.
        QVERIFY(restarted.showGround());
        QVERIFY(restarted.showNoContact());
        QVERIFY(!restarted.showImpedance());
    }

    // The value is already in the settings file when listeners hear of it,
    // and the signal fires even when nothing changed.
    void writeBeforeSignalAndSignalOnUnchanged()
    {
        Util::Settings s;
        QColor seenStored;
        int calls = 0;
        // Sender and receiver share this thread, so the lambda runs synchronously inside the
        // setter and seenStored is filled before the setter returns; it captures s and the locals
        // by reference.
        connect(&s, &Util::Settings::onNoContactColorChanged, this, [&](QColor value) {
            ++calls;
            QCOMPARE(value, s.noContactColor());
            // A fresh QSettings reads the file: the flush already happened.
            QSettings fresh;
            seenStored = fresh.value(QStringLiteral("no_contact_color")).value<QColor>();
        });
        s.setNoContactColor(QColor(10, 20, 30));
        QCOMPARE(seenStored, QColor(10, 20, 30));
        // The same colour again still emits, which makes the second counted call.
        s.setNoContactColor(QColor(10, 20, 30));
        QCOMPARE(calls, 2);
    }

    // The colours, dark mode and the "Open BRD" tab are in the file when
    // listeners hear of them; the others are written once the listeners ran.
    void storedSettersWriteOnceBeforeOrAfterTheirListeners_data()
    {
        // The key names both the stored entry and, through the setters hash below, the setter to
        // call; beforeListeners says whether the key must already be on disk while the signal is
        // delivered.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("beforeListeners");
        QTest::newRow("show_pin_name") << QStringLiteral("show_pin_name") << false;
        QTest::newRow("show_component_name") << QStringLiteral("show_component_name") << false;
        QTest::newRow("vertical_split") << QStringLiteral("vertical_split") << false;
        QTest::newRow("antialiasing") << QStringLiteral("antialiasing") << false;
        QTest::newRow("no_contact_color") << QStringLiteral("no_contact_color") << true;
        QTest::newRow("ground_color") << QStringLiteral("ground_color") << true;
        QTest::newRow("active_color") << QStringLiteral("active_color") << true;
        QTest::newRow("dark_mode") << QStringLiteral("dark_mode") << true;
        QTest::newRow("open_brd_button") << QStringLiteral("open_brd_button") << true;
    }

    void storedSettersWriteOnceBeforeOrAfterTheirListeners()
    {
        QFETCH(QString, key);
        QFETCH(bool, beforeListeners);
        // Flush the store that init cleared, so the file holds no key from an earlier row before
        // its bytes are inspected.
        QSettings().sync();
        const QString path = QSettings().fileName();
        // The bytes on disk: a QSettings in this process would also see
        // changes not yet written.
        auto fileHasKey = [&path, &key]() {
            QFile file(path);
            // A missing or unopenable file counts as lacking the key; the match looks for the key
            // text followed by '=', as in a key=value line.
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(key.toLatin1() + '=');
        };
        QVERIFY(!fileHasKey());
        Util::Settings s;
        QList<bool> seen;
        // Each listener records whether the file already held the key when its signal arrived;
        // with all nine signals connected, a stray extra emission would add a second entry.
        auto listen = [&seen, &fileHasKey]() { seen << fileHasKey(); };
        connect(&s, &Util::Settings::onShowPinNameChanged, this, listen);
        connect(&s, &Util::Settings::onShowComponentNameChanged, this, listen);
        connect(&s, &Util::Settings::onVerticalSplitChanged, this, listen);
        connect(&s, &Util::Settings::onAntialiasingChanged, this, listen);
        connect(&s, &Util::Settings::onNoContactColorChanged, this, listen);
        connect(&s, &Util::Settings::onGroundColorChanged, this, listen);
        connect(&s, &Util::Settings::onActiveColorChanged, this, listen);
        connect(&s, &Util::Settings::onDarkModeChanged, this, listen);
        connect(&s, &Util::Settings::onOpenBoardButtonChanged, this, listen);
        // Each entry calls one setter with a non-default value; value() on an absent key would
        // yield an empty std::function whose call throws std::bad_function_call, but every data
        // row's key is present.
        const QHash<QString, std::function<void()>> setters{
            {QStringLiteral("show_pin_name"), [&s] { s.setShowPinName(false); }},
            {QStringLiteral("show_component_name"), [&s] { s.setShowComponentName(false); }},
            {QStringLiteral("vertical_split"), [&s] { s.setVerticalSplit(true); }},
            {QStringLiteral("antialiasing"), [&s] { s.setAntialiasing(false); }},
            {QStringLiteral("no_contact_color"), [&s] { s.setNoContactColor(Qt::red); }},
            {QStringLiteral("ground_color"), [&s] { s.setGroundColor(Qt::red); }},
            {QStringLiteral("active_color"), [&s] { s.setActiveColor(Qt::red); }},
            {QStringLiteral("dark_mode"), [&s] { s.setDarkMode(true); }},
            {QStringLiteral("open_brd_button"), [&s] { s.setOpenBoardButton(false); }},
        };
        setters.value(key)();
        // A single entry proves one emission, and its value shows on which side of the listeners
        // the write happened.
        QCOMPARE(seen, QList<bool>{beforeListeners});
        // Either way, the key must be on disk once the setter returns.
        QVERIFY(fileHasKey());
    }

    void everySetterSignals()
    {
        Util::Settings s;
        QSignalSpy pin(&s, &Util::Settings::onShowPinNameChanged);
        QSignalSpy comp(&s, &Util::Settings::onShowComponentNameChanged);
        QSignalSpy nc(&s, &Util::Settings::onShowNoContactChanged);
        QSignalSpy gnd(&s, &Util::Settings::onShowGroundChanged);
        QSignalSpy split(&s, &Util::Settings::onVerticalSplitChanged);
        QSignalSpy ncc(&s, &Util::Settings::onNoContactColorChanged);
        QSignalSpy gc(&s, &Util::Settings::onGroundColorChanged);
        QSignalSpy ac(&s, &Util::Settings::onActiveColorChanged);
        QSignalSpy dark(&s, &Util::Settings::onDarkModeChanged);
        QSignalSpy imp(&s, &Util::Settings::onShowImpedanceChanged);
        QSignalSpy aa(&s, &Util::Settings::onAntialiasingChanged);
        QSignalSpy brd(&s, &Util::Settings::onOpenBoardButtonChanged);
        QSignalSpy smb(&s, &Util::Settings::onShowSmartBoxValuesChanged);

        // The pin name, ground, dark mode, antialiasing and tab button calls pass the default
        // value; those spies are checked by count, showing that an unchanged value still signals,
        // while the others are checked by their argument.
        s.setShowPinName(true);
        s.setShowComponentName(false);
        s.setShowNoContact(false);
        s.setShowGround(true);
        s.setVerticalSplit(true);
        s.setNoContactColor(Qt::red);
        s.setGroundColor(Qt::green);
        s.setActiveColor(Qt::blue);
        s.setDarkMode(false);
        s.setShowImpedance(true);
        s.setAntialiasing(true);
        s.setOpenBoardButton(true);
        s.setShowSmartBoxValues(false);

        QCOMPARE(pin.size(), 1);
        // at(0).at(0) is the first emission's first argument; reading it requires at least one
        // recorded emission.
        QCOMPARE(pin.at(0).at(0).toBool(), true);
        QCOMPARE(comp.at(0).at(0).toBool(), false);
        QCOMPARE(nc.at(0).at(0).toBool(), false);
        QCOMPARE(gnd.size(), 1);
        QCOMPARE(split.at(0).at(0).toBool(), true);
        QCOMPARE(ncc.at(0).at(0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(gc.at(0).at(0).value<QColor>(), QColor(Qt::green));
        QCOMPARE(ac.at(0).at(0).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(dark.size(), 1);
        QCOMPARE(imp.at(0).at(0).toBool(), true);
        QCOMPARE(aa.size(), 1);
        QCOMPARE(brd.size(), 1);
        QCOMPARE(smb.at(0).at(0).toBool(), false);
    }

    void storedColourConversions_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QColor>("expected");
        // The rows cover each way a stored value becomes a colour: a stored QColor, #rrggbb text
        // (0x10, 0x20 and 0x30 give 16, 32 and 48), a named colour, and text naming no colour.
        QTest::newRow("colour value") << QVariant(QColor(1, 2, 3)) << QColor(1, 2, 3);
        QTest::newRow("#rrggbb text") << QVariant(QStringLiteral("#102030")) << QColor(16, 32, 48);
        QTest::newRow("colour name") << QVariant(QStringLiteral("red")) << QColor(Qt::red);
        QTest::newRow("not a colour") << QVariant(QStringLiteral("banana")) << QColor();
    }

    void storedColourConversions()
    {
        QFETCH(QVariant, stored);
        QFETCH(QColor, expected);
        // Written straight through QSettings before the object exists, so the constructor reads it
        // like any value already in the file.
        QSettings().setValue(QStringLiteral("no_contact_color"), stored);
        const Util::Settings s;
        // For the invalid row only validity is compared, so the getter must yield an invalid
        // colour rather than falling back to the default.
        QCOMPARE(s.noContactColor().isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(s.noContactColor(), expected);
    }

    // A settings file that cannot be written is told once, not lost in silence.
    void writeFailureIsToldOnce()
    {
        QSettings().sync();
        const QString file = QSettings().fileName();
        // Remove the real file so that the directory can take its exact path.
        QFile::remove(file);
        // A folder in the file's place: no write can succeed, whoever runs.
        QVERIFY(QDir().mkpath(file));
        {
            Util::Settings s;
            QSignalSpy failed(&s, &Util::Settings::writeFailed);
            s.setDarkMode(true);
            // The first failed write emits writeFailed once, with a message naming the file in the
            // platform's separators.
            QCOMPARE(failed.count(), 1);
            QVERIFY(failed.front().front().toString().contains(QDir::toNativeSeparators(file)));
            s.setShowPinName(false);
            s.setGroundColor(QColor(1, 2, 3));
            // Later failed writes of other keys emit nothing further.
            QCOMPARE(failed.count(), 1);
            QVERIFY(s.darkMode()); // the running program keeps the value
        }
        // Restore a writable path; the new object below must then report no failure for its
        // writes.
        QVERIFY(QDir(file).removeRecursively());
        Util::Settings writable;
        QSignalSpy failed(&writable, &Util::Settings::writeFailed);
        writable.setDarkMode(true);
        writable.setAntialiasing(false);
        QCOMPARE(failed.count(), 0);
    }

    void appSettingsIsOneObjectReadOnce()
    {
        // Stored before the first AppSettings call, which no earlier test makes, so this is the
        // value the singleton reads.
        QSettings().setValue(QStringLiteral("dark_mode"), true);
        Util::Settings* first = Util::AppSettings();
        QVERIFY(first->darkMode());
        QSettings().setValue(QStringLiteral("dark_mode"), false);
        // Later calls return the same pointer rather than building a new object.
        QCOMPARE(Util::AppSettings(), first);
        QVERIFY(first->darkMode()); // the file is read only at the first call
    }
};

NORVANE_TEST_MAIN_WITH(QCoreApplication, SettingsTest)
#include "settingstest.moc"
