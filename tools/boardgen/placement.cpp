/*
 * Puts every kind of part onto the two board sides. Each routine claims its area through findSpot,
 * fits and occupy, so later routines only find room that is still free. Chips, connectors and the
 * battery record an Anchor with side, body, block and resolved rails. placeDecoupling rings those
 * bodies with capacitors, and zoneBlock can hand an anchor back so that small parts and fill
 * passives borrow its rails. Pads worth a reading are collected as marker spots for placeMarkers
 * to label, and fillPassives stops once the item count nears the profile target.
 */
#include "layoutbuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Placement of the parts: chips, shields, connectors, contacts, texts,
// diode-value markers and the passives that fill the rest of the board.

namespace BoardGen {

namespace {

// Returns the eight corners in order around the outline, each corner cut back by chamfer on both
// axes. chamfer must stay at or below half the shorter side or the edges cross. For a 130 square
// at (0,0) with chamfer 35, the top edge runs from (35,0) to (95,0).
std::vector<Point> octagon(const Rect& r, int chamfer)
{
    return {{r.x + chamfer, r.y},
            {r.right() - chamfer, r.y},
            {r.right(), r.y + chamfer},
            {r.right(), r.bottom() - chamfer},
            {r.right() - chamfer, r.bottom()},
            {r.x + chamfer, r.bottom()},
            {r.x, r.bottom() - chamfer},
            {r.x, r.y + chamfer}};
}

} // namespace

// A hole goes through the board, so a candidate must pass fits on both sides and is then occupied
// and drawn on both. The designator takes its block from side 0. After 400 misses in its band a
// hole is left out, so a crowded board can end up with fewer holes.
void LayoutBuilder::placeMountingHoles()
{
    const int count = m_profile.kind == 2 ? 6 : 4;
    const int outer = 150, hole = 75;
    for (int i = 0; i < count; ++i) {
        // Spread along the board: each hole gets its own horizontal band.
        const Rect band{0, m_height * i / count, m_width, m_height / count};
        for (int t = 0; t < 400; ++t) {
            const bool left = m_rng.chance(0.5);
            const int x =
                left ? m_rng.range(0, m_width / 4) : m_rng.range(m_width * 3 / 4, m_width);
            const int y = band.y + m_rng.range(0, band.h);
            const Rect r{x - outer, y - outer, 2 * outer, 2 * outer};
            if (fits(0, r, 30) && fits(1, r, 30)) {
                const int block = zoneBlock(0, x, y);
                const QByteArray comp = designator("ZH", block);
                for (int s = 0; s < 2; ++s) {
                    occupy(s, r);
                    addRing(s, x, y, hole, outer, comp, m_gnd);
                }
                break;
            }
        }
    }
}

// Draws the can as a ground fence of separate 150 by 26 pads with 45 gaps, starting 60 in from
// each end, which matches the 60 chamfer of the outline. Pin numbers run on across all four sides.
// A 1000-wide area gets top segments at offsets 60, 255, 450 and 645, because the next one would
// end at 990, past the 940 limit. Only the fence pads are occupied, so fill passives may still
// land between fence and chip.
void LayoutBuilder::emitShield(int side, const Rect& area, int block)
{
    // Uses the chip's block times 100, e.g. block 7 gives SH700 over U700.
    const QByteArray comp = "SH" + QByteArray::number(block * 100);
    m_shields[side].push_back(area);
    const int t = 26, len = 150, gap = 45;
    int pin = 1;
    auto fence = [&](const Rect& r, int rotation) {
        occupy(side, r);
        addPad(side, TypePad, r, comp, QByteArray::number(pin++), m_gnd, rotation);
    };
    for (int x = area.x + 60; x + len <= area.right() - 60; x += len + gap) {
        fence({x, area.y, len, t}, 180);
        fence({x, area.bottom() - t, len, t}, 180);
    }
    for (int y = area.y + 60; y + len <= area.bottom() - 60; y += len + gap) {
        fence({area.x, y, t, len}, 90);
        fence({area.right() - t, y, t, len}, 90);
    }
    addPolygon(side, octagon(area, 60), comp, "SHIELD CAN");
}

// Returns false without touching the board when no spot is found, so placeIcs can retry on the
// other side; the block number is only taken on success.
bool LayoutBuilder::placeIc(const IcRole& role, int side)
{
    const double e = m_profile.era;
    // Chips are drawn a little larger than life: the boards carry more passives
    // than real ones, and the chips must still stand out among them.
    const int w = static_cast<int>((role.size + (role.sizeNew - role.size) * e) * 1.3) / 10 * 10;
    // As an example, nand at era 0 is 1430 wide and 1430 × 1.3 = 1859 high, floored to 1850.
    const int h = static_cast<int>(w * role.aspect) / 10 * 10;
    // A shielded chip searches for an area with a random 170 to 300 margin on every side; that
    // whole area becomes the can, with the body inset by the margin.
    const int shieldGap = role.shield ? m_rng.range(170, 300) : 0;
    Rect area;
    if (!findSpot(side, w + 2 * shieldGap, h + 2 * shieldGap, &area, 3000))
        return false;
    const Rect body{area.x + shieldGap, area.y + shieldGap, w, h};
    const int block = takeBlock();
    if (role.shield)
        emitShield(side, area, block);
    occupy(side, body);

    Anchor anchor;
    anchor.side = side;
    anchor.body = body;
    anchor.block = block;
    for (const char* r : role.rails)
        anchor.rails.push_back(rail(r));
    const QByteArray comp = "U" + QByteArray::number(block * 100);
    if (role.package == Package::Lga)
        emitLga(side, role, body, comp, anchor);
    else
        emitBalls(side, role, body, comp, anchor);
    if (role.polygon) {
        // The pin-1 chamfer cuts the top-left corner by a twelfth of the shorter side, e.g. 130 on
        // a 1560 body.
        const int c = std::min(w, h) / 12;
        addPolygon(side,
                   {{body.x + c, body.y},
                    {body.right(), body.y},
                    {body.right(), body.bottom()},
                    {body.x, body.bottom()},
                    {body.x, body.y + c}},
                   comp, role.description);
    } else {
        addRectOutline(side, body, comp, w >= h ? 180 : 90);
    }
    m_anchors.push_back(anchor);
    return true;
}

// Sizes the grid by how many pitches fit the body, at least 2×2, and centres it by splitting the
// leftover evenly. Ring is a ball's grid distance from the nearest edge. For a 1560 square at
// pitch 50 there are 31×31 balls, outerRings = max(3, 6) = 6 and innerStart = max(8, 10) = 10.
// BgaDepop therefore drops rings 6 to 9, and BgaPerimeter keeps only rings 0 to 2.
void LayoutBuilder::emitBalls(int side, const IcRole& role, const Rect& body,
                              const QByteArray& comp, Anchor& anchor)
{
    const int pitch =
        static_cast<int>(std::lround(role.pitch + (role.pitchNew - role.pitch) * m_profile.era));
    const int cols = std::max(2, (body.w - pitch) / pitch + 1);
    const int rows = std::max(2, (body.h - pitch) / pitch + 1);
    const int x0 = body.x + (body.w - (cols - 1) * pitch) / 2;
    const int y0 = body.y + (body.h - (rows - 1) * pitch) / 2;
    const int d = pitch * 11 / 20;
    const int n = std::min(cols, rows);
    const int outerRings = std::max(3, n * 22 / 100);
    const int innerStart = std::max(outerRings + 2, n * 34 / 100);
    // current and pos live for the whole chip and go to every nextSignal call, so every ball of
    // the chip shares that state.
    std::vector<int> current;
    size_t pos = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const int ring = std::min(std::min(i, j), std::min(rows - 1 - i, cols - 1 - j));
            const bool centre = ring >= innerStart;
            if (role.package == Package::BgaDepop && ring >= outerRings && !centre)
                continue;
            if (role.package == Package::BgaPerimeter && ring >= 3)
                continue;
            int n = 0;
            const double p = m_rng.uniform();
            // Centre balls of a depop package form a power block: 45% are ground, the rest take
            // one of the chip's first three rails. The min keeps the index inside rails when fewer
            // than three are listed.
            if (role.package == Package::BgaDepop && centre) {
                n = p < 0.45 ? m_gnd
                             : anchor.rails[static_cast<size_t>(
                                 m_rng.range(0, std::min<int>(2, anchor.rails.size() - 1)))];
            } else if (p < 0.03) {
                n = m_nc;
            } else if (p < 0.27) {
                n = m_gnd;
            } else if (p < 0.41) {
                n = m_rng.pick(anchor.rails);
            } else {
                n = nextSignal(role.groups, current, pos, 0.33);
            }
            const int cx = x0 + j * pitch, cy = y0 + i * pitch;
            addPad(side, TypeRoundPad, {cx - d / 2, cy - d / 2, d, d}, comp, ballName(i, j), n, 0);
        }
    }
}

