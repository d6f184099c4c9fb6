/*
 * Derives the names a board's schematic is stored and looked up under. schematicKey() takes the
 * fixed table's name, the PDF or resource stem, or a .brd board's content key; schematicFileName()
 * and schematicNames() build on it, the latter adding names older versions used so earlier choices
 * are still found.
 */
#include "schematickeys.h"

#include "core/boardkeys.h"
#include "core/catalog.h"

namespace {

// Schematic names of the boards 0 to 19; a null string marks "none".
const char* const kSchematicNames[20] = {
    "iphone_4",  "iphone_4s", "iphone_5",      nullptr,         "iphone_5s",
    "iphone_5s", "iphone_6",  "iphone_6_plus", "iphone_6s",     "iphone_6s_plus",
    "iphone_se", "iphone_se", "iphone_7",      "iphone_7_plus", "iphone_7_plus",
    "iphone_8",  "iphone_8",  "iphone_x",      nullptr,         "iphone_xs_core_board",
};

} // namespace

QString schematicId(NorvaneFileId id)
{
    // Compared at full width: a .brd key's low bits are no catalog id.
    if (id < 0 || id >= 20 || !kSchematicNames[id])
        return QString();
    return QString::fromLatin1(kSchematicNames[id]);
}

namespace {

QString withoutSuffix(const QString& name, QLatin1String suffix)
{
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.left(name.size() - suffix.size())
                                                      : name;
}

QString brdSchematicKey(NorvaneFileId key, int hexDigits)
{
    // Zero-padded hex of the key's bits: 1<<62 at 16 digits gives "brd_4000000000000000";
    // 0x40000123 at 8 gives "brd_40000123".
    return QStringLiteral("brd_%1").arg(quint64(key), hexDigits, 16, QLatin1Char('0'));
}

// A schematic name that catalog rows with different PDFs share (the two
// 7 Plus boards) is no board's own any more.
bool namesDifferentPdfs(const QString& name)
{
    // The first phone row with this name sets the reference PDF; any later such row with another
    // PDF makes the name shared.
    QString pdf;
    for (const NorvaneFile& row : *BoardFileList()) {
        if (row.kind != 0 || schematicId(row.id) != name)
            continue;
        if (pdf.isNull())
            pdf = row.pdfName;
        else if (row.pdfName != pdf)
            return true;
    }
    return false;
}

} // namespace

QString schematicKey(const NorvaneFile& file)
{
    // Checked before the kind, so a .brd record's kind does not matter.
    if (isBrdBoardKey(file.id))
        return brdSchematicKey(file.id, 16);
    if (file.kind != 0)
        return QString();
    const QString named = schematicId(file.id);
    if (!named.isEmpty() && !namesDifferentPdfs(named))
        return named;
    // Suffix removed regardless of case: "Board.PDF" gives "Board"; without a PDF, "board_a1"
    // gives "a1".
    if (!file.pdfName.isEmpty())
        return withoutSuffix(file.pdfName, QLatin1String(".pdf"));
    QString stem = file.resourceName;
    if (stem.startsWith(QLatin1String("board_")))
        stem.remove(0, 6);
    return stem;
}

QString schematicFileName(const NorvaneFile& file)
{
    if (isBrdBoardKey(file.id)) {
        // E.g. "logic.BRD" gives "logic.pdf"; a title that is empty or only ".brd" gives a null
        // name.
        const QString stem = withoutSuffix(file.title, QLatin1String(".brd"));
        return stem.isEmpty() ? QString() : stem + QStringLiteral(".pdf");
    }
    const QString key = schematicKey(file);
    return key.isEmpty() ? QString() : key + QStringLiteral(".pdf");
}

QVector<SchematicName> schematicNames(const NorvaneFile& file,
                                      const QVector<NorvaneFileId>& olderBoardKeys)
{
    QVector<SchematicName> names;
    const QString own = schematicKey(file);
    if (own.isEmpty())
        return names;
    names.append({own, schematicFileName(file)});
    if (isBrdBoardKey(file.id)) {
        // The folder is searched by the file's name, which has not changed.
        for (const NorvaneFileId older : olderBoardKeys) {
            // Older keys outside the legacy .brd range add nothing.
            if (isLegacyBrdBoardKey(older))
                names.append({brdSchematicKey(older, 8), QString()});
        }
        return names;
    }
    const QString shared = schematicId(file.id);
    // Added only when schematicKey() set the table's name aside as shared and fell back to another
    // name.
    if (!shared.isEmpty() && shared != own)
        names.append({shared, shared + QStringLiteral(".pdf")});
    return names;
}

QString schematicFolderSetting()
{
    return QStringLiteral("cfg_schematic_folder");
}

QString schematicFileSetting(const QString& schematicKey)
{
    return QStringLiteral("cfg_schematic_") + schematicKey;
}
