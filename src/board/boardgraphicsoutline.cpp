/*
 * Draws a component's rectangle as a yellow border over the pads and writes the component's name
 * as a child text label centred inside it. The label is made on request, only once, and even a
 * failed attempt is not retried. placeNameLetters positions the label's letters from their
 * measured box, and counterMirrorNameLabel re-runs it so the letters are flipped back when the
 * outline is mirrored.
 */
#include "boardgraphicsoutline.h"

#include "boardgraphicstext.h"
#include "core/boarditem.h"

#include <QPen>
#include <QTransform>

#include <memory>

BoardGraphicsOutline::BoardGraphicsOutline(BoardItem* item, SceneArena* arena)
    : BoardGraphicsRect(item, false, arena)
{
    setPen(QPen(QBrush(QColor(0xff, 0xcb, 0x42), Qt::SolidPattern), 1.0, Qt::SolidLine,
                Qt::SquareCap, Qt::BevelJoin));
    // Above the pads and rings, which sit at 6, so the border is drawn over them.
    setZValue(7.0);
    setBrush(QBrush(Qt::NoBrush));
    // The name as read, not the rewritten HTML heading.
    setToolTip(item->rawTooltip);
    // Starts hidden; the board view decides when outlines show.
    hide();
}

BoardGraphicsOutline::~BoardGraphicsOutline() = default;

void BoardGraphicsOutline::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Its border is what shows, also when small.
    drawRectangle(painter);
}

void BoardGraphicsOutline::highlightChanged() {}

BoardGraphicsText* BoardGraphicsOutline::makeNameLabel()
{
    if (m_nameLabelMade)
        return m_nameLabel;
    // Set before the checks below, so a record with no name or no room is not retried on later
    // calls.
    m_nameLabelMade = true;
    const BoardItem* outline = boardItem();
    if (outline->rawTooltip.isEmpty())
        return nullptr;
    const QString& text = outline->rawTooltip;
    const double x = outline->x, y = outline->y, w = outline->w, h = outline->h;
    const bool turned = outline->rotation == 0 || outline->rotation == 90;

    const QSize measured = BoardGraphicsText::measureDefaultLine(text);
    // When turned, the room is passed as h then w, matching the 90-degree rotation given to the
    // label below.
    const float size = turned ? fittedPointSize(measured, h, w) : fittedPointSize(measured, w, h);
    if (size == 0.0f)
        return nullptr;
    const int halfTw = measured.width() / 2;
    const int halfTh = measured.height() / 2;

    auto record = std::make_unique<BoardItem>();
    record->id = -1;
    record->attr = BoardItem::NotConnected; // bold and white, a component label
    record->shape = ShapeText;
    record->w = size;
    record->value = text;
    if (turned) {
        // A first guess from the measured line: for an upright 30x10 text in a 40x20 outline at
        // (100, 200) this gives (105, 205). placeNameLetters then places the letters again from
        // their real box.
        record->x = x + w / 2 + halfTh;
        record->y = y + h / 2 - halfTw;
        record->rotation = 90;
    } else {
        record->x = x + w / 2 - halfTw;
        record->y = y + h / 2 - halfTh;
        record->rotation = 0;
    }

    auto* label = make<BoardGraphicsText>(arena(), std::move(record));
    label->setFlag(ItemIgnoresParentOpacity);
    m_nameLabel = label;
    // Needs m_nameLabel set above; it runs before the label is given its parent.
    placeNameLetters();
    label->setParentItem(this);
    return label;
}

void BoardGraphicsOutline::placeNameLetters()
{
    const bool flipped = m_mirrored;
    const BoardItem* outline = boardItem();
    const double x = outline->x, y = outline->y, w = outline->w, h = outline->h;
    const bool turned = outline->rotation == 0 || outline->rotation == 90;
    QGraphicsItem* letters = m_nameLabel->writeLetters();
    const QRectF br = letters->boundingRect();
    // The flip acts after the rotation, about the letters' origin: the
    // letters then lie above it (upright) or to its upper left (turned).
    const double down = flipped ? -1 : 1;
    if (turned)
        letters->setPos(x + w / 2 + br.height() / 2, y + h / 2 - down * br.width() / 2);
    else
        letters->setPos(x + w / 2 - br.width() / 2, y + h / 2 - down * br.height() / 2);
    letters->setTransform(flipped ? QTransform::fromScale(1, -1) : QTransform());
}

void BoardGraphicsOutline::counterMirrorNameLabel()
{
    // Remembered so a label made later is placed flipped too.
    m_mirrored = true;
    if (m_nameLabel)
        placeNameLetters();
}
