#include "core/brdfileparser.h"
#include "brdwriter.h"
#include "core/boarditem.h"
#include "core/memorybudget.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

namespace {

using Items = std::vector<std::unique_ptr<BoardItem>>;

// Collects warnings while it lives; everything else goes to the handler it
// replaced (QtTest's).
class WarningCatcher
{
public:
    // Clears the shared list so each catcher starts empty, then installs handle. It keeps the
    // replaced handler twice: per object for the destructor, and in the static that handle can
    // reach, since a plain function pointer carries no object.
    WarningCatcher()
    {
        s_warnings.clear();
        m_previous = qInstallMessageHandler(&WarningCatcher::handle);
        s_previous = m_previous;
    }
    // Puts back the handler that was current at construction; copying is deleted so that only one
    // object restores it.
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    // Static because handle has no object to write into; callers copy it out before the catcher
    // goes away, as loadPath does.
    static QStringList s_warnings;

private:
    // Only warnings are kept; every other message type still reaches the previous handler, so
    // QtTest goes on showing them.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg)
            s_warnings << message;
        else if (s_previous)
            s_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    static QtMessageHandler s_previous;
};

QStringList WarningCatcher::s_warnings;
QtMessageHandler WarningCatcher::s_previous = nullptr;

// Everything one load yields: the parser stays owned here so tests can read its tables afterwards,
// side[0] and side[1] hold the items built for SideA and SideB, and warnings holds what the
// catcher saw.
struct Loaded {
    std::unique_ptr<BRDFileParser> parser = std::make_unique<BRDFileParser>();
    bool opened = false;
    QStringList warnings;
    Items side[2];

    // Items of one side with the given shape number, in creation order. The tests use 1 for the
    // outline, 2 for a part's rectangle, 4 and 6 for rectangular and elliptic pads and 10 for a
    // pin label, as padsLabelsAndOutlines and padShape assert.
    QList<BoardItem*> ofShape(int side, int shape) const
    {
        QList<BoardItem*> result;
        for (const auto& item : this->side[side])
            if (int(item->shape) == shape)
                result << item.get();
        return result;
    }
    // All rectangular pads of the side come first, then all elliptic ones, so on a board that
    // mixes both kinds the list is not in part order; extremeCoordinates indexes it with that in
    // mind.
    QList<BoardItem*> pads(int side) const { return ofShape(side, 4) + ofShape(side, 6); }
    // Part names as the parser stored them, which the section tests expect in file order.
    QStringList partNames() const
    {
        QStringList names;
        for (const BoardPart& part : parser->parts)
            names << part.name;
        return names;
    }
    // Sums the pins kept on parts, so pins the reader skipped are not counted.
    int pinCount() const
    {
        int n = 0;
        for (const BoardPart& part : parser->parts)
            n += part.pins.size();
        return n;
    }
};

// A frame of three points, so files that need no other outline stay quiet.
const QByteArray Frame = "Format:\n0 0\n1000 0\n1000 1000\n";

// A budget small enough that a test file can go beyond it.
constexpr qint64 SmallBudget = qint64(64) << 20;

// The budget is set before reading because the reader applies it while it reads. loadFromFile and
// both toBoardItems calls then run under one WarningCatcher, so warnings raised while items are
// built, such as the frame check's, are caught too.
Loaded loadPath(const QString& path, qint64 budget = -1)
{
    Loaded loaded;
    if (budget >= 0)
        loaded.parser->setMemoryBudget(budget);
    WarningCatcher catcher;
    loaded.opened = loaded.parser->loadFromFile(path);
    // Items are built even when the load failed; tests rely on both lists then being empty.
    loaded.side[0] = loaded.parser->toBoardItems(SideA);
    loaded.side[1] = loaded.parser->toBoardItems(SideB);
    // Copied while the catcher still lives, since the next catcher clears the static list.
    loaded.warnings = WarningCatcher::s_warnings;
    return loaded;
}

} // namespace

// load and loadRaw always write the same board.brd, so each row overwrites the previous row's file
// before it is read.
class BRDFileParserTest : public QObject
{
    Q_OBJECT

private:
    // QTemporaryDir removes the directory and its contents when the test object is destroyed.
    QTemporaryDir m_dir;

    // The default name is the file that every load helper writes and reads.
    QString path(const QString& name = QStringLiteral("board.brd")) const
    {
        return m_dir.filePath(name);
    }

    // A budget of -1 leaves the reader's own.
    Loaded load(const QByteArray& text, qint64 budget = -1)
    {
        // BrdWriter::writeFile writes the text encoded, so tests give plain decoded text. qFatal
        // ends the whole run, because no check means anything without the file.
        const QString file = path();
        if (!BrdWriter::writeFile(file, text))
            qFatal("cannot write the test board");
        return loadPath(file, budget);
    }

    Loaded loadRaw(const QByteArray& bytes)
    {
        // Writes the bytes unchanged, for input that must bypass the encoder: plain text, noise,
        // NUL bytes or text already encoded.
        const QString file = path();
        if (!BrdWriter::writeRawFile(file, bytes))
            qFatal("cannot write the test board");
        return loadPath(file);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // --- decoding -------------------------------------------------------

    void decodeByte_data()
    {
        // Each row gives a stored byte and the byte decoding must give. NUL, LF and CR stored as
        // themselves pass through unchanged, while the last three rows show other stored bytes
        // that decode to those same three values.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("decoded");
        QTest::newRow("NUL kept") << 0x00 << 0x00;
        QTest::newRow("LF kept") << 0x0A << 0x0A;
        QTest::newRow("CR kept") << 0x0D << 0x0D;
        QTest::newRow("0x41") << 0x41 << 0xFA;
        QTest::newRow("0x01") << 0x01 << 0xFB;
        QTest::newRow("high bits rotate in") << 0x80 << 0xFD;
        QTest::newRow("0x40") << 0x40 << 0xFE;
        QTest::newRow("0xFF gives NUL") << 0xFF << 0x00;
        QTest::newRow("0x7D gives LF") << 0x7D << 0x0A;
        QTest::newRow("0xBC gives CR") << 0xBC << 0x0D;
    }

    void decodeByte()
    {
        QFETCH(int, stored);
        QFETCH(int, decoded);
        // Three copies of the byte check that every position is decoded, not just the first.
        QByteArray data(3, char(stored));
        BRDFileParser::decodeByteArray(data);
        QCOMPARE(data, QByteArray(3, char(decoded)));
    }

    void decodeDetachesSharedBytes()
    {
        const QByteArray original("Parts");
        // The copy shares its data with original through Qt's implicit sharing; decoding in place
        // must detach first, or original would change too.
        QByteArray copy = original;
        BRDFileParser::decodeByteArray(copy);
        QCOMPARE(original, QByteArray("Parts"));
        QVERIFY(copy != original);
    }

    void writerIsTheInverseOfDecoding()
    {
        // Every byte value once, so position b holds byte b and can be checked by index after the
        // round trip.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        QByteArray data = BrdWriter::encode(all);
        BRDFileParser::decodeByteArray(data);
        for (int b = 0; b < 256; ++b) {
            // For every other byte the round trip must give the byte back, and for these three it
            // must not. The comparison fails if another byte breaks, and also if one of these
            // three starts coming back unchanged.
            const bool unencodable = b == 0xFF || b == 0xD7 || b == 0xCB;
            QCOMPARE(uint(uchar(data.at(b))) == uint(b), !unencodable);
        }
    }

    // --- sections ---------------------------------------------------------

    void sections_data()
    {
        // Each row gives a whole decoded file and what the reader must find in it: format points,
        // part names in order, all pins, nails, and the ending of the single expected warning.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("formatPoints");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("pins");
        QTest::addColumn<int>("nails");
        QTest::addColumn<QString>("warning"); // the one warning, or none when empty

        // R1 on code 5 with two pins on part 1. It takes five lines, which sets the line numbers
        // in rows that append to it.
        const QByteArray body = "Parts:\nR1 5 0\nPins:\n10 10 1 1 N1\n20 10 2 1 N2\n";
        QTest::newRow("all sections") << (Frame + body + "Nails:\n1 10 10 1 N1\n2 20 10 1 N2\n")
                                      << 3 << QStringList{"R1"} << 2 << 2 << QString();
        // The part line and the numeric line before Format are ignored: parts stay at body's one
        // and no nails appear.
        QTest::newRow("text before the first section is skipped")
            << ("R9 5 0\n1 2 3 4 N\nsome words\n" + Frame + body) << 3 << QStringList{"R1"} << 2
            << 0 << QString();
        // The var_data header and the lines under it are passed over, so R7 never becomes a part.
        QTest::newRow("var_data lines are not read")
            << ("var_data: 4 1 2 0\n7 7\nR7 5 0\n" + Frame + body) << 3 << QStringList{"R1"} << 2
            << 0 << QString();
        // Text after a section word on the same line is dropped. The 5 5 after Format: adds no
        // point, R5 no part and the fields after Pins: no pin, so only R1 with one pin remains.
        QTest::newRow("rest of a section line is not read")
            << QByteArray("Format: 5 5\n0 0\n1000 0\n1000 1000\nParts: R5 5 0\nR1 5 0\n"
                          "Pins: 1 1 1 1 X\n10 10 1 1 N1\n")
            << 3 << QStringList{"R1"} << 1 << 0 << QString();
        // Only the start of a line is compared, so FormatXY, PartsList and PinsAndMore open their
        // sections like the plain words.
        QTest::newRow("a word followed by anything opens its section")
            << QByteArray("FormatXY\n0 0\n1000 0\n1000 1000\nPartsList\nR1 5 0\nPinsAndMore\n"
                          "10 10 1 1 N1\n")
            << 3 << QStringList{"R1"} << 1 << 0 << QString();
        // Lower-case parts opens nothing. It is read as a second part named parts, and the second
        // pin line, which names part 2, lands on it.
        QTest::newRow("words are case-sensitive")
            << (Frame + "Parts:\nR1 5 0\nparts 5 0\nPins:\n10 10 1 1 N\n10 20 2 2 N\n") << 3
            << QStringList{"R1", "parts"} << 2 << 0 << QString();
        QTest::newRow("a word after leading space is data")
            << ("Format:\n0 0\n1000 0\n1000 1000\n Parts 7\n" + body) << 4 << QStringList{"R1"} << 2
            << 0
            << QStringLiteral(
                   "read 1 field(s) that are no number or out of range as 0 (first: line 5)");
        // After body, a second Parts section appends R2 as part 2, and the new pin names it by
        // number. A second Format section adds a fourth point, so returning sections add to what
        // was read.
        QTest::newRow("sections may come back")
            << (Frame + body + "Parts:\nR2 10 0\nPins:\n30 30 3 2 N3\nFormat:\n0 900\n") << 4
            << QStringList{"R1", "R2"} << 3 << 0 << QString();
        // Truly empty lines are skipped without a warning, unlike lines of spaces, which badInput
        // reports as too short.
        QTest::newRow("empty lines anywhere")
            << ("\n\n" + Frame + "\n\nParts:\n\nR1 5 0\n\nPins:\n10 10 1 1 N1\n\n20 10 2 1 N2\n\n")
            << 3 << QStringList{"R1"} << 2 << 0 << QString();
        // Spaces and tabs in any mix, and at either end, just separate fields.
        QTest::newRow("whitespace collapsed, tabs included")
            << (Frame + "Parts:\n \t R1 \t 5   0  \nPins:\n\t10  10 1\t1   N1 \n") << 3
            << QStringList{"R1"} << 1 << 0 << QString();
        // Fields past the last one a section uses are dropped without a warning.
        QTest::newRow("extra fields ignored")
            << (Frame + "Parts:\nR1 5 0 extra more\nPins:\n10 10 1 1 N1 and more\n") << 3
            << QStringList{"R1"} << 1 << 0 << QString();
    }

    void sections()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, formatPoints);
        QFETCH(QStringList, parts);
        QFETCH(int, pins);
        QFETCH(int, nails);
        QFETCH(QString, warning);

