/*
 * Table-driven Qt tests pin down how SMBRows turns the column values of a stored set row and a
 * stored entry row into an SMBValue or SMBEntry, and which values it rejects. Each _data slot
 * builds rows of QVariant inputs through small helpers that mimic the types a database driver
 * returns. The matching slot fetches one row and compares the Decoded result and the filled
 * fields. Further slots cover the set id checks, the character count used for length limits, and
 * isValidSet, whose accepted sets must decode back through decodeSet to the same board id.
 */
#include "smartbox/smbrows.h"
#include "smartbox/smbvalue.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Registers the Decoded enum with QMetaType so QTest::addColumn and QFETCH can carry it as a data
// column of the tables below.
Q_DECLARE_METATYPE(SMBRows::Decoded)

namespace {

// A 40-character lowercase hex id used by every accepting row; the rejecting rows derive their ids
// from it by upper-casing it, cutting it to 39 characters or appending one character.
const QString kId = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// What SQLite's driver hands over for each storage class.
QVariant integer(qint64 v)
{
    return QVariant(v);
}
QVariant real(double v)
{
    return QVariant(v);
}
QVariant text(const QString& v)
{
    return QVariant(v);
}
QVariant blob(const QByteArray& v)
{
    return QVariant(v);
}
// A typed but null variant: isNull() is true while its type is still String, so a decoder has to
// check for null and not only for the type.
QVariant null()
{
    return QVariant(QVariant::String);
}

} // namespace

// Q_OBJECT in a .cpp file is why the moc output is included at the end; each slot with a _data
// twin runs once per row that twin adds.
class SMBRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void decodeSet_data();
    void decodeSet();
    void decodeEntry_data();
    void decodeEntry();
    void setIds_data();
    void setIds();
    void textLengthCountsCharacters_data();
    void textLengthCountsCharacters();
    void writesAcceptOnlyWhatReadsAccept_data();
    void writesAcceptOnlyWhatReadsAccept();
};

void SMBRowsTest::decodeSet_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QVariant>("board");
    QTest::addColumn<QVariant>("author");
    QTest::addColumn<QVariant>("name");
    // Three outcomes appear in the rows: Ok, TooLong for author or name text over 32 characters,
    // and Invalid for every type, range or format mismatch, so an over-long text is reported apart
    // from malformed data.
    QTest::addColumn<SMBRows::Decoded>("expected");

    using D = SMBRows::Decoded;
    const QString max = QString(32, QLatin1Char('n'));
    QTest::newRow("plain") << text(kId) << integer(12) << text("Ana") << text("No boot") << D::Ok;
    // Board ids accept -1 but not -2; whole reals such as 7.0 are taken as integers, while 1.5 and
    // 2^63, one past the largest qint64, are rejected.
    QTest::newRow("board -1") << text(kId) << integer(-1) << text("Ana") << text("n") << D::Ok;
    QTest::newRow("board as whole real")
        << text(kId) << real(7.0) << text("Ana") << text("n") << D::Ok;
    // NULL is allowed for the author only; a NULL id, board or name is Invalid.
    QTest::newRow("author NULL") << text(kId) << integer(1) << null() << text("n") << D::Ok;
    QTest::newRow("empty name") << text(kId) << integer(1) << text("a") << text("") << D::Ok;
    // The max string has 32 characters: exactly 32 decodes, while 33 gives TooLong for either
    // field.
    QTest::newRow("32 characters each")
        << text(kId) << integer(1) << text(max) << text(max) << D::Ok;
    QTest::newRow("name 33 characters")
        << text(kId) << integer(1) << text("a") << text(max + "x") << D::TooLong;
    QTest::newRow("author 33 characters")
        << text(kId) << integer(1) << text(max + "x") << text("n") << D::TooLong;
    // The id must be text of the right shape: upper-case hex, a 39-character prefix, an integer or
    // NULL all fail.
    QTest::newRow("id upper case")
        << text(kId.toUpper()) << integer(1) << text("a") << text("n") << D::Invalid;
    QTest::newRow("id short") << text(kId.left(39)) << integer(1) << text("a") << text("n")
                              << D::Invalid;
    QTest::newRow("id a number") << integer(12345) << integer(1) << text("a") << text("n")
                                 << D::Invalid;
    QTest::newRow("id NULL") << null() << integer(1) << text("a") << text("n") << D::Invalid;
    QTest::newRow("board text") << text(kId) << text("7") << text("a") << text("n") << D::Invalid;
    QTest::newRow("board -2") << text(kId) << integer(-2) << text("a") << text("n") << D::Invalid;
    // A .brd board's key takes all 64 bits of the column.
    QTest::newRow("board beyond 32 bits")
        << text(kId) << integer(1LL << 40) << text("a") << text("n") << D::Ok;
    QTest::newRow("board of a .brd file")
        << text(kId) << integer(0x448d159e242af37bLL) << text("a") << text("n") << D::Ok;
    QTest::newRow("largest board") << text(kId) << integer(std::numeric_limits<qint64>::max())
                                   << text("a") << text("n") << D::Ok;
    QTest::newRow("board as real 2^63")
        << text(kId) << real(9223372036854775808.0) << text("a") << text("n") << D::Invalid;
    QTest::newRow("board fraction")
        << text(kId) << real(1.5) << text("a") << text("n") << D::Invalid;
    QTest::newRow("board NULL") << text(kId) << null() << text("a") << text("n") << D::Invalid;
    QTest::newRow("name NULL") << text(kId) << integer(1) << text("a") << null() << D::Invalid;
    // Blobs are refused for text fields even when empty, so a zero-length blob is not read as an
    // empty string.
    QTest::newRow("name blob") << text(kId) << integer(1) << text("a") << blob("\x00\xff")
                               << D::Invalid;
    QTest::newRow("author blob") << text(kId) << integer(1) << blob("\x01") << text("n")
                                 << D::Invalid;
    QTest::newRow("author empty blob")
        << text(kId) << integer(1) << blob(QByteArray()) << text("n") << D::Invalid;
    QTest::newRow("author number")
        << text(kId) << integer(1) << integer(5) << text("n") << D::Invalid;
}

