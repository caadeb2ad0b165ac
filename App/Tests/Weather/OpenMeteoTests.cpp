/*
 * Checks how forecast and city search addresses are built and how JSON answers become typed
 * values; the answers are made in memory, so no server takes part. Most tests take one sample
 * answer, alter a value at a dotted path, turn it into bytes and pass it through Forecast::decode
 * and then OpenMeteo::weather. Those two steps share the work: decode refuses an answer whose
 * shape or main reading is broken, while weather drops single hours and days or leaves optional
 * values empty. The sample is uneven on purpose, so a change to it shifts the expectations of
 * several tests.
 */
#include "Defaults/UserDefaults.h"
#include "WidgetsPanel/Weather/Data/OpenMeteo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// No test sends a request to this host; it is only the front part of the addresses that are
// compared as text.
const QUrl forecastBase("https://api.example");
const QTimeZone lisbon("Europe/Lisbon");

// The lists differ in length and hold nulls so that one answer covers both kinds of gap. There are
// five hourly times but four temperatures, three codes, three chances and four is_day values;
// there are three days but two codes, two sunsets and one UV index.
QJsonObject minimalForecast()
{
    // A list is matched to its times by index, so a null has to keep its place: removing the null
    // temperature would move 16.0 from 02:00 to 01:00.
    return QJsonDocument::fromJson(R"({
        "timezone": "Europe/Lisbon",
        "current": {"temperature_2m": 21.4, "weather_code": 2, "relative_humidity_2m": 58,
                    "apparent_temperature": 20.1, "wind_speed_10m": 14.2, "wind_direction_10m": 250,
                    "surface_pressure": 1016.3},
        "hourly": {"time": ["2024-06-01T00:00", "2024-06-01T01:00", "2024-06-01T02:00", "2024-06-01T03:00", "2024-06-01T04:00"],
                   "temperature_2m": [17.0, null, 16.0, 15.5],
                   "weather_code": [1, 2, null],
                   "precipitation_probability": [0, null, 30],
                   "is_day": [1, 0, 2, null]},
        "daily": {"time": ["2024-06-01", "2024-06-02", "2024-06-03"],
                  "weather_code": [3, null],
                  "temperature_2m_max": [24.0, 25.0, 26.0],
                  "temperature_2m_min": [15.0, null, 16.0],
                  "sunrise": ["2024-06-01T06:12", "2024-06-02T06:12:30", "06:12"],
                  "sunset": [null, "2024-06-02T21:05"],
                  "precipitation_probability_max": [10, null, 40],
                  "uv_index_max": [7.2]}
    })").object();
}

QByteArray body(const QJsonObject& object)
{
    // Decoding starts from bytes as it would for a received answer, so the JSON parser is part of
    // what is tested.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Expected dates are built in the sample's own zone, so they hold whatever zone the test machine
// is set to.
Date lisbonAt(QDate day, QTime time)
{
    return Date::fromQDateTime(QDateTime(day, time, lisbon));
}

// Applies `change` to the value at the dotted `path` ("current.weather_code").
QJsonObject changed(QJsonObject object, const QString& path, const std::optional<QJsonValue>& value)
{
    // The function calls itself once per key: for "current.weather_code" the first call takes out
    // the "current" object, the second changes "weather_code" in it, and the first puts the result
    // back. An empty `value` removes the key, which differs from a JSON null, a value that is
    // inserted like the others.
    const QStringList keys = path.split('.');
    if (keys.size() == 1) {
        if (value)
            object.insert(keys[0], *value);
        else
            object.remove(keys[0]);
        return object;
    }
    // QJsonObject has value semantics, so the changed inner object must be inserted again or the
    // change would be lost. A missing inner object reads as an empty one and is thereby created.
    object.insert(keys[0], changed(object.value(keys[0]).toObject(), keys.mid(1).join('.'), value));
    return object;
}

}

