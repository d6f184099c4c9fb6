/*
 * Checks ComponentItemModel, a flat two-column Qt list model of names and kinds, through its
 * public calls. getItem finds an entry by its whole name, ignoring case. addEntries appends each
 * batch of rows after the existing ones, and clear resets the model. Each test builds a fresh
 * model, fills it with entries from the shared test helpers, and reads back rows, roles, counts,
 * headers and signals. The notifications test also attaches QAbstractItemModelTester, which checks
 * the model's signals and indexes against Qt's rules while the calls run.
 */
#include "app/componentitemmodel.h"
#include "searchentries.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QtTest>

class ComponentItemModelTest : public QObject
{
    Q_OBJECT

private slots:
    void getItemOnEmptyModelIsNull()
    {
        ComponentItemModel model;
        // Both a null string and a real name must miss when nothing has been added.
        QVERIFY(!model.getItem(QString()));
        QVERIFY(!model.getItem(QStringLiteral("GND")));
    }

    void getItemMatchesWholeNameIgnoringCase_data()
    {
        // Each row gives the searched text and the id of the entry expected back. The ids match
        // the third argument of the entries added in the test below, and 0 means a miss.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedItem"); // 0: no entry

        QTest::newRow("exact net") << "GND" << 1;
        QTest::newRow("lower case") << "gnd" << 1;
        QTest::newRow("mixed case") << "Gnd" << 1;
        // Matching is on the whole name only, so GN and GND1 both miss even though GND is present.
        QTest::newRow("prefix only") << "GN" << 0;
        QTest::newRow("longer") << "GND1" << 0;
        // C1 and c1 both equal the text when case is ignored. The row expects id 2, the C1 added
        // first, whichever case is searched.
        QTest::newRow("first of case twins, upper") << "C1" << 2;
        QTest::newRow("first of case twins, lower") << "c1" << 2;
        // Case folding must reach beyond ASCII: ÜBER finds the entry stored as über.
        QTest::newRow("non-ASCII lower-cased") << QString::fromUtf8("ÜBER") << 4;
        QTest::newRow("empty") << "" << 0;
        // A leading space is not trimmed, so the text no longer equals GND.
        QTest::newRow("blank around") << " GND" << 0;
    }

    void getItemMatchesWholeNameIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(int, expectedItem);

