#pragma once

#include <QRectF>

#include <optional>

// Where the notification panel's window goes, in the bottom-left screen space (origin at the
// bottom left of the primary screen, y upwards; see ScreenSpace). Pure functions; the
// presenters convert their results once when they place the window.
namespace PanelGeometry {

constexpr double width = 850;          // the list column, the gap and the conversation area
constexpr double margin = 8;           // to the right and bottom of the visible frame
constexpr double slideInOffset = 140;  // the slide-in starts this far to the right
constexpr double slideInDuration = 0.24;
constexpr double slideOutDuration = 0.32;
constexpr double recentlyHiddenSeconds = 1.0;

// 850 wide, 8 from the right and bottom of the visible frame, visible height - 16 high.
QRectF openFrame(const QRectF& visibleFrame);
// The open frame moved 140 to the right.
QRectF slideInStart(const QRectF& openFrame);
// `frame` moved right until its left edge is 8 beyond the right edge of the screen's frame;
// without a screen, 8 beyond the window's own right edge plus its width.
QRectF slideOutEnd(const QRectF& frame, const std::optional<QRectF>& screenFrame);

}