// Land-grid parts: one row of pads along each edge and ground paddles inside.
void LayoutBuilder::emitLga(int side, const IcRole& role, const Rect& body, const QByteArray& comp,
                            Anchor& anchor)
{
    const int pitch =
        static_cast<int>(std::lround(role.pitch + (role.pitchNew - role.pitch) * m_profile.era));
    const int pw = pitch / 2, pl = pitch * 11 / 10;
    std::vector<int> current;
    size_t pos = 0;
    int pin = 1;
    // Uses the same kind of draw as emitBalls, with shares of 4% no-connect, 26% ground, 16% rail
    // and 54% signal.
    auto padNet = [&]() {
        const double p = m_rng.uniform();
        if (p < 0.04)
            return m_nc;
        if (p < 0.30)
            return m_gnd;
        if (p < 0.46)
            return m_rng.pick(anchor.rails);
        return nextSignal(role.groups, current, pos, 0.33);
    };
    // Leaves a pitch of margin at each end of every edge. A 650-wide body at pitch 60 gives (650 -
    // 120) / 60 + 1 = 9 pads, centred by ox at an offset of 85.
    const int nx = (body.w - 2 * pitch) / pitch + 1;
    const int ny = (body.h - 2 * pitch) / pitch + 1;
    const int ox = body.x + (body.w - (nx - 1) * pitch) / 2;
    const int oy = body.y + (body.h - (ny - 1) * pitch) / 2;
    // pin keeps counting through the four loops, so numbering runs once around the body and pin 1
    // is the first pad of the left edge.
    for (int i = 0; i < ny; ++i) // left edge, downwards
        addPad(side, TypePad, {body.x + 8, oy + i * pitch - pw / 2, pl, pw}, comp,
               QByteArray::number(pin++), padNet(), 180);
    for (int i = 0; i < nx; ++i) // bottom edge, rightwards
        addPad(side, TypePad, {ox + i * pitch - pw / 2, body.bottom() - 8 - pl, pw, pl}, comp,
               QByteArray::number(pin++), padNet(), 90);
    for (int i = ny - 1; i >= 0; --i) // right edge, upwards
        addPad(side, TypePad, {body.right() - 8 - pl, oy + i * pitch - pw / 2, pl, pw}, comp,
               QByteArray::number(pin++), padNet(), 180);
    for (int i = nx - 1; i >= 0; --i) // top edge, leftwards
        addPad(side, TypePad, {ox + i * pitch - pw / 2, body.y + 8, pw, pl}, comp,
               QByteArray::number(pin++), padNet(), 90);
    // Ground paddles in a grid inside the pad ring.
    const Rect inner = body.grown(-(pl + 40));
    // Skipped when 60 or less remains inside the pad ring. Cells are about 160 units: an inner
    // width of 438 gives 2 columns of 219, each paddle 199 wide after the 10-unit inset. Paddles
    // are numbered EP1 onward row by row.
    if (inner.w > 60 && inner.h > 60) {
        const int gx = std::max(1, inner.w / 160), gy = std::max(1, inner.h / 160);
        const int cw = inner.w / gx, ch = inner.h / gy;
        for (int i = 0; i < gy; ++i) {
            for (int j = 0; j < gx; ++j) {
                const Rect r{inner.x + j * cw + 10, inner.y + i * ch + 10, cw - 20, ch - 20};
                addPad(side, TypePad, r, comp, "EP" + QByteArray::number(i * gx + j + 1), m_gnd,
                       180);
            }
        }
    }
}