void SMBRowsTest::decodeSet()
{
    QFETCH(QVariant, id);
    QFETCH(QVariant, board);
    QFETCH(QVariant, author);
    QFETCH(QVariant, name);
    QFETCH(SMBRows::Decoded, expected);

    SMBValue set;
    // The out pointer lets the test check both the returned code and what was written into the
    // set.
    QCOMPARE(SMBRows::decodeSet(id, board, author, name, &set), expected);
    if (expected != SMBRows::Decoded::Ok) {
        QVERIFY(set.id.isNull()); // nothing half filled
        return;
    }
    QCOMPARE(set.id, id.toString());
    QCOMPARE(qint64(set.boardId), board.toLongLong());
    // For the NULL-author row toString() gives a null QString, which compares equal to an empty
    // one, so the decoded author must be empty.
    QCOMPARE(set.author, author.toString());
    QCOMPARE(set.description, name.toString());
    // decodeSet fills only the set's own columns and adds no entries.
    QVERIFY(set.entries.isEmpty());
}

void SMBRowsTest::decodeEntry_data()
{
    QTest::addColumn<QVariant>("pin");
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<QVariant>("voltage");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<bool>("ok");
    // expectedCurrent is kept apart from current because the input may be NULL or a real, which
    // cannot be compared directly with the int field.
    QTest::addColumn<int>("expectedCurrent");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("plain") << integer(1000010) << real(1.5) << real(-2.5) << real(3.3)
                           << integer(150) << true << 150;
    // Pins 1000010 and 1000001 (side A) and 2000001 (side B) decode; 999999, text, NULL and values
    // past 32 bits do not.
    QTest::newRow("side B") << integer(2000001) << real(0) << real(0) << real(0) << integer(100)
                            << true << 100;
    QTest::newRow("integer coordinates")
        << integer(1000001) << integer(7) << integer(-8) << integer(0) << integer(0) << true << 0;
    QTest::newRow("whole real current")
        << integer(1000001) << real(1) << real(1) << real(1) << real(150.0) << true << 150;
    // NULL is accepted only for the current and reads as 0; a NULL pin or y is rejected.
    QTest::newRow("NULL current reads 0")
        << integer(1000001) << real(1) << real(1) << real(1) << null() << true << 0;
    QTest::newRow("negative current")
        << integer(1000001) << real(1) << real(1) << real(1) << integer(-42) << true << -42;
    QTest::newRow("pin below side A")
        << integer(999999) << real(1) << real(1) << real(1) << integer(1) << false << 0;
    QTest::newRow("pin text") << text("pin") << real(1) << real(1) << real(1) << integer(1) << false
                              << 0;
    QTest::newRow("pin beyond 32 bits")
        << integer(1LL << 32) << real(1) << real(1) << real(1) << integer(1) << false << 0;
    QTest::newRow("pin NULL") << null() << real(1) << real(1) << real(1) << integer(1) << false
                              << 0;
    QTest::newRow("x text") << integer(1000001) << text("abc") << real(1) << real(1) << integer(1)
                            << false << 0;
    QTest::newRow("y NULL") << integer(1000001) << real(1) << null() << real(1) << integer(1)
                            << false << 0;
    // Voltage must be a finite number: both infinities and NaN are rejected.
    QTest::newRow("voltage infinite")
        << integer(1000001) << real(1) << real(1) << real(inf) << integer(1) << false << 0;
    QTest::newRow("voltage minus infinite")
        << integer(1000001) << real(1) << real(1) << real(-inf) << integer(1) << false << 0;
    QTest::newRow("voltage NaN") << integer(1000001) << real(1) << real(1) << real(std::nan(""))
                                 << integer(1) << false << 0;
    QTest::newRow("voltage blob") << integer(1000001) << real(1) << real(1) << blob("\x01")
                                  << integer(1) << false << 0;
    QTest::newRow("current fraction")
        << integer(1000001) << real(1) << real(1) << real(1) << real(1.5) << false << 0;
    // 2147483648 is one past the largest 32-bit int, so the current must fit an int; a whole real
    // 150.0 passes but 1.5 does not.
    QTest::newRow("current beyond 32 bits")
        << integer(1000001) << real(1) << real(1) << real(1) << integer(2147483648LL) << false << 0;
    QTest::newRow("current text") << integer(1000001) << real(1) << real(1) << real(1)
                                  << text("100 uA") << false << 0;
    QTest::newRow("current empty blob")
        << integer(1000001) << real(1) << real(1) << real(1) << blob(QByteArray()) << false << 0;
}

