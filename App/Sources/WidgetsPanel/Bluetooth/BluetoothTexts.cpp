#include "WidgetsPanel/Bluetooth/BluetoothTexts.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace BluetoothTexts {

namespace {

Badge badge(std::optional<QString> label, int level, std::optional<QString> symbol)
{
    return { std::move(label), std::move(symbol), level, QCoreApplication::translate("Bluetooth", "%1%").arg(level), level <= 20 };
}

}

QString status(const BluetoothDevice& device, bool busy)
{
    if (busy)
        return QCoreApplication::translate("Bluetooth", "Connecting\u2026");
    return device.isConnected ? QCoreApplication::translate("Bluetooth", "Connected") : QCoreApplication::translate("Bluetooth", "Not Connected");
}

QString badgeSymbol(int level, bool charging)
{
    if (charging)
        return QStringLiteral("bolt.fill");
    if (level <= 12)
        return QStringLiteral("battery.0percent");
    if (level <= 37)
        return QStringLiteral("battery.25percent");
    if (level <= 62)
        return QStringLiteral("battery.50percent");
    if (level <= 87)
        return QStringLiteral("battery.75percent");
    return QStringLiteral("battery.100percent");
}

QList<Badge> badges(const BluetoothDevice::Battery& battery)
{
    QList<Badge> list;
    if (battery.left || battery.right) {
        if (battery.left)
            list.append(badge(QStringLiteral("L"), *battery.left, std::nullopt));
        if (battery.right)
            list.append(badge(QStringLiteral("R"), *battery.right, std::nullopt));
        if (battery.caseLevel)
            list.append(badge(std::nullopt, *battery.caseLevel, QStringLiteral("airpods.chargingcase")));
    } else if (battery.main) {
        list.append(badge(std::nullopt, *battery.main, badgeSymbol(*battery.main, battery.isCharging)));
    }
    return list;
}

QVariantList badgeMaps(const BluetoothDevice::Battery& battery)
{
    QVariantList list;
    for (const Badge& badge : badges(battery))
        list.append(QVariantMap{ { QStringLiteral("label"), badge.label.value_or(QString()) },
                                 { QStringLiteral("symbol"), badge.symbol.value_or(QString()) },
                                 { QStringLiteral("text"), badge.text },
                                 { QStringLiteral("low"), badge.low } });
    return list;
}

std::optional<Message> message(const QString& access, bool poweredOn, bool showsSamples, int deviceCount)
{
    if (access == QLatin1String("denied") && deviceCount == 0)
        return Message{ QCoreApplication::translate("Bluetooth", "Kestovan can\u2019t see your Bluetooth devices."), QCoreApplication::translate("Bluetooth", "Allow Access") };
    if (!poweredOn && !showsSamples)
        return Message{ QCoreApplication::translate("Bluetooth", "Bluetooth is off."), QCoreApplication::translate("Bluetooth", "Open Settings") };
    if (deviceCount > 0)
        return std::nullopt;
    if (access == QLatin1String("unknown"))
        return Message{ QCoreApplication::translate("Bluetooth", "Looking for devices\u2026"), {} };
    return Message{ QCoreApplication::translate("Bluetooth", "No devices connected"), {} };
}

QString settingsNotOpened()
{
    return QCoreApplication::translate("Bluetooth", "This desktop has no Bluetooth settings that Kestovan can open.");
}

}