// Tries the family's preferred side, then the other; a chip that fits on neither is dropped
// without notice.
void LayoutBuilder::placeIcs()
{
    for (const FamilyPart& fp : familyIcs(m_profile.family, m_profile.cellular)) {
        const IcRole& role = icRole(fp.role);
        if (!placeIc(role, fp.side))
            placeIc(role, otherSide(fp.side));
    }
}

// Builds two rows of pins, with 70 units of end room on each side for the mechanical anchors and a
// random orientation. The whole body is occupied before the pads are laid inside it.
bool LayoutBuilder::placeConnector(const ConnectorRole& role, int side)
{
    const double e = m_profile.era;
    // The era blend is rounded up to an even count. Display at era 0.5 gives 45, then 46, i.e. 23
    // per row, and at pitch 35 the length is 23 × 35 + 140 = 945.
    const int pins = (static_cast<int>(role.pins + (role.pinsNew - role.pins) * e) + 1) / 2 * 2;
    const int pitch = e < 0.5 ? 40 : 35;
    const int perRow = pins / 2;
    const int length = perRow * pitch + 2 * 70;
    const int width = 180;
    const bool vertical = m_rng.chance(0.5);
    const int w = vertical ? width : length, h = vertical ? length : width;
    Rect body;
    if (!findSpot(side, w, h, &body, 3000))
        return false;
    occupy(side, body);
    const int block = takeBlock();
    const QByteArray comp = "J" + QByteArray::number(block * 100);
    Anchor anchor;
    anchor.side = side;
    anchor.body = body;
    anchor.block = block;
    for (const char* r : role.rails)
        anchor.rails.push_back(rail(r));

    std::vector<int> current;
    size_t pos = 0;
    const int pw = pitch * 11 / 20, pl = 55;
    for (int k = 1; k <= pins; ++k) {
        // Odd pins go to row 0 and even pins to row 1 at the same position, so pins 1 and 2 face
        // each other.
        const int row = (k - 1) % 2, idx = (k - 1) / 2;
        const double p = m_rng.uniform();
        int n;
        // The net draw is 24% ground, 4% no-connect, 14% rail and 58% signal.
        if (p < 0.24)
            n = m_gnd;
        else if (p < 0.28)
            n = m_nc;
        else if (p < 0.42)
            n = m_rng.pick(anchor.rails);
        else
            n = nextSignal(role.groups, current, pos, 0.45);
        const int along = 70 + idx * pitch + (pitch - pw) / 2;
        const int across = row == 0 ? 25 : width - 25 - pl;
        const Rect r = vertical ? Rect{body.x + across, body.y + along, pl, pw}
                                : Rect{body.x + along, body.y + across, pw, pl};
        addPad(side, TypePad, r, comp, QByteArray::number(k), n, vertical ? 180 : 90);
        // Ground pins are not added as marker spots.
        if (n != m_gnd)
            m_markerSpots.push_back({side, r, n});
    }
    // Four mechanical anchors at the ends, on ground.
    for (int a = 0; a < 4; ++a) {
        // S1 and S2 sit at the first end and S3 and S4 at the far end, with the even-indexed
        // anchors along one long side. Each is 70 across by 40 along.
        const int along = a < 2 ? 10 : length - 50;
        const int across = a % 2 == 0 ? 10 : width - 80;
        const Rect r = vertical ? Rect{body.x + across, body.y + along, 70, 40}
                                : Rect{body.x + along, body.y + across, 40, 70};
        addPad(side, TypePad, r, comp, "S" + QByteArray::number(a + 1), m_gnd, vertical ? 180 : 90);
    }
    addRectOutline(side, body, comp, vertical ? 90 : 180);
    m_anchors.push_back(anchor);
    return true;
}

