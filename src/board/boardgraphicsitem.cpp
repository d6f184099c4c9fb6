#include "boardgraphicsitem.h"

#include "board/scenearena.h"
#include "core/boarditem.h"
#include "core/settings.h"

#include <QtWidgets/private/qgraphicsitem_p.h>

#include <QBrush>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

// Value markers and labels: one fixed pink, highlighted or not.
const QColor MarkerColor(0xff, 0x47, 0x88);

// Beyond this many colours the brush cache starts over; a board uses a
// handful (two fills and the three setting colours, each as set over time).
constexpr int BrushCacheCeiling = 64;

// Qt's private part of an item, from the item's arena. Qt deletes it through
// its virtual destructor, so this class's delete is the one that runs.
class ArenaItemPrivate final : public QGraphicsItemPrivate, public SceneArena::Allocated
{};
static_assert(alignof(ArenaItemPrivate) <= SceneArena::Alignment, "arena alignment");

// The transform block of every mirrored board item, never freed. Qt's
// setTransform, setRotation, setScale and setTransformOriginPoint write into
// the block they find, so on a mirrored item they would move all of them:
// itemChange() gives such an item a block of its own first.
QGraphicsItemPrivate::TransformData* sharedMirror()
{
    static QGraphicsItemPrivate::TransformData mirror = [] {
        QGraphicsItemPrivate::TransformData data;
        data.transform = BoardGraphicsItem::mirrorTransform();
        return data;
    }();
    return &mirror;
}

// Whether the shared block still holds the mirror and nothing else.
bool sharedMirrorIntact()
{
    const QGraphicsItemPrivate::TransformData* mirror = sharedMirror();
    return mirror->transform == BoardGraphicsItem::mirrorTransform() && mirror->scale == 1.0
           && mirror->rotation == 0.0 && mirror->xOrigin == 0.0 && mirror->yOrigin == 0.0
           && mirror->graphicsTransforms.isEmpty() && mirror->onlyTransform;
}

} // namespace

QBrush BoardGraphicsItem::solidBrush(const QColor& colour)
{
    // One shared brush per colour: the items of a board then share their
    // brush data, and setting an unchanged brush is a pointer comparison.
    static QHash<QRgb, QBrush> brushes;
    // The key is the rgba value, which an invalid colour (a setting that
    // did not read as one) and colours held in another model or finer than
    // 8 bits share with colours they are not equal to: only a colour that
    // its rgba value gives back exactly is shared.
    if (colour != QColor::fromRgba(colour.rgba()))
        return QBrush(colour, Qt::SolidPattern);
    const QRgb key = colour.rgba();
    auto it = brushes.find(key);
    if (it == brushes.end()) {
        if (brushes.size() >= BrushCacheCeiling)
            brushes.clear();
        it = brushes.insert(key, QBrush(colour, Qt::SolidPattern));
    }
    return it.value();
}

BoardGraphicsItem::BoardGraphicsItem(BoardItem* item, SceneArena* arena)
    : QGraphicsItem(*new (arena) ArenaItemPrivate, nullptr)
    , m_boardItem(item)
    , m_arena(arena)
{
    setZValue(2.0);
    // Cosmetic and transparent: pads are drawn as fills without a border.
    // One shared pen: a board makes this item a few hundred thousand times.
    static const QPen transparentPen(QBrush(Qt::transparent, Qt::SolidPattern), 0.0, Qt::SolidLine,
                                     Qt::SquareCap, Qt::BevelJoin);
    setPen(transparentPen);
    setBrush(solidBrush(color()));
    // No tool tip is stored on the item: toolTip() reads it from the record
    // when one is shown, sparing a string per item on big boards.
}

void BoardGraphicsItem::setPen(const QPen& pen)
{
    if (m_pen == pen)
        return;
    prepareGeometryChange();
    m_pen = pen;
    update();
    appearanceChanged();
}

void BoardGraphicsItem::setBrush(const QBrush& brush)
{
    if (m_brush == brush)
        return;
    m_brush = brush;
    update();
    appearanceChanged();
}

QPainterPath BoardGraphicsItem::opaqueArea() const
{
    if (m_brush.isOpaque())
        return isClipped() ? clipPath() : shape();
    return QGraphicsItem::opaqueArea();
}

QString BoardGraphicsItem::toolTip() const
{
    if (isOutline())
        return QGraphicsItem::toolTip();
    if (m_boardItem->tooltipFromName)
        return m_boardItem->tooltipHtml();
    return m_boardItem->rawTooltip.isEmpty() ? QString() : m_boardItem->tooltip;
}

QString BoardGraphicsItem::toolTipAt(const QGraphicsItem* item)
{
    if (const BoardGraphicsItem* board = cast(const_cast<QGraphicsItem*>(item)))
        return board->toolTip();
    return item->toolTip();
}

