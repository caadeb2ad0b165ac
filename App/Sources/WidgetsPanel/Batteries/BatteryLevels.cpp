#include "WidgetsPanel/Batteries/BatteryLevels.h"

#include "NotificationModels/ViewText.h"

#include <QCoreApplication>

namespace {

std::optional<qint64> batteryLevelsInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

}

BatteryLevels::BatteryLevels(PowerSourceReader powerSources, BluetoothDevices* bluetooth, std::chrono::milliseconds interval,
                             QObject* parent)
    : BatteryProvider(parent)
    , m_powerSources(std::move(powerSources))
    , m_bluetooth(bluetooth)
    , m_interval(interval)
{
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BatteryLevels::refresh);
    if (bluetooth)
        connect(bluetooth, &BluetoothDevices::batteriesChanged, this, &BatteryLevels::devicesChanged);
}

void BatteryLevels::start()
{
    if (m_timer.isActive())
        return;
    refresh();
    m_timer.start(m_interval);
}

void BatteryLevels::refresh()
{
    const auto mac = macBattery(m_powerSources ? m_powerSources() : QList<QVariantMap>());
    if (mac != m_mac) {
        m_mac = mac;
        emit devicesChanged();
    }
}

std::optional<BatteryDevice> BatteryLevels::macBattery(const QList<QVariantMap>& descriptions)
{
    for (const QVariantMap& description : descriptions) {
        if (description.value(QStringLiteral("Type")).toString() != QLatin1String("InternalBattery")
            || description.value(QStringLiteral("Type")).typeId() != QMetaType::QString)
            continue;
        const auto current = batteryLevelsInteger(description.value(QStringLiteral("Current Capacity")));
        const auto maximum = batteryLevelsInteger(description.value(QStringLiteral("Max Capacity")));
        if (!current || !maximum || *maximum <= 0)
            continue;
        const QVariant charging = description.value(QStringLiteral("Is Charging"));
        return BatteryDevice{ QStringLiteral("mac"), QStringLiteral("Mac"), int(*current * 100 / *maximum),
                              charging.typeId() == QMetaType::Bool && charging.toBool(), QStringLiteral("laptopcomputer") };
    }
    return std::nullopt;
}

QList<BatteryDevice> BatteryLevels::entries(const std::optional<BatteryDevice>& mac, const QList<BluetoothDevice>& devices)
{
    QList<BatteryDevice> list;
    if (mac)
        list.append(*mac);
    for (const BluetoothDevice& device : devices) {
        if (!device.isConnected)
            continue;
        const auto& battery = device.battery;
        const QString symbol = BluetoothDevice::symbol(device.kind);
        if (!battery.left && !battery.right) {
            const auto level = battery.main ? battery.main : battery.caseLevel;
            if (level)
                list.append({ device.id, device.name, *level, battery.isCharging, symbol });
            continue;
        }
        const int level = battery.left && battery.right ? std::min(*battery.left, *battery.right)
                                                         : battery.left.value_or(battery.right.value_or(0));
        list.append({ device.id, device.name, level, battery.isCharging, symbol });
        if (battery.caseLevel)
            list.append({ device.id + QStringLiteral("-case"), QCoreApplication::translate("Batteries", "Case"), *battery.caseLevel,
                          false, QStringLiteral("airpods.chargingcase.fill") });
    }
    return list;
}

QList<BatteryDevice> BatteryLevels::devices() const
{
    return entries(m_mac, m_bluetooth ? m_bluetooth->devices() : QList<BluetoothDevice>());
}

QVariantList BatteryLevels::rings() const
{
    QVariantList list;
    for (const BatteryDevice& device : devices().mid(0, 4))
        list.append(QVariantMap{ { QStringLiteral("id"), device.id },
                                 { QStringLiteral("name"), ViewText::line(device.name) },
                                 { QStringLiteral("level"), device.level },
                                 { QStringLiteral("fill"), std::clamp(device.level / 100.0, 0.0, 1.0) },
                                 { QStringLiteral("isCharging"), device.isCharging },
                                 { QStringLiteral("symbol"), device.symbol },
                                 { QStringLiteral("low"), !device.isCharging && device.level <= 20 },
                                 { QStringLiteral("text"), QCoreApplication::translate("Batteries", "%1%").arg(device.level) } });
    return list;
}
