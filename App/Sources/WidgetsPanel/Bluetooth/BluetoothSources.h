#pragma once

#include "WidgetsPanel/Bluetooth/BluetoothDevice.h"

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <map>
#include <optional>

// Where battery levels (and some kinds) come from besides the paired device list: the HID
// battery entries, the system profiler's Bluetooth report and the Bluetooth LE readings, and
// the rule that picks the battery a listed device shows.
namespace BluetoothSources {

struct HIDEntry {
    QString name;
    BluetoothDevice::Battery battery;
    friend bool operator==(const HIDEntry&, const HIDEntry&) = default;
};

struct ProfileDevice {
    QString name;
    BluetoothDevice::Kind kind = BluetoothDevice::Kind::other;
    BluetoothDevice::Battery battery;
    friend bool operator==(const ProfileDevice&, const ProfileDevice&) = default;
};

// Maps are ordered by key, so "the first entry" is the same on every run.
using HIDEntries = std::map<QString, HIDEntry>;
using ProfileDevices = std::map<QString, ProfileDevice>;
using LevelsByName = std::map<QString, int>;

// HID battery entries from the services' properties ("Product", "BatteryPercent",
// "BatteryPercentLeft", "BatteryPercentRight", "BatteryPercentCase", "BatteryStatusFlags",
// "DeviceAddress"); entries without a product name or without a level are left out.
HIDEntries hidEntries(const QList<QVariantMap>& services);

// "85%", "85", "85 %" -> 85; anything that is not a string of a whole number -> none.
std::optional<int> percent(const QVariant& value);

// The connected devices of a system profiler Bluetooth report (JSON); empty when malformed.
ProfileDevices parseProfile(const QByteArray& json);

// A Bluetooth LE Battery Level byte as a level: above 100 is no real level.
std::optional<int> leLevel(int byte);

// The value under the lower-cased name, else the first key containing it or contained in
// it, else the first key sharing two words with it.
std::optional<int> fuzzyLookup(const LevelsByName& levels, const QString& name);

// The battery a listed device shows: its HID entry (by id, else the entry with the longest
// product name inside the device's name), else its profiler entry, else the LE level found
// for its name.
BluetoothDevice::Battery battery(const QString& id, const QString& name, const HIDEntries& hid,
                                 const ProfileDevices& profile, const LevelsByName& leLevels);

}
