#include "WidgetsPanel/Bluetooth/BluetoothDevice.h"
#include "WidgetsPanel/Bluetooth/BluetoothSources.h"
#include "WidgetsPanel/Bluetooth/BluetoothTexts.h"

#include <gtest/gtest.h>

using Kind = BluetoothDevice::Kind;
using Battery = BluetoothDevice::Battery;

TEST(BluetoothKinds, ByName)
{
    const struct {
        const char* name;
        std::optional<Kind> kind;
    } rows[] = {
        { "AirPods Max", Kind::airPodsMax },      { "Office AirPods Max", Kind::airPodsMax },
        { "AirPods Pro", Kind::airPods },         { "JBL Flip 6", Kind::headphones },
        { "Galaxy Buds2", Kind::headphones },     { "Mac mini Keyboard", Kind::keyboard },
        { "Anna's iPad iPhone", Kind::tablet },   { "Logi MX Key mini", Kind::keyboard },
        { "MX Keys S", Kind::keyboard },          { "MX Master 3S", Kind::mouse },
        { "Magic Trackpad", Kind::trackpad },     { "Sonos Roam", Kind::speaker },
        { "DualSense Wireless", Kind::controller }, { "MacBook Pro", Kind::computer },
        { "Pixel Watch", Kind::watch },           { "", std::nullopt },
        { "Car Kit", std::nullopt },
    };
    for (const auto& row : rows)
        EXPECT_EQ(BluetoothKinds::forName(row.name), row.kind) << row.name;
}

TEST(BluetoothKinds, ByClassOfDevice)
{
    const auto cod = [](quint32 major, quint32 minor, quint32 bits = 0) { return (major << 8) | (minor << 2) | bits; };
    const struct {
        quint32 classOfDevice;
        const char* name;
        std::optional<Kind> kind;
    } rows[] = {
        { cod(4, 4), "AirPods", Kind::speaker },      { cod(4, 6), "AirPods Pro", Kind::airPods },
        { cod(4, 6), "AirPods Max", Kind::airPodsMax }, { cod(4, 6), "WH-1000XM5", Kind::headphones },
        { cod(4, 5), "Box", Kind::headphones },       { cod(4, 32), "Box", Kind::speaker },
        { cod(5, 0, 0xC0), "Combo", Kind::keyboard }, { cod(5, 0, 0x80), "Pointer", Kind::mouse },
        { cod(5, 0, 0x80), "Magic Trackpad", Kind::trackpad }, { cod(5, 0), "Remote", std::nullopt },
        { cod(1, 3), "Anna's iPad", Kind::tablet },   { cod(1, 3), "Laptop", Kind::computer },
        { cod(2, 3), "Phone", Kind::phone },          { cod(7, 1), "Watch", Kind::watch },
        { cod(3, 0), "Access point", std::nullopt },
    };
    for (const auto& row : rows)
        EXPECT_EQ(BluetoothKinds::forClassOfDevice(row.classOfDevice, row.name), row.kind) << row.name << " " << row.classOfDevice;
}

TEST(BluetoothKinds, ByAppearanceAndProfile)
{
    const struct {
        quint16 appearance;
        std::optional<Kind> kind;
    } rows[] = { { 961, Kind::keyboard }, { 962, Kind::mouse }, { 969, Kind::mouse }, { 970, Kind::trackpad },
                 { 963, Kind::controller }, { 960, std::nullopt }, { 965, std::nullopt }, { 2369, Kind::headphones },
                 { 64, Kind::phone }, { 128, Kind::computer }, { 192, Kind::watch }, { 0, std::nullopt } };
    for (const auto& row : rows)
        EXPECT_EQ(BluetoothKinds::forAppearance(row.appearance), row.kind) << row.appearance;

    EXPECT_EQ(BluetoothKinds::forProfileEntry("Galaxy Buds", "speaker", {}), Kind::headphones);
    EXPECT_EQ(BluetoothKinds::forProfileEntry("Thing", "headset", {}), Kind::headphones);
    EXPECT_EQ(BluetoothKinds::forProfileEntry("Thing", "", { std::nullopt, 50, 40, std::nullopt, false }), Kind::airPods);
    EXPECT_EQ(BluetoothKinds::forProfileEntry("Thing", "", {}), Kind::other);
}

