#pragma once

#include "PanelUI/Preferences/NotificationDesignMode.h"

#include <QRectF>

enum class EdgeHandleSide { left, right };

// Where an edge handle's window goes on a screen, in the bottom-left screen space (origin at
// the bottom left of the primary screen, y upwards). Always from the screen's visible frame.
namespace EdgeHandleGeometry {

constexpr double height = 120;
constexpr double restWidth = 10;     // a 4 pt sliver of the 22 pt tab shows
constexpr double revealedWidth = 22;
constexpr double tabHeight = 88;
constexpr double tabShift = 18;      // how far the tab hides towards the edge at rest
constexpr double endInset = 24;      // from the top or bottom of the visible frame
constexpr double revealSeconds = 0.28;
constexpr double hideSeconds = 0.24;

// Top: visible maxY - 120 - 24; middle: visible midY - 60 rounded (halves away from zero);
// bottom: visible minY + 24. Right handles end at the visible maxX, left ones start at minX.
QRectF frame(const QRectF& visibleFrame, EdgeHandleSide side, EdgeHandlePosition position, bool revealed);

}
