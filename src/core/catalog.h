#ifndef NORVANE_CORE_CATALOG_H
#define NORVANE_CORE_CATALOG_H

#include "core/norvanefile.h"

#include <QList>

// The built-in boards, in the order their tabs list them.
const QList<NorvaneFile>* BoardFileList();

// The first row whose id equals `id`. An id that no row holds gives a shared
// empty row (id -2, empty title), never null; isKnownBoard() tells it apart.
const NorvaneFile* boardFile(NorvaneFileId id);
bool isKnownBoard(const NorvaneFile* file);

// The shared empty row of the lookups above.
const NorvaneFile* unknownBoardFile();

// Catalog boards whose data draws side B's rings, component outlines and texts
// the right way round only when the viewer mirrors them like the pads.
bool isMirroredBoard(NorvaneFileId id);

#endif
