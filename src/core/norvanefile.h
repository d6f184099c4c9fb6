#ifndef NORVANE_CORE_NORVANEFILE_H
#define NORVANE_CORE_NORVANEFILE_H

#include <QMetaType>
#include <QString>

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

Q_DECLARE_METATYPE(NorvaneFile)

#endif
