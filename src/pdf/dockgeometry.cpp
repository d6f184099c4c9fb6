/*
 * Places the docked window's frame by trying, in order, the column right of the main frame, the
 * one left of it, the wider of the two at reduced width, and finally the screen's right edge over
 * the main window. Width and height are first clamped to `available`, and the final left edge is
 * clamped so the frame stays inside it whenever `available` is non-empty.
 */
#include "dockgeometry.h"

#include <QtGlobal>

QRect dockedGeometry(const QRect& mainFrame, int width, int minimumWidth, const QRect& available,
                     int gap, const QRect& overlapArea)
{
    // With no screen area to clamp to, the frame goes right of the main window at the requested
    // size.
    if (available.isEmpty())
        return QRect(mainFrame.right() + gap, mainFrame.top(), width, mainFrame.height());
    const int fullWidth = qBound(1, width, available.width());
    const int leastWidth = qBound(1, minimumWidth, fullWidth);
    int height = qBound(1, mainFrame.height(), available.height());
    int top = qBound(available.top(), mainFrame.top(), available.bottom() - height + 1);

    // Columns free right of the main window and left of it, gap kept.
    const int rightStart = mainFrame.right() + gap;
    const int leftEnd = mainFrame.left() - gap;
    // Example: available columns 0 to 1919, main frame right 1200, gap 10 gives rightStart 1210
    // and rightRoom 710.
    const int rightRoom = available.right() - rightStart + 1;
    const int leftRoom = leftEnd - available.left() + 1;

    int left = 0;
    int w = fullWidth;
    if (rightRoom >= fullWidth) {
        left = rightStart;
    } else if (leftRoom >= fullWidth) {
        left = leftEnd - fullWidth + 1;
    } else if (qMax(rightRoom, leftRoom) >= leastWidth) {
        w = qMax(rightRoom, leftRoom);
        // When both columns are equally wide, the right one wins.
        left = rightRoom >= leftRoom ? rightStart : leftEnd - w + 1;
    } else {
        left = available.right() - fullWidth + 1;
        // Over the main window: its tool bar stays in sight above.
        const QRect area = overlapArea & available;
        if (!area.isEmpty()) {
            top = area.top();
            height = area.height();
        }
    }
    left = qBound(available.left(), left, available.right() - w + 1);
    return QRect(left, top, w, height);
}
