#ifndef NORVANE_TESTS_APP_SEARCHENTRIES_H
#define NORVANE_TESTS_APP_SEARCHENTRIES_H

#include "app/maintoolbar.h"

// Scene items are only carried through the search model, never used: fake
// addresses keep these tests free of a board scene.
inline BoardGraphicsItem* fakeItem(quintptr n)
{
    return reinterpret_cast<BoardGraphicsItem*>(n * 16);
}

inline ComponentItemModel::Item entry(const QString& name, int32_t type, quintptr item)
{
    ComponentItemModel::Item e;
    e.name = name;
    e.type = type;
    e.item = fakeItem(item);
    return e;
}

#endif
