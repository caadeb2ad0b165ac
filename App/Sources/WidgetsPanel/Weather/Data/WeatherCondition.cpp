#include "WidgetsPanel/Weather/Data/WeatherCondition.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr std::array<WeatherCondition, 100> wmoTable()
{
    std::array<WeatherCondition, 100> table{};
    table.fill(WeatherCondition::unknown);
    table[0] = WeatherCondition::clear;
    table[1] = table[2] = WeatherCondition::partlyCloudy;
    table[3] = WeatherCondition::cloudy;
    table[45] = table[48] = WeatherCondition::fog;
    for (int code : {51, 53, 55, 56, 57})
        table[code] = WeatherCondition::drizzle;
    for (int code : {61, 63, 65, 66, 67, 80, 81, 82})
        table[code] = WeatherCondition::rain;
    for (int code : {71, 73, 75, 77, 85, 86})
        table[code] = WeatherCondition::snow;
    for (int code : {95, 96, 99})
        table[code] = WeatherCondition::thunderstorm;
    return table;
}

constexpr auto wmoConditions = wmoTable();

}

namespace WeatherConditions {

std::optional<WeatherCondition> fromWmoCode(std::optional<int> code)
{
    if (!code)
        return std::nullopt;
    if (*code < 0 || *code > 99)
        return WeatherCondition::unknown;
    return wmoConditions[size_t(*code)];
}

QString displayName(std::optional<WeatherCondition> condition)
{
    if (!condition)
        return QStringLiteral("\u2014");
    const char* text = "Cloudy";
    switch (*condition) {
    case WeatherCondition::clear: text = QT_TRANSLATE_NOOP("Weather", "Clear"); break;
    case WeatherCondition::partlyCloudy: text = QT_TRANSLATE_NOOP("Weather", "Partly Cloudy"); break;
    case WeatherCondition::cloudy:
    case WeatherCondition::unknown: text = QT_TRANSLATE_NOOP("Weather", "Cloudy"); break;
    case WeatherCondition::fog: text = QT_TRANSLATE_NOOP("Weather", "Fog"); break;
    case WeatherCondition::drizzle: text = QT_TRANSLATE_NOOP("Weather", "Drizzle"); break;
    case WeatherCondition::rain: text = QT_TRANSLATE_NOOP("Weather", "Rain"); break;
    case WeatherCondition::snow: text = QT_TRANSLATE_NOOP("Weather", "Snow"); break;
    case WeatherCondition::thunderstorm: text = QT_TRANSLATE_NOOP("Weather", "Thunderstorm"); break;
    }
    return QCoreApplication::translate("Weather", text);
}

QString symbolName(std::optional<WeatherCondition> condition, bool isNight)
{
    if (!condition)
        return QStringLiteral("minus");
    switch (*condition) {
    case WeatherCondition::clear:
        return isNight ? QStringLiteral("moon.stars.fill") : QStringLiteral("sun.max.fill");
    case WeatherCondition::partlyCloudy:
        return isNight ? QStringLiteral("cloud.moon.fill") : QStringLiteral("cloud.sun.fill");
    case WeatherCondition::cloudy:
    case WeatherCondition::unknown:
        return QStringLiteral("cloud.fill");
    case WeatherCondition::fog:
        return QStringLiteral("cloud.fog.fill");
    case WeatherCondition::drizzle:
        return QStringLiteral("cloud.drizzle.fill");
    case WeatherCondition::rain:
        return QStringLiteral("cloud.rain.fill");
    case WeatherCondition::snow:
        return QStringLiteral("cloud.snow.fill");
    case WeatherCondition::thunderstorm:
        return QStringLiteral("cloud.bolt.rain.fill");
    }
    return QStringLiteral("cloud.fill");
}

QString skyImageName(std::optional<WeatherCondition> condition, WeatherDayPhase phase)
{
    switch (condition.value_or(WeatherCondition::unknown)) {
    case WeatherCondition::clear:
    case WeatherCondition::partlyCloudy:
        switch (phase) {
        case WeatherDayPhase::night: return QStringLiteral("WeatherSkyClearNight");
        case WeatherDayPhase::dawn: return QStringLiteral("WeatherSkyDawn");
        case WeatherDayPhase::day: return QStringLiteral("WeatherSkyClearDay");
        case WeatherDayPhase::dusk: return QStringLiteral("WeatherSkyDusk");
        }
        break;
    case WeatherCondition::cloudy:
    case WeatherCondition::unknown:
        return phase == WeatherDayPhase::night ? QStringLiteral("WeatherSkyClearNight") : QStringLiteral("WeatherSkyCloudy");
    case WeatherCondition::fog:
        return QStringLiteral("WeatherSkyFog");
    case WeatherCondition::drizzle:
    case WeatherCondition::rain:
        return QStringLiteral("WeatherSkyRain");
    case WeatherCondition::snow:
        return QStringLiteral("WeatherSkySnow");
    case WeatherCondition::thunderstorm:
        return QStringLiteral("WeatherSkyStorm");
    }
    return QStringLiteral("WeatherSkyCloudy");
}

}

namespace WeatherDayPhases {

WeatherDayPhase resolve(Date now, std::optional<Date> sunrise, std::optional<Date> sunset, const QTimeZone& zone)
{
    if (!sunrise || !sunset) {
        const QTime time = now.toQDateTime().toTimeZone(zone).time();
        const int minutes = time.isValid() ? time.hour() * 60 + time.minute() : 0;
        if (minutes >= 330 && minutes < 480)
            return WeatherDayPhase::dawn;
        if (minutes >= 480 && minutes < 1080)
            return WeatherDayPhase::day;
        if (minutes >= 1080 && minutes < 1230)
            return WeatherDayPhase::dusk;
        return WeatherDayPhase::night;
    }
    const auto around = [now](Date event) {
        return now >= event.addingSeconds(-3000) && now <= event.addingSeconds(2100);
    };
    if (around(*sunrise))
        return WeatherDayPhase::dawn;
    if (around(*sunset))
        return WeatherDayPhase::dusk;
    if (now > *sunrise && now < *sunset)
        return WeatherDayPhase::day;
    return WeatherDayPhase::night;
}

}
