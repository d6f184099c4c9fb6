#ifndef NORVANE_BOARD_BOARDSEARCHENTRY_H
#define NORVANE_BOARD_BOARDSEARCHENTRY_H

#include <QMetaType>
#include <QString>

#include <cstdint>

class BoardGraphicsItem;

// One entry of a board's search list: a part or a net name and the scene item
// it leads to. The item belongs to the board view's scene and lives until the
// next load.
struct BoardSearchEntry {
    enum Type : int32_t {
        Component = 0,
        Net = 1, // any other value counts as a component
    };

    QString name;
    int32_t type = Component;
    BoardGraphicsItem* item = nullptr;
};

Q_DECLARE_METATYPE(BoardSearchEntry)

#endif