TEST(BluetoothSources, HidEntries)
{
    const QList<QVariantMap> services{
        { { "Product", "Magic Mouse" }, { "BatteryPercent", 80 }, { "BatteryStatusFlags", 3 }, { "DeviceAddress", "AA-BB-CC-DD-EE-01" } },
        { { "Product", "Buds" }, { "BatteryPercent", 80 }, { "BatteryPercentLeft", 70 }, { "BatteryPercentRight", 60 } },
        { { "Product", "Case only" }, { "BatteryPercentCase", 33 }, { "BatteryStatusFlags", 4 } },
        { { "Product", "No level" } },
        { { "Product", 7 }, { "BatteryPercent", 5 } },
        { { "Product", "Text level" }, { "BatteryPercent", "50" } },
        { { "Product", "Later" }, { "BatteryPercent", 10 }, { "DeviceAddress", "aa:bb:cc:dd:ee:01" } },
    };
    const auto entries = BluetoothSources::hidEntries(services);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.at("aa:bb:cc:dd:ee:01"), (BluetoothSources::HIDEntry{ "Later", { 10, {}, {}, {}, false } }));
    EXPECT_EQ(entries.at("hid:Buds").battery, (Battery{ std::nullopt, 70, 60, std::nullopt, false }));
    EXPECT_EQ(entries.at("hid:Case only").battery, (Battery{ std::nullopt, std::nullopt, std::nullopt, 33, false }));
    EXPECT_TRUE(BluetoothSources::hidEntries({ services[0] }).at("aa:bb:cc:dd:ee:01").battery.isCharging);
}

TEST(BluetoothSources, PercentAndProfile)
{
    const struct {
        QVariant value;
        std::optional<int> expected;
    } rows[] = { { "85%", 85 }, { "85", 85 }, { "85 %", 85 }, { "+7%", 7 }, { "8.5", std::nullopt }, { "abc", std::nullopt },
                 { 85, std::nullopt }, { "", std::nullopt }, { "99999999999", std::nullopt } };
    for (const auto& row : rows)
        EXPECT_EQ(BluetoothSources::percent(row.value), row.expected) << row.value.toString().toStdString();

    const QByteArray report = R"({"SPBluetoothDataType":[{"device_connected":[
        {"AirPods Pro":{"device_address":"AA-BB-CC-00-11-22","device_minorType":"Headphones",
                        "device_batteryLevelLeft":"90%","device_batteryLevelRight":"85 %","device_batteryLevelCase":"40"}},
        {"Desk Speaker":{"device_minorType":"Speaker"}},
        {"Bad":"not an object"}],
      "device_not_connected":[{"Old Mouse":{"device_address":"11:22:33:44:55:66"}}]}]})";
    const auto devices = BluetoothSources::parseProfile(report);
    ASSERT_EQ(devices.size(), 2u);
    const auto& pods = devices.at("aa:bb:cc:00:11:22");
    EXPECT_EQ(pods.kind, Kind::airPods);
    EXPECT_EQ(pods.battery, (Battery{ std::nullopt, 90, 85, 40, false }));
    EXPECT_EQ(devices.at("profile:Desk Speaker").kind, Kind::speaker);
    EXPECT_FALSE(devices.at("profile:Desk Speaker").battery.hasValue());
    EXPECT_TRUE(BluetoothSources::parseProfile("not json").empty());
    EXPECT_TRUE(BluetoothSources::parseProfile(R"({"SPBluetoothDataType":[1]})").empty());
}