TEST(OpenMeteo, RequestAddressesCarryTheirItemsInOrder)
{
    // The whole number 52 has to appear as "52.0" in the address, while -9.125 keeps all its
    // digits.
    const QUrl forecast = OpenMeteo::forecastURL(forecastBase, 52, -9.125);
    EXPECT_EQ(forecast.path(), "/v1/forecast");
    EXPECT_TRUE(forecast.query(QUrl::FullyEncoded).startsWith("latitude=52.0&longitude=-9.125&current=temperature_2m,"
                                                              "relative_humidity_2m,"));
    EXPECT_TRUE(forecast.query().endsWith("&forecast_days=7&timezone=auto"));
    // QUrlQuery keeps the items in the order of the address, so comparing the lists checks order
    // as well as presence and would also show a repeated key.
    const QStringList keys = [&] {
        QStringList names;
        for (const auto& item : QUrlQuery(forecast).queryItems())
            names.append(item.first);
        return names;
    }();
    EXPECT_EQ(keys, (QStringList{"latitude", "longitude", "current", "hourly", "daily", "forecast_days", "timezone"}));

    // The base may have a path and a closing slash: "/base/" and "/v1/search" must join with one
    // slash between them. The language comes from the locale, "de" for German.
    const QUrl search = OpenMeteo::searchURL(QUrl("http://127.0.0.1:9/base/"), "New York", QLocale(QLocale::German));
    EXPECT_EQ(search.toString(QUrl::FullyEncoded), "http://127.0.0.1:9/base/v1/search?name=New%20York&count=1&language=de");
    // The C locale names no language a person speaks, so the search falls back to English.
    EXPECT_TRUE(OpenMeteo::searchURL(forecastBase, "Paris", QLocale::c()).query().endsWith("language=en"));
}

TEST(OpenMeteo, ACityIsOneQueryValueWhateverItHolds)
{
    // The name holds the characters that could end the value early: "&" would start a new item,
    // "#" a fragment, and a bare "%" an escape. They must be percent-encoded, while "+" stays as
    // it is.
    const QUrl url = OpenMeteo::searchURL(forecastBase, "A&count=9=x#frag+y%", QLocale(QLocale::English));
    EXPECT_EQ(url.query(QUrl::FullyEncoded), "name=A%26count%3D9%3Dx%23frag+y%25&count=1&language=en");
    EXPECT_TRUE(url.fragment().isEmpty());
    // Decoding gives back the typed name unchanged, so the encoding loses nothing and is not
    // applied twice.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("name", QUrl::FullyDecoded), "A&count=9=x#frag+y%");
}

TEST(OpenMeteo, HostsComeFromTheDefaultsOnlyWhenSafe)
{
    UserDefaults defaults;
    // Nothing has been stored under the keys yet, so the built-in public hosts are expected.
    EXPECT_EQ(OpenMeteo::forecastBaseURL(defaults), QUrl("https://api.open-meteo.com"));
    EXPECT_EQ(OpenMeteo::geocodingBaseURL(defaults), QUrl("https://geocoding-api.open-meteo.com"));
    // Plain http is taken for the local machine only, another host needs https, and other schemes
    // or text that is no address are refused.
    const QList<QPair<QString, bool>> cases = {
        {"http://127.0.0.1:8908", true}, {"http://localhost:8908", true}, {"https://weather.example", true},
        {"http://weather.example", false}, {"ftp://127.0.0.1", false},     {"not a url", false},
    };
    for (const auto& [text, taken] : cases) {
        defaults.setValue(OpenMeteo::forecastBaseKey, text);
        // For a refused text the result just has to differ from it; `taken` turns the same
        // comparison round for both kinds of case.
        EXPECT_EQ(OpenMeteo::forecastBaseURL(defaults) == QUrl(text), taken) << text.toStdString();
    }
}

