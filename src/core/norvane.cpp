/*
 * Holds the built-in board catalog, the interface languages and the program version. From catalog
 * rows it derives distinct board keys and the names under which schematic PDFs are looked up. Rows
 * keep the ids that older code shared: all tablets share one id, and paired phone boards share one
 * per pair. catalogKeys() therefore gives each row its own key on first use, and boardKey(),
 * boardFileByKey() and sharedLegacyBoardKey() map between rows, keys and those old ids. Boards
 * opened from .brd files take keys built from a content digest, in a range tested first.
 * schematicKey(), schematicFileName() and schematicNames() turn a row or such a board into
 * schematic keys and PDF names, and the two setting functions build settings names from them.
 */
#include "norvane.h"

#include <QHash>

// The catalog, the language list and the version are built before main() and
// never change afterwards: everything here is read-only after start.

namespace {

// catalogKeys() numbers pair rows by their position in this list and tablet rows by their order
// among the tablets. Inserting, removing or moving a row therefore shifts those keys.
QList<NorvaneFile> makeBoardFileList()
{
    const NorvaneFile rows[] = {
        {NorvaneFileId(27), 0, 0, QStringLiteral("board_iphone_11_pro_max_coreboard"),
         QStringLiteral("IPhone 11 Pro Max Core Board"), QStringLiteral("")},
        {NorvaneFileId(27), 0, 0, QStringLiteral("board_iphone_11_pro_max_baseband"),
         QStringLiteral("IPhone 11 Pro Max Base Band"), QStringLiteral("")},
        {NorvaneFileId(26), 0, 0, QStringLiteral("board_iphone_11_pro_coreboard"),
         QStringLiteral("IPhone 11 Pro Core Board"), QStringLiteral("")},
        {NorvaneFileId(26), 0, 0, QStringLiteral("board_iphone_11_pro_baseband"),
         QStringLiteral("IPhone 11 Pro Base Band"), QStringLiteral("")},
        {NorvaneFileId(25), 0, 0, QStringLiteral("board_iphone_11_coreboard"),
         QStringLiteral("IPhone 11 Core Board"), QStringLiteral("")},
        {NorvaneFileId(25), 0, 0, QStringLiteral("board_iphone_11_baseband"),
         QStringLiteral("IPhone 11 Base Band"), QStringLiteral("")},
        {NorvaneFileId(23), 0, 0, QStringLiteral("board_iphone_xs_max_rf"),
         QStringLiteral("IPhone XS Max RF"), QStringLiteral("")},
        {NorvaneFileId(22), 0, 0, QStringLiteral("board_iphone_xs_max_baseband"),
         QStringLiteral("IPhone XS Max BaseBand"), QStringLiteral("")},
        {NorvaneFileId(21), 0, 0, QStringLiteral("board_iphone_xs_max_coreboard"),
         QStringLiteral("IPhone XS Max Core"), QStringLiteral("")},
        {NorvaneFileId(20), 0, 0, QStringLiteral("board_iphone_xs_baseband"),
         QStringLiteral("IPhone XS BaseBand"), QStringLiteral("")},
        {NorvaneFileId(19), 0, 0, QStringLiteral("board_iphone_xs_coreboard"),
         QStringLiteral("IPhone XS Core Board"), QStringLiteral("")},
        {NorvaneFileId(24), 0, 0, QStringLiteral("board_iphone_xr"), QStringLiteral("IPhone XR"),
         QStringLiteral("")},
        {NorvaneFileId(18), 0, 0, QStringLiteral("board_iphone_x_coreboard"),
         QStringLiteral("IPhone X Core Board"), QStringLiteral("iphone_x.pdf")},
        {NorvaneFileId(118), 0, 0, QStringLiteral("board_iphone_x_baseband_qcom"),
         QStringLiteral("IPhone X Baseband [Qualcomm]"), QStringLiteral("iphone_x.pdf")},
        {NorvaneFileId(119), 0, 0, QStringLiteral("board_iphone_x_baseband_intel"),
         QStringLiteral("IPhone X Baseband [Intel]"), QStringLiteral("iphone_x.pdf")},
        {NorvaneFileId(116), 0, 0, QStringLiteral("board_iphone_8_plus_qcom"),
         QStringLiteral("IPhone 8 Plus [Qualcomm]"), QStringLiteral("iphone_8.pdf")},
        {NorvaneFileId(16), 0, 0, QStringLiteral("board_iphone_8_plus_intel"),
         QStringLiteral("IPhone 8 Plus [Intel]"), QStringLiteral("iphone_8.pdf")},
        {NorvaneFileId(15), 0, 0, QStringLiteral("board_iphone_8_qcom"),
         QStringLiteral("IPhone 8 [Qualcomm]"), QStringLiteral("iphone_8.pdf")},
        {NorvaneFileId(115), 0, 0, QStringLiteral("board_iphone_8_intel"),
         QStringLiteral("IPhone 8 [Intel]"), QStringLiteral("iphone_8.pdf")},
        {NorvaneFileId(10), 0, 0, QStringLiteral("board_iphone_se"), QStringLiteral("IPhone SE"),
         QStringLiteral("iphone_se.pdf")},
        {NorvaneFileId(14), 0, 0, QStringLiteral("board_iphone_7_plus_qcom"),
         QStringLiteral("IPhone 7 Plus [820-00229-A Qualcomm]"),
         QStringLiteral("iphone_7_plus_820_00229.pdf")},
        {NorvaneFileId(13), 0, 0, QStringLiteral("board_iphone_7_plus_intel"),
         QStringLiteral("IPhone 7 Plus [820-00249-A Intel]"),
         QStringLiteral("iphone_7_plus_820_00249.pdf")},
        {NorvaneFileId(12), 0, 0, QStringLiteral("board_iphone_7_qcom"),
         QStringLiteral("IPhone 7 [Qualcomm]"), QStringLiteral("iphone_7.pdf")},
        {NorvaneFileId(112), 0, 0, QStringLiteral("board_iphone_7_intel"),
         QStringLiteral("IPhone 7 [Intel]"), QStringLiteral("iphone_7.pdf")},
        {NorvaneFileId(9), 0, 0, QStringLiteral("board_iphone_6s_plus"),
         QStringLiteral("IPhone 6S Plus [820-00040-A]"), QStringLiteral("iphone_6s_plus.pdf")},
        {NorvaneFileId(8), 0, 0, QStringLiteral("board_iphone_6s"),
         QStringLiteral("IPhone 6S [820-5507-A]"), QStringLiteral("iphone_6s.pdf")},
        {NorvaneFileId(7), 0, 0, QStringLiteral("board_iphone_6_plus"),
         QStringLiteral("IPhone 6 Plus [820-3675-A]"), QStringLiteral("iphone_6_plus.pdf")},
        {NorvaneFileId(6), 0, 0, QStringLiteral("board_iphone_6"),
         QStringLiteral("IPhone 6 [820-3486-A]"), QStringLiteral("iphone_6.pdf")},
        {NorvaneFileId(4), 0, 0, QStringLiteral("board_iphone_5s"),
         QStringLiteral("IPhone 5S [820-3292]"), QStringLiteral("iphone_5s_820_3292.pdf")},
        {NorvaneFileId(3), 0, 0, QStringLiteral("board_iphone_5c_4g"),
         QStringLiteral("IPhone 5C [820-3581-A 4G]"), QStringLiteral("iphone_5c.pdf")},
        {NorvaneFileId(10001), 0, 0, QStringLiteral("board_iphone_5c_3g"),
         QStringLiteral("IPhone 5C [820-3581-A 3G]"), QStringLiteral("iphone_5c.pdf")},
        {NorvaneFileId(2), 0, 0, QStringLiteral("board_iphone_5"),
         QStringLiteral("IPhone 5 [820-3141-B]"), QStringLiteral("iphone_5.pdf")},
        {NorvaneFileId(0), 0, 0, QStringLiteral("board_iphone_4"),
         QStringLiteral("IPhone 4 [820-2548-B]"), QStringLiteral("iphone_4.pdf")},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_2"), QString::fromUtf8("IPad 2"),
         QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_3"), QString::fromUtf8("IPad 3"),
         QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_4_4g"), QString::fromUtf8("IPad 4 4g"),
         QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_4"), QString::fromUtf8("IPad 4 WiFi"),
         QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_air_1_4g"),
         QString::fromUtf8("IPad Air 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_air_1"),
         QString::fromUtf8("IPad Air WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_air_2_4g"),
         QString::fromUtf8("IPad Air 2 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_air_2"),
         QString::fromUtf8("IPad Air 2 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_air_2019"),
         QString::fromUtf8("IPad Air 2019"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_1_3g"),
         QString::fromUtf8("IPad Mini 3g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_1_wifi"),
         QString::fromUtf8("IPad Mini WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_2_4g"),
         QString::fromUtf8("IPad Mini 2 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_2_baseband"),
         QString::fromUtf8("IPad Mini 2 Baseband"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_3_4g"),
         QString::fromUtf8("IPad Mini 3 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_3_baseband"),
         QString::fromUtf8("IPad Mini 3 Baseband"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_4_4g"),
         QString::fromUtf8("IPad Mini 4 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_4_wifi"),
         QString::fromUtf8("IPad Mini 4 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_5_4g"),
         QString::fromUtf8("IPad Mini 5 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_mini_5_wifi"),
         QString::fromUtf8("IPad Mini 5 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_1_4g"),
         QString::fromUtf8("IPad Pro 9.7\u2033 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_1_9p7_wifi"),
         QString::fromUtf8("IPad Pro 9.7\u2033 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_1_12p9_4g"),
         QString::fromUtf8("IPad Pro 12.9\u2033 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_1_12p9_wifi"),
         QString::fromUtf8("IPad Pro 12.9\u2033 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_2_10p5_baseband"),
         QString::fromUtf8("IPad Pro 2 10.5\u2033 Baseband"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_2_10p5_wifi"),
         QString::fromUtf8("IPad Pro 2 10.5\u2033 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_2_10p5_4g"),
         QString::fromUtf8("IPad Pro 2 10.5\u2033 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_2_12p9_wifi"),
         QString::fromUtf8("IPad Pro 2 12.9\u2033 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_2_12p9_4g"),
         QString::fromUtf8("IPad Pro 2 12.9\u2033 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_3_11_wifi"),
         QString::fromUtf8("IPad Pro 3 11\u2033 WiFi"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_3_11_4g"),
         QString::fromUtf8("IPad Pro 3 11\u2033 4g"), QString()},
        {NorvaneFileId(-1), 2, 0, QStringLiteral("board_ipad_pro_3_12p9_4g"),
         QString::fromUtf8("IPad Pro 3 12.9\u2033 4g"), QString()},
    };
    // The table has exactly 64 rows, so this reserve covers every append.
    QList<NorvaneFile> list;
    list.reserve(64);
    for (const NorvaneFile& row : rows)
        list.append(row);
    return list;
}

// Defined before the empty row, the key tables and the functions of this file, so it is built
// before any of them reads it.
const QList<NorvaneFile> boardFileList = makeBoardFileList();

// A miss in boardFile() gives this row: id -2 is held by no board, so callers
// can tell it apart, and its empty title shows as nothing.
const NorvaneFile kUnknownBoard{NorvaneFileId(-2), -1, -1, QString(), QString(), QString()};

// Schematic names of the boards 0 to 19; a null string marks "none".
const char* const kSchematicNames[20] = {
    "iphone_4",  "iphone_4s", "iphone_5",      nullptr,         "iphone_5s",
    "iphone_5s", "iphone_6",  "iphone_6_plus", "iphone_6s",     "iphone_6s_plus",
    "iphone_se", "iphone_se", "iphone_7",      "iphone_7_plus", "iphone_7_plus",
    "iphone_8",  "iphone_8",  "iphone_x",      nullptr,         "iphone_xs_core_board",
};

} // namespace

// Parsed once at static initialization into the segments 1, 9 and 0. Comparisons then go number by
// number, so 1.10.0 ranks above it.
const QVersionNumber AppVersion = QVersionNumber::fromString(QStringLiteral("1.9.0"));

namespace Norvane {

// Each entry's index equals its position, 0 to 16. Native names that are not ASCII are written as
// escaped code points.
const QVector<Language> kLanguageList = {
    {0, QString::fromUtf8("\u0627\u0644\u0639\u0631\u0628\u064a\u0629"), QStringLiteral("ar")},
    {1, QString::fromUtf8("\u1797\u17b6\u179f\u17b6\u1781\u17d2\u1798\u17c2\u179a"),
     QStringLiteral("km")},
    {2, QStringLiteral("Hrvatski"), QStringLiteral("hr")},
    {3, QStringLiteral("Dansk"), QStringLiteral("da")},
    {4, QStringLiteral("English"), QStringLiteral("en")},
    {5, QStringLiteral("Suomi"), QStringLiteral("fi")},
    {6, QString::fromUtf8("Fran\u00e7ais"), QStringLiteral("fr")},
    {7, QStringLiteral("Deutsch"), QStringLiteral("de")},
    {8, QStringLiteral("Magyar"), QStringLiteral("hu")},
    {9, QStringLiteral("Italiano"), QStringLiteral("it")},
    {10, QString::fromUtf8("Lietuvi\u0173"), QStringLiteral("lt")},
    {11, QString::fromUtf8("Norsk Bokm\u00e5l"), QStringLiteral("nb")},
    {12, QStringLiteral("Polski"), QStringLiteral("pl")},
    {13, QString::fromUtf8("\u0440\u0443\u0441\u0441\u043a\u0438\u0439"), QStringLiteral("ru")},
    {14, QString::fromUtf8("Espa\u00f1ol"), QStringLiteral("es")},
    {15, QString::fromUtf8("Sloven\u0161\u010dina"), QStringLiteral("sl")},
    {16, QString::fromUtf8("Portugu\u00eas do Brasil"), QStringLiteral("pt-BR")},
};

// Returns the vector's address, which is valid for the program's life.
const QVector<Language>* LanguageList()
{
    return &kLanguageList;
}

} // namespace Norvane

const QList<NorvaneFile>* BoardFileList()
{
    return &boardFileList;
}

// The first row with the id wins: for 25, 26 and 27 that is the first row of each pair, and for -1
// the first tablet row. Keys from boardKey() are not ids, and boardFileByKey() resolves those.
const NorvaneFile* boardFile(NorvaneFileId id)
{
    for (const NorvaneFile& row : boardFileList) {
        if (row.id == id)
            return &row;
    }
    return &kUnknownBoard;
}

// Compares addresses only: null and the shared empty row are unknown, and any other pointer is
// known.
bool isKnownBoard(const NorvaneFile* file)
{
    return file && file != &kUnknownBoard;
}

QString schematicId(NorvaneFileId id)
{
    // Compared at full width: a .brd key's low bits are no catalog id.
    if (id < 0 || id >= 20 || !kSchematicNames[id])
        return QString();
    // Only ids 0 to 19 with a non-null entry reach here, so ids 3 and 18 give an empty string.
    // Some neighbouring ids share a name, for example 4 and 5, 10 and 11, 13 and 14, and 15 and
    // 16.
    return QString::fromLatin1(kSchematicNames[id]);
}

namespace {

// Each catalog row's board key, and the row of each key, made once: the
// rows never change.
struct CatalogKeys {
    // Maps each resource name to its key. Names that no row holds are absent, and boardKey() then
    // falls back to the record's id.
    QHash<QString, NorvaneFileId> byResource;
    // Maps each key to its row in boardFileList. The pointers stay valid because the list never
    // changes.
    QHash<qint64, const NorvaneFile*> rowByKey;
};

// A function-local static is built on the first call, and C++ makes that first initialization
// thread-safe. Every later call returns the same tables.
const CatalogKeys& catalogKeys()
{
    static const CatalogKeys keys = [] {
        CatalogKeys k;
        // The first pass counts the phone rows of each id. The second pass can then keep an id
        // held by one row as its key, and give each row of a shared id a key of its own.
        QHash<qint64, int> phonesById;
        for (const NorvaneFile& row : boardFileList) {
            if (row.kind == 0)
                ++phonesById[row.id];
        }
        int index = 0;
        int tablet = 0;
        for (const NorvaneFile& row : boardFileList) {
            NorvaneFileId key = row.id;
            // Tablets are numbered from 0 in list order, so the first tablet row gets
            // kFirstTabletBoardKey and the 31st gets kFirstTabletBoardKey + 30. The tablet test
            // comes first, and tablets are never counted in phonesById.
            if (row.kind == 2)
                key = NorvaneFileId(kFirstTabletBoardKey + tablet++);
            else if (phonesById.value(row.id) > 1)
                key = NorvaneFileId(kFirstPairBoardKey + index);
            // insert replaces the value for a repeated resource name, so each row has its own
            // entry only while names stay distinct, as they are in this table.
            k.byResource.insert(row.resourceName, key);
            k.rowByKey.insert(key, &row);
            // Counts every row, not only pair rows, so a pair key is the row's position in the
            // list.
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
    // The lookup goes by resource name, not id, so two rows sharing an id still get different
    // keys. A unique phone row keeps its id, so 24 stays 24.
    if (it == catalogKeys().byResource.constEnd())
        return file.id;
    return *it;
}

NorvaneFileId brdBoardKey(const QByteArray& contentDigest)
{
    // Reads up to the first 8 digest bytes big-endian, the first byte highest. A 2-byte digest
    // 0x12 0x34 gives bits 0x1234, which shifts to 0x48D. Digests longer than 8 bytes are used
    // only up to their first 8, so digests equal there give the same key.
    quint64 bits = 0;
    for (int i = 0; i < 8 && i < contentDigest.size(); ++i)
        bits = (bits << 8) | quint8(contentDigest.at(i));
    // The top 62 bits, under the range's own bit: never the sign bit.
    return NorvaneFileId(kFirstBrdBoardKey | int64_t(bits >> 2));
}

bool isBrdBoardKey(NorvaneFileId key)
{
    // Every key at or above kFirstBrdBoardKey counts. Any other key range must therefore lie below
    // it, or sharedLegacyBoardKey() and schematicKey() treat its keys as .brd keys.
    return key >= kFirstBrdBoardKey;
}

// Keeps the top 30 bits of the hash as an offset from kFirstLegacyBrdBoardKey, so two hashes equal
// in those bits give the same key.
NorvaneFileId legacyBrdBoardKey(quint64 contentHash)
{
    // The top 30 bits: all of the range, none of the sign bit of 32.
    return NorvaneFileId(kFirstLegacyBrdBoardKey + int64_t(contentHash >> 34));
}

bool isLegacyBrdBoardKey(NorvaneFileId key)
{
    // A half-open range from the first legacy key up to twice that key. schematicNames() uses only
    // the older keys that pass this test.
    return key >= kFirstLegacyBrdBoardKey && key < 2 * kFirstLegacyBrdBoardKey;
}

// Builds a record for a board opened from a .brd file, setting only the id and the title.
// schematicFileName() later derives the PDF name from that title.
NorvaneFile brdBoardFile(NorvaneFileId key, const QString& fileName)
{
    NorvaneFile file;
    file.id = key;
    file.title = fileName;
    return file;
}

// Maps a key back to the id that older code stored. Every .brd key maps to kBrdFileBoardId, and a
// catalog key maps to its row's id: a pair key to 27, 26 or 25, a tablet key to -1, and a unique
// id to itself. Any other key comes back unchanged.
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
    for (const NorvaneFile& row : boardFileList) {
        const NorvaneFileId key = boardKey(row);
        // Collects the rows whose key was split off legacyKey: for 27 the two rows of that id, and
        // for -1 all 31 tablet rows. A unique id such as 24 gives an empty list, because its row's
        // key equals legacyKey.
        if (key != legacyKey && sharedLegacyBoardKey(key) == legacyKey)
            rows.append(&row);
    }
    return rows;
}

const NorvaneFile* boardFileByKey(NorvaneFileId key)
{
    // Uses value() with a default, so a key of no catalog row, .brd keys among them, gives the
    // shared empty row and never null.
    return catalogKeys().rowByKey.value(key, &kUnknownBoard);
}

namespace {

QString withoutSuffix(const QString& name, QLatin1String suffix)
{
    // The match ignores case, so both name.pdf and name.PDF lose the suffix, and a name without
    // the suffix comes back unchanged.
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.left(name.size() - suffix.size())
                                                      : name;
}

QString brdSchematicKey(NorvaneFileId key, int hexDigits)
{
    // Writes lower-case hex, zero-padded to at least hexDigits, and the cast prints the key's bits
    // as unsigned. Current keys use 16 digits and legacy keys 8, so a value 0x48D at width 8 would
    // print as brd_0000048d.
    return QStringLiteral("brd_%1").arg(quint64(key), hexDigits, 16, QLatin1Char('0'));
}

// A schematic name that catalog rows with different PDFs share (the two
// 7 Plus boards) is no board's own any more.
bool namesDifferentPdfs(const QString& name)
{
    // pdf starts null and takes the PDF name of the first matching row, and any later row naming
    // another PDF makes the result true. Ids 13 and 14 share a name but name different PDFs, which
    // gives true; ids 15 and 16 share one PDF, which gives false. Tablet rows are skipped.
    QString pdf;
    for (const NorvaneFile& row : boardFileList) {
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
    // .brd boards are keyed by their whole id in 16 hex digits, and this is tested before the
    // kind, because their records are not catalog rows.
    if (isBrdBoardKey(file.id))
        return brdSchematicKey(file.id, 16);
    // Tablets and the shared empty row, whose kind is -1, have no schematic key.
    if (file.kind != 0)
        return QString();
    const QString named = schematicId(file.id);
    // The catalog name wins unless rows naming different PDFs share it. In that case each row
    // falls back to its own PDF's stem, which is how ids 13 and 14 get separate keys.
    if (!named.isEmpty() && !namesDifferentPdfs(named))
        return named;
    // Rows with ids 20 and above, and ids 3 and 18, get no name from schematicId() and arrive
    // here.
    if (!file.pdfName.isEmpty())
        return withoutSuffix(file.pdfName, QLatin1String(".pdf"));
    // The last fallback, for rows with neither a name nor a PDF, is the resource name without its
    // board_ prefix, so board_abc gives abc.
    QString stem = file.resourceName;
    if (stem.startsWith(QLatin1String("board_")))
        stem.remove(0, 6);
    return stem;
}

QString schematicFileName(const NorvaneFile& file)
{
    // .brd boards take their PDF name from the file title, so panel.BRD becomes panel.pdf. An
    // empty title, or one that is only the suffix, gives an empty name.
    if (isBrdBoardKey(file.id)) {
        const QString stem = withoutSuffix(file.title, QLatin1String(".brd"));
        return stem.isEmpty() ? QString() : stem + QStringLiteral(".pdf");
    }
    const QString key = schematicKey(file);
    // Catalog rows append .pdf to their schematic key, so a key taken from a PDF stem gives back
    // that PDF's name.
    return key.isEmpty() ? QString() : key + QStringLiteral(".pdf");
}

QVector<SchematicName> schematicNames(const NorvaneFile& file,
                                      const QVector<NorvaneFileId>& olderBoardKeys)
{
    QVector<SchematicName> names;
    const QString own = schematicKey(file);
    // An empty own key, as for tablets and the empty row, gives an empty list. Otherwise the own
    // key with its file name comes first.
    if (own.isEmpty())
        return names;
    names.append({own, schematicFileName(file)});
    if (isBrdBoardKey(file.id)) {
        // The folder is searched by the file's name, which has not changed.
        for (const NorvaneFileId older : olderBoardKeys) {
            if (isLegacyBrdBoardKey(older))
                names.append({brdSchematicKey(older, 8), QString()});
        }
        return names;
    }
    // For a catalog row, the shared catalog name follows when it differs from the row's own key,
    // as for ids 13 and 14, so callers get both names.
    const QString shared = schematicId(file.id);
    if (!shared.isEmpty() && shared != own)
        names.append({shared, shared + QStringLiteral(".pdf")});
    return names;
}

QString schematicFolderSetting()
{
    // The settings name of the schematic folder.
    return QStringLiteral("cfg_schematic_folder");
}

QString schematicFileSetting(const QString& schematicKey)
{
    // The settings name for one schematic key, so key abc gives cfg_schematic_abc.
    return QStringLiteral("cfg_schematic_") + schematicKey;
}

// The range is inclusive: ids 19 to 24 are mirrored, and 18 and 25 are not. Any record with such
// an id counts, whether it is a catalog row or not.
bool isMirroredBoard(NorvaneFileId id)
{
    return id >= 19 && id <= 24;
}

QString CurrentPlatform()
{
    // A fixed string: this build reports linux.
    return QStringLiteral("linux");
}
