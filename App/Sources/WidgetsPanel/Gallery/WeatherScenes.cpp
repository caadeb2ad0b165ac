#include "WidgetsPanel/Gallery/WeatherScenes.h"

#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QCoreApplication>
#include <QTcpServer>

namespace {

const QTimeZone& weatherSceneZone()
{
    static const QTimeZone zone("Europe/Lisbon");
    return zone;
}

// A server on this machine that takes every connection and never answers: requests to it
// stay under way until their time-out.
QString silentWeatherServer()
{
    static QTcpServer* server = [] {
        auto* made = new QTcpServer(qApp);
        made->listen(QHostAddress::LocalHost);
        QObject::connect(made, &QTcpServer::newConnection, made, [made] {
            while (QTcpSocket* socket = made->nextPendingConnection())
                socket->setParent(made);
        });
        return made;
    }();
    return QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort());
}

enum class WeatherSceneState { placeholder, reading, loading, noNetwork, locationDenied };

// A store of its own at `hour` today in Lisbon, its weather in `state`.
QObject* makeWeatherStore(WeatherSceneState state, int hour)
{
    const Date now = Date::fromQDateTime(QDateTime(QDate(2024, 6, 1), QTime(hour, 20), weatherSceneZone()));
    auto time = std::make_shared<SteppedWidgetTime>(now, weatherSceneZone(), QLocale(QStringLiteral("en_US")));
    auto* defaults = new UserDefaults(QString(), qApp);
    defaults->setValue(OpenMeteo::forecastBaseKey, silentWeatherServer());
    defaults->setValue(OpenMeteo::geocodingBaseKey, silentWeatherServer());
    if (state != WeatherSceneState::locationDenied)
        defaults->setValue(ForecastWeatherProvider::cityKey, QStringLiteral("Lisbon"));
    WeatherData reading = ForecastWeatherProvider::sample(now, weatherSceneZone());
    reading.locationName = QStringLiteral("Lisbon");
    reading.timeZoneIdentifier = QStringLiteral("Europe/Lisbon");
    if (state == WeatherSceneState::reading || state == WeatherSceneState::loading) {
        defaults->setData(ForecastWeatherProvider::snapshotKey, reading.encoded());
        defaults->setValue(ForecastWeatherProvider::snapshotSourceKey, QStringLiteral("city:lisbon"));
    }
    WeatherLimits limits;
    if (state == WeatherSceneState::noNetwork)
        limits.transferTimeoutMs = 200;
    auto location = std::make_unique<ScriptedLocationManager>();
    location->authorization = state == WeatherSceneState::locationDenied ? LocationAuthorization::denied
                                                             : LocationAuthorization::authorizedWhenInUse;
    auto provider = std::make_unique<ForecastWeatherProvider>(*defaults, time->clock(), std::move(location),
                                                              std::make_unique<ScriptedGeocoder>(), limits);
    ForecastWeatherProvider* weather = provider.get();
    WidgetProviders providers = WidgetProviders::pending(time);
    providers.weather = std::move(provider);
    auto* store = new WidgetStore(*defaults, std::move(providers), displayTickers(), qApp);
    if (state != WeatherSceneState::placeholder)
        weather->start();
    if (state == WeatherSceneState::loading)
        weather->refresh();
    return store;
}

QVariantMap weatherStores()
{
    return {
        {QStringLiteral("placeholder"), QVariant::fromValue(makeWeatherStore(WeatherSceneState::placeholder, 14))},
        {QStringLiteral("day"), QVariant::fromValue(makeWeatherStore(WeatherSceneState::reading, 14))},
        {QStringLiteral("night"), QVariant::fromValue(makeWeatherStore(WeatherSceneState::reading, 23))},
        {QStringLiteral("loading"), QVariant::fromValue(makeWeatherStore(WeatherSceneState::loading, 14))},
        {QStringLiteral("noNetwork"), QVariant::fromValue(makeWeatherStore(WeatherSceneState::noNetwork, 14))},
        {QStringLiteral("denied"), QVariant::fromValue(makeWeatherStore(WeatherSceneState::locationDenied, 14))},
    };
}

}

namespace WeatherScenes {

void add()
{
    WidgetsPanelQml::registerTypes();
    GalleryScenes::add({QStringLiteral("weather-card"),
                        QStringLiteral("the weather card: placeholder, reading, loading and no network, light and dark "
                                       "(--settle 600 lets the network time out)"),
                        WidgetsPanelScenes::sceneFile("WeatherCardScene.qml"), [] { return weatherStores(); }});
    GalleryScenes::add({QStringLiteral("weather-panel"),
                        QStringLiteral("the weather page by day, by night, with location access refused, and loading"),
                        WidgetsPanelScenes::sceneFile("WeatherPanelScene.qml"), [] { return weatherStores(); }});
}

}
