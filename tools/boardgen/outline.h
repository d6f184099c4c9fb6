#ifndef NORVANE_BOARDGEN_OUTLINE_H
#define NORVANE_BOARDGEN_OUTLINE_H

#include "boardprofile.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace BoardGen {

class Prng;

struct Point {
    int x = 0;
    int y = 0;
};

// Board outline: an axis-parallel polygon (notches, steps, an L or U) whose
// corners are rounded when it is written as drawing commands.
class Outline
{
public:
    Outline(BoardFamily family, int width, int height, Prng& rng);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // "[move,x,y][line,x,y][cubic,c1x,c1y,c2x,c2y,x,y]...", back at the start.
    QByteArray commands() const;

    // One byte per cell (cols x rows of `cell` units): 1 where a cell lies
    // inside the outline and at least `margin` units away from its edge.
    std::vector<uint8_t> mask(int cell, int margin, int cols, int rows) const;

    // Share of the bounding box that the polygon covers, 0..1.
    static double coverage(BoardFamily family);

private:
    int m_width;
    int m_height;
    int m_radius;
    std::vector<Point> m_vertices; // clockwise on screen (y grows down)
};

} // namespace BoardGen

#endif
