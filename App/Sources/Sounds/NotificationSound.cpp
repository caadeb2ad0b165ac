#include "Sounds/NotificationSound.h"

#include <QCollator>
#include <QCoreApplication>
#include <QJsonValue>

#include <algorithm>

namespace {

const QString appleDefaultKey = QStringLiteral("appleDefault");
const QString systemKey = QStringLiteral("system");
const QString customKey = QStringLiteral("custom");

std::optional<QString> text(const QJsonValue& object, const QString& key, QString* error)
{
    const QJsonValue value = object.toObject().value(key);
    if (!value.isString()) {
        if (error)
            *error = value.isUndefined() ? QStringLiteral("No value associated with key \"%1\".").arg(key)
                                         : QStringLiteral("Expected to decode String but found another type instead.");
        return std::nullopt;
    }
    return value.toString();
}

}

bool NotificationSound::isBareFileName(const QString& fileName)
{
    return !fileName.isEmpty() && fileName != QStringLiteral(".") && fileName != QStringLiteral("..")
        && !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar(0));
}

QString NotificationSound::title() const
{
    switch (m_kind) {
    case Kind::appleDefault:
        return QCoreApplication::translate("NotificationSounds", "Apple Default");
    case Kind::system:
        return m_first;
    case Kind::custom:
        return m_second;
    }
    return {};
}

QJsonObject NotificationSound::toJson() const
{
    switch (m_kind) {
    case Kind::appleDefault:
        return {{appleDefaultKey, QJsonObject()}};
    case Kind::system:
        return {{systemKey, QJsonObject {{QStringLiteral("_0"), m_first}}}};
    case Kind::custom:
        return {{customKey, QJsonObject {{QStringLiteral("fileName"), m_first}, {QStringLiteral("displayName"), m_second}}}};
    }
    return {};
}

std::optional<NotificationSound> NotificationSound::fromJson(const QJsonObject& object, QString* error)
{
    const int found = int(object.contains(appleDefaultKey)) + int(object.contains(systemKey)) + int(object.contains(customKey));
    if (found != 1) {
        if (error)
            *error = QStringLiteral("Invalid number of keys found, expected one.");
        return std::nullopt;
    }
    if (object.contains(appleDefaultKey)) {
        if (!object.value(appleDefaultKey).isObject()) {
            if (error)
                *error = QStringLiteral("Expected to decode Dictionary but found another type instead.");
            return std::nullopt;
        }
        return appleDefault();
    }
    if (object.contains(systemKey)) {
        const std::optional<QString> name = text(object.value(systemKey), QStringLiteral("_0"), error);
        return name ? std::optional(system(*name)) : std::nullopt;
    }
    const QJsonValue payload = object.value(customKey);
    const std::optional<QString> fileName = text(payload, QStringLiteral("fileName"), error);
    if (!fileName)
        return std::nullopt;
    // The name is joined to the imported sounds folder to play and delete the file: only a
    // bare name may come from stored data, never a path that leads elsewhere.
    if (!isBareFileName(*fileName)) {
        if (error)
            *error = QStringLiteral("The sound's file name is not a bare file name.");
        return std::nullopt;
    }
    const std::optional<QString> displayName = text(payload, QStringLiteral("displayName"), error);
    return displayName ? std::optional(custom(*fileName, *displayName)) : std::nullopt;
}

void sortByName(QList<SoundApp>& apps)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&](const SoundApp& a, const SoundApp& b) { return collator.compare(a.name, b.name) < 0; });
}