// A coax jack records no Anchor, so it gets no decoupling and lends no rails to nearby fill; its
// block comes from the zone it lands in.
bool LayoutBuilder::placeCoax(int side)
{
    Rect body;
    if (!findSpot(side, 200, 200, &body, 2000))
        return false;
    occupy(side, body);
    const int block = zoneBlock(side, body.cx(), body.cy());
    const QByteArray comp = designator("J", block);
    static const char* const feeds[] = {"ANT_FEED_LB", "ANT_FEED_MB", "ANT_FEED_HB",
                                        "ANT_DIV_LB",  "ANT_DIV_HB",  "ANT_GPS",
                                        "ANT_WLAN_2G", "ANT_WLAN_5G", "ANT_UWB"};
    const QByteArray feed(feeds[m_rng.range(0, 8)]);
    // The net name is one of the feed bases plus a suffix from m_rng.range(0, 3), e.g. ANT_GPS_2.
    const int n = net(feed + '_' + QByteArray::number(m_rng.range(0, 3)));
    const Rect centre{body.cx() - 25, body.y + 20, 50, 60};
    addPad(side, TypePad, centre, comp, "1", n, 180);
    m_markerSpots.push_back({side, centre, n});
    addPad(side, TypePad, {body.x + 10, body.y + 90, 45, 100}, comp, "2", m_gnd, 180);
    addPad(side, TypePad, {body.right() - 55, body.y + 90, 45, 100}, comp, "3", m_gnd, 180);
    addRectOutline(side, body, comp, 180);
    return true;
}

// Unlike chips and connectors there is no retry on the other side: if no 720×320 spot is free, the
// battery is left out.
void LayoutBuilder::placeBattery(int side)
{
    const int w = 720, h = 320;
    Rect body;
    if (!findSpot(side, w, h, &body, 3000))
        return;
    occupy(side, body);
    const int block = takeBlock();
    const QByteArray comp = "J" + QByteArray::number(block * 100);
    // Two large contacts drawn as free paths, two small sense pads between them.
    addPath(side, octagon({body.x + 20, body.y + 30, 260, 260}, 50), comp, "1",
            rail("PP_BATT_VCC"));
    addPath(side, octagon({body.right() - 280, body.y + 30, 260, 260}, 50), comp, "4", m_gnd);
    const Rect swi{body.cx() - 70, body.y + 80, 50, 120};
    const Rect ntc{body.cx() + 20, body.y + 80, 50, 120};
    addPad(side, TypePad, swi, comp, "2", net("BATT_SWI"), 90);
    addPad(side, TypePad, ntc, comp, "3", net("BATT_NTC"), 90);
    m_markerSpots.push_back({side, swi, net("BATT_SWI")});
    m_markerSpots.push_back({side, ntc, net("BATT_NTC")});
    addRectOutline(side, body, comp, 180);
    Anchor anchor;
    anchor.side = side;
    anchor.body = body;
    anchor.block = block;
    // This anchor lets placeDecoupling ring the connector with capacitors on the two battery
    // rails.
    anchor.rails = {rail("PP_BATT_VCC"), rail("PP_VBATT")};
    m_anchors.push_back(anchor);
}

