#include "boardview.h"

#include "board/boarddrawing.h"
#include "board/boardgraphicsellipse.h"
#include "board/boardgraphicsitem.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicspath.h"
#include "board/boardgraphicspolygonaloutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicsring.h"
#include "board/boardgraphicstext.h"
#include "board/outlinesimplifier.h"
#include "board/smartboxmarkers.h"
#include "core/boardfilekey.h"
#include "core/boardkeys.h"
#include "core/brdfileparser.h"
#include "core/catalog.h"
#include "core/heapmemory.h"
#include "core/hugepagegrowth.h"
#include "core/sceneitemid.h"
#include "core/settings.h"
#include "smartbox/smbeditdialog.h"
#include "smartbox/smbgraphicsitem.h"
#include "smartbox/smbgraphicsline.h"
#include "smartbox/smbvalue.h"
#include "widgets/overlayprogress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPainterPath>
#include <QPolygonF>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr int kProgressMaximum = 20000;
// Where the bar stands, as a share of a load, once a .brd file is read, once
// its records are made, and once the scenes hold every item; the fit and the
// first paint take the rest. Shares as the time goes on a board of millions
// of pins: about a tenth reading, a third making records, half making items.
constexpr double kReadShare = 0.1;
constexpr double kRecordsShare = 0.45;
constexpr double kBuiltShare = 0.97;
// Deepest scene index: 2^17 cells.
constexpr int MaxIndexDepth = 17;

// The item under a click when it is a pad, pin, path or ring.
BoardGraphicsItem* boarditem_cast(QGraphicsItem* item)
{
    if (!item || !BoardGraphicsItem::isClickableType(item->type()))
        return nullptr;
    return static_cast<BoardGraphicsItem*>(item);
}

// Splits the segments of a path text: the text after each "[" up to the
// next "]". Fewer than three segments read as none.
template <typename Fn>
void forEachSegment(const QString& text, Fn fn)
{
    if (text.count(QLatin1Char('[')) <= 2)
        return;
    int from = text.indexOf(QLatin1Char('['));
    while (from >= 0) {
        const int next = text.indexOf(QLatin1Char('['), from + 1);
        int close = text.indexOf(QLatin1Char(']'), from + 1);
        if (close < 0)
            close = text.size();
        const QStringList fields = text.mid(from + 1, close - from - 1).split(QLatin1Char(','));
        fn(fields);
        from = next;
    }
}

// Qt polishes newly added items from a queued call; until it ran, removing
// an item searches the whole list of unpolished items, so clearing a board
// of 300,000 items costs seconds. Running just that queued call for our own
// scenes keeps a later clear linear, and runs nothing else.
void settleScene(QGraphicsScene* scene)
{
    if (scene)
        QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
}

// What QGraphicsScene::itemsBoundingRect gives, without its sort of every
// item by stacking order: the walk needs no order.
QRectF itemsBounds(const QGraphicsScene* scene)
{
    QRectF bounds;
    for (const QGraphicsItem* item : scene->items(Qt::SortOrder(-1)))
        bounds |= item->sceneBoundingRect();
    return bounds;
}

float numberAt(const QStringList& fields, int i)
{
    return i < fields.size() ? fields.at(i).toFloat() : 0.0f;
}

// Memory freed by a load goes back to the system this long after the load,
// on a thread of its own: trimming walks the whole heap and, right after a
// big load, took a fifth of the load's time.
constexpr int kReturnMemoryDelayMs = 500;

} // namespace

