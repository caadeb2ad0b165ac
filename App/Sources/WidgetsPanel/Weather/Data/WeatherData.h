#pragma once

#include "Clock/Date.h"
#include "Json/JsonDecoding.h"
#include "WidgetsPanel/Weather/Data/WeatherCondition.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// One hour of the forecast; identified by its date.
struct WeatherHour {
    Date date;
    std::optional<double> temperature; // °C; none when the service gave none
    std::optional<int> code;           // WMO; none when the service gave none
    std::optional<double> precipitationProbability;
    bool isDay = true;

    Date id() const { return date; }
    // The hour's condition symbol, its night form when the hour is not daytime.
    QString symbolName() const;
    friend bool operator==(const WeatherHour&, const WeatherHour&) = default;
};

// One day of the forecast; `date` is the local midnight that starts it.
struct WeatherDay {
    Date date;
    std::optional<int> code; // WMO; none when the service gave none
    double high = 0;
    double low = 0;
    std::optional<double> precipitationProbability;
    std::optional<double> uvIndexMax;
    // Both none on a day the sun does not rise or does not set.
    std::optional<Date> sunrise;
    std::optional<Date> sunset;

    Date id() const { return date; }
    friend bool operator==(const WeatherDay&, const WeatherDay&) = default;
};

// One reading: current conditions plus the hourly and daily forecast of one place, as
// fetched at one moment. Metric throughout (°C, km/h, hPa); texts are made by WeatherUnit.
struct WeatherData {
    QString locationName;
    QString timeZoneIdentifier;
    Date fetchedAt;
    double temperature = 0;
    std::optional<double> feelsLike;
    std::optional<double> humidity;
    std::optional<double> windSpeedKmh;
    std::optional<double> windDirection;
    std::optional<double> pressureHpa;
    std::optional<int> code; // WMO; none when the service gave none
    QList<WeatherHour> hourly;
    QList<WeatherDay> daily;

    friend bool operator==(const WeatherData&, const WeatherData&) = default;

    // The hours dated after `from` − 1 h (so the hour under way is first), at most `limit`.
    QList<WeatherHour> upcomingHours(Date from, int limit) const;
    // The chance of rain of the hour under way at `at`, else the first day's.
    std::optional<double> precipitationChance(Date at) const;
    // The phase at `at` from the first day's sun times, in the place's zone; on a day
    // without them whose sun stays up or down, day or night.
    WeatherDayPhase phase(Date at) const;
    // Whether the sun stays up (true) or down (false) all through `day`, read from the
    // daylight flags of its hours; none when it has no hours or both kinds.
    std::optional<bool> sunStaysUp(const WeatherDay& day) const;
    // The zone `timeZoneIdentifier` names, or the machine's when it names none.
    QTimeZone timeZone() const;

    // Keeps only readings that can be real: an hour or day whose temperature or date is out
    // of range goes, an optional reading out of range becomes absent (humidity and chances
    // 0 to 100 %, and so on). False when the current temperature or the fetch date itself
    // is out of range: then nothing of the reading can be believed.
    bool keepPhysicalReadings();

    // The snapshot: compact JSON, dates in seconds since 2001, optional values left out.
    QByteArray encoded() const;
    // Reads a snapshot; a missing or mistyped required key fails the whole reading.
    static Decoded<WeatherData> decode(const QByteArray& json);
};

// The zone `identifier` names, or the machine's when it names no known zone.
QTimeZone weatherTimeZone(const QString& identifier);
