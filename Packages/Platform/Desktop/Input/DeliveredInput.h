#pragma once

#include <chrono>

// Input the window system has already sent the program, taken in before an end that does not
// come from the user's own input (a termination signal, another copy asking this one to quit).
// A signal is read on the event loop, and when it arrives while the GUI thread is busy, the
// keys typed or the paste pressed just before can still wait in the display connection behind
// it; quitting at once would drop them, and the save would store the note without them.
//
// On X11 the program asks the server for an event of its own (a property change on a window
// it makes for this) and runs its event loop until that event arrives: the server sends events
// in order, so everything it sent before has been handled by then. Keys an input method takes
// (ibus, which GNOME runs) are handed to it over D-Bus and come back with its answer: the event
// loop runs on until it has answered for each. Waits at most `limit` for both, and on for what
// the display already sent while it still waits unread in the connection (up to `unreadLimit`).
// Elsewhere only the events already queued are handled. GUI thread; does nothing without a
// GUI application.
namespace DeliveredInput {

inline constexpr std::chrono::milliseconds defaultLimit { 500 };
// How much longer than its limit the wait goes on while what the display already sent waits
// unread in the connection: that input reached the program before the end, and only a loaded
// machine has not read it yet. Within the end's bound for a GUI thread still at work.
inline constexpr std::chrono::milliseconds unreadLimit { 4000 };

void takeIn(std::chrono::milliseconds limit = defaultLimit);

}
