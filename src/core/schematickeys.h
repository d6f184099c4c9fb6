#ifndef NORVANE_CORE_SCHEMATICKEYS_H
#define NORVANE_CORE_SCHEMATICKEYS_H

#include "core/norvanefile.h"

#include <QString>
#include <QVector>

// Schematic name of the boards 0 to 19; a null string for all others.
QString schematicId(NorvaneFileId id);

// A board's schematic: the suffix of its settings key "cfg_schematic_" and
// the file name looked up in the schematic folder. A catalog phone keeps
// its schematic name where it has one of its own (stored choices stay),
// else takes the stem of its pdfName, else of its resource name; a .brd
// board's key comes from its content key and its file name from its own
// file name. Both are empty where the board can have no schematic (tablets).
QString schematicKey(const NorvaneFile& file);
QString schematicFileName(const NorvaneFile& file);
// One place a board's schematic is looked for: the key of its settings
// entry, and the file name in the schematic folder (empty: none).
struct SchematicName {
    QString key;
    QString fileName;
};
// Where a board's schematic is looked for, its own names first, then those
// older versions used for it: the name two boards with different PDFs
// shared, and the key a .brd file had under its older board key (one of
// `olderBoardKeys`). A choice found there stays until the board has one
// of its own.
QVector<SchematicName> schematicNames(const NorvaneFile& file,
                                      const QVector<NorvaneFileId>& olderBoardKeys = {});
// The settings keys of the schematic folder and of the file chosen for the
// schematic whose key schematicKey() gave.
QString schematicFolderSetting();
QString schematicFileSetting(const QString& schematicKey);

#endif
