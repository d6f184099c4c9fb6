/*
 * Builds a board outline as an axis-parallel polygon from per-family corner fractions. It renders
 * the outline either as drawing commands with rounded corners or as a cell mask eroded by a
 * margin. The constructor snaps the size and every corner to multiples of 10 and takes one random
 * draw for cut-out jitter. commands and mask then read only the stored vertices. coverage returns
 * a fixed share per family and ignores the jitter.
 */
#include "outline.h"

#include "prng.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace BoardGen {

namespace {

struct Frac {
    double x;
    double y;
};

// Corner lists in fractions of the bounding box, clockwise from the top left.
std::vector<Frac> shapeOf(BoardFamily family, Prng& rng)
{
    // One rng.uniform draw per outline, scaled by 0.04. The same j is added to both corners of
    // each shifted edge, so those edges stay axis-parallel.
    const double j = rng.uniform() * 0.04; // small per-board variation of the cut-outs
    switch (family) {
    case BoardFamily::PhoneLong:
        // Camera cut-out at the top left, SIM notch on the right edge.
        return {{0.30 + j, 0}, {1, 0}, {1, 0.40}, {0.86, 0.40},  {0.86, 0.49 + j},
                {1, 0.49 + j}, {1, 1}, {0, 1},    {0, 0.14 + j}, {0.30 + j, 0.14 + j}};
    case BoardFamily::PhoneL:
        // Full width along the top, a narrow leg running down the left.
        return {{0, 0},        {0.56 + j, 0},    {0.56 + j, 0.11}, {1, 0.11},
                {1, 0.44},     {0.90, 0.44},     {0.90, 0.53},     {1, 0.53},
                {1, 0.68 + j}, {0.58, 0.68 + j}, {0.58, 1},        {0, 1}};
    case BoardFamily::Core:
        // Camera cut-out at the top left, a U-notch in the bottom edge.
        return {{0.36 + j, 0}, {1, 0},    {1, 1}, {0.64, 1},     {0.64, 0.91},
                {0.42, 0.91},  {0.42, 1}, {0, 1}, {0, 0.22 + j}, {0.36 + j, 0.22 + j}};
    case BoardFamily::Baseband:
        // U-shaped: open at the top where the camera sits.
        return {{0, 0},        {0.30 + j, 0}, {0.30 + j, 0.27}, {0.70 + j, 0.27},
                {0.70 + j, 0}, {1, 0},        {1, 1},           {0, 1}};
    case BoardFamily::Rf:
        return {{0, 0}, {1, 0}, {1, 0.68 + j}, {0.74, 0.68 + j}, {0.74, 1}, {0, 1}};
    case BoardFamily::Tablet:
        // Long and narrow, a connector notch on the right and a step at the foot.
        return {{0, 0},        {1, 0}, {1, 0.30 + j}, {0.82, 0.30 + j}, {0.82, 0.37 + j},
                {1, 0.37 + j}, {1, 1}, {0.26, 1},     {0.26, 0.965},    {0, 0.965}};
    case BoardFamily::TabletBaseband:
        return {{0, 0}, {1, 0}, {1, 0.80 + j}, {0.70, 0.80 + j}, {0.70, 1}, {0, 1}};
    }
    // Reached only for a value outside the enumerators; it yields the plain bounding rectangle.
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

// Rounds to the nearest multiple of 10 board units, with halves away from zero: 1234 gives 1230,
// and 1235 gives 1240.
int snap(double v)
{
    return static_cast<int>(std::lround(v / 10.0)) * 10;
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

// The corner radius uses the unsnapped size and is at least 60. For example, a 3000 x 6000 board
// gets max(60, 3000 / 25) = 120.
Outline::Outline(BoardFamily family, int width, int height, Prng& rng)
    : m_width(snap(width))
    , m_height(snap(height))
    , m_radius(std::max(60, std::min(width, height) / 25))
{
    for (const Frac& f : shapeOf(family, rng))
        m_vertices.push_back({snap(f.x * m_width), snap(f.y * m_height)});
}

// These are fixed constants per family; they are not measured from the jittered vertices.
double Outline::coverage(BoardFamily family)
{
    switch (family) {
    case BoardFamily::PhoneLong:
        return 0.90;
    case BoardFamily::PhoneL:
        return 0.78;
    case BoardFamily::Core:
        return 0.89;
    case BoardFamily::Baseband:
        return 0.89;
    case BoardFamily::Rf:
        return 0.91;
    case BoardFamily::Tablet:
        return 0.96;
    case BoardFamily::TabletBaseband:
        return 0.94;
    }
    return 1.0;
}

QByteArray Outline::commands() const
{
    const size_t n = m_vertices.size();
    // A quarter circle as one cubic: control points at 0.5523 of the radius.
    const double k = 0.5523;
    QByteArray out;
    auto num = [&out](int v) { out += QByteArray::number(v); };
    QByteArray first;
    // The loop visits n + 1 corners. At i = 0 it only moves to the start of corner 0's outgoing
    // edge, and at i = n it revisits corner 0 to close the path with that corner's line and curve.
    for (size_t i = 0; i <= n; ++i) {
        const Point& prev = m_vertices[(i + n - 1) % n];
        const Point& v = m_vertices[i % n];
        const Point& next = m_vertices[(i + 1) % n];
        const int inX = sign(v.x - prev.x), inY = sign(v.y - prev.y);
        const int outX = sign(next.x - v.x), outY = sign(next.y - v.y);
        const int lenIn = std::abs(v.x - prev.x) + std::abs(v.y - prev.y);
        const int lenOut = std::abs(next.x - v.x) + std::abs(next.y - v.y);
        // The radius is capped at two fifths of the shorter neighbouring edge, so the two curves
        // sharing an edge never overlap. For example, edges of 200 and 500 with m_radius 120 give
        // min(120, 80) = 80.
        const int r = std::min(m_radius, std::min(lenIn, lenOut) * 2 / 5);
        // a lies r before the corner on the incoming edge and b lies r after it on the outgoing
        // edge; the cubic from a to b replaces the sharp corner.
        const int ax = v.x - inX * r, ay = v.y - inY * r;
        const int bx = v.x + outX * r, by = v.y + outY * r;
        // The control points sit on the edge directions, c from each end, which keeps the curve
        // tangent to both edges.
        const int c = static_cast<int>(std::lround(k * r));
        if (i == 0) {
            out += "[move,";
            num(bx);
            out += ',';
            num(by);
            out += ']';
            continue;
        }
        out += "[line,";
        num(ax);
        out += ',';
        num(ay);
        out += "][cubic,";
        num(ax + inX * c);
        out += ',';
        num(ay + inY * c);
        out += ',';
        num(bx - outX * c);
        out += ',';
        num(by - outY * c);
        out += ',';
        num(bx);
        out += ',';
        num(by);
        out += ']';
    }
    return out;
}

std::vector<uint8_t> Outline::mask(int cell, int margin, int cols, int rows) const
{
    std::vector<uint8_t> inside(static_cast<size_t>(cols) * rows, 0);
    const size_t n = m_vertices.size();
    std::vector<int> crossings;
    for (int row = 0; row < rows; ++row) {
        // Rows are sampled at their cell centre, and only vertical edges strictly spanning that y
        // count as crossings.
        const double cy = (row + 0.5) * cell;
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            const Point& a = m_vertices[i];
            const Point& b = m_vertices[(i + 1) % n];
            if (a.x != b.x)
                continue; // horizontal edges never cross a row centre
            if (cy > std::min(a.y, b.y) && cy < std::max(a.y, b.y))
                crossings.push_back(a.x);
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as enter and leave. For example, crossings {0, 300, 500, 800}
        // mark cells whose centre x lies in (0, 300) or (500, 800).
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int col = 0; col < cols; ++col) {
                const double cx = (col + 0.5) * cell;
                if (cx > crossings[i] && cx < crossings[i + 1])
                    inside[static_cast<size_t>(row) * cols + col] = 1;
            }
        }
    }

    // Erode by the margin (square neighbourhood): rows, then columns.
    const int k = (margin + cell - 1) / cell;
    // k rounds the margin up to whole cells: margin 80 with cell 10 gives k = 8. Cells beyond the
    // grid count as outside, so the board's outer edge also erodes.
    std::vector<uint8_t> tmp(inside.size(), 0);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            bool ok = true;
            for (int d = -k; d <= k && ok; ++d) {
                const int c = col + d;
                ok = c >= 0 && c < cols && inside[static_cast<size_t>(row) * cols + c];
            }
            tmp[static_cast<size_t>(row) * cols + col] = ok ? 1 : 0;
        }
    }
    // The column pass reads the row-eroded tmp. The two one-dimensional passes together require
    // the whole (2k + 1) x (2k + 1) square around a cell, 17 x 17 for k = 8, to be inside.
    std::vector<uint8_t> result(inside.size(), 0);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            bool ok = true;
            for (int d = -k; d <= k && ok; ++d) {
                const int r = row + d;
                ok = r >= 0 && r < rows && tmp[static_cast<size_t>(r) * cols + col];
            }
            result[static_cast<size_t>(row) * cols + col] = ok ? 1 : 0;
        }
    }
    return result;
}

} // namespace BoardGen
