#include "Onboarding/GestureTutorialScenes.h"

#include "Activation/ApplicationActivation.h"
#include "Neighbours/AppActivation.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "Onboarding/GestureTutorialWindow.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"

void GestureTutorialScenes::add()
{
    GalleryScenes::add({ QStringLiteral("gesture-tutorial"),
                         QStringLiteral("the gesture tutorial with the widgets steps: half-way (light, dark) and done"),
                         QUrl(QStringLiteral("qrc:/kestovan/shell/Onboarding/GestureTutorialScene.qml")), [] {
                             PanelUIModule::registerTypes();
                             // Only its drawing's values are used; it never opens a window here.
                             static ScriptedApplicationActivation activation;
                             static AppActivation policy;
                             static GestureTutorialWindow demo(UserDefaults::standard(), activation, policy, [] { return true; });
                             auto* halfway = new GestureTutorialModel(true);
                             halfway->record(GestureTutorialStep::openNotifications);
                             halfway->record(GestureTutorialStep::closeNotifications);
                             auto* done = new GestureTutorialModel(false);
                             done->record(GestureTutorialStep::openNotifications);
                             done->record(GestureTutorialStep::closeNotifications);
                             return QVariantMap { { QStringLiteral("halfway"), QVariant::fromValue<QObject*>(halfway) },
                                                  { QStringLiteral("done"), QVariant::fromValue<QObject*>(done) },
                                                  { QStringLiteral("demo"), QVariant::fromValue<QObject*>(&demo) } };
                         } });
}
