#ifndef NORVANE_BOARDGEN_BOARDBUILDER_H
#define NORVANE_BOARDGEN_BOARDBUILDER_H

#include <QByteArray>

namespace BoardGen {

struct BoardProfile;

struct GeneratedBoard {
    QByteArray json; // compact JSON array of item objects
    int items = 0;
    int width = 0; // bounding box of the outline, board units
    int height = 0;
};

// Lays out one whole board (both sides) for the profile. Pure function of the
// profile: no clock, no global random state.
GeneratedBoard buildBoard(const BoardProfile& profile);

} // namespace BoardGen

#endif
