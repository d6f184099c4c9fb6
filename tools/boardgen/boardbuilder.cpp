#include "boardbuilder.h"

#include "boardprofile.h"
#include "itemwriter.h"
#include "outline.h"
#include "parts.h"
#include "prng.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace BoardGen {

namespace {

// Board units are 10 micrometres: a 0201 part is 70 units long.
constexpr int kCell = 10;          // occupancy grid resolution
constexpr int kMirror = 99000;     // the viewer maps side-B (x, y) to (x + 1, 99000 - y)
constexpr int kEdgeMargin = 80;    // keep parts this far inside the outline
constexpr int kClearance = 12;     // between parts

enum ItemType {
    TypeOutline = 0,
    TypeRect = 1,
    TypePolygon = 2,
    TypePad = 3,
    TypeRoundPad = 5,
    TypeRing = 6,
    TypePath = 7,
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

class Builder
{
public:
    explicit Builder(const BoardProfile& profile);
    GeneratedBoard run();

private:
    // --- geometry and occupancy
    bool fits(int side, const Rect& r, int clearance = kClearance) const;
    void occupy(int side, const Rect& r);
    bool insideShield(int side, int px, int py) const;
    bool viewerMirrors(int type) const;
    Point toFile(int side, int type, Point p) const;
    Rect rectToFile(int side, int type, const Rect& r) const;
    bool findSpot(int side, int w, int h, Rect* out, int tries, const Rect* region = nullptr);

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
    void addPad(int side, int type, const Rect& r, const QByteArray& comp, const QByteArray& pin, int net,
                int rotation);
    void addRectOutline(int side, const Rect& r, const QByteArray& comp, int rotation);
    void addPolygon(int side, const std::vector<Point>& pts, const QByteArray& comp, const char* description);
    void addRing(int side, int cx, int cy, int hole, int outer, const QByteArray& comp, int net);
    void addText(int side, const Rect& box, int size, const QByteArray& text, int attr);
    void addPath(int side, const std::vector<Point>& pts, const QByteArray& comp, const QByteArray& pin, int net);

