#include "boardfixture.h"
#include "boardviewwindow.h"
#include "brdwriter.h"
#include "testmain.h"

#include "board/boardgraphicsellipse.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicspolygonaloutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicsring.h"
#include "board/boardgraphicstext.h"
#include "board/boardview.h"
#include "core/boarditem.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets/private/qgraphicsitem_p.h>

#include <memory>
#include <set>

using namespace BoardFixture;

namespace {

using TransformData = QGraphicsItemPrivate::TransformData;

// (x, y) -> (x + 1, 99000 - y), written out rather than asked of the code.
const QTransform Mirror(1, 0, 0, -1, 1, 99000);

TransformData* transformDataOf(QGraphicsItem* item)
{
    return QGraphicsItemPrivate::get(item)->transformData;
}

// Whether the board view mirrors the item of this record: pads on side B
// always, paths never, the other items on side B of a mirrored board.
bool mirroredByTheView(const BoardItem* r, bool mirrorBoard)
{
    if (r->side != SideB)
        return false;
    switch (r->shape) {
    case ShapeRectPad:
    case ShapeRoundPad:
        return true;
    case ShapePath:
        return false;
    default:
        return mirrorBoard;
    }
}

// An item of the record's class made by hand and mirrored the way Qt does
// it for any item: added to the scene, then given the transform.
std::unique_ptr<BoardGraphicsItem> mirroredByHand(BoardItem* r, QGraphicsScene* scene)
{
    std::unique_ptr<BoardGraphicsItem> made;
    switch (r->shape) {
    case ShapeComponentOutline:
    case ShapeComponentOutlineAlt:
        made = std::make_unique<BoardGraphicsOutline>(r);
        break;
    case ShapePolygonalOutline:
        made = std::make_unique<BoardGraphicsPolygonalOutline>(
            r, BoardView::polygonFromText(r->value));
        break;
    case ShapeRectPad:
        made = std::make_unique<BoardGraphicsRect>(r, false);
        break;
    case ShapeRoundPad:
        made = std::make_unique<BoardGraphicsEllipse>(r);
        break;
    case ShapeRing:
        made = std::make_unique<BoardGraphicsRing>(r);
        break;
    case ShapeText: {
        auto text = std::make_unique<BoardGraphicsText>(r);
        text->flipLetters();
        made = std::move(text);
        break;
    }
    default:
        return nullptr;
    }
    scene->addItem(made.get());
    made->setTransform(Mirror);
    if (made->type() == BoardGraphicsItem::OutlineType)
        static_cast<BoardGraphicsOutline*>(made.get())->counterMirrorNameLabel();
    return made;
}

// One of every mirrored kind on side B of a board whose side B is drawn
// from below, a path that is never mirrored, and side A items.
QJsonArray everyKind()
{
    QJsonArray e{outline(0, 0, 400, 300)};
    e.append(component(5, "BottomLayer", 10, 10, 100, 40, "U1"));
    e.append(component(6, "TopLayer", 10, 10, 100, 40, "U2"));
    e.append(QJsonObject{
        {"Id", 7}, {"Type", 2}, {"Layer", "BottomLayer"}, {"Value", "[5,5][60,8][40,50][5,30]"}});
    e.append(pad(10, "BottomLayer", 20, 20, 42, "PP_VBATT"));
    e.append(pad(11, "TopLayer", 20, 20, 42, "PP_VBATT"));
    e.append(QJsonObject{{"Id", 12},
                         {"Type", 5},
                         {"Layer", "BottomLayer"},
                         {"x", 200},
                         {"y", 100},
                         {"w", 12},
                         {"h", 8},
                         {"NetName", "N1"}});
    e.append(QJsonObject{{"Id", 13},
                         {"Type", 6},
                         {"Layer", "BottomLayer"},
                         {"x", 150},
                         {"y", 150},
                         {"rx", 6},
                         {"ry", 4}});
    e.append(QJsonObject{{"Id", 14},
                         {"Type", 9},
                         {"Layer", "BottomLayer"},
                         {"Value", "TP7"},
                         {"x", 300},
                         {"y", 250},
                         {"w", 8}});
    e.append(QJsonObject{{"Id", 15},
                         {"Type", 7},
                         {"Layer", "BottomLayer"},
                         {"Value", "[move,0,0][line,50,50][line,90,0]"}});
    return e;
}

} // namespace

