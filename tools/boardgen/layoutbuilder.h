#ifndef NORVANE_BOARDGEN_LAYOUTBUILDER_H
#define NORVANE_BOARDGEN_LAYOUTBUILDER_H

#include "boardbuilder.h"
#include "boardprofile.h"
#include "itemwriter.h"
#include "outline.h"
#include "parts.h"
#include "prng.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <vector>

namespace BoardGen {

// Board units are 10 micrometres: a 0201 part is 70 units long.
inline constexpr int kCell = 10; // occupancy grid resolution
inline constexpr int kMirror = 99000; // the viewer maps side-B (x, y) to (x + 1, 99000 - y)
inline constexpr int kEdgeMargin = 80; // keep parts this far inside the outline
inline constexpr int kClearance = 12; // between parts

// The JSON "Type" of an item (the reader turns it into a BoardShape).
enum ItemType {
    TypeOutline = 0,
    TypeRect = 1,
    TypePolygon = 2,
    TypePad = 3,
    TypePadAlt = 4, // read like TypePad
    TypeRoundPad = 5,
    TypeRing = 6,
    TypePath = 7,
    TypeRectAlt = 8, // read like TypeRect
    TypeText = 9,
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int right() const { return x + w; }
    int bottom() const { return y + h; }
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
    Rect grown(int d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A placed major part: passives around it take its block number and rails.
struct Anchor {
    int side = 0;
    Rect body;
    int block = 0;
    std::vector<int> rails;
};

struct MarkerSpot {
    int side;
    Rect pad;
    int net;
};

// Lays out one board: the state of both sides while parts are placed, and the
// items written so far.
class LayoutBuilder
{
public:
    explicit LayoutBuilder(const BoardProfile& profile);
    GeneratedBoard run();

private:
    // --- geometry and occupancy
    bool fits(int side, const Rect& r, int clearance = kClearance) const;
    void occupy(int side, const Rect& r);
    bool insideShield(int side, int px, int py) const;
    bool viewerMirrors(int type) const;
    Point toFile(int side, int type, Point p) const;
    Rect rectToFile(int side, int type, const Rect& r) const;
    bool findSpot(int side, int w, int h, Rect* out, int tries);

    // --- nets
    int net(const QByteArray& name);
    int rail(const char* name);
    int seriesNet(int signal);
    int nextSignal(const std::vector<SignalGroup>& groups, std::vector<int>& current, size_t& pos,
                   double reuse);
    int lxNet();

    // --- designators
    QByteArray designator(const char* prefix, int block);
    int zoneBlock(int side, int px, int py, const Anchor** anchor = nullptr) const;
    int takeBlock();

    // --- elements
    Item& add(int type, int side);
    void addPad(int side, int type, const Rect& r, const QByteArray& comp, const QByteArray& pin,
                int net, int rotation);
    void addRectOutline(int side, const Rect& r, const QByteArray& comp, int rotation);
    void addPolygon(int side, const std::vector<Point>& pts, const QByteArray& comp,
                    const char* description);
    void addRing(int side, int cx, int cy, int hole, int outer, const QByteArray& comp, int net);
    void addText(int side, const Rect& box, int size, const QByteArray& text, int attr);
    void addPath(int side, const std::vector<Point>& pts, const QByteArray& comp,
                 const QByteArray& pin, int net);

    // --- parts
    void placeMountingHoles();
    void placeIcs();
    bool placeIc(const IcRole& role, int side);
    void emitBalls(int side, const IcRole& role, const Rect& body, const QByteArray& comp,
                   Anchor& anchor);
    void emitLga(int side, const IcRole& role, const Rect& body, const QByteArray& comp,
                 Anchor& anchor);
    void emitShield(int side, const Rect& area, int block);
    void placeConnectors();
    bool placeConnector(const ConnectorRole& role, int side);
    bool placeCoax(int side);
    void placeBattery(int side);
    void placeSprings(int side, int count);
    void placeSmallParts();
    void placeTexts();
    void placeDecoupling();
    void placeTestPoints();
    void placeMarkers();
    void fillPassives();
    bool placePassive(int side, int x, int y, const PassiveSize& size, bool vertical, char kind,
                      int netA, int netB, int block);
    bool placeFillPassive(int side, int x, int y, const PassiveSize& size, bool vertical);
    const PassiveSize& pickSize(bool small);
    void markBothSides();

    const BoardProfile& m_profile;
    Prng m_rng;
    int m_width = 0;
    int m_height = 0;
    int m_cols = 0;
    int m_rows = 0;
    std::vector<uint8_t> m_occupied[2]; // 1: taken or outside the outline
    std::vector<Rect> m_shields[2];
    std::vector<Anchor> m_anchors;
    std::vector<MarkerSpot> m_markerSpots;
    std::vector<Item> m_items;
    QByteArray m_outline;

    std::vector<QByteArray> m_netNames{QByteArray()};
    QHash<QByteArray, int> m_netIndex;
    std::vector<int> m_signals; // pool of signal nets that later parts join
    std::vector<int> m_rails;
    std::vector<int> m_lx;
    QHash<QByteArray, int> m_groupCounters;
    QHash<QByteArray, int> m_designators;
    std::vector<int> m_freeBlocks;
    int m_gnd = 0;
    int m_nc = 0;
};

} // namespace BoardGen

#endif
