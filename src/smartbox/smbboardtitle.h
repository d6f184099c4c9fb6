#ifndef NORVANE_SMARTBOX_SMBBOARDTITLE_H
#define NORVANE_SMARTBOX_SMBBOARDTITLE_H

#include "core/norvane.h"

#include <QString>

// The title a SmartBox dialog shows for a set's board: the catalog title,
// or, for an id the catalog does not know (a .brd board, a file made
// elsewhere), "Board" and the id, never an empty or wrong title.
QString smbBoardTitle(NorvaneFileId board);

#endif
