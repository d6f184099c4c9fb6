#ifndef NORVANE_PDF_DOCKGEOMETRY_H
#define NORVANE_PDF_DOCKGEOMETRY_H

#include <QRect>

// Where the schematic window's frame goes beside the main window's frame,
// both in screen coordinates with the window manager's decorations. The
// result always lies within `available` (the screen's available geometry):
// right of the main window when `width` fits there, else left of it, else
// in the larger of the two gaps when `minimumWidth` fits there, else at the
// screen's right edge over the main window. It is as high as the main
// window, no higher than the screen allows; over the main window it keeps
// within `overlapArea` (the part of the main window it may cover, below its
// tool bar) from top to bottom, so that it hides none of the main window's
// controls. `gap` is counted from the main window's last column to the
// docked window's first.
QRect dockedGeometry(const QRect& mainFrame, int width, int minimumWidth, const QRect& available,
                     int gap, const QRect& overlapArea = QRect());

#endif
