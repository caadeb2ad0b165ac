#pragma once

#include "Neighbours/SettingsWindow.h"

#include <QRectF>

#include <optional>

// Where the settings window goes beside the side panels. Frames are in the bottom-left
// screen space (ScreenSpace); only x ever changes. `visible` is the visible frame of the
// window's screen, nothing without a screen.
namespace SettingsWindowPlacement {

constexpr double notificationPanelBand = 420; // kept free at the right edge
constexpr double widgetsPanelBand = 372;      // kept free at the left edge
constexpr double gap = 24;

// `frame` centred on the visible area (unchanged without one).
QRectF centred(const QRectF& frame, const std::optional<QRectF>& visible);
// A new window: centred, then centred in the room left of the notification panel's band
// when it fits there.
QRectF placeBesideNotificationCenter(const QRectF& frame, const std::optional<QRectF>& visible);
// The x that keeps `frame` out of the companion's band, moving only away from it and never
// past the far edge; nothing when the window stays.
std::optional<double> moveClear(SettingsCompanionPanel companion, const QRectF& frame, const std::optional<QRectF>& visible);

}
