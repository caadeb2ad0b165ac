#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"

#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"
#include "NotificationModels/SampleText.h"
#include "NotificationModels/ViewText.h"
#include "Workspace/Workspace.h"

#include <array>

namespace {

const QLoggingCategory& forecastWeatherProviderLog() { return Log::category(QStringLiteral("Weather")); }

}

ForecastWeatherProvider::ForecastWeatherProvider(UserDefaults& defaults, const Clock& clock,
                                                 std::unique_ptr<LocationManager> manager,
                                                 std::unique_ptr<Geocoder> geocoder, WeatherLimits limits,
                                                 QObject* parent)
    : WeatherProvider(parent), m_defaults(defaults), m_clock(clock),
      m_locator(std::make_unique<WeatherLocator>(std::move(manager), std::move(geocoder), clock, limits)),
      m_http(limits)
{
    m_city = defaults.stringValue(cityKey).value_or(QString());
    m_authorization = m_locator->manager().authorizationStatus();
    m_locator->onAuthorizationChange = [this](LocationAuthorization status) { authorizationDidChange(status); };
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == WeatherUnits::defaultsKey)
            emit unitChanged();
    });
}

WeatherUnit ForecastWeatherProvider::unit() const
{
    return WeatherUnits::fromRawValue(m_defaults.stringValue(WeatherUnits::defaultsKey).value_or(QString()))
        .value_or(WeatherUnit::system);
}

void ForecastWeatherProvider::setCityEditingRequested(bool requested)
{
    if (requested == m_cityEditingRequested)
        return;
    m_cityEditingRequested = requested;
    emit cityEditingRequestedChanged();
}

void ForecastWeatherProvider::setUnitName(const QString& name)
{
    if (const auto unit = WeatherUnits::fromRawValue(name))
        m_defaults.setValue(WeatherUnits::defaultsKey, WeatherUnits::rawValue(*unit));
}

ForecastWeatherProvider::~ForecastWeatherProvider()
{
    m_locator->onAuthorizationChange = nullptr;
    m_http.cancel();
}

std::unique_ptr<ForecastWeatherProvider> ForecastWeatherProvider::system(UserDefaults& defaults, const Clock& clock)
{
    return std::make_unique<ForecastWeatherProvider>(defaults, clock, std::make_unique<SystemLocationManager>(),
                                                     std::make_unique<SystemGeocoder>());
}

QString ForecastWeatherProvider::sourceOf(const QString& city)
{
    return city.isEmpty() ? QStringLiteral("current") : QStringLiteral("city:") + city.toLower();
}

QString ForecastWeatherProvider::source() const
{
    return sourceOf(m_city);
}

QString ForecastWeatherProvider::problemName() const
{
    return m_problem ? WeatherProblems::name(*m_problem) : QString();
}

QString ForecastWeatherProvider::shownCity() const
{
    return ViewText::line(m_city);
}

QString ForecastWeatherProvider::problemMessage() const
{
    if (m_problem == WeatherProblem::cityNotFound && !m_missingCity.isEmpty())
        return WeatherProblems::missingCityMessage(m_missingCity);
    return m_problem ? WeatherProblems::message(*m_problem) : QString();
}

void ForecastWeatherProvider::start()
{
    if (!m_isStarted) {
        m_isStarted = true;
        restoreSnapshot();
    }
    refreshIfStale();
}

void ForecastWeatherProvider::restoreSnapshot()
{
    const std::optional<QByteArray> data = m_defaults.dataValue(snapshotKey);
    if (!data)
        return;
    Decoded<WeatherData> decoded = WeatherData::decode(*data);
    if (!decoded) {
        qCWarning(forecastWeatherProviderLog()).noquote() << "ignored the stored weather:" << decoded.error().description;
        return;
    }
    if (m_defaults.stringValue(snapshotSourceKey) != source())
        return;
    setWeather(std::move(decoded).value());
}

