/*
 * Checks the weather reading as a stored value and the texts made from it. One sample reading
 * serves the tests: they ask it for coming hours, rain chance and phase of the day, or encode it
 * to JSON, damage a copy and decode it again. Decoding has three outcomes that the tests keep
 * apart: the snapshot is refused, one hour or day is left out, or one optional value becomes
 * empty. The last test covers rounding, units and bounds of the displayed numbers.
 */
#include "WidgetsPanel/Weather/Data/WeatherData.h"
#include "WidgetsPanel/Weather/Data/WeatherUnit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// UTC matches the zone of the sample reading, so an hour written here is also the local hour of
// that place.
Date at(int hour, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(2024, 6, 1), QTime(hour, minute), QTimeZone::utc()));
}

// Humidity is left unset on purpose, for the checks on missing values. The hours differ in
// temperature and chance, so a mixed-up entry would show.
WeatherData reading()
{
    WeatherData data;
    data.locationName = "Lisbon";
    data.timeZoneIdentifier = "UTC";
    // A quarter is exact in binary, so the value can be compared with == after going through JSON.
    data.fetchedAt = {739000000.25};
    data.temperature = 21.5;
    data.feelsLike = 20;
    data.windSpeedKmh = 14;
    data.code = 2;
    // The chance equals the hour's number, 9 to 12, except at 11, where there is none. 12:00 is
    // marked as night although the sun is up, which gives a rain hour at night to test.
    for (int hour : {9, 10, 11, 12})
        data.hourly.append({at(hour), 18.0 + hour, 61, hour == 11 ? std::nullopt : std::optional<double>(hour), hour < 12});
    // A high of 24 and a low of 15, a 40 % chance, and sun times at 06:00 and 20:00. This 40 % is
    // what the fallback test expects.
    data.daily.append({at(0), 3, 24, 15, 40, 6.5, at(6), at(20)});
    return data;
}

QList<Date> datesOf(const QList<WeatherHour>& hours)
{
    QList<Date> dates;
    for (const WeatherHour& hour : hours)
        dates.append(hour.date);
    return dates;
}

}

TEST(WeatherData, UpcomingHoursStartWithTheHourUnderWay)
{
    const WeatherData data = reading();
    // At 10:30 the hour that began at 10:00 still runs, so it comes first; the second argument
    // limits the number of entries.
    EXPECT_EQ(datesOf(data.upcomingHours(at(10, 30), 3)), (QList<Date>{at(10), at(11), at(12)}));
    // Asking for nine gives the two that are left, not an error or a padded list.
    EXPECT_EQ(datesOf(data.upcomingHours(at(11), 9)), (QList<Date>{at(11), at(12)}))
        << "an entry exactly an hour before is left out";
    EXPECT_TRUE(data.upcomingHours(at(14), 7).isEmpty());
}

TEST(WeatherData, PrecipitationChanceFallsBackToTheFirstDay)
{
    WeatherData data = reading();
    // The 10:00 entry is under way and has a chance of its own, so the day's 40 is not used.
    EXPECT_EQ(data.precipitationChance(at(10, 30)), 10.0);
    EXPECT_EQ(data.precipitationChance(at(11, 30)), 40.0) << "the hour has none: the day's";
    data.daily.clear();
    // With neither an hourly nor a daily chance the result is empty and not zero, which would
    // promise a dry hour.
    EXPECT_EQ(data.precipitationChance(at(11, 30)), std::nullopt);
    EXPECT_EQ(data.precipitationChance(at(23)), std::nullopt);
}

