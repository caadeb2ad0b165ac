#pragma once

#include "AccessibilityKit/AccessibilityPermission.h"
#include "PanelUI/Settings/TrackpadGestureSetting.h"
#include "Permissions/Permissions.h"

// Every state the permission status list shows, read at once and never prompting.
class PermissionProbes {
public:
    virtual ~PermissionProbes() = default;

    virtual bool fullDiskAccess() const = 0;
    virtual AccessibilityPermission::State accessibility() const = 0;
    virtual bool systemNotificationCenterGestureOn() const = 0;
    virtual PermissionStatus microphone() const = 0;
    virtual PermissionStatus speechRecognition() const = 0;

    // The system's probes unless replaced (tests, the gallery).
    static PermissionProbes& shared();
    // nullptr restores the system's probes.
    static void setShared(PermissionProbes* probes);
};

// The machine's own answers: the notification database folder, the accessibility trust,
// the trackpad setting and the process's microphone and speech permissions.
class SystemPermissionProbes final : public PermissionProbes {
public:
    bool fullDiskAccess() const override;
    AccessibilityPermission::State accessibility() const override;
    bool systemNotificationCenterGestureOn() const override;
    PermissionStatus microphone() const override;
    PermissionStatus speechRecognition() const override;
};

// States a test or the gallery sets.
class ScriptedPermissionProbes final : public PermissionProbes {
public:
    bool fullDisk = false;
    AccessibilityPermission::State accessibilityState = AccessibilityPermission::State::missing;
    bool gestureOn = true;
    PermissionStatus microphoneStatus = PermissionStatus::notDetermined;
    PermissionStatus speechStatus = PermissionStatus::notDetermined;

    bool fullDiskAccess() const override { return fullDisk; }
    AccessibilityPermission::State accessibility() const override { return accessibilityState; }
    bool systemNotificationCenterGestureOn() const override { return gestureOn; }
    PermissionStatus microphone() const override { return microphoneStatus; }
    PermissionStatus speechRecognition() const override { return speechStatus; }
};
