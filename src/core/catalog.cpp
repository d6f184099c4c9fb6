/*
 * Keeps the built-in board catalog as one constant list, made during static initialization from a
 * table of rows, and answers lookups on it by id. boardFile() scans the list in order and returns
 * a pointer into it, or the address of the shared kUnknownBoard row on a miss. isKnownBoard() and
 * unknownBoardFile() let callers test against that row by its address, not by its content. Every
 * pointer handed out points into storage that lives for the whole program, so callers may keep it.
 * isMirroredBoard() is a plain range test on the id and reads no row.
 */
#include "catalog.h"

// The catalog is built before main() and never changes afterwards:
// everything here is read-only after start.

namespace {

// Builds the catalog from a local array of aggregate rows, kept in array order. Phone rows carry 0
// in their second field and tablet rows carry 2. All tablet rows share id -1, and the rows of ids
// 25, 26 and 27 come in pairs, so for these an id alone does not pick one row.
QList<NorvaneFile> makeBoardFileList()
{
    // Order matters to lookups: boardFile(27) finds the first row of this table and never the
    // second, and boardFile(-1) finds the first tablet row. Moving rows changes which row of a
    // shared id is found.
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
    // The table has 64 rows (33 phone rows and 31 tablet rows), so this reserve covers every
    // append. Adding rows still works, at the cost of one reallocation.
    QList<NorvaneFile> list;
    list.reserve(64);
    // Each row is copied into the list, because the local array ends with the function.
    for (const NorvaneFile& row : rows)
        list.append(row);
    return list;
}

// Code in another file's static initializer must not use the lookups below, because the order of
// initialization across files is unspecified. Within this file, the list is built before anything
// that follows reads it.
const QList<NorvaneFile> boardFileList = makeBoardFileList();

// A miss in boardFile() gives this row: id -2 is held by no board, so callers
// can tell it apart, and its empty title shows as nothing.
const NorvaneFile kUnknownBoard{NorvaneFileId(-2), -1, -1, QString(), QString(), QString()};

} // namespace

// Returns the address of the list itself, not a copy, so the pointer is never null and never
// dangles.
const QList<NorvaneFile>* BoardFileList()
{
    return &boardFileList;
}

// Does a linear scan that compares ids only. With 64 rows this costs at most 64 comparisons per
// call.
const NorvaneFile* boardFile(NorvaneFileId id)
{
    // The reference binds into the list itself, so &row stays valid for the life of the program.
    for (const NorvaneFile& row : boardFileList) {
        if (row.id == id)
            return &row;
    }
    // Returned instead of null so that callers can read fields at once. Its strings are all null,
    // and its kind and third field are -1.
    return &kUnknownBoard;
}

// Null counts as unknown too, so a pointer from any source may be passed in.
bool isKnownBoard(const NorvaneFile* file)
{
    // Only the address decides: a copy of kUnknownBoard has another address and so counts as
    // known.
    return file && file != &kUnknownBoard;
}

// Gives callers the one empty row to compare with, or to hand on themselves for a miss, so the
// program keeps a single instance of it.
const NorvaneFile* unknownBoardFile()
{
    return &kUnknownBoard;
}

// The range is inclusive: the six rows with ids 19 to 24 are mirrored, while ids 18 and 25 are
// not. Only the id is tested, so any record holding such an id counts, whether it is a catalog row
// or not.
bool isMirroredBoard(NorvaneFileId id)
{
    return id >= 19 && id <= 24;
}
