#pragma once

#include "Clock/Clock.h"
#include "Location/LocationManager.h"
#include "WidgetsPanel/Weather/Data/WeatherHttp.h"
#include "WidgetsPanel/Weather/Data/WeatherProblem.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <variant>

// The machine's approximate position and a name for it, for the weather. One request to
// the location service at a time serves every caller that waits; it ends with the first fix,
// a failure other than "not known yet", or the time-out. Main thread only.
class WeatherLocator final : public QObject {
    Q_OBJECT
public:
    using Result = std::variant<LocationFix, WeatherFailure>;

    WeatherLocator(std::unique_ptr<LocationManager> manager, std::unique_ptr<Geocoder> geocoder, const Clock& clock,
                   WeatherLimits limits, QObject* parent = nullptr);
    ~WeatherLocator() override;

    LocationManager& manager() { return *m_manager; }
    // Called on every change of the location authorisation.
    std::function<void(LocationAuthorization)> onAuthorizationChange;

    // A valid last fix under 30 minutes old at once (before returning); otherwise `done`
    // once the running request ends.
    void currentLocation(std::function<void(Result)> done);
    bool isRequesting() const { return !m_pending.isEmpty(); }

    // The locality of the first place found, else its region; nothing on failure or after
    // the naming limit. Cancelling ends the lookup without calling `done`.
    void placeName(const LocationFix& fix, std::function<void(std::optional<QString>)> done);
    void cancelPlaceName();

private:
    void finish(const Result& result);
    void timedOut();

    std::unique_ptr<LocationManager> m_manager;
    std::unique_ptr<Geocoder> m_geocoder;
    const Clock& m_clock;
    WeatherLimits m_limits;
    QList<std::function<void(Result)>> m_pending;
    QTimer m_timeout;
    QTimer m_namingLimit;
    // Bumped by each naming and cancel, so a late answer of an older lookup is dropped.
    quint64 m_naming = 0;
};
