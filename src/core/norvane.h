#ifndef NORVANE_CORE_NORVANE_H
#define NORVANE_CORE_NORVANE_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>
#include <QVersionNumber>

#include <cstdint>

// Id of a catalog board; also the board key SmartBox sets are stored under
// (boardKey), which for a .brd board takes 64 bits, as wide as the store's
// INTEGER column. -1: a board without an id of its own.
enum NorvaneFileId : int64_t {};

// One built-in board of the catalog.
struct NorvaneFile {
    NorvaneFileId id = NorvaneFileId(0);
    int32_t kind = 0; // 0 phone, 2 tablet
    int32_t pane = 0; // accordion pane of its tab
    QString resourceName; // embedded as ":/" + resourceName
    QString title;
    QString pdfName;

    NorvaneFile() = default;
    NorvaneFile(NorvaneFileId id, int32_t kind, int32_t pane, const QString& resourceName,
                const QString& title, const QString& pdfName)
        : id(id)
        , kind(kind)
        , pane(pane)
        , resourceName(resourceName)
        , title(title)
        , pdfName(pdfName)
    {
    }
    NorvaneFile(const NorvaneFile&) = default;
    NorvaneFile& operator=(const NorvaneFile&) = default;
    ~NorvaneFile() = default;
};

namespace Norvane {

struct Language {
    int32_t index = 0;
    QString nativeName;
    QString code;
};

extern const QVector<Language> kLanguageList;
const QVector<Language>* LanguageList();

} // namespace Norvane

Q_DECLARE_METATYPE(NorvaneFile)

extern const QVersionNumber AppVersion;

const QList<NorvaneFile>* BoardFileList();

// The first row whose id equals `id`. An id that no row holds gives a shared
// empty row (id -2, empty title), never null; isKnownBoard() tells it apart.
const NorvaneFile* boardFile(NorvaneFileId id);
bool isKnownBoard(const NorvaneFile* file);

// The id older versions stored the SmartBox sets and the schematic setting
// of every .brd board under. No catalog row uses it.
constexpr NorvaneFileId kBrdFileBoardId = NorvaneFileId(100000);

// Schematic name of the boards 0 to 19; a null string for all others.
QString schematicId(NorvaneFileId id);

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

// Catalog boards whose data draws side B's rings, component outlines and texts
// the right way round only when the viewer mirrors them like the pads.
bool isMirroredBoard(NorvaneFileId id);

QString CurrentPlatform();

#endif
