#include "Bluetooth/BluetoothBackend.h"
#include "TestSupport/TemporaryHome.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/Batteries/BatteryLevels.h"
#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Kind = BluetoothDevice::Kind;

namespace {

class BluetoothMerge : public ::testing::Test {
protected:
    std::unique_ptr<BluetoothDevices> make(bool samples = false)
    {
        auto provider = std::make_unique<BluetoothDevices>(BluetoothDevices::Environment{
            backend, [this] { return hid; }, tools, home.defaults(), samples, 1h, 30ms, 30ms, 60ms });
        provider->start();
        return provider;
    }
    static QStringList names(const BluetoothDevices& provider)
    {
        QStringList list;
        for (const auto& device : provider.devices())
            list.append(device.name + (device.isConnected ? "" : " (off)"));
        return list;
    }
    static const BluetoothDevice* find(const BluetoothDevices& provider, const QString& id)
    {
        for (const auto& device : provider.devices()) {
            if (device.id == id)
                return &device;
        }
        return nullptr;
    }

    TemporaryHome home;
    ScriptedBluetoothBackend backend;
    QList<QVariantMap> hid;
    ScriptedToolRunner tools;
};

}

TEST_F(BluetoothMerge, SamplesWithoutAccessSortConnectedFirstByName)
{
    backend.setAuthorization(BluetoothBackend::Authorization::denied);
    backend.setPairedDevices({ { "11-22-33-44-55-66", QString("Hidden"), 0, true } });
    auto provider = make(true);
    EXPECT_EQ(provider->access(), BluetoothDevices::Access::denied);
    EXPECT_EQ(names(*provider), (QStringList{ "AirPods Pro", "Magic Mouse", "MX Keys S", "soundcore Space One",
                                              "JBL Flip 6 (off)", "Magic Trackpad (off)" }));
    EXPECT_FALSE(find(*provider, "sample:trackpad")->battery.hasValue());

    // Hiding the samples sticks; the environment switch brings them back at the next creation.
    provider->forget(*find(*provider, "sample:mouse"));
    EXPECT_TRUE(provider->devices().isEmpty());
    EXPECT_EQ(home.defaults().boolValue("widgetsPanel.bluetoothSampleDevices"), false);
    EXPECT_TRUE(make(false)->devices().isEmpty());
    EXPECT_EQ(make(true)->devices().size(), 6);
}

TEST_F(BluetoothMerge, KnownDevicesOutliveTheirConnectionAndARelaunch)
{
    backend.setPairedDevices({ { "AA-BB-CC-DD-EE-FF", QString("Magic Keyboard"), (5u << 8) | 0x40, true },
                               { "11-22-33-44-55-66", std::nullopt, 0, false },
                               { "", QString("No address"), 0, true } });
    hid = { { { "Product", "Magic Keyboard" }, { "BatteryPercent", 64 }, { "DeviceAddress", "aa-bb-cc-dd-ee-ff" } },
            { { "Product", "magic keyboard" }, { "BatteryPercent", 10 } } };
    auto provider = make();
    ASSERT_EQ(provider->devices().size(), 2); // the address entry is the paired one; another case is another device
    const auto* keyboard = find(*provider, "aa:bb:cc:dd:ee:ff");
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->kind, Kind::keyboard);
    EXPECT_EQ(keyboard->battery.main, 64);
    EXPECT_TRUE(find(*provider, "hid:magic keyboard"));
    EXPECT_EQ(home.defaults().stringListValue("widgetsPanel.bluetoothKnownDeviceIDs"), QStringList{ "aa:bb:cc:dd:ee:ff" });

    hid.removeFirst(); // a disconnected accessory publishes no battery
    backend.disconnectByItself("AA-BB-CC-DD-EE-FF");
    keyboard = find(*provider, "aa:bb:cc:dd:ee:ff");
    ASSERT_TRUE(keyboard);
    EXPECT_FALSE(keyboard->isConnected);
    EXPECT_FALSE(keyboard->battery.hasValue());

    auto relaunched = make();
    ASSERT_TRUE(find(*relaunched, "aa:bb:cc:dd:ee:ff"));
    relaunched->forget(*find(*relaunched, "aa:bb:cc:dd:ee:ff"));
    EXPECT_FALSE(find(*relaunched, "aa:bb:cc:dd:ee:ff"));
    EXPECT_TRUE(home.defaults().stringListValue("widgetsPanel.bluetoothKnownDeviceIDs")->isEmpty());
}

