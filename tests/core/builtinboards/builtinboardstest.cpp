// Reads every built-in board the way the board view does (resource, descramble,
// uncompress, JSON array, one record per side; simdjson's records equal Qt's
// reader's) and checks what the viewer and a technician rely on: both sides
// drawn inside their outline, unique ids, one number per net, ground and
// no-connection classes, diode values where meant.
#include "boarditemcompare.h"
#include "core/boardfilekey.h"
#include "core/boarditem.h"
#include "core/catalog.h"
#include "testmain.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>
#include <QTransform>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Shape numbers of the records (derived from the JSON "Type").
enum Shape {
    BoardOutline = 1,
    ComponentRect = 2,
    ComponentPolygon = 3,
    RectPad = 4,
    RoundPad = 6,
    Ring = 7,
    FreePath = 8,
    ComponentRect2 = 9,
    Text = 10,
    CommandPath = 11,
};

// The viewer maps a mirrored item's (x, y) to (x + 1, 99000 - y).
QTransform mirror()
{
    QTransform t;
    t.scale(1, -1);
    t.translate(1, -99000);
    return t;
}

QStringList segments(const QString& text)
{
    QStringList out;
    const int n = text.count(QLatin1Char('['));
    if (n <= 2)
        return out;
    int from = 0;
    for (int i = 0; i < n; ++i) {
        const int open = text.indexOf(QLatin1Char('['), from);
        const int close = text.indexOf(QLatin1Char(']'), open);
        out.append(text.mid(open + 1, close < 0 ? -1 : close - open - 1));
        from = open + 1;
    }
    return out;
}

// Path text as the board view reads it for outlines and paths.
QPainterPath commandPath(const QString& text)
{
    QPainterPath path;
    for (const QString& seg : segments(text)) {
        const QStringList f = seg.split(QLatin1Char(','));
        auto num = [&f](int i) { return i < f.size() ? double(f.at(i).toFloat()) : 0.0; };
        const QString& cmd = f.first();
        if (cmd == QLatin1String("move"))
            path.moveTo(num(1), num(2));
        else if (cmd == QLatin1String("line"))
            path.lineTo(num(1), num(2));
        else if (cmd == QLatin1String("cubic"))
            path.cubicTo(num(1), num(2), num(3), num(4), num(5), num(6));
        else if (cmd == QLatin1String("arc"))
            path.arcTo(QRectF(num(1), num(2), num(3), num(4)), num(5), num(6));
    }
    return path;
}

QPolygonF cornerPoints(const QString& text)
{
    QPolygonF polygon;
    const int n = text.count(QLatin1Char('['));
    int from = 0;
    for (int i = 0; i < n; ++i) {
        const int open = text.indexOf(QLatin1Char('['), from);
        const int close = text.indexOf(QLatin1Char(']'), open);
        const QStringList f =
            text.mid(open + 1, close < 0 ? -1 : close - open - 1).split(QLatin1Char(','));
        polygon.append(QPointF(f.value(0).toFloat(), f.value(1).toFloat()));
        from = open + 1;
    }
    return polygon;
}

bool isClickable(int shape)
{
    return shape == RectPad || shape == RoundPad || shape == Ring || shape == FreePath;
}

// Whether the board view gives a record of this shape the mirroring transform.
bool mirroredOnScreen(const BoardItem& item, int boardId)
{
    if (item.side != SideB)
        return false;
    const int shape = int(item.shape);
    if (shape == BoardOutline || shape == RectPad || shape == RoundPad)
        return true;
    if (shape == ComponentRect || shape == ComponentRect2 || shape == ComponentPolygon
        || shape == Ring || shape == Text)
        return boardId >= 19 && boardId <= 24;
    return false;
}

// Bounding rectangle of a record in its own item coordinates; a text counts
// by its anchor point.
QRectF itemBounds(const BoardItem& item)
{
    switch (int(item.shape)) {
    case RectPad:
    case RoundPad:
    case ComponentRect:
    case ComponentRect2:
        return QRectF(item.x, item.y, item.w, item.h);
    case Ring:
        return QRectF(item.x - item.rx, item.y - item.ry, 2 * item.rx, 2 * item.ry);
    case ComponentPolygon:
        return cornerPoints(item.value).boundingRect();
    case FreePath:
    case CommandPath:
        return commandPath(item.value).controlPointRect();
    case Text:
        return QRectF(item.x, item.y, 0, 0);
    default:
        return QRectF();
    }
}

struct LoadedBoard {
    QJsonArray array;
    std::vector<std::unique_ptr<BoardItem>> records;
};