void ForecastWeatherProvider::refreshIfStale()
{
    // A reading from the future (the clock was set back) is stale too.
    const bool fresh = [this] {
        if (!m_weather || m_problem || m_defaults.stringValue(snapshotSourceKey) != source())
            return false;
        const double age = m_clock.now().secondsSince(m_weather->fetchedAt);
        return age >= 0 && age < 600;
    }();
    if (!fresh)
        refresh();
}

void ForecastWeatherProvider::refresh()
{
    ++m_generation;
    m_http.cancel();
    m_locator->cancelPlaceName();
    if (!m_triedCity.isEmpty())
        return tryCity(m_triedCity);
    if (!m_city.isEmpty()) {
        const QString city = m_city;
        load(source(), [this, city](Succeed succeed, Fail fail) { forecastForCity(city, std::move(succeed), std::move(fail)); });
        return;
    }
    setAuthorization(m_locator->manager().authorizationStatus());
    switch (m_authorization) {
    case LocationAuthorization::restricted:
    case LocationAuthorization::denied:
        setProblem(WeatherProblem::locationDenied);
        setLoading(false); // the cancelled fetch will not end it
        return;
    case LocationAuthorization::notDetermined:
        setProblem(WeatherProblem::needsPermission);
        setLoading(false);
        m_locator->manager().requestWhenInUseAuthorization();
        return;
    case LocationAuthorization::authorizedAlways:
    case LocationAuthorization::authorizedWhenInUse:
        load(source(), [this](Succeed succeed, Fail fail) { forecastForCurrentLocation(std::move(succeed), std::move(fail)); });
        return;
    }
}

// A typed city is searched with the reading of the city shown still in place: found, it
// becomes the choice with its reading; not found, or failing otherwise, the shown city stays.
void ForecastWeatherProvider::tryCity(const QString& city)
{
    const quint64 generation = m_generation;
    load(sourceOf(city), [this, city, generation](Succeed succeed, Fail fail) {
        forecastForCity(
            city,
            [this, city, generation, succeed = std::move(succeed)](WeatherData data) {
                if (generation == m_generation)
                    commitCity(city);
                succeed(std::move(data));
            },
            [this, city, generation, fail = std::move(fail)](WeatherFailure failure) {
                if (generation == m_generation) {
                    m_triedCity.clear();
                    if (failure.kind == WeatherFailure::Kind::cityNotFound)
                        setMissingCity(city);
                }
                fail(failure);
            });
    });
}

void ForecastWeatherProvider::commitCity(const QString& city)
{
    m_triedCity.clear();
    if (city == m_city)
        return;
    m_city = city;
    m_defaults.setValue(cityKey, city);
    emit cityChanged();
}

void ForecastWeatherProvider::load(const QString& tag, const std::function<void(Succeed, Fail)>& operation)
{
    setLoading(true);
    const quint64 generation = m_generation;
    operation(
        [this, tag, generation](WeatherData data) {
            if (generation != m_generation)
                return;
            saveSnapshot(data, tag);
            setWeather(std::move(data));
            setMissingCity({});
            setProblem(std::nullopt);
            setLoading(false);
        },
        [this, generation](WeatherFailure failure) {
            if (generation != m_generation)
                return;
            setProblem(WeatherProblems::forFailure(failure));
            setLoading(false);
        });
}

void ForecastWeatherProvider::fetchForecast(double latitude, double longitude,
                                            std::function<void(OpenMeteo::Forecast)> done, Fail fail)
{
    const QUrl url = OpenMeteo::forecastURL(OpenMeteo::forecastBaseURL(m_defaults), latitude, longitude);
    m_http.get(url, [done = std::move(done), fail = std::move(fail)](WeatherHttp::Result result) {
        if (auto* failure = std::get_if<WeatherFailure>(&result))
            return fail(*failure);
        Decoded<OpenMeteo::Forecast> forecast = OpenMeteo::Forecast::decode(std::get<QByteArray>(result));
        if (!forecast) {
            qCWarning(forecastWeatherProviderLog()).noquote() << "unreadable forecast:" << forecast.error().description;
            return fail({WeatherFailure::Kind::undecodable, 0});
        }
        done(std::move(forecast).value());
    });
}

