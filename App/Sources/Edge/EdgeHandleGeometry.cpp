/*
 * Computes a handle window's rectangle from the visible frame, its side, position and state.
 */
#include "Edge/EdgeHandleGeometry.h"

#include <cmath>

namespace EdgeHandleGeometry {

QRectF frame(const QRectF& visibleFrame, EdgeHandleSide side, EdgeHandlePosition position, bool revealed)
{
    // In this space QRectF's top() is the minimum y and bottom() the maximum.
    const double width = revealed ? revealedWidth : restWidth;
    double y = 0;
    // For a visible frame from y 0 to 800 the three cases give 656, 340 and 24.
    switch (position) {
    case EdgeHandlePosition::top:
        y = visibleFrame.bottom() - height - endInset;
        break;
    case EdgeHandlePosition::middle:
        y = std::round(visibleFrame.center().y() - height / 2);
        break;
    case EdgeHandlePosition::bottom:
        y = visibleFrame.top() + endInset;
        break;
    }
    // A right handle widens leftwards: with the visible frame ending at x 1000 it starts at 990 at
    // rest and at 978 revealed. A left one keeps its x.
    const double x = side == EdgeHandleSide::right ? visibleFrame.right() - width : visibleFrame.left();
    return { x, y, width, height };
}

}