// The JSON text of a built-in board.
QByteArray boardJson(const QString& resourceName)
{
    QFile file(QLatin1String(":/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray data = file.readAll();
    Util::DecodeByteArray(data);
    return qUncompress(data);
}

// The reading half of the board view's load, without a scene, as Qt's JSON
// reader and the records' own JSON constructor give it.
bool loadBoard(const QString& resourceName, LoadedBoard* board)
{
    const QByteArray json = boardJson(resourceName);
    if (json.isEmpty())
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isArray())
        return false;
    board->array = doc.array();
    for (const QJsonValue& v : qAsConst(board->array)) {
        const QJsonObject o = v.toObject();
        const int type = o.value(QLatin1String("Type")).toInt(0);
        const bool both = type == 0 || type == 13
                          || ((type == 11 || type == 12) && !o.contains(QLatin1String("Layer")));
        const bool sideA = o.value(QLatin1String("Layer")).toString(QStringLiteral("TopLayer"))
                           == QLatin1String("TopLayer");
        for (int side = 0; side < 2; ++side) {
            if (!both && (side == 0) != sideA)
                continue;
            QJsonObject copy = o;
            board->records.push_back(std::make_unique<BoardItem>(copy, BoardSide(side)));
        }
    }
    return true;
}

} // namespace

class BuiltinBoardsTest : public QObject
{
    Q_OBJECT

private:
    QHash<QString, int> m_counts;

private slots:
    void everyCatalogRowHasAResource()
    {
        QCOMPARE(BoardFileList()->size(), 64);
        for (const NorvaneFile& f : *BoardFileList())
            QVERIFY2(QFile::exists(QLatin1String(":/") + f.resourceName),
                     qPrintable(f.resourceName));
    }

    void boardReadsAsTheViewerReadsIt_data()
    {
        QTest::addColumn<QString>("resourceName");
        QTest::addColumn<int>("boardId");
        QTest::addColumn<int>("minItems");
        QTest::addColumn<int>("maxItems");
        QTest::addColumn<bool>("diodeValues");
        for (const NorvaneFile& f : *BoardFileList()) {
            const QString& n = f.resourceName;
            // The oldest phone is small; the newest phones' core boards and the
            // large tablets carry at least 60,000 elements.
            int minItems = 14000;
            int maxItems = 80000;
            if (n == QLatin1String("board_iphone_4"))
                maxItems = 17000;
            if ((n.startsWith(QLatin1String("board_iphone_11"))
                 && n.endsWith(QLatin1String("coreboard")))
                || n.contains(QLatin1String("12p9")))
                minItems = 60000;
            // Diode values come with the boards that have a schematic.
            QTest::newRow(qPrintable(n))
                << n << int(f.id) << minItems << maxItems << !f.pdfName.isEmpty();
        }
    }

