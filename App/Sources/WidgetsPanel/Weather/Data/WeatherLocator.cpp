#include "WidgetsPanel/Weather/Data/WeatherLocator.h"

WeatherLocator::WeatherLocator(std::unique_ptr<LocationManager> manager, std::unique_ptr<Geocoder> geocoder,
                               const Clock& clock, WeatherLimits limits, QObject* parent)
    : QObject(parent), m_manager(std::move(manager)), m_geocoder(std::move(geocoder)), m_clock(clock), m_limits(limits)
{
    m_timeout.setSingleShot(true);
    m_namingLimit.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &WeatherLocator::timedOut);
    connect(&m_namingLimit, &QTimer::timeout, this, [this] { m_geocoder->cancel(); });
    connect(m_manager.get(), &LocationManager::locationsUpdated, this, [this](const QList<LocationFix>& fixes) {
        if (!fixes.isEmpty() && isRequesting())
            finish(fixes.last());
    });
    connect(m_manager.get(), &LocationManager::failed, this, [this](LocationErrorCode code) {
        // "Not known yet": the request stays open and the time-out runs on.
        if (code == LocationErrorCode::locationUnknown || !isRequesting())
            return;
        finish(WeatherFailure{WeatherFailure::Kind::location, int(code)});
    });
    connect(m_manager.get(), &LocationManager::authorizationChanged, this, [this] {
        if (onAuthorizationChange)
            onAuthorizationChange(m_manager->authorizationStatus());
    });
}

WeatherLocator::~WeatherLocator() = default;

void WeatherLocator::currentLocation(std::function<void(Result)> done)
{
    if (const auto last = m_manager->lastLocation();
        last && last->horizontalAccuracy >= 0 && m_clock.now().secondsSince(last->timestamp) < 1800) {
        done(*last);
        return;
    }
    m_pending.append(std::move(done));
    if (m_pending.size() > 1)
        return; // served by the running request
    m_manager->requestLocation();
    m_timeout.start(m_limits.locationTimeoutMs);
}

void WeatherLocator::timedOut()
{
    // Only a valid fix is worth a forecast; an invalid one is no position at all.
    const auto last = m_manager->lastLocation();
    if (last && last->horizontalAccuracy >= 0)
        finish(*last);
    else
        finish(WeatherFailure{WeatherFailure::Kind::locationUnavailable, 0});
}

void WeatherLocator::finish(const Result& result)
{
    m_timeout.stop();
    const QList<std::function<void(Result)>> waiters = std::exchange(m_pending, {});
    for (const auto& waiter : waiters)
        waiter(result);
}

void WeatherLocator::placeName(const LocationFix& fix, std::function<void(std::optional<QString>)> done)
{
    const quint64 naming = ++m_naming;
    m_namingLimit.start(m_limits.placeNameTimeoutMs);
    m_geocoder->reverseGeocode(fix, [this, naming, done = std::move(done)](QList<Placemark> places) {
        if (naming != m_naming)
            return;
        m_namingLimit.stop();
        std::optional<QString> name;
        if (!places.isEmpty()) {
            const Placemark& place = places.first();
            name = place.locality ? place.locality : place.administrativeArea;
        }
        done(name);
    });
}

void WeatherLocator::cancelPlaceName()
{
    ++m_naming;
    if (m_namingLimit.isActive()) {
        m_namingLimit.stop();
        m_geocoder->cancel();
    }
}