TEST(WeatherData, PhaseUsesTheFirstDayAndTheMachineZoneForAnUnknownName)
{
    WeatherData data = reading();
    EXPECT_EQ(data.phase(at(12)), WeatherDayPhase::day);
    // 22:00 is past the end of dusk, which comes 35 minutes after the sunset at 20:00.
    EXPECT_EQ(data.phase(at(22)), WeatherDayPhase::night);
    // Both changes are needed: without a day there are no sun times and the local clock decides,
    // and the unknown zone name then makes it the machine's clock.
    data.daily.clear();
    data.timeZoneIdentifier = "Mars/Base";
    // The machine's zone is not known in advance, so the expected phase is worked out here from
    // its clock. The bounds are minutes since midnight: 330 is 05:30, 480 is 08:00, 1080 is 18:00
    // and 1230 is 20:30.
    const QTime local = at(12).toQDateTime().toTimeZone(QTimeZone::systemTimeZone()).time();
    const int minutes = local.hour() * 60 + local.minute();
    const WeatherDayPhase expected = minutes >= 480 && minutes < 1080 ? WeatherDayPhase::day
                                     : minutes >= 330 && minutes < 480 ? WeatherDayPhase::dawn
                                     : minutes >= 1080 && minutes < 1230 ? WeatherDayPhase::dusk
                                                                        : WeatherDayPhase::night;
    EXPECT_EQ(data.phase(at(12)), expected);
    // The fourth hour has code 61 and is marked as night; rain has the same symbol then as by day.
    EXPECT_EQ(data.hourly[3].symbolName(), "cloud.rain.fill");
    // A clear sky does change at night, so this pair shows that the hour's own isDay reaches the
    // symbol.
    data.hourly[0].code = 0;
    data.hourly[0].isDay = false;
    EXPECT_EQ(data.hourly[0].symbolName(), "moon.stars.fill");
}

TEST(WeatherData, SnapshotRoundTripsAndLeavesOutMissingValues)
{
    const WeatherData data = reading();
    const QByteArray json = data.encoded();
    // Compact output on a single line.
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_FALSE(json.contains("null"));
    // The closing quote is part of the search text, so it looks for the end of a key. The sample
    // sets no humidity, so the key must be absent altogether.
    EXPECT_FALSE(json.contains("humidity\"")) << "no value, no key";
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(object.value("fetchedAt").toDouble(), 739000000.25) << "seconds since 2001";
    // Dates inside the lists are stored as plain seconds in the same way as the fetch date.
    EXPECT_EQ(object.value("daily").toArray().first().toObject().value("sunrise").toDouble(), at(6).secondsSinceReferenceDate);
    const Decoded<WeatherData> decoded = WeatherData::decode(json);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, data);

    // Readings without a weather code stay without one, never code 0 (a clear sky).
    WeatherData uncoded = data;
    // The code is removed at all three levels, as the reading, its hours and its days have
    // separate codes. Only the second hour loses its own, so the first one shows that a present
    // code is still written.
    uncoded.code = std::nullopt;
    uncoded.hourly[1].code = std::nullopt;
    uncoded.daily[0].code = std::nullopt;
    const QJsonObject uncodedObject = QJsonDocument::fromJson(uncoded.encoded()).object();
    EXPECT_FALSE(uncodedObject.contains("code"));
    EXPECT_FALSE(uncodedObject.value("hourly").toArray().at(1).toObject().contains("code"));
    EXPECT_TRUE(uncodedObject.value("hourly").toArray().at(0).toObject().contains("code"));
    EXPECT_FALSE(uncodedObject.value("daily").toArray().at(0).toObject().contains("code"));
    const Decoded<WeatherData> uncodedAgain = WeatherData::decode(uncoded.encoded());
    ASSERT_TRUE(uncodedAgain.ok());
    EXPECT_EQ(*uncodedAgain, uncoded);
    EXPECT_EQ(uncodedAgain->hourly[1].symbolName(), "minus");
}

