#pragma once

#include "Clock/Date.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// The world clock's list of zones: stored as identifiers joined by "," under
// "widgetsPanel.worldClockZones" (empty until the first edit, which follows the machine's
// zone), shown as one to four clocks.
namespace WorldClockZones {

inline const QString key = QStringLiteral("widgetsPanel.worldClockZones");
inline constexpr int maximum = 4;

// The zone of a time-zone identifier the system knows, none for any other text. The known
// identifiers are more than the system lists: the list leaves out aliases such as Etc/UTC,
// which a machine on UTC names as its own zone.
std::optional<QTimeZone> zone(const QString& identifier);
// The machine's zone followed by New York, London, Tokyo and Sydney (without repeating it),
// four at most.
QList<QTimeZone> defaults(const QTimeZone& local);
// Known, distinct identifiers of the text in order, four at most; the defaults when none.
QList<QTimeZone> parse(const QString& stored, const QTimeZone& local);
QString serialize(const QList<QTimeZone>& zones);
// "Buenos Aires" for America/Argentina/Buenos_Aires; else the zone's short generic name.
QString cityName(const QTimeZone& zone, const QLocale& locale);
// "Local" when the offsets agree at `at`, else the signed hours ("+5.5 h", "-6 h").
QString offsetText(const QTimeZone& zone, Date at, const QTimeZone& reference, const QLocale& locale);
// The 29 cities, plus `including` and the machine's zone when missing, by city name.
QList<QTimeZone> choices(const std::optional<QTimeZone>& including, const QTimeZone& local, const QLocale& locale);

// The menu's edits of the stored text; each returns the text to store, or none when
// nothing changes (an index no longer in the list, nothing left to add).
std::optional<QString> replaced(const QString& stored, int index, const QTimeZone& zone, const QTimeZone& local);
std::optional<QString> added(const QString& stored, const QTimeZone& local, const QLocale& locale);
std::optional<QString> removed(const QString& stored, int index, const QTimeZone& local);

}
