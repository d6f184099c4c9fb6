#include "boardgraphicstext.h"

#include "core/boarditem.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPair>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <cmath>

QT_BEGIN_NAMESPACE
// Qt's own dots per inch for fonts, which every QFont takes at creation.
Q_GUI_EXPORT int qt_defaultDpiY();
QT_END_NAMESPACE

namespace {

// Ceilings: a board has a few thousand distinct label sizes and net names;
// beyond these a cache starts over rather than grow without end.
constexpr int FontCacheCeiling = 4096;
constexpr int MeasureCacheCeiling = 65536;

// Fonts and measurements shared by all text items. Owned by the application
// object, so the cached fonts die while Qt's font machinery still exists.
class TextCaches : public QObject
{
public:
    explicit TextCaches(QObject* parent)
        : QObject(parent)
    {
    }
    ~TextCaches() override { s_instance = nullptr; }

    static TextCaches* instance()
    {
        if (!s_instance)
            s_instance = new TextCaches(QCoreApplication::instance());
        return s_instance;
    }

    // Fonts depend on the requested size and weight and on the dpi they are
    // created at; sharing one QFont also shares its resolved font engines.
    QFont font(qreal pointSize, bool bold)
    {
        checkDpi();
        const QPair<double, int> key(pointSize, bold ? 1 : 0);
        auto it = fonts.constFind(key);
        if (it != fonts.constEnd())
            return it.value();
        if (fonts.size() >= FontCacheCeiling)
            fonts.clear();
        QFont f(QStringLiteral("Arial"));
        // Qt ignores sizes that are not above zero (with a warning per call);
        // leave them out here to the same effect, and keep infinities out.
        if (pointSize > 0 && std::isfinite(pointSize))
            f.setPointSizeF(pointSize);
        f.setWeight(bold ? QFont::Bold : QFont::Normal);
        fonts.insert(key, f);
        return f;
    }

    // Keyed by the text; the default font and the dpi are the rest of the
    // key: when either changes the cache starts over.
    QSize measure(const QString& text)
    {
        checkDpi();
        const QFont current;
        if (!current.isCopyOf(defaultFont)) {
            if (!(current == defaultFont) || current.resolve() != defaultFont.resolve()) {
                sizes.clear();
                defaultPointSizeValue = -1;
            }
            defaultFont = current;
        }
        auto it = sizes.constFind(text);
        if (it != sizes.constEnd())
            return it.value();
        if (sizes.size() >= MeasureCacheCeiling)
            sizes.clear();
        const QRect r = QFontMetrics(defaultFont).boundingRect(QRect(), Qt::TextSingleLine, text);
        const QSize s(r.width(), r.height());
        sizes.insert(text, s);
        return s;
    }

    qreal defaultPointSize()
    {
        measure(QString()); // settles the default font and dpi
        if (defaultPointSizeValue < 0) {
            defaultPointSizeValue = defaultFont.pointSizeF();
            if (!(defaultPointSizeValue > 0))
                defaultPointSizeValue = QFontInfo(defaultFont).pointSizeF();
        }
        return defaultPointSizeValue;
    }

private:
    void checkDpi()
    {
        const int d = qt_defaultDpiY();
        if (d != dpi) {
            fonts.clear();
            sizes.clear();
            defaultPointSizeValue = -1;
            dpi = d;
        }
    }

    static TextCaches* s_instance;

    int dpi = -1;
    QHash<QPair<double, int>, QFont> fonts;
    QFont defaultFont;
    QHash<QString, QSize> sizes;
    qreal defaultPointSizeValue = -1;
};

TextCaches* TextCaches::s_instance = nullptr;

} // namespace

MyGraphicsTextItem::MyGraphicsTextItem(BoardItem* item, QGraphicsItem* parent)
    : QGraphicsSimpleTextItem(parent)
    , m_boardItem(item)
{
}

MyGraphicsTextItem::~MyGraphicsTextItem() = default;

void MyGraphicsTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                               QWidget* widget)
{
    const qreal lod =
        QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if (boundingRect().height() * lod < MinReadablePixels)
        return;
    QGraphicsSimpleTextItem::paint(painter, option, widget);
}

QVariant MyGraphicsTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && scene() && m_boardItem) {
        const QPointF p = value.toPointF();
        m_boardItem->x = p.x();
        m_boardItem->y = p.y();
    }
    return QGraphicsSimpleTextItem::itemChange(change, value);
}

