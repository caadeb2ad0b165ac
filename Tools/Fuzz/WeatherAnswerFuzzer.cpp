// Feeds arbitrary bytes to the weather widget's readers of outside input; the first byte
// picks which: the forecast service's answer (decoded, turned into a reading and written
// out in every text the views show), the geocoding answer of a city search (each place
// turned into the forecast request), or the reading's snapshot kept in the preferences.
// A reading that survives must write itself out and read back the same.
//
// With KESTOVAN_FUZZ_SEEDS set to a folder, it writes the recorded answers there as seed
// inputs instead (selector byte + body) and exits.
#include "WeatherRecordings.h"
#include "WidgetsPanel/Weather/Data/OpenMeteo.h"
#include "WidgetsPanel/Weather/Data/WeatherData.h"
#include "WidgetsPanel/Weather/Data/WeatherTexts.h"
#include "WidgetsPanel/Weather/Data/WeatherUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

enum Reader : uint8_t { forecastAnswer, placesAnswer, storedSnapshot, readerCount };

const Date weatherFuzzNow = Date::fromQDateTime(QDateTime(QDate(2026, 6, 1), QTime(14, 20), QTimeZone::utc()));

void writeWeatherSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    const QDate today = weatherFuzzNow.toQDateTime().date();
    const auto write = [&folder](const QString& name, Reader reader, const QByteArray& body) {
        QFile file(QStringLiteral("%1/%2").arg(folder, name));
        if (file.open(QIODevice::WriteOnly))
            file.write(char(reader) + body);
    };
    for (const QString city : {QStringLiteral("lisbon"), QStringLiteral("porto")}) {
        const QByteArray answer = WeatherRecordings::forecast(city, today);
        write(QStringLiteral("forecast-") + city, forecastAnswer, answer);
        write(QStringLiteral("search-") + city, placesAnswer, WeatherRecordings::search(city));
        if (const auto forecast = OpenMeteo::Forecast::decode(answer))
            write(QStringLiteral("snapshot-") + city, storedSnapshot, OpenMeteo::weather(*forecast, city, weatherFuzzNow).encoded());
    }
    write(QStringLiteral("search-none"), placesAnswer, WeatherRecordings::search(QStringLiteral("Atlantis")));
}

// A figure of a reading that was kept reads as a few characters ("-148°", "100%", "500 km/h");
// a longer one is an out-of-range number drawn over its neighbours.
void expectShort(const QString& text, qsizetype longest)
{
    if (text.size() > longest)
        __builtin_trap();
}

// Every text and figure the card and the detail page make of a reading.
void showReading(const WeatherData& data)
{
    const QLocale locale(QStringLiteral("en_US"));
    for (const WeatherUnit unit : {WeatherUnit::celsius, WeatherUnit::fahrenheit}) {
        expectShort(WeatherUnits::temperature(unit, data.temperature, locale), 5);
        if (data.feelsLike)
            expectShort(WeatherUnits::temperature(unit, *data.feelsLike, locale), 5);
        if (data.windSpeedKmh)
            expectShort(WeatherUnits::wind(unit, *data.windSpeedKmh, locale), 8);
        for (const WeatherHour& hour : data.upcomingHours(weatherFuzzNow, 24)) {
            if (hour.temperature)
                expectShort(WeatherUnits::temperature(unit, *hour.temperature, locale), 5);
            if (hour.precipitationProbability)
                expectShort(WeatherUnits::percent(*hour.precipitationProbability), 4);
            (void)hour.symbolName();
        }
        for (const WeatherDay& day : data.daily) {
            expectShort(WeatherUnits::temperature(unit, day.high, locale), 5);
            expectShort(WeatherUnits::temperature(unit, day.low, locale), 5);
        }
    }
    if (data.humidity)
        expectShort(WeatherUnits::percent(*data.humidity), 4);
    if (data.windDirection)
        (void)WeatherTexts::compassDirection(*data.windDirection);
    expectShort(WeatherTexts::pressure(data.pressureHpa), 9);
    (void)WeatherTexts::feelsLikeCaption(data);
    (void)data.precipitationChance(weatherFuzzNow);
    (void)data.phase(weatherFuzzNow);
    if (data.daily.isEmpty())
        return;
    double lowest = data.daily.first().low, highest = data.daily.first().high;
    for (const WeatherDay& day : data.daily) {
        lowest = std::min(lowest, day.low);
        highest = std::max(highest, day.high);
    }
    for (const WeatherDay& day : data.daily) {
        (void)data.sunStaysUp(day);
        expectShort(WeatherTexts::uvIndex(day.uvIndexMax), 2);
        if (day.uvIndexMax)
            (void)WeatherTexts::uvLevel(*day.uvIndexMax);
        (void)WeatherTexts::rangeColor(day.high);
        (void)WeatherTexts::rangeBar(day.low, day.high, lowest, highest, data.temperature, 120);
    }
}

// A reading the program keeps must come back the same from its snapshot.
void checkRoundTrip(const WeatherData& data)
{
    const Decoded<WeatherData> again = WeatherData::decode(data.encoded());
    if (!again || !(*again == data))
        __builtin_trap();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (qEnvironmentVariableIsSet("KESTOVAN_FUZZ_SEEDS")) {
        writeWeatherSeeds(qEnvironmentVariable("KESTOVAN_FUZZ_SEEDS"));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (Reader(data[0] % readerCount)) {
    case forecastAnswer:
        if (const auto forecast = OpenMeteo::Forecast::decode(body)) {
            WeatherData reading = OpenMeteo::weather(*forecast, QStringLiteral("Lisbon"), weatherFuzzNow);
            showReading(reading);
            checkRoundTrip(reading);
        }
        break;
    case placesAnswer:
        if (const auto places = OpenMeteo::decodePlaces(body)) {
            const QUrl base(QStringLiteral("https://api.example.com"));
            for (const OpenMeteo::Place& place : *places) {
                (void)OpenMeteo::forecastURL(base, place.latitude, place.longitude);
                (void)OpenMeteo::searchURL(base, place.name, QLocale(QStringLiteral("pt_PT")));
            }
        }
        break;
    case storedSnapshot:
        if (auto stored = WeatherData::decode(body)) {
            showReading(*stored);
            checkRoundTrip(*stored);
        }
        break;
    case readerCount:
        break;
    }
    return 0;
}
