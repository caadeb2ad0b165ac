#include "BluetoothStandIn.h"

#include "Bluetooth/BlueZBluetoothBackend.h"
#include "Bluetooth/HidBatteries.h"
#include "TestSupport/TemporaryHome.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's BlueZ and UPower readers against stand-in services on a private bus.
class BluetoothOverDBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon";
        services = std::make_unique<StandInServices>(bus.address());
        services->addDevice("AA:BB:CC:DD:EE:01", "Desk Keyboard", (5u << 8) | 0x40, true, true, 64);
        services->addDevice("AA:BB:CC:DD:EE:02", "Studio Speaker", (4u << 8) | (4u << 2), true, false);
        services->addDevice("AA:BB:CC:DD:EE:03", "Old Headset", (4u << 8) | (6u << 2), true, false);
        services->addAccessory("mouse_hid", "Travel Mouse", 42, "11:22:33:44:55:66");
    }
    void startProvider()
    {
        backend = BlueZ::makeBackend(bus.address());
        hid = UPower::makeHidBatteries(bus.address());
        provider = std::make_unique<BluetoothDevices>(BluetoothDevices::Environment{
            *backend, [this] { return hid->services(); }, tools, home.defaults(), false, 1h, 4s });
        QObject::connect(hid.get(), &HidBatteries::changed, provider.get(), [this] { provider->publish(); });
        provider->start();
    }
    const BluetoothDevice* find(const QString& id) const
    {
        for (const auto& device : provider->devices()) {
            if (device.id == id)
                return &device;
        }
        return nullptr;
    }
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

    PrivateBus bus;
    std::unique_ptr<StandInServices> services;
    TemporaryHome home;
    ScriptedToolRunner tools;
    std::unique_ptr<BluetoothBackend> backend;
    std::unique_ptr<HidBatteries> hid;
    std::unique_ptr<BluetoothDevices> provider;
};

}

TEST_F(BluetoothOverDBus, ListsDevicesAndFollowsTheirBatteries)
{
    startProvider();
    ASSERT_TRUE(waitFor([&] { return find("aa:bb:cc:dd:ee:01") && find("11:22:33:44:55:66"); }));
    EXPECT_EQ(provider->access(), BluetoothDevices::Access::granted);
    EXPECT_TRUE(provider->isPoweredOn());
    EXPECT_EQ(find("aa:bb:cc:dd:ee:01")->kind, BluetoothDevice::Kind::keyboard);
    EXPECT_EQ(find("aa:bb:cc:dd:ee:01")->battery.main, 64); // Battery1, by the device's name
    EXPECT_EQ(find("11:22:33:44:55:66")->name, "Travel Mouse"); // UPower's accessory
    EXPECT_EQ(find("11:22:33:44:55:66")->battery.main, 42);
    EXPECT_FALSE(find("aa:bb:cc:dd:ee:02")); // paired, never seen connected

    services->setProperty("AA:BB:CC:DD:EE:01", "org.bluez.Battery1", "Percentage", QVariant::fromValue<uchar>(30));
    EXPECT_TRUE(waitFor([&] { return find("aa:bb:cc:dd:ee:01")->battery.main == 30; }));
    services->setProperty("AA:BB:CC:DD:EE:01", "org.bluez.Battery1", "Percentage", QVariant::fromValue<uchar>(255));
    EXPECT_TRUE(waitFor([&] { return !find("aa:bb:cc:dd:ee:01")->battery.main; }));

    services->setProperty("AA:BB:CC:DD:EE:01", "org.bluez.Device1", "Connected", false);
    EXPECT_TRUE(waitFor([&] { return !find("aa:bb:cc:dd:ee:01")->isConnected; }));

    services->setPowered(false);
    EXPECT_TRUE(waitFor([&] { return !provider->isPoweredOn(); }));
}

TEST_F(BluetoothOverDBus, ConnectingLateRefusedAtOnceAndByItself)
{
    services->setRefuses("AA:BB:CC:DD:EE:03");
    home.defaults().setValue("widgetsPanel.bluetoothKnownDeviceIDs", QStringList{ "aa:bb:cc:dd:ee:02", "aa:bb:cc:dd:ee:03" });
    startProvider();
    ASSERT_TRUE(waitFor([&] { return find("aa:bb:cc:dd:ee:02") && find("aa:bb:cc:dd:ee:03"); }));

    // A connection that completes late: busy until the call returns.
    provider->toggleConnection(*find("aa:bb:cc:dd:ee:02"));
    EXPECT_TRUE(provider->busyDeviceIDs().contains("aa:bb:cc:dd:ee:02"));
    ASSERT_TRUE(waitFor([&] { return services->hasPendingConnect("AA:BB:CC:DD:EE:02"); }));
    EXPECT_TRUE(provider->busyDeviceIDs().contains("aa:bb:cc:dd:ee:02"));
    services->finishConnect("AA:BB:CC:DD:EE:02");
    EXPECT_TRUE(waitFor([&] { return provider->busyDeviceIDs().isEmpty() && find("aa:bb:cc:dd:ee:02")->isConnected; }));

    // Refused: the error ends the busy mark; the device stays disconnected.
    provider->toggleConnection(*find("aa:bb:cc:dd:ee:03"));
    EXPECT_TRUE(waitFor([&] { return provider->busyDeviceIDs().isEmpty(); }));
    EXPECT_FALSE(find("aa:bb:cc:dd:ee:03")->isConnected);

    // A new device pairs and connects by itself: it becomes known and stays listed after it goes.
    services->addDevice("AA:BB:CC:DD:EE:04", "Gym Buds", (4u << 8) | (6u << 2), true, true, std::nullopt, true);
    ASSERT_TRUE(waitFor([&] { return find("aa:bb:cc:dd:ee:04") != nullptr; }));
    EXPECT_TRUE(provider->knownIDs().contains("aa:bb:cc:dd:ee:04"));
    services->setProperty("AA:BB:CC:DD:EE:04", "org.bluez.Device1", "Connected", false);
    EXPECT_TRUE(waitFor([&] { return find("aa:bb:cc:dd:ee:04") && !find("aa:bb:cc:dd:ee:04")->isConnected; }));
}

TEST_F(BluetoothOverDBus, WithoutBlueZBluetoothCountsAsOn)
{
    services.reset();
    startProvider();
    EXPECT_EQ(provider->access(), BluetoothDevices::Access::granted);
    EXPECT_TRUE(waitFor([&] { return backend->power() == BluetoothBackend::Power::unsupported; }));
    EXPECT_TRUE(provider->isPoweredOn());
    EXPECT_TRUE(provider->devices().isEmpty());
}
