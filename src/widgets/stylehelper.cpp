/*
 * sidebarFontSize returns a fixed point size. drawIconWithShadow builds a pixmap the first time an
 * icon, mode and height are drawn, and keeps it in QPixmapCache. That pixmap has the icon over a
 * blurred shadow in the given colour, with radius pixels of padding on each side. A disabled icon
 * is first turned to grey. Every call, cached or new, draws the pixmap centred on rect.
 */
#include "stylehelper.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPoint>
#include <QRect>
#include <QtWidgets/qtwidgetsglobal.h>

QT_BEGIN_NAMESPACE
// Exported by QtWidgets (the blur behind QGraphicsBlurEffect), not declared
// in a public header.
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                   bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

qreal StyleHelper::sidebarFontSize()
{
    return 7.5;
}

void StyleHelper::drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter,
                                     QIcon::Mode iconMode, int radius, const QColor& color,
                                     const QPoint& offset)
{
    const QString key = QStringLiteral("icon %0 %1 %2")
                            .arg(QString::number(icon.cacheKey()), QString::number(iconMode),
                                 QString::number(rect.height()));
    QPixmap cache;
    if (!QPixmapCache::find(key, &cache)) {
        // The pixmap is always asked for in the Normal mode; the grey look for a disabled icon is
        // made below.
        QPixmap px = icon.pixmap(rect.size(), QIcon::Normal, QIcon::Off);
        if (px.isNull())
            return; // a null icon or an empty rectangle: nothing to draw
        // The padding lets the blur spread past the icon: a 16×16 icon with radius 3 gives a 22×22
        // pixmap.
        cache = QPixmap(px.size() + QSize(radius * 2, radius * 2));
        cache.fill(Qt::transparent);

        QPainter cachePainter(&cache);
        if (iconMode == QIcon::Disabled) {
            QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < im.height(); ++y) {
                auto* scanLine = reinterpret_cast<QRgb*>(im.scanLine(y));
                for (int x = 0; x < im.width(); ++x) {
                    const QRgb pixel = scanLine[x];
                    // The weights add up to 32, and the shift by 5 divides by 32, so white (255,
                    // 255, 255) stays 255.
                    const int intensity =
                        (qRed(pixel) * 11 + qGreen(pixel) * 16 + qBlue(pixel) * 5) >> 5;
                    scanLine[x] = qRgba(intensity, intensity, intensity, qAlpha(pixel));
                }
            }
            px = QPixmap::fromImage(im);
        }

        // The shadow: the icon's alpha, blurred, in the shadow colour.
        QImage tmp(px.size() + QSize(radius * 2, radius * 2 + 1),
                   QImage::Format_ARGB32_Premultiplied);
        tmp.fill(Qt::transparent);
        {
            QPainter tmpPainter(&tmp);
            // Source mode copies the icon's pixels and alpha exactly, with nothing blended into
            // the transparent image.
            tmpPainter.setCompositionMode(QPainter::CompositionMode_Source);
            tmpPainter.drawPixmap(QPoint(radius, radius), px);
        }

        QImage blurred(tmp.size(), QImage::Format_ARGB32_Premultiplied);
        blurred.fill(Qt::transparent);
        {
            QPainter blurPainter(&blurred);
            // With alphaOnly set, only the alpha is blurred into blurred; the colour is put in
            // below.
            qt_blurImage(&blurPainter, tmp, radius, false, true);
        }
        tmp = blurred;

        {
            QPainter tmpPainter(&tmp);
            // SourceIn keeps the blurred alpha and replaces every pixel's colour with color.
            tmpPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tmpPainter.fillRect(tmp.rect(), color);
            // Twice, as the tab bar's shadow strength was tuned with it.
            tmpPainter.fillRect(tmp.rect(), color);
        }

        // tmp is one row taller than the cache, so drawing it into the cache's rectangle scales it
        // to fit.
        cachePainter.drawImage(QRect(0, 0, cache.rect().width(), cache.rect().height()), tmp);
        // The sharp icon goes on top of the shadow, radius pixels in and moved by offset.
        cachePainter.drawPixmap(QPoint(radius + offset.x(), radius + offset.y()), px);
        cachePainter.end();
        QPixmapCache::insert(key, cache);
    }

    // Integer halves, so the icon sits at the same pixel at every size.
    painter->drawPixmap(rect.center().x() - (cache.width() - 1) / 2 - offset.x(),
                        rect.center().y() - (cache.height() - 1) / 2 - offset.y(), cache);
}
