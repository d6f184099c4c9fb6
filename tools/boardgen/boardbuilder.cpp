/*
 * Generates a synthetic two-sided board layout. The LayoutBuilder constructor sizes the board from
 * the profile's element count, builds the outline and a coarse occupancy grid for each side, and
 * registers the base nets. run then adds the outline, calls the placement passes in a fixed order,
 * marks nets used on both sides, numbers the items and serializes them. The passes share a random
 * generator seeded from the profile, grids that fits reads and occupy marks, a net table that net
 * grows, per-block designator counters, and anchors that map positions to blocks. Positions are
 * kept in board coordinates, and toFile and rectToFile convert them for side B.
 */
#include "boardbuilder.h"

#include "layoutbuilder.h"

#include <algorithm>
#include <cmath>

namespace BoardGen {

LayoutBuilder::LayoutBuilder(const BoardProfile& profile)
    : m_profile(profile)
    , m_rng(profile.seed)
{
    // Board area follows the element count: the mix of passive sizes gives the
    // area one element needs, and the shape's coverage of its bounding box.
    const double perItem = 3300.0 - 1350.0 * profile.era;
    const double fill = 0.60;
    // Elements are spread over two sides, and only 60% of the area is filled; 1000 items at era 0
    // need 1000 * 3300 / 0.6 / 2 = 2,750,000 per side.
    const double sideArea = profile.targetItems * perItem / fill / 2.0;
    const double box = sideArea / Outline::coverage(profile.family);
    const double aspect = familyAspect(profile.family);
    // The width and height satisfy width * height ≈ box and width / height ≈ aspect; for example,
    // box 5,500,000 with aspect 2 gives width 3316 and height 1658.
    m_width = static_cast<int>(std::sqrt(box * aspect));
    m_height = static_cast<int>(box / m_width);

    // The outline may adjust the requested size, so width and height are read back from it.
    Outline outline(profile.family, m_width, m_height, m_rng);
    m_width = outline.width();
    m_height = outline.height();
    m_outline = outline.commands();
    // The extra column and row cover the partial cell at the right and bottom edges.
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
    // Blocks 10 to 99 are shuffled once; takeBlock pops from the back, so each block is handed out
    // at most once until the pool is empty.
    for (int b = 10; b < 100; ++b)
        m_freeBlocks.push_back(b);
    m_rng.shuffle(m_freeBlocks);
    // References returned by add stay valid only until a push_back reallocates m_items; reserving
    // the target count plus 64 makes that rarer.
    m_items.reserve(static_cast<size_t>(profile.targetItems) + 64);
}

// --- geometry -----------------------------------------------------------------

bool LayoutBuilder::fits(int side, const Rect& r, int clearance) const
{
    // Bounds are checked on the rectangle grown by the clearance, so a part plus its keep-out area
    // must lie wholly on the board.
    const Rect g = r.grown(clearance);
    if (g.x < 0 || g.y < 0 || g.right() > m_width || g.bottom() > m_height)
        return false;
    // Subtracting one keeps a rectangle that ends on a cell boundary out of the next cell; for
    // example, with a cell size of 10, x 0 and right 20 give columns 0 to 1.
    const int c0 = g.x / kCell, c1 = (g.right() - 1) / kCell;
    const int r0 = g.y / kCell, r1 = (g.bottom() - 1) / kCell;
    if (c1 >= m_cols || r1 >= m_rows)
        return false;
    const std::vector<uint8_t>& cells = m_occupied[side];
    for (int row = r0; row <= r1; ++row) {
        const uint8_t* line = cells.data() + static_cast<size_t>(row) * m_cols;
        for (int col = c0; col <= c1; ++col) {
            // A single occupied cell anywhere under the grown rectangle rejects the spot.
            if (line[col])
                return false;
        }
    }
    return true;
}

void LayoutBuilder::occupy(int side, const Rect& r)
{
    // Unlike fits, occupy clamps to the grid instead of rejecting, and it marks the rectangle
    // without any clearance.
    const int c0 = std::max(0, r.x / kCell), c1 = std::min(m_cols - 1, (r.right() - 1) / kCell);
    const int r0 = std::max(0, r.y / kCell), r1 = std::min(m_rows - 1, (r.bottom() - 1) / kCell);
    for (int row = r0; row <= r1; ++row) {
        uint8_t* line = m_occupied[side].data() + static_cast<size_t>(row) * m_cols;
        std::fill(line + c0, line + c1 + 1, uint8_t(1));
    }
}

bool LayoutBuilder::insideShield(int side, int px, int py) const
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
bool LayoutBuilder::viewerMirrors(int type) const
{
    switch (type) {
    case TypeOutline:
    case TypePad:
    case TypePadAlt:
    case TypeRoundPad:
        return true;
    case TypeRect:
    case TypePolygon:
    case TypeRing:
    case TypeRectAlt:
    case TypeText:
        return m_profile.mirroredSideB;
    default:
        return false;
    }
}

Point LayoutBuilder::toFile(int side, int type, Point p) const
{
    // For example, p = (10, 20) on side B becomes (11, kMirror - 20) when the viewer does not
    // mirror this type itself.
    if (side == SideB && !viewerMirrors(type))
        return {p.x + 1, kMirror - p.y};
    return p;
}

Rect LayoutBuilder::rectToFile(int side, int type, const Rect& r) const
{
    // The top edge becomes kMirror - y - h, so the box covers the same span once flipped: y 20
    // with h 5 turns into top kMirror - 25.
    if (side == SideB && !viewerMirrors(type))
        return {r.x + 1, kMirror - r.y - r.h, r.w, r.h};
    return r;
}

bool LayoutBuilder::findSpot(int side, int w, int h, Rect* out, int tries)
{
    for (int i = 0; i < tries; ++i) {
        const int x = m_rng.range(0, std::max(0, m_width - w));
        const int y = m_rng.range(0, std::max(0, m_height - h));
        // Coordinates are snapped down to multiples of 5 (37 becomes 35) before the fit test, and
        // each try draws a new random spot.
        const Rect r{x - x % 5, y - y % 5, w, h};
        if (fits(side, r)) {
            *out = r;
            return true;
        }
    }
    return false;
}

// --- nets ---------------------------------------------------------------------

int LayoutBuilder::net(const QByteArray& name)
{
    // Returns the existing index for a known name; otherwise it appends the name, so indices are
    // dense and follow first use.
    const auto it = m_netIndex.constFind(name);
    if (it != m_netIndex.constEnd())
        return it.value();
    const int n = static_cast<int>(m_netNames.size());
    m_netNames.push_back(name);
    m_netIndex.insert(name, n);
    return n;
}

int LayoutBuilder::rail(const char* name)
{
    const int before = static_cast<int>(m_netNames.size());
    const int n = net(QByteArray(name));
    // Only a net created by this call is added to m_rails, so repeated calls do not list a rail
    // twice.
    if (n >= before)
        m_rails.push_back(n);
    return n;
}

// The net behind a series resistor: "I2C0_AP_SCL" becomes "I2C0_AP_SCL_R".
int LayoutBuilder::seriesNet(int signal)
{
    const QByteArray& name = m_netNames[static_cast<size_t>(signal)];
    // A net that already ends in _R is returned as it is, which prevents names like _R_R.
    if (name.endsWith("_R"))
        return signal;
    return net(name + "_R");
}

namespace {

// How many instances of a family a board has: a handful of buses of a kind,
// more single control lines, GPIOs by the hundred.
int instanceLimit(const SignalGroup& g)
{
    // Matched by address, so only the kGenericSignals object itself gets the unlimited count.
    if (&g == &kGenericSignals)
        return 100000;
    if (QByteArray(g.front()).contains("GPIO"))
        return 160;
    // Families with several signals are limited to 6 instances and single lines to 16.
    return g.size() > 1 ? 6 : 16;
}

} // namespace

int LayoutBuilder::nextSignal(const std::vector<SignalGroup>& groups, std::vector<int>& current,
                              size_t& pos, double reuse)
{
    // Once more than 24 signals exist, an existing one is reused with probability reuse instead of
    // taking the next signal of the current family.
    if (m_signals.size() > 24 && m_rng.chance(reuse))
        return m_rng.pick(m_signals);
    if (pos >= current.size() || groups.empty()) {
        current.clear();
        pos = 0;
        // A family of this part that still has instances left, else the
        // board's other signals, else generic GPIOs.
        const SignalGroup* group = nullptr;
        const int n = static_cast<int>(groups.size());
        // The search starts at a random family and wraps around, so each family is checked once
        // per call.
        const int start = n > 0 ? m_rng.range(0, n - 1) : 0;
        for (int k = 0; k < n && !group; ++k) {
            const SignalGroup& g = groups[static_cast<size_t>((start + k) % n)];
            // Instances are counted per family, keyed by its first template.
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
            // %u is empty for the first instance and the index after that, while %1 is always the
            // index: "SPI%u_CLK" gives SPI_CLK at index 0 and SPI2_CLK at index 2.
            name.replace("%u", index == 0 ? QByteArray() : QByteArray::number(index));
            name.replace("%1", QByteArray::number(index));
            const int before = static_cast<int>(m_netNames.size());
            const int net = this->net(name);
            // Only newly created nets join m_signals, which keeps the reuse pool free of
            // duplicates.
            if (net >= before)
                m_signals.push_back(net);
            current.push_back(net);
        }
    }
    // Hands out the family's signals one by one; when they run out, the next call starts a new
    // family.
    return current[pos++];
}

int LayoutBuilder::lxNet()
{
    // Up to 14 LX nets, two per buck: the first is always made, later ones with 30% chance; k = 5
    // gives PMU_BUCK2_LX1.
    if (m_lx.size() < 14 && (m_lx.empty() || m_rng.chance(0.3))) {
        const int k = static_cast<int>(m_lx.size());
        m_lx.push_back(
            net("PMU_BUCK" + QByteArray::number(k / 2) + "_LX" + QByteArray::number(k % 2)));
    }
    return m_rng.pick(m_lx);
}

// --- designators --------------------------------------------------------------

// Reference designators follow the block of the board they sit in, like the
// real ones: the capacitors around U2700 are C27xx.
QByteArray LayoutBuilder::designator(const char* prefix, int block)
{
    QByteArray key(prefix);
    key += QByteArray::number(block);
    // Counts are kept per prefix and block, so C27 and R27 are numbered separately.
    int n = m_designators.value(key, 0) + 1;
    if (n > 999) // a crowded block spills into the next one
        return designator(prefix, (block + 7) % 90 + 10);
    m_designators.insert(key, n);
    // Up to 99 the number is block * 100 + n (block 27, n 5 gives 2705); above that it is block *
    // 1000 + n (n 120 gives 27120).
    const int number = n <= 99 ? block * 100 + n : block * 1000 + n;
    return QByteArray(prefix) + QByteArray::number(number);
}

int LayoutBuilder::zoneBlock(int side, int px, int py, const Anchor** anchor) const
{
    const Anchor* best = nullptr;
    long long bestD = 0;
    for (const Anchor& a : m_anchors) {
        if (a.side != side)
            continue;
        const long long dx = a.body.cx() - px, dy = a.body.cy() - py;
        const long long d = dx * dx + dy * dy;
        // Picks the nearest anchor on the same side by squared distance; on a tie the earlier
        // anchor wins.
        if (!best || d < bestD) {
            best = &a;
            bestD = d;
        }
    }
    if (anchor)
        *anchor = best;
    // With no anchor on that side, block 90 + side is used.
    return best ? best->block : 90 + side;
}

int LayoutBuilder::takeBlock()
{
    // Once the shuffled pool is empty, blocks are drawn at random and may repeat.
    if (m_freeBlocks.empty())
        return m_rng.range(10, 99);
    const int b = m_freeBlocks.back();
    m_freeBlocks.pop_back();
    return b;
}

// --- elements -----------------------------------------------------------------

Item& LayoutBuilder::add(int type, int side)
{
    m_items.emplace_back();
    Item& it = m_items.back();
    it.type = type;
    it.side = side;
    // The default attr is 3; the net-bearing adders change it to 1 for GND and 2 for NC.
    it.attr = 3;
    return it;
}

void LayoutBuilder::addPad(int side, int type, const Rect& r, const QByteArray& comp,
                           const QByteArray& pin, int n, int rotation)
{
    Item& it = add(type, side);
    it.attr = n == m_gnd ? 1 : n == m_nc ? 2 : 3;
    it.net = n;
    it.name = comp + '-' + pin;
    it.value = it.name;
    it.tooltip = comp + "<br>------<br>Pin No: " + pin
                 + "<br>Net Name: " + m_netNames[static_cast<size_t>(n)];
    // Only the stored geometry is converted; the shield test below uses the centre in board
    // coordinates.
    const Rect f = rectToFile(side, type, r);
    it.x = f.x;
    it.y = f.y;
    it.w = f.w;
    it.h = f.h;
    it.rotation = rotation;
    it.shield = insideShield(side, r.cx(), r.cy());
}

void LayoutBuilder::addRectOutline(int side, const Rect& r, const QByteArray& comp, int rotation)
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

void LayoutBuilder::addPolygon(int side, const std::vector<Point>& pts, const QByteArray& comp,
                               const char* description)
{
    Item& it = add(TypePolygon, side);
    it.name = comp;
    it.tooltip = comp + "<br>------<br>" + description;
    // The polygon has no x/y/w/h; its points go into value as a string like [10,20][30,20].
    it.hasGeometry = false;
    for (const Point& p : pts) {
        const Point f = toFile(side, TypePolygon, p);
        it.value += '[' + QByteArray::number(f.x) + ',' + QByteArray::number(f.y) + ']';
    }
}

void LayoutBuilder::addRing(int side, int cx, int cy, int hole, int outer, const QByteArray& comp,
                            int n)
{
    Item& it = add(TypeRing, side);
    it.attr = n == m_gnd ? 1 : n == m_nc ? 2 : 3;
    it.net = n;
    it.name = comp + "-1";
    it.tooltip =
        comp + "<br>------<br>Pin No: 1<br>Net Name: " + m_netNames[static_cast<size_t>(n)];
    const Point f = toFile(side, TypeRing, {cx, cy});
    it.x = f.x;
    it.y = f.y;
    // w and h hold the hole size, and rx and ry the outer size.
    it.w = it.h = hole;
    it.rx = it.ry = outer;
    it.shield = insideShield(side, cx, cy);
}

// A text is anchored at the top-left corner of its box as the viewer shows it;
// on side B that is the mirror of the box's bottom-left corner.
void LayoutBuilder::addText(int side, const Rect& box, int size, const QByteArray& text, int attr)
{
    Item& it = add(TypeText, side);
    it.attr = attr;
    it.value = text;
    const Point anchor = side == SideA ? Point{box.x, box.y} : Point{box.x, box.bottom()};
    const Point f = toFile(side, TypeText, anchor);
    it.x = f.x;
    it.y = f.y;
    // The text size is stored in w.
    it.w = size;
}

void LayoutBuilder::addPath(int side, const std::vector<Point>& pts, const QByteArray& comp,
                            const QByteArray& pin, int n)
{
    Item& it = add(TypePath, side);
    it.attr = n == m_gnd ? 1 : n == m_nc ? 2 : 3;
    it.net = n;
    it.name = comp + '-' + pin;
    it.tooltip = comp + "<br>------<br>Pin No: " + pin
                 + "<br>Net Name: " + m_netNames[static_cast<size_t>(n)];
    it.hasGeometry = false;
    int sx = 0, sy = 0;
    // The loop runs once more than there are points, and the last pass wraps to index 0, which
    // closes the path: three points give move, line, line, line.
    for (size_t i = 0; i <= pts.size(); ++i) {
        const Point f = toFile(side, TypePath, pts[i % pts.size()]);
        it.value += (i == 0 ? "[move," : "[line,") + QByteArray::number(f.x) + ','
                    + QByteArray::number(f.y) + ']';
        sx += pts[i % pts.size()].x;
        sy += pts[i % pts.size()].y;
    }
    // The shield test uses the mean of all visited points, with the start point counted twice.
    it.shield = insideShield(side, sx / static_cast<int>(pts.size() + 1),
                             sy / static_cast<int>(pts.size() + 1));
}

void LayoutBuilder::markBothSides()
{
    // Each net gets a bit for every side that uses it; a value of 3 means items on both side 0 and
    // side 1, and net index 0 is never marked.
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

GeneratedBoard LayoutBuilder::run()
{
    // The outline comes first; the viewer places it on both sides itself.
    Item& outline = add(TypeOutline, SideA);
    // The outline has no x/y/w/h; its shape is the command string built from the outline.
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
    // This runs after all placement passes so that it sees the net of every item.
    markBothSides();

    // Ids are assigned after all items exist, start at 1 and follow list order, so the outline
    // gets id 1.
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i].id = static_cast<int>(i) + 1;

    GeneratedBoard board;
    board.json = writeItems(m_items, m_netNames);
    board.items = static_cast<int>(m_items.size());
    board.width = m_width;
    board.height = m_height;
    return board;
}

GeneratedBoard buildBoard(const BoardProfile& profile)
{
    // Each call builds a new builder, so nothing carries over from one board to the next.
    LayoutBuilder builder(profile);
    return builder.run();
}

} // namespace BoardGen
