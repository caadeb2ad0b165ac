#include "WidgetsPanel/Weather/Data/WeatherTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// A finite reading as a whole number, bounded first: llround has no answer for a value
// beyond its integer's range.
QString wholeReading(double value)
{
    constexpr double bound = 1e15;
    return QString::number(std::llround(std::clamp(value, -bound, bound)));
}

}

namespace WeatherTexts {

QString feelsLikeCaption(const WeatherData& weather)
{
    if (!weather.feelsLike)
        return {};
    const double difference = *weather.feelsLike - weather.temperature;
    if (difference <= -2)
        return QCoreApplication::translate("Weather", "Wind makes it feel colder.");
    if (difference >= 2)
        return QCoreApplication::translate("Weather", "Humidity makes it feel warmer.");
    return QCoreApplication::translate("Weather", "Similar to the actual temperature.");
}

QString uvLevel(double index)
{
    if (index < 3)
        return QCoreApplication::translate("Weather", "Low");
    if (index < 6)
        return QCoreApplication::translate("Weather", "Moderate");
    if (index < 8)
        return QCoreApplication::translate("Weather", "High");
    if (index < 11)
        return QCoreApplication::translate("Weather", "Very High");
    return QCoreApplication::translate("Weather", "Extreme");
}

QString compassDirection(double degrees)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Weather", "From the north"), QT_TRANSLATE_NOOP("Weather", "From the northeast"),
        QT_TRANSLATE_NOOP("Weather", "From the east"),  QT_TRANSLATE_NOOP("Weather", "From the southeast"),
        QT_TRANSLATE_NOOP("Weather", "From the south"), QT_TRANSLATE_NOOP("Weather", "From the southwest"),
        QT_TRANSLATE_NOOP("Weather", "From the west"),  QT_TRANSLATE_NOOP("Weather", "From the northwest"),
    };
    if (!std::isfinite(degrees))
        return {};
    const double remainder = std::fmod(degrees, 360.0);
    const auto sector = static_cast<long long>(std::floor((remainder + 382.5) / 45.0)) % 8;
    return QCoreApplication::translate("Weather", names[sector]);
}

QString pressure(std::optional<double> hectopascals)
{
    if (!hectopascals || !std::isfinite(*hectopascals))
        return QStringLiteral("\u2014");
    return wholeReading(*hectopascals) + QStringLiteral(" hPa");
}

QString uvIndex(std::optional<double> index)
{
    if (!index || !std::isfinite(*index))
        return QStringLiteral("\u2014");
    return wholeReading(*index);
}

QColor rangeColor(double celsius)
{
    if (celsius < 0)
        return QColor::fromRgbF(0.45f, 0.70f, 1.00f);
    if (celsius < 10)
        return QColor::fromRgbF(0.40f, 0.85f, 0.85f);
    if (celsius < 18)
        return QColor::fromRgbF(0.55f, 0.85f, 0.45f);
    if (celsius < 25)
        return QColor::fromRgbF(1.00f, 0.80f, 0.30f);
    if (celsius < 32)
        return QColor::fromRgbF(1.00f, 0.55f, 0.25f);
    return QColor::fromRgbF(1.00f, 0.35f, 0.30f);
}

RangeBarGeometry rangeBar(double low, double high, double lowest, double highest, std::optional<double> current,
                          double width)
{
    const double span = std::max(1.0, highest - lowest);
    const double start = (low - lowest) / span * width;
    const double end = (high - lowest) / span * width;
    RangeBarGeometry geometry{start, std::max(6.0, end - start), std::nullopt};
    if (current) {
        const double x = (std::min(high, std::max(*current, low)) - lowest) / span * width;
        geometry.markerX = std::min(width - 6, std::max(0.0, x - 3));
    }
    return geometry;
}

}