void SMBRowsTest::decodeEntry()
{
    QFETCH(QVariant, pin);
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(QVariant, voltage);
    QFETCH(QVariant, current);
    QFETCH(bool, ok);
    QFETCH(int, expectedCurrent);

    SMBEntry entry;
    // Both flags start true so the final check proves a successful decode clears them instead of
    // leaving stale state.
    entry.removed = true;
    entry.modified = true;
    const SMBRows::Decoded decoded = SMBRows::decodeEntry(pin, x, y, voltage, current, &entry);
    // Only success against failure is compared here; the rows don't tell Invalid apart from
    // TooLong.
    QCOMPARE(decoded == SMBRows::Decoded::Ok, ok);
    if (!ok)
        return;
    QCOMPARE(qint64(entry.pinId), pin.toLongLong());
    QCOMPARE(entry.x, x.toDouble());
    QCOMPARE(entry.y, y.toDouble());
    QCOMPARE(entry.voltage, voltage.toDouble());
    QCOMPARE(entry.current, expectedCurrent);
    QVERIFY(!entry.removed && !entry.modified);
}

void SMBRowsTest::setIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("numeric");

    QTest::newRow("hex") << kId << true << false;
    // looksNumeric is true for all digits, or for digits with a single 'e' strictly inside; two
    // e's or an e at either end make it false. All of these remain valid ids, so looksNumeric only
    // reports the shape.
    QTest::newRow("digits only") << QString(40, QLatin1Char('1')) << true << true;
    QTest::newRow("digits around one e")
        << QStringLiteral("1234567890123456789012345678901234567e12") << true << true;
    QTest::newRow("two e") << QStringLiteral("12345678901234567890123456789012345e7e12") << true
                           << false;
    QTest::newRow("leading e") << QStringLiteral("e234567890123456789012345678901234567812") << true
                               << false;
    QTest::newRow("trailing e") << QStringLiteral("123456789012345678901234567890123456781e")
                                << true << false;
    // One character too many, upper case or an empty string each fail validity.
    QTest::newRow("41 characters") << kId + "0" << false << false;
    QTest::newRow("upper case") << kId.toUpper() << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void SMBRowsTest::setIds()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QFETCH(bool, numeric);
    QCOMPARE(SMBRows::isValidSetId(id), valid);
    QCOMPARE(SMBRows::looksNumeric(id), numeric);
}