// Antenna spring contacts: octagonal copper drawn as free paths.
void LayoutBuilder::placeSprings(int side, int count)
{
    static const char* const nets[] = {"ANT_FEED_LAT_HB", "ANT_FEED_LAT_LB", "ANT_TUNER_RF1",
                                       "ANT_GND_SPRING",  "NFC_ANT_P",       "NFC_ANT_N"};
    for (int i = 0; i < count; ++i) {
        Rect r;
        // The first failed search ends the call, so the rest of the batch is dropped.
        if (!findSpot(side, 130, 130, &r, 2000))
            return;
        occupy(side, r);
        const QByteArray comp = designator("ZS", zoneBlock(side, r.cx(), r.cy()));
        const char* name = nets[m_rng.range(0, 5)];
        // The ground spring is tied to the board ground net instead of a net of its own.
        const int n = std::strcmp(name, "ANT_GND_SPRING") == 0 ? m_gnd : net(name);
        addPath(side, octagon(r, 35), comp, "1", n);
    }
}

// coax, battery and springs go to their own routines, and every other key goes through
// connectorRole. Coax jacks and role connectors retry on the other side, but the battery and
// springs do not.
void LayoutBuilder::placeConnectors()
{
    for (const FamilyPart& fp : familyConnectors(m_profile.family, m_profile.cellular)) {
        if (std::strcmp(fp.role, "coax") == 0) {
            if (!placeCoax(fp.side))
                placeCoax(otherSide(fp.side));
        } else if (std::strcmp(fp.role, "battery") == 0) {
            placeBattery(fp.side);
        } else if (std::strcmp(fp.role, "springs") == 0) {
            placeSprings(fp.side, 3);
        } else {
            const ConnectorRole& role = connectorRole(fp.role);
            if (!placeConnector(role, fp.side))
                placeConnector(role, otherSide(fp.side));
        }
    }
}

// Small chips, transistors and crystals spread over the board.
void LayoutBuilder::placeSmallParts()
{
    const int pitch = m_profile.era < 0.5 ? 50 : 40;
    // Counts scale with the item target: 4500 items gives 10 ball-grid chips here and 5
    // transistors or crystals below.
    const int chips = m_profile.targetItems / 450;
    // current and pos are shared by all chips and transistors of this routine, so nextSignal state
    // carries across parts.
    std::vector<int> current;
    size_t pos = 0;
    for (int i = 0; i < chips; ++i) {
        const int side = i % 2;
        // Each axis takes 2 to 5 balls, or up to 10 with 30% chance. For example, 4 by 3 at pitch
        // 50 gives a 230 by 180 body, including a 15 margin on each side.
        const int nx = m_rng.range(2, m_rng.chance(0.3) ? 10 : 5),
                  ny = m_rng.range(2, m_rng.chance(0.3) ? 10 : 5);
        const int w = nx * pitch + 30, h = ny * pitch + 30;
        Rect body;
        if (!findSpot(side, w, h, &body, 400))
            continue;
        occupy(side, body);
        const Anchor* zone = nullptr;
        // When zoneBlock sets zone, rail balls use that anchor's rails; otherwise they use the
        // board-wide m_rails.
        const int block = zoneBlock(side, body.cx(), body.cy(), &zone);
        const QByteArray comp = designator("U", block);
        const int d = pitch * 11 / 20;
        for (int r = 0; r < ny; ++r) {
            for (int c = 0; c < nx; ++c) {
                const double p = m_rng.uniform();
                int n;
                if (p < 0.25)
                    n = m_gnd;
                else if (p < 0.45)
                    n = zone && !zone->rails.empty() ? m_rng.pick(zone->rails)
                                                     : m_rng.pick(m_rails);
                else
                    n = nextSignal({}, current, pos, 0.55);
                const int cx = body.x + 15 + pitch / 2 + c * pitch,
                          cy = body.y + 15 + pitch / 2 + r * pitch;
                addPad(side, TypeRoundPad, {cx - d / 2, cy - d / 2, d, d}, comp, ballName(r, c), n,
                       0);
            }
        }
        addRectOutline(side, body, comp, w >= h ? 180 : 90);
    }

    // Three-pad transistors and four-pad crystals.
    const int small = m_profile.targetItems / 900;
    for (int i = 0; i < small; ++i) {
        const int side = i % 2;
        // Every third part, starting with the first, is a 200 by 160 crystal; the others are 120
        // by 110 transistors.
        const bool crystal = i % 3 == 0;
        const int w = crystal ? 200 : 120, h = crystal ? 160 : 110;
        Rect body;
        if (!findSpot(side, w, h, &body, 300))
            continue;
        occupy(side, body);
        const int block = zoneBlock(side, body.cx(), body.cy());
        if (crystal) {
            const QByteArray comp = designator("Y", block);
            // Crystal nets are named after the block, e.g. XTAL_5_IN and XTAL_5_OUT, and sit on
            // the diagonal pins 1 and 3, with ground on 2 and 4.
            const int clk = net("XTAL_" + QByteArray::number(block) + "_IN");
            const int clkOut = net("XTAL_" + QByteArray::number(block) + "_OUT");
            addPad(side, TypePad, {body.x + 10, body.y + 10, 70, 55}, comp, "1", clk, 180);
            addPad(side, TypePad, {body.right() - 80, body.y + 10, 70, 55}, comp, "2", m_gnd, 180);
            addPad(side, TypePad, {body.right() - 80, body.bottom() - 65, 70, 55}, comp, "3",
                   clkOut, 180);
            addPad(side, TypePad, {body.x + 10, body.bottom() - 65, 70, 55}, comp, "4", m_gnd, 180);
            addRectOutline(side, body, comp, 180);
        } else {
            const QByteArray comp = designator("Q", block);
            const int gate = nextSignal({}, current, pos, 0.8);
            addPad(side, TypePad, {body.x + 10, body.bottom() - 45, 35, 35}, comp, "1", gate, 180);
            addPad(side, TypePad, {body.right() - 45, body.bottom() - 45, 35, 35}, comp, "2", m_gnd,
                   180);
            addPad(side, TypePad, {body.cx() - 18, body.y + 10, 35, 35}, comp, "3", seriesNet(gate),
                   180);
            addRectOutline(side, body, comp, 180);
        }
    }
}

