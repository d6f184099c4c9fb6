#include "boardgraphicsrect.h"

#include "boardgraphicstext.h"
#include "core/boarditem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSize>
#include <QTransform>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The record of a label a pad writes: a text of the given class and size.
std::unique_ptr<BoardItem> labelRecord(BoardItem::LayerType attr, float size, const QString& text)
{
    auto record = std::make_unique<BoardItem>();
    record->id = -1;
    record->attr = attr;
    record->shape = ShapeText;
    record->w = size;
    record->value = text;
    return record;
}

// The scene property naming a scene's covered layer.
constexpr char kCoveredLayer[] = "norvaneCoveredLayer";

// Holds the covered items of a scene. Hidden, so are they; and as it
// declares its children inside its own (empty) shape, Qt's index never files
// them: no repaint or look-up walks them, however many lie at one point.
class CoveredLayer : public QGraphicsItem
{
public:
    CoveredLayer()
    {
        setFlags(ItemHasNoContents | ItemContainsChildrenInShape);
        setVisible(false);
    }
    ~CoveredLayer() override
    {
        if (QGraphicsScene* own = scene())
            own->setProperty(kCoveredLayer, QVariant());
    }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// The item of `scene` that holds its covered items, made on first use.
QGraphicsItem* coveredLayer(QGraphicsScene* scene)
{
    if (!scene)
        return nullptr;
    const QVariant held = scene->property(kCoveredLayer);
    if (held.isValid())
        return static_cast<QGraphicsItem*>(held.value<void*>());
    auto* layer = new CoveredLayer;
    scene->addItem(layer);
    scene->setProperty(kCoveredLayer, QVariant::fromValue(static_cast<void*>(layer)));
    return layer;
}

} // namespace

BoardGraphicsRect::BoardGraphicsRect(BoardItem* item, bool isEllipse, SceneArena* arena)
    : BoardGraphicsItem(item, arena)
{
    setZValue(6.0);
    setRect(QRectF(item->x, item->y, item->w, item->h));
    m_isEllipse = isEllipse;
}

QList<BoardGraphicsText*> BoardGraphicsRect::makeLabels()
{
    QList<BoardGraphicsText*> made;
    if (m_labelsMade)
        return made;
    m_labelsMade = true;
    const BoardItem* item = boardItem();
    if (!item->netName.isEmpty() && item->netName != QLatin1String("NC")
        && item->netName != QLatin1String("GND")) {
        if (BoardGraphicsText* label = makeNetNameLabel())
            made.append(label);
    }
    if (item->name.contains(QLatin1Char('-'))) {
        if (BoardGraphicsText* label = makePinNumberLabel())
            made.append(label);
    }
    return made;
}

BoardGraphicsText* BoardGraphicsRect::makeNumberLabel()
{
    BoardItem* record = std::exchange(m_numberRecord, nullptr);
    if (!record || !scene())
        return nullptr;
    m_numberMade = true;
    auto* label = make<BoardGraphicsText>(arena(), record);
    // Mirrored as its pad (the only transform a pad is given), sharing the
    // mirror's transform block.
    if (!transform().isIdentity()) {
        label->flipLetters();
        label->setMirrored();
    }
    scene()->addItem(label);
    return label;
}

BoardGraphicsRect::~BoardGraphicsRect() = default;

void BoardGraphicsRect::setRect(const QRectF& rect)
{
    m_rect = rect;
}

QRectF BoardGraphicsRect::boundingRect() const
{
    return m_rect;
}

void BoardGraphicsRect::setCoveredBy(BoardGraphicsRect* above, QGraphicsScene* scene)
{
    m_coveredBy = above;
    if (above)
        above->m_covers = this;
    placeInStack(scene);
}

void BoardGraphicsRect::placeInStack(QGraphicsScene* scene)
{
    // Pads and parts have no parent but the covered layer.
    const bool covered = isCovered();
    if (covered == (parentItem() != nullptr))
        return;
    setParentItem(covered ? coveredLayer(scene) : nullptr);
}

bool BoardGraphicsRect::isCovered() const
{
    const BoardGraphicsRect* above = m_coveredBy;
    if (!above)
        return false;
    // Its border adds nothing when it draws none or draws the one above's.
    const QPen own = pen();
    if (!(own.style() == Qt::NoPen || own.color().alpha() == 0 || own == above->pen()))
        return false;
    // Its inside: under an opaque fill, or filled again as it is. Whether
    // the one above is itself covered does not matter: what covers it
    // covers this one the same way.
    const bool hidden = above->opacity() >= 1.0 && above->brush().isOpaque();
    const bool repeated = above->brush() == brush() && above->opacity() == opacity();
    return hidden || repeated;
}

