/*
 * Registers four settings scenes. Three need no data, so their builder only registers the QML
 * types and returns an empty map. The permission list also gets no properties: its builder swaps
 * the shared probes, and the view reads its state from there.
 */
#include "PanelUI/Gallery/SettingsScenes.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/Settings/PermissionProbes.h"

namespace {

QUrl scene(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/%1").arg(QLatin1String(file)));
}

QVariantMap plain()
{
    PanelUIModule::registerTypes();
    return {};
}

// Mixes granted, limited, off and undecided states so the list shows different rows side by side.
// The probes are static because the shared slot keeps their address, and they stay installed until
// another scene replaces them.
QVariantMap permissions()
{
    PanelUIModule::registerTypes();
    static ScriptedPermissionProbes probes;
    probes.fullDisk = true;
    probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    probes.gestureOn = false;
    probes.microphoneStatus = PermissionStatus::authorized;
    probes.speechStatus = PermissionStatus::notDetermined;
    PermissionProbes::setShared(&probes);
    return {};
}

}

// The three scenes built by plain() differ only in their QML file.
void SettingsScenes::add()
{
    GalleryScenes::add({QStringLiteral("settings-kit"),
                        QStringLiteral("cards, rows, switch, default buttons, every capsule role, segment pickers and the reset bar"),
                        scene("SettingsKitScene.qml"), plain});
    GalleryScenes::add({QStringLiteral("settings-scaffold"),
                        QStringLiteral("the settings frame: sidebar, setup shortcut, version line and a page"),
                        scene("SettingsScaffoldScene.qml"), plain});
    GalleryScenes::add({QStringLiteral("permission-status"),
                        QStringLiteral("the permission status list over scripted probes"), scene("PermissionStatusScene.qml"), permissions});
    GalleryScenes::add({QStringLiteral("quick-reactions"),
                        QStringLiteral("the Slack quick reactions editor with its picker open, and a full list"),
                        scene("QuickReactionsScene.qml"), plain});
}
