/*
 * Builds the request addresses, decodes the raw answers into plain structures and maps a decoded
 * forecast into a WeatherData; no request is sent from here. Decoding goes from the bytes through
 * jsonObject() to one reader per JSON object. A wrong type is recorded in that reader and reading
 * goes on, so failed() has to be checked before a result is returned. weather() then walks the
 * hourly and daily arrays by a shared index, which works because null elements keep their place.
 * LocalTimeReader turns the local time texts into instants and remembers the zone's offsets per
 * day.
 */
#include "WidgetsPanel/Weather/Data/OpenMeteo.h"

#include "Connectors/Support/ServiceAddress.h"
#include "Defaults/UserDefaults.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTime>
#include <QUrlQuery>

#include <cmath>
#include <utility>

namespace {

// Trailing slashes of the base path are dropped because `path` brings its own leading one: a base
// path of "/proxy/" with "/v1/search" gives "/proxy/v1/search", not a double slash. A path prefix
// in the configured base is therefore kept, while a query it carries is replaced.
QUrl withPath(const QUrl& base, const char* path, const QUrlQuery& query)
{
    QUrl url = base;
    QString prefix = url.path();
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + QLatin1String(path));
    url.setQuery(query);
    return url;
}

// Reads JSON arrays element by element; a wrong element type fails the whole answer.
class ArrayReader {
public:
    explicit ArrayReader(JsonObjectReader& reader) : m_reader(reader) {}

    // nullopt for a missing or null key when `required` is false.
    std::optional<QJsonArray> array(const QString& key, bool required)
    {
        // A required key that is missing or no array is recorded as a failure by the reader
        // itself. The nullopt returned then only spares the caller from converting elements that
        // do not exist.
        if (required) {
            const QJsonArray array = m_reader.array(key);
            return m_reader.failed() ? std::nullopt : std::optional<QJsonArray>(array);
        }
        const std::optional<QJsonValue> value = m_reader.optional(key);
        if (!value)
            return std::nullopt;
        if (!value->isArray()) {
            mismatch(key);
            return std::nullopt;
        }
        return value->toArray();
    }

    // A null becomes an empty element instead of being skipped: value i belongs to time i, and
    // dropping one would shift the later readings to the wrong hour or day. A wrong type records
    // the failure and gives an empty list, so [1, null, "3"] yields nothing at all.
    OpenMeteo::Numbers numbers(const QJsonArray& array, const QString& key)
    {
        OpenMeteo::Numbers values;
        values.reserve(size_t(array.size()));
        for (const QJsonValue& element : array) {
            if (element.isNull())
                values.push_back(std::nullopt);
            else if (element.isDouble())
                values.push_back(element.toDouble());
            else
                return mismatch(key), OpenMeteo::Numbers{};
        }
        return values;
    }

    OpenMeteo::Integers integers(const QJsonArray& array, const QString& key)
    {
        OpenMeteo::Integers values;
        values.reserve(size_t(array.size()));
        for (const QJsonValue& element : array) {
            if (element.isNull()) {
                values.push_back(std::nullopt);
                continue;
            }
            // An element that is not null but is no whole number, such as 2.5, fails the list. The
            // null test comes first because integer() also answers nullopt for null.
            const std::optional<int> value = integer(element);
            if (!value)
                return mismatch(key), OpenMeteo::Integers{};
            values.push_back(value);
        }
        return values;
    }

    // `nullsAllowed` separates the two uses: a sunrise or sunset may be null, while a null in the
    // "time" array, which positions the other values, is a mismatch.
    OpenMeteo::Texts texts(const QJsonArray& array, const QString& key, bool nullsAllowed)
    {
        OpenMeteo::Texts values;
        values.reserve(size_t(array.size()));
        for (const QJsonValue& element : array) {
            if (element.isNull() && nullsAllowed)
                values.push_back(std::nullopt);
            else if (element.isString())
                values.push_back(element.toString());
            else
                return mismatch(key), OpenMeteo::Texts{};
        }
        return values;
    }