void BoardGraphicsRect::appearanceChanged()
{
    // Its look decides whether it is covered and whether the one below is;
    // further down nothing changes. Items still waiting to join their scene
    // are placed when they join.
    if (m_coveredBy && scene())
        placeInStack(scene());
    if (m_covers && m_covers->scene())
        m_covers->placeInStack(m_covers->scene());
}

void BoardGraphicsRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (paintSpeck(painter, m_rect, brush()))
        return;
    drawRectangle(painter);
}

void BoardGraphicsRect::drawRectangle(QPainter* painter)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(m_rect);
}

float BoardGraphicsRect::fittedPointSize(const QSize& measured, double widthRoom, double heightRoom)
{
    const int tw = measured.width();
    const int th = measured.height();
    if (tw <= 0 || th <= 0)
        return 0.0f;
    const float a = static_cast<float>(0.5 * widthRoom / tw);
    const float b = static_cast<float>(0.5 * heightRoom / th);
    const float f = std::min(a, b);
    const float size = static_cast<float>(f * BoardGraphicsText::defaultPointSize());
    // Qt would take an infinite size and ignore one of zero or less (keeping
    // its 12 points): neither may reach a label.
    if (!std::isfinite(size) || !(size > 0.0f))
        return 0.0f;
    return size;
}

BoardGraphicsText* BoardGraphicsRect::makeNetNameLabel()
{
    const bool isEllipse = m_isEllipse;
    const BoardItem* pad = boardItem();
    const QString& text = pad->netName;
    const float size = fittedPointSize(BoardGraphicsText::measureDefaultLine(text), pad->h, pad->w);
    if (size == 0.0f)
        return nullptr;

    auto record = labelRecord(BoardItem::NetLabel, size, text);
    if (isEllipse)
        record->rotation = 0;
    else if (pad->rotation == 180)
        record->rotation = 0;
    else if (pad->rotation == 270)
        record->rotation = 90;
    else
        record->rotation = pad->rotation;

    auto* label = make<BoardGraphicsText>(arena(), std::move(record));
    QGraphicsItem* letters = label->writeLetters();
    const QRectF br = letters->boundingRect();
    const bool sideB = pad->side == SideB;
    const bool turned = !isEllipse && (pad->rotation == 90 || pad->rotation == 270);
    const double x = pad->x, y = pad->y, w = pad->w, h = pad->h;
    if (turned) {
        const float px = static_cast<float>(x + w / 2 + br.height() / 4);
        const float py =
            static_cast<float>(sideB ? y + h / 2 + br.width() / 2 : y + h / 2 - br.width() / 2);
        letters->setPos(px, py);
    } else {
        const float px = static_cast<float>(x + w / 2 - br.width() / 2);
        const float py = static_cast<float>(y + h - br.height());
        letters->setPos(px, py);
    }
    label->setParentItem(this);
    // Side B pads are mirrored by the board view; this flip cancels it for
    // the letters.
    if (sideB)
        letters->setTransform(QTransform().scale(1, -1));
    return label;
}

BoardGraphicsText* BoardGraphicsRect::makePinNumberLabel()
{
    const BoardItem* pad = boardItem();
    // The pin is the value's second "-" field (R12-2 gives 2, U3-A-7 gives A).
    // A value without one gives no label.
    const QStringList fields = pad->value.split(QLatin1Char('-'));
    if (fields.size() < 2)
        return nullptr;
    const QString text = fields.at(1);
    const float size = fittedPointSize(BoardGraphicsText::measureDefaultLine(text), pad->h, pad->w);
    if (size == 0.0f)
        return nullptr;

    auto record = labelRecord(BoardItem::Access, size, text);

    auto* label = make<BoardGraphicsText>(arena(), std::move(record));
    QGraphicsItem* letters = label->writeLetters();
    const QRectF br = letters->boundingRect();
    const bool sideB = pad->side == SideB;
    const double x = pad->x, y = pad->y, w = pad->w, h = pad->h;
    const float px = static_cast<float>(x + w / 2 - br.width() / 2);
    const float py =
        static_cast<float>(sideB ? y + h / 2 + br.height() / 2 : y + h / 2 - br.height() / 2);
    letters->setPos(px, py);
    label->setParentItem(this);
    if (sideB)
        letters->setTransform(QTransform().scale(1, -1));
    return label;
}
