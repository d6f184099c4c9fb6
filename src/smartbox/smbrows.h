#ifndef NORVANE_SMARTBOX_SMBROWS_H
#define NORVANE_SMARTBOX_SMBROWS_H

#include "core/sceneitemid.h"

#include <QString>
#include <QVariant>

struct SMBValue;
struct SMBEntry;

// Turning rows, as SQLite hands them over, into records and back: what a
// stored value may look like. Pure functions, no database.
namespace SMBRows {

// The create dialog's author and name fields take 32 characters.
constexpr int kMaxTextLength = 32;
// Texts are cut to this many characters inside SQLite, so an outside file
// cannot make us copy a huge text around: one more than the longest valid
// text (the 40-character id) shows that a text was too long.
constexpr int kReadTextLimit = 41;
// Scene item ids start at the side A offset.
constexpr qint64 kMinPinId = SceneItemId::SideAOffset;
// -1 is the id that boards without one of their own share.
constexpr qint64 kMinBoardId = -1;

enum class Decoded {
    Ok,
    Invalid, // a value of the wrong type or out of range
    TooLong, // a text longer than the dialogs allow
};

// A column as the reading statements select it: texts and blobs cut to
// kReadTextLimit characters, everything else as stored.
QString boundedColumn(const char* column);

// 40 lowercase hexadecimal characters.
bool isValidSetId(const QString& id);
// smb_value.id is declared INTEGER: SQLite stores an id that reads as a
// number (digits, or digits around one 'e') as a number there.
bool looksNumeric(const QString& id);
// Characters as the dialogs and SQLite count them (surrogate pairs as one).
int textLength(const QString& text);

// One smb_list row: id, board_id, author, description. NULL author is
// allowed, a NULL name is not.
Decoded decodeSet(const QVariant& id, const QVariant& boardId, const QVariant& author,
                  const QVariant& description, SMBValue* out);
// One smb_value row: pin_id, x, y, voltage, current. A NULL current, which
// the layout allows, reads as 0. Both marks come out false.
Decoded decodeEntry(const QVariant& pinId, const QVariant& x, const QVariant& y,
                    const QVariant& voltage, const QVariant& current, SMBEntry* out);

// What a write accepts: finite numbers, pin ids of the scene, texts the
// dialogs allow, and (for a set) a valid id.
bool isValidEntry(const SMBEntry* entry);
bool isValidSet(const SMBValue* set, const QString& id);

} // namespace SMBRows

#endif