    // A wrongly typed element gives a present but empty list, not nullopt, with the failure
    // recorded in the reader. Callers can tell a bad array from an absent one only through
    // failed().
    std::optional<OpenMeteo::Numbers> optionalNumbers(const QString& key)
    {
        const auto found = array(key, false);
        return found ? std::optional(numbers(*found, key)) : std::nullopt;
    }
    std::optional<OpenMeteo::Integers> optionalIntegers(const QString& key)
    {
        const auto found = array(key, false);
        return found ? std::optional(integers(*found, key)) : std::nullopt;
    }
    OpenMeteo::Numbers requiredNumbers(const QString& key)
    {
        const auto found = array(key, true);
        return found ? numbers(*found, key) : OpenMeteo::Numbers{};
    }
    std::vector<QString> requiredTimes(const QString& key)
    {
        std::vector<QString> times;
        const auto found = array(key, true);
        if (!found)
            return times;
        // texts() has already refused nulls here, so value_or() only unwraps the optional and its
        // fallback is not reached.
        for (const auto& text : texts(*found, key, false))
            times.push_back(text.value_or(QString()));
        return times;
    }

    // A whole number that fits an int: 2 and 2.0 are, 2.5, "2" and true are not.
    static std::optional<int> integer(const QJsonValue& value)
    {
        if (!value.isDouble())
            return std::nullopt;
        // The range is tested before the cast because converting a double outside int's range is
        // undefined behaviour. The limit is symmetric, so -2147483648 is refused too although an
        // int could hold it.
        const double number = value.toDouble();
        if (!std::isfinite(number) || number != std::trunc(number) || std::abs(number) > 2147483647.0)
            return std::nullopt;
        return int(number);
    }

    // Only records the failure and does not stop the reading. Callers return a placeholder after
    // it, and the read functions discard that once they see failed().
    void mismatch(const QString& key)
    {
        m_reader.fail(DecodingError::typeMismatch(
            QStringLiteral("Expected to decode the values of \"%1\" but found another type.").arg(key)));
    }

private:
    // Shared with the function that reads the same object directly, so a single failed() check
    // covers both ways of reading. It is a reference: the reader must outlive this helper.
    JsonObjectReader& m_reader;
};

// An absent value and a wrongly typed one both return nullopt; only the second marks the reader as
// failed. `arrays` must therefore wrap the same `reader`, or the mismatch would be recorded where
// the caller does not look.
std::optional<double> optionalNumber(JsonObjectReader& reader, ArrayReader& arrays, const QString& key)
{
    const std::optional<QJsonValue> value = reader.optional(key);
    if (!value)
        return std::nullopt;
    if (!value->isDouble()) {
        arrays.mismatch(key);
        return std::nullopt;
    }
    return value->toDouble();
}

Decoded<OpenMeteo::Forecast::Current> readCurrent(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("current"));
    ArrayReader arrays(reader);
    OpenMeteo::Forecast::Current current;
    current.temperature = reader.number(QStringLiteral("temperature_2m"));
    current.relativeHumidity = optionalNumber(reader, arrays, QStringLiteral("relative_humidity_2m"));
    current.apparentTemperature = optionalNumber(reader, arrays, QStringLiteral("apparent_temperature"));
    // A null code is a reading without a condition, like a null hour's or day's.
    if (const auto code = reader.optional(QStringLiteral("weather_code"))) {
        // optional() has already filtered out a missing or null code, so an empty result here
        // means a wrong type or a fraction, and fails the answer instead of passing for an unknown
        // condition.
        current.weatherCode = ArrayReader::integer(*code);
        if (!current.weatherCode)
            arrays.mismatch(QStringLiteral("weather_code"));
    }
    current.windSpeed = optionalNumber(reader, arrays, QStringLiteral("wind_speed_10m"));
    current.windDirection = optionalNumber(reader, arrays, QStringLiteral("wind_direction_10m"));
    current.surfacePressure = optionalNumber(reader, arrays, QStringLiteral("surface_pressure"));
    // This check comes before the range test because the temperature means nothing after a failed
    // read, and the caller should get the original error. The test below is written as a negated
    // "inside" so that a NaN would be refused as well; -100 and 70 themselves are accepted.
    if (reader.failed())
        return reader.error();
    // No reading of the answer can be believed around a current temperature that no air has.
    if (!(current.temperature >= -100 && current.temperature <= 70))
        return DecodingError::dataCorrupted(QStringLiteral("temperature_2m is out of range"));
    return current;
}

