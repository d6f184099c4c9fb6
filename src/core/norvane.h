#ifndef NORVANE_CORE_NORVANE_H
#define NORVANE_CORE_NORVANE_H

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>
#include <QVersionNumber>

#include <cstdint>

// Id of a catalog board; also the board id of SmartBox sets and the key of the
// per-board schematic settings. -1: a board without an id of its own.
enum NorvaneFileId : int32_t {};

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
// Catalog ids are shared (every tablet has -1), so each board gets a key of
// its own: a phone its catalog id, so sets stored before stay with it; a
// tablet kFirstTabletBoardKey plus its place among the tablets (the catalog
// only ever grows at its end); a .brd board, reported as a record whose id
// is already its key, a key from the file's content (brdBoardKey).
constexpr NorvaneFileId kFirstTabletBoardKey = NorvaneFileId(20000);
NorvaneFileId boardKey(const NorvaneFile& file);
// A .brd board's key: from a 64-bit hash of the file's bytes, so a copy of
// the file keeps the sets. The range is above every catalog id and tablet
// key, and away from kBrdFileBoardId.
constexpr NorvaneFileId kFirstBrdBoardKey = NorvaneFileId(0x40000000);
NorvaneFileId brdBoardKey(quint64 contentHash);
bool isBrdBoardKey(NorvaneFileId key);
// The record the board view reports for a .brd board: its key as id, the
// file's name as title.
NorvaneFile brdBoardFile(NorvaneFileId key, const QString& fileName);
// The id older versions stored this board's sets under, shared with every
// board of its kind: -1 for a tablet, kBrdFileBoardId for a .brd board; the
// key itself for every other board.
NorvaneFileId sharedLegacyBoardKey(NorvaneFileId key);
// The catalog row of a board key: phones by id (the first row of a shared
// id), tablets by their own key; the shared empty row otherwise.
const NorvaneFile* boardFileByKey(NorvaneFileId key);

// A board's schematic: the suffix of its settings key "cfg_schematic_" and
// the file name looked up in the schematic folder. A catalog phone keeps
// its schematic name where it has one (stored choices stay), else takes the
// stem of its pdfName, else of its resource name; a .brd board's key comes
// from its content key and its file name from its own file name. Both are
// empty where the board can have no schematic (tablets).
QString schematicKey(const NorvaneFile& file);
QString schematicFileName(const NorvaneFile& file);
// The settings keys of the schematic folder and of the file chosen for the
// schematic whose key schematicKey() gave.
QString schematicFolderSetting();
QString schematicFileSetting(const QString& schematicKey);

// Catalog boards whose data draws side B's rings, component outlines and texts
// the right way round only when the viewer mirrors them like the pads.
bool isMirroredBoard(NorvaneFileId id);

QString CurrentPlatform();

#endif
