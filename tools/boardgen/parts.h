#ifndef NORVANE_BOARDGEN_PARTS_H
#define NORVANE_BOARDGEN_PARTS_H

#include "boardprofile.h"

#include "core/boarditem.h"

#include <QByteArray>

#include <vector>

namespace BoardGen {

// Net names of one bus or function; "%1" takes the instance number, "%u" the
// number too but nothing for the first instance ("USB%u_DP": USB_DP, USB1_DP).
using SignalGroup = std::vector<const char*>;

enum class Package {
    BgaDepop, // processor, modem: outer rings and a centre block of balls
    BgaFull, // wafer-level packages: every ball of the grid
    BgaPerimeter, // memory: three outer rings
    Lga, // modules: pads along the edges, ground paddles inside
};

struct IcRole {
    const char* key;
    const char* description;
    Package package;
    int size; // body width at era 0, board units
    int sizeNew; // at era 1
    double aspect; // height / width
    int pitch;
    int pitchNew;
    bool shield;
    bool polygon; // outlined as a polygon with a pin-1 chamfer
    std::vector<const char*> rails;
    std::vector<SignalGroup> groups;
};

struct ConnectorRole {
    const char* key;
    int pins;
    int pinsNew;
    std::vector<const char*> rails;
    std::vector<SignalGroup> groups;
};

// Sides are array indexes here; this keeps their meaning readable.
inline int otherSide(int side)
{
    return side == SideA ? SideB : SideA;
}

// One part of a family's bill of materials: role key and preferred side.
struct FamilyPart {
    const char* role;
    int side;
};

struct PassiveSize {
    const char* code;
    int length;
    int width;
    int pad;
    double weightOld;
    double weightNew;
};

extern const PassiveSize kPassiveSizes[];
extern const int kPassiveSizeCount;
extern const std::vector<const char*> kBoardRails;
extern const SignalGroup kGenericSignals;

const IcRole& icRole(const char* key);
const ConnectorRole& connectorRole(const char* key);
std::vector<FamilyPart> familyIcs(BoardFamily family, bool cellular);
// Besides connector roles: "coax", "battery", "springs".
std::vector<FamilyPart> familyConnectors(BoardFamily family, bool cellular);
double familyAspect(BoardFamily family);

// JEDEC ball name: rows A..Y without I, O, Q, S, X, Z, then AA, AB...
QByteArray ballName(int row, int col);

} // namespace BoardGen

#endif