// Times, temperatures and codes must be present as arrays, though temperatures and codes may
// contain nulls. The lengths are not compared: element() reads a list that is too short as having
// no value at the later indexes.
Decoded<OpenMeteo::Forecast::Hourly> readHourly(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("hourly"));
    ArrayReader arrays(reader);
    OpenMeteo::Forecast::Hourly hourly;
    hourly.time = arrays.requiredTimes(QStringLiteral("time"));
    hourly.temperature = arrays.requiredNumbers(QStringLiteral("temperature_2m"));
    if (const auto codes = arrays.array(QStringLiteral("weather_code"), true))
        hourly.weatherCode = arrays.integers(*codes, QStringLiteral("weather_code"));
    hourly.precipitationProbability = arrays.optionalNumbers(QStringLiteral("precipitation_probability"));
    hourly.isDay = arrays.optionalIntegers(QStringLiteral("is_day"));
    if (reader.failed())
        return reader.error();
    return hourly;
}

// Unlike in the hourly block, the code array is optional here, while both temperature arrays are
// required since weather() drops a day that lacks either of them.
Decoded<OpenMeteo::Forecast::Daily> readDaily(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("daily"));
    ArrayReader arrays(reader);
    OpenMeteo::Forecast::Daily daily;
    daily.time = arrays.requiredTimes(QStringLiteral("time"));
    daily.weatherCode = arrays.optionalIntegers(QStringLiteral("weather_code"));
    daily.temperatureMax = arrays.requiredNumbers(QStringLiteral("temperature_2m_max"));
    daily.temperatureMin = arrays.requiredNumbers(QStringLiteral("temperature_2m_min"));
    // Both sun arrays follow the same rule, so the loop pairs each key with the member it fills. A
    // missing array leaves the member empty; an array with nulls keeps them in place.
    for (auto [key, target] : {std::pair{QStringLiteral("sunrise"), &daily.sunrise},
                               std::pair{QStringLiteral("sunset"), &daily.sunset}}) {
        if (const auto found = arrays.array(key, false))
            *target = arrays.texts(*found, key, true);
    }
    daily.precipitationProbabilityMax = arrays.optionalNumbers(QStringLiteral("precipitation_probability_max"));
    daily.uvIndexMax = arrays.optionalNumbers(QStringLiteral("uv_index_max"));
    if (reader.failed())
        return reader.error();
    return daily;
}

// Text that is not JSON counts as corrupted data, while valid JSON with another root, such as an
// array, is a type mismatch.
Decoded<QJsonObject> jsonObject(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return DecodingError::dataCorrupted(parseError.errorString());
    if (!document.isObject())
        return DecodingError::typeMismatch(QStringLiteral("The answer is not a JSON object."));
    return document.object();
}

// Joins the two reasons for having no value, an index past the end and a null element, into one
// nullopt. This is what makes arrays of unequal length harmless in weather().
template <typename T>
std::optional<T> element(const std::vector<std::optional<T>>& values, size_t index)
{
    return index < values.size() ? values[index] : std::nullopt;
}

// Adds a third reason, the whole array being absent, so weather() can treat required and optional
// arrays alike.
template <typename T>
std::optional<T> element(const std::optional<std::vector<std::optional<T>>>& values, size_t index)
{
    return values ? element(*values, index) : std::nullopt;
}

// Reads the digits of `text` from `from`, exactly `count` of them.
std::optional<int> digits(QStringView text, qsizetype from, qsizetype count)
{
    // There is no bounds check, so the caller must have verified the length first. Only ASCII
    // digits count, which refuses the signs and spaces a general number parser would accept: "06"
    // gives 6, "+6" gives nothing.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

}

