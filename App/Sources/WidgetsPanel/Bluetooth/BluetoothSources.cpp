#include "WidgetsPanel/Bluetooth/BluetoothSources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace BluetoothSources {

namespace {

std::optional<int> integerProperty(const QVariantMap& properties, const char* key)
{
    const QVariant value = properties.value(QLatin1String(key));
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return value.toInt();
    default:
        return std::nullopt;
    }
}

QSet<QString> words(const QString& text)
{
    const QStringList list = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(list.cbegin(), list.cend());
}

}

HIDEntries hidEntries(const QList<QVariantMap>& services)
{
    HIDEntries entries;
    for (const QVariantMap& service : services) {
        const QVariant product = service.value(QStringLiteral("Product"));
        if (product.typeId() != QMetaType::QString)
            continue;
        BluetoothDevice::Battery battery;
        const auto main = integerProperty(service, "BatteryPercent");
        battery.left = integerProperty(service, "BatteryPercentLeft");
        battery.right = integerProperty(service, "BatteryPercentRight");
        battery.caseLevel = integerProperty(service, "BatteryPercentCase");
        if (!main && !battery.left && !battery.right && !battery.caseLevel)
            continue;
        if (!battery.left && !battery.right)
            battery.main = main;
        battery.isCharging = (integerProperty(service, "BatteryStatusFlags").value_or(0) & 2) != 0;
        const QVariant address = service.value(QStringLiteral("DeviceAddress"));
        const QString id = address.typeId() == QMetaType::QString && !address.toString().isEmpty()
            ? BluetoothDevice::normalisedAddress(address.toString())
            : QStringLiteral("hid:") + product.toString();
        entries[id] = HIDEntry{ product.toString(), battery };
    }
    return entries;
}

std::optional<int> percent(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString();
    const auto trimmable = [](QChar c) { return c == QLatin1Char('%') || c == QLatin1Char(' '); };
    while (!text.isEmpty() && trimmable(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && trimmable(text.back()))
        text.chop(1);
    if (text.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'))))
            return std::nullopt;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

ProfileDevices parseProfile(const QByteArray& json)
{
    ProfileDevices devices;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return devices;
    const QJsonValue controllers = document.object().value(QStringLiteral("SPBluetoothDataType"));
    if (!controllers.isArray())
        return devices;
    for (const QJsonValue& controller : controllers.toArray()) {
        if (!controller.isObject())
            return {};
    }
    for (const QJsonValue& controller : controllers.toArray()) {
        const QJsonValue connected = controller.toObject().value(QStringLiteral("device_connected"));
        if (!connected.isArray())
            continue;
        for (const QJsonValue& group : connected.toArray()) {
            if (!group.isObject())
                continue;
            const QJsonObject members = group.toObject();
            for (auto it = members.begin(); it != members.end(); ++it) {
                if (!it.value().isObject())
                    continue;
                const QJsonObject properties = it.value().toObject();
                const QString name = it.key();
                BluetoothDevice::Battery battery;
                battery.main = percent(properties.value(QStringLiteral("device_batteryLevelMain")).toVariant());
                battery.left = percent(properties.value(QStringLiteral("device_batteryLevelLeft")).toVariant());
                battery.right = percent(properties.value(QStringLiteral("device_batteryLevelRight")).toVariant());
                battery.caseLevel = percent(properties.value(QStringLiteral("device_batteryLevelCase")).toVariant());
                const QString address = properties.value(QStringLiteral("device_address")).toString();
                const QString id = address.isEmpty() ? QStringLiteral("profile:") + name : BluetoothDevice::normalisedAddress(address);
                const QString minorType = properties.value(QStringLiteral("device_minorType")).toString().toLower();
                devices[id] = ProfileDevice{ name, BluetoothKinds::forProfileEntry(name, minorType, battery), battery };
            }
        }
    }
    return devices;
}

std::optional<int> leLevel(int byte)
{
    return byte >= 0 && byte <= 100 ? std::optional<int>(byte) : std::nullopt;
}

std::optional<int> fuzzyLookup(const LevelsByName& levels, const QString& name)
{
    const QString key = name.toLower();
    if (const auto exact = levels.find(key); exact != levels.end())
        return exact->second;
    if (key.isEmpty())
        return std::nullopt;
    for (const auto& [other, level] : levels) {
        if (!other.isEmpty() && (other.contains(key) || key.contains(other)))
            return level;
    }
    const QSet<QString> own = words(key);
    for (const auto& [other, level] : levels) {
        if (words(other).intersect(own).size() >= 2)
            return level;
    }
    return std::nullopt;
}

BluetoothDevice::Battery battery(const QString& id, const QString& name, const HIDEntries& hid,
                                 const ProfileDevices& profile, const LevelsByName& leLevels)
{
    const HIDEntry* entry = nullptr;
    if (const auto byID = hid.find(id); byID != hid.end()) {
        entry = &byID->second;
    } else {
        // The longest product name inside the device's name: "Magic Keyboard with Touch ID"
        // takes its own entry over "Magic Keyboard"; an empty name matches nothing.
        for (const auto& [entryID, candidate] : hid) {
            if (candidate.name.isEmpty() || !name.contains(candidate.name, Qt::CaseInsensitive))
                continue;
            if (!entry || candidate.name.size() > entry->name.size())
                entry = &candidate;
        }
    }
    if (entry && entry->battery.hasValue())
        return entry->battery;
    if (const auto byID = profile.find(id); byID != profile.end() && byID->second.battery.hasValue())
        return byID->second.battery;
    BluetoothDevice::Battery fallback;
    fallback.main = fuzzyLookup(leLevels, name);
    return fallback;
}

}
