#include "WidgetsPanel/Gallery/DevicesScenes.h"

#include "Bluetooth/BluetoothBackend.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/Batteries/BatteryLevels.h"
#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"
#include "WidgetsPanel/System/SystemDetailSampler.h"
#include "WidgetsPanel/System/SystemSetup.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QCoreApplication>

namespace {

enum class DevicesSceneState { samples, computerOnly, refused, switchedOff };

// A store of its own whose Bluetooth stack is scripted into `state` (the six sample devices
// only for `samples`), with a battery at 91 %, charging, and this machine's samplers.
QObject* makeDevicesStore(DevicesSceneState state)
{
    auto* defaults = new UserDefaults(QString(), qApp);
    auto* backend = new ScriptedBluetoothBackend(qApp);
    if (state == DevicesSceneState::refused)
        backend->setAuthorization(BluetoothBackend::Authorization::denied);
    if (state == DevicesSceneState::switchedOff)
        backend->setPower(BluetoothBackend::Power::off);
    // The system profiler has nothing to say here.
    static ScriptedToolRunner silentProfiler;
    WidgetProviders providers = WidgetProviders::pending();
    auto bluetooth = std::make_unique<BluetoothDevices>(BluetoothDevices::Environment{
        *backend, [] { return QList<QVariantMap>(); }, silentProfiler, *defaults,
        state == DevicesSceneState::samples });
    BluetoothDevices* devices = bluetooth.get();
    const QList<QVariantMap> power{ { { QStringLiteral("Type"), QStringLiteral("InternalBattery") },
                                      { QStringLiteral("Current Capacity"), 4590 },
                                      { QStringLiteral("Max Capacity"), 5000 },
                                      { QStringLiteral("Is Charging"), true } } };
    providers.batteries = std::make_unique<BatteryLevels>([power] { return power; }, devices);
    providers.bluetooth = std::move(bluetooth);
    providers.system = SystemSetup::makeSummary();
    providers.systemDetail = SystemSetup::makeDetail();
    auto* store = new WidgetStore(*defaults, std::move(providers), displayTickers(), qApp);
    store->providers().bluetooth->start();
    store->providers().batteries->start();
    store->providers().system->start();
    return store;
}

QVariantMap devicesStores()
{
    return {
        { QStringLiteral("samples"), QVariant::fromValue(makeDevicesStore(DevicesSceneState::samples)) },
        { QStringLiteral("computerOnly"), QVariant::fromValue(makeDevicesStore(DevicesSceneState::computerOnly)) },
        { QStringLiteral("refused"), QVariant::fromValue(makeDevicesStore(DevicesSceneState::refused)) },
        { QStringLiteral("switchedOff"), QVariant::fromValue(makeDevicesStore(DevicesSceneState::switchedOff)) },
    };
}

}

namespace DevicesScenes {

void add()
{
    WidgetsPanelQml::registerTypes();
    GalleryScenes::add({ QStringLiteral("device-cards"),
                         QStringLiteral("the Batteries, Bluetooth and System cards: sample devices, the computer alone, "
                                        "Bluetooth refused and switched off, light and dark"),
                         WidgetsPanelScenes::sceneFile("DeviceCardsScene.qml"), [] { return devicesStores(); } });
    GalleryScenes::add({ QStringLiteral("system-panel"),
                         QStringLiteral("the System detail over this machine, light and dark"),
                         WidgetsPanelScenes::sceneFile("SystemPanelScene.qml"), [] { return devicesStores(); } });
}

}
