#ifndef NORVANE_BOARD_OUTLINESIMPLIFIER_H
#define NORVANE_BOARD_OUTLINESIMPLIFIER_H

#include <QPainterPath>

// A board outline comes from the file as it is. Filling a path whose edges
// cross the board again and again costs time for every edge on every line
// of pixels, so a crafted outline of a few thousand points freezes each
// repaint. Outlines are drawn from a simplified path of bounded size:
// corners snapped to a grid far finer than any screen shows the board,
// repeated corners and back-and-forth spikes dropped, and a path still over
// kMaxOutlinePoints corners replaced by its convex hull. A real outline
// keeps its shape.
namespace OutlineSimplifier {

constexpr int kGridSteps = 8192; // grid cells along the longer side
constexpr int kMaxOutlinePoints = 8192;

// Closed polygons of `path` (lines only), simplified as above.
QPainterPath simplified(const QPainterPath& path);

// Filling costs time for every edge a line of pixels crosses; a real outline
// is crossed a few times, a crafted comb thousands of times, and even
// simplified its fill takes seconds. Such an outline is drawn as its edge.
constexpr double kMaxFilledCrossings = 64;
// How many edges of `path` a horizontal line crosses, on average over the
// path's height.
double crossingsPerLine(const QPainterPath& path);

} // namespace OutlineSimplifier

#endif
