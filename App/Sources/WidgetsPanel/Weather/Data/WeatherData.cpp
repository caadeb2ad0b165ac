#include "WidgetsPanel/Weather/Data/WeatherData.h"

#include "Clock/PlausibleDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

QTimeZone weatherTimeZone(const QString& identifier)
{
    const QByteArray id = identifier.toUtf8();
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    return QTimeZone::systemTimeZone();
}

QString WeatherHour::symbolName() const
{
    return WeatherConditions::symbolName(WeatherConditions::fromWmoCode(code), !isDay);
}

QList<WeatherHour> WeatherData::upcomingHours(Date from, int limit) const
{
    QList<WeatherHour> hours;
    const Date earliest = from.addingSeconds(-3600);
    for (const WeatherHour& hour : hourly) {
        if (hours.size() >= limit)
            break;
        if (hour.date > earliest)
            hours.append(hour);
    }
    return hours;
}

std::optional<double> WeatherData::precipitationChance(Date at) const
{
    const QList<WeatherHour> next = upcomingHours(at, 1);
    if (!next.isEmpty() && next.first().precipitationProbability)
        return next.first().precipitationProbability;
    if (daily.isEmpty())
        return std::nullopt;
    return daily.first().precipitationProbability;
}

QTimeZone WeatherData::timeZone() const
{
    return weatherTimeZone(timeZoneIdentifier);
}

WeatherDayPhase WeatherData::phase(Date at) const
{
    std::optional<Date> sunrise;
    std::optional<Date> sunset;
    if (!daily.isEmpty()) {
        const WeatherDay& first = daily.first();
        sunrise = first.sunrise;
        sunset = first.sunset;
        if (!sunrise && !sunset) {
            if (const std::optional<bool> up = sunStaysUp(first))
                return *up ? WeatherDayPhase::day : WeatherDayPhase::night;
        }
    }
    return WeatherDayPhases::resolve(at, sunrise, sunset, timeZone());
}

std::optional<bool> WeatherData::sunStaysUp(const WeatherDay& day) const
{
    const QTimeZone zone = timeZone();
    const QDate date = day.date.toQDateTime().toTimeZone(zone).date();
    bool sawDay = false;
    bool sawNight = false;
    for (const WeatherHour& hour : hourly) {
        if (hour.date.toQDateTime().toTimeZone(zone).date() != date)
            continue;
        (hour.isDay ? sawDay : sawNight) = true;
    }
    if (sawDay == sawNight)
        return std::nullopt;
    return sawDay;
}

namespace {

template <typename Number>
void putOptional(QJsonObject& object, const char* key, const std::optional<Number>& value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

QJsonObject hourObject(const WeatherHour& hour)
{
    QJsonObject object{
        {"date", hour.date.secondsSinceReferenceDate},
        {"isDay", hour.isDay},
    };
    putOptional(object, "code", hour.code);
    putOptional(object, "temperature", hour.temperature);
    putOptional(object, "precipitationProbability", hour.precipitationProbability);
    return object;
}

QJsonObject dayObject(const WeatherDay& day)
{
    QJsonObject object{
        {"date", day.date.secondsSinceReferenceDate},
        {"high", day.high},
        {"low", day.low},
    };
    putOptional(object, "code", day.code);
    putOptional(object, "precipitationProbability", day.precipitationProbability);
    putOptional(object, "uvIndexMax", day.uvIndexMax);
    if (day.sunrise)
        object.insert(QStringLiteral("sunrise"), day.sunrise->secondsSinceReferenceDate);
    if (day.sunset)
        object.insert(QStringLiteral("sunset"), day.sunset->secondsSinceReferenceDate);
    return object;
}

// A number that may be absent (missing or null); present, it must be a number.
std::optional<double> optionalNumber(JsonObjectReader& reader, const QString& key)
{
    const std::optional<QJsonValue> value = reader.optional(key);
    if (!value)
        return std::nullopt;
    if (!value->isDouble()) {
        reader.fail(DecodingError::typeMismatch(key + QStringLiteral(" is not a number")));
        return std::nullopt;
    }
    return value->toDouble();
}

// A weather code: absent when the reading had none.
std::optional<int> optionalInteger(JsonObjectReader& reader, const QString& key)
{
    const std::optional<double> number = optionalNumber(reader, key);
    if (!number)
        return std::nullopt;
    if (*number != std::trunc(*number) || std::abs(*number) > 2147483647.0) {
        reader.fail(DecodingError::typeMismatch(key + QStringLiteral(" is not an integer")));
        return std::nullopt;
    }
    return int(*number);
}

template <typename T>
QList<T> list(JsonObjectReader& reader, const QString& key, Decoded<T> (*read)(const QJsonValue&))
{
    QList<T> items;
    const QJsonArray array = reader.array(key);
    for (const QJsonValue& element : array) {
        std::optional<T> item = reader.take(read(element));
        if (!item)
            return {};
        items.append(std::move(*item));
    }
    return items;
}

Decoded<WeatherHour> readHour(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("hour"));
    WeatherHour hour;
    hour.date = {reader.number(QStringLiteral("date"))};
    hour.temperature = optionalNumber(reader, QStringLiteral("temperature"));
    hour.code = optionalInteger(reader, QStringLiteral("code"));
    hour.precipitationProbability = optionalNumber(reader, QStringLiteral("precipitationProbability"));
    hour.isDay = reader.boolean(QStringLiteral("isDay"));
    if (reader.failed())
        return reader.error();
    return hour;
}

Decoded<WeatherDay> readDay(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("day"));
    WeatherDay day;
    day.date = {reader.number(QStringLiteral("date"))};
    day.code = optionalInteger(reader, QStringLiteral("code"));
    day.high = reader.number(QStringLiteral("high"));
    day.low = reader.number(QStringLiteral("low"));
    day.precipitationProbability = optionalNumber(reader, QStringLiteral("precipitationProbability"));
    day.uvIndexMax = optionalNumber(reader, QStringLiteral("uvIndexMax"));
    if (auto sunrise = optionalNumber(reader, QStringLiteral("sunrise")))
        day.sunrise = Date{*sunrise};
    if (auto sunset = optionalNumber(reader, QStringLiteral("sunset")))
        day.sunset = Date{*sunset};
    if (reader.failed())
        return reader.error();
    return day;
}

}

