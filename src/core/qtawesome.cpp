/*
 * Draws icons from an icon font embedded in the resources, one glyph per icon chosen by code
 * point. QtAwesome keeps the loaded font's family name and a map of default options; icon() lays a
 * call's options over those defaults and hands them, with the family name of that moment, to an
 * AwesomeIconEngine. The engine paints the glyph scaled, rotated and mirrored as the options say,
 * and caches rendered pixmaps in the process-wide QPixmapCache.
 */
#include "qtawesome.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace {

class AwesomeIconEngine : public QIconEngine
{
public:
    // The key is "qtawesome:" followed by the code point and each option as name=value, joined by
    // ';' in the map's sorted key order, so engines with the same glyph and options share cached
    // pixmaps. Colours keep their alpha, e.g. white gives "color=#ffffffff"; other values go
    // through toString().
    AwesomeIconEngine(const QString& fontName, int character, const QVariantMap& options)
        : m_fontName(fontName)
        , m_character(character)
        , m_options(options)
    {
        // Everything that changes the picture is part of the key.
        QStringList parts;
        parts << QString::number(character);
        for (auto it = options.cbegin(); it != options.cend(); ++it) {
            const QVariant& v = it.value();
            const QString text = v.canConvert<QColor>() && v.userType() == QMetaType::QColor
                                     ? v.value<QColor>().name(QColor::HexArgb)
                                     : v.toString();
            parts << it.key() + QLatin1Char('=') + text;
        }
        m_key = QStringLiteral("qtawesome:") + parts.join(QLatin1Char(';'));
    }

    QIconEngine* clone() const override
    {
        return new AwesomeIconEngine(m_fontName, m_character, m_options);
    }

    QString key() const override { return m_key; }

    // Disabled paints in "color-disabled", Active and Selected in "color-active", Normal in
    // "color"; the state is not consulted.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_options.value(QStringLiteral("color")).value<QColor>();
        if (mode == QIcon::Disabled)
            color = m_options.value(QStringLiteral("color-disabled")).value<QColor>();
        else if (mode == QIcon::Active || mode == QIcon::Selected)
            color = m_options.value(QStringLiteral("color-active")).value<QColor>();

        const double scale = m_options.value(QStringLiteral("scale-factor")).toDouble();
        const int rotate = m_options.value(QStringLiteral("rotate")).toInt();
        const bool flip = m_options.value(QStringLiteral("flip-horizontal")).toBool();

        QFont font(m_fontName);
        // The glyph's pixel height is the rect's height times "scale-factor", at least 1: a 16 px
        // rect at 0.9 gives qRound(14.4) = 14.
        font.setPixelSize(qMax(1, qRound(rect.height() * scale)));
        font.setBold(m_options.value(QStringLiteral("bold")).toBool());

        painter->save();
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setPen(color);
        painter->setFont(font);
        // Transforms act around the rect's centre: the glyph is mirrored first, then rotated by
        // "rotate" degrees; restore() gives the caller its painter back unchanged.
        painter->translate(QRectF(rect).center());
        if (rotate != 0)
            painter->rotate(rotate);
        if (flip)
            painter->scale(-1, 1);
        const QRectF centred(-rect.width() / 2.0, -rect.height() / 2.0, rect.width(),
                             rect.height());
        painter->drawText(centred, Qt::AlignCenter, QString(QChar(m_character)));
        painter->restore();
    }

    // Size, mode and state are added to the engine key, e.g. ":16x16:0:1" for a 16×16 Normal Off
    // pixmap, so each variant is cached apart and a hit skips painting.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString cacheKey = m_key
                                 + QStringLiteral(":%1x%2:%3:%4")
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(int(mode))
                                       .arg(int(state));
        QPixmap pm;
        if (QPixmapCache::find(cacheKey, &pm))
            return pm;
        pm = QPixmap(size);
        pm.fill(Qt::transparent);
        {
            // The painter ends with this block, before the pixmap is cached and returned.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        QPixmapCache::insert(cacheKey, pm);
        return pm;
    }

private:
    QString m_fontName;
    int m_character;
    QVariantMap m_options;
    QString m_key;
};

} // namespace

QtAwesome::QtAwesome(QObject* parent)
    : QObject(parent)
{
    m_defaults.insert(QStringLiteral("color"), QColor(50, 50, 50));
    m_defaults.insert(QStringLiteral("color-disabled"), QColor(70, 70, 70, 60));
    m_defaults.insert(QStringLiteral("color-active"), QColor(10, 10, 10));
    m_defaults.insert(QStringLiteral("scale-factor"), 0.9);
    m_defaults.insert(QStringLiteral("rotate"), 0);
    m_defaults.insert(QStringLiteral("flip-horizontal"), false);
    m_defaults.insert(QStringLiteral("bold"), false);
}

bool QtAwesome::initFontAwesome()
{
    // Shared by every QtAwesome in the process, so the font is added once; while it stays
    // negative, each call tries loading again.
    static int fontId = -1;
    if (fontId < 0) {
        QFile file(QStringLiteral(":/fonts/fontawesome-4.7.0.ttf"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Font Awesome could not be loaded from the resources");
            return false;
        }
        fontId = QFontDatabase::addApplicationFontFromData(file.readAll());
    }
    // On failure the list is empty, so false is returned and m_fontName keeps its earlier value.
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (families.isEmpty())
        return false;
    m_fontName = families.first();
    return true;
}

void QtAwesome::setDefaultOption(const QString& name, const QVariant& value)
{
    m_defaults.insert(name, value);
}

QVariant QtAwesome::defaultOption(const QString& name) const
{
    return m_defaults.value(name);
}

QVariantMap QtAwesome::mergedOptions(const QVariantMap& options) const
{
    QVariantMap merged = m_defaults;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        merged.insert(it.key(), it.value());
    return merged;
}

QIcon QtAwesome::icon(int character, const QVariantMap& options)
{
    // The engine copies the family name now; icons made before a successful initFontAwesome() keep
    // the old one.
    return QIcon(new AwesomeIconEngine(m_fontName, character, mergedOptions(options)));
}

QFont QtAwesome::font(int size) const
{
    QFont font(m_fontName);
    font.setPixelSize(size);
    return font;
}

namespace Util {

QtAwesome* qtAwesome()
{
    // Made on the first call and kept for the run; the load result is not checked, and white
    // replaces the constructor's dark grey as default colour.
    static QtAwesome* awesome = nullptr;
    if (!awesome) {
        awesome = new QtAwesome();
        awesome->initFontAwesome();
        awesome->setDefaultOption(QStringLiteral("color"), QColor(Qt::white));
    }
    return awesome;
}

} // namespace Util
