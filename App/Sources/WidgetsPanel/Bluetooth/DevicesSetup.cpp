#include "WidgetsPanel/Bluetooth/DevicesSetup.h"

#include "Bluetooth/BlueZBluetoothBackend.h"
#include "Bluetooth/HidBatteries.h"
#include "Machine/PowerSources.h"
#include "Paths/Paths.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/Batteries/BatteryLevels.h"
#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"

namespace DevicesSetup {

Providers make(UserDefaults& defaults)
{
    std::unique_ptr<BluetoothBackend> backend = BlueZ::makeBackend();
    std::unique_ptr<HidBatteries> hid = UPower::makeHidBatteries();
    HidBatteries* accessories = hid.get();
    Providers providers;
    providers.bluetooth = std::make_unique<BluetoothDevices>(BluetoothDevices::Environment{
        *backend, [accessories] { return accessories->services(); }, ToolRunner::system(), defaults,
        qEnvironmentVariable("KESTOVAN_SAMPLE_BLUETOOTH") == QLatin1String("1") });
    BluetoothDevices* bluetooth = providers.bluetooth.get();
    QObject::connect(accessories, &HidBatteries::changed, bluetooth, [bluetooth] { bluetooth->publish(); });
    // Both live as long as the provider that reads them.
    backend.release()->setParent(bluetooth);
    hid.release()->setParent(bluetooth);

    const PowerSources power(Paths::root().isEmpty() ? QStringLiteral("/") : Paths::root());
    providers.batteries = std::make_unique<BatteryLevels>([power] { return power.descriptions(); }, bluetooth);
    return providers;
}

}