        ComponentItemModel model;
        model.addEntries({entry(QStringLiteral("GND"), 1, 1), entry(QStringLiteral("C1"), 0, 2),
                          entry(QStringLiteral("c1"), 0, 3),
                          entry(QString::fromUtf8("über"), 0, 4)});
        // getItem gives null on a miss. Otherwise its item field is compared with the helper's
        // fake pointer built from the same id.
        const ComponentItemModel::Item* found = model.getItem(text);
        if (expectedItem == 0) {
            QVERIFY(!found);
        } else {
            QVERIFY(found);
            QCOMPARE(found->item, fakeItem(quintptr(expectedItem)));
        }
    }

    void entriesKeepTheirOrderAcrossBatches()
    {
        ComponentItemModel model;
        // Rows keep their insertion order and are not sorted. B stays before A, and the second
        // batch lands after both.
        model.addEntries({entry(QStringLiteral("B"), 0, 1), entry(QStringLiteral("A"), 1, 2)});
        model.addEntries({entry(QStringLiteral("a"), 0, 3)});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("B"));
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("A"));
        QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("a"));
        // The earlier batch wins a case tie.
        QCOMPARE(model.getItem(QStringLiteral("a"))->item, fakeItem(2));
    }

    void kindColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        // The kind text ends with an en space, U+2002. Only type 1 gives the net label; every
        // other value here, including 5 and -1, falls back to the component label.
        QTest::newRow("component 0") << 0 << QStringLiteral("Component\u2002");
        QTest::newRow("net 1") << 1 << QStringLiteral("Net name\u2002");
        QTest::newRow("other 5") << 5 << QStringLiteral("Component\u2002");
        QTest::newRow("negative") << -1 << QStringLiteral("Component\u2002");
    }

    void kindColumn()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        ComponentItemModel model;
        model.addEntries({entry(QStringLiteral("U1"), type, 1)});
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("U1"));
        QCOMPARE(model.index(0, 1).data(Qt::DisplayRole).toString(), kind);
    }

    void rolesAndColumns()
    {
        ComponentItemModel model;
        model.addEntries({entry(QStringLiteral("U1"), 0, 1)});
        // Only column 1 carries a foreground colour, dark red. Column 0, and the edit and tooltip
        // roles in both columns, return an invalid QVariant.
        QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
        QVERIFY(!model.index(0, 0).data(Qt::ForegroundRole).isValid());
        for (int column = 0; column < 2; ++column) {
            QVERIFY(!model.index(0, column).data(Qt::EditRole).isValid());
            QVERIFY(!model.index(0, column).data(Qt::ToolTipRole).isValid());
        }
        // Columns and rows outside the list give nothing.
        QVERIFY(!model.data(model.index(0, 2), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
        // With one entry, row 1 is out of range, so index() returns an invalid index.
        QVERIFY(!model.index(1, 0).isValid());
    }

    void countsUnderRootAndUnderItem()
    {
        ComponentItemModel model;
        QCOMPARE(model.rowCount(), 0);
        // The column count is 2 even when there are no rows.
        QCOMPARE(model.columnCount(), 2);
        model.addEntries({entry(QStringLiteral("U1"), 0, 1), entry(QStringLiteral("U2"), 0, 2)});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        const QModelIndex item = model.index(0, 0);
        // Entries have no children: both counts under an item are 0, which keeps the model a flat
        // list.
        QCOMPARE(model.rowCount(item), 0);
        QCOMPARE(model.columnCount(item), 0);
        QVERIFY(!static_cast<const QAbstractItemModel&>(model).hasChildren(item));
        QVERIFY(model.flags(item) & Qt::ItemIsSelectable);
        QVERIFY(model.flags(item) & Qt::ItemIsEnabled);
    }

    void headerDataIsAlwaysInvalid_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("role");
        QTest::newRow("0 h display") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole);
        QTest::newRow("1 h display") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole);
        QTest::newRow("0 v display") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole);
        QTest::newRow("1 h tooltip") << 1 << int(Qt::Horizontal) << int(Qt::ToolTipRole);
        QTest::newRow("5 v edit") << 5 << int(Qt::Vertical) << int(Qt::EditRole);
    }

    void headerDataIsAlwaysInvalid()
    {
        QFETCH(int, section);
        QFETCH(int, orientation);
        QFETCH(int, role);
        ComponentItemModel model;
        model.addEntries({entry(QStringLiteral("U1"), 0, 1), entry(QStringLiteral("U2"), 1, 2)});
        // Every section, orientation and role tried here gives an invalid header, so the model
        // supplies no header text.
        QVERIFY(!model.headerData(section, Qt::Orientation(orientation), role).isValid());
    }

    void notifications()
    {
        ComponentItemModel model;
        // The tester checks the model's consistency on each change and reports any breach as a
        // QtTest failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        // An empty batch must emit no insert signals at all.
        model.addEntries({});
        QCOMPARE(aboutToInsert.count(), 0);
        QCOMPARE(inserted.count(), 0);

        // A reset is announced even on an empty model.
        model.clear();
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);

        model.addEntries({entry(QStringLiteral("A"), 0, 1), entry(QStringLiteral("B"), 0, 2)});
        model.addEntries({entry(QStringLiteral("C"), 0, 3), entry(QStringLiteral("D"), 1, 4),
                          entry(QStringLiteral("E"), 0, 5)});
        // Two batches give two insert signals, each with inclusive first and last rows: rows 0 to
        // 1, then rows 2 to 4, both under the invalid root index.
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        QCOMPARE(inserted.at(1).at(1).toInt(), 2);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        QVERIFY(!inserted.at(1).at(0).value<QModelIndex>().isValid());

        // A second clear resets again and empties the name lookup as well as the rows.
        model.clear();
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.getItem(QStringLiteral("A")));
    }
};

NORVANE_TEST_MAIN(ComponentItemModelTest)
#include "componentitemmodeltest.moc"
