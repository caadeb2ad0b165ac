#pragma once

class QQuickWindow;

namespace WindowKeyboard {

// Starts the window's keyboard afresh, as in a newly opened window: the item that held it
// last time and every focus scope on the way to it let go (deepest first), the window's
// absent focus too, so no key reaches that item and the first Tab goes to the first stop.
void startAfresh(QQuickWindow& window);

// Follows the user's input from now on (once per process; later calls do nothing), so that
// `isInUse` can tell whether the keyboard is what the user works with.
void followInput();

// Whether the user's last press was a key rather than a pointer's button, a wheel or a touch:
// a window opened now shows the ring on its first stop at once, as the platform does while
// keyboard navigation is in use. False until `followInput` ran and a key was pressed.
bool isInUse();
// Says it as the user's next press would (a key: true): where a test starts from a known state.
void setInUse(bool inUse);

// Whether some item of the window holds the keyboard (the window's own root does not count).
bool hasStop(QQuickWindow& window);

// Gives the keyboard to the window's first stop, the one the first Tab would reach, with
// Tab's reason so that its ring shows; nothing when the window has no stop. False then.
bool toFirstStop(QQuickWindow& window);

// Once the window is active (at once if it is), and while it still is shown: when the
// keyboard is in use and no item of the window holds it, its first stop takes it, ring and all.
void ringFirstStopWhenActive(QQuickWindow& window);

}
