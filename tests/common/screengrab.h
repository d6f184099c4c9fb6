#ifndef NORVANE_TESTS_SCREENGRAB_H
#define NORVANE_TESTS_SCREENGRAB_H

// What the X server shows of a widget, and colour comparison with a
// tolerance for antialiasing and software OpenGL. Header-only so that only
// tests with widgets use it.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace ScreenGrab {

// The widget as composed into its window on screen. For a side view pass
// its viewport: grabFramebuffer() would re-run paintGL(), which a graphics
// view does not use.
inline QImage onScreen(QWidget* widget)
{
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), origin.x(), origin.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace ScreenGrab

#endif
