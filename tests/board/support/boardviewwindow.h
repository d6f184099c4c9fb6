#ifndef NORVANE_TESTS_BOARD_BOARDVIEWWINDOW_H
#define NORVANE_TESTS_BOARD_BOARDVIEWWINDOW_H

#include "boardfixture.h"
#include "brdwriter.h"

#include "board/boardview.h"
#include "core/catalog.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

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

// A catalog entry whose resource does not exist: Load() then leaves an empty
// board with the entry's id, and the test builds the board from its own
// bytes.
inline NorvaneFile fakeEntry(int id, int pane = 0)
{
    return NorvaneFile(NorvaneFileId(id), 0, pane, QStringLiteral("no_such_board"),
                       QStringLiteral("T"), QString());
}

// Loads elements into view as the built-in board with the given catalog id.
inline void loadAs(BoardView& view, int boardId, const QJsonArray& elements, int pane = 0)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not in the program's resources"));
    view.Load(fakeEntry(boardId, pane));
    view.LoadFromBuffer(BoardFixture::boardFile(elements));
}

// Writes a synthetic .brd board of about the given pins into dir and loads
// it into view.
inline bool loadSyntheticBrd(BoardView& view, const QString& dir, int pins)
{
    const QString path = QDir(dir).filePath(QStringLiteral("board%1.brd").arg(pins));
    return BrdWriter::writeFile(path, BrdWriter::syntheticBoard(pins)) && view.LoadFileBRD(path);
}

#endif
