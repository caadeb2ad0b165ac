#pragma once

#include <QString>

// Whether the system's own two-finger swipe in from the right edge of the trackpad, which
// opens its Notification Center, is switched on; the program takes that swipe for its panel,
// so it wants the system's off. Read afresh each time from the two preference domains.
namespace TrackpadGestureSetting {

inline const QString gestureKey = QStringLiteral("TrackpadTwoFingerFromRightEdgeSwipeGesture");
inline const QString builtInDomain = QStringLiteral("com.apple.AppleMultitouchTrackpad");
inline const QString bluetoothDomain = QStringLiteral("com.apple.driver.AppleBluetoothMultitouch.trackpad");
inline const QString settingsLink = QStringLiteral("x-apple.systempreferences:com.apple.Trackpad-Settings.extension");

// Off only when both domains hold the integer 0; a missing key, a value that is no integer
// or any other integer is on. A desktop without system gestures has it off.
bool isSystemNotificationCenterGestureOn();
// The set-up state the program wants: the system's gesture off.
inline bool isConfiguredForKestovan() { return !isSystemNotificationCenterGestureOn(); }
// Opens the Trackpad settings; whether anything took the link.
bool openTrackpadSettings();

}