BoardView::BoardView(QWidget* parent, bool horizontal)
    : QSplitter(horizontal ? Qt::Horizontal : Qt::Vertical, parent)
{
    // Signal arguments that may travel through queued connections and spies.
    qRegisterMetaType<BoardSide>("BoardSide");
    qRegisterMetaType<NorvaneFile>("NorvaneFile");

    // A board is drawn as it lies on the bench, also when the window runs
    // right to left: side A stays first and nothing in the views is mirrored.
    setLayoutDirection(Qt::LeftToRight);

    m_progress = new OverlayProgress(parent ? parent : this);
    m_progress->setProgressMaximum(kProgressMaximum);

    for (int side = 0; side < 2; ++side) {
        m_drawings[side] = new BoardDrawing(nullptr);
        addWidget(m_drawings[side]);
    }

    for (int side = 0; side < 2; ++side) {
        BoardDrawing* d = m_drawings[side];
        connect(d, &BoardDrawing::onHoverItemChange, this, &BoardView::onHoverItemChange);
        connect(d, &BoardDrawing::onMousePositionChanged, this, &BoardView::onMousePositionChanged);
        // Clicks are answered after the side view finished its own handling.
        const BoardSide s = BoardSide(side);
        connect(d, &BoardDrawing::onMouseLeftClick, this, [this, s](QPoint pos) {
            QTimer::singleShot(0, this, [this, s, pos] { onDrawingLeftClick(s, pos); });
        });
    }

    Util::Settings* settings = Util::AppSettings();
    connect(settings, &Util::Settings::onShowGroundChanged, this, &BoardView::toggleGroundContacts);
    connect(settings, &Util::Settings::onShowNoContactChanged, this,
            &BoardView::toggleNoConnectionContacts);
    connect(settings, &Util::Settings::onGroundColorChanged, this, &BoardView::recolour);
    connect(settings, &Util::Settings::onActiveColorChanged, this, &BoardView::recolour);
    connect(settings, &Util::Settings::onNoContactColorChanged, this, &BoardView::recolour);
    connect(settings, &Util::Settings::onShowSmartBoxValuesChanged, this,
            &BoardView::onShowSmartBoxValuesChanged);

    m_markerMenu = new QMenu(this);
    QAction* edit = m_markerMenu->addAction(QString());
    edit->setShortcut(QKeySequence());
    connect(edit, &QAction::triggered, this, &BoardView::editSelectedSmartBoxItem);
    QAction* remove = m_markerMenu->addAction(QString());
    remove->setShortcut(QKeySequence());
    retranslateMarkerMenu();
    connect(remove, &QAction::triggered, this, &BoardView::deleteSelectedSmartBoxItem);
    m_returnMemoryTimer = new QTimer(this);
    m_returnMemoryTimer->setSingleShot(true);
    m_returnMemoryTimer->setInterval(kReturnMemoryDelayMs);
    connect(m_returnMemoryTimer, &QTimer::timeout, this, &BoardView::returnFreedMemory);
    m_smartBoxMarkers = std::make_unique<SmartBoxMarkers>(m_markerMenu);
    m_smartBoxMarkers->setBoard(m_drawings[SideA]->scene(), m_drawings[SideB]->scene(),
                                &m_graphicsItems);
    for (int side = 0; side < 2; ++side) {
        const BoardSide s = BoardSide(side);
        connect(m_drawings[side], &BoardDrawing::onSmartBoxItemCreate, this,
                [this, s](QPointF pos, BoardGraphicsItem* pad) {
                    createSmartBoxItemDialog(s, pos, pad);
                });
        // Labels read the same at every zoom.
        m_smartBoxMarkers->setViewTransform(side, m_drawings[side]->transform());
        connect(m_drawings[side], &BoardDrawing::transformChanged, this, [this, side] {
            m_smartBoxMarkers->setViewTransform(side, m_drawings[side]->transform());
        });
    }
}

BoardView::~BoardView()
{
    // The scenes delete the marker items with everything else.
    m_smartBoxMarkers->forget();
    forgetBoardItems();
    // The scenes hold items that point into the records: scenes go first.
    for (BoardDrawing* d : m_drawings) {
        QGraphicsScene* scene = d->scene();
        settleScene(scene);
        d->setScene(nullptr);
        delete scene;
    }
    m_boardItems.clear();
}

// --- loading ----------------------------------------------------------------

void BoardView::forgetBoardItems()
{
    // In their scenes, so that they go with them.
    placeStackTops();
    m_lastPad = nullptr;
    m_graphicsItems.clear();
    forgetHighlights();
    m_netLineItems.clear();
    m_netLineIndex = 0;
}

void BoardView::replaceScenes()
{
    // Clearing the scenes deletes the markers; their sets stay.
    m_smartBoxMarkers->forget();
    // Nothing may point at the items once the scenes and the arena let
    // them go, not even while a signal below runs.
    forgetBoardItems();
    ++m_boardGeneration;
    for (BoardDrawing* d : m_drawings) {
        QGraphicsScene* old = d->scene();
        settleScene(old);
        if (old)
            old->clear();
        d->setScene(new QGraphicsScene());
        delete old;
    }
    m_sceneArena.release();
    for (BoardDrawing* d : m_drawings)
        d->init();
    m_smartBoxMarkers->setBoard(m_drawings[SideA]->scene(), m_drawings[SideB]->scene(),
                                &m_graphicsItems);
    // The label menu acts on the selected label: a label selected on one
    // side leaves none selected on the other, or the menu opened on one
    // label would edit or delete another.
    // Looked up at each change: a scene being replaced or deleted is no
    // longer its view's.
    for (int side = 0; side < 2; ++side) {
        QGraphicsScene* own = m_drawings[side]->scene();
        connect(own, &QGraphicsScene::selectionChanged, this, [this, own, side] {
            QGraphicsScene* other = m_drawings[1 - side]->scene();
            if (m_drawings[side]->scene() == own && other && !own->selectedItems().isEmpty())
                other->clearSelection();
        });
    }
}

void BoardView::clearBoard()
{
    replaceScenes();
    m_boardItems.clear();
    showBothSides();
    emit smartBoxCleared();
}

void BoardView::Load(const NorvaneFile& file)
{
    emit boardLoadRequested();
    m_alternateOutline = file.pane == 1;
    m_brdBoard = false;
    m_progress->setTitle(file.title);
    m_progress->setProgressValue(0);
    m_progress->show();
    m_progress->raise();

    clearBoard();
    m_boardId = file.id;
    m_boardKey = boardKey(file);
    m_olderBoardKeys.clear();
    if (sharedLegacyBoardKey(m_boardKey) != m_boardKey)
        m_olderBoardKeys.append(sharedLegacyBoardKey(m_boardKey));

    QFile resource(QLatin1String(":/") + file.resourceName);
    if (resource.open(QIODevice::ReadOnly))
        LoadFromBuffer(resource.readAll());
    else
        qWarning("Board \"%s\" is not in the program's resources", qPrintable(file.resourceName));
    Util::Settings* settings = Util::AppSettings();
    if (settings->showGround())
        toggleGroundContacts(true);
    if (settings->showNoContact())
        toggleNoConnectionContacts(true);
    finishLoad();
    emit boardLoaded(file);
}

