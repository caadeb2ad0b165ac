#pragma once

#include "Bluetooth/BluetoothCentral.h"
#include "CalendarStore/CalendarStoreTypes.h"
#include "Location/LocationManager.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <memory>

class Scheduler;
class ScheduledCall;

// The widgets' calendar, Bluetooth and location permissions in one form: read afresh on
// every access, asked for, and the System Settings pane of each.
namespace WidgetsPanelPermissions {

enum class Status { notDetermined, granted, denied };

Status fromCalendar(CalendarAuthorization authorization);
Status fromBluetooth(BluetoothCentrals::Authorization authorization);
Status fromLocation(LocationAuthorization authorization);

Status calendar();
Status bluetooth();
Status location();
// Calendar or Bluetooth still undecided (location does not count).
bool hasUndecided();

// Asks for calendar access, then reads the status afresh whatever the request answered.
QCoro::Task<Status> requestCalendar();
// Asks through the shared Bluetooth prompt; `completion` runs once on the GUI thread.
void requestBluetooth(std::function<void(Status)> completion);
// Asks through the shared location prompt; `completion` runs once on the GUI thread.
void requestLocation(std::function<void(Status)> completion);

inline const QString calendarSettingsLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars");
inline const QString bluetoothSettingsLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Bluetooth");
inline const QString locationSettingsLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices");
void openCalendarSettings();
void openBluetoothSettings();
void openLocationSettings();
// Opens `link` when it makes a URL; nothing otherwise.
void open(const QString& link);

// Where the location status comes from: a newly made location manager (the system's by default).
void setLocationManagerFactory(std::function<std::unique_ptr<LocationManager>()> factory);

}

// One Bluetooth question at a time: requests made while one is in flight wait for the same
// answer. The first decided state of the central settles every waiting request, in order,
// with the permission read then. A central that never reports a decided state would leave
// them waiting for ever, so after `timeoutSeconds` they are answered with the permission read
// at that moment.
class BluetoothPrompt {
public:
    static constexpr double timeoutSeconds = 10;

    BluetoothPrompt(BluetoothCentrals& centrals, Scheduler& scheduler);
    ~BluetoothPrompt();
    static BluetoothPrompt& shared();

    void request(std::function<void(WidgetsPanelPermissions::Status)> completion);
    bool isWaiting() const { return m_central != nullptr; }

private:
    void settle();

    BluetoothCentrals& m_centrals;
    Scheduler& m_scheduler;
    std::unique_ptr<BluetoothCentral> m_central;
    std::unique_ptr<ScheduledCall> m_timeout;
    QList<std::function<void(WidgetsPanelPermissions::Status)>> m_completions;
};

// The same for location: the undecided report that follows creating the manager is not an
// answer; the first decided one is.
class LocationPrompt {
public:
    explicit LocationPrompt(std::function<std::unique_ptr<LocationManager>()> makeManager);
    static LocationPrompt& shared();

    void request(std::function<void(WidgetsPanelPermissions::Status)> completion);
    bool isWaiting() const { return m_manager != nullptr; }

private:
    void authorizationChanged();

    std::function<std::unique_ptr<LocationManager>()> m_makeManager;
    std::unique_ptr<LocationManager> m_manager;
    QList<std::function<void(WidgetsPanelPermissions::Status)>> m_completions;
};
