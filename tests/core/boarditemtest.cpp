/*
 * Tests how BoardItem turns board JSON into records: defaults for missing or ill-typed keys, the
 * Type to shape table, shape-specific keys, rewriting of tooltips into HTML, tooltips built on
 * demand from a pad's name, and whether the simdjson reader, Qt's reader and the readBoard entry
 * point that picks between them give the same records. Each case builds a BoardItem from a
 * QJsonObject, or feeds raw text to the three readers and compares the record lists with
 * TestSupport::recordListDifferences, where an empty result means they agree. It runs under a
 * plain QCoreApplication because core tests link no widgets.
 */
#include "core/boarditem.h"
#include "boarditemcompare.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Builds one record the way the loader does: text that is not a JSON object gives an empty
// QJsonObject, so it reads like "{}"; side is cast straight to BoardSide.
BoardItem read(const char* json, int side = 0)
{
    QJsonObject o = QJsonDocument::fromJson(QByteArray(json)).object();
    return BoardItem(o, BoardSide(side));
}

// JSON text written with ' for ".
QByteArray quoted(const char* text)
{
    // Lets board text be written in a C string without escaping double quotes; an escaped \' in
    // the source becomes \" in the JSON, e.g. 'a\'b' turns into "a\"b".
    return QByteArray(text).replace('\'', '"');
}

// The opening tag that every tooltip rewritten into a heading starts with; the expectations below
// append the first line and "</h1><hr>..." to it.
const QString kH1 =
    QStringLiteral("<h1 style=\"text-align:center; vertical-align:top; padding:0; margin: 0;\">");
} // namespace

class BoardItemTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyObjectGivesDefaults()
    {
        const BoardItem item = read("{}", 1);
        QCOMPARE(item.id, 0);
        QCOMPARE(item.netNumber, 0);
        QCOMPARE(int(item.attr), 0);
        // No "Type" reads as type 0, the board outline, as the loader places it.
        QCOMPARE(int(item.shape), 1);
        QCOMPARE(int(item.side), 1);
        QCOMPARE(item.x, 0.0);
        QCOMPARE(item.rx, 0.0);
        QVERIFY(item.tooltip.isEmpty());
        QVERIFY(item.name.isEmpty());
        QVERIFY(!item.bothSides);
        QVERIFY(item.lines.isEmpty());

        // A default-constructed item differs from one read from "{}": side -1 and shape 0, where
        // reading gives the side passed in and shape 1.
        const BoardItem plain;
        QCOMPARE(int(plain.side), -1);
        QCOMPARE(int(plain.shape), 0);
    }

    void typeMapsToShape_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        // Types 3 and 4 both give shape 4, 21 is kept, and 14, 20, 22 and negative types fall to
        // 0, the shape of a default BoardItem.
        const int table[][2] = {{0, 1},   {1, 2},  {2, 3},  {3, 4},   {4, 4},   {5, 6},   {6, 7},
                                {7, 8},   {8, 9},  {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14},
                                {21, 21}, {14, 0}, {20, 0}, {22, 0},  {-1, 0},  {-21, 0}};
        for (const auto& row : table)
            QTest::addRow("type %d", row[0]) << row[0] << row[1];
    }

    void typeMapsToShape()
    {
        QFETCH(int, type);
        QFETCH(int, shape);
        QJsonObject o{{"Type", type}};
        QCOMPARE(int(BoardItem(o, SideA).shape), shape);
    }

    void keysOfWrongTypeReadAsZero_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Numbers given as strings, booleans, fractions, null, arrays, objects or values outside
        // 32 bits are not converted, truncated or wrapped; each field reads as 0.
        QTest::newRow("string id") << QByteArray(R"({"Id":"12","NetNumber":true,"x":"3"})");
        QTest::newRow("fractional id")
            << QByteArray(R"({"Id":12.5,"NetNumber":3.25,"Rotation":1.5})");
        QTest::newRow("null and arrays") << QByteArray(R"({"Id":null,"NetNumber":[1],"x":{}})");
        QTest::newRow("beyond 32 bits")
            << QByteArray(R"({"Id":4294967296,"NetNumber":-3000000000})");
    }

    void keysOfWrongTypeReadAsZero()
    {
        QFETCH(QByteArray, json);
        const BoardItem item = read(json.constData());
        QCOMPARE(item.id, 0);
        QCOMPARE(item.netNumber, 0);
        QCOMPARE(item.rotation, 0);
        QCOMPARE(item.x, 0.0);
    }

    void readsFields()
    {
        // "Type":3 gives shape 4 here, as in the table above; "Layer" is present, yet the side
        // still comes from the argument.
        const BoardItem item = read(R"({"Id":42,"NetNumber":7,"Attr":1,"Type":3,"x":1.5,"y":-2,
            "w":3,"h":4,"rx":5,"ry":6,"Value":"v","Name":"R1","NetName":"GND","Rotation":90,
            "BothSides":true,"Shield":true,"Layer":"TopLayer"})");
        QCOMPARE(item.id, 42);
        QCOMPARE(item.netNumber, 7);
        QCOMPARE(int(item.attr), 1);
        QCOMPARE(int(item.shape), 4);
        QCOMPARE(item.x, 1.5);
        QCOMPARE(item.y, -2.0);
        QCOMPARE(item.w, 3.0);
        QCOMPARE(item.h, 4.0);
        QCOMPARE(item.rx, 5.0);
        QCOMPARE(item.ry, 6.0);
        QCOMPARE(item.value, QStringLiteral("v"));
        QCOMPARE(item.name, QStringLiteral("R1"));
        QCOMPARE(item.netName, QStringLiteral("GND"));
        QCOMPARE(item.rotation, 90);
        QVERIFY(item.bothSides);
        QVERIFY(item.shield);
    }

    // Attr is stored as read, with no check that 77 is a known value.
    void attrIsKeptUnchanged() { QCOMPARE(int(read(R"({"Attr":77})").attr), 77); }

    void sideComesFromArgument()
    {
        QJsonObject o{{"Id", 5}, {"Type", 3}, {"Layer", "TopLayer"}};
        const BoardItem a(o, SideA);
        const BoardItem b(o, SideB);
        QCOMPARE(int(a.side), 0);
        QCOMPARE(int(b.side), 1);
        QCOMPARE(a.id, b.id);
    }

    void tooltipRewriting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("expected");

        // A pad whose second line is at least four dashes becomes a heading: the first line goes
        // into the h1, the dashed line is dropped, the rest is wrapped in <b><nobr> with <br>
        // after each line, and "Pin No: " and "Net Name: " become bold labels.
        QTest::newRow("pad, 4 lines with dashes")
            << 3 << "C2101<br>------<br>Pin No: 1<br>Net Name: PP_VBATT"
            << kH1
                   + "C2101</h1><hr><b><nobr><br><b>Pin: </b> 1<br><b>Net Name: </b> "
                     "PP_VBATT<br></nobr></b>";
        // Three dashes are too few for a heading, yet the label replacement still applies.
        QTest::newRow("exactly 3 dashes: replacements only") << 3 << "a---<br>Pin No: 2"
                                                             << "a---<br><b>Pin: </b> 2";
        // The replacement also matches "Pin NO:", but not the all lower case text in the next row.
        QTest::newRow("4 dashes reformats")
            << 3 << "a----<br>Pin NO: 2"
            << kH1 + "a----</h1><hr><b><nobr><br><b>Pin: </b> 2<br></nobr></b>";
        QTest::newRow("two lines keep the dashed line")
            << 3 << "X<br>-----" << kH1 + "X</h1><hr><b><nobr><br>-----<br></nobr></b>";
        QTest::newRow("lower case left alone") << 3 << "pin no: 1 netname: x"
                                               << "pin no: 1 netname: x";
        QTest::newRow("NetName without space") << 3 << "NetName: A"
                                               << "<b>Net Name: </b> A";
        // An outline (type 1) gets a heading even with one line and no dashes.
        QTest::newRow("outline of one line")
            << 1 << "U7" << kH1 + "U7</h1><hr><b><nobr><br></nobr></b>";
        // Only the dashed second line is removed; dashes in a later line, or a dashed third line
        // as in the next row, are kept.
        QTest::newRow("dashed second of three lines goes, later dashes stay")
            << 3 << "R1<br>----<br>a-b-c-d-e"
            << kH1 + "R1</h1><hr><b><nobr><br>a-b-c-d-e<br></nobr></b>";
        QTest::newRow("dashed third line stays")
            << 3 << "R1<br>x<br>----" << kH1 + "R1</h1><hr><b><nobr><br>x<br>----<br></nobr></b>";
        QTest::newRow("outline always gets a heading")
            << 1 << "U1000<br>Pin No: 3"
            << kH1 + "U1000</h1><hr><b><nobr><br><b>Pin: </b> 3<br></nobr></b>";
    }

    void tooltipRewriting()
    {
        QFETCH(int, type);
        QFETCH(QString, tooltip);
        QFETCH(QString, expected);
        QJsonObject o{{"Type", type}, {"Tooltip", tooltip}};
        const BoardItem item(o, SideA);
        QCOMPARE(item.tooltip, expected);
        QCOMPARE(item.rawTooltip, tooltip);
    }

    void padTooltipFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("source");
        // The name is split at its last dash: "U-12-A3" gives part "U-12" and pin "A3"; with no
        // dash, or a dash only at the start as in "-5", the pin is empty and the whole name is the
        // part.
        QTest::newRow("part and pin") << "C2101-1"
                                      << "PP_VBATT"
                                      << "C2101<br>------<br>Pin No: 1<br>Net Name: PP_VBATT";
        QTest::newRow("pin after the last dash") << "U-12-A3"
                                                 << "N"
                                                 << "U-12<br>------<br>Pin No: A3<br>Net Name: N";
        QTest::newRow("no dash: no pin") << "TP7"
                                         << ""
                                         << "TP7<br>------<br>Pin No: <br>Net Name: ";
        QTest::newRow("leading dash is part of the name")
            << "-5"
            << "GND"
            << "-5<br>------<br>Pin No: <br>Net Name: GND";
    }

    // A pad whose tip is made when asked shows what a pad given the same
    // text up front shows, and follows a later change of its net.
    void padTooltipFromName()
    {
        QFETCH(QString, name);
        QFETCH(QString, net);
        QFETCH(QString, source);
        BoardItem lazy;
        lazy.shape = ShapeRectPad;
        lazy.name = name;
        lazy.netName = net;
        lazy.tooltip = QStringLiteral("stale");
        lazy.rawTooltip = QStringLiteral("stale");
        // Clears both tooltip fields: the tip is made from name and netName when tooltipSource()
        // or tooltipHtml() is called.
        lazy.setTooltipFromName();
        QVERIFY(lazy.tooltip.isEmpty());
        QVERIFY(lazy.rawTooltip.isEmpty());

        BoardItem eager;
        eager.shape = ShapeRectPad;
        eager.name = name;
        eager.setTooltipText(source);
        QCOMPARE(lazy.tooltipSource(), source);
        QCOMPARE(lazy.tooltipHtml(), eager.tooltip);
        QVERIFY(lazy.tooltipHtml().startsWith(kH1));

        // Since the tip is made on each call, a net changed after setTooltipFromName shows up in
        // the next tooltipHtml().
        lazy.netName = QStringLiteral("OTHER");
        QVERIFY(lazy.tooltipHtml().contains(QLatin1String("<b>Net Name: </b> OTHER")));

        // Text given later replaces the made tip.
        lazy.setTooltipText(QStringLiteral("Pin No:9"));
        QCOMPARE(lazy.tooltipSource(), QStringLiteral("Pin No:9"));
        // One line with no dashes and no heading: only the label is replaced and the text after
        // "Pin No:" is kept as it was, here with no space before 9.
        QCOMPARE(lazy.tooltipHtml(), QStringLiteral("<b>Pin: </b>9"));
    }

    void outlineTakesNameFromTooltip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("name");
        // For types 1, 2 and 8 a missing Name is taken from the tooltip up to the first <br>, or
        // the whole tooltip when it has none; a given Name wins.
        QTest::newRow("rect, first line") << 1 << "U1000<br>CPU"
                                          << "U1000";
        QTest::newRow("polygon, no <br>") << 2 << "J4500"
                                          << "J4500";
        QTest::newRow("type 8 like rect") << 8 << "L2<br>-"
                                          << "L2";
    }

    void outlineTakesNameFromTooltip()
    {
        QFETCH(int, type);
        QFETCH(QString, tooltip);
        QFETCH(QString, name);
        QJsonObject o{{"Type", type}, {"Tooltip", tooltip}};
        QCOMPARE(BoardItem(o, SideA).name, name);

        QJsonObject named{{"Type", type}, {"Tooltip", tooltip}, {"Name", "KEEP"}};
        QCOMPARE(BoardItem(named, SideA).name, QStringLiteral("KEEP"));
    }

    void shapeSpecificKeys()
    {
        const BoardItem line = read(R"({"Type":11,"x1":1,"y1":2,"x2":3.5,"y2":4})");
        QCOMPARE(line.lines.size(), 1);
        // The line's end points are stored as float, hence 3.5f.
        QCOMPARE(line.lines.at(0).x2, 3.5f);

        const BoardItem arc = read(R"({"Type":12,"StartAngle":10,"EndAngle":20,"Radius":3})");
        QCOMPARE(arc.startAngle, 10.0);
        QCOMPARE(arc.endAngle, 20.0);
        QCOMPARE(arc.radius, 3.0);

        const BoardItem via = read(R"({"Type":13,"HighLayer":"L1","LowLayer":"L8"})");
        QCOMPARE(via.highLayer, QStringLiteral("L1"));
        QCOMPARE(via.lowLayer, QStringLiteral("L8"));

        // Keys of another shape are not read.
        const BoardItem pad = read(R"({"Type":3,"StartAngle":10,"x1":1})");
        QCOMPARE(pad.startAngle, 0.0);
        QVERIFY(pad.lines.isEmpty());
    }

    // A board's JSON text read by simdjson gives the records Qt's reader
    // gives, whatever the keys hold; text simdjson refuses is read by Qt's.
    void boardReadersAgree_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fast"); // simdjson reads it
        // With -1 Qt's reader must fail and leave no records and an error; the count otherwise
        // includes elements read once per side.
        QTest::addColumn<int>("records"); // -1: no array

        QTest::newRow("empty array") << quoted("[]") << true << 0;
        QTest::newRow("fields of every kind")
            << quoted("[{'Id':7,'NetNumber':12,'Attr':3,'Type':3,'x':1.5,'y':-2.25,'w':10,"
                      "'h':1e2,'rx':0.1,'ry':3,'Value':'v','Name':'R1','NetName':'N',"
                      "'Tooltip':'R1<br>------<br>Pin No: 1<br>Net Name: N','Rotation':90,"
                      "'BothSides':true,'Shield':true,'Layer':'TopLayer'}]")
            << true << 1;
        QTest::newRow("keys of the wrong type")
            << quoted("[{'Id':'7','NetNumber':1.5,'Attr':true,'Type':'3','x':'1','y':null,"
                      "'w':[1],'h':{},'Value':7,'Name':false,'Tooltip':null,"
                      "'Rotation':3000000000,'BothSides':1,'Shield':'true'}]")
            << true << 2; // a "Type" that is no number is 0: both sides
        QTest::newRow("integral and signed numbers")
            << quoted("[{'Id':-2147483648,'NetNumber':2147483647,'Rotation':-2147483649,"
                      "'Type':4.0,'x':-0,'y':-0.0,'w':9007199254740993,"
                      "'h':18446744073709551615,'rx':1e-320,'ry':1.7976931348623157e308}]")
            << true << 1;
        QTest::newRow("layers") << quoted(
            "[{'Type':3,'Layer':'TopLayer'},{'Type':3,'Layer':'BottomLayer'},"
            "{'Type':3,'Layer':''},{'Type':3,'Layer':'toplayer'},{'Type':3},"
            "{'Type':3,'Layer':1},{'Type':3,'Layer':null}]")
                                << true << 7;
        QTest::newRow("elements on both sides") << quoted(
            "[{'Type':0,'Layer':'BottomLayer','Value':'[move,0,0][line,1,1][line,2,2]'},"
            "{'Type':13,'HighLayer':'L1','LowLayer':'L6'},{'Type':11,'x1':1,'y1':2,'x2':3,"
            "'y2':4},{'Type':11,'Layer':'TopLayer'},{'Type':12,'StartAngle':10,"
            "'EndAngle':20.5,'Radius':3},{'Type':12,'Layer':'BottomLayer'},{'Id':5}]")
                                                << true << 12;
        QTest::newRow("polyline") << quoted(
            "[{'Type':21,'Tooltip':'Pin No: 3','lines':[{'x1':1,'y1':2,'x2':3,'y2':4},"
            "5,{'x1':'1'},{'y2':0.1}]},{'Type':21,'lines':{'x1':1}}]")
                                  << true << 2;
        QTest::newRow("repeated key")
            << quoted("[{'Type':3,'Id':1,'Id':2,'Name':'a','Name':3}]") << true << 1;
        QTest::newRow("escapes and other scripts")
            << quoted("[{'Type':10,'Value':'a\\'b\\\\c\\n\\u00e9\\ud83d\\ude00"
                      "\xe2\x82\xac"
                      "','Name':'\\u0000x'}]")
            << true << 1;
        QTest::newRow("elements that are no object")
            << quoted("[5,'x',null,[],true,{'Type':3}]") << true << 11;
        QTest::newRow("no array") << quoted("{'Type':3}") << false << -1;
        QTest::newRow("not JSON") << quoted("[{'Type':3,]") << false << -1;
        QTest::newRow("malformed UTF-8") << quoted("[{'Type':10,'Value':'a"
                                                   "\xff"
                                                   "'}]")
                                         << false << -1;
        // Qt's reader takes half a surrogate pair, simdjson does not.
        QTest::newRow("half a surrogate pair")
            << quoted("[{'Type':10,'Value':'a\\ud800b'}]") << false << 1;
    }

    void boardReadersAgree()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, fast);
        QFETCH(int, records);

        std::vector<std::unique_ptr<BoardItem>> byQt;
        QString error;
        // Qt's reader returns true exactly when the text is an array, and sets the error text only
        // when it returns false.
        QCOMPARE(BoardItem::readBoardWithQt(json, byQt, &error), records >= 0);
        QCOMPARE(int(byQt.size()), std::max(records, 0));
        QCOMPARE(error.isEmpty(), records >= 0);

        std::vector<std::unique_ptr<BoardItem>> bySimdjson;
        QCOMPARE(BoardItem::readBoardFast(json, bySimdjson), fast);
        if (fast) {
            const QString differences = TestSupport::recordListDifferences(bySimdjson, byQt);
            QVERIFY2(differences.isEmpty(), qPrintable(differences));
        } else {
            // A refused text leaves the fast reader's output empty, so falling back does not
            // duplicate records.
            QVERIFY(bySimdjson.empty());
        }

        // What the board view calls: the same records, whichever reader.
        std::vector<std::unique_ptr<BoardItem>> read;
        // readBoard appends to the vector; the placeholder checks that what was there is kept, and
        // it is erased before comparing only the appended records.
        read.push_back(std::make_unique<BoardItem>()); // appended after what is there
        QCOMPARE(BoardItem::readBoard(json, read), records >= 0);
        read.erase(read.begin());
        const QString differences = TestSupport::recordListDifferences(read, byQt);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    void polylineSegmentsAndName()
    {
        const BoardItem poly = read(R"({"Type":21,"Tooltip":"Net Name: A","Name":"ignored",
            "lines":[{"x1":0,"y1":0,"x2":1,"y2":1},{"x1":1,"y1":1,"x2":2,"y2":0},"bad"]})");
        // The "bad" entry still adds a segment, so three entries give three lines, the last all
        // zeros.
        QCOMPARE(poly.lines.size(), 3);
        QCOMPARE(poly.lines.at(1).x2, 2.0f);
        QCOMPARE(poly.lines.at(2).x1, 0.0f); // a non-object entry reads as zeros
        // For type 21 the whole tooltip replaces a given Name, unlike the outline types above,
        // where Name wins.
        QCOMPARE(poly.name, QStringLiteral("Net Name: A"));
        QCOMPARE(poly.tooltip, QStringLiteral("<b>Net Name: </b> A"));
    }
};

// QCoreApplication suffices: BoardItem needs neither GUI nor Norvane::app().
NORVANE_TEST_MAIN_WITH(QCoreApplication, BoardItemTest)
#include "boarditemtest.moc"