TEST(OpenMeteo, MappingSkipsIncompleteEntriesAndFillsDefaults)
{
    // The assertion must come before `*forecast` is used, since a failed decode holds no forecast
    // to read.
    const Decoded<OpenMeteo::Forecast> forecast = OpenMeteo::Forecast::decode(body(minimalForecast()));
    ASSERT_TRUE(forecast.ok()) << forecast.error().description.toStdString();
    // The place name and the fetch date are not part of the answer; the caller hands them in and
    // they pass through unchanged.
    const WeatherData data = OpenMeteo::weather(*forecast, "Lisbon", {5});
    const QDate june1(2024, 6, 1), june2(2024, 6, 2);
    EXPECT_EQ(data.locationName, "Lisbon");
    EXPECT_EQ(data.fetchedAt, Date{5});
    EXPECT_EQ(data.timeZoneIdentifier, "Europe/Lisbon");
    EXPECT_EQ(data.temperature, 21.4);
    EXPECT_EQ(data.humidity, 58.0);
    EXPECT_EQ(data.pressureHpa, 1016.3);
    EXPECT_EQ(data.code, 2);

    // Every hour with a time stays: 1 has a null temperature and 4 lies beyond the arrays.
    ASSERT_EQ(data.hourly.size(), 5);
    // is_day counts as day for 1 and also when it is null or past the end of its list; other
    // numbers, here 0 and 2, mean night.
    EXPECT_EQ(data.hourly[0], (WeatherHour{lisbonAt(june1, QTime(0, 0)), 17.0, 1, 0.0, true}));
    EXPECT_EQ(data.hourly[1], (WeatherHour{lisbonAt(june1, QTime(1, 0)), std::nullopt, 2, std::nullopt, false}))
        << "temperature null: kept without one";
    EXPECT_EQ(data.hourly[2], (WeatherHour{lisbonAt(june1, QTime(2, 0)), 16.0, std::nullopt, 30.0, false}))
        << "code null: no condition, not the clear sky of code 0; is_day 2: night";
    EXPECT_EQ(data.hourly[3], (WeatherHour{lisbonAt(june1, QTime(3, 0)), 15.5, std::nullopt, std::nullopt, true}))
        << "is_day null: day; past the codes' end: no condition";
    EXPECT_EQ(data.hourly[4], (WeatherHour{lisbonAt(june1, QTime(4, 0)), std::nullopt, std::nullopt, std::nullopt, true}));

    // Day 2 has no minimum.
    ASSERT_EQ(data.daily.size(), 2);
    // A day needs both a high and a low, so 2 June is left out and two of three days remain. A
    // null sunset alone does not cost the day its place.
    EXPECT_EQ(data.daily[0], (WeatherDay{lisbonAt(june1, QTime(0, 0)), 3, 24, 15, 10.0, 7.2,
                                         lisbonAt(june1, QTime(6, 12)), std::nullopt}));
    // Index 1 is now 3 June, the third entry of the answer's lists, because the day before it was
    // left out.
    EXPECT_EQ(data.daily[1].code, std::nullopt) << "code null: no condition, not clear";
    EXPECT_EQ(data.daily[1].sunrise, std::nullopt) << "a bare time is no date";
    EXPECT_EQ(data.daily[1].sunset, std::nullopt) << "beyond the sunset array";
    EXPECT_EQ(data.daily[1].uvIndexMax, std::nullopt);
    EXPECT_EQ(data.daily[1].precipitationProbability, 40.0);
    (void)june2;
}

TEST(OpenMeteo, IsDayAndHourlyVariants)
{
    // Without the is_day list there is nothing to say that an hour is night, so they all count as
    // day.
    QJsonObject object = changed(minimalForecast(), "hourly.is_day", std::nullopt);
    auto data = OpenMeteo::weather(*OpenMeteo::Forecast::decode(body(object)), "", {});
    for (const WeatherHour& hour : data.hourly)
        EXPECT_TRUE(hour.isDay);
    // The hourly block as a whole may be absent and gives an empty list. A block that is there but
    // lacks its weather_code list is refused, as UndecodableAnswers shows.
    object = changed(minimalForecast(), "hourly", std::nullopt);
    const auto withoutHours = OpenMeteo::Forecast::decode(body(object));
    ASSERT_TRUE(withoutHours.ok());
    EXPECT_TRUE(OpenMeteo::weather(*withoutHours, "", {}).hourly.isEmpty());
    // A code held as a double is accepted as long as it is whole; 2.5 is refused in
    // UndecodableAnswers.
    object = changed(minimalForecast(), "current.weather_code", QJsonValue(2.0));
    EXPECT_EQ(OpenMeteo::weather(*OpenMeteo::Forecast::decode(body(object)), "", {}).code, 2);
    // A null current code is a reading without a condition, not a broken answer.
    object = changed(minimalForecast(), "current.weather_code", QJsonValue(QJsonValue::Null));
    const auto withoutCode = OpenMeteo::Forecast::decode(body(object));
    ASSERT_TRUE(withoutCode.ok()) << withoutCode.error().description.toStdString();
    const WeatherData uncoded = OpenMeteo::weather(*withoutCode, "", {});
    EXPECT_EQ(uncoded.code, std::nullopt);
    EXPECT_EQ(uncoded.temperature, 21.4);
}

