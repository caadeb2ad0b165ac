#pragma once

#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <chrono>
#include <functional>

// One battery the Batteries card draws as a ring.
struct BatteryDevice {
    QString id; // "mac", a Bluetooth device's id, or that id and "-case"
    QString name;
    int level = 0;
    bool isCharging = false;
    QString symbol;
    friend bool operator==(const BatteryDevice&, const BatteryDevice&) = default;
};

// The Batteries widget's data: the computer's own battery (read now and every 60 s once
// started) followed by the connected Bluetooth devices' batteries, earbuds followed by
// their case.
class BatteryLevels final : public BatteryProvider {
    Q_OBJECT
    // The first four entries: [{id, name, level, fill, isCharging, symbol, low, text}].
    Q_PROPERTY(QVariantList rings READ rings NOTIFY devicesChanged)

public:
    // The power sources' descriptions ("Type", "Current Capacity", "Max Capacity", "Is Charging").
    using PowerSourceReader = std::function<QList<QVariantMap>()>;

    BatteryLevels(PowerSourceReader powerSources, BluetoothDevices* bluetooth,
                  std::chrono::milliseconds interval = std::chrono::seconds(60), QObject* parent = nullptr);

    void refresh() override;
    void start() override;
    bool isRunning() const { return m_timer.isActive(); }

    const std::optional<BatteryDevice>& mac() const { return m_mac; }
    QList<BatteryDevice> devices() const;
    QVariantList rings() const;

    // The first internal battery with usable capacities; the level truncates (4590 of 5000 is 91).
    static std::optional<BatteryDevice> macBattery(const QList<QVariantMap>& descriptions);
    static QList<BatteryDevice> entries(const std::optional<BatteryDevice>& mac, const QList<BluetoothDevice>& devices);

signals:
    void devicesChanged();

private:
    PowerSourceReader m_powerSources;
    QPointer<BluetoothDevices> m_bluetooth;
    std::optional<BatteryDevice> m_mac;
    std::chrono::milliseconds m_interval;
    QTimer m_timer;
};