TEST(WeatherData, SnapshotNeedsEveryRequiredKey)
{
    QJsonObject object = QJsonDocument::fromJson(reading().encoded()).object();
    // The felt temperature is optional, so the snapshot still decodes. The object stays usable as
    // the starting point for the cases below, whose failures therefore come from their own change.
    object.remove("feelsLike");
    const Decoded<WeatherData> withoutFeelsLike = WeatherData::decode(QJsonDocument(object).toJson());
    ASSERT_TRUE(withoutFeelsLike.ok());
    EXPECT_EQ(withoutFeelsLike->feelsLike, std::nullopt);

    // Optional keys may be absent, but a key that is present must have the right type: humidity as
    // text refuses the snapshot, where an absent humidity would not.
    const QList<std::function<void(QJsonObject&)>> breaks = {
        [](QJsonObject& o) { o.remove("hourly"); },
        [](QJsonObject& o) { o.insert("code", 2.5); },
        [](QJsonObject& o) { o.insert("locationName", 3); },
        [](QJsonObject& o) { o.insert("humidity", "58"); },
        [](QJsonObject& o) {
            // Qt's JSON containers are values, so the first hour is taken out, changed and put
            // back at both levels; editing the copy alone would leave the snapshot as it was.
            QJsonArray hours = o.value("hourly").toArray();
            QJsonObject hour = hours.first().toObject();
            hour.remove("isDay");
            hours[0] = hour;
            o.insert("hourly", hours);
        },
    };
    for (const auto& broken : breaks) {
        // A fresh copy for each case keeps one damage from hiding the effect of the next.
        QJsonObject copy = object;
        broken(copy);
        EXPECT_FALSE(WeatherData::decode(QJsonDocument(copy).toJson()).ok());
    }
    EXPECT_FALSE(WeatherData::decode("not json").ok());
    // Valid JSON is not enough: the outermost value has to be an object.
    EXPECT_FALSE(WeatherData::decode("[1]").ok());
}

TEST(WeatherData, SnapshotReadingsOutOfPhysicalRangesAreLeftOut)
{
    const QJsonObject object = QJsonDocument::fromJson(reading().encoded()).object();
    // Changes the first hour only, so a case can check that the other three are untouched.
    const auto withHour = [](QJsonObject& o, const char* key, double value) {
        QJsonArray hours = o.value("hourly").toArray();
        QJsonObject hour = hours.first().toObject();
        hour.insert(key, value);
        hours[0] = hour;
        o.insert("hourly", hours);
    };
    // The sample has a single day, so leaving it out empties the list.
    const auto withDay = [](QJsonObject& o, const char* key, double value) {
        QJsonArray days = o.value("daily").toArray();
        QJsonObject day = days.first().toObject();
        day.insert(key, value);
        days[0] = day;
        o.insert("daily", days);
    };
    // One damage and its effect. The expectation is a function because some damages empty a value
    // while others shorten a list.
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> damage;
        std::function<bool(const WeatherData&)> expected; // empty: the whole snapshot is refused
    };
    // How far the damage reaches depends on the value. A bad current temperature or fetch date
    // refuses the snapshot; a bad temperature in an hour or day removes that entry, so after the
    // 09:00 hour goes the list starts at 10:00; bad optional values become empty and their entry
    // stays. A humidity of exactly 100 is still in range.
    const QList<Case> cases = {
        { "a huge temperature", [](QJsonObject& o) { o.insert("temperature", 1e308); }, {} },
        { "below absolute cold", [](QJsonObject& o) { o.insert("temperature", -300); }, {} },
        { "a fetch date far out", [](QJsonObject& o) { o.insert("fetchedAt", 1e308); }, {} },
        { "negative humidity", [](QJsonObject& o) { o.insert("humidity", -5); },
          [](const WeatherData& d) { return !d.humidity && d.temperature == 21.5; } },
        { "humidity in range", [](QJsonObject& o) { o.insert("humidity", 100); },
          [](const WeatherData& d) { return d.humidity == 100.0; } },
        { "a felt temperature of 1e308", [](QJsonObject& o) { o.insert("feelsLike", 1e308); },
          [](const WeatherData& d) { return !d.feelsLike; } },
        { "an hour of 1e308 degrees", [&](QJsonObject& o) { withHour(o, "temperature", 1e308); },
          [](const WeatherData& d) { return d.hourly.size() == 3 && d.hourly.first().date == at(10); } },
        { "an hour's chance of 250 %", [&](QJsonObject& o) { withHour(o, "precipitationProbability", 250); },
          [](const WeatherData& d) { return d.hourly.size() == 4 && !d.hourly.first().precipitationProbability; } },
        { "a day's low of -1e308", [&](QJsonObject& o) { withDay(o, "low", -1e308); },
          [](const WeatherData& d) { return d.daily.isEmpty() && d.hourly.size() == 4; } },
        { "a sunrise far out", [&](QJsonObject& o) { withDay(o, "sunrise", 1e308); },
          [](const WeatherData& d) { return d.daily.size() == 1 && !d.daily.first().sunrise && d.daily.first().sunset; } },
        { "a day's chance below zero", [&](QJsonObject& o) { withDay(o, "precipitationProbability", -1); },
          [](const WeatherData& d) { return d.daily.size() == 1 && !d.daily.first().precipitationProbability; } },
    };
    for (const Case& c : cases) {
        QJsonObject copy = object;
        c.damage(copy);
        const Decoded<WeatherData> decoded = WeatherData::decode(QJsonDocument(copy).toJson());
        // An empty std::function tests as false. The loop moves on here because a refused snapshot
        // has no value to read.
        if (!c.expected) {
            EXPECT_FALSE(decoded.ok()) << c.name;
            continue;
        }
        // Ends the test on failure, as the next line reads the decoded value.
        ASSERT_TRUE(decoded.ok()) << c.name;
        EXPECT_TRUE(c.expected(*decoded)) << c.name;
    }
}

