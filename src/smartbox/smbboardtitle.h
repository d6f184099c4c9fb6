#ifndef NORVANE_SMARTBOX_SMBBOARDTITLE_H
#define NORVANE_SMARTBOX_SMBBOARDTITLE_H

#include "core/norvane.h"

#include <QString>

// The title a SmartBox dialog shows for a set's board key (boardKey): the
// catalog title of a phone or tablet, the file name of a .brd board opened
// here, a name for the ids older versions shared among all tablets or all
// .brd boards, and "Board" with the key for anything else (a file made
// elsewhere): never an empty or another board's title.
QString smbBoardTitle(NorvaneFileId board);

// Remembers the file name of a .brd board's key, for this run and the next
// ones, so that its sets are named after it wherever they are listed.
void smbRememberBoardTitle(NorvaneFileId board, const QString& title);

#endif
