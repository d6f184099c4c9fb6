#ifndef NORVANE_BOARDGEN_BOARDPROFILE_H
#define NORVANE_BOARDGEN_BOARDPROFILE_H

#include <QString>

#include <cstdint>

namespace BoardGen {

// The board shapes the generator knows, after the device generations.
enum class BoardFamily {
    PhoneLong, // one long board with notches (the older phones)
    PhoneL, // one L-shaped board with cut-outs
    Core, // application-processor half of a stacked board
    Baseband, // modem half of a stacked board, U-shaped
    Rf, // small radio board
    Tablet, // long narrow tablet logic board
    TabletBaseband, // small long modem board of a tablet
};

// Everything the builder needs to know about one catalog row.
struct BoardProfile {
    QString resourceName;
    int32_t boardId = 0;
    int32_t kind = 0;
    BoardFamily family = BoardFamily::PhoneL;
    int targetItems = 0; // JSON items the board should hold
    double era = 0.0; // 0 the oldest design, 1 the newest: smaller parts, finer pitch
    bool cellular = false;
    bool valueMarkers = false; // carries diode-value markers
    bool mirroredSideB = false; // the viewer mirrors side-B rings, rectangles, polygons, texts
    QString partNumber; // "820-3486-A"
    uint64_t seed = 0;
};

// False for a name that is not in the catalog.
bool makeProfile(const QString& resourceName, BoardProfile* profile);

} // namespace BoardGen

#endif