TEST(WeatherUnit, TextsRoundHalvesAwayFromZero)
{
    // Two locales, because the system unit is chosen from the locale while a fixed unit ignores
    // it; several cases pair a unit with the other country's locale to show this.
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom), us(QLocale::English, QLocale::UnitedStates);
    using U = WeatherUnit;
    EXPECT_EQ(WeatherUnits::temperature(U::celsius, 21.5, us), "22°");
    // Halves go away from zero, so -0.5 becomes -1; adding a half and rounding down would give 0.
    EXPECT_EQ(WeatherUnits::temperature(U::celsius, -0.5, us), "-1°");
    // Rounding -0.4 gives a negative zero in floating point, and its sign must not appear in the
    // text.
    EXPECT_EQ(WeatherUnits::temperature(U::celsius, -0.4, us), "0°");
    EXPECT_EQ(WeatherUnits::temperature(U::fahrenheit, 0, uk), "32°");
    // The reading is in km/h: 10 × 0.6214 is about 6.2 mph. The wind unit follows the temperature
    // unit.
    EXPECT_EQ(WeatherUnits::wind(U::fahrenheit, 10, uk), "6 mph");
    EXPECT_EQ(WeatherUnits::wind(U::celsius, 14.5, us), "15 km/h");
    EXPECT_EQ(WeatherUnits::percent(57.5), "58%");
    // A reading beyond any integer's range (a damaged stored one) is bounded, never wrapped.
    EXPECT_EQ(WeatherUnits::temperature(U::celsius, 1e308, uk), "1000000000000000°");
    // The bound is 10 to the 15th on both sides and holds for percentages as well.
    EXPECT_EQ(WeatherUnits::percent(-1e308), "-1000000000000000%");
    EXPECT_EQ(WeatherUnits::temperature(U::system, 20, uk), "20°") << "the UK measures temperature in Celsius";
    EXPECT_EQ(WeatherUnits::wind(U::system, 10, uk), "10 km/h");
    // 20 × 1.8 + 32 is 68: the system unit gives Fahrenheit for the United States.
    EXPECT_EQ(WeatherUnits::temperature(U::system, 20, us), "68°");
    EXPECT_EQ(WeatherUnits::fromRawValue("fahrenheit"), U::fahrenheit);
    // An unknown stored name gives no unit, so the caller has to decide what to use in its place.
    EXPECT_EQ(WeatherUnits::fromRawValue("kelvin"), std::nullopt);
    EXPECT_EQ(WeatherUnits::rawValue(U::system), "system");
}
