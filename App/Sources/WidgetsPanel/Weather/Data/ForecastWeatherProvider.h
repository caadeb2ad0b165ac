#pragma once

#include "Clock/Clock.h"
#include "Location/LocationManager.h"
#include "WidgetsPanel/Weather/Data/OpenMeteo.h"
#include "WidgetsPanel/Weather/Data/WeatherData.h"
#include "WidgetsPanel/Weather/Data/WeatherHttp.h"
#include "WidgetsPanel/Weather/Data/WeatherLocator.h"
#include "WidgetsPanel/Weather/Data/WeatherProblem.h"
#include "WidgetsPanel/Weather/Data/WeatherUnit.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QDateTime>

#include <memory>
#include <optional>

class UserDefaults;

// The weather widget's source: the weather here (the machine's position) or in the city the
// user typed, fetched from the forecast service, kept as a snapshot in the user defaults so
// a restart shows it at once, and every failure told as one of six problems. Nothing runs
// on a timer: the widget store refreshes it when the panel opens and the reading is stale.
// Only the newest fetch may change anything: each refresh aborts the running one and drops
// whatever an older one still brings. Main thread only.
class ForecastWeatherProvider final : public WeatherProvider {
    Q_OBJECT
    Q_PROPERTY(bool hasWeather READ hasWeather NOTIFY weatherChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    // "" or a problem's name ("noNetwork", ...), and its message.
    Q_PROPERTY(QString problem READ problemName NOTIFY problemChanged)
    Q_PROPERTY(QString problemMessage READ problemMessage NOTIFY problemChanged)
    // The typed city, trimmed; empty for the current location.
    Q_PROPERTY(QString city READ city NOTIFY cityChanged)
    // The city as the location section names it: bounded and isolated (ViewText).
    Q_PROPERTY(QString shownCity READ shownCity NOTIFY cityChanged)
    // The city typed last that the search did not find (the problem then names it); empty
    // once a reading or another city comes.
    Q_PROPERTY(QString missingCity READ missingCity NOTIFY problemChanged)
    Q_PROPERTY(QString authorization READ authorizationName NOTIFY authorizationChanged)
    // The unit preference of the weather views ("system", "celsius", "fahrenheit"), kept in
    // the same user defaults under "widgetsPanel.weather.unit".
    Q_PROPERTY(QString unit READ unitName WRITE setUnitName NOTIFY unitChanged)
    // Set by the card's "Choose a City": the detail page opens its city field, then clears it.
    Q_PROPERTY(bool cityEditingRequested READ cityEditingRequested WRITE setCityEditingRequested NOTIFY
                   cityEditingRequestedChanged)

public:
    static inline const QString cityKey = QStringLiteral("widgetsPanel.weather.city");
    static inline const QString snapshotKey = QStringLiteral("widgetsPanel.weather.snapshot");
    static inline const QString snapshotSourceKey = QStringLiteral("widgetsPanel.weather.snapshotSource");
    static inline const QString locationSettingsURL =
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices");

    ForecastWeatherProvider(UserDefaults& defaults, const Clock& clock, std::unique_ptr<LocationManager> manager,
                            std::unique_ptr<Geocoder> geocoder, WeatherLimits limits = {}, QObject* parent = nullptr);
    ~ForecastWeatherProvider() override;

    // The machine's location service and no place names (Linux has no reverse geocoder).
    static std::unique_ptr<ForecastWeatherProvider> system(UserDefaults& defaults, const Clock& clock);

    void start() override;
    void refreshIfStale() override;
    // Fetches now, whatever the age of the reading (the views' refresh and retry).
    Q_INVOKABLE void refresh();
    // Trims `text`. Empty: the current location is stored, the reading and the problem are
    // cleared and it fetches. Another city is searched first and becomes the choice (stored,
    // its reading shown) only once found: a typo leaves the city and the reading shown, with
    // the problem naming what was not found.
    Q_INVOKABLE void setCity(const QString& text);
    Q_INVOKABLE void openLocationSettings();
    // "Allow Access": asks while undecided, opens the settings when refused, else fetches.
    Q_INVOKABLE void allowAccess();

    const std::optional<WeatherData>& weather() const { return m_weather; }
    bool hasWeather() const { return m_weather.has_value(); }
    bool isLoading() const { return m_isLoading; }
    std::optional<WeatherProblem> problem() const { return m_problem; }
    QString problemName() const;
    QString problemMessage() const;
    QString city() const { return m_city; }
    QString shownCity() const;
    QString missingCity() const { return m_missingCity; }
    // The city being searched before it becomes the choice; empty when none is.
    QString triedCity() const { return m_triedCity; }
    LocationAuthorization authorization() const { return m_authorization; }
    QString authorizationName() const { return locationAuthorizationName(m_authorization); }
    WeatherLocator& locator() { return *m_locator; }
    // A stored text that names no unit reads `system`.
    WeatherUnit unit() const;
    QString unitName() const { return WeatherUnits::rawValue(unit()); }
    void setUnitName(const QString& name);
    bool cityEditingRequested() const { return m_cityEditingRequested; }
    void setCityEditingRequested(bool requested);
    bool isStarted() const { return m_isStarted; }
    // "current", or "city:" and the city in lower case: whose reading a snapshot is.
    QString source() const;

    // The made-up reading the card's placeholder shows while there is none.
    static WeatherData sample(Date now, const QTimeZone& zone);

signals:
    void weatherChanged();
    void loadingChanged();
    void problemChanged();
    void cityChanged();
    void authorizationChanged();
    void unitChanged();
    void cityEditingRequestedChanged();

private:
    using Succeed = std::function<void(WeatherData)>;
    using Fail = std::function<void(WeatherFailure)>;

    void restoreSnapshot();
    void load(const QString& tag, const std::function<void(Succeed, Fail)>& operation);
    void tryCity(const QString& city);
    void commitCity(const QString& city);
    static QString sourceOf(const QString& city);
    void forecastForCity(const QString& city, Succeed succeed, Fail fail);
    void forecastForCurrentLocation(Succeed succeed, Fail fail);
    void fetchForecast(double latitude, double longitude, std::function<void(OpenMeteo::Forecast)> done, Fail fail);
    void saveSnapshot(const WeatherData& data, const QString& source);
    void authorizationDidChange(LocationAuthorization status);

    void setWeather(std::optional<WeatherData> weather);
    void setLoading(bool loading);
    void setProblem(std::optional<WeatherProblem> problem);
    void setAuthorization(LocationAuthorization status);
    void setMissingCity(const QString& city);

    UserDefaults& m_defaults;
    const Clock& m_clock;
    std::optional<WeatherData> m_weather;
    bool m_isLoading = false;
    std::optional<WeatherProblem> m_problem;
    LocationAuthorization m_authorization = LocationAuthorization::notDetermined;
    QString m_city;
    QString m_triedCity;
    QString m_missingCity;
    std::unique_ptr<WeatherLocator> m_locator;
    WeatherHttp m_http;
    bool m_isStarted = false;
    bool m_cityEditingRequested = false;
    // Raised by every refresh: callbacks of an older generation change nothing.
    quint64 m_generation = 0;
};
