#include "boardkeys.h"

#include "core/catalog.h"

#include <QHash>

namespace {

// Each catalog row's board key, and the row of each key, made once: the
// rows never change.
struct CatalogKeys {
    QHash<QString, NorvaneFileId> byResource;
    QHash<qint64, const NorvaneFile*> rowByKey;
};

const CatalogKeys& catalogKeys()
{
    static const CatalogKeys keys = [] {
        CatalogKeys k;
        QHash<qint64, int> phonesById;
        for (const NorvaneFile& row : *BoardFileList()) {
            if (row.kind == 0)
                ++phonesById[row.id];
        }
        int index = 0;
        int tablet = 0;
        for (const NorvaneFile& row : *BoardFileList()) {
            NorvaneFileId key = row.id;
            if (row.kind == 2)
                key = NorvaneFileId(kFirstTabletBoardKey + tablet++);
            else if (phonesById.value(row.id) > 1)
                key = NorvaneFileId(kFirstPairBoardKey + index);
            k.byResource.insert(row.resourceName, key);
            k.rowByKey.insert(key, &row);
            ++index;
        }
        return k;
    }();
    return keys;
}

} // namespace

NorvaneFileId boardKey(const NorvaneFile& file)
{
    // A record that is no catalog row (a .brd board's) keys by its id.
    const auto it = catalogKeys().byResource.constFind(file.resourceName);
    if (it == catalogKeys().byResource.constEnd())
        return file.id;
    return *it;
}

NorvaneFileId brdBoardKey(const QByteArray& contentDigest)
{
    quint64 bits = 0;
    for (int i = 0; i < 8 && i < contentDigest.size(); ++i)
        bits = (bits << 8) | quint8(contentDigest.at(i));
    // The top 62 bits, under the range's own bit: never the sign bit.
    return NorvaneFileId(kFirstBrdBoardKey | int64_t(bits >> 2));
}

bool isBrdBoardKey(NorvaneFileId key)
{
    return key >= kFirstBrdBoardKey;
}

NorvaneFileId legacyBrdBoardKey(quint64 contentHash)
{
    // The top 30 bits: all of the range, none of the sign bit of 32.
    return NorvaneFileId(kFirstLegacyBrdBoardKey + int64_t(contentHash >> 34));
}

bool isLegacyBrdBoardKey(NorvaneFileId key)
{
    return key >= kFirstLegacyBrdBoardKey && key < 2 * kFirstLegacyBrdBoardKey;
}

NorvaneFile brdBoardFile(NorvaneFileId key, const QString& fileName)
{
    NorvaneFile file;
    file.id = key;
    file.title = fileName;
    return file;
}

NorvaneFileId sharedLegacyBoardKey(NorvaneFileId key)
{
    if (isBrdBoardKey(key))
        return kBrdFileBoardId;
    const NorvaneFile* row = boardFileByKey(key);
    // A tablet's or a pair's row holds the id its kind shared.
    return isKnownBoard(row) ? row->id : key;
}

QList<const NorvaneFile*> boardsSharingLegacyKey(NorvaneFileId legacyKey)
{
    QList<const NorvaneFile*> rows;
    for (const NorvaneFile& row : *BoardFileList()) {
        const NorvaneFileId key = boardKey(row);
        if (key != legacyKey && sharedLegacyBoardKey(key) == legacyKey)
            rows.append(&row);
    }
    return rows;
}

const NorvaneFile* boardFileByKey(NorvaneFileId key)
{
    return catalogKeys().rowByKey.value(key, unknownBoardFile());
}
