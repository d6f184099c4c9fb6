#ifndef NORVANE_BOARDGEN_ITEMWRITER_H
#define NORVANE_BOARDGEN_ITEMWRITER_H

#include "core/boarditem.h"

#include <QByteArray>

#include <vector>

namespace BoardGen {

// One JSON item object of a board, with the coordinates already in the form
// the file carries (side-B shapes the viewer does not mirror are mirrored here).
struct Item {
    int type = 0;
    int id = 0;
    int side = 0; // 0 "TopLayer", 1 "BottomLayer"
    int attr = 3;
    int net = 0; // net number; 0: the element belongs to no net
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int rx = 0;
    int ry = 0;
    int rotation = 0;
    bool hasGeometry = true; // outlines and paths carry theirs in "Value"
    bool bothSides = false;
    bool shield = false;
    QByteArray name;
    QByteArray value;
    QByteArray tooltip;
};

// Compact JSON array of the items. `netNames[n]` is the name of net number n.
QByteArray writeItems(const std::vector<Item>& items, const std::vector<QByteArray>& netNames);

} // namespace BoardGen

#endif