TEST(OpenMeteo, UndecodableAnswers)
{
    // Each pair is one change to a fresh sample, and an empty second value removes the key. The
    // cases cover missing blocks and lists, a null where a value is required, and wrong types: a
    // number sent as text is not converted, and neither is a boolean or a fraction for a code. A
    // null is allowed among the hourly temperatures but not among the times, which the other lists
    // are matched to.
    const QList<QPair<QString, std::optional<QJsonValue>>> changes = {
        {"daily", std::nullopt},
        {"current", std::nullopt},
        {"timezone", std::nullopt},
        {"current.temperature_2m", QJsonValue(QJsonValue::Null)},
        {"current.weather_code", QJsonValue(2.5)},
        {"current.weather_code", QJsonValue("2")},
        {"current.weather_code", QJsonValue(true)},
        {"current.relative_humidity_2m", QJsonValue("58")},
        {"hourly.time", QJsonArray{"2024-06-01T00:00", QJsonValue::Null}},
        {"hourly.temperature_2m", QJsonArray{"17"}},
        {"hourly.weather_code", QJsonArray{1.5}},
        {"hourly.weather_code", std::nullopt},
        {"daily.temperature_2m_max", std::nullopt},
        {"daily.sunrise", QJsonArray{1}},
    };
    for (const auto& [path, value] : changes)
        EXPECT_FALSE(OpenMeteo::Forecast::decode(body(changed(minimalForecast(), path, value))).ok()) << path.toStdString();
    EXPECT_FALSE(OpenMeteo::Forecast::decode("<html>").ok());
    QByteArray huge = body(minimalForecast());
    // 1e400 is beyond what a double can hold, so no QJsonValue could carry it through `changed`;
    // the text is edited instead. "21.4" occurs once in the sample, as the current temperature.
    huge.replace("21.4", "1e400");
    EXPECT_FALSE(OpenMeteo::Forecast::decode(huge).ok());
}

TEST(OpenMeteo, AnswersOutOfPhysicalRangesKeepOnlyWhatCanBeReal)
{
    // A current temperature no air has: the answer is broken.
    for (double degrees : { 1e308, -1e308, 71.0, -101.0 })
        EXPECT_FALSE(OpenMeteo::Forecast::decode(body(changed(minimalForecast(), "current.temperature_2m", QJsonValue(degrees)))).ok())
            << degrees;

    // These changes pile up in one object to show that bad optional values do not refuse the
    // answer: each is left empty, or costs its own hour or day. A bad current temperature, by
    // contrast, makes decode fail.
    QJsonObject object = changed(minimalForecast(), "current.relative_humidity_2m", QJsonValue(-5));
    object = changed(object, "current.apparent_temperature", QJsonValue(1e308));
    object = changed(object, "current.wind_speed_10m", QJsonValue(-3));
    // An impossible temperature is treated differently from a missing one: the hour of 1e308 is
    // left out altogether, while the null next to it keeps its hour.
    object = changed(object, "hourly.temperature_2m", QJsonArray{ 1e308, QJsonValue::Null, 16.0, 15.5 });
    object = changed(object, "hourly.precipitation_probability", QJsonArray{ 0, QJsonValue::Null, 130 });
    object = changed(object, "daily.temperature_2m_max", QJsonArray{ 24.0, 25.0, 9e99 });
    object = changed(object, "daily.uv_index_max", QJsonArray{ -7.2 });
    const auto forecast = OpenMeteo::Forecast::decode(body(object));
    ASSERT_TRUE(forecast.ok());
    const WeatherData data = OpenMeteo::weather(*forecast, "", {});
    EXPECT_EQ(data.temperature, 21.4);
    EXPECT_EQ(data.humidity, std::nullopt);
    EXPECT_EQ(data.feelsLike, std::nullopt);
    EXPECT_EQ(data.windSpeedKmh, std::nullopt);
    EXPECT_EQ(data.pressureHpa, 1016.3);
    // Joining the temperatures into one text checks number, order and gaps at once: 01:00 to 04:00
    // remain.
    QStringList hours;
    for (const WeatherHour& hour : data.hourly)
        hours.append(hour.temperature ? QString::number(*hour.temperature) : QStringLiteral("none"));
    ASSERT_EQ(hours.join(u' ').toStdString(), "none 16 15.5 none")
        << "the hour of 1e308 degrees is left out; hours without a temperature (null, or past the end of the list) keep their place";
    // With the hour of midnight gone, index 1 is 02:00, the hour whose chance was set to 130.
    EXPECT_EQ(data.hourly[1].precipitationProbability, std::nullopt) << "130 % is no chance";
    // 2 June has no low in the sample and 3 June has the impossible high, which leaves 1 June.
    ASSERT_EQ(data.daily.size(), 1) << "the day without a low and the day of 9e99 degrees are left out";
    EXPECT_EQ(data.daily[0].uvIndexMax, std::nullopt);
}