TEST_F(BluetoothMerge, PeripheralsAreListedOnceByNameAndLeaveWhenPowerGoes)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const QUuid third = QUuid::createUuid();
    backend.setPairedDevices({ { "AA-BB-CC-DD-EE-FF", QString("Keys"), 0, true } });
    backend.setPeripherals({ { first, QString("  KEYS\t"), true, 50, std::nullopt },
                             { second, QString("Ring"), true, 255, quint16(961) },
                             { third, QString("Ring"), true, 40, std::nullopt },
                             { QUuid::createUuid(), QString("Far"), false, 10, std::nullopt },
                             { QUuid::createUuid(), QString("   "), true, 10, std::nullopt } });
    auto provider = make();
    EXPECT_EQ(names(*provider), (QStringList{ "Keys", "Ring", "Ring" }));
    const auto* ring = find(*provider, "ble:" + second.toString(QUuid::WithoutBraces).toUpper());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->kind, Kind::keyboard);
    // 255 is no level: the other "Ring" gives the name's level.
    EXPECT_EQ(ring->battery.main, 40);
    EXPECT_EQ(find(*provider, "aa:bb:cc:dd:ee:ff")->battery.main, 50); // found by name

    backend.setPower(BluetoothBackend::Power::off);
    EXPECT_FALSE(provider->isPoweredOn());
    EXPECT_FALSE(find(*provider, "aa:bb:cc:dd:ee:ff")->battery.hasValue());
    backend.setPower(BluetoothBackend::Power::unsupported);
    EXPECT_TRUE(provider->isPoweredOn());
}

TEST_F(BluetoothMerge, ProfilerRunsAreThrottledKilledAfterThreeSecondsAndReplaced)
{
    std::atomic<int> runs = 0;
    ScriptedToolRunner profiler([&](const QString&, const QStringList&) {
        ++runs;
        ToolRunner::Result result;
        result.started = true;
        result.exitCode = 0;
        result.standardOutput = runs == 1 ? R"({"SPBluetoothDataType":[{"device_connected":[{"Desk Speaker":{"device_batteryLevelMain":"70%"}}]}]})"
                                          : "garbage";
        return result;
    });
    auto provider = std::make_unique<BluetoothDevices>(
        BluetoothDevices::Environment{ backend, [] { return QList<QVariantMap>(); }, profiler, home.defaults(), false, 1h, 30ms });
    provider->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider->isReadingProfile() && provider->devices().size() == 1; }, 10000));
    EXPECT_EQ(provider->devices().first().id, "profile:Desk Speaker");
    EXPECT_EQ(provider->devices().first().battery.main, 70);
    EXPECT_EQ(profiler.limits().value(0), 3000ms);
    EXPECT_EQ(profiler.calls().value(0),
              (QStringList{ "/usr/sbin/system_profiler", "SPBluetoothDataType", "-json", "-detailLevel", "basic" }));

    provider->readProfile(false); // within 30 s: no run
    EXPECT_FALSE(provider->isReadingProfile());
    provider->readProfile(true);
    EXPECT_TRUE(provider->isReadingProfile());
    provider->readProfile(true); // never two at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider->isReadingProfile(); }, 10000));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(provider->devices().isEmpty()); // a failed report replaces the last one
}

TEST_F(BluetoothMerge, TogglingSamplesAndPairedDevices)
{
    backend.setPairedDevices({ { "AA-BB-CC-DD-EE-FF", QString("Speaker"), (4u << 8) | (4u << 2), false },
                               { "11-22-33-44-55-66", QString("Mouse"), (5u << 8) | 0x80, true } });
    home.defaults().setValue("widgetsPanel.bluetoothKnownDeviceIDs", QStringList{ "aa:bb:cc:dd:ee:ff" });
    auto provider = make(true);

    const BluetoothDevice trackpad = *find(*provider, "sample:trackpad");
    EXPECT_TRUE(provider->canToggle(trackpad));
    provider->toggleConnection(trackpad);
    EXPECT_TRUE(provider->busyDeviceIDs().contains("sample:trackpad"));
    provider->toggleConnection(trackpad); // busy: nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider->busyDeviceIDs().isEmpty(); }, 10000));
    EXPECT_TRUE(find(*provider, "sample:trackpad")->isConnected);
    EXPECT_EQ(find(*provider, "sample:trackpad")->battery.main, 100);

    // A paired device: busy until the stack reports the end, which may come late.
    const BluetoothDevice speaker = *find(*provider, "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(speaker.kind, Kind::speaker);
    provider->toggleConnection(speaker);
    EXPECT_TRUE(provider->busyDeviceIDs().contains("aa:bb:cc:dd:ee:ff"));
    EXPECT_EQ(backend.calls(), QStringList{ "connect AA-BB-CC-DD-EE-FF" });
    backend.completeConnection("AA-BB-CC-DD-EE-FF", true);
    EXPECT_FALSE(provider->busyDeviceIDs().contains("aa:bb:cc:dd:ee:ff"));
    EXPECT_TRUE(find(*provider, "aa:bb:cc:dd:ee:ff")->isConnected);

    // Refused at once: not busy. Disconnecting never marks busy.
    backend.disconnectByItself("AA-BB-CC-DD-EE-FF");
    backend.setRefusesConnections(true);
    provider->toggleConnection(*find(*provider, "aa:bb:cc:dd:ee:ff"));
    EXPECT_TRUE(provider->busyDeviceIDs().isEmpty());
    provider->toggleConnection(*find(*provider, "11:22:33:44:55:66"));
    EXPECT_TRUE(provider->busyDeviceIDs().isEmpty());
    EXPECT_FALSE(find(*provider, "11:22:33:44:55:66")->isConnected);

    // Without access only samples toggle; other sources never do.
    backend.setAuthorization(BluetoothBackend::Authorization::denied);
    EXPECT_FALSE(provider->canToggle({ "aa:bb:cc:dd:ee:ff", "x", Kind::other, false, {} }));
    EXPECT_TRUE(provider->canToggle(trackpad));
    backend.setAuthorization(BluetoothBackend::Authorization::allowed);
    for (const char* id : { "ble:1234", "hid:Mouse", "profile:Speaker" })
        EXPECT_FALSE(provider->canToggle({ id, "x", Kind::other, true, {} })) << id;
}

TEST_F(BluetoothMerge, ADeviceConnectingByItselfBecomesKnownAndIsReReadLater)
{
    backend.setPairedDevices({ { "AA-BB-CC-DD-EE-01", QString("Headset"), 0, false } });
    auto provider = make();
    EXPECT_TRUE(provider->devices().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider->isReadingProfile(); }, 10000));
    const int before = int(tools.calls().size());
    backend.connectByItself("AA-BB-CC-DD-EE-01");
    EXPECT_TRUE(provider->knownIDs().contains("aa:bb:cc:dd:ee:01"));
    ASSERT_TRUE(find(*provider, "aa:bb:cc:dd:ee:01"));
    // A forced report follows a moment later (4 s in the program).
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools.calls().size() > before; }, 10000));
    backend.disconnectByItself("AA-BB-CC-DD-EE-01");
    ASSERT_TRUE(find(*provider, "aa:bb:cc:dd:ee:01"));
    EXPECT_FALSE(find(*provider, "aa:bb:cc:dd:ee:01")->isConnected);
}

