#pragma once

#include <QRectF>

// The widgets panel's and its detail window's frames and motion numbers, as pure functions
// in the bottom-left screen space (origin bottom-left, y upwards); windows convert once.
namespace WidgetsPanelGeometry {

constexpr double panelWidth = 400;
constexpr double closedGap = 30; // off-screen gap left of the screen when closed

// V: the visible frame of the panel's screen. 10 pt margin above and below, at V's left edge.
QRectF openFrame(const QRectF& visibleFrame);
// The open frame moved left past V's edge with a 30 pt gap (430 pt for a 400 pt panel).
QRectF closedFrame(const QRectF& visibleFrame);
// Seconds to settle from `progress` to `target` at `velocity` (progress per second):
// distance / max(|v|, 2.5), kept within 0.12 ... 0.32.
double settleDuration(double progress, double target, double velocity);
// A swipe's progress as the panel follows it: at least 0; past 1 it gives way ever less,
// approaching 1 + 0.25 / 6.
double followedProgress(double progress);
// Whether a swipe released at `progress` with `velocity` opens the panel.
bool opensOnRelease(double progress, double velocity);

// The detail window beside a card: P the panel window's frame, C the card's frame in the
// panel content (top-left origin), V the visible frame of the panel's screen.
struct DetailPlacement {
    QRectF frame;
    double caretCenterY = 0; // from the detail window's top edge down to the card's middle
};
constexpr double detailWidth = 474;
DetailPlacement detailPlacement(const QRectF& panelFrame, const QRectF& cardFrame, const QRectF& visibleFrame);

// The caret's anchor height in a detail window of height H: held 38 pt clear of both ends,
// or the middle of a window shorter than 76 pt.
double caretAnchor(double caretCenterY, double height);

}