TEST(OpenMeteo, AnUnknownZoneReadsTimesInTheMachineZoneAndKeepsItsName)
{
    // A name that is no known zone must not refuse the answer. The name is kept as sent, and just
    // the reading of the times falls back.
    const QJsonObject object = changed(minimalForecast(), "timezone", QJsonValue("Mars/Base"));
    const WeatherData data = OpenMeteo::weather(*OpenMeteo::Forecast::decode(body(object)), "", {});
    EXPECT_EQ(data.timeZoneIdentifier, "Mars/Base");
    EXPECT_EQ(data.hourly[0].date,
              Date::fromQDateTime(QDateTime(QDate(2024, 6, 1), QTime(0, 0), QTimeZone::systemTimeZone())));
}

TEST(OpenMeteo, LocalTimeTexts)
{
    const QDate june1(2024, 6, 1);
    // A date may stand alone, which means midnight, or have a time with or without seconds. A time
    // without a date is refused, and so are a zone mark such as "Z", since these texts are local
    // to the given zone, and days or hours that do not exist.
    const QList<QPair<QString, std::optional<Date>>> cases = {
        {"2024-06-01T06:12", lisbonAt(june1, QTime(6, 12))},
        {"2024-06-01T06:12:30", lisbonAt(june1, QTime(6, 12, 30))},
        {"2024-06-01", lisbonAt(june1, QTime(0, 0))},
        {"06:12", std::nullopt},
        {"2024-06-01T06:12Z", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"2024-06-01T25:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(OpenMeteo::localDate(text, lisbon), date) << text.toStdString();
}

TEST(OpenMeteo, SkippedAndRepeatedWallTimes)
{
    // New York moves its clocks in 2024 on 10 March and 3 November. The expected values are in
    // UTC, so they do not depend on how local times are resolved: 02:30 at UTC-5 is 07:30, and the
    // first 01:30 at UTC-4 is 05:30.
    const QTimeZone newYork("America/New_York");
    // 02:30 does not exist on 2024-03-10: read with the offset before the change (EST).
    EXPECT_EQ(OpenMeteo::localDate("2024-03-10T02:30", newYork),
              Date::fromQDateTime(QDateTime(QDate(2024, 3, 10), QTime(7, 30), QTimeZone::utc())));
    // 01:30 happens twice on 2024-11-03: the first (EDT).
    EXPECT_EQ(OpenMeteo::localDate("2024-11-03T01:30", newYork),
              Date::fromQDateTime(QDateTime(QDate(2024, 11, 3), QTime(5, 30), QTimeZone::utc())));
    // After the repeated hour the offset is UTC-5 again, so 03:00 is 08:00 UTC.
    EXPECT_EQ(OpenMeteo::localDate("2024-11-03T03:00", newYork),
              Date::fromQDateTime(QDateTime(QDate(2024, 11, 3), QTime(8, 0), QTimeZone::utc())));
}

TEST(OpenMeteo, PlacesAnswers)
{
    // The unknown key "id" is ignored, so fields added to the answer do not break it.
    const auto found = OpenMeteo::decodePlaces(R"({"results":[{"name":"Porto","latitude":41.1,"longitude":-8.6,"id":1}]})");
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().name, "Porto");
    EXPECT_EQ(found->front().latitude, 41.1);
    // An answer without "results" means that no place was found: it decodes to an empty list and
    // is not an error. An entry without its fields, or text that is not JSON, is one.
    EXPECT_TRUE(OpenMeteo::decodePlaces("{}")->empty());
    EXPECT_TRUE(OpenMeteo::decodePlaces(R"({"results":[]})")->empty());
    EXPECT_FALSE(OpenMeteo::decodePlaces(R"({"results":[{}]})").ok());
    EXPECT_FALSE(OpenMeteo::decodePlaces("Internal error").ok());
}
