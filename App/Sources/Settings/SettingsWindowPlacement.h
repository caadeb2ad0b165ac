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

// Where the window first stands: where the screen leaves room for it between both companions,
// centred there at its present size, so that no later page moves it; else as placeBeside gives it.
QRectF placeFirst(SettingsCompanionPanel companion, const QRectF& frame, const QSizeF& minimum, const QRectF& visible);

// The window kept where it is as the page asks for `companion`: unchanged when it is clear of
// that companion (the gap kept) and on the screen, else moved sideways the least that clears it,
// or where even its present width has no room there, as placeBeside gives it. Vertically as
// placeBeside keeps it.
QRectF keepClear(SettingsCompanionPanel companion, const QRectF& frame, const QSizeF& minimum, const QRectF& visible);

// How far the companion covers the placed window (0 when clear).
double overlap(SettingsCompanionPanel companion, const QRectF& placed, const QRectF& visible);

}
