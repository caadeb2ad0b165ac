/*
 * Gives access to the permission checks through one replaceable instance. The system
 * implementation forwards each question to the component that knows the answer and keeps no state
 * of its own.
 */
#include "PanelUI/Settings/PermissionProbes.h"

#include "NotificationStore/Database/FullDiskAccess.h"

namespace {
PermissionProbes* permissionProbesReplacement = nullptr;
}

PermissionProbes& PermissionProbes::shared()
{
    static SystemPermissionProbes system;
    return permissionProbesReplacement ? *permissionProbesReplacement : system;
}

void PermissionProbes::setShared(PermissionProbes* probes)
{
    // The pointer is not owned, so a replacement must outlive its use here; null brings the system
    // probes back. References obtained earlier from shared() keep pointing to the previous
    // instance.
    permissionProbesReplacement = probes;
}

bool SystemPermissionProbes::fullDiskAccess() const
{
    return FullDiskAccess::isGranted();
}

AccessibilityPermission::State SystemPermissionProbes::accessibility() const
{
    return AccessibilityPermission::state();
}

bool SystemPermissionProbes::systemNotificationCenterGestureOn() const
{
    return TrackpadGestureSetting::isSystemNotificationCenterGestureOn();
}

PermissionStatus SystemPermissionProbes::microphone() const
{
    return Permissions::shared().status(PermissionKind::microphone);
}

PermissionStatus SystemPermissionProbes::speechRecognition() const
{
    return Permissions::shared().status(PermissionKind::speechRecognition);
}
