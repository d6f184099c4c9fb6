/*
 * Draws a pad's label on the board scene and keeps its entry and leader line in step with it. The
 * constructor sizes the box once from the wider of the net name and the combined values text.
 * paint then fills the polygon, overlays the yellow band and sets the texts at the baselines from
 * textLines. Position changes arriving through itemChange are copied into the bound entry and move
 * the line. keepScreenSize rescales the label about its position so any zoom shows it at one pixel
 * size. setVoltage and setCurrent write real changes through to the entry.
 */
#include "smbgraphicsitem.h"

#include "smbdatabase.h"
#include "smbgraphicsline.h"

#include <QBrush>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

SMBGraphicsItem::SMBGraphicsItem(QMenu* contextMenu, QGraphicsItem* parent, const QString& netName,
                                 double voltage, int current)
    : QGraphicsPolygonItem(parent)
    , m_contextMenu(contextMenu)
    , m_netName(netName)
    , m_voltage(voltage)
    , m_current(current)
{
    const QFontMetrics metrics(labelFont());
    // The combined "V uA" text is only measured here. paint draws the two values apart, at the
    // left and right ends of the lower half.
    const int widest = std::max(metrics.horizontalAdvance(netName),
                                metrics.horizontalAdvance(valuesText(voltage, current)));
    const qreal w = widest + Padding;
    // The box lies left of and above the origin, so pos() is its bottom-right corner. With a
    // widest text of 60, w is 80 and the box spans x -80..0, y -40..0.
    m_box = QRectF(-w, -BoxHeight, w, BoxHeight);
    setPolygon(QPolygonF({QPointF(-w, -BoxHeight), QPointF(0, -BoxHeight), QPointF(0, 0),
                          QPointF(-w, 0), QPointF(-w, -BoxHeight)}));
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), OutlineWidth, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin));
    // Above the line's Z of 10, so the label covers the line's end at its centre.
    setZValue(24.0);
}

SMBGraphicsItem::~SMBGraphicsItem() = default;

QFont SMBGraphicsItem::labelFont()
{
    QFont font(QStringLiteral("Times"), 8, QFont::Bold, false);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

QString SMBGraphicsItem::voltageText(double voltage)
{
    // arg(double) uses the shortest general form: 1.5 gives "1.5 V" and 2.0 gives "2 V".
    return QStringLiteral("%1 V").arg(voltage);
}

QString SMBGraphicsItem::currentText(int current)
{
    return QStringLiteral("%1 uA").arg(current);
}

QString SMBGraphicsItem::valuesText(double voltage, int current)
{
    return QStringLiteral("%1 V %2 uA").arg(voltage).arg(current);
}

void SMBGraphicsItem::setEditable(bool editable)
{
    setFlag(ItemIsMovable, editable);
    setFlag(ItemIsSelectable, editable);
    setFlag(ItemSendsGeometryChanges, editable);
}

bool SMBGraphicsItem::isEditable() const
{
    // Reports editable only when all three flags are set, matching how setEditable sets or clears
    // them together.
    const GraphicsItemFlags f = flags();
    return f.testFlag(ItemIsMovable) && f.testFlag(ItemIsSelectable)
           && f.testFlag(ItemSendsGeometryChanges);
}

QRectF SMBGraphicsItem::rect() const
{
    // A top-level item scaled about its position (keepScreenSize).
    const qreal s = scale();
    // Scales the box about the origin, then shifts it by the position. With m_box (-80,-40 80x40),
    // scale 0.5 and pos (100,200), the result is (60,180 40x20).
    return QRectF(m_box.topLeft() * s, m_box.size() * s).translated(pos());
}

bool SMBGraphicsItem::keepScreenSize(const QTransform& viewTransform)
{
    // How much the view enlarges the board, whatever it is turned by.
    const qreal viewScale = std::sqrt(std::abs(viewTransform.determinant()));
    // Catches a zero, negative-zero or NaN factor (not > 0) and an infinite one, either of which
    // would give an unusable scale.
    if (!(viewScale > 0) || !std::isfinite(viewScale))
        return false;
    // A view enlarging 4 times gives a scale of 0.25, so the label spans its own width in pixels.
    const qreal wanted = 1.0 / viewScale;
    // Within a percent looks the same; not rescaling spares the scene's
    // index a refiling at each paint.
    if (std::abs(wanted - scale()) <= 0.01 * wanted)
        return false;
    setScale(wanted);
    // Scaling moves the box's centre in the scene, which is where the line starts.
    if (m_line)
        m_line->updatePosition();
    return true;
}

void SMBGraphicsItem::setVoltage(double voltage)
{
    // An unchanged value returns early, so the entry is not marked modified.
    if (voltage == m_voltage)
        return;
    m_voltage = voltage;
    if (m_entry) {
        m_entry->voltage = voltage;
        m_entry->modified = true;
    }
}

void SMBGraphicsItem::setCurrent(int current)
{
    if (current == m_current)
        return;
    m_current = current;
    if (m_entry) {
        m_entry->current = current;
        m_entry->modified = true;
    }
}

void SMBGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                            QWidget* widget)
{
    QGraphicsPolygonItem::paint(painter, option, widget);

    const qreal w = m_box.width();
    painter->save();
    // From here on, drawing uses box coordinates with 0,0 at the box's top-left corner.
    painter->translate(-w, -BoxHeight);

    const QBrush previous = painter->brush();
    painter->setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    // QRect corners are inclusive, hence the -1: with w 80 the band covers pixels 0..79 by 0..19,
    // exactly w by BandHeight.
    painter->drawRect(QRect(QPoint(0, 0), QPoint(int(w) - 1, int(BandHeight) - 1)));
    painter->setBrush(previous);

    const QFont font = labelFont();
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const TextLines lines = textLines(metrics);
    const int nameWidth = metrics.size(Qt::TextSingleLine, m_netName).width();
    // The name is centred across the full width. The voltage starts 6 from the left edge, and the
    // current ends 4 short of the right.
    painter->drawText(QPointF(int((w - nameWidth) * 0.5), lines.nameBaseline), m_netName);
    painter->drawText(QPointF(6, lines.valuesBaseline), voltageText(m_voltage));
    const QString current = currentText(m_current);
    const int currentWidth = metrics.size(Qt::TextSingleLine, current).width();
    painter->drawText(QPointF(int(w - currentWidth - 4), lines.valuesBaseline), current);

    painter->restore();
}