    void boardReadsAsTheViewerReadsIt()
    {
        QFETCH(QString, resourceName);
        QFETCH(int, boardId);
        QFETCH(int, minItems);
        QFETCH(int, maxItems);
        QFETCH(bool, diodeValues);

        LoadedBoard board;
        QVERIFY(loadBoard(resourceName, &board));
        // The board view reads a board with simdjson: every record it gives
        // is the one Qt's reader and the records' JSON constructor give.
        {
            std::vector<std::unique_ptr<BoardItem>> fast;
            QVERIFY(BoardItem::readBoardFast(boardJson(resourceName), fast));
            const QString differences = TestSupport::recordListDifferences(fast, board.records);
            QVERIFY2(differences.isEmpty(), qPrintable(differences));
        }
        const int count = board.array.size();
        m_counts.insert(resourceName, count);
        QVERIFY2(count >= minItems && count <= maxItems, qPrintable(QString::number(count)));

        // Ids: unique, 1..999999; every element says its side.
        QSet<int> ids;
        for (const QJsonValue& v : qAsConst(board.array)) {
            const QJsonObject o = v.toObject();
            QVERIFY(o.contains(QLatin1String("Layer")));
            const int id = o.value(QLatin1String("Id")).toInt();
            QVERIFY2(id >= 1 && id <= 999999, qPrintable(QString::number(id)));
            QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
            ids.insert(id);
        }

        // The outline: one board outline record per side, drawable.
        const BoardItem* outline[2] = {nullptr, nullptr};
        int elements[2] = {0, 0};
        for (const auto& r : board.records) {
            if (int(r->shape) == BoardOutline)
                outline[int(r->side)] = r.get();
            else
                ++elements[int(r->side)];
        }
        QVERIFY(outline[0] && outline[1]);
        QVERIFY(elements[0] > count / 4 && elements[1] > count / 4);
        const QPainterPath outlinePath = commandPath(outline[0]->value);
        QVERIFY(!outlinePath.isEmpty());
        const QPolygonF shape[2] = {outlinePath.toFillPolygon(),
                                    mirror().map(outlinePath).toFillPolygon()};
        const QRectF frame[2] = {shape[0].boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5),
                                 shape[1].boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5)};

        QHash<QString, int> numberOfNet;
        QHash<int, QString> netOfNumber;
        QHash<int, int> sidesOfNet; // bit 0 side A, bit 1 side B
        int markers = 0;
        for (const auto& r : board.records) {
            const BoardItem& it = *r;
            const int s = int(it.shape);
            const int side = int(it.side);
            if (s == BoardOutline)
                continue;
            const QString where = QStringLiteral("%1 side %2 shape %3 id %4")
                                      .arg(it.name)
                                      .arg(side)
                                      .arg(s)
                                      .arg(it.id);

            // Inside the outline of its side, as the viewer places it.
            const QRectF local = itemBounds(it);
            const QRectF onScreen = mirroredOnScreen(it, boardId) ? mirror().mapRect(local) : local;
            const bool inside = s == Text ? frame[side].contains(onScreen.topLeft())
                                          : frame[side].contains(onScreen);
            QVERIFY2(inside, qPrintable(where));
            if (isClickable(s)) {
                QVERIFY2(shape[side].containsPoint(onScreen.center(), Qt::OddEvenFill),
                         qPrintable(where));
            }

            // Classes follow the net: ground 1, not connected 2.
            QVERIFY2(int(it.attr) >= 1 && int(it.attr) <= 4, qPrintable(where));
            if (it.netName == QLatin1String("GND"))
                QCOMPARE(int(it.attr), 1);
            else if (it.netName == QLatin1String("NC"))
                QCOMPARE(int(it.attr), 2);
            else if (int(it.attr) == 1 || int(it.attr) == 2)
                QFAIL(qPrintable(
                    where + QLatin1String(" has a ground or no-connection class without its net")));

            if (!it.netName.isEmpty()) {
                QVERIFY(it.netNumber > 0);
                QCOMPARE(numberOfNet.value(it.netName, it.netNumber), it.netNumber);
                QCOMPARE(netOfNumber.value(it.netNumber, it.netName), it.netName);
                numberOfNet.insert(it.netName, it.netNumber);
                netOfNumber.insert(it.netNumber, it.netName);
                if (isClickable(s))
                    sidesOfNet[it.netNumber] |= 1 << side;
            }

            if (int(it.attr) == 4) {
                ++markers;
                QCOMPARE(s, int(Text));
                QVERIFY2(it.value == QLatin1String("Inf.")
                             || (!it.value.isEmpty() && it.value.size() <= 3),
                         qPrintable(it.value));
            }

            if (isClickable(s)) {
                // "C2101-1": the part before the dash opens the tooltip; the
                // pin label comes from the value's second field.
                QVERIFY2(it.name.contains(QLatin1Char('-')), qPrintable(where));
                QVERIFY2(it.rawTooltip.startsWith(it.name.section(QLatin1Char('-'), 0, 0)
                                                  + QLatin1String("<br>")),
                         qPrintable(it.rawTooltip));
                QVERIFY2(it.rawTooltip.endsWith(QLatin1String("Net Name: ") + it.netName),
                         qPrintable(it.rawTooltip));
                if (s == RectPad || s == RoundPad)
                    QVERIFY2(!it.value.section(QLatin1Char('-'), 1, 1).isEmpty(),
                             qPrintable(where));
            }
            if (s == ComponentRect || s == ComponentRect2) {
                // The whole tooltip is written into the outline as its label.
                QVERIFY2(!it.rawTooltip.contains(QLatin1String("<br>")), qPrintable(where));
                QCOMPARE(it.rawTooltip, it.name);
            }
            if (s == ComponentPolygon)
                QVERIFY2(cornerPoints(it.value).size() >= 3, qPrintable(where));
            if (s == FreePath)
                QVERIFY2(it.value.count(QLatin1Char('[')) > 2, qPrintable(where));
        }
        QVERIFY(numberOfNet.contains(QStringLiteral("GND")));
        QVERIFY(numberOfNet.size() > 100);
        QCOMPARE(markers > 0, diodeValues);

        // "BothSides" exactly for the nets with contacts on both sides.
        for (const auto& r : board.records) {
            if (r->netNumber > 0 && isClickable(int(r->shape)))
                QCOMPARE(r->bothSides, sidesOfNet.value(r->netNumber) == 3);
        }
    }

    void sizesRunFromTheOldestPhoneToTheLargestBoards()
    {
        if (m_counts.size() != 64)
            QSKIP("needs the per-board test to have run on every board");
        int largest = 0;
        for (int c : qAsConst(m_counts))
            largest = qMax(largest, c);
        QVERIFY(largest >= 60000);
        QVERIFY(m_counts.value(QStringLiteral("board_iphone_4"))
                < m_counts.value(QStringLiteral("board_iphone_6")));
        QVERIFY(m_counts.value(QStringLiteral("board_iphone_6"))
                < m_counts.value(QStringLiteral("board_iphone_x_coreboard")));
        QVERIFY(m_counts.value(QStringLiteral("board_ipad_2"))
                < m_counts.value(QStringLiteral("board_ipad_pro_3_12p9_4g")));
    }
};

NORVANE_TEST_MAIN_WITH(QCoreApplication, BuiltinBoardsTest)
#include "builtinboardstest.moc"
