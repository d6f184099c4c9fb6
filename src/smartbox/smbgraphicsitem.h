#ifndef NORVANE_SMARTBOX_SMBGRAPHICSITEM_H
#define NORVANE_SMARTBOX_SMBGRAPHICSITEM_H

#include <QFont>
#include <QGraphicsPolygonItem>
#include <QRectF>
#include <QString>

class QFontMetrics;
class QMenu;
class SMBGraphicsLine;
struct SMBEntry;

// The label of one measured pad: a white box with the net name in a yellow
// top band and the voltage and current below it. Its position is the
// bottom-right corner of the box, which is what the entry stores. It points
// at its menu, line and entry without owning any of them.
class SMBGraphicsItem : public QGraphicsPolygonItem
{
public:
    static constexpr int Type = UserType + 15;
    static constexpr qreal BoxHeight = 40.0;
    static constexpr qreal BandHeight = 20.0;
    // Room left and right of the wider of the two texts.
    static constexpr int Padding = 20;
    static constexpr qreal OutlineWidth = 2.0;

    SMBGraphicsItem(QMenu* contextMenu, QGraphicsItem* parent, const QString& netName,
                    double voltage, int current);
    ~SMBGraphicsItem() override;

    SMBGraphicsItem(const SMBGraphicsItem&) = delete;
    SMBGraphicsItem& operator=(const SMBGraphicsItem&) = delete;

    // Movable, selectable and reporting its moves, or none of these.
    void setEditable(bool editable);
    bool isEditable() const;
    // The board view opens the menu only while a set is created or edited.
    void setMenuEnabled(bool enabled) { m_menuEnabled = enabled; }
    bool isMenuEnabled() const { return m_menuEnabled; }

    void addArrow(SMBGraphicsLine* line) { m_line = line; }
    SMBGraphicsLine* line() const { return m_line; }
    void setEntry(SMBEntry* entry) { m_entry = entry; }
    SMBEntry* entry() const { return m_entry; }

    // The box in scene coordinates.
    QRectF rect() const;
    // Scales the label about its position so that a view with this
    // transform (scene to viewport) shows it at its own size in pixels:
    // readable at every zoom. The line follows. False when it already was.
    // Called by whoever makes the label or changes the view's zoom, never
    // while painting.
    bool keepScreenSize(const QTransform& viewTransform);
    QString netName() const { return m_netName; }
    double voltage() const { return m_voltage; }
    int current() const { return m_current; }
    // A changed value is written into the bound entry and marks it
    // modified. The box keeps its size; the caller repaints.
    void setVoltage(double voltage);
    void setCurrent(int current);

    // The label font: widths and texts use it alike.
    static QFont labelFont();
    // Baselines of the net name and of the values, in box coordinates
    // (0 at the box's top).
    struct TextLines {
        int nameBaseline;
        int valuesBaseline;
    };
    static TextLines textLines(const QFontMetrics& metrics);
    static QString valuesText(double voltage, int current);
    static QString voltageText(double voltage);
    static QString currentText(int current);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return Type; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QMenu* m_contextMenu = nullptr;
    SMBGraphicsLine* m_line = nullptr;
    QString m_netName;
    double m_voltage = 0.0;
    int m_current = 0;
    QRectF m_box;
    SMBEntry* m_entry = nullptr;
    bool m_menuEnabled = false;
};

#endif
