#include "PanelUI/Settings/TrackpadGestureSetting.h"

#include "Trackpad/TrackpadPreferences.h"
#include "Workspace/Workspace.h"

#include <QUrl>

bool TrackpadGestureSetting::isSystemNotificationCenterGestureOn()
{
    TrackpadPreferences& preferences = TrackpadPreferences::shared();
    if (!preferences.hasSystemGestures())
        return false;
    for (const QString& domain : { builtInDomain, bluetoothDomain }) {
        preferences.synchronize(domain);
        const std::optional<QVariant> value = preferences.value(domain, gestureKey);
        if (!value)
            return true;
        // Only a stored number counts: a text such as "0" or "x" is no setting.
        const int type = value->typeId();
        const bool isNumber = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
            || type == QMetaType::ULongLong || type == QMetaType::Double;
        if (!isNumber || value->toDouble() != 0)
            return true;
    }
    return false;
}

bool TrackpadGestureSetting::openTrackpadSettings()
{
    const QUrl url(settingsLink);
    return url.isValid() && Workspace::shared().openURL(url);
}
