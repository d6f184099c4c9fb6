#ifndef NORVANE_CORE_BOARDKEYS_H
#define NORVANE_CORE_BOARDKEYS_H

#include "core/norvanefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The id older versions stored the SmartBox sets and the schematic setting
// of every .brd board under. No catalog row uses it.
constexpr NorvaneFileId kBrdFileBoardId = NorvaneFileId(100000);

// The key a board's SmartBox sets are stored under (the store's board id).
// Catalog ids are shared (every tablet has -1, a core board and the base band
// of one model have one id), so each board gets a key of its own: a phone
// whose id no other row has keeps it, so sets stored before stay with it; a
// phone that shares its id kFirstPairBoardKey plus its place in the catalog;
// a tablet kFirstTabletBoardKey plus its place among the tablets (the catalog
// only ever grows at its end); a .brd board, reported as a record whose id is
// already its key, a key from the file's content (brdBoardKey).
constexpr NorvaneFileId kFirstTabletBoardKey = NorvaneFileId(20000);
constexpr NorvaneFileId kFirstPairBoardKey = NorvaneFileId(30000);
NorvaneFileId boardKey(const NorvaneFile& file);
// A .brd board's key: 62 bits of a SHA-256 digest of the file's bytes, so a
// copy of the file keeps its sets and no other file can be made to share
// them. The range lies above every 32-bit number, so no catalog id, tablet
// or pair key, kBrdFileBoardId or older .brd key is one.
constexpr NorvaneFileId kFirstBrdBoardKey = NorvaneFileId(int64_t(1) << 62);
NorvaneFileId brdBoardKey(const QByteArray& contentDigest);
bool isBrdBoardKey(NorvaneFileId key);
// The key older versions gave a .brd board: 30 bits of a 64-bit hash of the
// file's bytes under a fixed key, which other files can share. Its sets,
// schematic choice and remembered title stay reachable from the file.
constexpr NorvaneFileId kFirstLegacyBrdBoardKey = NorvaneFileId(0x40000000);
NorvaneFileId legacyBrdBoardKey(quint64 contentHash);
bool isLegacyBrdBoardKey(NorvaneFileId key);
// The record the board view reports for a .brd board: its key as id, the
// file's name as title.
NorvaneFile brdBoardFile(NorvaneFileId key, const QString& fileName);
// The key older versions stored this board's sets under, shared with other
// boards: -1 for a tablet, kBrdFileBoardId for a .brd board, the catalog id
// for a phone that shares it; the key itself for every other board.
NorvaneFileId sharedLegacyBoardKey(NorvaneFileId key);
// The catalog rows whose boards list the sets stored under an older shared
// key (sharedLegacyBoardKey), in catalog order; none for any other key.
QList<const NorvaneFile*> boardsSharingLegacyKey(NorvaneFileId legacyKey);
// The catalog row of a board key: phones and tablets by their own key; the
// shared empty row otherwise (a shared id is no board's key).
const NorvaneFile* boardFileByKey(NorvaneFileId key);

#endif
