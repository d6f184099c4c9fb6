#ifndef NORVANE_SMARTBOX_SMBGRAPHICSLINE_H
#define NORVANE_SMARTBOX_SMBGRAPHICSLINE_H

#include <QColor>
#include <QGraphicsLineItem>
#include <QPointF>

class SMBGraphicsItem;

// The red leader line from a measured pad to its label. Points at both
// without owning them.
class SMBGraphicsLine : public QGraphicsLineItem
{
public:
    static constexpr int Type = UserType + 14;

    // pin is the pad's board scene item.
    SMBGraphicsLine(QGraphicsItem* pin, SMBGraphicsItem* label, QGraphicsItem* parent);
    ~SMBGraphicsLine() override;

    SMBGraphicsLine(const SMBGraphicsLine&) = delete;
    SMBGraphicsLine& operator=(const SMBGraphicsLine&) = delete;

    QGraphicsItem* pin() const { return m_pin; }
    SMBGraphicsItem* label() const { return m_label; }
    QColor color() const { return m_color; }

    // Runs the line from the label's centre to the pad's centre. Called
    // whenever the label moves, so the bounds are right before painting.
    void updatePosition();
    // The centre of the pad's bounds in scene coordinates: board items keep
    // their geometry in item coordinates (position 0,0), and side B pads
    // are mirrored by their transform.
    QPointF padPoint() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return Type; }

private:
    QGraphicsItem* m_pin = nullptr;
    SMBGraphicsItem* m_label = nullptr;
    QColor m_color;
};

#endif