class MirroredItemsTest : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    BoardView* m_view = nullptr;
    QTemporaryDir m_dir;

    bool loadBrd(int pins) { return loadSyntheticBrd(*m_view, m_dir.path(), pins); }

    // Every one of the items that the view mirrors sits where a
    // hand-mirrored item of its record sits, and all of them share one
    // transform block; the others have none. Returns the item types found
    // mirrored.
    static std::set<int> checkMirroring(const QList<BoardGraphicsItem*>& items, bool mirrorBoard)
    {
        std::set<int> types;
        std::set<TransformData*> blocks;
        QGraphicsScene byHand;
        for (BoardGraphicsItem* item : items) {
            BoardItem* r = item->boardItem();
            const QByteArray what = QByteArray::number(r->id) + ' ' + r->name.toUtf8();
            if (!mirroredByTheView(r, mirrorBoard)) {
                [&] { QVERIFY2(!transformDataOf(item), what.constData()); }();
                continue;
            }
            types.insert(item->type());
            blocks.insert(transformDataOf(item));
            [&] {
                QVERIFY2(transformDataOf(item), what.constData());
                QCOMPARE(item->sceneTransform(), Mirror);
                const std::unique_ptr<BoardGraphicsItem> reference = mirroredByHand(r, &byHand);
                QVERIFY2(reference, what.constData());
                QCOMPARE(reference->type(), item->type());
                QVERIFY(transformDataOf(reference.get()) != transformDataOf(item));
                QCOMPARE(item->sceneBoundingRect(), reference->sceneBoundingRect());
                // Found by the scene where it is drawn, as the reference is.
                reference->setOpacity(item->opacity());
                reference->setVisible(item->isVisible());
                const QRectF box = reference->sceneBoundingRect();
                for (const QPointF& at : {box.center(), box.topLeft() + QPointF(0.5, 0.5),
                                          box.bottomRight() + QPointF(2, 2)}) {
                    QCOMPARE(item->scene()->items(at).contains(item),
                             byHand.items(at).contains(reference.get()));
                }
            }();
            if (QTest::currentTestFailed())
                return {};
        }
        [&] {
            QCOMPARE(int(blocks.size()), 1);
            QCOMPARE((*blocks.begin())->transform, Mirror);
        }();
        return types;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_view = showBoardViewWindow(m_window);
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_view = nullptr;
    }

    void brdSideBSharesOneMirror()
    {
        QVERIFY(loadBrd(3000));
        const std::set<int> types = checkMirroring(m_view->graphicsItems(), true);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(types.count(BoardGraphicsItem::OutlineType));
        QVERIFY(types.count(BoardGraphicsItem::RectType)
                || types.count(BoardGraphicsItem::EllipseType));

        // Pin numbers made when they can be read are mirrored with their
        // pads and share the pads' block.
        QList<BoardGraphicsItem*> numbers;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            auto* pad = dynamic_cast<BoardGraphicsRect*>(item);
            if (pad && pad->deferredNumberLabel()) {
                if (BoardGraphicsText* number = pad->makeNumberLabel())
                    numbers.append(number);
            }
        }
        QList<BoardGraphicsItem*> all = m_view->graphicsItems();
        all.append(numbers);
        QVERIFY(checkMirroring(all, true).count(BoardGraphicsItem::TextType));
        QVERIFY(!QTest::currentTestFailed());
        int sideB = 0;
        for (BoardGraphicsItem* number : qAsConst(numbers))
            sideB += number->boardItem()->side == SideB;
        QVERIFY(sideB > 0);
        QVERIFY(sideB < numbers.size());
    }

    void builtInSideBSharesOneMirror_data()
    {
        QTest::addColumn<int>("boardId");
        QTest::addColumn<bool>("mirrorBoard");
        QTest::newRow("board drawn from below") << 21 << true;
        QTest::newRow("ordinary board: pads only") << 8 << false;
    }
    void builtInSideBSharesOneMirror()
    {
        QFETCH(int, boardId);
        QFETCH(bool, mirrorBoard);
        loadAs(*m_view, boardId, everyKind());
        const std::set<int> types = checkMirroring(m_view->graphicsItems(), mirrorBoard);
        QVERIFY(!QTest::currentTestFailed());
        std::set<int> expected{BoardGraphicsItem::RectType, BoardGraphicsItem::EllipseType};
        if (mirrorBoard) {
            expected.insert({BoardGraphicsItem::OutlineType,
                             BoardGraphicsItem::PolygonalOutlineType, BoardGraphicsItem::RingType,
                             BoardGraphicsItem::TextType});
        }
        QVERIFY(types == expected);
    }

    // Labels written later, as children of a mirrored pad or part, land
    // where they land on a hand-mirrored one, their letters reading right.
    void labelsOfMirroredItems_data()
    {
        QTest::addColumn<QJsonObject>("element");
        QJsonObject flat = pad(10, "BottomLayer", 20, 20, 42, "PP_VBATT", 3, "R1-1");
        flat.insert("Value", "R1-2");
        flat.insert("w", 30);
        flat.insert("h", 12);
        QJsonObject turned = flat;
        turned.insert("Rotation", 90);
        QJsonObject round = flat;
        round.insert("Type", 5);
        QTest::newRow("pad") << flat;
        QTest::newRow("turned pad") << turned;
        QTest::newRow("round pad") << round;
        QTest::newRow("part name") << component(10, "BottomLayer", 10, 10, 100, 40, "U1");
    }
    void labelsOfMirroredItems()
    {
        QFETCH(QJsonObject, element);
        loadAs(*m_view, 21, QJsonArray{outline(0, 0, 400, 300), element});
        QCOMPARE(m_view->graphicsItems().size(), 1);
        BoardGraphicsItem* item = m_view->graphicsItems().first();
        QVERIFY(transformDataOf(item));
        QGraphicsScene byHand;
        const std::unique_ptr<BoardGraphicsItem> reference =
            mirroredByHand(item->boardItem(), &byHand);
        QVERIFY(reference);

        const auto labelsOf = [](BoardGraphicsItem* of) {
            if (of->type() == BoardGraphicsItem::OutlineType) {
                BoardGraphicsText* name = static_cast<BoardGraphicsOutline*>(of)->makeNameLabel();
                return name ? QList<BoardGraphicsText*>{name} : QList<BoardGraphicsText*>{};
            }
            return static_cast<BoardGraphicsRect*>(of)->makeLabels();
        };
        const QList<BoardGraphicsText*> labels = labelsOf(item);
        const QList<BoardGraphicsText*> expected = labelsOf(reference.get());
        QVERIFY(!expected.isEmpty());
        if (item->type() == BoardGraphicsItem::RectType)
            QCOMPARE(expected.size(), 2); // net name and pin number
        QCOMPARE(labels.size(), expected.size());
        for (int i = 0; i < labels.size(); ++i) {
            BoardGraphicsText* label = labels.at(i);
            QCOMPARE(label->parentItem(), item);
            QCOMPARE(label->boardItem()->value, expected.at(i)->boardItem()->value);
            QCOMPARE(label->sceneTransform(), expected.at(i)->sceneTransform());
            QCOMPARE(label->sceneBoundingRect(), expected.at(i)->sceneBoundingRect());
            QGraphicsItem* letters = label->writeLetters();
            QCOMPARE(letters->sceneTransform(), expected.at(i)->writeLetters()->sceneTransform());
            QCOMPARE(letters->sceneBoundingRect(),
                     expected.at(i)->writeLetters()->sceneBoundingRect());
            // Not mirror writing: the two flips cancel.
            QVERIFY(letters->sceneTransform().determinant() > 0);
        }
    }

    // Deleting one mirrored item, replacing the board and closing the view
    // free no transform block twice and leave the shared one intact
    // (checked under the address sanitizer as well).
    void sharedMirrorOutlivesItsItems()
    {
        QVERIFY(loadBrd(500));
        TransformData* shared = sharedBlock();
        QVERIFY(shared);
        BoardGraphicsItem* other = nullptr;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            if (transformDataOf(item) == shared) {
                other = item;
                break;
            }
        }
        QVERIFY(other);
        // One of the test's own, mirrored as the view mirrors: the view's
        // items go only with their board.
        BoardItem record;
        record.side = SideB;
        record.w = record.h = 10;
        auto single = std::make_unique<BoardGraphicsRect>(&record, false);
        single->setMirrored();
        QCOMPARE(transformDataOf(single.get()), shared);
        single.reset();
        QCOMPARE(transformDataOf(other), shared);
        QCOMPARE(shared->transform, Mirror);
        QCOMPARE(other->sceneTransform(), Mirror);

        loadAs(*m_view, 21, everyKind());
        QCOMPARE(sharedBlock(), shared);
        QCOMPARE(shared->transform, Mirror);
        QVERIFY(loadBrd(50));
        QCOMPARE(sharedBlock(), shared);
        QVERIFY(!checkMirroring(m_view->graphicsItems(), true).empty());
    }

    // Turning, scaling or moving the transform of one mirrored item changes
    // that item alone: it takes a block of its own, the shared one and the
    // other items stay mirrored.
    void changedMirroredItemTakesItsOwnBlock_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("setTransform") << "setTransform";
        QTest::newRow("resetTransform") << "resetTransform";
        QTest::newRow("setRotation") << "setRotation";
        QTest::newRow("setScale") << "setScale";
        QTest::newRow("setTransformOriginPoint then rotation") << "origin";
    }
    void changedMirroredItemTakesItsOwnBlock()
    {
        QFETCH(QString, change);
        loadAs(*m_view, 21, everyKind());
        TransformData* shared = sharedBlock();
        QVERIFY(shared);
        QList<BoardGraphicsItem*> mirrored;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            if (transformDataOf(item) == shared)
                mirrored.append(item);
        }
        QVERIFY(mirrored.size() > 2);
        BoardGraphicsItem* changed = mirrored.takeFirst();
        const QPointF at(30, 40);
        QTransform expected;
        if (change == QLatin1String("setTransform")) {
            changed->setTransform(QTransform::fromTranslate(5, 7));
            expected = QTransform::fromTranslate(5, 7);
        } else if (change == QLatin1String("resetTransform")) {
            changed->resetTransform();
        } else if (change == QLatin1String("setRotation")) {
            changed->setRotation(90);
            expected = QTransform().rotate(90) * Mirror;
        } else if (change == QLatin1String("setScale")) {
            changed->setScale(2);
            expected = QTransform::fromScale(2, 2) * Mirror;
        } else {
            changed->setTransformOriginPoint(10, 10);
            changed->setRotation(180);
            expected = QTransform::fromTranslate(-10, -10) * QTransform().rotate(180)
                       * QTransform::fromTranslate(10, 10) * Mirror;
        }
        QVERIFY(transformDataOf(changed));
        QVERIFY(transformDataOf(changed) != shared);
        QCOMPARE(changed->sceneTransform().map(at), expected.map(at));

        QCOMPARE(shared->transform, Mirror);
        QCOMPARE(shared->rotation, 0.0);
        QCOMPARE(shared->scale, 1.0);
        QCOMPARE(shared->xOrigin, 0.0);
        QCOMPARE(shared->yOrigin, 0.0);
        for (BoardGraphicsItem* other : qAsConst(mirrored)) {
            QCOMPARE(transformDataOf(other), shared);
            QCOMPARE(other->sceneTransform(), Mirror);
        }
        // The next board still shares the intact block; the changed item's
        // own block went with its board.
        loadAs(*m_view, 21, everyKind());
        QCOMPARE(sharedBlock(), shared);
        QVERIFY(!checkMirroring(m_view->graphicsItems(), true).empty());
    }

    // Where the item already is in a scene, has a parent or a transform of
    // its own, it gets a transform block of its own, as setTransform gives.
    void mirroredOutsideTheViewKeepsItsOwnBlock_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("in a scene") << "scene";
        QTest::newRow("child of another item") << "parent";
        QTest::newRow("already transformed") << "transformed";
    }
    void mirroredOutsideTheViewKeepsItsOwnBlock()
    {
        QFETCH(QString, where);
        loadAs(*m_view, 21, everyKind());
        TransformData* shared = sharedBlock();
        QVERIFY(shared);

        BoardItem record;
        record.side = SideB;
        record.x = 10;
        record.y = 20;
        record.w = record.h = 10;
        QGraphicsScene scene;
        QGraphicsRectItem parent(0, 0, 50, 50);
        auto pad = std::make_unique<BoardGraphicsRect>(&record, false);
        if (where == QLatin1String("scene"))
            scene.addItem(pad.get());
        else if (where == QLatin1String("parent"))
            pad->setParentItem(&parent);
        else
            pad->setTransform(QTransform::fromTranslate(5, 5));
        pad->setMirrored();
        QVERIFY(transformDataOf(pad.get()));
        QVERIFY(transformDataOf(pad.get()) != shared);
        QCOMPARE(pad->transform(), Mirror);
        QCOMPARE(pad->mapToScene(QPointF(10, 20)), QPointF(11, 98980));
        QCOMPARE(shared->transform, Mirror);
    }

private:
    // The block the mirrored items of the loaded board share (null when
    // there is none or more than one).
    TransformData* sharedBlock() const
    {
        std::set<TransformData*> blocks;
        for (BoardGraphicsItem* item : m_view->graphicsItems()) {
            if (TransformData* data = transformDataOf(item))
                blocks.insert(data);
        }
        return blocks.size() == 1 ? *blocks.begin() : nullptr;
    }
};

NORVANE_TEST_MAIN(MirroredItemsTest)
#include "mirroreditemstest.moc"
