#ifndef NORVANE_TESTS_SCREENGRAB_H
#define NORVANE_TESTS_SCREENGRAB_H

// What the X server shows of a widget, and colour comparison with a
// tolerance for antialiasing and software OpenGL. Header-only so that only
// tests with widgets use it.

#include <QAbstractAnimation>
#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ScreenGrab {

// Repaints the widget and returns once the paint has reached the window:
// the window's repaint delivers the paint events and flushes to the screen
// in one step, so when the event loop is back after a paint event of the
// widget or of a child (opaque children may leave the widget itself none),
// a grab shows it. Screenshots wait on this instead of a fixed settling time.
inline bool waitForPaint(QWidget* widget, int timeoutMs = 5000)
{
    class PaintSeen : public QObject
    {
    public:
        explicit PaintSeen(QWidget* widget)
            : m_widget(widget)
        {
        }
        bool seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!m_widget || !watched->isWidgetType())
                return QObject::eventFilter(watched, event);
            auto* target = static_cast<QWidget*>(watched);
            // The window's repaint: once it is handled, whatever was dirty
            // has been painted and flushed (Qt may send no paint event at
            // all when opaque children cover everything).
            if (event->type() == QEvent::UpdateRequest && target == m_widget->window())
                seen = true;
            if (event->type() == QEvent::Paint
                && (target == m_widget || m_widget->isAncestorOf(target)))
                seen = true;
            return QObject::eventFilter(watched, event);
        }

    private:
        QPointer<QWidget> m_widget;
    } watcher(widget);
    QCoreApplication::instance()->installEventFilter(&watcher);
    widget->update();
    const QDeadlineTimer deadline(timeoutMs);
    while (!watcher.seen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::instance()->removeEventFilter(&watcher);
    return watcher.seen;
}

// The widget as composed into its window on screen. For a side view pass
// its viewport: grabFramebuffer() would re-run paintGL(), which a graphics
// view does not use.
inline QImage onScreen(QWidget* widget)
{
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), origin.x(), origin.y(), widget->width(),
                     widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether every animation owned under `root` (a pane sliding open) has
// finished: for QTRY_VERIFY before a screenshot or a click.
inline bool animationsDone(QObject* root)
{
    const QList<QAbstractAnimation*> animations = root->findChildren<QAbstractAnimation*>();
    return std::none_of(animations.begin(), animations.end(), [](QAbstractAnimation* animation) {
        return animation->state() == QAbstractAnimation::Running;
    });
}

// A whole top-level window as the X server shows it.
inline QImage screenOf(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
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
