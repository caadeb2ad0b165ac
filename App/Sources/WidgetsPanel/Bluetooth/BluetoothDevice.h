#pragma once

#include <QHash>
#include <QString>

#include <optional>

// One Bluetooth device as the Bluetooth and Batteries cards show it. The id tells where it
// came from: a normalised address ("aa:bb:..."), "ble:" and an upper-case UUID, "hid:" and
// a product name, "profile:" and a name, or "sample:" and a word.
struct BluetoothDevice {
    enum class Kind {
        airPods, airPodsMax, headphones, speaker, mouse, keyboard, trackpad, controller, phone, tablet, computer, watch, other
    };

    struct Battery {
        std::optional<int> main;
        std::optional<int> left;
        std::optional<int> right;
        std::optional<int> caseLevel;
        bool isCharging = false;
        bool hasValue() const { return main || left || right || caseLevel; }
        friend bool operator==(const Battery&, const Battery&) = default;
    };

    QString id;
    QString name;
    Kind kind = Kind::other;
    bool isConnected = false;
    Battery battery;
    friend bool operator==(const BluetoothDevice&, const BluetoothDevice&) = default;

    static QString symbol(Kind kind);
    // Lower-cased, every "-" a ":".
    static QString normalisedAddress(const QString& address);
    // Whether an id is an address (six parts between colons).
    static bool isAddressID(const QString& id);
};

// The rules that tell a device's kind from what the system reports. Each gives no answer
// when it cannot tell; callers fall back to the next rule and finally to `other`.
namespace BluetoothKinds {

std::optional<BluetoothDevice::Kind> forName(const QString& name);
std::optional<BluetoothDevice::Kind> forClassOfDevice(quint32 classOfDevice, const QString& name);
std::optional<BluetoothDevice::Kind> forAppearance(quint16 appearance);
// A system profiler entry: its name, its lower-cased minor type and its levels.
BluetoothDevice::Kind forProfileEntry(const QString& name, const QString& minorType, const BluetoothDevice::Battery& battery);

}
