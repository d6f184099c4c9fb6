#ifndef NORVANE_SMARTBOX_SMBBOARDTITLE_H
#define NORVANE_SMARTBOX_SMBBOARDTITLE_H

#include "core/norvanefile.h"

#include <QString>

// The title a SmartBox dialog shows for a set's board key (boardKey): the
// catalog title of a phone or tablet, the file name of a .brd board opened
// here (also under the key older versions gave it), a name for the ids older
// versions shared among all tablets, all .brd boards or a core board and its
// base band, and "Board" with the key for anything else (a file made
// elsewhere): never an empty or another board's title.
QString smbBoardTitle(NorvaneFileId board);

// Remembers the file name of a .brd board's key, for this run and the next
// ones, so that its sets are named after it wherever they are listed.
void smbRememberBoardTitle(NorvaneFileId board, const QString& title);

#endif
