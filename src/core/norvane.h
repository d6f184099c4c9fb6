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
    int32_t kind = 0;   // 0 phone, 2 tablet
    int32_t pane = 0;   // accordion pane of its tab
    QString resourceName; // embedded as ":/" + resourceName
    QString title;
    QString pdfName;

    NorvaneFile() = default;
    NorvaneFile(NorvaneFileId id, int32_t kind, int32_t pane, const QString& resourceName,
                const QString& title, const QString& pdfName)
        : id(id), kind(kind), pane(pane), resourceName(resourceName), title(title), pdfName(pdfName)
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

// The id of every board opened from a .brd file. No catalog row uses it, so
// the SmartBox sets and the schematic setting of such boards are their own.
constexpr NorvaneFileId kBrdFileBoardId = NorvaneFileId(100000);

// Schematic name of the boards 0 to 19 and of .brd boards; a null string for
// all others.
QString schematicId(NorvaneFileId id);

// Catalog boards whose data draws side B's rings, component outlines and texts
// the right way round only when the viewer mirrors them like the pads.
bool isMirroredBoard(NorvaneFileId id);

QString CurrentPlatform();

#endif
