#include "Defaults/UserDefaults.h"
#include "StubHttpServer.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/Weather/Data/OpenMeteo.h"
#include "WidgetsPanel/Weather/WeatherModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

// What the detail panel makes of forecast answers as the service gives them for polar,
// incomplete and day-old readings: the answer is mapped, kept as the provider's fresh
// reading, and the panel's texts are read at `now` in the place's zone.
namespace {

struct PanelOf {
    QString sky;
    QVariantMap page;
    QVariantList hours;
    QVariantList days;
};

// One day of 24 hours from `day` (yyyy-MM-dd) with the daylight flags `isDay` (24 digits)
// and the daily values given; hour temperatures 10 + hour, `nullHour` without one; code 1,
// `nullCodeHour` without one.
QByteArray answer(const char* zone, const char* day, const char* isDay, const QJsonObject& daily, int nullHour = -1,
                  int nullCodeHour = -1)
{
    QJsonArray times, temperatures, codes, flags;
    for (int hour = 0; hour < 24; ++hour) {
        times.append(QString("%1T%2:00").arg(day).arg(hour, 2, 10, QChar('0')));
        temperatures.append(hour == nullHour ? QJsonValue() : QJsonValue(10 + hour));
        codes.append(hour == nullCodeHour ? QJsonValue() : QJsonValue(1));
        flags.append(isDay[hour] == '1' ? 1 : 0);
    }
    QJsonObject days = daily;
    if (!days.contains("time"))
        days.insert("time", QJsonArray{day});
    if (!days.contains("temperature_2m_max"))
        days.insert("temperature_2m_max", QJsonArray{20});
    if (!days.contains("temperature_2m_min"))
        days.insert("temperature_2m_min", QJsonArray{5});
    const QJsonObject object{
        {"timezone", zone},
        {"current", QJsonObject{{"temperature_2m", 12.0}, {"weather_code", 1}}},
        {"hourly", QJsonObject{{"time", times}, {"temperature_2m", temperatures}, {"weather_code", codes}, {"is_day", flags}}},
        {"daily", days},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The panel at `now` over the reading `json` fetched a minute before.
PanelOf panel(const QByteArray& json, const char* zone, Date now)
{
    const Decoded<OpenMeteo::Forecast> forecast = OpenMeteo::Forecast::decode(json);
    EXPECT_TRUE(forecast.ok()) << forecast.error().description.toStdString();
    if (!forecast.ok())
        return {};
    const WeatherData reading = OpenMeteo::weather(*forecast, "Somewhere", now.addingSeconds(-60));

    StubHttpServer server; // asked for nothing: the reading is fresh
    server.start();
    UserDefaults defaults;
    defaults.setValue(OpenMeteo::forecastBaseKey, server.url("").toString());
    defaults.setValue(OpenMeteo::geocodingBaseKey, server.url("").toString());
    defaults.setData(ForecastWeatherProvider::snapshotKey, reading.encoded());
    defaults.setValue(ForecastWeatherProvider::snapshotSourceKey, "current");
    SteppedWidgetTime time(now, QTimeZone(zone), QLocale("en_US"));
    auto manager = std::make_unique<ScriptedLocationManager>();
    manager->last = LocationFix{0, 0, 50, now};
    ForecastWeatherProvider provider(defaults, time.clock(), std::move(manager), std::make_unique<ScriptedGeocoder>());
    provider.start();
    EXPECT_TRUE(provider.weather().has_value());
    WeatherModel model;
    model.setTime(&time);
    model.setProvider(&provider);
    PanelOf result;
    result.sky = model.sky(now.secondsSinceReferenceDate);
    result.page = model.panel(now.secondsSinceReferenceDate, 100);
    result.hours = result.page.value("hours").toList();
    result.days = result.page.value("days").toList();
    EXPECT_TRUE(server.requests().isEmpty());
    return result;
}

// A wall-clock time ("2024-06-01T23:58") at the place.
Date local(const char* zone, const QString& text)
{
    const QDateTime wall = QDateTime::fromString(text, Qt::ISODate);
    return Date::fromQDateTime(QDateTime(wall.date(), wall.time(), QTimeZone(zone)));
}

}

// Sun times never read "00:00" (the times below in US English, a narrow space before AM/PM): polar day and polar night (both times at the day's or the
// next day's midnight) say what the sun does, the old epoch form says nothing, and a real
// sunset after midnight is kept.
TEST(WeatherReadingTexts, SunTimesOfPolarAndOldAnswers)
{
    const char* tromso = "Europe/Oslo";
    const struct {
        const char* what;
        const char* day;
        const char* isDay;
        const char* sunrise;
        const char* sunset;
        QString sunriseText;
        QString sunsetText;
        const char* sky; // at 01:00, partly cloudy
    } cases[] = {
        {"polar day", "2024-06-21", "111111111111111111111111", "2024-06-21T00:00", "2024-06-21T00:00", "", "Sun does not set",
         "WeatherSkyClearDay"},
        {"polar day, sunset at the next midnight", "2024-06-21", "111111111111111111111111", "2024-06-21T00:00",
         "2024-06-22T00:00", "", "Sun does not set", "WeatherSkyClearDay"},
        {"polar night", "2024-12-21", "000000000000000000000000", "2024-12-21T00:00", "2024-12-21T00:00", "Sun does not rise",
         "", "WeatherSkyClearNight"},
        {"the old epoch form", "2024-03-20", "000000011111111111100000", "1970-01-01T00:00", "1970-01-01T00:00", "", "",
         "WeatherSkyClearNight"},
        {"an ordinary day", "2024-03-20", "000000011111111111100000", "2024-03-20T06:14", "2024-03-20T18:22", "6:14\u202fAM", "6:22\u202fPM",
         "WeatherSkyClearNight"},
        {"a sunset after midnight", "2024-05-10", "111111111111111111111111", "2024-05-10T02:40", "2024-05-11T00:30", "2:40\u202fAM",
         "12:30\u202fAM", "WeatherSkyClearNight"},
    };
    for (const auto& c : cases) {
        const QJsonObject daily{{"sunrise", QJsonArray{c.sunrise}}, {"sunset", QJsonArray{c.sunset}}};
        const PanelOf shown = panel(answer(tromso, c.day, c.isDay, daily), tromso, local(tromso, QString(c.day) + "T01:00"));
        EXPECT_EQ(shown.page.value("sunrise").toString(), c.sunriseText) << c.what;
        EXPECT_EQ(shown.page.value("sunset").toString(), c.sunsetText) << c.what;
        EXPECT_EQ(shown.sky, c.sky) << c.what;
    }
}

// A day or an hour whose code is null shows a dash for its condition, not the clear sky of
// code 0; an hour whose temperature is null keeps its place and shows a dash.
TEST(WeatherReadingTexts, NullCodesAndTemperaturesAreMarked)
{
    const char* lisbon = "Europe/Lisbon";
    const QJsonObject daily{{"time", QJsonArray{"2024-06-01", "2024-06-02"}},
                            {"weather_code", QJsonArray{QJsonValue(), 0}},
                            {"temperature_2m_max", QJsonArray{24, 25}},
                            {"temperature_2m_min", QJsonArray{15, 16}}};
    const PanelOf shown = panel(answer(lisbon, "2024-06-01", "000000111111111111111000", daily, 12, 11), lisbon,
                                local(lisbon, "2024-06-01T10:20"));
    ASSERT_EQ(shown.days.size(), 2);
    EXPECT_EQ(shown.days[0].toMap().value("symbol").toString(), "minus") << "null code: no condition";
    EXPECT_EQ(shown.days[1].toMap().value("symbol").toString(), "sun.max.fill") << "code 0: clear";

    // From 10:20 the hour under way is 10:00: 10, 11, then 12 without a temperature, then 13.
    ASSERT_GE(shown.hours.size(), 4);
    QStringList temperatures;
    for (int i = 0; i < 4; ++i)
        temperatures.append(shown.hours[i].toMap().value("temperature").toString());
    EXPECT_EQ(temperatures, QStringList({"68°", "70°", "\u2014", "73°"}));
    QStringList symbols;
    for (int i = 0; i < 4; ++i)
        symbols.append(shown.hours[i].toMap().value("symbol").toString());
    EXPECT_EQ(symbols, QStringList({"cloud.sun.fill", "minus", "cloud.sun.fill", "cloud.sun.fill"})) << "11:00 has no code";
    EXPECT_EQ(shown.hours.size(), 14) << "10:00 to 23:00, the dashed hour included";
    EXPECT_EQ(shown.hours[2].toMap().value("label").toString(), "12\u202fPM");
}

// "Today" names the day that is today at the place: a reading from before its midnight
// labels its first day by weekday after it, and the current-temperature marker moves along.
TEST(WeatherReadingTexts, TodayIsTheDayItIsAtThePlace)
{
    const char* auckland = "Pacific/Auckland";
    const QJsonObject daily{{"time", QJsonArray{"2024-06-01", "2024-06-02", "2024-06-03"}},
                            {"weather_code", QJsonArray{1, 2, 3}},
                            {"temperature_2m_max", QJsonArray{14, 15, 16}},
                            {"temperature_2m_min", QJsonArray{5, 6, 7}}};
    const QByteArray json = answer(auckland, "2024-06-01", "000000011111111110000000", daily);
    const struct {
        const char* what;
        const char* now;
        QStringList labels;
        int markerRow;
    } cases[] = {
        {"before midnight", "2024-06-01T23:58", {"Today", "Sun", "Mon"}, 0},
        {"after midnight", "2024-06-02T00:00", {"Sat", "Today", "Mon"}, 1},
        {"two days on", "2024-06-03T08:00", {"Sat", "Sun", "Today"}, 2},
    };
    for (const auto& c : cases) {
        const PanelOf shown = panel(json, auckland, local(auckland, c.now));
        QStringList labels;
        int markerRow = -1;
        for (int i = 0; i < shown.days.size(); ++i) {
            const QVariantMap row = shown.days[i].toMap();
            labels.append(row.value("label").toString());
            if (row.value("markerX").isValid())
                markerRow = markerRow == -1 ? i : -2;
        }
        EXPECT_EQ(labels, c.labels) << c.what;
        EXPECT_EQ(markerRow, c.markerRow) << c.what;
    }
}