TEST(BluetoothSources, FuzzyLookupAndBatteryChoice)
{
    const BluetoothSources::LevelsByName levels{ { "jbl flip 6", 40 } };
    EXPECT_EQ(BluetoothSources::fuzzyLookup(levels, "JBL Flip 6"), 40);
    EXPECT_EQ(BluetoothSources::fuzzyLookup(levels, "JBL Flip 6 Speaker"), 40);
    EXPECT_EQ(BluetoothSources::fuzzyLookup(levels, "Flip 6 by JBL"), 40);
    EXPECT_FALSE(BluetoothSources::fuzzyLookup(levels, "Flip Mini"));
    EXPECT_FALSE(BluetoothSources::fuzzyLookup(levels, ""));

    // LE levels above 100 are no levels.
    EXPECT_EQ(BluetoothSources::leLevel(100), 100);
    EXPECT_FALSE(BluetoothSources::leLevel(255));

    BluetoothSources::HIDEntries hid{
        { "hid:", { "", { 1, {}, {}, {}, false } } },
        { "hid:Magic Keyboard", { "Magic Keyboard", { 30, {}, {}, {}, false } } },
        { "hid:Magic Keyboard with Touch ID", { "Magic Keyboard with Touch ID", { 70, {}, {}, {}, false } } },
    };
    const BluetoothSources::ProfileDevices profile{ { "aa:aa:aa:aa:aa:aa", { "Speaker", Kind::speaker, { 55, {}, {}, {}, false } } } };
    // The longest product name inside the device's name, not the first in any order; the
    // empty name matches nothing.
    EXPECT_EQ(BluetoothSources::battery("x", "Anna's Magic Keyboard with Touch ID", hid, profile, {}).main, 70);
    EXPECT_EQ(BluetoothSources::battery("x", "magic keyboard", hid, profile, {}).main, 30);
    EXPECT_EQ(BluetoothSources::battery("aa:aa:aa:aa:aa:aa", "Speaker", hid, profile, {}).main, 55);
    EXPECT_EQ(BluetoothSources::battery("x", "JBL Flip 6", hid, profile, levels).main, 40);
    EXPECT_FALSE(BluetoothSources::battery("x", "Other", hid, profile, levels).hasValue());
}

TEST(BluetoothTexts, BadgesAndMessages)
{
    using BluetoothTexts::Badge;
    const auto single = [](int level, bool charging) { return BluetoothTexts::badges({ level, {}, {}, {}, charging }); };
    EXPECT_EQ(single(12, false), (QList<Badge>{ { std::nullopt, "battery.0percent", 12, "12%", true } }));
    EXPECT_EQ(single(21, false).value(0).symbol, "battery.25percent");
    EXPECT_FALSE(single(21, false).value(0).low);
    EXPECT_EQ(single(88, false).value(0).symbol, "battery.100percent");
    EXPECT_EQ(single(15, true), (QList<Badge>{ { std::nullopt, "bolt.fill", 15, "15%", true } }));
    EXPECT_EQ(BluetoothTexts::badges({ std::nullopt, 80, std::nullopt, 35, false }),
              (QList<Badge>{ { "L", std::nullopt, 80, "80%", false }, { std::nullopt, "airpods.chargingcase", 35, "35%", false } }));
    EXPECT_TRUE(BluetoothTexts::badges({}).isEmpty());

    EXPECT_EQ(BluetoothTexts::message("denied", false, false, 0)->button, "Allow Access");
    EXPECT_EQ(BluetoothTexts::message("granted", false, false, 3)->text, "Bluetooth is off.");
    EXPECT_FALSE(BluetoothTexts::message("granted", false, true, 3));
    EXPECT_FALSE(BluetoothTexts::message("denied", true, false, 2));
    EXPECT_EQ(BluetoothTexts::message("unknown", true, false, 0)->text, "Looking for devices\u2026");
    EXPECT_EQ(BluetoothTexts::message("granted", true, false, 0)->text, "No devices connected");
    EXPECT_TRUE(BluetoothTexts::message("granted", true, false, 0)->button.isEmpty());
}
