#ifndef NORVANE_TESTS_BOARD_BOARDVIEWWINDOW_H
#define NORVANE_TESTS_BOARD_BOARDVIEWWINDOW_H

#include "board/boardview.h"

#include <QWidget>

// The window the board view's tests draw in: 1000 by 600, the view filling
// it, shown. The window owns the view; the test deletes the window.
inline BoardView* showBoardViewWindow(QWidget*& window)
{
    window = new QWidget();
    window->resize(1000, 600);
    auto* view = new BoardView(window, true);
    view->setGeometry(0, 0, 1000, 600);
    window->show();
    return view;
}

#endif