void BoardView::LoadFromBuffer(QByteArray data)
{
    if (data.isEmpty())
        return;
    Util::DecodeByteArray(data);
    const QByteArray json = qUncompress(data);
    if (json.isEmpty()) {
        qWarning("Board data could not be decompressed; the board stays empty");
        return;
    }
    Util::HugePageGrowth growth;
    std::vector<std::unique_ptr<BoardItem>> records;
    QString error;
    if (!BoardItem::readBoard(json, records, &error))
        qWarning("Board data is not a list of elements (%s); the board stays empty",
                 qPrintable(error));
    m_boardItems.reserve(m_boardItems.size() + records.size() + 64);
    const double count = double(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const BoardSide side = records[i]->side;
        placeRecord(std::move(records[i]), side);
        m_progress->setProgressFraction(kBuiltShare * double(i + 1) / count);
        growth.advise();
    }
    fitToBoard();
}

void BoardView::placeRecord(std::unique_ptr<BoardItem> record, BoardSide side)
{
    record->id += side == SideB ? SceneItemId::SideBOffset : SceneItemId::SideAOffset;
    BoardItem* item = record.get();
    m_boardItems.push_back(std::move(record));
    if (QGraphicsItem* frame = setItem(item, drawing(side)->scene()))
        drawing(side)->setFrameItem(frame);
}

bool BoardView::LoadFileBRD(const QString& path)
{
    auto reader = std::make_unique<BRDFileParser>();
    BRDFileParser& parser = *reader;
    m_progress->setTitle(QFileInfo(path).fileName());
    m_progress->setProgressValue(0);
    m_progress->show();
    m_progress->raise();
    // The load keeps the event loop until it is done: the overlay is shown
    // now, not with the bar's first visible step.
    m_progress->repaint();

    Util::HugePageGrowth growth;
    parser.setProgress([this](qint64 done, qint64 total) {
        m_progress->setProgressFraction(kReadShare * double(done)
                                        / double(std::max<qint64>(total, 1)));
    });
    parser.loadFromFile(path);
    growth.advise();
    // A file of which nothing could be read leaves the board shown before
    // as it was: the user gets the reason, not an empty board.
    if (parser.nothingRead()) {
        const QString problems = parser.errorString();
        reader.reset();
        m_progress->hide();
        emit boardFileProblems(path, problems, true);
        return false;
    }
    Util::AppSettings()->setShowGround(false);
    Util::AppSettings()->setShowNoContact(false);
    m_boardId = -1;
    m_brdBoard = true;
    clearBoard();

    // Both sides' records first: the bar then knows how many follow.
    std::vector<std::unique_ptr<BoardItem>> sides[2];
    const auto sidesMade = [this](double sides) {
        m_progress->setProgressFraction(kReadShare + (kRecordsShare - kReadShare) * sides / 2);
    };
    for (const BoardSide side : {SideA, SideB}) {
        parser.setProgress([&sidesMade, side](qint64 done, qint64 total) {
            sidesMade(side + double(done) / double(std::max<qint64>(total, 1)));
        });
        sides[side] = parser.toBoardItems(side);
        growth.advise();
        sidesMade(side + 1);
    }
    const double count = double(sides[SideA].size() + sides[SideB].size());
    size_t placed = 0;
    m_boardItems.reserve(m_boardItems.size() + size_t(count));
    for (const BoardSide side : {SideA, SideB}) {
        for (std::unique_ptr<BoardItem>& record : sides[side]) {
            // A .brd file names parts and nets only: give pads and parts the
            // same tool tips a built-in board has.
            const BoardShape shape = record->shape;
            if (shape == ShapeRectPad || shape == ShapeRoundPad) {
                record->setTooltipFromName();
            } else if (shape == ShapeComponentOutline) {
                record->setTooltipText(record->name);
            }
            placeRecord(std::move(record), side);
            m_progress->setProgressFraction(
                kRecordsShare + (kBuiltShare - kRecordsShare) * double(++placed) / count);
            growth.advise();
        }
        sides[side].clear();
    }
    fitToBoard();
    const QString problems = parser.errorString();
    const quint64 contentHash = parser.contentHash();
    const QByteArray contentDigest = parser.contentDigest();
    // The file's own tables go before the memory is handed back.
    reader.reset();
    finishLoad();
    // A board of its own, by its content: its SmartBox sets and schematic
    // setting are neither a catalog board's nor another file's.
    const NorvaneFile brd = brdBoardFile(brdBoardKey(contentDigest), QFileInfo(path).fileName());
    m_boardKey = brd.id;
    // What older versions stored for it: under the narrower key of its own,
    // then under the id every .brd board shared.
    m_olderBoardKeys = {legacyBrdBoardKey(contentHash), sharedLegacyBoardKey(m_boardKey)};
    emit boardLoaded(brd);
    if (!problems.isEmpty())
        emit boardFileProblems(path, problems, false);
    return true;
}

void BoardView::stackOn(StackTop& top, BoardGraphicsRect* next, QGraphicsScene* scene)
{
    BoardGraphicsRect* below = std::exchange(top.item, next);
    QGraphicsScene* belowScene = std::exchange(top.scene, scene);
    if (!below)
        return;
    if (next && belowScene == scene && below->type() == next->type()
        && below->boundingRect() == next->boundingRect()
        && below->boardItem()->side == next->boardItem()->side)
        below->setCoveredBy(next, belowScene);
    if (!below->scene())
        belowScene->addItem(below);
}

