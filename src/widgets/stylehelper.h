#ifndef NORVANE_WIDGETS_STYLEHELPER_H
#define NORVANE_WIDGETS_STYLEHELPER_H

#include <QColor>
#include <QIcon>

class QPainter;
class QPoint;
class QRect;

// Drawing helpers of the side tab bar; static functions only.
class StyleHelper
{
public:
    StyleHelper() = delete;

    static qreal sidebarFontSize();

    // Draws the icon centred in rect with a shadow of the given radius,
    // colour and offset. The shadowed pixmap is kept in QPixmapCache per
    // icon, mode and height.
    static void drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter,
                                   QIcon::Mode iconMode, int radius, const QColor& color,
                                   const QPoint& offset);
};

#endif