void LayoutBuilder::placeTexts()
{
    const int size = 60;
    const QByteArray number = m_profile.partNumber.toLatin1();
    // For a non-negative seed, seed % 9000 + 1000 stays within 1000 to 9999, e.g. seed 12345 gives
    // 051-04345.
    const QByteArray schematic =
        "051-0" + QByteArray::number(static_cast<int>(m_profile.seed % 9000) + 1000);
    // Side 0 gets the part number and REV A, side 1 the schematic number and the part number
    // again.
    const QByteArray texts[2][2] = {{number, "REV A"}, {schematic, number}};
    for (int side = 0; side < 2; ++side) {
        for (const QByteArray& t : texts[side]) {
            // The box gives each character two thirds of the text size, i.e. 40 wide at size 60,
            // and is 90 high; a label with no free spot is skipped.
            const Rect box{0, 0, t.size() * size * 2 / 3, size * 3 / 2};
            Rect r;
            if (findSpot(side, box.w, box.h, &r, 2000)) {
                occupy(side, r);
                addText(side, r, size, t, 3);
            }
        }
    }
}

// Decoupling capacitors in rows along the edges of every major chip.
void LayoutBuilder::placeDecoupling()
{
    // Serves only the anchors already in m_anchors, so parts placed after this call get no
    // capacitors. Each anchor uses one small size on all four edges. Edges 0 and 1 lie above and
    // below the body, 2 and 3 left and right, with the capacitors standing perpendicular to the
    // edge in one or two rows.
    for (const Anchor& a : m_anchors) {
        if (a.rails.empty())
            continue;
        const PassiveSize& size = pickSize(true);
        const int gap = m_rng.range(20, 40);
        // On a 1560-wide body with 0201 parts (width 34), t runs 0, 48, … 1488, which gives 32
        // slots per row.
        const int step = size.width + 14;
        for (int edge = 0; edge < 4; ++edge) {
            const bool horizontalEdge = edge < 2;
            const int rowsOut = m_rng.chance(0.5) ? 2 : 1;
            for (int row = 0; row < rowsOut; ++row) {
                const int offset = gap + row * (size.length + 16);
                const int span = horizontalEdge ? a.body.w : a.body.h;
                for (int t = 0; t + size.width <= span; t += step) {
                    int x, y;
                    if (horizontalEdge) {
                        x = a.body.x + t;
                        y = edge == 0 ? a.body.y - offset - size.length : a.body.bottom() + offset;
                    } else {
                        y = a.body.y + t;
                        x = edge == 2 ? a.body.x - offset - size.length : a.body.right() + offset;
                    }
                    // placePassive rejects slots that overlap earlier parts, so rows may have
                    // gaps. Each capacitor joins a random anchor rail to ground in the anchor's
                    // block.
                    placePassive(a.side, x, y, size, horizontalEdge, 'C', m_rng.pick(a.rails),
                                 m_gnd, a.block);
                }
            }
        }
    }
}