void BoardView::placeStackTops()
{
    stackOn(m_padStack, nullptr, nullptr);
    stackOn(m_outlineStack, nullptr, nullptr);
}

void BoardView::fitToBoard()
{
    // Every item in its scene before the scenes are measured.
    placeStackTops();
    for (int side = 0; side < 2; ++side) {
        BoardDrawing* d = m_drawings[side];
        // Everything drawn can be scrolled to, parts beyond the outline too,
        // with a margin around it. Set once here: without a scene rectangle
        // of its own the scene works it out from every item again at each
        // fit, a full pass over a board of 300,000 items.
        QRectF covered = itemsBounds(d->scene());
        // A board without an outline (a .brd file with too few Format
        // points) is fitted to what is drawn.
        if (!d->frameItem())
            d->setFitRect(covered);
        if (QGraphicsItem* frame = d->frameItem())
            covered |= frame->sceneBoundingRect();
        if (!covered.isEmpty()) {
            const qreal margin = 0.1 * std::max(covered.width(), covered.height());
            d->scene()->setSceneRect(covered.adjusted(-margin, -margin, margin, margin));
        }
        d->scene()->setBspTreeDepth(indexDepth(BoardSide(side), d->scene()->sceneRect()));
        d->zoomReset(true);
    }
}

int BoardView::indexDepth(BoardSide side, const QRectF& sceneRect) const
{
    // The scene's index splits the board into about as many cells as it
    // has items and files each item in every cell it touches. On a real
    // board items are small; a crafted file of spread-out parts has
    // thousands of parts each covering much of the board, and each would be
    // filed in a good part of the cells: memory and time quadratic in the
    // parts. So fewer cells when the items cover the board many times over,
    // keeping the filed entries within a few times the items. Estimated from
    // the records: each makes an item of its size and labels within it.
    const double boardArea = sceneRect.width() * sceneRect.height();
    qint64 items = 0;
    double covered = 0;
    for (const auto& record : m_boardItems) {
        if (record->side != side)
            continue;
        items += 2;
        const bool ring = record->shape == ShapeRing;
        const double w = std::abs(ring ? 2 * record->rx : record->w);
        const double h = std::abs(ring ? 2 * record->ry : record->h);
        if (std::isfinite(w) && std::isfinite(h))
            covered += 2 * std::min(w * h, boardArea);
    }
    if (items == 0 || !(boardArea > 0))
        return 0; // Qt's own choice
    const double coverage = covered / boardArea;
    // Past MaxIndexDepth each cell costs more in the index's own lists than
    // it saves: a 224,000-pin panel at one cell per item spent about 90 MB
    // on them. Built-in boards stay below the ceiling.
    const int automatic = std::clamp(int(std::ceil(std::log2(double(items)))), 5, MaxIndexDepth);
    const double cells = 8.0 * double(items) / std::max(coverage, 1e-9);
    const int bounded = std::max(1, int(std::floor(std::log2(cells))));
    return std::min(automatic, bounded);
}

void BoardView::finishLoad()
{
    m_lastPad = nullptr;
    // The overlay covers the views until the scenes are settled: settling
    // runs queued calls of Qt's that flush the window's pending updates, and
    // views uncovered by then would be painted inside the load, a whole
    // paint of the new board before the first real one.
    for (BoardDrawing* d : m_drawings)
        settleScene(d->scene());
    m_progress->setProgressValue(kProgressMaximum);
    // More elements than the bar counts may leave it short of the end on a
    // small board; a finished load always takes the overlay away.
    m_progress->hide();
    // A load frees the previous board and its own reading tables, hundreds
    // of megabytes on a big board, in small pieces that the allocator keeps
    // for the process unless asked to return them: asked once the board is
    // drawn and the user looks at it.
    m_returnMemoryTimer->start();
}