void SMBRowsTest::textLengthCountsCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("ascii") << QStringLiteral("abc") << 3;
    QTest::newRow("umlaut") << QStringLiteral("M\u00fcller") << 6;
    // Two code points outside the BMP take four UTF-16 units in a QString, yet textLength returns
    // 2, so limits count characters and not code units.
    QTest::newRow("surrogate pairs count once") << QString::fromUcs4(U"\U0001F50B\U0001F50C") << 2;
    QTest::newRow("empty") << QString() << 0;
}

void SMBRowsTest::textLengthCountsCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(SMBRows::textLength(text), length);
}

void SMBRowsTest::writesAcceptOnlyWhatReadsAccept_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("board");
    QTest::addColumn<int>("pin");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<bool>("valid");

    const QString max = QString(32, QLatin1Char('a'));
    QTest::newRow("plain") << "Ana"
                           << "Set" << 3LL << 1000001 << 1.8 << true;
    QTest::newRow("a .brd board") << "Ana"
                                  << "Set" << 0x448d159e242af37bLL << 1000001 << 1.8 << true;
    QTest::newRow("32 characters") << max << max << 3LL << 1000001 << 1.8 << true;
    QTest::newRow("32 characters outside the BMP")
        << QString::fromUcs4(std::u32string(32, U'\U0001F50B').c_str()) << "n" << 3LL << 1000001
        << 1.8 << true;
    QTest::newRow("author 33 characters") << max + "a"
                                          << "Set" << 3LL << 1000001 << 1.8 << false;
    QTest::newRow("name 33 characters") << "Ana" << max + "a" << 3LL << 1000001 << 1.8 << false;
    QTest::newRow("board -2") << "Ana"
                              << "Set" << -2LL << 1000001 << 1.8 << false;
    // Pin 17 lies below the 1000001 the decodeEntry rows accept, so the whole set is rejected
    // because of its one entry.
    QTest::newRow("pin not on the scene") << "Ana"
                                          << "Set" << 3LL << 17 << 1.8 << false;
    QTest::newRow("voltage NaN") << "Ana"
                                 << "Set" << 3LL << 1000001 << std::nan("") << false;
}

void SMBRowsTest::writesAcceptOnlyWhatReadsAccept()
{
    QFETCH(QString, author);
    QFETCH(QString, name);
    QFETCH(qint64, board);
    QFETCH(int, pin);
    QFETCH(double, voltage);
    QFETCH(bool, valid);

    SMBValue set;
    set.author = author;
    set.description = name;
    set.boardId = NorvaneFileId(board);
    // One entry is enough for isValidSet to check the pin and voltage along with the set's own
    // fields.
    auto entry = std::make_unique<SMBEntry>();
    entry->pinId = pin;
    entry->voltage = voltage;
    set.addEntry(std::move(entry));
    QCOMPARE(SMBRows::isValidSet(&set, kId), valid);
    // A malformed id fails even for a set that is otherwise valid.
    QVERIFY(!SMBRows::isValidSet(&set, QStringLiteral("not an id")));

    // What a write accepts reads back the same way.
    if (valid) {
        SMBValue read;
        // Round trip: the same author, name and board passed as database-style variants must
        // decode Ok, so a set that passes isValidSet never reads back as TooLong or Invalid.
        QCOMPARE(SMBRows::decodeSet(text(kId), integer(board), text(author), text(name), &read),
                 SMBRows::Decoded::Ok);
        // Comparing the NorvaneFileId values shows a board id that uses all 64 bits survives the
        // qint64 conversion unchanged.
        QCOMPARE(read.boardId, set.boardId);
    }
}

NORVANE_TEST_MAIN_WITH(QCoreApplication, SMBRowsTest)
#include "smbrowstest.moc"