TEST(BatteryList, MacFirstThenConnectedDevicesAndCases)
{
    const QList<QVariantMap> sources{
        { { "Type", "UPS" }, { "Current Capacity", 1 }, { "Max Capacity", 2 } },
        { { "Type", "InternalBattery" }, { "Current Capacity", 10 }, { "Max Capacity", 0 } },
        { { "Type", "InternalBattery" }, { "Current Capacity", 4590 }, { "Max Capacity", 5000 } },
        { { "Type", "InternalBattery" }, { "Current Capacity", 100 }, { "Max Capacity", 100 }, { "Is Charging", true } },
    };
    const auto mac = BatteryLevels::macBattery(sources);
    ASSERT_TRUE(mac);
    EXPECT_EQ(*mac, (BatteryDevice{ "mac", "Mac", 91, false, "laptopcomputer" }));
    EXPECT_FALSE(BatteryLevels::macBattery({ sources[0] }));

    const QList<BluetoothDevice> devices{
        { "pods", "AirPods", Kind::airPods, true, { std::nullopt, 80, 60, 40, true } },
        { "right", "One Bud", Kind::headphones, true, { std::nullopt, std::nullopt, 55, std::nullopt, false } },
        { "mouse", "Mouse", Kind::mouse, true, { 70, std::nullopt, std::nullopt, 12, false } },
        { "caseonly", "Box", Kind::speaker, true, { std::nullopt, std::nullopt, std::nullopt, 50, false } },
        { "none", "Nothing", Kind::other, true, {} },
        { "off", "Off", Kind::mouse, false, { 90, std::nullopt, std::nullopt, std::nullopt, false } },
    };
    const auto list = BatteryLevels::entries(mac, devices);
    EXPECT_EQ(list, (QList<BatteryDevice>{ *mac,
                                           { "pods", "AirPods", 60, true, "airpods" },
                                           { "pods-case", "Case", 40, false, "airpods.chargingcase.fill" },
                                           { "right", "One Bud", 55, false, "headphones" },
                                           { "mouse", "Mouse", 70, false, "magicmouse.fill" },
                                           { "caseonly", "Box", 50, false, "hifispeaker.fill" } }));
}

TEST(BatteryList, RefreshPublishesOnlyChanges)
{
    QList<QVariantMap> sources{ { { "Type", "InternalBattery" }, { "Current Capacity", 50 }, { "Max Capacity", 100 } } };
    BatteryLevels batteries([&] { return sources; }, nullptr, 1h);
    int changes = 0;
    QObject::connect(&batteries, &BatteryLevels::devicesChanged, [&] { ++changes; });
    batteries.start();
    batteries.start();
    EXPECT_EQ(changes, 1);
    batteries.refresh();
    EXPECT_EQ(changes, 1);
    sources.first()["Current Capacity"] = 15;
    batteries.refresh();
    EXPECT_EQ(changes, 2);
    const QVariantMap ring = batteries.rings().value(0).toMap();
    EXPECT_EQ(ring.value("text"), "15%");
    EXPECT_EQ(ring.value("low"), true);
    sources.clear();
    batteries.refresh();
    EXPECT_TRUE(batteries.rings().isEmpty());
}