void BoardView::returnFreedMemory()
{
    // One trim at a time; a later load asks again.
    if (m_returningMemory.valid()
        && m_returningMemory.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_returningMemory = std::async(std::launch::async, Util::returnFreedHeap);
}

bool BoardView::isMirrored(const BoardItem* item, bool followsBoard) const
{
    if (item->side != SideB)
        return false;
    if (!followsBoard || m_brdBoard)
        return true;
    return isMirroredBoard(NorvaneFileId(m_boardId));
}

QGraphicsItem* BoardView::setItem(BoardItem* item, QGraphicsScene* scene)
{
    // Only the record right after a pad can be its pin number.
    BoardGraphicsRect* const pad = std::exchange(m_lastPad, nullptr);
    if (!item || !scene)
        return nullptr;

    BoardGraphicsItem* made = nullptr;
    bool mirror = false;
    switch (item->shape) {
    case ShapeBoardOutline: {
        if (item->value.count(QLatin1Char('[')) <= 2)
            return nullptr;
        QPainterPath path = pathFromText(item->value, true, true);
        path.closeSubpath();
        // Lines only (every .brd outline): drawn from a path of bounded size.
        bool curved = false;
        for (int i = 0; i < path.elementCount() && !curved; ++i)
            curved = path.elementAt(i).type == QPainterPath::CurveToElement;
        if (!curved)
            path = OutlineSimplifier::simplified(path);
        const QColor c = m_alternateOutline ? QColor(0x12, 0x46, 0x5a) : QColor(0x2c, 0x36, 0x44);
        const bool filled =
            curved
            || OutlineSimplifier::crossingsPerLine(path) <= OutlineSimplifier::kMaxFilledCrossings;
        QGraphicsPathItem* outline = scene->addPath(
            path,
            QPen(QBrush(c, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
            filled ? QBrush(c, Qt::SolidPattern) : QBrush());
        outline->setZValue(0.0);
        if (isMirrored(item, false))
            outline->setTransform(BoardGraphicsItem::mirrorTransform());
        return outline;
    }
    case ShapeComponentOutline:
    case ShapeComponentOutlineAlt:
        made = BoardGraphicsItem::make<BoardGraphicsOutline>(&m_sceneArena, item);
        mirror = isMirrored(item, true);
        break;
    case ShapePolygonalOutline:
        made = BoardGraphicsItem::make<BoardGraphicsPolygonalOutline>(&m_sceneArena, item,
                                                                      polygonFromText(item->value));
        mirror = isMirrored(item, true);
        break;
    case ShapeRectPad:
        made = BoardGraphicsItem::make<BoardGraphicsRect>(&m_sceneArena, item, false);
        mirror = isMirrored(item, false);
        break;
    case ShapeRoundPad:
        made = BoardGraphicsItem::make<BoardGraphicsEllipse>(&m_sceneArena, item);
        mirror = isMirrored(item, false);
        break;
    case ShapeRing:
        made = BoardGraphicsItem::make<BoardGraphicsRing>(&m_sceneArena, item);
        mirror = isMirrored(item, true);
        break;
    case ShapePath:
        if (item->value.count(QLatin1Char('[')) <= 2)
            return nullptr;
        made = BoardGraphicsItem::make<BoardGraphicsPath>(&m_sceneArena, item,
                                                          pathFromText(item->value, true, false));
        break;
    case ShapeText: {
        // A .brd pin number right after its pad (still waiting to join
        // this scene), where the pad is and mirrored alike: its item waits
        // until the number can be read.
        if (m_brdBoard && item->netNumber == BoardNet::PinNumberLabel && pad
            && m_padStack.scene == scene && !pad->deferredNumberLabel()
            && pad->boardItem()->x == item->x && pad->boardItem()->y == item->y
            && isMirrored(pad->boardItem(), false) == isMirrored(item, true)) {
            pad->deferNumberLabel(item);
            for (BoardDrawing* d : m_drawings) {
                if (d->scene() == scene)
                    d->noteDeferredText(*item);
            }
            return nullptr;
        }
        auto* text = BoardGraphicsItem::make<BoardGraphicsText>(&m_sceneArena, item);
        made = text;
        mirror = isMirrored(item, true);
        if (mirror)
            text->flipLetters();
        break;
    }
    case ShapeCommandPath: {
        const QColor colour =
            item->attr == BoardItem::Access ? Util::AppSettings()->activeColor() : QColor(Qt::red);
        QGraphicsPathItem* path = scene->addPath(pathFromText(item->value, false, false),
                                                 QPen(QBrush(colour, Qt::SolidPattern), 2.0,
                                                      Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                                                 QBrush());
        path->setZValue(8.0);
        path->setToolTip(item->tooltip);
        return nullptr;
    }
    default:
        return nullptr;
    }

    // Mirrored before it joins the scene: the item then shares the one
    // mirror transform block.
    if (mirror) {
        made->setMirrored();
        if (made->type() == BoardGraphicsItem::OutlineType)
            static_cast<BoardGraphicsOutline*>(made)->counterMirrorNameLabel();
    }
    const bool isPad = item->shape == ShapeRectPad || item->shape == ShapeRoundPad;
    if (isPad || made->type() == BoardGraphicsItem::OutlineType) {
        auto* box = static_cast<BoardGraphicsRect*>(made);
        if (isPad)
            m_lastPad = box;
        stackOn(isPad ? m_padStack : m_outlineStack, box, scene);
    } else {
        scene->addItem(made);
    }
    m_graphicsItems.append(made);
    m_netItems[item->netNumber].append(made);
    if (QVector<BoardGraphicsItem*>* marked = markedClass(item->attr))
        marked->append(made);
    return nullptr;
}

QPainterPath BoardView::pathFromText(const QString& text, bool withCubic, bool withArc)
{
    QPainterPath path;
    forEachSegment(text, [&](const QStringList& f) {
        const QString& command = f.at(0);
        if (command == QLatin1String("move")) {
            path.moveTo(numberAt(f, 1), numberAt(f, 2));
        } else if (command == QLatin1String("line")) {
            path.lineTo(numberAt(f, 1), numberAt(f, 2));
        } else if (withCubic && command == QLatin1String("cubic")) {
            path.cubicTo(QPointF(numberAt(f, 1), numberAt(f, 2)),
                         QPointF(numberAt(f, 3), numberAt(f, 4)),
                         QPointF(numberAt(f, 5), numberAt(f, 6)));
        } else if (withArc && command == QLatin1String("arc")) {
            path.arcTo(QRectF(numberAt(f, 1), numberAt(f, 2), numberAt(f, 3), numberAt(f, 4)),
                       numberAt(f, 5), numberAt(f, 6));
        }
    });
    return path;
}

QPolygonF BoardView::polygonFromText(const QString& text)
{
    QPolygonF polygon;
    forEachSegment(text, [&](const QStringList& f) {
        polygon.append(QPointF(numberAt(f, 0), numberAt(f, 1)));
    });
    return polygon;
}

// --- sides --------------------------------------------------------------------

void BoardView::showBoardSide(BoardSide side)
{
    const BoardSide s = side == SideB ? SideB : SideA;
    BoardDrawing* other = drawing(s == SideA ? SideB : SideA);
    // Hidden means hidden on purpose; a view of a window not yet shown is
    // not visible either, yet still counts as shown.
    if (other->isHidden())
        return;
    other->hide();
    drawing(s)->show();
    drawing(s)->setFocus(Qt::OtherFocusReason);
}

void BoardView::showBothSides()
{
    m_drawings[SideA]->show();
    m_drawings[SideB]->show();
    update();
}

void BoardView::toggleSide()
{
    if (!m_drawings[SideA]->isHidden())
        showBoardSide(SideB);
    else
        showBoardSide(SideA);
}

int BoardView::visibleSide() const
{
    const bool a = !m_drawings[SideA]->isHidden();
    const bool b = !m_drawings[SideB]->isHidden();
    if (a && b)
        return SideBoth;
    return a ? SideA : SideB;
}

BoardDrawing* BoardView::focusedDrawing() const
{
    if (m_drawings[SideA]->hasFocus())
        return m_drawings[SideA];
    if (m_drawings[SideB]->hasFocus())
        return m_drawings[SideB];
    return nullptr;
}

QList<BoardDrawing*> BoardView::targetDrawings() const
{
    // Until the user clicks into a view, the toolbar's buttons act on every
    // side on screen.
    if (BoardDrawing* d = focusedDrawing())
        return {d};
    QList<BoardDrawing*> shown;
    for (BoardDrawing* d : m_drawings) {
        if (!d->isHidden())
            shown << d;
    }
    return shown;
}

void BoardView::zoomReset()
{
    for (BoardDrawing* d : targetDrawings())
        d->zoomReset(true);
}

void BoardView::zoomIn()
{
    for (BoardDrawing* d : targetDrawings())
        d->zoomIn();
}

void BoardView::zoomOut()
{
    for (BoardDrawing* d : targetDrawings())
        d->zoomOut();
}

void BoardView::rotateRight()
{
    for (BoardDrawing* d : targetDrawings())
        d->rotateRight();
}

void BoardView::rotateLeft()
{
    for (BoardDrawing* d : targetDrawings())
        d->rotateLeft();
}

void BoardView::rotationReset()
{
    for (BoardDrawing* d : targetDrawings())
        d->rotationReset();
}

void BoardView::retranslateMarkerMenu()
{
    const QList<QAction*> actions = m_markerMenu->actions();
    actions.at(0)->setText(tr("Edit"));
    actions.at(1)->setText(tr("Delete"));
}

void BoardView::changeEvent(QEvent* event)
{
    // The label menu lives as long as the view: it follows the language.
    if (event->type() == QEvent::LanguageChange && m_markerMenu)
        retranslateMarkerMenu();
    QSplitter::changeEvent(event);
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    for (BoardDrawing* d : m_drawings)
        d->zoomReset(false);
}

// --- highlighting -------------------------------------------------------------

QVector<BoardGraphicsItem*>* BoardView::markedClass(int attr)
{
    switch (attr) {
    case BoardItem::Ground:
        return &m_groundItems;
    case BoardItem::NotConnected:
        return &m_noContactItems;
    case BoardItem::ValueMarker:
        return &m_markerItems;
    default:
        return nullptr;
    }
}

void BoardView::forgetHighlights()
{
    m_netItems.clear();
    m_groundItems.clear();
    m_noContactItems.clear();
    m_markerItems.clear();
    m_lit.clear();
}

void BoardView::setHighlight(BoardGraphicsItem* item, bool on)
{
    if (on && !item->isHighlighted())
        m_lit.push_back(item);
    item->setIsHighlighted(on);
}

void BoardView::setHighlightIfChanged(BoardGraphicsItem* item, bool on)
{
    // The brush of an unchanged item is already right: every colour change
    // recolours all items.
    if (item->isHighlighted() != on)
        setHighlight(item, on);
}

void BoardView::toggleGroundContacts(bool on)
{
    for (BoardGraphicsItem* item : qAsConst(m_groundItems))
        setHighlight(item, on);
}

void BoardView::toggleNoConnectionContacts(bool on)
{
    for (BoardGraphicsItem* item : qAsConst(m_noContactItems))
        setHighlight(item, on);
}

void BoardView::recolour()
{
    for (BoardGraphicsItem* item : qAsConst(m_graphicsItems)) {
        if (!item->isOutline())
            item->updateColor();
    }
}

void BoardView::highlightNetNumber(int net)
{
    const Util::Settings* settings = Util::AppSettings();
    const bool noContact = settings->showNoContact();
    const bool ground = settings->showGround();
    const bool values = settings->showImpedance();
    const auto wanted = [&](const BoardItem* record) {
        const int attr = record->attr;
        return record->netNumber == net || (noContact && attr == BoardItem::NotConnected)
               || (ground && attr == BoardItem::Ground)
               || (values && attr == BoardItem::ValueMarker);
    };

    // Only what is lit now and what the new net and the markings light can
    // change: a click costs the size of two nets, not of the board.
    std::vector<BoardGraphicsItem*> lit;
    lit.reserve(m_lit.size());
    for (BoardGraphicsItem* item : m_lit) {
        if (!item->isHighlighted())
            continue;
        if (wanted(item->boardItem()))
            lit.push_back(item);
        else
            item->setIsHighlighted(false);
    }
    // An item switched off and on again since the last click is listed twice.
    std::sort(lit.begin(), lit.end());
    lit.erase(std::unique(lit.begin(), lit.end()), lit.end());
    m_lit.swap(lit);

    const auto found = m_netItems.constFind(net);
    if (found != m_netItems.constEnd()) {
        for (BoardGraphicsItem* item : found.value()) {
            setHighlightIfChanged(item, true);
            if (item->isAccess())
                m_netLineItems.append(item);
        }
    }
    const std::pair<bool, const QVector<BoardGraphicsItem*>*> marks[] = {
        {noContact, &m_noContactItems}, {ground, &m_groundItems}, {values, &m_markerItems}};
    for (const auto& mark : marks) {
        if (!mark.first)
            continue;
        for (BoardGraphicsItem* item : *mark.second)
            setHighlightIfChanged(item, true);
    }
    m_netLineIndex = 0;
}

void BoardView::highlightNetName(BoardGraphicsItem* item)
{
    if (!item)
        return;
    m_netLineItems.clear();
    highlightNetNumber(item->boardItem()->netNumber);
    // Nothing of the net is shown yet: the first step goes to its first
    // item, a step back to its last.
    m_netLineIndex = -1;
}

void BoardView::highlightItem(BoardGraphicsItem* item)
{
    if (!item)
        return;
    const bool values = Util::AppSettings()->showImpedance();
    BoardDrawing* view = drawing(item->boardItem()->side);

    // Every highlighted item is among those the view lit.
    for (BoardGraphicsItem* other : m_lit) {
        if (other->isAccess())
            other->setIsHighlighted(false);
    }
    // The part's area in scene coordinates, so mirrored parts find their pads.
    const QRectF area = item->sceneBoundingRect();
    if (QGraphicsScene* scene = view->scene()) {
        const QList<QGraphicsItem*> inside =
            scene->items(area, Qt::ContainsItemBoundingRect, Qt::DescendingOrder, QTransform());
        for (QGraphicsItem* candidate : inside) {
            BoardGraphicsItem* b = BoardGraphicsItem::cast(candidate);
            if (!b)
                continue;
            if (values && b->boardItem()->attr == BoardItem::ValueMarker)
                b->show();
            if (b->isClickable() && b->isAccess())
                setHighlight(b, true);
        }
    }
    setHighlight(item, true);
    item->show();
    // A big part (a chip on a .brd board) is shown whole, not a corner of it.
    view->zoomLevel(20, item->sceneBoundingRect());
    view->ensureVisible(item, 1, 1);
    view->centerOn(item);
}

void BoardView::onDrawingLeftClick(BoardSide side, QPoint position)
{
    BoardDrawing* view = drawing(side);
    const QList<QGraphicsItem*> under = view->items(position);
    if (under.isEmpty() || under.first()->type() == SMBGraphicsItem::Type)
        return;
    BoardGraphicsItem* clicked = nullptr;
    for (QGraphicsItem* candidate : under) {
        if ((clicked = boarditem_cast(candidate)))
            break;
    }
    if (!clicked)
        return;
    const Util::Settings* settings = Util::AppSettings();
    if (clicked->isGround() && settings->showGround())
        return;
    if (clicked->isNoContact() && settings->showNoContact())
        return;

    m_netLineItems = {clicked};
    const BoardItem* record = clicked->boardItem();
    highlightNetNumber(record->netNumber);
    bool bothSides = false;
    for (const BoardGraphicsItem* item : qAsConst(m_netLineItems)) {
        if (item->boardItem()->side != record->side) {
            bothSides = true;
            break;
        }
    }
    emit onActivePinChanged(side, record->name, record->netName, bothSides);
}

void BoardView::setSmartBoxMode(SmartBoxMode mode)
{
    m_smartBoxMode = mode;
    for (BoardDrawing* d : m_drawings)
        d->setSmartBoxMode(mode);
    m_smartBoxMarkers->setMode(mode == SmartBoxMode::Create, mode == SmartBoxMode::Edit);
}

// --- SmartBox markers -------------------------------------------------------------

void BoardView::createSmartBox(qint64 boardId, const QString& author, const QString& name)
{
    m_smartBoxMarkers->createSmartBox(NorvaneFileId(boardId), author, name);
}

SMBValue* BoardView::getSmartBoxNew() const
{
    return m_smartBoxMarkers->pendingSet();
}

QString BoardView::currentSmartBoxId() const
{
    return m_smartBoxMarkers->shownSetId();
}

void BoardView::setSmartBoxEditMode(bool editable)
{
    m_smartBoxMarkers->setEditable(editable);
}

void BoardView::clearSmartBoxItems()
{
    m_smartBoxMarkers->clear();
}

void BoardView::createSmartBoxItemDialog(BoardSide side, const QPointF& position,
                                         BoardGraphicsItem* pad)
{
    if (!pad || (m_smartBoxMode != SmartBoxMode::Create && m_smartBoxMode != SmartBoxMode::Edit))
        return;
    // Asking for values that could not be kept would lose them.
    if (!m_smartBoxMarkers->acceptsMeasurements(m_boardKey, m_olderBoardKeys)) {
        QMessageBox::information(
            this, tr("SmartBox"),
            tr("There is no SmartBox set to add this measurement to. Create a set, "
               "or show a stored set and edit it."));
        return;
    }
    const int generation = m_boardGeneration;
    SMBEditDialog dialog(this, pad->boardItem()->netName, 0.0, 0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A board loaded meanwhile took the pad with it.
    if (generation != m_boardGeneration)
        return;
    m_smartBoxMarkers->addMeasurement(side, position, pad, dialog.voltageValue(),
                                      dialog.currentValue());
}

void BoardView::showSmartboxValues(const QString& id)
{
    QString error;
    if (m_smartBoxMarkers->show(id, &error)) {
        showSmartBoxMarkersInView();
        emit smartBoxValuesShown(id);
        return;
    }
    // An id the store does not know shows nothing; a store that cannot be
    // read is the user's to fix.
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("SmartBox"),
                             tr("The SmartBox set could not be read.\n%1").arg(error));
}

void BoardView::showSmartBoxMarkersInView()
{
    // A picked set may lie outside what the view shows now: such a side
    // shows its labels and their pads, as close as the net browser goes,
    // with room for the labels' boxes up and left of their positions.
    for (int side = 0; side < 2; ++side) {
        QPointF low(qInf(), qInf());
        QPointF high(-qInf(), -qInf());
        QSizeF box;
        for (const SmartBoxContainer& marker : m_smartBoxMarkers->items()) {
            if (marker.side != side)
                continue;
            for (const QPointF& p : {marker.item->pos(), marker.line->padPoint()}) {
                low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
                high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
            }
            box = box.expandedTo(marker.item->boundingRect().size());
        }
        if (box.isEmpty())
            continue;
        const QRectF area(low, high);
        BoardDrawing* d = m_drawings[side];
        // Already on screen, boxes included: the view stays as the user left it.
        const QRect shown = d->mapFromScene(area).boundingRect().adjusted(
            -int(std::ceil(box.width())), -int(std::ceil(box.height())), 0, 0);
        if (d->viewport()->rect().contains(shown))
            continue;
        d->zoomLevel(10, area, 2 * box);
        d->centerOn(area.center());
    }
}

void BoardView::onShowSmartBoxValuesChanged(bool visible)
{
    m_smartBoxMarkers->setVisible(visible);
}

void BoardView::editSelectedSmartBoxItem()
{
    const SmartBoxContainer* marker = m_smartBoxMarkers->selected();
    if (!marker)
        return;
    SMBGraphicsItem* label = marker->item;
    SMBEditDialog dialog(this, label->netName(), label->voltage(), label->current());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The label may have gone while the dialog was open.
    if (!m_smartBoxMarkers->contains(label))
        return;
    // Only what the user changed: the fields clamp values they cannot show.
    if (dialog.voltageEdited())
        label->setVoltage(dialog.voltageValue());
    if (dialog.currentEdited())
        label->setCurrent(dialog.currentValue());
    label->update();
}

void BoardView::deleteSelectedSmartBoxItem()
{
    m_smartBoxMarkers->deleteSelected();
}

void BoardView::netLineBrowserShow(BoardGraphicsItem* item)
{
    if (!item)
        return;
    BoardDrawing* view = drawing(item->boardItem()->side);
    view->zoomLevel(10);
    view->ensureVisible(item, 1, 1);
    view->centerOn(item);
    // Drawn before the tip shows: the first drawing of a part of the board
    // at a zoom writes the letters of its texts, and the scene takes the
    // focus for them, which closes a tip on screen.
    view->viewport()->repaint();
    // The tip goes to the item's corner on screen, mirrored items included.
    const QPointF corner = item->sceneBoundingRect().topLeft();
    const QPoint scenePoint(qRound(corner.x()), qRound(corner.y()));
    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(scenePoint));
    QToolTip::showText(global, item->toolTip());
}

void BoardView::netLineStep(int direction)
{
    // Only items of a side shown: one on a hidden side would zoom a view
    // nobody sees. Before the first step (-1) a step back goes to the last.
    const int n = m_netLineItems.size();
    const int from = m_netLineIndex < 0 && direction < 0 ? n : m_netLineIndex;
    for (int k = 1; k <= n; ++k) {
        const int i = ((from + direction * k) % n + n) % n;
        if (!drawing(m_netLineItems.at(i)->boardItem()->side)->isHidden()) {
            m_netLineIndex = i;
            netLineBrowserShow(m_netLineItems.at(i));
            return;
        }
    }
}

void BoardView::netLineShowNext()
{
    netLineStep(1);
}

void BoardView::netLineShowPrevious()
{
    netLineStep(-1);
}

// --- search list ----------------------------------------------------------------

QList<BoardSearchEntry> BoardView::getComponentItemModelList(BoardSide side) const
{
    QMap<QString, BoardSearchEntry> entries;
    for (BoardGraphicsItem* item : m_graphicsItems) {
        const BoardItem* record = item->boardItem();
        if (item->isOutline()) {
            if ((side == SideBoth || side == record->side) && !record->name.isEmpty())
                entries.insert(record->name, {record->name, BoardSearchEntry::Component, item});
        } else if (side == SideBoth || record->bothSides || side == record->side) {
            if (!record->netName.isEmpty())
                entries.insert(record->netName, {record->netName, BoardSearchEntry::Net, item});
        }
    }
    return entries.values();
}