SMBGraphicsItem::TextLines SMBGraphicsItem::textLines(const QFontMetrics& metrics)
{
    // Each line in the middle of its part of the box, between the outlines
    // (drawn in the texts' black, half the pen inside each part): a name
    // set lower lost its underscores and descenders to the band's lower
    // edge. A font too tall for its part keeps its top in the part.
    const qreal inset = OutlineWidth / 2;
    const int textHeight = metrics.ascent() + metrics.descent();
    const auto baseline = [&](qreal top, qreal bottom) {
        const qreal room = bottom - top - 2 * inset;
        // The text is centred in the room left between the half-pen insets. Example: ascent 10,
        // descent 3, inset 1, band 0..20 gives room 18 and slack 5, so floor(1 + 2.5) + 10 = 13.
        // The lower part (20..40) gives 33.
        return int(std::floor(top + inset + std::max<qreal>(0.0, room - textHeight) / 2))
               + metrics.ascent();
    };
    return {baseline(0, BandHeight), baseline(BandHeight, BoxHeight)};
}

void SMBGraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // Accepted either way, so the click reaches no item below the label.
    event->accept();
    // The event is already accepted, so a disabled menu or a missing one simply swallows the
    // click.
    if (!m_menuEnabled || !m_contextMenu)
        return;
    // Clearing the selection first leaves this label as the only selected item while the menu
    // runs.
    if (QGraphicsScene* s = scene())
        s->clearSelection();
    setSelected(true);
    m_contextMenu->exec(event->screenPos());
}

QVariant SMBGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Position changes are only reported while ItemSendsGeometryChanges is set, so only an
    // editable label writes moves into its entry. The proposed position is stored as it arrives,
    // before the base class returns it unchanged.
    if (change == ItemPositionChange && m_entry) {
        const QPointF next = value.toPointF();
        m_entry->x = next.x();
        m_entry->y = next.y();
        m_entry->modified = true;
    } else if (change == ItemPositionHasChanged && m_line) {
        // HasChanged comes after pos() is updated, which the line needs to read the label's new
        // rect.
        m_line->updatePosition();
    }
    return QGraphicsPolygonItem::itemChange(change, value);
}