namespace OpenMeteo {

QUrl forecastBaseURL(const UserDefaults& defaults)
{
    return ServiceAddress::configured(defaults, forecastBaseKey, QStringLiteral("https://api.open-meteo.com"));
}

QUrl geocodingBaseURL(const UserDefaults& defaults)
{
    return ServiceAddress::configured(defaults, geocodingBaseKey, QStringLiteral("https://geocoding-api.open-meteo.com"));
}

QUrl websiteURL()
{
    return QUrl(QStringLiteral("https://open-meteo.com"));
}

QUrl forecastURL(const QUrl& base, double latitude, double longitude)
{
    // The names listed here must cover the keys that readCurrent(), readHourly() and readDaily()
    // require, or the decoding fails. No units are requested, so the values come in the service's
    // defaults; weather() relies on this when it stores the wind speed as km/h. With "auto" the
    // times are local to the place and the answer names its zone, which weather() needs to read
    // them.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("latitude"), shortestDecimalText(latitude));
    query.addQueryItem(QStringLiteral("longitude"), shortestDecimalText(longitude));
    query.addQueryItem(QStringLiteral("current"),
                       QStringLiteral("temperature_2m,relative_humidity_2m,apparent_temperature,weather_code,"
                                      "wind_speed_10m,wind_direction_10m,surface_pressure"));
    query.addQueryItem(QStringLiteral("hourly"), QStringLiteral("temperature_2m,weather_code,precipitation_probability,is_day"));
    query.addQueryItem(QStringLiteral("daily"),
                       QStringLiteral("weather_code,temperature_2m_max,temperature_2m_min,sunrise,sunset,"
                                      "precipitation_probability_max,uv_index_max"));
    query.addQueryItem(QStringLiteral("forecast_days"), QStringLiteral("7"));
    query.addQueryItem(QStringLiteral("timezone"), QStringLiteral("auto"));
    return withPath(base, "/v1/forecast", query);
}

QUrl searchURL(const QUrl& base, const QString& city, const QLocale& locale)
{
    // The C locale names no real language, so it is treated like a language without a code and
    // falls back to English.
    QString language = locale.language() == QLocale::C ? QString() : QLocale::languageToCode(locale.language());
    if (language.isEmpty())
        language = QStringLiteral("en");
    QUrlQuery query;
    // Encoded by hand: the query's own delimiters and the fragment mark must not survive
    // raw in a value, and QUrlQuery leaves "#" for QUrl to reinterpret.
    QString value = city;
    // The percent sign has to be replaced first, or the escapes added by the later steps would be
    // escaped again: "A&B" must become "A%26B" and not "A%2526B".
    value.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('&'), QLatin1String("%26"))
        .replace(QLatin1Char('='), QLatin1String("%3D"))
        .replace(QLatin1Char('#'), QLatin1String("%23"));
    query.addQueryItem(QStringLiteral("name"), value);
    // One match is enough to ask for, so an ambiguous name resolves to whichever place the service
    // ranks first.
    query.addQueryItem(QStringLiteral("count"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("language"), language);
    return withPath(base, "/v1/search", query);
}

Decoded<Forecast> Forecast::decode(const QByteArray& body)
{
    const Decoded<QJsonObject> object = jsonObject(body);
    if (!object)
        return object.error();
    JsonObjectReader reader(*object, QStringLiteral("forecast"));
    Forecast forecast;
    forecast.timezone = reader.string(QStringLiteral("timezone"));
    if (auto current = reader.take(readCurrent(reader.required(QStringLiteral("current")))))
        forecast.current = std::move(*current);
    // A missing or null hourly block is accepted and leaves the forecast without hours, while a
    // malformed one still fails the answer. "current" and "daily" are read through required() and
    // have no such leniency.
    if (const auto hourly = reader.optional(QStringLiteral("hourly")))
        forecast.hourly = reader.take(readHourly(*hourly));
    if (auto daily = reader.take(readDaily(reader.required(QStringLiteral("daily")))))
        forecast.daily = std::move(*daily);
    if (reader.failed())
        return reader.error();
    return forecast;
}

Decoded<std::vector<Place>> decodePlaces(const QByteArray& body)
{
    const Decoded<QJsonObject> object = jsonObject(body);
    if (!object)
        return object.error();
    JsonObjectReader reader(*object, QStringLiteral("places"));
    std::vector<Place> places;
    // Missing or null results are a success with an empty list, which lets the caller tell a city
    // that was not found from an answer that could not be read.
    const std::optional<QJsonValue> results = reader.optional(QStringLiteral("results"));
    if (results && !results->isArray())
        return DecodingError::typeMismatch(QStringLiteral("\"results\" is not an array."));
    if (results) {
        for (const QJsonValue& value : results->toArray()) {
            JsonObjectReader placeReader(value, QStringLiteral("place"));
            Place place{placeReader.string(QStringLiteral("name")), placeReader.number(QStringLiteral("latitude")),
                        placeReader.number(QStringLiteral("longitude"))};
            // One malformed place fails the whole list instead of being skipped.
            if (placeReader.failed())
                return placeReader.error();
            places.push_back(std::move(place));
        }
    }
    if (reader.failed())
        return reader.error();
    return places;
}

LocalTimeReader::LocalTimeReader(QTimeZone zone) : m_zone(std::move(zone)) {}

std::optional<Date> LocalTimeReader::read(const QString& text)
{
    // "yyyy-MM-dd", then optionally "'T'HH:mm" and ":ss"; nothing else may follow.
    const qsizetype length = text.size();
    // Settling the length first makes the fixed positions below valid to index. The three lengths
    // are those of "2024-06-01", "2024-06-01T06:12" and "2024-06-01T06:12:30".
    if (length != 10 && length != 16 && length != 19)
        return std::nullopt;
    if (text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    // Digits alone do not make a date: 2024-02-30 passes the digit checks and is refused here.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    // A text with only a date keeps this midnight, so a daily entry stands for the start of its
    // local day.
    QTime time(0, 0);
    if (length > 10) {
        if (text[10] != QLatin1Char('T') || text[13] != QLatin1Char(':'))
            return std::nullopt;
        const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2);
        std::optional<int> second = 0;
        if (length == 19)
            second = text[16] == QLatin1Char(':') ? digits(text, 17, 2) : std::nullopt;
        if (!hour || !minute || !second)
            return std::nullopt;
        time = QTime(*hour, *minute, *second);
        if (!time.isValid())
            return std::nullopt;
    }
    // The offsets in force the day before and the day after: equal on all but the days the
    // clocks change, which are the only ones that need more lookups.
    auto offsets = m_offsets.constFind(date.toJulianDay());
    if (offsets == m_offsets.constEnd()) {
        // The samples are taken at midnight UTC one day before and two days after the date. That
        // encloses the whole local day in any zone: at UTC-12 it ends at noon UTC on the following
        // day, which a sample only one day ahead would miss.
        const int before = m_zone.offsetFromUtc(QDateTime(date.addDays(-1), QTime(0, 0), QTimeZone::utc()));
        const int after = m_zone.offsetFromUtc(QDateTime(date.addDays(2), QTime(0, 0), QTimeZone::utc()));
        offsets = m_offsets.insert(date.toJulianDay(), {before, after});
    }
    const auto [before, after] = *offsets;
    // A wall-clock time is read with the offset in force before it: a repeated time is its
    // first occurrence, and a skipped one (02:30 on a spring-forward day) lands after the
    // change (03:30).
    const QDateTime wall(date, time, QTimeZone::utc());
    QDateTime utc = wall.addSecs(-before);
    // Take Berlin on 2024-03-31, with offsets 3600 before and 7200 after. 04:00 gives 03:00 UTC,
    // where 7200 is already in force, so the later reading, 02:00 UTC, is tried and confirmed. The
    // skipped 02:30 gives 01:30 UTC; its later reading, 00:30 UTC, still has 3600 in force and is
    // rejected, so 01:30 UTC stays, which is 03:30 local.
    if (before != after && m_zone.offsetFromUtc(utc) != before) {
        const QDateTime later = wall.addSecs(-after);
        if (m_zone.offsetFromUtc(later) == after)
            utc = later;
    }
    return Date::fromQDateTime(utc);
}

std::optional<Date> localDate(const QString& text, const QTimeZone& zone)
{
    return LocalTimeReader(zone).read(text);
}

WeatherData weather(const Forecast& forecast, const QString& locationName, Date fetchedAt)
{
    // One reader serves the hours, the days and the sun times, so a date's offsets are looked up
    // once even though many texts share it.
    LocalTimeReader times(weatherTimeZone(forecast.timezone));
    WeatherData data;
    data.locationName = locationName;
    data.timeZoneIdentifier = forecast.timezone;
    data.fetchedAt = fetchedAt;
    if (const auto& hourly = forecast.hourly) {
        for (size_t i = 0; i < hourly->time.size(); ++i) {
            // An hour without a temperature or a code stays in its place; the views mark it.
            const std::optional<Date> date = times.read(hourly->time[i]);
            if (!date)
                continue;
            const std::optional<int> isDay = element(hourly->isDay, i);
            // Without a daylight flag the hour counts as day; with one, only the value 1 does.
            data.hourly.append({*date, element(hourly->temperature, i), element(hourly->weatherCode, i),
                                element(hourly->precipitationProbability, i), !isDay || *isDay == 1});
        }
    }
    const Forecast::Daily& daily = forecast.daily;
    const auto sunTime = [&times](const std::optional<Texts>& texts, size_t i) -> std::optional<Date> {
        const std::optional<QString> text = element(texts, i);
        return text ? times.read(*text) : std::nullopt;
    };
    // The sun times of the day starting at `start`: none where the service marks a day the
    // sun does not rise or set (both at midnight, or the epoch's midnight in older answers).
    const QTimeZone zone = weatherTimeZone(forecast.timezone);
    const auto sunTimes = [&zone](Date start, std::optional<Date> sunrise, std::optional<Date> sunset) {
        // The instant is converted back to a calendar date in the forecast's own zone, the same
        // one `times` reads with. Another zone could move local midnight to the neighbouring date
        // and make valid sun times look misplaced.
        const QDate day = start.toQDateTime().toTimeZone(zone).date();
        // A sun time past midnight (far north in summer) still belongs to the day.
        const auto onTheDay = [&](const std::optional<Date>& time) {
            const QDate date = time ? time->toQDateTime().toTimeZone(zone).date() : QDate();
            // For 2024-06-21 a sunset at 00:40 on the 22nd is kept, while one dated the 23rd or
            // the 20th is dropped.
            return time && (date == day || date == day.addDays(1));
        };
        const auto atMidnight = [&](const std::optional<Date>& time) {
            return time && time->toQDateTime().toTimeZone(zone).time() == QTime(0, 0);
        };
        // Both must be at midnight: a single one can be a real sun time and goes through the date
        // check. This test ignores the date, which is how the epoch's midnight is caught too.
        if (atMidnight(sunrise) && atMidnight(sunset))
            return std::pair<std::optional<Date>, std::optional<Date>>();
        return std::pair(onTheDay(sunrise) ? sunrise : std::nullopt, onTheDay(sunset) ? sunset : std::nullopt);
    };
    for (size_t i = 0; i < daily.time.size(); ++i) {
        const std::optional<Date> date = times.read(daily.time[i]);
        const std::optional<double> high = element(daily.temperatureMax, i);
        const std::optional<double> low = element(daily.temperatureMin, i);
        // A day needs its date and both temperatures, whereas an hour needs only its time. The
        // day's other values may be empty.
        if (!date || !high || !low)
            continue;
        const auto [sunrise, sunset] = sunTimes(*date, sunTime(daily.sunrise, i), sunTime(daily.sunset, i));
        data.daily.append({*date, element(daily.weatherCode, i), *high, *low,
                           element(daily.precipitationProbabilityMax, i), element(daily.uvIndexMax, i), sunrise, sunset});
    }
    const Forecast::Current& current = forecast.current;
    data.temperature = current.temperature;
    data.feelsLike = current.apparentTemperature;
    data.humidity = current.relativeHumidity;
    data.windSpeedKmh = current.windSpeed;
    data.windDirection = current.windDirection;
    data.pressureHpa = current.surfacePressure;
    data.code = current.weatherCode;
    // Hours, days and readings out of their physical ranges are left out.
    data.keepPhysicalReadings();
    return data;
}

}
