/*
 * Registers three gallery scenes: two of the permissions setup window and one of the permission
 * guide. Their builders put scripted permission probes in the process-wide shared slot, create
 * models that read them, and return the models as initial QML properties. The slot holds one set
 * of probes at a time, so whichever builder ran last decides what a later refresh sees. Probe
 * values therefore have to be in place before a model is checked or refreshed.
 */
#include "PanelUI/Gallery/OnboardingScenes.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "PanelUI/Onboarding/PermissionGuideModel.h"
#include "PanelUI/Onboarding/PermissionsOnboardingModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "Scheduler/Scheduler.h"

#include <QFuture>
#include <QPromise>

namespace {

QUrl onboardingScene(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/%1").arg(QLatin1String(file)));
}

// Returns a future that is already finished, so nothing has to wait on it. It serves as both the
// status hook and the request hook, so asking for automation in the scene still yields
// notDetermined and shows no system prompt.
QFuture<MessagesAppleScript::AutomationStatus> galleryAutomation()
{
    QPromise<MessagesAppleScript::AutomationStatus> promise;
    promise.start();
    promise.addResult(MessagesAppleScript::AutomationStatus::notDetermined);
    promise.finish();
    return promise.future();
}

// Full Disk Access granted, Accessibility not yet, the system gesture on, the microphone
// denied, speech granted; the window shows `selected`.
PermissionsOnboardingModel* setupModel(OnboardingItemID selected)
{
    PanelUIModule::registerTypes();
    // Static because the shared slot keeps the address after this function returns. Both setup
    // scenes reuse this one object, so the fields are written again on each call.
    static ScriptedPermissionProbes probes;
    probes.fullDisk = true;
    probes.accessibilityState = AccessibilityPermission::State::missing;
    probes.gestureOn = true;
    probes.microphoneStatus = PermissionStatus::denied;
    probes.speechStatus = PermissionStatus::authorized;
    PermissionProbes::setShared(&probes);
    // The scheduler is passed by reference to a model that outlives this call, so it cannot be an
    // ordinary local.
    static ScriptedScheduler scheduler;
    PermissionsOnboardingModel::Hooks hooks;
    hooks.automationStatus = galleryAutomation;
    hooks.requestAutomation = galleryAutomation;
    // An empty list keeps the window independent of the apps installed on the machine.
    hooks.installedConnectors = [] { return QList<AppConnector*> {}; };
    auto* model = new PermissionsOnboardingModel(scheduler, PanelPreferences::shared(), hooks);
    // Runs after the probes are filled in and shared; checking earlier would read other values.
    model->checkAllPermissions();
    model->select(selected);
    return model;
}

QVariantMap setupScene(OnboardingItemID selected)
{
    return { { QStringLiteral("model"), QVariant::fromValue<QObject*>(setupModel(selected)) } };
}

// Builds four guide models over one set of probes by changing the probes between refreshes. Only
// `limited` and `done` are refreshed here, each right after the value it should show is set.
QVariantMap guideScene()
{
    PanelUIModule::registerTypes();
    static ScriptedPermissionProbes probes;
    PermissionProbes::setShared(&probes);
    auto* fullDiskOverride = new PermissionGuideModel(PermissionGuide::Kind::fullDiskAccess, true);
    auto* accessibilityPlain = new PermissionGuideModel(PermissionGuide::Kind::controlOtherApps, false);
    auto* limited = new PermissionGuideModel(PermissionGuide::Kind::controlOtherApps, true);
    auto* done = new PermissionGuideModel(PermissionGuide::Kind::fullDiskAccess, false);
    probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    limited->refresh();
    probes.fullDisk = true;
    done->refresh();
    // Puts both values back once the two refreshes are done, so another call starts from the same
    // state. Refreshing `limited` or `done` after this point would read the restored values and
    // lose the state they are meant to show.
    probes.fullDisk = false;
    probes.accessibilityState = AccessibilityPermission::State::missing;
    return { { QStringLiteral("models"), QVariantList { QVariant::fromValue<QObject*>(fullDiskOverride), QVariant::fromValue<QObject*>(accessibilityPlain),
                                                        QVariant::fromValue<QObject*>(limited), QVariant::fromValue<QObject*>(done) } } };
}

}

void OnboardingScenes::add()
{
    GalleryScenes::add({ QStringLiteral("onboarding-setup"),
                         QStringLiteral("the permissions setup window: Full Disk Access granted, the microphone denied and shown, light and dark"),
                         onboardingScene("OnboardingSetupScene.qml"), [] { return setupScene(OnboardingItemID::microphone); } });
    GalleryScenes::add({ QStringLiteral("onboarding-full-disk"),
                         QStringLiteral("the permissions setup window on its granted Full Disk Access item, light and dark"),
                         onboardingScene("OnboardingSetupScene.qml"), [] { return setupScene(OnboardingItemID::fullDiskAccess); } });
    GalleryScenes::add({ QStringLiteral("permission-guide"),
                         QStringLiteral("the permission guide: Full Disk Access with the system-protection names, Accessibility without, limited, and done"),
                         onboardingScene("PermissionGuideScene.qml"), guideScene });
}