    // --- parts
    void placeMountingHoles();
    void placeIcs();
    bool placeIc(const IcRole& role, int side);
    void emitBalls(int side, const IcRole& role, const Rect& body, const QByteArray& comp, Anchor& anchor);
    void emitLga(int side, const IcRole& role, const Rect& body, const QByteArray& comp, Anchor& anchor);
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
    bool placePassive(int side, int x, int y, const PassiveSize& size, bool vertical, char kind, int netA,
                      int netB, int block);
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

Builder::Builder(const BoardProfile& profile)
    : m_profile(profile)
    , m_rng(profile.seed)
{
    // Board area follows the element count: the mix of passive sizes gives the
    // area one element needs, and the shape's coverage of its bounding box.
    const double perItem = 3300.0 - 1350.0 * profile.era;
    const double fill = 0.60;
    const double sideArea = profile.targetItems * perItem / fill / 2.0;
    const double box = sideArea / Outline::coverage(profile.family);
    const double aspect = familyAspect(profile.family);
    m_width = static_cast<int>(std::sqrt(box * aspect));
    m_height = static_cast<int>(box / m_width);

    Outline outline(profile.family, m_width, m_height, m_rng);
    m_width = outline.width();
    m_height = outline.height();
    m_outline = outline.commands();
    m_cols = m_width / kCell + 1;
    m_rows = m_height / kCell + 1;
    const std::vector<uint8_t> inside = outline.mask(kCell, kEdgeMargin, m_cols, m_rows);
    for (int s = 0; s < 2; ++s) {
        m_occupied[s].resize(inside.size());
        for (size_t i = 0; i < inside.size(); ++i)
            m_occupied[s][i] = inside[i] ? 0 : 1;
    }

    m_gnd = net("GND");
    m_nc = net("NC");
    for (const char* r : kBoardRails)
        m_rails.push_back(net(r));
    for (int b = 10; b < 100; ++b)
        m_freeBlocks.push_back(b);
    m_rng.shuffle(m_freeBlocks);
    m_items.reserve(static_cast<size_t>(profile.targetItems) + 64);
}

// --- geometry -----------------------------------------------------------------

bool Builder::fits(int side, const Rect& r, int clearance) const
{
    const Rect g = r.grown(clearance);
    if (g.x < 0 || g.y < 0 || g.right() > m_width || g.bottom() > m_height)
        return false;
    const int c0 = g.x / kCell, c1 = (g.right() - 1) / kCell;
    const int r0 = g.y / kCell, r1 = (g.bottom() - 1) / kCell;
    if (c1 >= m_cols || r1 >= m_rows)
        return false;
    const std::vector<uint8_t>& cells = m_occupied[side];
    for (int row = r0; row <= r1; ++row) {
        const uint8_t* line = cells.data() + static_cast<size_t>(row) * m_cols;
        for (int col = c0; col <= c1; ++col) {
            if (line[col])
                return false;
        }
    }
    return true;
}

void Builder::occupy(int side, const Rect& r)
{
    const int c0 = std::max(0, r.x / kCell), c1 = std::min(m_cols - 1, (r.right() - 1) / kCell);
    const int r0 = std::max(0, r.y / kCell), r1 = std::min(m_rows - 1, (r.bottom() - 1) / kCell);
    for (int row = r0; row <= r1; ++row) {
        uint8_t* line = m_occupied[side].data() + static_cast<size_t>(row) * m_cols;
        std::fill(line + c0, line + c1 + 1, uint8_t(1));
    }
}

bool Builder::insideShield(int side, int px, int py) const
{
    for (const Rect& s : m_shields[side]) {
        if (s.contains(px, py))
            return true;
    }
    return false;
}

// Which side-B shapes the viewer mirrors itself: pads and the board outline
// always, rings, rectangles, polygons and texts only on the mirrored boards,
// paths never. Everything it leaves alone is written mirrored already, so the
// two kinds line up on screen.
bool Builder::viewerMirrors(int type) const
{
    switch (type) {
    case TypeOutline:
    case TypePad:
    case 4:
    case TypeRoundPad:
        return true;
    case TypeRect:
    case TypePolygon:
    case TypeRing:
    case 8:
    case TypeText:
        return m_profile.mirroredSideB;
    default:
        return false;
    }
}

Point Builder::toFile(int side, int type, Point p) const
{
    if (side == 1 && !viewerMirrors(type))
        return {p.x + 1, kMirror - p.y};
    return p;
}

Rect Builder::rectToFile(int side, int type, const Rect& r) const
{
    if (side == 1 && !viewerMirrors(type))
        return {r.x + 1, kMirror - r.y - r.h, r.w, r.h};
    return r;
}

bool Builder::findSpot(int side, int w, int h, Rect* out, int tries, const Rect* region)
{
    const Rect area = region ? *region : Rect{0, 0, m_width, m_height};
    for (int i = 0; i < tries; ++i) {
        const int x = area.x + m_rng.range(0, std::max(0, area.w - w));
        const int y = area.y + m_rng.range(0, std::max(0, area.h - h));
        const Rect r{x - x % 5, y - y % 5, w, h};
        if (fits(side, r)) {
            *out = r;
            return true;
        }
    }
    return false;
}

// --- nets ---------------------------------------------------------------------

int Builder::net(const QByteArray& name)
{
    const auto it = m_netIndex.constFind(name);
    if (it != m_netIndex.constEnd())
        return it.value();
    const int n = static_cast<int>(m_netNames.size());
    m_netNames.push_back(name);
    m_netIndex.insert(name, n);
    return n;
}

int Builder::rail(const char* name)
{
    const int before = static_cast<int>(m_netNames.size());
    const int n = net(QByteArray(name));
    if (n >= before)
        m_rails.push_back(n);
    return n;
}

// The net behind a series resistor: "I2C0_AP_SCL" becomes "I2C0_AP_SCL_R".
int Builder::seriesNet(int signal)
{
    const QByteArray& name = m_netNames[static_cast<size_t>(signal)];
    if (name.endsWith("_R"))
        return signal;
    return net(name + "_R");
}

// How many instances of a family a board has: a handful of buses of a kind,
// more single control lines, GPIOs by the hundred.
int instanceLimit(const SignalGroup& g)
{
    if (&g == &kGenericSignals)
        return 100000;
    if (QByteArray(g.front()).contains("GPIO"))
        return 160;
    return g.size() > 1 ? 6 : 16;
}

int Builder::nextSignal(const std::vector<SignalGroup>& groups, std::vector<int>& current, size_t& pos,
                        double reuse)
{
    if (m_signals.size() > 24 && m_rng.chance(reuse))
        return m_rng.pick(m_signals);
    if (pos >= current.size() || groups.empty()) {
        current.clear();
        pos = 0;
        // A family of this part that still has instances left, else the
        // board's other signals, else generic GPIOs.
        const SignalGroup* group = nullptr;
        const int n = static_cast<int>(groups.size());
        const int start = n > 0 ? m_rng.range(0, n - 1) : 0;
        for (int k = 0; k < n && !group; ++k) {
            const SignalGroup& g = groups[static_cast<size_t>((start + k) % n)];
            if (m_groupCounters.value(QByteArray(g.front()), 0) < instanceLimit(g))
                group = &g;
        }
        if (!group) {
            if (m_signals.size() > 24)
                return m_rng.pick(m_signals);
            group = &kGenericSignals;
        }
        const QByteArray key(group->front());
        const int index = m_groupCounters.value(key, 0);
        m_groupCounters.insert(key, index + 1);
        for (const char* tmpl : *group) {
            QByteArray name(tmpl);
            name.replace("%u", index == 0 ? QByteArray() : QByteArray::number(index));
            name.replace("%1", QByteArray::number(index));
            const int before = static_cast<int>(m_netNames.size());
            const int net = this->net(name);
            if (net >= before)
                m_signals.push_back(net);
            current.push_back(net);
        }
    }
    return current[pos++];
}

int Builder::lxNet()
{
    if (m_lx.size() < 14 && (m_lx.empty() || m_rng.chance(0.3))) {
        const int k = static_cast<int>(m_lx.size());
        m_lx.push_back(net("PMU_BUCK" + QByteArray::number(k / 2) + "_LX" + QByteArray::number(k % 2)));
    }
    return m_rng.pick(m_lx);
}

// --- designators --------------------------------------------------------------

// Reference designators follow the block of the board they sit in, like the
// real ones: the capacitors around U2700 are C27xx.
QByteArray Builder::designator(const char* prefix, int block)
{
    QByteArray key(prefix);
    key += QByteArray::number(block);
    int n = m_designators.value(key, 0) + 1;
    if (n > 999) // a crowded block spills into the next one
        return designator(prefix, (block + 7) % 90 + 10);
    m_designators.insert(key, n);
    const int number = n <= 99 ? block * 100 + n : block * 1000 + n;
    return QByteArray(prefix) + QByteArray::number(number);
}

int Builder::zoneBlock(int side, int px, int py, const Anchor** anchor) const
{
    const Anchor* best = nullptr;
    long long bestD = 0;
    for (const Anchor& a : m_anchors) {
        if (a.side != side)
            continue;
        const long long dx = a.body.cx() - px, dy = a.body.cy() - py;
        const long long d = dx * dx + dy * dy;
        if (!best || d < bestD) {
            best = &a;
            bestD = d;
        }
    }
    if (anchor)
        *anchor = best;
    return best ? best->block : 90 + side;
}

int Builder::takeBlock()
{
    if (m_freeBlocks.empty())
        return m_rng.range(10, 99);
    const int b = m_freeBlocks.back();
    m_freeBlocks.pop_back();
    return b;
}

// --- elements -----------------------------------------------------------------

Item& Builder::add(int type, int side)
{
    m_items.emplace_back();
    Item& it = m_items.back();
    it.type = type;
    it.side = side;
    it.attr = 3;
    return it;
}

void Builder::addPad(int side, int type, const Rect& r, const QByteArray& comp, const QByteArray& pin, int n,
                     int rotation)
{
    Item& it = add(type, side);
    it.attr = n == m_gnd ? 1 : n == m_nc ? 2 : 3;
    it.net = n;
    it.name = comp + '-' + pin;
    it.value = it.name;
    it.tooltip = comp + "<br>------<br>Pin No: " + pin + "<br>Net Name: " + m_netNames[static_cast<size_t>(n)];
    const Rect f = rectToFile(side, type, r);
    it.x = f.x;
    it.y = f.y;
    it.w = f.w;
    it.h = f.h;
    it.rotation = rotation;
    it.shield = insideShield(side, r.cx(), r.cy());
}

void Builder::addRectOutline(int side, const Rect& r, const QByteArray& comp, int rotation)
{
    Item& it = add(TypeRect, side);
    it.name = comp;
    it.tooltip = comp; // one line: the viewer writes it into the outline as its label
    const Rect f = rectToFile(side, TypeRect, r);
    it.x = f.x;
    it.y = f.y;
    it.w = f.w;
    it.h = f.h;
    it.rotation = rotation;
}

void Builder::addPolygon(int side, const std::vector<Point>& pts, const QByteArray& comp, const char* description)
{
    Item& it = add(TypePolygon, side);
    it.name = comp;
    it.tooltip = comp + "<br>------<br>" + description;
    it.hasGeometry = false;
    for (const Point& p : pts) {
        const Point f = toFile(side, TypePolygon, p);
        it.value += '[' + QByteArray::number(f.x) + ',' + QByteArray::number(f.y) + ']';
    }
}

void Builder::addRing(int side, int cx, int cy, int hole, int outer, const QByteArray& comp, int n)
{
    Item& it = add(TypeRing, side);
    it.attr = n == m_gnd ? 1 : n == m_nc ? 2 : 3;
    it.net = n;
    it.name = comp + "-1";
    it.tooltip = comp + "<br>------<br>Pin No: 1<br>Net Name: " + m_netNames[static_cast<size_t>(n)];
    const Point f = toFile(side, TypeRing, {cx, cy});
    it.x = f.x;
    it.y = f.y;
    it.w = it.h = hole;
    it.rx = it.ry = outer;
    it.shield = insideShield(side, cx, cy);
}

// A text is anchored at the top-left corner of its box as the viewer shows it;
// on side B that is the mirror of the box's bottom-left corner.
void Builder::addText(int side, const Rect& box, int size, const QByteArray& text, int attr)
{
    Item& it = add(TypeText, side);
    it.attr = attr;
    it.value = text;
    const Point anchor = side == 0 ? Point{box.x, box.y} : Point{box.x, box.bottom()};
    const Point f = toFile(side, TypeText, anchor);
    it.x = f.x;
    it.y = f.y;
    it.w = size;
}

void Builder::addPath(int side, const std::vector<Point>& pts, const QByteArray& comp, const QByteArray& pin, int n)
{
    Item& it = add(TypePath, side);
    it.attr = n == m_gnd ? 1 : n == m_nc ? 2 : 3;
    it.net = n;
    it.name = comp + '-' + pin;
    it.tooltip = comp + "<br>------<br>Pin No: " + pin + "<br>Net Name: " + m_netNames[static_cast<size_t>(n)];
    it.hasGeometry = false;
    int sx = 0, sy = 0;
    for (size_t i = 0; i <= pts.size(); ++i) {
        const Point f = toFile(side, TypePath, pts[i % pts.size()]);
        it.value += (i == 0 ? "[move," : "[line,") + QByteArray::number(f.x) + ',' + QByteArray::number(f.y) + ']';
        sx += pts[i % pts.size()].x;
        sy += pts[i % pts.size()].y;
    }
    it.shield = insideShield(side, sx / static_cast<int>(pts.size() + 1), sy / static_cast<int>(pts.size() + 1));
}

std::vector<Point> octagon(const Rect& r, int chamfer)
{
    return {{r.x + chamfer, r.y}, {r.right() - chamfer, r.y}, {r.right(), r.y + chamfer},
            {r.right(), r.bottom() - chamfer}, {r.right() - chamfer, r.bottom()}, {r.x + chamfer, r.bottom()},
            {r.x, r.bottom() - chamfer}, {r.x, r.y + chamfer}};
}

// --- parts --------------------------------------------------------------------

void Builder::placeMountingHoles()
{
    const int count = m_profile.kind == 2 ? 6 : 4;
    const int outer = 150, hole = 75;
    for (int i = 0; i < count; ++i) {
        // Spread along the board: each hole gets its own horizontal band.
        const Rect band{0, m_height * i / count, m_width, m_height / count};
        for (int t = 0; t < 400; ++t) {
            const bool left = m_rng.chance(0.5);
            const int x = left ? m_rng.range(0, m_width / 4) : m_rng.range(m_width * 3 / 4, m_width);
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

void Builder::emitShield(int side, const Rect& area, int block)
{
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

bool Builder::placeIc(const IcRole& role, int side)
{
    const double e = m_profile.era;
    // Chips are drawn a little larger than life: the boards carry more passives
    // than real ones, and the chips must still stand out among them.
    const int w = static_cast<int>((role.size + (role.sizeNew - role.size) * e) * 1.3) / 10 * 10;
    const int h = static_cast<int>(w * role.aspect) / 10 * 10;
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
        const int c = std::min(w, h) / 12;
        addPolygon(side,
                   {{body.x + c, body.y}, {body.right(), body.y}, {body.right(), body.bottom()},
                    {body.x, body.bottom()}, {body.x, body.y + c}},
                   comp, role.description);
    } else {
        addRectOutline(side, body, comp, w >= h ? 180 : 90);
    }
    m_anchors.push_back(anchor);
    return true;
}

void Builder::emitBalls(int side, const IcRole& role, const Rect& body, const QByteArray& comp, Anchor& anchor)
{
    const int pitch = static_cast<int>(std::lround(role.pitch + (role.pitchNew - role.pitch) * m_profile.era));
    const int cols = std::max(2, (body.w - pitch) / pitch + 1);
    const int rows = std::max(2, (body.h - pitch) / pitch + 1);
    const int x0 = body.x + (body.w - (cols - 1) * pitch) / 2;
    const int y0 = body.y + (body.h - (rows - 1) * pitch) / 2;
    const int d = pitch * 11 / 20;
    const int n = std::min(cols, rows);
    const int outerRings = std::max(3, n * 22 / 100);
    const int innerStart = std::max(outerRings + 2, n * 34 / 100);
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
            if (role.package == Package::BgaDepop && centre) {
                n = p < 0.45 ? m_gnd : anchor.rails[static_cast<size_t>(m_rng.range(0, std::min<int>(2, anchor.rails.size() - 1)))];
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
void Builder::emitLga(int side, const IcRole& role, const Rect& body, const QByteArray& comp, Anchor& anchor)
{
    const int pitch = static_cast<int>(std::lround(role.pitch + (role.pitchNew - role.pitch) * m_profile.era));
    const int pw = pitch / 2, pl = pitch * 11 / 10;
    std::vector<int> current;
    size_t pos = 0;
    int pin = 1;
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
    const int nx = (body.w - 2 * pitch) / pitch + 1;
    const int ny = (body.h - 2 * pitch) / pitch + 1;
    const int ox = body.x + (body.w - (nx - 1) * pitch) / 2;
    const int oy = body.y + (body.h - (ny - 1) * pitch) / 2;
    for (int i = 0; i < ny; ++i) // left edge, downwards
        addPad(side, TypePad, {body.x + 8, oy + i * pitch - pw / 2, pl, pw}, comp, QByteArray::number(pin++),
               padNet(), 180);
    for (int i = 0; i < nx; ++i) // bottom edge, rightwards
        addPad(side, TypePad, {ox + i * pitch - pw / 2, body.bottom() - 8 - pl, pw, pl}, comp,
               QByteArray::number(pin++), padNet(), 90);
    for (int i = ny - 1; i >= 0; --i) // right edge, upwards
        addPad(side, TypePad, {body.right() - 8 - pl, oy + i * pitch - pw / 2, pl, pw}, comp,
               QByteArray::number(pin++), padNet(), 180);
    for (int i = nx - 1; i >= 0; --i) // top edge, leftwards
        addPad(side, TypePad, {ox + i * pitch - pw / 2, body.y + 8, pw, pl}, comp, QByteArray::number(pin++),
               padNet(), 90);
    // Ground paddles in a grid inside the pad ring.
    const Rect inner = body.grown(-(pl + 40));
    if (inner.w > 60 && inner.h > 60) {
        const int gx = std::max(1, inner.w / 160), gy = std::max(1, inner.h / 160);
        const int cw = inner.w / gx, ch = inner.h / gy;
        for (int i = 0; i < gy; ++i) {
            for (int j = 0; j < gx; ++j) {
                const Rect r{inner.x + j * cw + 10, inner.y + i * ch + 10, cw - 20, ch - 20};
                addPad(side, TypePad, r, comp, "EP" + QByteArray::number(i * gx + j + 1), m_gnd, 180);
            }
        }
    }
}

void Builder::placeIcs()
{
    for (const FamilyPart& fp : familyIcs(m_profile.family, m_profile.cellular)) {
        const IcRole& role = icRole(fp.role);
        if (!placeIc(role, fp.side))
            placeIc(role, 1 - fp.side);
    }
}

bool Builder::placeConnector(const ConnectorRole& role, int side)
{
    const double e = m_profile.era;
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
        const int row = (k - 1) % 2, idx = (k - 1) / 2;
        const double p = m_rng.uniform();
        int n;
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
        if (n != m_gnd)
            m_markerSpots.push_back({side, r, n});
    }
    // Four mechanical anchors at the ends, on ground.
    for (int a = 0; a < 4; ++a) {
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

bool Builder::placeCoax(int side)
{
    Rect body;
    if (!findSpot(side, 200, 200, &body, 2000))
        return false;
    occupy(side, body);
    const int block = zoneBlock(side, body.cx(), body.cy());
    const QByteArray comp = designator("J", block);
    static const char* const feeds[] = {"ANT_FEED_LB", "ANT_FEED_MB", "ANT_FEED_HB", "ANT_DIV_LB", "ANT_DIV_HB",
                                        "ANT_GPS", "ANT_WLAN_2G", "ANT_WLAN_5G", "ANT_UWB"};
    const QByteArray feed(feeds[m_rng.range(0, 8)]);
    const int n = net(feed + '_' + QByteArray::number(m_rng.range(0, 3)));
    const Rect centre{body.cx() - 25, body.y + 20, 50, 60};
    addPad(side, TypePad, centre, comp, "1", n, 180);
    m_markerSpots.push_back({side, centre, n});
    addPad(side, TypePad, {body.x + 10, body.y + 90, 45, 100}, comp, "2", m_gnd, 180);
    addPad(side, TypePad, {body.right() - 55, body.y + 90, 45, 100}, comp, "3", m_gnd, 180);
    addRectOutline(side, body, comp, 180);
    return true;
}

void Builder::placeBattery(int side)
{
    const int w = 720, h = 320;
    Rect body;
    if (!findSpot(side, w, h, &body, 3000))
        return;
    occupy(side, body);
    const int block = takeBlock();
    const QByteArray comp = "J" + QByteArray::number(block * 100);
    // Two large contacts drawn as free paths, two small sense pads between them.
    addPath(side, octagon({body.x + 20, body.y + 30, 260, 260}, 50), comp, "1", rail("PP_BATT_VCC"));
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
    anchor.rails = {rail("PP_BATT_VCC"), rail("PP_VBATT")};
    m_anchors.push_back(anchor);
}

// Antenna spring contacts: octagonal copper drawn as free paths.
void Builder::placeSprings(int side, int count)
{
    static const char* const nets[] = {"ANT_FEED_LAT_HB", "ANT_FEED_LAT_LB", "ANT_TUNER_RF1", "ANT_GND_SPRING",
                                       "NFC_ANT_P", "NFC_ANT_N"};
    for (int i = 0; i < count; ++i) {
        Rect r;
        if (!findSpot(side, 130, 130, &r, 2000))
            return;
        occupy(side, r);
        const QByteArray comp = designator("ZS", zoneBlock(side, r.cx(), r.cy()));
        const char* name = nets[m_rng.range(0, 5)];
        const int n = std::strcmp(name, "ANT_GND_SPRING") == 0 ? m_gnd : net(name);
        addPath(side, octagon(r, 35), comp, "1", n);
    }
}

void Builder::placeConnectors()
{
    for (const FamilyPart& fp : familyConnectors(m_profile.family, m_profile.cellular)) {
        if (std::strcmp(fp.role, "coax") == 0) {
            if (!placeCoax(fp.side))
                placeCoax(1 - fp.side);
        } else if (std::strcmp(fp.role, "battery") == 0) {
            placeBattery(fp.side);
        } else if (std::strcmp(fp.role, "springs") == 0) {
            placeSprings(fp.side, 3);
        } else {
            const ConnectorRole& role = connectorRole(fp.role);
            if (!placeConnector(role, fp.side))
                placeConnector(role, 1 - fp.side);
        }
    }
}

// Small chips, transistors and crystals spread over the board.
void Builder::placeSmallParts()
{
    const int pitch = m_profile.era < 0.5 ? 50 : 40;
    const int chips = m_profile.targetItems / 450;
    std::vector<int> current;
    size_t pos = 0;
    for (int i = 0; i < chips; ++i) {
        const int side = i % 2;
        const int nx = m_rng.range(2, m_rng.chance(0.3) ? 10 : 5), ny = m_rng.range(2, m_rng.chance(0.3) ? 10 : 5);
        const int w = nx * pitch + 30, h = ny * pitch + 30;
        Rect body;
        if (!findSpot(side, w, h, &body, 400))
            continue;
        occupy(side, body);
        const Anchor* zone = nullptr;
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
                    n = zone && !zone->rails.empty() ? m_rng.pick(zone->rails) : m_rng.pick(m_rails);
                else
                    n = nextSignal({}, current, pos, 0.55);
                const int cx = body.x + 15 + pitch / 2 + c * pitch, cy = body.y + 15 + pitch / 2 + r * pitch;
                addPad(side, TypeRoundPad, {cx - d / 2, cy - d / 2, d, d}, comp, ballName(r, c), n, 0);
            }
        }
        addRectOutline(side, body, comp, w >= h ? 180 : 90);
    }

    // Three-pad transistors and four-pad crystals.
    const int small = m_profile.targetItems / 900;
    for (int i = 0; i < small; ++i) {
        const int side = i % 2;
        const bool crystal = i % 3 == 0;
        const int w = crystal ? 200 : 120, h = crystal ? 160 : 110;
        Rect body;
        if (!findSpot(side, w, h, &body, 300))
            continue;
        occupy(side, body);
        const int block = zoneBlock(side, body.cx(), body.cy());
        if (crystal) {
            const QByteArray comp = designator("Y", block);
            const int clk = net("XTAL_" + QByteArray::number(block) + "_IN");
            const int clkOut = net("XTAL_" + QByteArray::number(block) + "_OUT");
            addPad(side, TypePad, {body.x + 10, body.y + 10, 70, 55}, comp, "1", clk, 180);
            addPad(side, TypePad, {body.right() - 80, body.y + 10, 70, 55}, comp, "2", m_gnd, 180);
            addPad(side, TypePad, {body.right() - 80, body.bottom() - 65, 70, 55}, comp, "3", clkOut, 180);
            addPad(side, TypePad, {body.x + 10, body.bottom() - 65, 70, 55}, comp, "4", m_gnd, 180);
            addRectOutline(side, body, comp, 180);
        } else {
            const QByteArray comp = designator("Q", block);
            const int gate = nextSignal({}, current, pos, 0.8);
            addPad(side, TypePad, {body.x + 10, body.bottom() - 45, 35, 35}, comp, "1", gate, 180);
            addPad(side, TypePad, {body.right() - 45, body.bottom() - 45, 35, 35}, comp, "2", m_gnd, 180);
            addPad(side, TypePad, {body.cx() - 18, body.y + 10, 35, 35}, comp, "3", seriesNet(gate), 180);
            addRectOutline(side, body, comp, 180);
        }
    }
}

void Builder::placeTexts()
{
    const int size = 60;
    const QByteArray number = m_profile.partNumber.toLatin1();
    const QByteArray schematic = "051-0" + QByteArray::number(static_cast<int>(m_profile.seed % 9000) + 1000);
    const QByteArray texts[2][2] = {{number, "REV A"}, {schematic, number}};
    for (int side = 0; side < 2; ++side) {
        for (const QByteArray& t : texts[side]) {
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
void Builder::placeDecoupling()
{
    for (const Anchor& a : m_anchors) {
        if (a.rails.empty())
            continue;
        const PassiveSize& size = pickSize(true);
        const int gap = m_rng.range(20, 40);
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
                    placePassive(a.side, x, y, size, horizontalEdge, 'C', m_rng.pick(a.rails), m_gnd, a.block);
                }
            }
        }
    }
}

void Builder::placeTestPoints()
{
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
void Builder::placeMarkers()
{
    if (!m_profile.valueMarkers)
        return;
    QHash<int, QByteArray> readings;
    for (const MarkerSpot& spot : m_markerSpots) {
        QByteArray value = readings.value(spot.net);
        if (value.isEmpty()) {
            if (spot.net == m_nc || m_rng.chance(0.07))
                value = "Inf.";
            else
                value = QByteArray::number(m_rng.range(spot.net == m_gnd ? 0 : 150, 899));
            readings.insert(spot.net, value);
        }
        const int size = std::clamp(std::min(spot.pad.w, spot.pad.h) / 2, 10, 24);
        addText(spot.side, {spot.pad.x, spot.pad.y, spot.pad.w, spot.pad.h}, size, value, 4);
    }
}

const PassiveSize& Builder::pickSize(bool small)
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
    return kPassiveSizes[1];
}

bool Builder::placePassive(int side, int x, int y, const PassiveSize& size, bool vertical, char kind, int netA,
                           int netB, int block)
{
    const int w = vertical ? size.width : size.length;
    const int h = vertical ? size.length : size.width;
    const Rect body{x, y, w, h};
    const Rect courtyard = body.grown(4);
    if (!fits(side, courtyard))
        return false;
    occupy(side, courtyard);
    const char prefix[3] = {kind == 'F' ? 'F' : kind, kind == 'F' ? 'L' : '\0', '\0'};
    const QByteArray comp = designator(prefix, block);
    const int rotation = vertical ? 90 : 180;
    const Rect a = vertical ? Rect{x, y, w, size.pad} : Rect{x, y, size.pad, h};
    const Rect b = vertical ? Rect{x, y + h - size.pad, w, size.pad} : Rect{x + w - size.pad, y, size.pad, h};
    addPad(side, TypePad, a, comp, "1", netA, rotation);
    addPad(side, TypePad, b, comp, "2", netB, rotation);
    addRectOutline(side, courtyard, comp, rotation);
    return true;
}

// One passive of the general fill, its kind and nets chosen after the chip
// whose block it sits in.
bool Builder::placeFillPassive(int side, int x, int y, const PassiveSize& size, bool vertical)
{
    const Anchor* zone = nullptr;
    const int block = zoneBlock(side, x, y, &zone);
    const std::vector<int>& rails = zone && !zone->rails.empty() ? zone->rails : m_rails;
    const double p = m_rng.uniform();
    char kind;
    int a, b;
    if (p < 0.58) {
        kind = 'C';
        a = m_rng.chance(0.88) || m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals);
        b = m_gnd;
    } else if (p < 0.90) {
        kind = 'R';
        a = m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals);
        const double q = m_rng.uniform();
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
        a = m_rng.chance(0.5) ? m_rng.pick(rails) : (m_signals.empty() ? m_rng.pick(rails) : m_rng.pick(m_signals));
        b = m_gnd;
    }
    return placePassive(side, x, y, size, vertical, kind, a, b, block);
}

// Arrays of equal passives, aligned in rows and columns as pick-and-place
// boards have them, until the board holds its element count; then a sweep
// over whatever room is left, in shuffled tiles so the last parts do not all
// land at one end of the board.
void Builder::fillPassives()
{
    const size_t target = static_cast<size_t>(m_profile.targetItems);
    auto full = [&]() { return m_items.size() + 3 > target; };
    int failures = 0;
    const int maxFailures = m_profile.targetItems / 2;
    while (!full() && failures < maxFailures) {
        const int side = m_rng.range(0, 1);
        const PassiveSize& size = pickSize(false);
        const bool vertical = m_rng.chance(0.45);
        const int w = vertical ? size.width : size.length;
        const int h = vertical ? size.length : size.width;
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
        for (int y = t.y; y < t.y + tile && y < m_height && !full(); y += stepY / 2) {
            for (int x = tx; x < tx + tile && x < m_width && !full(); x += kCell) {
                const size_t cell = static_cast<size_t>(y / kCell) * m_cols + x / kCell;
                if (!m_occupied[side][cell] && placeFillPassive(side, x, y, size, vertical))
                    x += stepX - kCell;
            }
        }
    }
}

void Builder::markBothSides()
{
    std::vector<uint8_t> sides(m_netNames.size(), 0);
    for (const Item& it : m_items) {
        if (it.net > 0)
            sides[static_cast<size_t>(it.net)] |= uint8_t(1 << it.side);
    }
    for (Item& it : m_items) {
        if (it.net > 0 && sides[static_cast<size_t>(it.net)] == 3)
            it.bothSides = true;
    }
}

GeneratedBoard Builder::run()
{
    // The outline comes first; the viewer places it on both sides itself.
    Item& outline = add(TypeOutline, 0);
    outline.hasGeometry = false;
    outline.name = "BOARD";
    outline.value = m_outline;

    placeIcs();
    placeConnectors();
    placeMountingHoles();
    placeSmallParts();
    placeTexts();
    placeDecoupling();
    placeTestPoints();
    placeMarkers();
    fillPassives();
    markBothSides();

    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i].id = static_cast<int>(i) + 1;

    GeneratedBoard board;
    board.json = writeItems(m_items, m_netNames);
    board.items = static_cast<int>(m_items.size());
    board.width = m_width;
    board.height = m_height;
    return board;
}

} // namespace

GeneratedBoard buildBoard(const BoardProfile& profile)
{
    Builder builder(profile);
    return builder.run();
}

} // namespace BoardGen