        // Every row expects loadFromFile to succeed, even the one with a bad field.
        const Loaded board = load(text);
        QVERIFY(board.opened);
        if (warning.isEmpty()) {
            QCOMPARE(board.warnings, QStringList());
        } else {
            QCOMPARE(board.warnings.size(), 1);
            // Matched at the end only, because each warning starts with the file's path, which
            // differs from run to run.
            QVERIFY2(board.warnings[0].endsWith(warning), qPrintable(board.warnings[0]));
        }
        QCOMPARE(board.parser->format.size(), formatPoints);
        QCOMPARE(board.partNames(), parts);
        QCOMPARE(board.pinCount(), pins);
        QCOMPARE(board.parser->nails.size(), nails);
    }

    void readsEveryField()
    {
        // Pin lines are x, y, a probe, the 1-based part number and the net. Nail lines are probe,
        // x, y, side and net, as the checks below map field by field.
        const Loaded board =
            load(Frame
                 + "Parts:\nR1 5 0\nC2 2 0\nPins:\n10 -20 99 2 VCC\n+30 40 98 2 GND\n"
                   "Nails:\n7 -5 6 2 VCC\n");
        // R1 keeps no pin, since both pin lines name part 2.
        QCOMPARE(board.parser->parts.size(), 2);
        QCOMPARE(board.parser->parts[0].pins.size(), 0);
        const BoardPart& c2 = board.parser->parts[1];
        // Code 2 in the file is stored as side 1; textIsUtf8 shows code 5 stored as 2.
        QCOMPARE(c2.side, 1);
        QCOMPARE(c2.pins.size(), 2);
        QCOMPARE(c2.pins[0].position.x, 10);
        QCOMPARE(c2.pins[0].position.y, -20);
        QCOMPARE(c2.pins[0].part, 2u);
        QCOMPARE(c2.pins[0].net, QStringLiteral("VCC"));
        // The plus sign of +30 is accepted.
        QCOMPARE(c2.pins[1].position.x, 30);
        // GND takes the ground number instead of an index into the nets list.
        QCOMPARE(c2.pins[1].netNumber, BoardNet::Ground);
        QCOMPARE(board.parser->nails.size(), 1);
        const BoardNail& nail = board.parser->nails[0];
        QCOMPARE(nail.probe, 7u);
        QCOMPARE(nail.position.x, -5);
        QCOMPARE(nail.position.y, 6);
        QCOMPARE(nail.side, 2u);
        QCOMPARE(nail.net, QStringLiteral("VCC"));
        // Point 1 is the second Frame line, 1000 0.
        QCOMPARE(board.parser->format[1].x, 1000);
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("value");
        // Each field becomes the x of the only Format point. A value of 0 marks a field that must
        // be rejected; leading zeros and either sign still make a number.
        QTest::newRow("plain") << QByteArray("123") << 123;
        QTest::newRow("negative") << QByteArray("-45") << -45;
        QTest::newRow("plus sign") << QByteArray("+7") << 7;
        QTest::newRow("leading zeros") << QByteArray("007") << 7;
        // The int range is accepted up to both ends inclusive; one step past either end reads 0.
        QTest::newRow("int max") << QByteArray("2147483647") << std::numeric_limits<int>::max();
        QTest::newRow("int min") << QByteArray("-2147483648") << std::numeric_limits<int>::min();
        QTest::newRow("above int max") << QByteArray("2147483648") << 0;
        QTest::newRow("below int min") << QByteArray("-2147483649") << 0;
        QTest::newRow("far too long") << QByteArray("99999999999999999999999999") << 0;
        QTest::newRow("letters") << QByteArray("12a") << 0;
        QTest::newRow("hex") << QByteArray("0x10") << 0;
        QTest::newRow("decimal point") << QByteArray("1.5") << 0;
        QTest::newRow("sign only") << QByteArray("-") << 0;
    }

    void numbers()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, value);
        // One point is too few for an outline, so the joined warnings may hold more than the
        // number problem; only its phrase is looked for.
        const Loaded board = load("Format:\n" + field + " 1\n");
        QCOMPARE(board.parser->format.size(), 1);
        QCOMPARE(board.parser->format[0].x, value);
        // A field that is no number, or one out of range, is a problem of the
        // file, reported with the rest; a real 0 is not.
        const bool reported = board.warnings.join(QLatin1Char('\n'))
                                  .contains(QLatin1String("no number or out of range"));
        QCOMPARE(reported, value == 0);
    }

    // --- nets ---------------------------------------------------------------

    void netNumbers_data()
    {
        // names gives each pin's net in pin order, numbers the net number each pin must get, and
        // nets the list of ordinary nets the parser keeps.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("nets");

        // GND takes 9000001. (NC) and any name starting with NC_, even NC_ alone, take 9000002.
        // None of them enters the nets list.
        QTest::newRow("ground and not connected")
            << QStringList{"GND", "(NC)", "NC_7", "NC_"}
            << QList<int>{9000001, 9000002, 9000002, 9000002} << QStringList();
        // Ordinary nets are numbered from 0 in order of first appearance, and a repeat reuses its
        // number: B is 0 and A is 1 both times.
        QTest::newRow("first appearance order")
            << QStringList{"B", "A", "B", "C", "A"} << QList<int>{0, 1, 0, 2, 1}
            << QStringList{"B", "A", "C"};
        // Matching is exact and case-sensitive, so gnd, GND1, (nc), a bare NC, xNC_1 and nc_1 are
        // all ordinary nets.
        QTest::newRow("exact comparison")
            << QStringList{"gnd", "GND1", "(nc)", "NC", "xNC_1", "nc_1"}
            << QList<int>{0, 1, 2, 3, 4, 5}
            << QStringList{"gnd", "GND1", "(nc)", "NC", "xNC_1", "nc_1"};
        // Special names use up no index: X is 0 and Y is 1, although GND and NC_1 come between
        // them.
        QTest::newRow("special names do not take numbers")
            << QStringList{"GND", "X", "NC_1", "Y"} << QList<int>{9000001, 0, 9000002, 1}
            << QStringList{"X", "Y"};
    }

    void netNumbers()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, nets);

        // One part per name, R1 to Rn, all on side A, each given exactly one pin, so part i's only
        // pin carries names[i].
        QByteArray text = Frame + "Parts:\n";
        for (int i = 0; i < names.size(); ++i)
            text += "R" + QByteArray::number(i + 1) + " 5 0\n";
        text += "Pins:\n";
        for (int i = 0; i < names.size(); ++i)
            text += "10 10 1 " + QByteArray::number(i + 1) + ' ' + names[i].toUtf8() + '\n';

        const Loaded board = load(text);
        QCOMPARE(board.parser->nets, nets);
        // All part names begin with R, so every pad is rectangular and pads(0) lists them in part
        // order, matching names by index.
        const QList<BoardItem*> pads = board.pads(0);
        QCOMPARE(pads.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(board.parser->parts[i].pins[0].netNumber, numbers[i]);
            QCOMPARE(pads[i]->netNumber, numbers[i]);
            QCOMPARE(pads[i]->netName, names[i]);
            QCOMPARE(pads[i]->tooltip, names[i]);
            // attr follows the net number: 1 for ground, 2 for not connected, 3 for anything else.
            const int attr = numbers[i] == 9000001 ? 1 : numbers[i] == 9000002 ? 2 : 3;
            QCOMPARE(int(pads[i]->attr), attr);
        }
    }

    // Enough names to make the lookup table grow several times; repeats
    // come back in reverse order, after the growth.
    void netNumbersSurviveGrowth()
    {
        // The first 2000 pins carry N0 to N1999, and pins 2000 to 3999 carry the same names from
        // N1999 down to N0. Pin 3999 - i must therefore share pin i's number, for example pins 0
        // and 3999 both on N0.
        const int count = 2000;
        QByteArray text = Frame + "Parts:\nR1 5 0\nPins:\n";
        for (int i = 0; i < count; ++i)
            text += "1 1 1 1 N" + QByteArray::number(i) + '\n';
        for (int i = count - 1; i >= 0; --i)
            text += "1 1 1 1 N" + QByteArray::number(i) + '\n';
        const Loaded board = load(text);
        QCOMPARE(board.parser->nets.size(), count);
        const QVector<BoardPin>& pins = board.parser->parts[0].pins;
        QCOMPARE(pins.size(), 2 * count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(board.parser->nets[i], QStringLiteral("N%1").arg(i));
            QCOMPARE(pins[i].netNumber, i);
            QCOMPARE(pins[2 * count - 1 - i].netNumber, i);
        }
    }

    // --- sides --------------------------------------------------------------

    void sideOfPart_data()
    {
        // code is the part's side field in the file; onA and onB say whether its pad and rectangle
        // appear on each side.
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("onA");
        QTest::addColumn<bool>("onB");
        QTest::addColumn<bool>("badNumber"); // reported as a problem of the file
        // Per these rows, codes 0 and 3 draw on both sides, 1, 4 and 7 on side A, and 2, 8 and the
        // largest 32-bit value on side B.
        QTest::newRow("0 both") << QByteArray("0") << QByteArray("R1") << true << true << false;
        QTest::newRow("1 top") << QByteArray("1") << QByteArray("R1") << true << false << false;
        QTest::newRow("2 bottom") << QByteArray("2") << QByteArray("R1") << false << true << false;
        QTest::newRow("3 both") << QByteArray("3") << QByteArray("R1") << true << true << false;
        QTest::newRow("4 top") << QByteArray("4") << QByteArray("R1") << true << false << false;
        QTest::newRow("7 top") << QByteArray("7") << QByteArray("R1") << true << false << false;
        QTest::newRow("8 bottom") << QByteArray("8") << QByteArray("R1") << false << true << false;
        QTest::newRow("4294967295 bottom")
            << QByteArray("4294967295") << QByteArray("R1") << false << true << false;
        // 4294967296 needs more than 32 bits, so it reads as 0, like -1 and a word, which draws on
        // both sides and is reported.
        QTest::newRow("beyond 32 bits reads 0")
            << QByteArray("4294967296") << QByteArray("R1") << true << true << true;
        QTest::newRow("negative reads 0")
            << QByteArray("-1") << QByteArray("R1") << true << true << true;
        QTest::newRow("no number reads 0")
            << QByteArray("top") << QByteArray("R1") << true << true << true;
        // A part named exactly three dots is never drawn on either side, even with code 0; four
        // dots are an ordinary name.
        QTest::newRow("... never shows")
            << QByteArray("5") << QByteArray("...") << false << false << false;
        QTest::newRow("... on both never shows")
            << QByteArray("0") << QByteArray("...") << false << false << false;
        QTest::newRow(".... is a name")
            << QByteArray("5") << QByteArray("....") << true << false << false;
    }

    void sideOfPart()
    {
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, name);
        QFETCH(bool, onA);
        QFETCH(bool, onB);
        QFETCH(bool, badNumber);

        const Loaded board =
            load(Frame + "Parts:\n" + name + ' ' + code + " 0\nPins:\n10 10 1 1 N1\n");
        // The full text is compared, path prefix included, and no other warning may occur.
        QCOMPARE(
            board.warnings,
            badNumber
                ? QStringList{QStringLiteral(
                                  "BRD file \"%1\": read 1 field(s) that are no number or out of "
                                  "range as 0 (first: line 6)")
                                  .arg(path())}
                : QStringList());
        // The pad and the part's rectangle both follow the side rule.
        QCOMPARE(board.pads(0).size(), onA ? 1 : 0);
        QCOMPARE(board.pads(1).size(), onB ? 1 : 0);
        QCOMPARE(board.ofShape(0, 2).size(), onA ? 1 : 0);
        QCOMPARE(board.ofShape(1, 2).size(), onB ? 1 : 0);
        // Each item carries the side it was built for, 0 for SideA and 1 for SideB.
        for (int side = 0; side < 2; ++side)
            for (const auto& item : board.side[side])
                QCOMPARE(int(item->side), side);
    }

    void bothSidesFlag_data()
    {
        // Each row lists the bothSides flag of side A's pads and then of side B's. A flag is true
        // when some pin of a part on the other side, or on both sides, shares the pad's net.
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<QByteArray>("pins");
        QTest::addColumn<QList<bool>>("flagsA");
        QTest::addColumn<QList<bool>>("flagsB");

        // Pads of side A, then of side B, in part order.
        QTest::newRow("net on both sides")
            << QByteArray("R1 5 0\nR2 10 0\n") << QByteArray("10 10 1 1 N\n20 20 2 2 N\n")
            << QList<bool>{true} << QList<bool>{true};
        QTest::newRow("net on one side")
            << QByteArray("R1 5 0\nR2 5 0\n") << QByteArray("10 10 1 1 N\n20 20 2 2 N\n")
            << QList<bool>{false, false} << QList<bool>{};
        // R2 is on both sides. From side A it counts as the other side for R1's pad and for its
        // own pad there, and on side B R2's pad finds R1 on side A.
        QTest::newRow("a part on both sides counts as the other side")
            << QByteArray("R1 5 0\nR2 0 0\n") << QByteArray("10 10 1 1 N\n20 20 2 2 N\n")
            << QList<bool>{true, true} << QList<bool>{true};
        // Ground gets no exception. R1's GND on A finds R3's GND on B, R2's NC_1 on B finds no
        // match, and R3's GND finds R1.
        QTest::newRow("ground is a net like any other")
            << QByteArray("R1 5 0\nR2 10 0\nR3 10 0\n")
            << QByteArray("10 10 1 1 GND\n20 20 2 2 NC_1\n30 30 3 3 GND\n") << QList<bool>{true}
            << QList<bool>{false, true};
        // The three-dot part on side B is never drawn, so side B has no pads, yet its pin still
        // makes R1's pad true.
        QTest::newRow("hidden parts count")
            << QByteArray("R1 5 0\n... 10 0\n") << QByteArray("10 10 1 1 N\n20 20 2 2 N\n")
            << QList<bool>{true} << QList<bool>{};
    }

    void bothSidesFlag()
    {
        QFETCH(QByteArray, parts);
        QFETCH(QByteArray, pins);
        QFETCH(QList<bool>, flagsA);
        QFETCH(QList<bool>, flagsB);

        const Loaded board = load(Frame + "Parts:\n" + parts + "Pins:\n" + pins);
        QList<bool> a;
        QList<bool> b;
        for (BoardItem* pad : board.pads(0))
            a << pad->bothSides;
        for (BoardItem* pad : board.pads(1))
            b << pad->bothSides;
        QCOMPARE(a, flagsA);
        QCOMPARE(b, flagsB);
    }

    // The hashed lookup must answer as a scan of every part and pin would.
    void bothSidesMatchesScanOfAllParts()
    {
        // A synthetic board, then two parts on both sides (codes 0 and 3)
        // sharing nets with either side. The synthetic board's parts come
        // first; count them to number the new ones.
        QByteArray text = BrdWriter::syntheticBoard(3000);
        // A first load only counts the synthetic board's parts, so the appended X1 and X2 can be
        // given the next two part numbers.
        const int synthetic = load(text).parser->parts.size();
        QVERIFY(synthetic > 100);
        // A second Parts and Pins section adds to the first, so X1 and X2 follow the synthetic
        // parts in numbering.
        text += "Parts:\nX1 0 0\nX2 3 0\nPins:\n";
        text += "10 10 1 " + QByteArray::number(synthetic + 1) + " NET_5\n";
        text += "20 10 2 " + QByteArray::number(synthetic + 2) + " NET_400\n";
        const Loaded board = load(text);
        QCOMPARE(board.warnings, QStringList());
        QCOMPARE(board.parser->parts.size(), synthetic + 2);
        const BRDFileParser& parser = *board.parser;

        for (int side = 0; side < 2; ++side) {
            // Parts stored with this value sit only on the pad's own side and are skipped: 2 for
            // side A and 1 for side B, as readsEveryField and textIsUtf8 show.
            const int code = side == 0 ? 2 : 1;
            int checked = 0;
            int trues = 0;
            for (BoardItem* pad : board.pads(side)) {
                bool expected = false;
                // The reference answer scans every pin of every part not on the pad's side alone.
                // It is slow but plain, and the parser's flag must agree with it for every pad.
                for (const BoardPart& part : parser.parts) {
                    if (part.side == code)
                        continue;
                    for (const BoardPin& pin : part.pins)
                        expected = expected || pin.netNumber == pad->netNumber;
                }
                QCOMPARE(pad->bothSides, expected);
                ++checked;
                trues += expected ? 1 : 0;
            }
            // Over a thousand pads per side, so the result is checked on far more than a handful
            // of nets.
            QVERIFY(checked > 1000);
            QVERIFY(trues > 0 && trues < checked); // both answers occur
        }
    }

    // --- elements -----------------------------------------------------------

    // An outline of many points, with numbers of every length up to the
    // extremes, is written out point for point, on both sides. Its text
    // once grew by copying at each point past a guessed length: under the
    // sanitizers (which never grow a block in place) an outline of this
    // size then took hours.
    void outlineOfManyPoints()
    {
        // Each of the 300000 points becomes one line entry in the outline's value string, on each
        // side.
        const int points = 300000;
        const int32_t values[] = {0, -7, 42, -2147483647 - 1, 2147483647, 123456789, -99999};
        QByteArray text = "Format:\n";
        QString expected;
        QString first;
        for (int i = 0; i < points; ++i) {
            const int32_t x = values[i % 7];
            // x cycles through values, and y through the same list divided by 1, 2 or 3 with
            // truncation toward zero. For i = 8, x is values[1] = -7 and y is -7 / 3 = -2.
            const int32_t y = values[(i / 7) % 7] / (1 + i % 3);
            // Appended piece by piece: a concatenation appended at once
            // reserves just its length and copies the whole text each time.
            text.append(QByteArray::number(x))
                .append(' ')
                .append(QByteArray::number(y))
                .append('\n');
            // Points appear in the value string as x,y.
            const QString point = QString::number(x) + QLatin1Char(',') + QString::number(y);
            if (i == 0)
                first = QStringLiteral("[move,") + point + QLatin1Char(']');
            expected.append(QLatin1String("[line,")).append(point).append(QLatin1Char(']'));
        }
        text += "Parts:\nR1 5 0\nPins:\n10 10 1 1 A\n";
        const Loaded board = load(text);
        QVERIFY(board.opened);
        for (int side = 0; side < 2; ++side) {
            const QList<BoardItem*> outline = board.ofShape(side, 1);
            QCOMPARE(outline.size(), 1);
            QCOMPARE(outline[0]->value.size(), first.size() + expected.size());
            QVERIFY(outline[0]->value.startsWith(first));
            // midRef compares the tail in place instead of copying a string of several megabytes.
            QVERIFY(outline[0]->value.midRef(first.size()) == expected);
        }
        // Without points the outline text is empty, not a lone move.
        QCOMPARE(BRDFileParser::outlineText({}), QString());
    }

    void padsLabelsAndOutlines()
    {
        // R1 (code 5) has three pins on side A and C2 (code 10) two on side B. R1's first pin and
        // C2's first pin share net A.
        const Loaded board = load("Format:\n0 0\n1000 0\n1000 1000\n0 1000\n"
                                  "Parts:\nR1 5 0\nC2 10 0\nPins:\n"
                                  "100 200 1 1 A\n130 200 2 1 B\n160 210 3 1 GND\n"
                                  "500 500 4 2 A\n500 530 5 2 NC_1\n");
        QCOMPARE(board.warnings, QStringList());
        QVERIFY(board.opened);

        // Side A: outline, R1's three (pad, label) pairs, R1's rectangle.
        const Items& a = board.side[0];
        // One outline, three pad and label pairs and one rectangle: eight items.
        QCOMPARE(int(a.size()), 1 + 3 * 2 + 1);
        const BoardItem& outline = *a[0];
        QCOMPARE(int(outline.shape), 1);
        // The outline's id is 0 on both sides; side A's pads, labels and rectangle take ids 2 to
        // 8.
        QCOMPARE(outline.id, 0);
        QCOMPARE(outline.netNumber, 9000000);
        QCOMPARE(int(outline.attr), 3);
        QCOMPARE(outline.value, QStringLiteral("[move,0,0][line,0,0][line,1000,0][line,1000,1000]"
                                               "[line,0,1000]"));

        const QStringList names{"R1-1", "R1-2", "R1-3"};
        for (int i = 0; i < 3; ++i) {
            const BoardItem& pad = *a[1 + 2 * i];
            const BoardItem& label = *a[2 + 2 * i];
            QCOMPARE(pad.id, 2 + 2 * i);
            QCOMPARE(pad.name, names[i]);
            QCOMPARE(int(pad.shape), 4);
            // R1's pins span x 100 to 160 and y 200 to 210, a diagonal of sqrt(3700) = 60.8, cut
            // to 60. No band of padSize's table holds 60, so every pad is 15.
            QCOMPARE(pad.x, 100.0 + 30 * i);
            QCOMPARE(pad.w, 15.0);
            QCOMPARE(pad.h, 15.0);
            QVERIFY(pad.value.isEmpty());
            // A label sits on its pad's centre and shows the pin's 1-based number within its part.
            QCOMPARE(label.id, 3 + 2 * i);
            QCOMPARE(int(label.shape), 10);
            // Labels carry 9000003 rather than their pin's net.
            QCOMPARE(label.netNumber, 9000003);
            QCOMPARE(int(label.attr), 3);
            QCOMPARE(label.value, QString::number(i + 1));
            QCOMPARE(label.x, pad.x);
            QCOMPARE(label.y, pad.y);
            QCOMPARE(label.w, 5.0);
        }
        QCOMPARE(a[3]->y, 200.0);
        QCOMPARE(a[5]->y, 210.0);

        // x and y are the lowest pad coordinates less 4: 100 - 4 = 96 and 200 - 4 = 196. Width and
        // height add the pad size and 8 to the span: 60 + 15 + 8 and 10 + 15 + 8.
        const BoardItem& rect = *a[7];
        QCOMPARE(rect.id, 8);
        QCOMPARE(int(rect.shape), 2);
        QCOMPARE(int(rect.attr), 3);
        QCOMPARE(rect.name, QStringLiteral("R1"));
        QCOMPARE(rect.tooltip, QStringLiteral("R1"));
        // No net's number (net "A" is 0): each part's own.
        QCOMPARE(a[1]->netNumber, 0);
        // The rectangle takes minus the part's 1-based number, -1 for R1 here and -2 for C2 below,
        // which differs from every net number these tests see.
        QCOMPARE(rect.netNumber, -1);
        QCOMPARE(rect.x, 96.0);
        QCOMPARE(rect.y, 196.0);
        QCOMPARE(rect.w, 60.0 + 15 + 8);
        QCOMPARE(rect.h, 10.0 + 15 + 8);

        // Side B continues the ids; its outline is 0 again.
        const Items& b = board.side[1];
        // C2's two pads with labels and its rectangle follow the outline: six items. Their ids 9
        // to 13 continue after side A's 8, and itemCounter ends at 13, the last id given.
        QCOMPARE(int(b.size()), 1 + 2 * 2 + 1);
        QCOMPARE(b[0]->id, 0);
        QCOMPARE(b[1]->id, 9);
        QCOMPARE(b[1]->name, QStringLiteral("C2-1"));
        QCOMPARE(b[3]->name, QStringLiteral("C2-2"));
        // C2's second pin is on NC_1, hence attr 2 and 9000002.
        QCOMPARE(int(b[3]->attr), 2);
        QCOMPARE(b[3]->netNumber, 9000002);
        QCOMPARE(b[5]->id, 13);
        QCOMPARE(b[5]->netNumber, -2);
        QCOMPARE(board.parser->itemCounter, 13);
        // A two-pin part one above the other: size from its diagonal 30.
        QCOMPARE(b[1]->w, 12.0);
        QCOMPARE(b[5]->h, 30.0 + 12 + 8);
    }

    void padSize_data()
    {
        // Each band maps a range of diagonals to one size, and outside every band the size is 15.
        // The four rows per band test one below its first value, its first, its last and one
        // above.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("diagonal");
        QTest::addColumn<int>("pinCount");
        QTest::addColumn<int>("size");

        const struct {
            int from;
            int to;
            int size;
        } ranges[] = {{11, 17, 10},   {19, 21, 10},   {29, 31, 12},   {53, 56, 15},  {65, 67, 25},
                      {102, 111, 30}, {166, 168, 35}, {196, 198, 50}, {248, 252, 50}};
        for (const auto& r : ranges) {
            QTest::addRow("%d below", r.from) << "R1" << r.from - 1 << 2 << 15;
            QTest::addRow("%d first", r.from) << "R1" << r.from << 2 << r.size;
            QTest::addRow("%d last", r.to) << "R1" << r.to << 2 << r.size;
            QTest::addRow("%d above", r.to) << "R1" << r.to + 1 << 2 << 15;
        }
        // The first two bands do not touch, so 18 between them falls back to 15.
        QTest::newRow("18 between ranges") << "R1" << 18 << 2 << 15;
        QTest::newRow("0") << "R1" << 0 << 2 << 15;
        QTest::newRow("negative") << "R1" << -20 << 2 << 15;
        // Two or three pins use the table and four do not: 30 gives 12 with three pins but 15 with
        // four.
        QTest::newRow("three pins use the table") << "R1" << 30 << 3 << 12;
        QTest::newRow("four pins are 15") << "R1" << 30 << 4 << 15;
        // Names starting with upper-case U or Q get 15 even where the table gives 50. The check is
        // case-sensitive, and an empty name has no letter to match.
        QTest::newRow("U is 15") << "U7" << 30 << 2 << 15;
        QTest::newRow("Q is 15") << "Q1" << 250 << 2 << 15;
        QTest::newRow("lower-case u uses the table") << "u7" << 30 << 2 << 12;
        QTest::newRow("empty name uses the table") << "" << 250 << 2 << 50;
    }

    void padSize()
    {
        QFETCH(QString, name);
        QFETCH(int, diagonal);
        QFETCH(int, pinCount);
        QFETCH(int, size);
        // calcPinSize is static, so the table is checked without any file.
        QCOMPARE(BRDFileParser::calcPinSize(name, diagonal, pinCount), size);
    }

    void padSizeFromPins_data()
    {
        QTest::addColumn<QByteArray>("pins");
        QTest::addColumn<double>("size");
        // Diagonal cut to an integer: 3-4-5 triangles scale exactly.
        QTest::newRow("diagonal 20") << QByteArray("0 0 1 1 N\n12 16 2 1 N\n") << 10.0;
        QTest::newRow("diagonal 18") << QByteArray("0 0 1 1 N\n0 18 2 1 N\n") << 15.0;
        // 21,21 gives 29.70, cut to 29 and so 12. 20,20 gives 28.28, cut to 28, which lies below
        // the 29 band and gives 15.
        QTest::newRow("diagonal 29.7 cuts to 29") << QByteArray("0 0 1 1 N\n21 21 2 1 N\n") << 12.0;
        QTest::newRow("diagonal 28.28 cuts to 28")
            << QByteArray("0 0 1 1 N\n20 20 2 1 N\n") << 15.0;
        // Three pins whose box is 250 by 0 give a diagonal of 250, in the 248 to 252 band: 50.
        QTest::newRow("bounding box, not first to last")
            << QByteArray("0 0 1 1 N\n0 0 2 1 N\n250 0 3 1 N\n") << 50.0;
    }

    void padSizeFromPins()
    {
        QFETCH(QByteArray, pins);
        QFETCH(double, size);
        const Loaded board = load(Frame + "Parts:\nR1 5 0\nPins:\n" + pins);
        QVERIFY(!board.pads(0).isEmpty());
        for (BoardItem* pad : board.pads(0)) {
            QCOMPARE(pad->w, size);
            QCOMPARE(pad->h, size);
        }
    }

    void rotationAndLongPads_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("pins");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");

        // Two-pin parts get an angle from the line between their pins. Per these rows, multiples
        // of 90 are stored as 0 and other angles as their negative, cut toward zero.
        QTest::newRow("side by side: -90 becomes 0")
            << QByteArray("R1") << QByteArray("100 100 1 1 N\n140 100 2 1 N\n") << 0 << 15.0
            << 15.0;
        QTest::newRow("one above the other: 0")
            << QByteArray("R1") << QByteArray("100 100 1 1 N\n100 140 2 1 N\n") << 0 << 15.0
            << 15.0;
        QTest::newRow("above, reversed: 180 becomes 0")
            << QByteArray("R1") << QByteArray("100 140 1 1 N\n100 100 2 1 N\n") << 0 << 15.0
            << 15.0;
        QTest::newRow("right to left: 90 becomes 0")
            << QByteArray("R1") << QByteArray("140 100 1 1 N\n100 100 2 1 N\n") << 0 << 15.0
            << 15.0;
        QTest::newRow("45 degrees keeps its rotation")
            << QByteArray("R1") << QByteArray("100 100 1 1 N\n140 140 2 1 N\n") << -45 << 15.0
            << 15.0;
        QTest::newRow("135 degrees")
            << QByteArray("R1") << QByteArray("100 140 1 1 N\n140 100 2 1 N\n") << -135 << 15.0
            << 15.0;
        // dx 10 and dy 30 make 18.43 degrees, stored as -18. The diagonal sqrt(1000) = 31.6 cuts
        // to 31, in the 29 to 31 band, so pads are 12.
        QTest::newRow("cut toward zero")
            << QByteArray("R1") << QByteArray("100 100 1 1 N\n110 130 2 1 N\n") << -18 << 12.0
            << 12.0;
        // With three pins no angle is taken, even though these lie on one line.
        QTest::newRow("three pins: no angle")
            << QByteArray("R1") << QByteArray("100 100 1 1 N\n140 140 2 1 N\n150 150 3 1 N\n") << 0
            << 15.0 << 15.0;
        // For names starting with L, one pad side is longer, across the pin line: side-by-side
        // pins make tall pads, stacked pins make wide ones. The numbers fit diagonal / 4 in
        // integers plus the pad size: 40 gives 10 + 15 = 25.
        QTest::newRow("L side by side: long height")
            << QByteArray("L3") << QByteArray("100 100 1 1 N\n140 100 2 1 N\n") << 0 << 15.0
            << 25.0;
        QTest::newRow("L one above the other: long width")
            << QByteArray("L3") << QByteArray("100 100 1 1 N\n100 140 2 1 N\n") << 0 << 25.0
            << 15.0;
        QTest::newRow("L reversed (180): long width")
            << QByteArray("L3") << QByteArray("100 140 1 1 N\n100 100 2 1 N\n") << 0 << 25.0
            << 15.0;
        // At 45 degrees the diagonal 56.6 cuts to 56, so the long side is 56 / 4 + 15 = 29, and it
        // is the width.
        QTest::newRow("L at 45: long width")
            << QByteArray("L3") << QByteArray("100 100 1 1 N\n140 140 2 1 N\n") << -45 << 29.0
            << 15.0;
        // Diagonal 30 gives pad size 12 and a long side of 30 / 4 + 12 = 7 + 12 = 19.
        QTest::newRow("L with a sized diagonal")
            << QByteArray("L3") << QByteArray("100 100 1 1 N\n130 100 2 1 N\n") << 0 << 12.0
            << 19.0;
    }

    void rotationAndLongPads()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, pins);
        QFETCH(int, rotation);
        QFETCH(double, width);
        QFETCH(double, height);

        const Loaded board = load(Frame + "Parts:\n" + name + " 5 0\nPins:\n" + pins);
        const QList<BoardItem*> pads = board.pads(0);
        QVERIFY(!pads.isEmpty());
        for (BoardItem* pad : pads) {
            QCOMPARE(pad->rotation, rotation);
            QCOMPARE(pad->w, width);
            QCOMPARE(pad->h, height);
        }
        // The expected rectangle comes from the pads' own centres: their box, 4 beyond it on each
        // edge, so 8 plus one pad width or height more than the span.
        double minX = pads[0]->x, maxX = minX, minY = pads[0]->y, maxY = minY;
        for (BoardItem* pad : pads) {
            minX = qMin(minX, pad->x);
            maxX = qMax(maxX, pad->x);
            minY = qMin(minY, pad->y);
            maxY = qMax(maxY, pad->y);
        }
        const QList<BoardItem*> rects = board.ofShape(0, 2);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects[0]->x, minX - 4);
        QCOMPARE(rects[0]->y, minY - 4);
        QCOMPARE(rects[0]->w, maxX - minX + width + 8);
        QCOMPARE(rects[0]->h, maxY - minY + height + 8);
    }

    void padShape_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("shape");
        // Pads are elliptic (6) for names starting with upper-case U or Q or with PPA, and
        // rectangular (4) otherwise; PP alone and lower-case u stay rectangular.
        QTest::newRow("U elliptic") << QByteArray("U7") << 6;
        QTest::newRow("Q elliptic") << QByteArray("Q1") << 6;
        QTest::newRow("PPA elliptic") << QByteArray("PPA12") << 6;
        QTest::newRow("PP rectangular") << QByteArray("PP12") << 4;
        QTest::newRow("lower-case u rectangular") << QByteArray("u7") << 4;
        QTest::newRow("R rectangular") << QByteArray("R1") << 4;
    }

    void padShape()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, shape);
        // Two pins 30 apart fix the size for every row, so only the shape differs.
        const Loaded board =
            load(Frame + "Parts:\n" + name + " 5 0\nPins:\n10 10 1 1 N\n10 40 2 1 N\n");
        const QList<BoardItem*> pads = board.pads(0);
        QCOMPARE(pads.size(), 2);
        for (BoardItem* pad : pads)
            QCOMPARE(int(pad->shape), shape);
    }

    // --- the frame ------------------------------------------------------

    void frameCheck_data()
    {
        // format is the outline's points and pin the pin lines of R1, part 1. A pin of R2 at 5,5,
        // inside every frame here, follows, so R2 is drawn in every row.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("pin");
        QTest::addColumn<QStringList>("warnings");

        // This 1000-unit square lies inside the default frame of 0 to 400000, which stays in
        // force, so a pin is out only beyond 0 or 400000.
        const QByteArray square = "0 0\n1000 0\n1000 1000\n";
        const QString head =
            QStringLiteral("Invalid position bounds skipping [ \"R1\" ,  \"N1\" ] ");
        // Both corners of the default frame are in: the bounds are inclusive.
        QTest::newRow("on the default frame's corners")
            << square << QByteArray("0 0 1 1 N1\n400000 400000 2 1 N1\n") << QStringList();
        QTest::newRow("left of the frame") << square << QByteArray("-1 10 1 1 N1\n")
                                           << QStringList{head + "pin.position.x < frame_min.x"};
        QTest::newRow("right of the frame") << square << QByteArray("400001 10 1 1 N1\n")
                                            << QStringList{head + "pin.position.x > frame_max.x"};
        QTest::newRow("above the frame") << square << QByteArray("10 -1 1 1 N1\n")
                                         << QStringList{head + "pin.position.y < frame_min.y"};
        QTest::newRow("below the frame") << square << QByteArray("10 400001 1 1 N1\n")
                                         << QStringList{head + "pin.position.y > frame_max.y"};
        // A pin out in x and in y is reported once for each way.
        QTest::newRow("x and y both out") << square << QByteArray("-5 500000 1 1 N1\n")
                                          << QStringList{head + "pin.position.x < frame_min.x",
                                                         head + "pin.position.y > frame_max.y"};
        // Each way out is reported once, with its count: a crafted file with
        // millions of such pins must not write millions of warnings.
        QTest::newRow("every pin is checked, each way out reported once")
            << square << QByteArray("-5 10 1 1 N1\n10 10 2 1 N1\n-6 10 3 1 N1\n")
            << QStringList{head
                           + "pin.position.x < frame_min.x (2 pins in all, 1 part(s) left "
                             "out on this side)"};
        // Four pins of R1 are out to the left, one to the right and two above. The count suffix
        // appears only on ways hit by more than one pin, and R1 counts as one part left out each
        // time.
        QTest::newRow("many pins out, one warning per way")
            << square
            << QByteArray("-5 10 1 1 N1\n-5 -5 2 1 N1\n-5 10 3 1 N1\n-5 -5 4 1 N1\n"
                          "9999999 10 5 1 N1\n")
            << QStringList{head
                               + "pin.position.x < frame_min.x (4 pins in all, 1 part(s) left "
                                 "out on this side)",
                           head + "pin.position.x > frame_max.x",
                           head
                               + "pin.position.y < frame_min.y (2 pins in all, 1 part(s) left "
                                 "out on this side)"};
        // An outline from -10 to 500000 pushes the frame out at both ends, so pins at -10 and
        // 500000 are in.
        QTest::newRow("a wider outline widens the frame")
            << QByteArray("-10 0\n500000 0\n500000 1000\n")
            << QByteArray("500000 10 1 1 N1\n-10 10 2 1 N1\n") << QStringList();
        // An outline inside the default frame does not pull it in: the pin at 10,10 lies outside
        // this outline yet is accepted.
        QTest::newRow("the frame never shrinks") << QByteArray("100 100\n200 100\n200 200\n")
                                                 << QByteArray("10 10 1 1 N1\n") << QStringList();
    }

    void frameCheck()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, pin);
        QFETCH(QStringList, warnings);

        // R1 is left out whole as soon as one of its pins is out, while R2's pin at 5,5 keeps R2
        // in every row.
        const Loaded board =
            load("Format:\n" + format + "Parts:\nR1 5 0\nR2 5 0\nPins:\n" + pin + "5 5 9 2 N2\n");
        // Each side's check warns; side B has no part here.
        QCOMPARE(board.warnings, warnings);
        QStringList parts;
        for (BoardItem* rect : board.ofShape(0, 2))
            parts << rect->name;
        QCOMPARE(parts, warnings.isEmpty() ? (QStringList{"R1", "R2"}) : QStringList{"R2"});
    }

    // --- bad input --------------------------------------------------------

    // What the user is told: each problem once, and whether anything of a
    // board was read at all. A reused reader forgets the last file's.
    void problemsForTheUser_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // as written; "missing" writes nothing
        QTest::addColumn<QString>("problems"); // pattern of errorString(), "" for none
        QTest::addColumn<bool>("nothingRead");

        const QByteArray parts = "Parts:\nR1 5 0\nR2 5 0\nPins:\n10 10 1 1 N1\n20 20 2 2 N2\n";
        QTest::newRow("whole board") << BrdWriter::encode(Frame + parts) << "" << false;
        QTest::newRow("missing file")
            << QByteArray("missing") << "^cannot be opened .*nothing read$" << true;
        QTest::newRow("empty file") << QByteArray() << "^the file is empty$" << true;
        // Raw bytes written without encoding, which the reader must reject as holding no section.
        QTest::newRow("garbage") << QByteArray::fromHex("019cff2067617262616765207f80206279746573")
                                 << "^no section .* not a .brd file; nothing read$" << true;
        // The same board unencoded: it is recognised as plain text and nothing is read.
        QTest::newRow("plain text") << Frame + parts << "^plain text, not an encoded" << true;
        // Ten more pins than SmallBudget allows at PinElementBytes each, so reading stops partway.
        QTest::newRow("too many pins") << BrdWriter::encode(
            Frame + "Parts:\nR1 5 0\nPins:\n"
            + QByteArray("1 1 1 1 N\n")
                  .repeated(int(SmallBudget / BRDFileParser::PinElementBytes + 10)))
                                       << "^too large: .*nothing read$" << true;
        QTest::newRow("lines skipped")
            << BrdWriter::encode(Frame + parts + "10 10\n1 2 3\nx y 3 1 N1\n")
            << "^skipped 2 line\\(s\\) with too few fields \\(first: line 11\\)\n"
               "read 2 field\\(s\\) that are no number or out of range as 0 \\(first: line 13\\)$"
            << false;
        QTest::newRow("names longer than any board needs")
            << BrdWriter::encode(Frame + "Parts:\n" + QByteArray(1 << 20, 'U')
                                 + " 5 0\nR2 5 0\nPins:\n10 10 1 1 " + QByteArray(5000, 'N')
                                 + "\n20 20 2 2 N2\nNails:\n1 10 10 1 " + QByteArray(5000, 'N')
                                 + "\n")
            << "^cut 3 name\\(s\\) longer than 256 bytes to that length \\(first: line 6\\)$"
            << false;
        // R1 and R3 on side A each have a pin at negative x, R2 on side B one at -9,-9, and R4 is
        // inside. Side A thus leaves out 2 parts, first R1, and side B leaves out 1, R2.
        QTest::newRow("parts outside the frame on both sides")
            << BrdWriter::encode(Frame
                                 + "Parts:\nR1 5 0\nR2 10 0\nR3 5 0\nR4 5 0\nPins:\n"
                                   "10 10 1 1 N1\n-5 5 2 1 N1\n-9 -9 3 2 N2\n-7 5 4 3 N1\n"
                                   "500 500 5 4 N2\n")
            << "^left out 2 part\\(s\\) of side A with pins outside the board's frame "
               "\\(first: R1\\)\nleft out 1 part\\(s\\) of side B with pins outside the "
               "board's frame \\(first: R2\\)$"
            << false;
    }

    void problemsForTheUser()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problems);
        QFETCH(bool, nothingRead);

        // "missing" is a marker, not content: nothing is written, and the never-created
        // missing.brd is read.
        const bool missing = bytes == "missing";
        const QString file =
            path(missing ? QStringLiteral("missing.brd") : QStringLiteral("board.brd"));
        QVERIFY(missing || BrdWriter::writeRawFile(file, bytes));
        // First a file with problems of its own, through the same reader.
        QVERIFY(BrdWriter::writeFile(path(QStringLiteral("short.brd")), "Pins:\n1 2\n"));
        // The reader first loads a file whose only line under Pins: is too short, leaving it with
        // nothing read and a problem text. The checks below then show that loading the row's file
        // replaces both.
        WarningCatcher catcher;
        BRDFileParser parser;
        parser.setMemoryBudget(SmallBudget);
        parser.loadFromFile(path(QStringLiteral("short.brd")));
        QVERIFY(parser.nothingRead());
        QVERIFY(!parser.errorString().isEmpty());

        parser.loadFromFile(file);
        // Items are built too, because problems found while building, such as parts outside the
        // frame, belong in errorString.
        parser.toBoardItems(SideA);
        parser.toBoardItems(SideB);
        if (problems.isEmpty())
            QCOMPARE(parser.errorString(), QString());
        else
            QVERIFY2(parser.errorString().contains(QRegularExpression(problems)),
                     qPrintable(parser.errorString()));
        QCOMPARE(parser.nothingRead(), nothingRead);
    }

    void badInput_data()
    {
        // Every row must produce exactly one warning that names the file and matches the pattern.
        // outline tells whether each side gets its outline item, and partsA which rectangles side
        // A draws.
        QTest::addColumn<QByteArray>("text"); // decoded text, encoded when written
        QTest::addColumn<bool>("encode");
        QTest::addColumn<QString>("warning"); // pattern of the one warning
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<QStringList>("partsA"); // rectangles drawn on side A

        const QByteArray goodParts = "Parts:\nR1 5 0\nPins:\n10 10 1 1 N1\n40 10 2 1 N2\n";
        const QStringList r1{"R1"};

        // loadFromFile returns true in every row here, even for an empty file; only
        // unreadablePaths expects false.
        QTest::newRow("empty file")
            << QByteArray() << true << "the file is empty" << true << false << QStringList();
        QTest::newRow("plain text, not encoded")
            << (Frame + goodParts) << false << "plain text, not an encoded" << true << false
            << QStringList();
        QByteArray binary;
        // A fixed seed gives the same noise in every run; each byte is the top 8 bits of one
        // linear congruential step.
        quint32 seed = 12345;
        for (int i = 0; i < 65536; ++i) {
            seed = seed * 1103515245u + 12345u;
            binary += char(seed >> 24);
        }
        QTest::newRow("binary") << binary << false << "no section .* found, not a .brd file" << true
                                << false << QStringList();
        // Decoding keeps NUL bytes as NUL, so this input holds no section.
        QTest::newRow("only NUL bytes")
            << QByteArray(1000, '\0') << false << "no section" << true << false << QStringList();
        // Fewer than three outline points give no outline on either side, yet R1 is still drawn.
        QTest::newRow("no Format points")
            << goodParts << true << "outline has 0 point\\(s\\)" << true << false << r1;
        QTest::newRow("Format section without points")
            << ("Format:\n" + goodParts) << true << "outline has 0 point" << true << false << r1;
        QTest::newRow("two Format points") << ("Format:\n0 0\n1000 1000\n" + goodParts) << true
                                           << "outline has 2 point" << true << false << r1;
        QTest::newRow("pins before any part")
            << (Frame + "Pins:\n10 10 1 1 N1\nParts:\nR1 5 0\nPins:\n10 10 1 1 N1\n") << true
            << "skipped 1 pin\\(s\\) whose part number names no part .*line 6" << true << true
            << r1;
        // Part numbers count from 1, so 0, a negative number and a word all name no part, and the
        // pin is skipped.
        QTest::newRow("part number 0") << (Frame + goodParts + "10 10 3 0 N1\n") << true
                                       << "skipped 1 pin" << true << true << r1;
        QTest::newRow("negative part number") << (Frame + goodParts + "10 10 3 -1 N1\n") << true
                                              << "skipped 1 pin" << true << true << r1;
        QTest::newRow("part number not a number") << (Frame + goodParts + "10 10 3 one N1\n")
                                                  << true << "skipped 1 pin" << true << true << r1;
        QTest::newRow("part number beyond the parts")
            << (Frame + goodParts + "10 10 3 2 N1\n10 10 4 4294967295 N1\n") << true
            << "skipped 2 pin\\(s\\).*first: line 10" << true << true << r1;
        QTest::newRow("short Format line")
            << ("Format:\n0 0\n1000\n1000 0\n1000 1000\n" + goodParts) << true
            << "skipped 1 line\\(s\\) with too few fields \\(first: line 3\\)" << true << true
            << r1;
        QTest::newRow("short Parts line keeps later numbers")
            << (Frame
                + "Parts:\nR1 5 0\nX9\nR3 5 0\nPins:\n10 10 1 1 N\n20 20 2 2 N\n"
                  "30 30 3 3 N\n")
            << true << "skipped 1 line\\(s\\) with too few fields \\(first: line 7\\)" << true
            << true << QStringList{"R1", "R3"};
        QTest::newRow("short Pins line") << (Frame + goodParts + "10 10 3 1\n") << true
                                         << "skipped 1 line.*too few" << true << true << r1;
        QTest::newRow("short Nails line") << (Frame + goodParts + "Nails:\n1 10 10 1\n") << true
                                          << "skipped 1 line.*too few" << true << true << r1;
        QTest::newRow("whitespace-only lines")
            << (Frame + "Parts:\n  \t \nR1 5 0\nPins:\n \n10 10 1 1 N1\n") << true
            << "skipped 2 line\\(s\\) with too few fields \\(first: line 6\\)" << true << true
            << r1;
        // A blank Parts line takes no number, unlike X9 above: R1 stays part 1 and its pin is
        // drawn.
        QTest::newRow("empty part name (a blank Parts line) takes no number")
            << (Frame + "Parts:\n\t\nR1 5 0\nPins:\n10 10 1 1 N1\n") << true << "skipped 1 line"
            << true << true << r1;
        // J2 has no pin, so it gets no rectangle and is named as the first part left undrawn.
        QTest::newRow("part without pins")
            << (Frame + "Parts:\nR1 5 0\nJ2 5 0\nPins:\n10 10 1 1 N1\n") << true
            << "1 part\\(s\\) without pins are not drawn \\(first: J2\\)" << true << true << r1;
        // The frame alone still gives an outline on both sides, with the single warning about no
        // parts.
        QTest::newRow("no parts") << Frame << true << "no parts" << true << true << QStringList();
        // All four problems come in one warning, in the order matched here: the short R1 line, the
        // pin naming part 9, the one outline point, and a part without pins.
        QTest::newRow("several problems, one warning")
            << QByteArray("Format:\n0 0\nParts:\nR1\nR2 5 0\nPins:\n10 10 1 9 N\n") << true
            << "too few fields.*part number names no part.*outline has 1 point.*without pins"
            << true << false << QStringList();
    }

    void badInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, encode);
        QFETCH(QString, warning);
        QFETCH(bool, opened);
        QFETCH(bool, outline);
        QFETCH(QStringList, partsA);

        // encode picks load, which writes through BrdWriter, or loadRaw, which writes the bytes
        // unchanged.
        const Loaded board = encode ? load(text) : loadRaw(text);
        QCOMPARE(board.opened, opened);
        QCOMPARE(board.warnings.size(), 1);
        QVERIFY2(board.warnings[0].contains(QRegularExpression(warning)),
                 qPrintable(board.warnings[0]));
        // Every warning begins with the file's quoted path.
        QVERIFY(board.warnings[0].startsWith(QStringLiteral("BRD file \"%1\": ").arg(path())));
        QCOMPARE(board.ofShape(0, 1).size(), outline ? 1 : 0);
        QCOMPARE(board.ofShape(1, 1).size(), outline ? 1 : 0);
        QStringList drawn;
        for (BoardItem* rect : board.ofShape(0, 2))
            drawn << rect->name;
        QCOMPARE(drawn, partsA);
    }

    void unreadablePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        // A missing file, a directory and a character device are each refused before any content
        // is read.
        QTest::newRow("missing file") << "missing.brd"
                                      << "cannot be opened";
        QTest::newRow("directory") << "adir"
                                   << "not a regular file";
        // /dev/zero is absolute and used as it is. Read as a stream it would never end, so it is
        // refused as not a regular file.
        QTest::newRow("device") << "/dev/zero"
                                << "not a regular file";
    }

    void unreadablePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        // adir is made in every row; mkpath also succeeds when it already exists.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("adir")));
        const QString file = name.startsWith('/') ? name : path(name);
        const Loaded board = loadPath(file);
        // Unlike badInput, loadFromFile returns false here, and nothing at all is kept.
        QVERIFY(!board.opened);
        QCOMPARE(board.warnings.size(), 1);
        QVERIFY2(board.warnings[0].contains(warning), qPrintable(board.warnings[0]));
        QVERIFY(board.parser->format.isEmpty());
        QVERIFY(board.parser->parts.isEmpty());
        QVERIFY(board.side[0].empty());
        QVERIFY(board.side[1].empty());
    }

    // Well-formed variants of the same board read alike and quietly.
    void lineEndsAndEncodings_data()
    {
        QTest::addColumn<QByteArray>("text");
        // R1 on side A with pins on N1 and GND, C2 on side B with a pin on N1, and one nail: each
        // variant must yield exactly this board.
        const QByteArray lf = Frame
                              + "Parts:\nR1 5 0\nC2 10 0\nPins:\n10 10 1 1 N1\n40 10 2 1 GND\n"
                                "70 70 3 2 N1\nNails:\n1 10 10 1 N1\n";
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        QByteArray cr = lf;
        // Every LF becomes a lone CR, so no LF is left anywhere.
        cr.replace('\n', '\r');
        QByteArray mixed = lf;
        // A lone CR after Parts: and CR LF after Pins:, with LF everywhere else.
        mixed.replace("Parts:\n", "Parts:\r").replace("Pins:\n", "Pins:\r\n");
        QTest::newRow("LF") << lf;
        QTest::newRow("CR LF") << crlf;
        QTest::newRow("CR only") << cr;
        QTest::newRow("mixed") << mixed;
        // A UTF-8 byte-order mark before the first line must not hide the Format word on it.
        QTest::newRow("byte-order mark") << ("\xEF\xBB\xBF" + lf);
        QTest::newRow("byte-order mark, CR only") << ("\xEF\xBB\xBF" + cr);
        QTest::newRow("no final line end") << lf.left(lf.size() - 1);
        // Counts on the var_data line that match nothing are not believed; the line is passed over
        // as in sections.
        QTest::newRow("var_data counts that do not match")
            << ("var_data: 99999999 4294967295 -1 7\n" + lf);
        // A 4 MiB var_data line is passed over whole.
        QTest::newRow("very long var_data line")
            << ("var_data: " + QByteArray(4 << 20, '7') + '\n' + lf);
    }

    void lineEndsAndEncodings()
    {
        QFETCH(QByteArray, text);
        const Loaded board = load(text);
        QCOMPARE(board.warnings, QStringList());
        // Three points, two parts, and only N1 as an ordinary net, since GND takes its own number.
        QCOMPARE(board.parser->format.size(), 3);
        QCOMPARE(board.partNames(), (QStringList{"R1", "C2"}));
        QCOMPARE(board.parser->nets, QStringList{"N1"});
        QCOMPARE(board.parser->nails.size(), 1);
        QStringList pads;
        for (int side = 0; side < 2; ++side)
            for (BoardItem* pad : board.pads(side))
                pads << QStringLiteral("%1 %2,%3 %4")
                            .arg(pad->name)
                            .arg(pad->x)
                            .arg(pad->y)
                            .arg(pad->netNumber);
        // Side A first: R1's pads at 10,10 on N1 (0) and at 40,10 on GND. Then side B: C2's pad on
        // N1.
        QCOMPARE(pads, (QStringList{"R1-1 10,10 0", "R1-2 40,10 9000001", "C2-1 70,70 0"}));
    }

    void textIsUtf8_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("net");
        // The part line under test, with net Nét on its only pin. Names are read as UTF-8, and the
        // no-break space separates fields like ASCII white space.
        QTest::newRow("UTF-8 names") << QByteArray("R\xC3\xA9 5 0") << QStringLiteral("R\u00e9")
                                     << QStringLiteral("N\u00e9t");
        // A lead byte with no continuation becomes one replacement character, and the load stays
        // quiet.
        QTest::newRow("invalid UTF-8 becomes U+FFFD")
            << QByteArray("R\xC3 5 0") << QStringLiteral("R\ufffd") << QStringLiteral("N\u00e9t");
        QTest::newRow("no-break space separates")
            << QByteArray("R1\xC2\xA0"
                          "5\xC2\xA0"
                          "0")
            << QStringLiteral("R1") << QStringLiteral("N\u00e9t");
        // The explicit length of 6 keeps the NUL inside the byte array, and the name keeps it as
        // U+0000.
        QTest::newRow("NUL inside a name") << QByteArray("R\0"
                                                         "1 5 0",
                                                         6)
                                           << QStringLiteral("R\u0000"
                                                             "1")
                                           << QStringLiteral("N\u00e9t");
    }

    void textIsUtf8()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(QString, net);
        // Code 5 puts the part on side A, stored as 2.
        const Loaded board = load(Frame + "Parts:\n" + line + "\nPins:\n10 10 1 1 N\xC3\xA9t\n");
        QCOMPARE(board.warnings, QStringList());
        QCOMPARE(board.partNames(), QStringList{name});
        QCOMPARE(board.parser->parts[0].side, 2);
        const QList<BoardItem*> pads = board.pads(0);
        QCOMPARE(pads.size(), 1);
        QCOMPARE(pads[0]->netName, net);
        // Pads are named by the part's name, a hyphen and the pin's 1-based number.
        QCOMPARE(pads[0]->name, name + QStringLiteral("-1"));
    }

    // Names longer than any board needs (a name of a megabyte made every
    // list and tool tip that shows it slow) are cut to MaxNameBytes, never
    // inside a UTF-8 character, told once with a count and the first line,
    // and the board loads all the same. The cut name is what the budget
    // reckons: a megabyte part name on 2,000 pins would otherwise need
    // gigabytes.
    void veryLongNames_data()
    {
        QTest::addColumn<QByteArray>("text"); // after Frame
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("nets");
        QTest::addColumn<QStringList>("nails"); // net names of the nails
        QTest::addColumn<int>("pads"); // drawn on side A
        QTest::addColumn<QString>("problem"); // errorString(), "" for none

        // cap is the byte limit, which the warning text below gives as 256.
        const int cap = BRDFileParser::MaxNameBytes;
        const QByteArray mega(1 << 20, 'N');
        const QString capped = QString(cap, QLatin1Char('N'));
        const auto cut = [](int names, int line) {
            return QStringLiteral("cut %1 name(s) longer than 256 bytes to that length "
                                  "(first: line %2)")
                .arg(names)
                .arg(line);
        };
        // Lines: 1 to 4 the frame, 5 "Parts:", 6 the first part.
        QTest::newRow("a net name of a megabyte")
            << ("Parts:\nR1 5 0\nPins:\n10 10 1 1 " + mega + "\n") << QStringList{"R1"}
            << QStringList{capped} << QStringList() << 1 << cut(1, 8);

        // 2000 pins for the megabyte-named part, all on net N, with x running from 10 to 909 and
        // repeating.
        QByteArray pins;
        for (int i = 0; i < 2000; ++i)
            pins += QByteArray::number(10 + i % 900) + " 10 1 1 N\n";
        QTest::newRow("a part name of a megabyte on 2,000 pins")
            << ("Parts:\n" + QByteArray(1 << 20, 'U') + " 5 0\nPins:\n" + pins)
            << QStringList{QString(cap, QLatin1Char('U'))} << QStringList{"N"} << QStringList()
            << 2000 << cut(1, 6);

        // Exactly cap bytes are kept whole and bring no warning.
        QTest::newRow("a name of the length kept is whole")
            << ("Parts:\n" + QByteArray(cap, 'R') + " 5 0\nPins:\n10 10 1 1 " + QByteArray(cap, 'N')
                + "\n")
            << QStringList{QString(cap, QLatin1Char('R'))} << QStringList{capped} << QStringList()
            << 1 << QString();
        QTest::newRow("one byte more is cut")
            << ("Parts:\nR1 5 0\nPins:\n10 10 1 1 " + QByteArray(cap + 1, 'N') + "\n")
            << QStringList{"R1"} << QStringList{capped} << QStringList() << 1 << cut(1, 8);

        // 100 three-byte characters: byte 256 is inside the 86th.
        const QByteArray euro = "\xe2\x82\xac";
        // 85 euro signs fill 255 bytes. The 86th would need bytes 256 to 258, so the cut falls
        // before it, at 255 bytes.
        QTest::newRow("cut before a character, not inside it")
            << ("Parts:\nR1 5 0\nPins:\n10 10 1 1 " + euro.repeated(100) + "\n")
            << QStringList{"R1"} << QStringList{QString::fromUtf8(euro.repeated(85))}
            << QStringList() << 1 << cut(1, 8);
        // Four-byte characters are two UTF-16 units: no half is left.
        const QByteArray face = "\xf0\x9f\x98\x80";
        // x plus 63 four-byte characters is 253 bytes, and a 64th would reach 257. So 63 remain,
        // each a whole surrogate pair in the QString.
        QTest::newRow("four-byte characters stay whole")
            << ("Parts:\nx" + face.repeated(100) + " 5 0\nPins:\n10 10 1 1 N\n")
            << QStringList{"x" + QString::fromUtf8(face.repeated(63))} << QStringList{"N"}
            << QStringList() << 1 << cut(1, 6);

        QTest::newRow("every name counted, the first line told")
            << ("Parts:\nR1 5 0\n" + QByteArray(300, 'C') + " 5 0\nPins:\n10 10 1 1 "
                + QByteArray(300, 'A') + "\n20 10 2 1 " + QByteArray(300, 'B')
                + "\n30 10 3 2 B\nNails:\n1 10 10 1 " + QByteArray(300, 'A') + "\n")
            << QStringList{"R1", QString(cap, QLatin1Char('C'))}
            << QStringList{QString(cap, QLatin1Char('A')), QString(cap, QLatin1Char('B')), "B"}
            << QStringList{QString(cap, QLatin1Char('A'))} << 3 << cut(4, 7);
        // The name as kept is the net's name: nets alike up to the cut read
        // alike everywhere, so they are one net.
        QTest::newRow("nets alike up to the cut are one net")
            << ("Parts:\nR1 5 0\nPins:\n10 10 1 1 " + QByteArray(cap, 'N') + "1\n20 10 2 1 "
                + QByteArray(cap, 'N') + "2\n")
            << QStringList{"R1"} << QStringList{capped} << QStringList() << 2 << cut(2, 8);
    }

    void veryLongNames()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, nets);
        QFETCH(QStringList, nails);
        QFETCH(int, pads);
        QFETCH(QString, problem);

        // SmallBudget makes the load fail if a megabyte name were counted uncut.
        const Loaded board = load(Frame + text, SmallBudget);
        QVERIFY(board.opened);
        QCOMPARE(board.parser->errorString(), problem);
        QCOMPARE(board.warnings.size(), problem.isEmpty() ? 0 : 1);
        if (!problem.isEmpty())
            QVERIFY2(board.warnings[0].endsWith(problem), qPrintable(board.warnings[0]));
        QCOMPARE(board.partNames(), parts);
        QCOMPARE(board.parser->nets, nets);
        QStringList nailNets;
        for (const BoardNail& nail : board.parser->nails)
            nailNets << nail.net;
        QCOMPARE(nailNets, nails);

        // Drawn with the names as kept.
        const QList<BoardItem*> drawn = board.pads(0);
        QCOMPARE(drawn.size(), pads);
        // The first pad's name is the kept part name plus -1, and its net name is the same text as
        // its pin's net.
        QCOMPARE(drawn.first()->name, parts.first() + QStringLiteral("-1"));
        QCOMPARE(drawn.first()->netName, board.parser->parts.first().pins.first().net);
        QVERIFY(nets.contains(drawn.first()->netName));
        const QList<BoardItem*> rects = board.ofShape(0, 2);
        QVERIFY(!rects.isEmpty());
        QCOMPARE(rects.first()->name, parts.first());
        for (const BoardItem* pad : drawn) {
            QVERIFY(pad->netName.toUtf8().size() <= BRDFileParser::MaxNameBytes);
            // section with end -2 drops the text after the last hyphen, the pin number, leaving
            // the part name even if it holds hyphens.
            QVERIFY(pad->name.section(QLatin1Char('-'), 0, -2).toUtf8().size()
                    <= BRDFileParser::MaxNameBytes);
        }
    }

    // Pins anywhere in the 32-bit range: spans and sizes must not overflow.
    void extremeCoordinates()
    {
        // The outline spans the full int range, so the frame covers every pin. L1 runs from corner
        // to corner on side A, and U2's three pins reach the other corners and edges.
        const Loaded board = load("Format:\n-2147483648 -2147483648\n2147483647 -2147483648\n"
                                  "2147483647 2147483647\nParts:\nL1 5 0\nU2 5 0\nPins:\n"
                                  "-2147483648 -2147483648 1 1 N\n2147483647 2147483647 2 1 N\n"
                                  "2147483647 -2147483648 3 2 M\n-2147483648 0 4 2 M\n"
                                  "0 2147483647 5 2 M\n");
        QCOMPARE(board.warnings, QStringList());
        const QList<BoardItem*> rects = board.ofShape(0, 2);
        QCOMPARE(rects.size(), 2);

        // The span from int min to int max is 2^32 - 1, which fits no int, so the expected values
        // are reckoned in double and qint64.
        const double span = 4294967295.0;
        const qint64 diagonal = qint64(std::sqrt(span * span * 2));
        // The diagonal, about 6.07e9, lies beyond every band, so the pad is 15 and the long side
        // diagonal / 4 + 15.
        const double longSide = double(diagonal / 4 + 15);
        // The rectangle starts 4 below int min, at -2147483652, which again needs more than an
        // int.
        QCOMPARE(rects[0]->x, -2147483652.0);
        QCOMPARE(rects[0]->y, -2147483652.0);
        QCOMPARE(rects[0]->w, span + longSide + 8);
        QCOMPARE(rects[0]->h, span + 15 + 8);
        const QList<BoardItem*> pads = board.pads(0);
        QCOMPARE(pads.size(), 5);
        // L1 runs at 45 degrees, so its long side is the width, as in rotationAndLongPads.
        QCOMPARE(pads[0]->rotation, -45);
        QCOMPARE(pads[0]->w, longSide);
        QCOMPARE(pads[0]->x, -2147483648.0);
        // pads[2] is U2's first pad: L1's two rectangular pads come first and U2's three elliptic
        // ones after, and a U name fixes the size at 15.
        QCOMPARE(pads[2]->w, 15.0);
        // U2's pins span the whole range in x and in y, so both sides of its rectangle are span +
        // 15 + 8.
        QCOMPARE(rects[1]->w, span + 15 + 8);
        QCOMPARE(rects[1]->h, span + 15 + 8);
    }

    // --- memory budget ---------------------------------------------------

    // Files whose content would take more memory than a board may use are
    // refused while they are read, with one warning, and nothing is kept.
    void overBudget_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");

        // Pins of a few bytes each: far more than the budget allows.
        const qint64 pins = SmallBudget / BRDFileParser::PinElementBytes + 1000;
        // Each pin line is ten bytes of text, so the file stays small while its pin count passes
        // the limit by 1000.
        QByteArray many = Frame + "Parts:\nR1 5 0\nPins:\n";
        // Reserving once avoids regrowing the text for each of the many appended lines.
        many.reserve(int(pins) * 12 + many.size());
        for (qint64 i = 0; i < pins; ++i)
            many += "1 1 1 1 N\n";
        QTest::newRow("too many pins")
            << many << "too large: 1 parts and \\d+ pins read so far already need more than";

        // Fewer pins than the budget holds while reading, but every pad's
        // name copies its part's long name: refused once the whole board is
        // reckoned.
        const QByteArray name = "R" + QByteArray(63, 'x');
        QByteArray longName = Frame + "Parts:\n" + name + " 5 0\nPins:\n";
        // 200 pins fewer than the reading limit, so the refusal can come only from the estimate
        // for the whole board.
        for (qint64 i = 0; i < SmallBudget / BRDFileParser::PinElementBytes - 200; ++i)
            longName += "1 1 1 1 N\n";
        QTest::newRow("long part name on many pins")
            << longName << "would need about \\d+ MiB, more than the 64 MiB a board may use";
    }

    void overBudget()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        const Loaded board = load(text, SmallBudget);
        QCOMPARE(board.warnings.size(), 1);
        QVERIFY2(board.warnings[0].contains(QRegularExpression(warning)),
                 qPrintable(board.warnings[0]));
        // Both kinds of refusal end their warning the same way.
        QVERIFY(board.warnings[0].endsWith(QLatin1String("nothing read")));
        // A refused load leaves every table empty, not partly filled.
        QVERIFY(board.parser->parts.isEmpty());
        QVERIFY(board.parser->format.isEmpty());
        QVERIFY(board.parser->nets.isEmpty());
        QVERIFY(board.side[0].empty());
        QVERIFY(board.side[1].empty());
    }

    // The budget is a quarter of the machine's memory, not a fixed size: a board
    // that fits the machine opens, one that does not is refused.
    void budgetFollowsTheMachine_data()
    {
        QTest::addColumn<qint64>("physical"); // bytes of memory of the machine
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("refused");

        // With a quarter of memory as the budget, 96 MiB allows 24 MiB: 6000 pins (about 16 MiB)
        // fit and 15000 (about 40 MiB) do not. 192 MiB allows 48 MiB, so 15000 pins fit. Both
        // board generators are tried.
        const qint64 MiB = qint64(1) << 20;
        // About 2.7 KiB a pin is estimated: 6,000 pins ~ 16 MiB, 15,000
        // ~ 40 MiB. Small boards, so that the sanitizer build reads them
        // quickly too.
        for (const bool spread : {false, true}) {
            const QByteArray small =
                spread ? BrdWriter::spreadOutParts(6000) : BrdWriter::syntheticBoard(6000);
            const QByteArray large =
                spread ? BrdWriter::spreadOutParts(15000) : BrdWriter::syntheticBoard(15000);
            const char* kind = spread ? "spread-out parts" : "ordinary parts";
            QTest::addRow("%s, 6k pins, 96 MiB machine", kind) << 96 * MiB << small << false;
            QTest::addRow("%s, 15k pins, 96 MiB machine", kind) << 96 * MiB << large << true;
            QTest::addRow("%s, 15k pins, 192 MiB machine", kind) << 192 * MiB << large << false;
        }
    }

    void budgetFollowsTheMachine()
    {
        QFETCH(qint64, physical);
        QFETCH(QByteArray, text);
        QFETCH(bool, refused);
        const qint64 budget = Util::memoryBudgetFor(physical);
        // memoryBudgetFor depends only on the size it is given, so the machine running the test
        // does not matter here.
        QCOMPARE(budget, physical / 4);
        const Loaded board = load(text, budget);
        QCOMPARE(board.parser->parts.isEmpty(), refused);
        QCOMPARE(board.side[0].empty(), refused);
        if (refused) {
            QCOMPARE(board.warnings.size(), 1);
            QVERIFY2(board.warnings[0].contains(
                         QStringLiteral("than the %1 MiB a board may use").arg(budget >> 20)),
                     qPrintable(board.warnings[0]));
        } else {
            QVERIFY(board.warnings.isEmpty());
            // A board that loads must have an estimate within the budget that admitted it.
            QVERIFY(board.parser->estimatedMemory() <= budget);
        }
    }

    // Without a budget of its own a reader takes a quarter of the memory the
    // system reports; so does the load it refuses.
    void budgetOfThisMachine()
    {
        // MemTotal is read from /proc/meminfo, in kB, so this test needs Linux.
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        QVERIFY(meminfo.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch total =
            QRegularExpression(QStringLiteral("MemTotal:\\s+(\\d+) kB"))
                .match(QString::fromLatin1(meminfo.readAll()));
        QVERIFY(total.hasMatch());
        const qint64 physical = total.captured(1).toLongLong() * 1024;
        // MemTotal leaves out what the kernel keeps for itself.
        QVERIFY(Util::physicalMemory() >= physical);
        // physicalMemory may exceed MemTotal, but by less than an eighth of it.
        QVERIFY(Util::physicalMemory() < physical + physical / 8);
        const BRDFileParser parser;
        QCOMPARE(parser.memoryBudget(), Util::memoryBudgetFor(Util::physicalMemory()));
        // A machine with 8 GiB or more must get a budget over 2 GiB.
        QVERIFY(parser.memoryBudget() > (qint64(2) << 30) || physical < (qint64(8) << 30));
        // With no memory size known, the fixed fallback budget applies.
        QCOMPARE(Util::memoryBudgetFor(0), Util::UnknownMemoryBudget);

        // A board beyond this machine's budget is still refused, while it
        // is read. (Ten bytes a pin: a file of a few dozen MB here.)
        const qint64 budget = parser.memoryBudget();
        const qint64 pins = budget / BRDFileParser::PinElementBytes + 10;
        // At ten bytes a pin line, files over 100 MB are not written; the test is skipped instead.
        if (pins * 10 > 100 * 1000 * 1000)
            QSKIP("this machine's budget takes a larger file than a board may be");
        const Loaded board =
            load(Frame + "Parts:\nR1 5 0\nPins:\n" + QByteArray("1 1 1 1 N\n").repeated(int(pins)));
        QCOMPARE(board.warnings.size(), 1);
        QVERIFY2(board.warnings[0].contains(
                     QStringLiteral("than the %1 MiB a board may use").arg(budget >> 20)),
                 qPrintable(board.warnings[0]));
        QVERIFY(board.parser->parts.isEmpty());
        QVERIFY(board.side[0].empty());
    }

    // The estimate grows with what a load makes: per drawn pin and part, per
    // side, with the names each pad copies and with the net names, and in
    // proportion to the pins. Names are counted as kept: longer ones are cut
    // when read, so the long names here stay just under the cut, and a name
    // beyond it costs what the cut name costs.
    void estimateFollowsTheContent()
    {
        // length is 250, six under the cut, so the long names are counted whole.
        const int cap = BRDFileParser::MaxNameBytes;
        const int length = cap - 6; // just under the cut
        const QByteArray pins = "\nPins:\n1 1 1 1 N\n2 2 2 1 N\n";
        const Loaded one = load(Frame + "Parts:\nR1 5 0" + pins);
        // Code 0 draws the part on both sides, so its items are made twice.
        const Loaded both = load(Frame + "Parts:\nR1 0 0" + pins);
        const Loaded longNet = load(Frame + "Parts:\nR1 5 0\nPins:\n1 1 1 1 "
                                    + QByteArray(length, 'N') + "\n2 2 2 1 N\n");
        const Loaded longName = load(Frame + "Parts:\n" + QByteArray(length, 'R') + " 5 0" + pins);
        const qint64 base = one.parser->estimatedMemory();
        QVERIFY(base >= 2 * BRDFileParser::PinElementBytes + BRDFileParser::PartElementBytes);
        // The both-sides estimate may fall short of twice the base only by a fixed amount.
        QVERIFY(both.parser->estimatedMemory() >= 2 * base - 2 * 192 * 3);
        // A 250-byte net name must add at least 2 * 249 bytes over the one-letter N.
        QVERIFY(longNet.parser->estimatedMemory() >= base + 2 * (length - 1));
        // Two pads' names and the part's own texts.
        QVERIFY(longName.parser->estimatedMemory() >= base + 5 * 2 * (length - 2));

        // Many pins on a long name: each pad copies it.
        QByteArray manyPins = Frame + "Parts:\n" + QByteArray(length, 'R') + " 5 0\nPins:\n";
        QByteArray manyPinsShort = Frame + "Parts:\nR1 5 0\nPins:\n";
        // The same 1000 pins under a 250-byte and a 2-byte part name. The difference must grow
        // with the pin count, because each pad copies the name.
        for (int i = 0; i < 1000; ++i) {
            manyPins += "1 1 1 1 N\n";
            manyPinsShort += "1 1 1 1 N\n";
        }
        const qint64 shortNames = load(manyPinsShort).parser->estimatedMemory();
        QVERIFY(load(manyPins).parser->estimatedMemory() >= shortNames + 1000 * 2 * (length - 2));

        // Beyond the cut the name is the cut one, and so is its cost.
        const Loaded atCap = load(Frame + "Parts:\n" + QByteArray(cap, 'R') + " 5 0" + pins);
        const Loaded overCap =
            load(Frame + "Parts:\n" + QByteArray(100 * cap, 'R') + " 5 0" + pins);
        // A 256-byte name costs more than a 250-byte one, while 25600 bytes, cut to 256, cost
        // exactly the same.
        QVERIFY(atCap.parser->estimatedMemory() > longName.parser->estimatedMemory());
        QCOMPARE(overCap.parser->estimatedMemory(), atCap.parser->estimatedMemory());

        // For both generators, the estimate per pin at 5000 and at 20000 pins must agree within 5
        // percent, so it grows in step with the pins.
        for (const auto make : {&BrdWriter::syntheticBoard, &BrdWriter::spreadOutParts}) {
            const Loaded small = load(make(5000));
            const Loaded large = load(make(20000));
            const double perPinSmall = double(small.parser->estimatedMemory()) / small.pinCount();
            const double perPinLarge = double(large.parser->estimatedMemory()) / large.pinCount();
            // Each pin costs at least PinElementBytes in the estimate.
            QVERIFY2(perPinSmall >= BRDFileParser::PinElementBytes,
                     qPrintable(QString::number(perPinSmall)));
            QVERIFY2(qAbs(perPinLarge / perPinSmall - 1) < 0.05,
                     qPrintable(QStringLiteral("%1 %2").arg(perPinSmall).arg(perPinLarge)));
        }
    }

    // The content digest keys a .brd board's SmartBox sets and schematic,
    // the content hash older versions' keys: both the same for a copy under
    // another name, different for any other byte, independent of the reader
    // (the net table's hash is keyed per reader).
    void contentHashFollowsTheBytes()
    {
        // A 200-pin synthetic board, encoded as on disk, and a copy with the low bit of its middle
        // byte flipped.
        const QByteArray board = BrdWriter::encode(BrdWriter::syntheticBoard(200));
        QByteArray changed = board;
        changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 0x01);
        QVERIFY(BrdWriter::writeRawFile(path(QStringLiteral("a.brd")), board));
        QVERIFY(BrdWriter::writeRawFile(path(QStringLiteral("copy of a.brd")), board));
        QVERIFY(BrdWriter::writeRawFile(path(QStringLiteral("changed.brd")), changed));
        // Each pair comes from a fresh reader, so equal results across calls show the values do
        // not depend on the reader object.
        const auto hashOf = [this](const QString& name) {
            BRDFileParser parser;
            parser.loadFromFile(path(name));
            return qMakePair(parser.contentHash(), parser.contentDigest());
        };
        const auto a = hashOf(QStringLiteral("a.brd"));
        QVERIFY(a.first != 0);
        // contentHashOf is static and must match what a load computes. The digest is SHA-256 of
        // the raw file bytes, not of the decoded text.
        QCOMPARE(a.first, BRDFileParser::contentHashOf(board));
        QCOMPARE(a.second, QCryptographicHash::hash(board, QCryptographicHash::Sha256));
        QCOMPARE(hashOf(QStringLiteral("a.brd")), a);
        QCOMPARE(hashOf(QStringLiteral("copy of a.brd")), a);
        QVERIFY(hashOf(QStringLiteral("changed.brd")).first != a.first);
        QVERIFY(hashOf(QStringLiteral("changed.brd")).second != a.second);
        // A missing file gives hash 0 and an empty digest.
        QCOMPARE(hashOf(QStringLiteral("missing.brd")), qMakePair(quint64(0), QByteArray()));

        // A reader used again forgets the previous file's hashes.
        BRDFileParser parser;
        parser.loadFromFile(path(QStringLiteral("a.brd")));
        // A failed load after a good one must clear both values rather than keep a.brd's.
        parser.loadFromFile(path(QStringLiteral("missing.brd")));
        QCOMPARE(parser.contentHash(), quint64(0));
        QVERIFY(parser.contentDigest().isEmpty());
    }

    // A big file takes seconds to read and more to turn into records: the
    // reader says how far it got all along, never going back, and reading
    // in pieces digests the same bytes as at once.
    void progressIsToldWhileReadingAndMakingRecords()
    {
        // The file must be more than two read pieces long, so it is read in at least three pieces
        // and progress is told more than once.
        const QByteArray board = BrdWriter::encode(BrdWriter::syntheticBoard(300000));
        QVERIFY(board.size() > 2 * BRDFileParser::ReadPiece);
        QVERIFY(BrdWriter::writeRawFile(path(), board));
        struct Told {
            qint64 done, total;
        };
        std::vector<Told> told;
        BRDFileParser parser;
        // The callback only records each (done, total) pair for the checks below.
        parser.setProgress([&told](qint64 done, qint64 total) { told.push_back({done, total}); });
        QVERIFY(parser.loadFromFile(path()));
        QVERIFY(!parser.nothingRead());
        QCOMPARE(parser.contentDigest(),
                 QCryptographicHash::hash(board, QCryptographicHash::Sha256));
        // Checks the reports from index from onward: at least atLeast of them, each with total
        // above 0 and done not past total, and the fraction done never falling.
        const auto checkRising = [&told](size_t from, int atLeast) {
            QVERIFY2(told.size() >= from + size_t(atLeast),
                     qPrintable(QString::number(told.size())));
            for (size_t i = from; i < told.size(); ++i) {
                QVERIFY(told[i].total > 0 && told[i].done <= told[i].total);
                if (i > from) {
                    QVERIFY(double(told[i].done) / double(told[i].total)
                            >= double(told[i - 1].done) / double(told[i - 1].total));
                }
            }
        };
        // Told while the pieces are read, before any parsing.
        checkRising(0, 20);
        // The first report comes no later than halfway, so progress starts before the whole file
        // is in.
        QVERIFY(told.front().done * 2 <= told.front().total);
        // The last reading report is complete.
        QCOMPARE(told.back().done, told.back().total);
        for (const BoardSide side : {SideA, SideB}) {
            // Cleared for each side, so each toBoardItems call must report at least twice on its
            // own.
            told.clear();
            QVERIFY(!parser.toBoardItems(side).empty());
            checkRising(0, 2);
        }
    }

    void toBoardItemsWithoutLoadIsEmpty()
    {
        BRDFileParser parser;
        // These defaults are what frameCheck relies on: a frame from 0 to 400000 before any
        // outline widens it.
        QVERIFY(parser.toBoardItems(SideA).empty());
        QVERIFY(parser.toBoardItems(SideB).empty());
        QCOMPARE(parser.itemCounter, 1);
        QCOMPARE(parser.frame_min.x, 0);
        QCOMPARE(parser.frame_max.y, 400000);
    }
};

NORVANE_TEST_MAIN_WITH(QCoreApplication, BRDFileParserTest)
#include "brdfileparsertest.moc"
