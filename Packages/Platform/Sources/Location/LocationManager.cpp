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
    // Reached when the value matches none of the enumerators, as after a cast from a number.
    return QStringLiteral("notDetermined");
}

namespace {

// Gives nothing for an invalid position, so callers can report a failure or an absent fix. A
// source that states no accuracy yields -1, which cannot be mistaken for a real radius.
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
    // The source becomes a child of this object. It is null when no positioning plugin can serve;
    // the status is then restricted and requests fail.
    m_source->positions = QGeoPositionInfoSource::createDefaultSource(this);
    if (!m_source->positions)
        return;
    if (needsDaemon()) {
        LocationServiceAvailability& service = LocationServiceAvailability::shared();
        // The status depends on whether the daemon can be reached, so a change there is passed on
        // as a change of authorization.
        connect(&service, &LocationServiceAvailability::stateChanged, this, &LocationManager::authorizationChanged);
        service.state(); // starts finding out
    }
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
                // Refused access is the one case that maps to denied; a timeout or a closed source
                // becomes network.
                emit failed(error == QGeoPositionInfoSource::AccessError ? LocationErrorCode::denied
                                                                          : LocationErrorCode::network);
            });
}

SystemLocationManager::~SystemLocationManager()
{
    // Frees the holder struct alone, since the position source is deleted with this object's
    // children.
    delete m_source;
}

bool SystemLocationManager::needsDaemon() const
{
    return m_source->positions && m_source->positions->sourceName() == QLatin1String("geoclue2");
}

LocationAuthorization SystemLocationManager::authorizationStatus() const
{
    if (!m_source->positions)
        return LocationAuthorization::restricted;
    // While the bus has not answered, the state is unknown and the status stays
    // authorizedWhenInUse. Asking for the state can itself start the bus query, even from this
    // const method.
    if (needsDaemon() && LocationServiceAvailability::shared().state() == LocationServiceAvailability::State::unavailable)
        return LocationAuthorization::restricted;
    return LocationAuthorization::authorizedWhenInUse;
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

LocationServiceAvailability& LocationServiceAvailability::shared()
{
    static LocationServiceAvailability availability;
    return availability;
}

// Returns what is known now and starts a query if nothing is. A first call therefore gives
// unknown, and stateChanged follows; m_asking keeps further calls from starting a second query.
LocationServiceAvailability::State LocationServiceAvailability::state()
{
    if (m_state == State::unknown && !m_asking)
        findOut();
    return m_state;
}

void LocationServiceAvailability::setState(State state)
{
    // Cleared even when the state stays the same, because the pending callbacks check this flag
    // and drop their answer once the question is settled.
    m_asking = false;
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void LocationServiceAvailability::findOut()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        // Told after the caller has its answer, as the bus's would be.
        m_asking = true;
        QTimer::singleShot(0, this, [this] {
            if (m_asking)
                setState(State::unavailable);
        });
        return;
    }
    m_asking = true;
    // Running, or one the bus can start.
    auto* running = new QDBusPendingCallWatcher(busCall(bus, "NameHasOwner", {geoClueService}), this);
    connect(running, &QDBusPendingCallWatcher::finished, this, [this, bus](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (!m_asking)
            return;
        const QDBusPendingReply<bool> owned = *call;
        // A false or failed reply is not final: the daemon may be stopped but startable, so the
        // second query decides.
        if (owned.isValid() && owned.value())
            return setState(State::available);
        auto* startable = new QDBusPendingCallWatcher(busCall(bus, "ListActivatableNames"), this);
        connect(startable, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* names) {
            names->deleteLater();
            if (!m_asking)
                return;
            const QDBusPendingReply<QStringList> list = *names;
            // A failed reply counts as unavailable, so the state does not stay unknown.
            setState(list.isValid() && list.value().contains(geoClueService) ? State::available : State::unavailable);
        });
    });
}

void SystemLocationManager::requestLocation()
{
    // Using this object as the timer's context drops the failure if the manager is destroyed
    // first.
    const auto unavailable = [this] { QTimer::singleShot(0, this, [this] { emit failed(LocationErrorCode::network); }); };
    if (!m_source->positions)
        return unavailable();
    if (!needsDaemon())
        return requestFromSource();
    // The GeoClue2 source waits silently when no daemon serves it.
    LocationServiceAvailability& service = LocationServiceAvailability::shared();
    switch (service.state()) {
    case LocationServiceAvailability::State::available:
        return requestFromSource();
    case LocationServiceAvailability::State::unavailable:
        return unavailable();
    case LocationServiceAvailability::State::unknown:
        // Repeats the whole request once the bus has answered; the state is then known and another
        // branch is taken. The single-shot connection removes itself, so later changes do not
        // trigger the request again.
        connect(&service, &LocationServiceAvailability::stateChanged, this, [this] { requestLocation(); },
                Qt::SingleShotConnection);
        return;
    }
}

void SystemLocationManager::requestFromSource()
{
    // The error is looked at after the request, so a failure raised by starting it is seen too. A
    // timeout is left out below because it concerns one request that ran out of time, not a source
    // that cannot serve.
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
    // With no known position the source returns an invalid one, which fixOf turns into nothing.
    return fixOf(m_source->positions->lastKnownPosition());
}

void SystemGeocoder::reverseGeocode(const LocationFix&, std::function<void(QList<Placemark>)> done)
{
    // Answers with an empty list whatever the fix is, and after the call has returned. The answer
    // is dropped if m_answers is destroyed first.
    QTimer::singleShot(0, &m_answers, [done = std::move(done)] { done({}); });
}

void ScriptedLocationManager::requestWhenInUseAuthorization()
{
    ++authorizationRequests;
    // The scripted answer applies only while the status is undecided; without one the request is
    // counted and stays unanswered.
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
    // The last element becomes the known location. An empty list leaves the earlier one in place
    // but is still announced.
    if (!fixes.isEmpty())
        last = fixes.last();
    emit locationsUpdated(fixes);
}

void ScriptedGeocoder::reverseGeocode(const LocationFix&, std::function<void(QList<Placemark>)> done)
{
    ++lookups;
    if (hold) {
        // Holds the callback until finish or cancel takes it; there is room for one.
        m_pending = std::move(done);
        return;
    }
    // The places are copied now, so changing them before the timer fires does not alter this
    // answer.
    QTimer::singleShot(0, &m_answers, [done = std::move(done), places = places] { done(places); });
}

void ScriptedGeocoder::cancel()
{
    ++cancels;
    // Taking the callback out first means that a later finish finds nothing, so it runs once. A
    // cancelled lookup still gets an answer, an empty list.
    if (auto done = std::exchange(m_pending, nullptr))
        QTimer::singleShot(0, &m_answers, [done = std::move(done)] { done({}); });
}

void ScriptedGeocoder::finish()
{
    // Runs the callback directly, unlike the other answers. The slot is emptied beforehand, so a
    // callback that starts another held lookup can fill it again.
    if (auto done = std::exchange(m_pending, nullptr))
        done(places);
}
