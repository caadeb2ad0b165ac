#include "WidgetsPanel/Weather/Data/WeatherUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// Values that are not finite never come from the service; they read as a dash. Others are
// bounded before rounding: llround has no answer for a value beyond its integer's range.
QString rounded(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("\u2014");
    constexpr double bound = 1e15;
    return QString::number(std::llround(std::clamp(value, -bound, bound)));
}

}

namespace WeatherUnits {

QString rawValue(WeatherUnit unit)
{
    switch (unit) {
    case WeatherUnit::system: return QStringLiteral("system");
    case WeatherUnit::celsius: return QStringLiteral("celsius");
    case WeatherUnit::fahrenheit: return QStringLiteral("fahrenheit");
    }
    return QStringLiteral("system");
}

std::optional<WeatherUnit> fromRawValue(const QString& text)
{
    for (WeatherUnit unit : {WeatherUnit::system, WeatherUnit::celsius, WeatherUnit::fahrenheit})
        if (rawValue(unit) == text)
            return unit;
    return std::nullopt;
}

bool usesFahrenheit(WeatherUnit unit, const QLocale& locale)
{
    if (unit == WeatherUnit::system)
        return locale.measurementSystem() == QLocale::ImperialUSSystem;
    return unit == WeatherUnit::fahrenheit;
}

QString temperature(WeatherUnit unit, double celsius, const QLocale& locale)
{
    const double value = usesFahrenheit(unit, locale) ? celsius * 9.0 / 5.0 + 32.0 : celsius;
    return rounded(value) + QStringLiteral("°");
}

QString wind(WeatherUnit unit, double kmh, const QLocale& locale)
{
    if (usesFahrenheit(unit, locale))
        return rounded(kmh * 0.621371) + QStringLiteral(" mph");
    return rounded(kmh) + QStringLiteral(" km/h");
}

QString percent(double value)
{
    return rounded(value) + QStringLiteral("%");
}

}