BoardGraphicsText::BoardGraphicsText(BoardItem* item, SceneArena* arena)
    : BoardGraphicsText(item, item->w, arena)
{
}

BoardGraphicsText::BoardGraphicsText(BoardItem* item, qreal fontSize, SceneArena* arena)
    : BoardGraphicsItem(item, arena)
    , m_fontSize(fontSize)
{
    setFlag(ItemHasNoContents);
    setZValue(item->attr == BoardItem::ValueMarker ? 13.0 : 5.0);
    hide();
}

void BoardGraphicsText::makeLetters()
{
    BoardItem* item = boardItem();
    m_graphicsText = new MyGraphicsTextItem(item, this);
    m_graphicsText->setFont(
        TextCaches::instance()->font(m_fontSize, item->attr == BoardItem::NotConnected));
    m_graphicsText->setPos(item->x, item->y);
    m_graphicsText->setRotation(item->rotation);

    QString text;
    if (item->attr == BoardItem::ValueMarker) {
        if (item->value == QLatin1String("Inf.") || item->value.size() > 3)
            text = QString(QChar(0x221E));
        else
            text = item->value + QChar(0x2006) + QChar(0x2006);
    } else {
        text = item->value;
    }

    m_graphicsText->setBrush(QBrush(textColor(item), Qt::SolidPattern));
    m_graphicsText->setText(text);
    if (m_flipped)
        m_graphicsText->setTransform(QTransform::fromScale(1, -1));
}

BoardGraphicsText::BoardGraphicsText(std::unique_ptr<BoardItem> label, SceneArena* arena)
    : BoardGraphicsText(label.get(), labelFontSize(label->w), arena)
{
    m_label = std::move(label);
}

qreal BoardGraphicsText::labelFontSize(qreal fitted)
{
    // Every distinct font size is a font engine of its own in Qt's font
    // cache, which walks all its engines as it grows: a board whose labels
    // each had their own size (a crafted file of spread-out parts) made the
    // load quadratic and took gigabytes. Labels share their size per step
    // of 1/32 octave, at most 1.1% off the fitted size, and are kept within
    // sizes a screen can show.
    if (!(fitted > 0) || !std::isfinite(fitted))
        return fitted;
    const qreal clamped = qBound(MinLabelFontSize, fitted, MaxLabelFontSize);
    return std::exp2(std::round(std::log2(clamped) * LabelSizeSteps) / LabelSizeSteps);
}

BoardGraphicsText::~BoardGraphicsText()
{
    // The child points at the record this item may own: let it go first.
    delete m_graphicsText;
    m_graphicsText = nullptr;
}

QRectF BoardGraphicsText::boundingRect() const
{
    // Empty, as the item draws nothing itself, but placed where its letters
    // start: the scene index files every item by this rectangle, and a
    // board's tens of thousands of labels all filed at the origin would make
    // every lookup near it walk all of them.
    const BoardItem* item = boardItem();
    return QRectF(m_graphicsText ? m_graphicsText->pos() : QPointF(item->x, item->y), QSizeF(0, 0));
}

void BoardGraphicsText::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void BoardGraphicsText::hide()
{
    setVisible(false);
}

void BoardGraphicsText::show()
{
    writeLetters();
    setVisible(true);
}

void BoardGraphicsText::showWithoutLetters()
{
    setVisible(true);
}

void BoardGraphicsText::flipLetters()
{
    m_flipped = true;
    if (m_graphicsText)
        m_graphicsText->setTransform(QTransform::fromScale(1, -1));
}

QGraphicsItem* BoardGraphicsText::writeLetters()
{
    if (!m_graphicsText)
        makeLetters();
    return m_graphicsText;
}

QSize BoardGraphicsText::measureDefaultLine(const QString& text)
{
    return TextCaches::instance()->measure(text);
}

qreal BoardGraphicsText::defaultPointSize()
{
    return TextCaches::instance()->defaultPointSize();
}

QColor textColor(BoardItem* item)
{
    switch (static_cast<int32_t>(item->attr)) {
    case BoardItem::NotConnected:
        return Qt::white;
    case BoardItem::NetLabel:
        return Qt::darkGreen;
    default:
        return Qt::black;
    }
}
