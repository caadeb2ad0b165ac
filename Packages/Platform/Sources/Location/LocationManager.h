#pragma once

#include "Clock/Date.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Whether the program may read the machine's position.
enum class LocationAuthorization { notDetermined, restricted, denied, authorizedAlways, authorizedWhenInUse };

// One position fix; a negative horizontal accuracy marks it invalid.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;
    double horizontalAccuracy = -1; // metres
    Date timestamp;
    friend bool operator==(const LocationFix&, const LocationFix&) = default;
};

// Why a fix could not be had: `locationUnknown` (0) means "not yet, still trying", `denied`
// (1) that access is refused; anything else that no fix can be had now.
enum class LocationErrorCode { locationUnknown = 0, denied = 1, network = 2 };

// The machine's location service: its authorisation, one-shot fixes and the last fix.
// Delegate events arrive as signals on the thread that made the manager (the GUI thread).
class LocationManager : public QObject {
    Q_OBJECT
public:
    virtual LocationAuthorization authorizationStatus() const = 0;
    // Asks for access while undecided (a system prompt where there is one).
    virtual void requestWhenInUseAuthorization() = 0;
    // Asks for one fix: answered by locationsUpdated or failed.
    virtual void requestLocation() = 0;
    virtual std::optional<LocationFix> lastLocation() const = 0;

signals:
    void locationsUpdated(const QList<LocationFix>& fixes);
    void failed(LocationErrorCode code);
    void authorizationChanged();

protected:
    using QObject::QObject;
};

// "authorizedWhenInUse", ...; for logs and scripted fixtures.
QString locationAuthorizationName(LocationAuthorization status);

// Names a position: the town (locality) and the region (administrative area) of the first
// place found, or nothing.
struct Placemark {
    std::optional<QString> locality;
    std::optional<QString> administrativeArea;
};

class Geocoder {
public:
    virtual ~Geocoder() = default;
    // Calls `done` once, on the calling thread and never before returning: with the places
    // found, or with none on failure or cancel.
    virtual void reverseGeocode(const LocationFix& fix, std::function<void(QList<Placemark>)> done) = 0;
    // Ends the running lookup; its `done` gets no places.
    virtual void cancel() = 0;

protected:
    // The context of answers posted for later: a geocoder destroyed before they run drops
    // them, so they never reach the owner that went with it.
    QObject m_answers;
};

// Whether the system's location daemon (GeoClue2, on the system bus) can serve: running, or
// one the bus can start. Found out once per process, asked of the bus without blocking the
// first time anyone wants to know; every SystemLocationManager over a GeoClue2 source reports
// its access from this one answer, so what the settings say and what the weather gets agree.
// GUI thread.
class LocationServiceAvailability final : public QObject {
    Q_OBJECT
public:
    enum class State { unknown, available, unavailable };

    static LocationServiceAvailability& shared();

    // Starts finding out on the first call; unknown until the bus answers.
    State state();
    // The answer without asking the bus (tests); told like the bus's.
    void setState(State state);

signals:
    void stateChanged();

private:
    void findOut();

    State m_state = State::unknown;
    bool m_asking = false;
};

// The machine's location service through Qt Positioning: a default position source means
// access (Linux has no per-app consent), none means restricted, and so does a GeoClue2 source
// without its daemon (LocationServiceAvailability), reported as soon as that is known. A
// source that cannot give a fix fails at once instead of leaving the request open.
class SystemLocationManager final : public LocationManager {
    Q_OBJECT
public:
    explicit SystemLocationManager(QObject* parent = nullptr);
    ~SystemLocationManager() override;

    LocationAuthorization authorizationStatus() const override;
    void requestWhenInUseAuthorization() override {}
    void requestLocation() override;
    std::optional<LocationFix> lastLocation() const override;

    // Whether the source is GeoClue2's, which answers only while its daemon serves.
    bool needsDaemon() const;

private:
    void requestFromSource();

    struct Source;
    Source* m_source;
};

// There is no reverse geocoder here (Qt 6.4 has no location module): names nothing.
class SystemGeocoder final : public Geocoder {
public:
    void reverseGeocode(const LocationFix& fix, std::function<void(QList<Placemark>)> done) override;
    void cancel() override {}
};

// A location service that tests and the sample run drive: they set the authorisation, the
// last fix and what a request answers, and deliver events by hand.
class ScriptedLocationManager final : public LocationManager {
    Q_OBJECT
public:
    using LocationManager::LocationManager;

    LocationAuthorization authorization = LocationAuthorization::authorizedWhenInUse;
    std::optional<LocationFix> last;
    // What the user answers when asked while undecided; nothing: the prompt stays open.
    std::optional<LocationAuthorization> answer;
    int locationRequests = 0;
    int authorizationRequests = 0;

    LocationAuthorization authorizationStatus() const override { return authorization; }
    void requestWhenInUseAuthorization() override;
    void requestLocation() override { ++locationRequests; }
    std::optional<LocationFix> lastLocation() const override { return last; }

    // Changes the authorisation and tells observers, as the system does after a prompt.
    void setAuthorization(LocationAuthorization status);
    // Delivers fixes (the newest last); they become the last location too.
    void deliver(const QList<LocationFix>& fixes);
    void fail(LocationErrorCode code) { emit failed(code); }
};

// A geocoder whose answer the test gives; `hold` keeps lookups open until finish().
class ScriptedGeocoder final : public Geocoder {
public:
    QList<Placemark> places;
    bool hold = false;
    int lookups = 0;
    int cancels = 0;

    void reverseGeocode(const LocationFix& fix, std::function<void(QList<Placemark>)> done) override;
    void cancel() override;
    // Answers a held lookup with `places`.
    void finish();
    bool isRunning() const { return bool(m_pending); }

private:
    std::function<void(QList<Placemark>)> m_pending;
};
