#include "WidgetsPanel/Gallery/QuickTogglesScenes.h"

#include "AppleEvents/AppleEventPermission.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesktopToggles/ScriptedDesktopToggles.h"
#include "Panel/FrameTicker.h"
#include "Scheduler/Scheduler.h"
#include "WidgetsPanel/QuickToggles/DesktopQuickTogglesController.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <QCoreApplication>

namespace {

// A store whose quick toggles are in `state`: "off", "on" (Dark Mode, Keep Awake and Hidden
// Files) or "confirming" (Empty Trash clicked once). Nothing in a picture touches the desktop:
// its settings live in a store of its own and its confirmation window never closes.
QObject* quickTogglesStore(const QString& state)
{
    static ScriptedScheduler scheduler;
    auto* defaults = new UserDefaults(QString(), qApp);
    auto toggles = std::make_shared<ScriptedDesktopToggles>(*defaults, QString());
    if (state == QLatin1String("on")) {
        defaults->setValue(DesktopToggles::interfaceStyleKey, QStringLiteral("Dark"));
        toggles->setPreference(DesktopToggles::showAllFilesKey, true);
    }
    auto controller = std::make_unique<DesktopQuickTogglesController>(DesktopQuickTogglesController::Environment{
        toggles, std::make_shared<ScriptedAppleEventPermission>(AppleEventPermission::allowed), scheduler});
    DesktopQuickTogglesController* quickToggles = controller.get();
    WidgetProviders providers = WidgetProviders::pending();
    providers.quickToggles = std::move(controller);
    auto* store = new WidgetStore(*defaults, std::move(providers), displayTickers(), qApp);
    if (state == QLatin1String("on"))
        quickToggles->perform(QuickToggle::keepAwake);
    if (state == QLatin1String("confirming"))
        quickToggles->perform(QuickToggle::emptyTrash);
    quickToggles->refresh();
    // The read comes back before the picture is taken.
    quickToggles->waitForWork();
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    return store;
}

QVariantMap quickTogglesStores(const QStringList& states)
{
    QVariantList stores;
    for (const QString& state : states)
        stores.append(QVariant::fromValue(quickTogglesStore(state)));
    return {{QStringLiteral("stores"), stores}};
}

}

namespace QuickTogglesScenes {

void add()
{
    GalleryScenes::add({QStringLiteral("quick-toggles-card"),
                        QStringLiteral("the quick toggles card all off, with switches on, and confirming Empty Trash, light and dark"),
                        WidgetsPanelScenes::sceneFile("QuickTogglesCardScene.qml"),
                        [] { return quickTogglesStores({"off", "on", "confirming"}); }});
    GalleryScenes::add({QStringLiteral("quick-toggles-panel"),
                        QStringLiteral("the quick toggles detail with switches on, light and dark"),
                        WidgetsPanelScenes::sceneFile("QuickTogglesPanelScene.qml"),
                        [] { return quickTogglesStores({"on"}); }});
}

}