namespace {

// Air temperatures ever measured lie well inside this, in °C.
bool isPhysicalTemperature(double celsius)
{
    return celsius >= -100 && celsius <= 70;
}

void keepWithin(std::optional<double>& reading, double lowest, double highest)
{
    if (reading && !(*reading >= lowest && *reading <= highest))
        reading.reset();
}

void keepPlausible(std::optional<Date>& date)
{
    if (date && !PlausibleDate::contains(*date))
        date.reset();
}

}

bool WeatherData::keepPhysicalReadings()
{
    keepWithin(feelsLike, -100, 70);
    keepWithin(humidity, 0, 100);
    keepWithin(windSpeedKmh, 0, 500);
    keepWithin(windDirection, 0, 360);
    keepWithin(pressureHpa, 300, 1200);
    // An hour without a temperature keeps its place (shown with a dash); one with an impossible
    // temperature is left out.
    hourly.removeIf([](const WeatherHour& hour) {
        return (hour.temperature && !isPhysicalTemperature(*hour.temperature)) || !PlausibleDate::contains(hour.date);
    });
    for (WeatherHour& hour : hourly)
        keepWithin(hour.precipitationProbability, 0, 100);
    daily.removeIf([](const WeatherDay& day) {
        return !isPhysicalTemperature(day.high) || !isPhysicalTemperature(day.low) || !PlausibleDate::contains(day.date);
    });
    for (WeatherDay& day : daily) {
        keepWithin(day.precipitationProbability, 0, 100);
        keepWithin(day.uvIndexMax, 0, 50);
        keepPlausible(day.sunrise);
        keepPlausible(day.sunset);
    }
    return isPhysicalTemperature(temperature) && PlausibleDate::contains(fetchedAt);
}

QByteArray WeatherData::encoded() const
{
    QJsonObject object{
        {"locationName", locationName},
        {"timeZoneIdentifier", timeZoneIdentifier},
        {"fetchedAt", fetchedAt.secondsSinceReferenceDate},
        {"temperature", temperature},
    };
    putOptional(object, "code", code);
    putOptional(object, "feelsLike", feelsLike);
    putOptional(object, "humidity", humidity);
    putOptional(object, "windSpeedKmh", windSpeedKmh);
    putOptional(object, "windDirection", windDirection);
    putOptional(object, "pressureHpa", pressureHpa);
    QJsonArray hours;
    for (const WeatherHour& hour : hourly)
        hours.append(hourObject(hour));
    QJsonArray days;
    for (const WeatherDay& day : daily)
        days.append(dayObject(day));
    object.insert(QStringLiteral("hourly"), hours);
    object.insert(QStringLiteral("daily"), days);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Decoded<WeatherData> WeatherData::decode(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return DecodingError::dataCorrupted(parseError.errorString());
    JsonObjectReader reader(document.object(), QStringLiteral("weather"));
    if (!document.isObject())
        return DecodingError::typeMismatch(QStringLiteral("the snapshot is not an object"));
    WeatherData data;
    data.locationName = reader.string(QStringLiteral("locationName"));
    data.timeZoneIdentifier = reader.string(QStringLiteral("timeZoneIdentifier"));
    data.fetchedAt = {reader.number(QStringLiteral("fetchedAt"))};
    data.temperature = reader.number(QStringLiteral("temperature"));
    data.feelsLike = optionalNumber(reader, QStringLiteral("feelsLike"));
    data.humidity = optionalNumber(reader, QStringLiteral("humidity"));
    data.windSpeedKmh = optionalNumber(reader, QStringLiteral("windSpeedKmh"));
    data.windDirection = optionalNumber(reader, QStringLiteral("windDirection"));
    data.pressureHpa = optionalNumber(reader, QStringLiteral("pressureHpa"));
    data.code = optionalInteger(reader, QStringLiteral("code"));
    data.hourly = list<WeatherHour>(reader, QStringLiteral("hourly"), readHour);
    data.daily = list<WeatherDay>(reader, QStringLiteral("daily"), readDay);
    if (reader.failed())
        return reader.error();
    if (!data.keepPhysicalReadings())
        return DecodingError::dataCorrupted(QStringLiteral("the reading is out of every physical range"));
    return data;
}