void LayoutBuilder::placeTestPoints()
{
    // There are targetItems / 110 probe pads, e.g. 45 for 5000, on alternating sides. 40% sit on a
    // rail and the rest on a signal, and each one becomes a marker spot.
    const int pads = m_profile.targetItems / 110;
    const int d = m_profile.era < 0.5 ? 90 : 70;
    for (int i = 0; i < pads; ++i) {
        const int side = i % 2;
        Rect r;
        if (!findSpot(side, d, d, &r, 200))
            continue;
        occupy(side, r);
        const int n = m_rng.chance(0.4) ? m_rng.pick(m_rails) : m_rng.pick(m_signals);
        const QByteArray comp = designator("TP", zoneBlock(side, r.cx(), r.cy()));
        addPad(side, TypeRoundPad, r, comp, "1", n, 0);
        m_markerSpots.push_back({side, r, n});
    }
    // Test rings: plated holes a probe can sit in.
    const int rings = m_profile.targetItems / 400;
    for (int i = 0; i < rings; ++i) {
        const int side = i % 2;
        Rect r;
        if (!findSpot(side, 70, 70, &r, 200))
            continue;
        occupy(side, r);
        const int n = m_rng.pick(m_signals);
        addRing(side, r.cx(), r.cy(), 15, 35, designator("TR", zoneBlock(side, r.cx(), r.cy())), n);
    }
}

// Diode-mode readings: one per net, in millivolts, "Inf." for an open line.
void LayoutBuilder::placeMarkers()
{
    if (!m_profile.valueMarkers)
        return;
    // Caches one value per net, so every spot on the same net shows the same reading.
    QHash<int, QByteArray> readings;
    for (const MarkerSpot& spot : m_markerSpots) {
        QByteArray value = readings.value(spot.net);
        if (value.isEmpty()) {
            // No-connect nets always read Inf., and any other net does so with 7% chance.
            // Otherwise ground reads 0 to 899 and every other net 150 to 899.
            if (spot.net == m_nc || m_rng.chance(0.07))
                value = "Inf.";
            else
                value = QByteArray::number(m_rng.range(spot.net == m_gnd ? 0 : 150, 899));
            readings.insert(spot.net, value);
        }
        // The text size is half the pad's shorter side, clamped to 10 to 24; a 50 by 60 pad gives
        // 25, which is clamped to 24.
        const int size = std::clamp(std::min(spot.pad.w, spot.pad.h) / 2, 10, 24);
        addText(spot.side, {spot.pad.x, spot.pad.y, spot.pad.w, spot.pad.h}, size, value, 4);
    }
}

// Makes a roulette draw over era-blended weights, with small zeroing parts longer than 120. At era
// 0 a small pick weighs 0, 0.45 and 0.40, a total of 0.85. A draw of 0.6 gives p = 0.51, which is
// still 0.06 after 0201, so 0402 is returned.
const PassiveSize& LayoutBuilder::pickSize(bool small)
{
    const double e = m_profile.era;
    double weights[kPassiveSizeCount];
    double total = 0;
    for (int i = 0; i < kPassiveSizeCount; ++i) {
        const PassiveSize& s = kPassiveSizes[i];
        weights[i] = s.weightOld + (s.weightNew - s.weightOld) * e;
        if (small && s.length > 120)
            weights[i] = 0;
        total += weights[i];
    }
    double p = m_rng.uniform() * total;
    for (int i = 0; i < kPassiveSizeCount; ++i) {
        p -= weights[i];
        if (p < 0)
            return kPassiveSizes[i];
    }
    // Returned when the subtraction never goes below zero.
    return kPassiveSizes[1];
}

bool LayoutBuilder::placePassive(int side, int x, int y, const PassiveSize& size, bool vertical,
                                 char kind, int netA, int netB, int block)
{
    const int w = vertical ? size.width : size.length;
    const int h = vertical ? size.length : size.width;
    const Rect body{x, y, w, h};
    const Rect courtyard = body.grown(4);
    if (!fits(side, courtyard))
        return false;
    occupy(side, courtyard);
    // Fuses get the prefix FL, and every other kind uses its single letter.
    const char prefix[3] = {kind == 'F' ? 'F' : kind, kind == 'F' ? 'L' : '\0', '\0'};
    const QByteArray comp = designator(prefix, block);
    const int rotation = vertical ? 90 : 180;
    const Rect a = vertical ? Rect{x, y, w, size.pad} : Rect{x, y, size.pad, h};
    const Rect b =
        vertical ? Rect{x, y + h - size.pad, w, size.pad} : Rect{x + w - size.pad, y, size.pad, h};
    addPad(side, TypePad, a, comp, "1", netA, rotation);
    addPad(side, TypePad, b, comp, "2", netB, rotation);
    addRectOutline(side, courtyard, comp, rotation);
    return true;
}

