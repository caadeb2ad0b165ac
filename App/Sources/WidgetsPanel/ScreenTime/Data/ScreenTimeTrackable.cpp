#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTrackable.h"

namespace ScreenTimeTrackable {

const QSet<QString>& denied()
{
    static const QSet<QString> identifiers = {
        "com.apple.loginwindow",          "com.apple.UserNotificationCenter", "com.apple.LocalAuthentication.UIAgent",
        "com.apple.SecurityAgent",        "com.apple.WindowManager",          "com.apple.coreservices.uiagent",
        "com.apple.PowerChime",           "com.apple.wifi.WiFiAgent",         "com.apple.CoreLocationAgent",
        "com.apple.AirPlayUIAgent",       "com.apple.TextInputMenuAgent",     "com.apple.AccessibilityUIServer",
        "com.apple.systemuiserver",       "com.apple.universalcontrol",       "com.apple.Siri",
        "com.apple.dock",                 "com.apple.controlcenter",          "com.apple.notificationcenterui",
        "com.apple.ScreenSaver.Engine",
    };
    return identifiers;
}

bool shouldTrack(const ActiveApplication& application, const QString& ownBundleID, qint64 ownProcess)
{
    if (application.bundleIdentifier.isEmpty() || application.bundleIdentifier == ownBundleID)
        return false;
    if (ownProcess != 0 && application.processIdentifier == ownProcess)
        return false;
    if (application.policy == ActiveApplication::Policy::prohibited)
        return false;
    return shouldCount(application.bundleIdentifier);
}

bool shouldCount(const QString& bundleID)
{
    if (denied().contains(bundleID))
        return false;
    const QString lowered = bundleID.toLower();
    if (!lowered.startsWith(QLatin1String("com.apple.")))
        return true;
    return !(lowered.contains(QLatin1String(".xpc")) || lowered.endsWith(QLatin1String("xpcservice"))
             || lowered.contains(QLatin1String("helper")) || lowered.endsWith(QLatin1String(".agent")));
}

}