void ForecastWeatherProvider::forecastForCity(const QString& city, Succeed succeed, Fail fail)
{
    const QUrl url = OpenMeteo::searchURL(OpenMeteo::geocodingBaseURL(m_defaults), city);
    m_http.get(url, [this, succeed = std::move(succeed), fail = std::move(fail)](WeatherHttp::Result result) {
        if (auto* failure = std::get_if<WeatherFailure>(&result))
            return fail(*failure);
        const Decoded<std::vector<OpenMeteo::Place>> places = OpenMeteo::decodePlaces(std::get<QByteArray>(result));
        if (!places) {
            qCWarning(forecastWeatherProviderLog()).noquote() << "unreadable city search:" << places.error().description;
            return fail({WeatherFailure::Kind::undecodable, 0});
        }
        if (places->empty())
            return fail({WeatherFailure::Kind::cityNotFound, 0});
        const OpenMeteo::Place place = places->front();
        fetchForecast(
            place.latitude, place.longitude,
            [this, succeed, name = place.name](const OpenMeteo::Forecast& forecast) {
                succeed(OpenMeteo::weather(forecast, name, m_clock.now()));
            },
            fail);
    });
}

void ForecastWeatherProvider::forecastForCurrentLocation(Succeed succeed, Fail fail)
{
    const quint64 generation = m_generation;
    m_locator->currentLocation([this, generation, succeed = std::move(succeed),
                                fail = std::move(fail)](WeatherLocator::Result result) {
        if (generation != m_generation)
            return;
        if (auto* failure = std::get_if<WeatherFailure>(&result))
            return fail(*failure);
        const LocationFix fix = std::get<LocationFix>(result);
        // Naming runs beside the fetch; the reading waits for both.
        struct Parts {
            std::optional<std::optional<QString>> name;
            std::optional<OpenMeteo::Forecast> forecast;
        };
        auto parts = std::make_shared<Parts>();
        auto finishIfReady = [this, parts, succeed] {
            if (!parts->name || !parts->forecast)
                return;
            const QString name = parts->name->value_or(m_weather ? m_weather->locationName : QString());
            succeed(OpenMeteo::weather(*parts->forecast, name, m_clock.now()));
        };
        m_locator->placeName(fix, [parts, finishIfReady](std::optional<QString> name) {
            parts->name = std::move(name);
            finishIfReady();
        });
        fetchForecast(
            fix.latitude, fix.longitude,
            [parts, finishIfReady](OpenMeteo::Forecast forecast) {
                parts->forecast = std::move(forecast);
                finishIfReady();
            },
            [this, fail](WeatherFailure failure) {
                m_locator->cancelPlaceName();
                fail(failure);
            });
    });
}

void ForecastWeatherProvider::saveSnapshot(const WeatherData& data, const QString& source)
{
    m_defaults.setData(snapshotKey, data.encoded());
    m_defaults.setValue(snapshotSourceKey, source);
}

void ForecastWeatherProvider::setCity(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_city) {
        // Back to the city shown while another was searched: that search is dropped.
        if (!m_triedCity.isEmpty()) {
            m_triedCity.clear();
            refresh();
        }
        return;
    }
    setMissingCity({});
    if (trimmed.isEmpty()) {
        m_triedCity.clear();
        commitCity(trimmed);
        setWeather(std::nullopt);
        setProblem(std::nullopt);
        refresh();
        return;
    }
    m_triedCity = trimmed;
    setProblem(std::nullopt);
    refresh();
}

void ForecastWeatherProvider::openLocationSettings()
{
    Workspace::shared().openURL(QUrl(locationSettingsURL));
}

void ForecastWeatherProvider::allowAccess()
{
    switch (m_locator->manager().authorizationStatus()) {
    case LocationAuthorization::restricted:
    case LocationAuthorization::denied:
        openLocationSettings();
        return;
    case LocationAuthorization::notDetermined:
        m_locator->manager().requestWhenInUseAuthorization();
        return;
    case LocationAuthorization::authorizedAlways:
    case LocationAuthorization::authorizedWhenInUse:
        refresh();
        return;
    }
}

