#pragma once

#include "Neighbours/SettingsWindow.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

// Where the settings window goes beside the side panels. Frames are in the bottom-left
// screen space (ScreenSpace); `visible` is the visible frame of the window's screen.
namespace SettingsWindowPlacement {

constexpr double gap = 24; // kept free between the window and its companion

// The width the companion covers at its screen edge when open: the notification panel's list
// column with its margin on the right (its window lets clicks through elsewhere while no
// conversation is open; both layouts draw the same column), the widgets panel's window on
// the left.
double companionWidth(SettingsCompanionPanel companion);

// The window's frame beside `companion`: in the room the companion leaves (the gap kept),
// centred there at the present size when that fits, else as wide as the room allows but
// never narrower than `minimum`. Where even the minimum does not fit, the window stands at
// the far screen edge: first the gap and then the companion's edge cover its own edge.
// Vertically it stays where it is, kept on the screen and shortened to fit (not below the
// minimum height).
QRectF placeBeside(SettingsCompanionPanel companion, const QRectF& frame, const QSizeF& minimum, const QRectF& visible);

// How far the companion covers the placed window (0 when clear).
double overlap(SettingsCompanionPanel companion, const QRectF& placed, const QRectF& visible);

}
