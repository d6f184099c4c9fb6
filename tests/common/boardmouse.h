#ifndef NORVANE_TESTS_BOARDMOUSE_H
#define NORVANE_TESTS_BOARDMOUSE_H

// The mouse on a board side view as a user moves it. Header-only: only
// tests that link the board library use it.

#include "board/boarddrawing.h"
#include "board/boardgraphicsitem.h"

#include <QApplication>
#include <QMouseEvent>

namespace BoardMouse {

inline void send(BoardDrawing* view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    QWidget* target = view->viewport();
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A right drag from the pad's centre to `to` (scene coordinates): how a
// measurement is put on a pad.
inline void rightDrag(BoardDrawing* view, const BoardGraphicsItem* pad, const QPointF& to)
{
    const QPoint start = view->mapFromScene(pad->sceneBoundingRect().center());
    const QPoint end = view->mapFromScene(to);
    send(view, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    send(view, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::RightButton);
    send(view, QEvent::MouseMove, end, Qt::NoButton, Qt::RightButton);
    send(view, QEvent::MouseButtonRelease, end, Qt::RightButton, Qt::NoButton);
}

} // namespace BoardMouse

#endif
