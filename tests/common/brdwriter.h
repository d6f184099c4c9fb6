#ifndef NORVANE_TESTS_COMMON_BRDWRITER_H
#define NORVANE_TESTS_COMMON_BRDWRITER_H

#include <QByteArray>
#include <QPair>
#include <QString>

// Writes .brd files from readable text, for the reader's tests, its benchmark
// and its fuzz corpus.
namespace BrdWriter {

// The inverse of the reader's decoding: text byte t is stored as
// (NOT t) rotated right by 2. 0, CR and LF are stored as they are. The text
// bytes 0xFF, 0xD7 and 0xCB have no encoding (theirs would be 0, LF and CR,
// which the reader keeps), so they come out as written and decode differently.
QByteArray encode(const QByteArray& text);

// Writes encode(text) to path, replacing the file; false on failure.
bool writeFile(const QString& path, const QByteArray& text);

// Writes bytes unchanged (for files that are not encoded on purpose).
bool writeRawFile(const QString& path, const QByteArray& bytes);

// Decoded text of a plausible board with about pinCount pins: a rectangular
// outline, parts of 2 to 16 pins on both sides (resistors, coils, chips),
// nets shared by a few pins each, ground and unconnected pins, and nails.
// The same count always gives the same text.
QByteArray syntheticBoard(int pinCount);

// Decoded text of a board whose parts are spread out: parts of 2 to 4 pins
// whose pins lie far apart anywhere on a 4,000,000 square, so every part's
// rectangle covers much of the board. No real board looks like this; a
// crafted file does, and loading it must still cost memory in proportion to
// its pins. The same count always gives the same text.
QByteArray spreadOutParts(int pinCount);

// Decoded text of a board where nearly every pin has a net of its own, with
// net names of many lengths.
QByteArray manyNets(int pinCount);

// Decoded text of a board whose padCount pins all lie at one point, (200,
// 200), the middle of a board 400 units square, so that the pads are large
// on screen: parts of 4 pins on side A, each pin on a net shared with one
// other. Every pad there would write a net name and a pin number.
QByteArray stackedPads(int padCount);

// Decoded text of nx by ny copies of a board of tilePins pins
// (syntheticBoard), side by side in one frame; each copy's parts and nets
// get a suffix of their own, as on a panel of boards.
QByteArray tiledBoard(int tilePins, int nx, int ny);

// Two encoded files of the board `text` (decoded) that differ only in a line
// before the first section, which the reader skips, found so that their
// content hashes (BRDFileParser::contentHash) agree in the top 30 bits:
// older versions gave both the same board key. Empty when none was found.
QPair<QByteArray, QByteArray> withOneLegacyBoardKey(const QByteArray& text);

} // namespace BrdWriter

#endif
