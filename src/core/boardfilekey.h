#ifndef NORVANE_CORE_BOARDFILEKEY_H
#define NORVANE_CORE_BOARDFILEKEY_H

class QByteArray;

// Key of the repeating XOR over built-in board files. It only keeps the
// bundled data from being plain zlib; it is not a secret. The board generator
// scrambles with the same table, since the XOR is its own inverse.
namespace Util {
inline constexpr unsigned char bBuxCode[3] = {0x5a, 0xc3, 0x96};

// Descrambles built-in board data in place. The array is detached first, so
// bytes shared with another array or read-only resource memory are never
// written through.
void DecodeByteArray(QByteArray& data);
} // namespace Util

#endif
