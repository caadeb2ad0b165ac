#include "WidgetsPanel/WorldClock/WorldClockZones.h"

#include "WidgetsPanel/Chrome/DateFormats.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

namespace WorldClockZones {

namespace {

const char* const cityIdentifiers[] = {
    "America/Los_Angeles", "America/Denver",      "America/Chicago",     "America/New_York", "America/Toronto",
    "America/Mexico_City", "America/Sao_Paulo",   "Europe/London",       "Europe/Lisbon",    "Europe/Paris",
    "Europe/Berlin",       "Europe/Madrid",       "Europe/Rome",         "Europe/Istanbul",  "Europe/Moscow",
    "Africa/Lagos",        "Africa/Cairo",        "Africa/Johannesburg", "Asia/Dubai",       "Asia/Kolkata",
    "Asia/Bangkok",        "Asia/Singapore",      "Asia/Hong_Kong",      "Asia/Shanghai",    "Asia/Seoul",
    "Asia/Tokyo",          "Australia/Sydney",    "Pacific/Auckland",    "Pacific/Honolulu",
};
const char* const defaultIdentifiers[] = { "America/New_York", "Europe/London", "Asia/Tokyo", "Australia/Sydney" };

std::optional<QTimeZone> zoneNamed(const QByteArray& id)
{
    if (id.isEmpty())
        return std::nullopt;
    QTimeZone zone(id);
    return zone.isValid() ? std::optional(zone) : std::nullopt;
}

}

std::optional<QTimeZone> zone(const QString& identifier)
{
    return zoneNamed(identifier.toUtf8());
}

QList<QTimeZone> defaults(const QTimeZone& local)
{
    QList<QTimeZone> zones{ local };
    for (const char* id : defaultIdentifiers) {
        if (local.id() == id)
            continue;
        if (auto zone = zoneNamed(id))
            zones.append(*zone);
    }
    if (zones.size() > maximum)
        zones.resize(maximum);
    return zones;
}

QList<QTimeZone> parse(const QString& stored, const QTimeZone& local)
{
    QList<QTimeZone> zones;
    for (const QString& piece : stored.split(u',', Qt::SkipEmptyParts)) {
        const auto zone = zoneNamed(piece.toUtf8());
        if (!zone)
            continue;
        const bool repeated = std::any_of(zones.cbegin(), zones.cend(), [&](const QTimeZone& z) { return z.id() == zone->id(); });
        if (!repeated)
            zones.append(*zone);
    }
    if (zones.isEmpty())
        return defaults(local);
    if (zones.size() > maximum)
        zones.resize(maximum);
    return zones;
}

QString serialize(const QList<QTimeZone>& zones)
{
    QStringList ids;
    for (const QTimeZone& zone : zones)
        ids.append(QString::fromUtf8(zone.id()));
    return ids.join(u',');
}

QString cityName(const QTimeZone& zone, const QLocale& locale)
{
    const QString id = QString::fromUtf8(zone.id());
    if (id.contains(u'/')) {
        const QStringList pieces = id.split(u'/', Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            return QString(pieces.last()).replace(u'_', u' ');
    }
    const QString name = zone.displayName(QTimeZone::GenericTime, QTimeZone::ShortName, locale);
    return name.isEmpty() ? id : name;
}

QString offsetText(const QTimeZone& zone, Date at, const QTimeZone& reference, const QLocale& locale)
{
    const QDateTime moment = at.toQDateTime();
    const int difference = zone.offsetFromUtc(moment) - reference.offsetFromUtc(moment);
    if (difference == 0)
        return QCoreApplication::translate("WorldClockWidget", "Local");
    const QString hours = DateFormats::signedNumber(difference / 3600.0, 2, locale);
    return QCoreApplication::translate("WorldClockWidget", "%1 h").arg(hours);
}

QList<QTimeZone> choices(const std::optional<QTimeZone>& including, const QTimeZone& local, const QLocale& locale)
{
    QList<QByteArray> ids;
    for (const char* id : cityIdentifiers)
        ids.append(id);
    for (const QByteArray& extra : { including ? including->id() : QByteArray(), local.id() }) {
        if (!extra.isEmpty() && !ids.contains(extra))
            ids.append(extra);
    }
    QList<QTimeZone> zones;
    for (const QByteArray& id : ids) {
        if (auto zone = zoneNamed(id))
            zones.append(*zone);
    }
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(zones.begin(), zones.end(), [&](const QTimeZone& a, const QTimeZone& b) {
        return collator.compare(cityName(a, locale), cityName(b, locale)) < 0;
    });
    return zones;
}

std::optional<QString> replaced(const QString& stored, int index, const QTimeZone& zone, const QTimeZone& local)
{
    QList<QTimeZone> zones = parse(stored, local);
    if (index < 0 || index >= zones.size())
        return std::nullopt;
    zones[index] = zone;
    return serialize(zones);
}

std::optional<QString> added(const QString& stored, const QTimeZone& local, const QLocale& locale)
{
    QList<QTimeZone> zones = parse(stored, local);
    for (const QTimeZone& candidate : choices(std::nullopt, local, locale)) {
        const bool shown = std::any_of(zones.cbegin(), zones.cend(), [&](const QTimeZone& z) { return z.id() == candidate.id(); });
        if (!shown) {
            zones.append(candidate);
            return serialize(zones);
        }
    }
    return std::nullopt;
}

std::optional<QString> removed(const QString& stored, int index, const QTimeZone& local)
{
    QList<QTimeZone> zones = parse(stored, local);
    if (index < 0 || index >= zones.size())
        return std::nullopt;
    zones.removeAt(index);
    return serialize(zones);
}

}
