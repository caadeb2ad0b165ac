#pragma once

#include "Clock/Date.h"
#include "Json/JsonDecoding.h"
#include "WidgetsPanel/Weather/Data/WeatherData.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>

#include <optional>
#include <vector>

class UserDefaults;

// Everything that knows the forecast and geocoding service: the request addresses, the
// answers as sent (decoded strictly: a missing required key or a value of the wrong type
// fails the whole answer; optional keys may be missing or null), and the mapping of a
// forecast into a WeatherData.
namespace OpenMeteo {

// The hosts, from the user defaults "widgetsPanel.weather.forecastBaseURL" and
// "widgetsPanel.weather.geocodingBaseURL"; only https, or http to this machine, is taken.
inline const QString forecastBaseKey = QStringLiteral("widgetsPanel.weather.forecastBaseURL");
inline const QString geocodingBaseKey = QStringLiteral("widgetsPanel.weather.geocodingBaseURL");
QUrl forecastBaseURL(const UserDefaults& defaults);
QUrl geocodingBaseURL(const UserDefaults& defaults);
// The public web site the attribution opens.
QUrl websiteURL();

// <base>/v1/forecast?latitude&longitude&current&hourly&daily&forecast_days=7&timezone=auto
QUrl forecastURL(const QUrl& base, double latitude, double longitude);
// <base>/v1/search?name=<city>&count=1&language=<the locale's language, else en>; the city
// is one query value (its "&", "=" and "#" percent-encoded).
QUrl searchURL(const QUrl& base, const QString& city, const QLocale& locale = QLocale());

using Numbers = std::vector<std::optional<double>>;
using Integers = std::vector<std::optional<int>>;
using Texts = std::vector<std::optional<QString>>;

struct Forecast {
    struct Current {
        double temperature = 0;
        std::optional<double> relativeHumidity;
        std::optional<double> apparentTemperature;
        std::optional<int> weatherCode; // none when null: the service knows no condition
        std::optional<double> windSpeed;
        std::optional<double> windDirection;
        std::optional<double> surfacePressure;
    };
    struct Hourly {
        std::vector<QString> time;
        Numbers temperature;
        Integers weatherCode;
        std::optional<Numbers> precipitationProbability;
        std::optional<Integers> isDay;
    };
    struct Daily {
        std::vector<QString> time;
        std::optional<Integers> weatherCode;
        Numbers temperatureMax;
        Numbers temperatureMin;
        std::optional<Texts> sunrise;
        std::optional<Texts> sunset;
        std::optional<Numbers> precipitationProbabilityMax;
        std::optional<Numbers> uvIndexMax;
    };
    QString timezone;
    Current current;
    std::optional<Hourly> hourly;
    Daily daily;

    static Decoded<Forecast> decode(const QByteArray& body);
};

struct Place {
    QString name;
    double latitude = 0;
    double longitude = 0;
};

// The geocoding answer's "results" (empty when missing).
Decoded<std::vector<Place>> decodePlaces(const QByteArray& body);

// The reading of a forecast answer: entries without a parsable time or without their
// temperatures are left out, missing codes read 0 and a missing daylight flag daytime.
WeatherData weather(const Forecast& forecast, const QString& locationName, Date fetchedAt);

// A local time text ("2024-06-01T06:12", "…T06:12:30" or "2024-06-01") in `zone`; a time
// the clock skips reads with the offset before the change.
std::optional<Date> localDate(const QString& text, const QTimeZone& zone);

// The same for many texts of one zone, looking each day's offsets up once.
class LocalTimeReader {
public:
    explicit LocalTimeReader(QTimeZone zone);
    std::optional<Date> read(const QString& text);

private:
    QTimeZone m_zone;
    QHash<qint64, std::pair<int, int>> m_offsets; // Julian day -> offsets the day before and after
};

}