BoardGraphicsItem::~BoardGraphicsItem()
{
    // ~QGraphicsItem, which runs next, deletes the item's transform block:
    // not the shared one.
    QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(this);
    if (d->transformData == sharedMirror()) {
        Q_ASSERT_X(sharedMirrorIntact(), "~BoardGraphicsItem", "the shared mirror was changed");
        d->transformData = nullptr;
    }
}

QVariant BoardGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemTransformChange:
    case ItemRotationChange:
    case ItemScaleChange:
    case ItemTransformOriginPointChange: {
        // Qt writes the change into the block the item has next: a mirrored
        // item changes a block of its own, not every other one's.
        QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(this);
        if (d->transformData == sharedMirror())
            d->transformData = new QGraphicsItemPrivate::TransformData(*sharedMirror());
        break;
    }
    case ItemOpacityHasChanged:
        appearanceChanged();
        break;
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}

QTransform BoardGraphicsItem::mirrorTransform()
{
    QTransform t;
    t.scale(1, -1);
    t.translate(1, -99000);
    return t;
}

void BoardGraphicsItem::setMirrored()
{
    QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(this);
    // Outside a scene, without parent, effect or scene position watchers,
    // setTransform stores the transform and marks the scene transform stale,
    // nothing more; anywhere else it does more, so it does the work.
    const bool plain = !d->scene && !d->parent && !d->transformData
#if QT_CONFIG(graphicseffect)
                       && !d->graphicsEffect
#endif
                       && !d->scenePosDescendants
                       && !(flags() & (ItemSendsGeometryChanges | ItemSendsScenePositionChanges));
    if (!plain) {
        setTransform(mirrorTransform());
        return;
    }
    Q_ASSERT_X(sharedMirrorIntact(), "BoardGraphicsItem::setMirrored",
               "the shared mirror was changed");
    d->transformData = sharedMirror();
    d->dirtySceneTransform = 1;
    // Qt asks itemChange() before a transform changes only with this flag.
    setFlag(ItemSendsGeometryChanges);
}

bool BoardGraphicsItem::isCastableType(int type)
{
    switch (type) {
    case RectType:
    case EllipseType:
    case PathType:
    case RingType:
    case OutlineType:
    case PolygonalOutlineType:
    case TextType:
        return true;
    default:
        return false;
    }
}

bool BoardGraphicsItem::isClickableType(int type)
{
    return type == RectType || type == EllipseType || type == PathType || type == RingType;
}

bool BoardGraphicsItem::isOutlineType(int type)
{
    return type == OutlineType || type == PolygonalOutlineType;
}

BoardGraphicsItem* BoardGraphicsItem::cast(QGraphicsItem* item)
{
    return item && isCastableType(item->type()) ? static_cast<BoardGraphicsItem*>(item) : nullptr;
}

bool BoardGraphicsItem::isOutline() const
{
    return isOutlineType(type());
}

bool BoardGraphicsItem::isClickable() const
{
    return isClickableType(type());
}

bool BoardGraphicsItem::isAccess() const
{
    return m_boardItem->attr == BoardItem::Access;
}

bool BoardGraphicsItem::isGround() const
{
    return m_boardItem->attr == BoardItem::Ground;
}

bool BoardGraphicsItem::isNoContact() const
{
    return m_boardItem->attr == BoardItem::NotConnected;
}

void BoardGraphicsItem::setIsHighlighted(bool on)
{
    m_highlighted = on;
    highlightChanged();
}

QColor BoardGraphicsItem::color() const
{
    if (m_boardItem->attr == BoardItem::ValueMarker)
        return MarkerColor;
    if (m_highlighted)
        return activeColor(m_boardItem);
    return backgroundColor(m_boardItem);
}

void BoardGraphicsItem::updateColor()
{
    setBrush(solidBrush(color()));
}

bool BoardGraphicsItem::paintSpeck(QPainter* painter, const QRectF& rect, const QBrush& brush)
{
    // At the fitted view most pads of a big board are a pixel or less: a
    // fill of the box looks the same and spares the outline and the curves.
    const qreal lod =
        QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if (std::max(rect.width(), rect.height()) * lod >= SpeckPixels)
        return false;
    painter->fillRect(rect, brush);
    return true;
}

void BoardGraphicsItem::hide()
{
    setOpacity(HiddenOpacity);
}

void BoardGraphicsItem::show()
{
    setOpacity(1.0);
}

void BoardGraphicsItem::highlightChanged()
{
    updateColor();
}

QColor activeColor(const BoardItem* item)
{
    // Compared unsigned, so negative classes fall to the marker colour.
    switch (static_cast<uint32_t>(item->attr)) {
    case 3:
        return Util::AppSettings()->activeColor();
    case 1:
        return Util::AppSettings()->groundColor();
    case 0:
    case 2:
        return Util::AppSettings()->noContactColor();
    default:
        return MarkerColor;
    }
}

QColor backgroundColor(const BoardItem* item)
{
    return item->shield ? QColor(0xa9, 0xa9, 0xa9) : QColor(0xff, 0xcb, 0x42);
}
