#include "Location/LocationManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGeoPositionInfoSource>
#include <QTimer>

QString locationAuthorizationName(LocationAuthorization status)
{
    switch (status) {
    case LocationAuthorization::notDetermined: return QStringLiteral("notDetermined");
    case LocationAuthorization::restricted: return QStringLiteral("restricted");
    case LocationAuthorization::denied: return QStringLiteral("denied");
    case LocationAuthorization::authorizedAlways: return QStringLiteral("authorizedAlways");
    case LocationAuthorization::authorizedWhenInUse: return QStringLiteral("authorizedWhenInUse");
    }
    return QStringLiteral("notDetermined");
}

namespace {

std::optional<LocationFix> fixOf(const QGeoPositionInfo& info)
{
    if (!info.isValid() || !info.coordinate().isValid())
        return std::nullopt;
    const double accuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                : -1.0;
    return LocationFix{info.coordinate().latitude(), info.coordinate().longitude(), accuracy,
                       Date::fromQDateTime(info.timestamp())};
}

}

struct SystemLocationManager::Source {
    QGeoPositionInfoSource* positions = nullptr;
};

SystemLocationManager::SystemLocationManager(QObject* parent) : LocationManager(parent), m_source(new Source)
{
    m_source->positions = QGeoPositionInfoSource::createDefaultSource(this);
    if (!m_source->positions)
        return;
    connect(m_source->positions, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        if (const auto fix = fixOf(info))
            emit locationsUpdated({*fix});
        else
            emit failed(LocationErrorCode::network);
    });
    connect(m_source->positions, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) {
                if (error == QGeoPositionInfoSource::NoError)
                    return;
                emit failed(error == QGeoPositionInfoSource::AccessError ? LocationErrorCode::denied
                                                                          : LocationErrorCode::network);
            });
}

SystemLocationManager::~SystemLocationManager()
{
    delete m_source;
}

LocationAuthorization SystemLocationManager::authorizationStatus() const
{
    return m_source->positions ? LocationAuthorization::authorizedWhenInUse : LocationAuthorization::restricted;
}

namespace {

const QString geoClueService = QStringLiteral("org.freedesktop.GeoClue2");

QDBusPendingCall busCall(const QDBusConnection& bus, const char* method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                          QStringLiteral("/org/freedesktop/DBus"),
                                                          QStringLiteral("org.freedesktop.DBus"), QLatin1String(method));
    message.setArguments(arguments);
    return bus.asyncCall(message);
}

}

void SystemLocationManager::requestLocation()
{
    const auto unavailable = [this] { QTimer::singleShot(0, this, [this] { emit failed(LocationErrorCode::network); }); };
    if (!m_source->positions)
        return unavailable();
    if (m_source->positions->sourceName() != QLatin1String("geoclue2"))
        return requestFromSource();
    // The GeoClue2 source waits silently when no daemon serves it: ask the system bus
    // first (without blocking) whether one runs or can be started.
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return unavailable();
    auto* running = new QDBusPendingCallWatcher(busCall(bus, "NameHasOwner", {geoClueService}), this);
    connect(running, &QDBusPendingCallWatcher::finished, this, [this, bus, unavailable](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<bool> owned = *call;
        if (owned.isValid() && owned.value())
            return requestFromSource();
        auto* startable = new QDBusPendingCallWatcher(busCall(bus, "ListActivatableNames"), this);
        connect(startable, &QDBusPendingCallWatcher::finished, this, [this, unavailable](QDBusPendingCallWatcher* names) {
            names->deleteLater();
            const QDBusPendingReply<QStringList> list = *names;
            if (list.isValid() && list.value().contains(geoClueService))
                requestFromSource();
            else
                unavailable();
        });
    });
}

void SystemLocationManager::requestFromSource()
{
    m_source->positions->requestUpdate();
    // A source that cannot serve says so through its error; one that is already broken
    // (no daemon behind it) reports that error at once.
    if (const auto error = m_source->positions->error();
        error != QGeoPositionInfoSource::NoError && error != QGeoPositionInfoSource::UpdateTimeoutError)
        QTimer::singleShot(0, this, [this, error] {
            emit failed(error == QGeoPositionInfoSource::AccessError ? LocationErrorCode::denied
                                                                      : LocationErrorCode::network);
        });
}

std::optional<LocationFix> SystemLocationManager::lastLocation() const
{
    if (!m_source->positions)
        return std::nullopt;
    return fixOf(m_source->positions->lastKnownPosition());
}

void SystemGeocoder::reverseGeocode(const LocationFix&, std::function<void(QList<Placemark>)> done)
{
    QTimer::singleShot(0, &m_answers, [done = std::move(done)] { done({}); });
}

void ScriptedLocationManager::requestWhenInUseAuthorization()
{
    ++authorizationRequests;
    if (authorization == LocationAuthorization::notDetermined && answer)
        QTimer::singleShot(0, this, [this] { setAuthorization(*answer); });
}

void ScriptedLocationManager::setAuthorization(LocationAuthorization status)
{
    authorization = status;
    emit authorizationChanged();
}

void ScriptedLocationManager::deliver(const QList<LocationFix>& fixes)
{
    if (!fixes.isEmpty())
        last = fixes.last();
    emit locationsUpdated(fixes);
}

void ScriptedGeocoder::reverseGeocode(const LocationFix&, std::function<void(QList<Placemark>)> done)
{
    ++lookups;
    if (hold) {
        m_pending = std::move(done);
        return;
    }
    QTimer::singleShot(0, &m_answers, [done = std::move(done), places = places] { done(places); });
}

void ScriptedGeocoder::cancel()
{
    ++cancels;
    if (auto done = std::exchange(m_pending, nullptr))
        QTimer::singleShot(0, &m_answers, [done = std::move(done)] { done({}); });
}

void ScriptedGeocoder::finish()
{
    if (auto done = std::exchange(m_pending, nullptr))
        done(places);
}