void ForecastWeatherProvider::authorizationDidChange(LocationAuthorization status)
{
    setAuthorization(status);
    const bool locationProblem = m_problem == WeatherProblem::needsPermission ||
                                 m_problem == WeatherProblem::locationDenied ||
                                 m_problem == WeatherProblem::locationUnavailable;
    if (m_isStarted && m_city.isEmpty() && locationProblem)
        refresh();
}

void ForecastWeatherProvider::setWeather(std::optional<WeatherData> weather)
{
    if (weather == m_weather)
        return;
    m_weather = std::move(weather);
    emit weatherChanged();
}

void ForecastWeatherProvider::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit loadingChanged();
}

void ForecastWeatherProvider::setProblem(std::optional<WeatherProblem> problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

// The missing city is part of the problem's message.
void ForecastWeatherProvider::setMissingCity(const QString& city)
{
    if (city == m_missingCity)
        return;
    m_missingCity = city;
    emit problemChanged();
}

void ForecastWeatherProvider::setAuthorization(LocationAuthorization status)
{
    if (status == m_authorization)
        return;
    m_authorization = status;
    emit authorizationChanged();
}

WeatherData ForecastWeatherProvider::sample(Date now, const QTimeZone& zone)
{
    static constexpr std::array<double, 24> hourTemperatures = {21, 21, 22, 22, 23, 23, 22, 21, 20, 19, 18, 17,
                                                                 16, 16, 15, 15, 14, 14, 15, 16, 17, 18, 19, 20};
    static constexpr std::array<int, 24> hourCodes = {2, 2, 1, 1, 0, 0, 2, 3, 61, 61, 3, 2,
                                                      1, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 2};
    static constexpr std::array<int, 7> dayCodes = {2, 61, 3, 0, 1, 63, 2};
    static constexpr std::array<double, 7> dayHighs = {23, 19, 20, 24, 25, 18, 21};
    static constexpr std::array<double, 7> dayChances = {20, 80, 30, 0, 10, 90, 40};
    static constexpr std::array<double, 7> dayUV = {6, 3, 4, 7, 8, 2, 5};

    WeatherData data;
    data.locationName = SampleText::t(QStringLiteral("San Francisco"));
    data.timeZoneIdentifier = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    data.fetchedAt = now;
    data.temperature = 21;
    data.feelsLike = 20;
    data.humidity = 58;
    data.windSpeedKmh = 14;
    data.windDirection = 250;
    data.pressureHpa = 1016;
    data.code = 2;
    const QDateTime local = now.toQDateTime().toTimeZone(zone);
    const QDateTime hourStart(local.date(), QTime(local.time().hour(), 0), zone);
    const Date firstHour = hourStart.isValid() ? Date::fromQDateTime(hourStart) : now;
    for (int i = 0; i < 24; ++i) {
        const Date date = firstHour.addingSeconds(3600.0 * i);
        const int hourOfDay = date.toQDateTime().toTimeZone(zone).time().hour();
        const int code = hourCodes[size_t(i)];
        data.hourly.append({date, hourTemperatures[size_t(i)], code, code == 61 ? 60.0 : double(i % 4 * 5),
                            hourOfDay >= 7 && hourOfDay <= 19});
    }
    const QDate today = local.date();
    for (int i = 0; i < 7; ++i) {
        const QDate day = today.addDays(i);
        const QDateTime start = day.startOfDay(zone);
        WeatherDay entry;
        entry.date = Date::fromQDateTime(start.isValid() ? start : today.startOfDay(zone));
        entry.code = dayCodes[size_t(i)];
        entry.high = dayHighs[size_t(i)];
        entry.low = entry.high - 9;
        entry.precipitationProbability = dayChances[size_t(i)];
        entry.uvIndexMax = dayUV[size_t(i)];
        entry.sunrise = Date::fromQDateTime(QDateTime(day, QTime(6, 42), zone));
        entry.sunset = Date::fromQDateTime(QDateTime(day, QTime(20, 18), zone));
        data.daily.append(entry);
    }
    return data;
}