// One passive of the general fill, its kind and nets chosen after the chip
// whose block it sits in.
bool LayoutBuilder::placeFillPassive(int side, int x, int y, const PassiveSize& size, bool vertical)
{
    const Anchor* zone = nullptr;
    const int block = zoneBlock(side, x, y, &zone);
    const std::vector<int>& rails = zone && !zone->rails.empty() ? zone->rails : m_rails;
    const double p = m_rng.uniform();
    char kind;
    int a, b;
    // The kind shares are 58% capacitor, 32% resistor, 4% inductor, 3% fuse and 3% diode. The
    // m_signals.empty() checks fall back to rails while no signals exist.
    if (p < 0.58) {
        kind = 'C';
        a = m_rng.chance(0.88) || m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals);
        b = m_gnd;
    } else if (p < 0.90) {
        kind = 'R';
        a = m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals);
        const double q = m_rng.uniform();
        // A resistor's second pin is 45% a series net of the first, 35% a rail and 20% ground.
        b = q < 0.45 ? seriesNet(a) : q < 0.80 ? m_rng.pick(rails) : m_gnd;
    } else if (p < 0.94) {
        kind = 'L';
        a = lxNet();
        b = m_rng.pick(rails);
    } else if (p < 0.97) {
        kind = 'F';
        a = m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals);
        b = seriesNet(a);
    } else {
        kind = 'D';
        a = m_rng.chance(0.5) ? m_rng.pick(rails)
                              : (m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals));
        b = m_gnd;
    }
    return placePassive(side, x, y, size, vertical, kind, a, b, block);
}

// Arrays of equal passives, aligned in rows and columns as pick-and-place
// boards have them, until the board holds its element count; then a sweep
// over whatever room is left, in shuffled tiles so the last parts do not all
// land at one end of the board.
void LayoutBuilder::fillPassives()
{
    const size_t target = static_cast<size_t>(m_profile.targetItems);
    // full() turns true 3 short of the target: with a target of 5000 it holds from 4998 items on.
    auto full = [&]() { return m_items.size() + 3 > target; };
    int failures = 0;
    // An array that places nothing counts as one failure, and phase one gives up after targetItems
    // / 2 of them.
    const int maxFailures = m_profile.targetItems / 2;
    while (!full() && failures < maxFailures) {
        const int side = m_rng.range(0, 1);
        const PassiveSize& size = pickSize(false);
        const bool vertical = m_rng.chance(0.45);
        const int w = vertical ? size.width : size.length;
        const int h = vertical ? size.length : size.width;
        // The step adds 8 for the courtyard growth in placePassive, kClearance plus 10 of spacing,
        // and a jitter of 0 to 15 in steps of 5.
        const int stepX = w + 8 + kClearance + 10 + m_rng.range(0, 3) * 5;
        const int stepY = h + 8 + kClearance + 10 + m_rng.range(0, 3) * 5;
        const int cols = m_rng.range(1, 8), rows = m_rng.range(1, 5);
        int x0 = m_rng.range(0, m_width - 1), y0 = m_rng.range(0, m_height - 1);
        x0 -= x0 % 10;
        y0 -= y0 % 10;
        int placed = 0;
        for (int r = 0; r < rows && !full(); ++r) {
            for (int c = 0; c < cols && !full(); ++c) {
                if (m_rng.chance(0.08))
                    continue;
                if (placeFillPassive(side, x0 + c * stepX, y0 + r * stepY, size, vertical))
                    ++placed;
            }
        }
        if (placed == 0)
            ++failures;
    }

    const int tile = 400;
    std::vector<Point> tiles;
    for (int side = 0; side < 2; ++side) {
        for (int ty = 0; ty < m_height; ty += tile) {
            for (int tx = 0; tx < m_width; tx += tile)
                tiles.push_back({tx * 2 + side, ty}); // side folded into x
        }
    }
    m_rng.shuffle(tiles);
    for (const Point& t : tiles) {
        if (full())
            break;
        const int side = t.x % 2, tx = t.x / 2;
        const PassiveSize& size = pickSize(true);
        const bool vertical = m_rng.chance(0.45);
        const int stepX = (vertical ? size.width : size.length) + 8 + kClearance + 10;
        const int stepY = (vertical ? size.length : size.width) + 8 + kClearance + 10;
        // Rows advance by half a step and columns by one occupancy cell. The m_occupied lookup
        // skips taken cells before placeFillPassive does the full fit check.
        for (int y = t.y; y < t.y + tile && y < m_height && !full(); y += stepY / 2) {
            for (int x = tx; x < tx + tile && x < m_width && !full(); x += kCell) {
                const size_t cell = static_cast<size_t>(y / kCell) * m_cols + x / kCell;
                if (!m_occupied[side][cell] && placeFillPassive(side, x, y, size, vertical))
                    x += stepX - kCell;
            }
        }
    }
}

} // namespace BoardGen
