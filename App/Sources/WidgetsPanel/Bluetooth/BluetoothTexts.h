#pragma once

#include "WidgetsPanel/Bluetooth/BluetoothDevice.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// The Bluetooth card's texts and battery badges.
namespace BluetoothTexts {

struct Badge {
    std::optional<QString> label; // "L", "R"
    std::optional<QString> symbol;
    int level = 0;
    QString text;  // "80%"
    bool low = false; // 20 % or less: red
    friend bool operator==(const Badge&, const Badge&) = default;
};

// "Connecting…", "Connected" or "Not Connected".
QString status(const BluetoothDevice& device, bool busy);
// L, R and case badges for earbuds; one badge with a battery symbol otherwise; none without levels.
QList<Badge> badges(const BluetoothDevice::Battery& battery);
QVariantList badgeMaps(const BluetoothDevice::Battery& battery);
// The battery symbol of a single badge.
QString badgeSymbol(int level, bool charging);

struct Message {
    QString text;
    QString button; // empty: a plain line without a button
};
// What the card shows instead of rows, or nothing when it shows rows.
std::optional<Message> message(const QString& access, bool poweredOn, bool showsSamples, int deviceCount);
// Why the settings button did nothing: nothing on this desktop opens its Bluetooth settings.
QString settingsNotOpened();

}
