/*
 * Checks and converts values read from SQLite into SMBValue and SMBEntry records. Any value of the
 * wrong storage type or out of range is rejected, instead of letting QVariant coerce it. decodeSet
 * and decodeEntry check every column before they write to out, so a rejected row leaves the record
 * as it was. isValidSet and isValidEntry apply the same bounds to records already in memory.
 * boundedColumn builds a select expression that caps stored text before it is read.
 */
#include "smbrows.h"

#include "smbvalue.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace SMBRows {

namespace {

constexpr qint64 kMaxInt32 = std::numeric_limits<int32_t>::max();
// A .brd board's key takes all of the column's 64 bits.
constexpr qint64 kMaxBoardId = std::numeric_limits<qint64>::max();
constexpr qint64 kMinInt32 = std::numeric_limits<int32_t>::min();

// Only integer and real storage pass: a text "12" or a blob is refused rather than converted.
bool isNumber(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return !v.isNull();
    default:
        return false; // text, blob or NULL
    }
}

bool readInteger(const QVariant& v, qint64 min, qint64 max, qint64* out)
{
    if (!isNumber(v))
        return false;
    qint64 n = 0;
    // 150.0 becomes 150; 150.5, infinities and NaN are refused.
    if (v.userType() == QMetaType::Double) {
        // A whole REAL (150.0) is an integer that went through a NUMERIC column.
        const double d = v.toDouble();
        // 2^63 itself is the double nearest the largest qint64: out of range.
        constexpr double kTwoTo63 = 9223372036854775808.0;
        // double(max) for the largest qint64 rounds up to 2^63, so d > double(max) lets 2^63
        // through. The extra test stops it.
        if (!std::isfinite(d) || d != std::floor(d) || d < double(min) || d > double(max)
            || d >= kTwoTo63)
            return false;
        // d is whole and within range here, so the conversion is exact.
        n = qint64(d);
    } else {
        n = v.toLongLong();
    }
    if (n < min || n > max)
        return false;
    *out = n;
    return true;
}

bool readFinite(const QVariant& v, double* out)
{
    if (!isNumber(v))
        return false;
    const double d = v.toDouble();
    if (!std::isfinite(d))
        return false;
    *out = d;
    return true;
}

bool isText(const QVariant& v)
{
    return v.userType() == QMetaType::QString && !v.isNull();
}

} // namespace

QString boundedColumn(const char* column)
{
    const QString c = QString::fromLatin1(column);
    // Text is cut to kReadTextLimit characters. A blob is cut to one byte, so it is still read as
    // a blob and fails isText. Numbers and NULL pass through untouched.
    return QStringLiteral("CASE typeof(%1) WHEN 'text' THEN substr(%1, 1, %2) "
                          "WHEN 'blob' THEN substr(%1, 1, 1) ELSE %1 END AS %1")
        .arg(c)
        .arg(kReadTextLimit);
}

bool isValidSetId(const QString& id)
{
    // Exactly 40 lowercase hex digits: uppercase letters or any other length are refused.
    if (id.size() != 40)
        return false;
    for (const QChar c : id) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

bool looksNumeric(const QString& id)
{
    int e = -1;
    for (int i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        // Digits with at most one 'e', neither first nor last: "12e3" is true, while "e12", "12e",
        // "1e2e3" and the empty string are false.
        if (c == QLatin1Char('e')) {
            if (e >= 0)
                return false;
            e = i;
        } else if (!c.isDigit()) {
            return false;
        }
    }
    return !id.isEmpty() && e != 0 && e != id.size() - 1;
}

int textLength(const QString& text)
{
    int n = 0;
    for (const QChar c : text) {
        // Counts code points: a surrogate pair counts once, so a character outside the BMP costs
        // one toward kMaxTextLength.
        if (!c.isLowSurrogate())
            ++n;
    }
    return n;
}

Decoded decodeSet(const QVariant& id, const QVariant& boardId, const QVariant& author,
                  const QVariant& description, SMBValue* out)
{
    qint64 board = 0;
    if (!isText(id) || !isValidSetId(id.toString()))
        return Decoded::Invalid;
    if (!readInteger(boardId, kMinBoardId, kMaxBoardId, &board))
        return Decoded::Invalid;
    // A QByteArray variant is a blob even when null, so only a real NULL counts as a missing
    // author. That author then reads as an empty string.
    const bool authorNull = author.isNull() && author.userType() != QMetaType::QByteArray;
    if (!authorNull && !isText(author))
        return Decoded::Invalid;
    if (!isText(description))
        return Decoded::Invalid;
    // Kept apart from Invalid: the row is well formed but its text exceeds kMaxTextLength.
    if (textLength(author.toString()) > kMaxTextLength
        || textLength(description.toString()) > kMaxTextLength)
        return Decoded::TooLong;
    out->id = id.toString();
    out->boardId = NorvaneFileId(board);
    out->author = author.toString();
    out->description = description.toString();
    return Decoded::Ok;
}

Decoded decodeEntry(const QVariant& pinId, const QVariant& x, const QVariant& y,
                    const QVariant& voltage, const QVariant& current, SMBEntry* out)
{
    qint64 pin = 0;
    qint64 amps = 0;
    double px = 0;
    double py = 0;
    double volts = 0;
    // The pin must fall in kMinPinId..int32 max, and x, y and voltage must be finite numbers.
    if (!readInteger(pinId, kMinPinId, kMaxInt32, &pin) || !readFinite(x, &px)
        || !readFinite(y, &py) || !readFinite(voltage, &volts))
        return Decoded::Invalid;
    // NULL is what the layout allows: the program has always read it as 0.
    const bool currentNull = current.isNull() && current.userType() != QMetaType::QByteArray;
    // A current must fit in 32 bits; a NULL current is stored as 0.
    if (!currentNull && !readInteger(current, kMinInt32, kMaxInt32, &amps))
        return Decoded::Invalid;
    out->pinId = int32_t(pin);
    out->x = px;
    out->y = py;
    out->voltage = volts;
    out->current = int32_t(amps);
    // A freshly read entry starts neither removed nor modified.
    out->removed = false;
    out->modified = false;
    return Decoded::Ok;
}

bool isValidEntry(const SMBEntry* entry)
{
    // The current is not checked: an int32_t can hold no value outside the range decodeEntry
    // allows.
    return entry && entry->pinId >= kMinPinId && std::isfinite(entry->x) && std::isfinite(entry->y)
           && std::isfinite(entry->voltage);
}

bool isValidSet(const SMBValue* set, const QString& id)
{
    // Mirrors decodeSet's checks for a set built in memory, and also checks each entry's values.
    if (!set || !isValidSetId(id) || set->boardId < kMinBoardId)
        return false;
    if (textLength(set->author) > kMaxTextLength || textLength(set->description) > kMaxTextLength)
        return false;
    for (const SMBEntry* entry : set->entries) {
        if (!isValidEntry(entry))
            return false;
    }
    return true;
}

} // namespace SMBRows
