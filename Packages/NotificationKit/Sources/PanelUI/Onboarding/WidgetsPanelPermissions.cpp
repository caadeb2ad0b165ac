/*
 * Maps the calendar, Bluetooth and location authorisations onto one three-value status, reads them
 * on demand and asks the user for them. Calendar access is awaited in a coroutine, while Bluetooth
 * and location requests go through two shared prompt objects. Such an object queues completions,
 * keeps one central or manager alive while a question is open, and empties the queue when an
 * answer comes. The status handed out is read from the system at that point, not taken from the
 * signal that reported the change. Location reads and the shared location prompt get their
 * managers from one replaceable factory.
 */
#include "PanelUI/Onboarding/WidgetsPanelPermissions.h"

#include "CalendarKit/CalendarService.h"
#include "Scheduler/Scheduler.h"
#include "Workspace/Workspace.h"

#include <QTimer>
#include <QUrl>

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals. It is returned by reference so that setLocationManagerFactory can assign to
// it.
std::function<std::unique_ptr<LocationManager>()>& locationManagerFactory()
{
    static std::function<std::unique_ptr<LocationManager>()> factory = [] {
        return std::unique_ptr<LocationManager>(std::make_unique<SystemLocationManager>());
    };
    return factory;
}

}

using Status = WidgetsPanelPermissions::Status;

// Write-only access ends as denied, because it does not let events be read. The switch has no
// default label, so a compiler that checks enum switches can point out an enumerator added later;
// until it is handled, it would read as denied.
Status WidgetsPanelPermissions::fromCalendar(CalendarAuthorization authorization)
{
    switch (authorization) {
    case CalendarAuthorization::fullAccess:
        return Status::granted;
    case CalendarAuthorization::notDetermined:
        return Status::notDetermined;
    case CalendarAuthorization::restricted:
    case CalendarAuthorization::denied:
    case CalendarAuthorization::writeOnly:
        break;
    }
    return Status::denied;
}

Status WidgetsPanelPermissions::fromBluetooth(BluetoothCentrals::Authorization authorization)
{
    switch (authorization) {
    case BluetoothCentrals::Authorization::allowedAlways:
        return Status::granted;
    case BluetoothCentrals::Authorization::notDetermined:
        return Status::notDetermined;
    case BluetoothCentrals::Authorization::restricted:
    case BluetoothCentrals::Authorization::denied:
        break;
    }
    return Status::denied;
}

Status WidgetsPanelPermissions::fromLocation(LocationAuthorization authorization)
{
    switch (authorization) {
    case LocationAuthorization::authorizedAlways:
    case LocationAuthorization::authorizedWhenInUse:
        return Status::granted;
    case LocationAuthorization::notDetermined:
        return Status::notDetermined;
    case LocationAuthorization::restricted:
    case LocationAuthorization::denied:
        break;
    }
    return Status::denied;
}

Status WidgetsPanelPermissions::calendar()
{
    return fromCalendar(CalendarService::shared().store().authorizationStatus(CalendarEntity::events));
}

Status WidgetsPanelPermissions::bluetooth()
{
    return fromBluetooth(BluetoothCentrals::shared().authorization());
}

Status WidgetsPanelPermissions::location()
{
    // The manager lives only for this one read. A factory that returns null makes the status
    // denied rather than undecided.
    const std::unique_ptr<LocationManager> manager = locationManagerFactory()();
    return manager ? fromLocation(manager->authorizationStatus()) : Status::denied;
}

bool WidgetsPanelPermissions::hasUndecided()
{
    return calendar() == Status::notDetermined || bluetooth() == Status::notDetermined;
}

QCoro::Task<Status> WidgetsPanelPermissions::requestCalendar()
{
    co_await CalendarService::shared().requestAccess();
    co_return calendar();
}

void WidgetsPanelPermissions::requestBluetooth(std::function<void(Status)> completion)
{
    BluetoothPrompt::shared().request(std::move(completion));
}

void WidgetsPanelPermissions::requestLocation(std::function<void(Status)> completion)
{
    LocationPrompt::shared().request(std::move(completion));
}

void WidgetsPanelPermissions::open(const QString& link)
{
    // The scheme check is needed besides isValid: a relative text such as "foo/bar" is a valid
    // QUrl without a scheme, and it is dropped here.
    const QUrl url(link);
    if (url.isValid() && !url.scheme().isEmpty())
        Workspace::shared().openURL(url);
}

void WidgetsPanelPermissions::openCalendarSettings()
{
    open(calendarSettingsLink);
}

void WidgetsPanelPermissions::openBluetoothSettings()
{
    open(bluetoothSettingsLink);
}

void WidgetsPanelPermissions::openLocationSettings()
{
    open(locationSettingsLink);
}

// Must not be given an empty function, since location() calls it unchecked and an empty
// std::function throws. The shared location prompt looks the factory up at each new question, so a
// replacement reaches it too; a manager already waiting is kept.
void WidgetsPanelPermissions::setLocationManagerFactory(std::function<std::unique_ptr<LocationManager>()> factory)
{
    locationManagerFactory() = std::move(factory);
}

BluetoothPrompt::BluetoothPrompt(BluetoothCentrals& centrals, Scheduler& scheduler)
    : m_centrals(centrals)
    , m_scheduler(scheduler)
{
}

// Defined here because the header only forward-declares ScheduledCall, and unique_ptr needs the
// complete type to delete it.
BluetoothPrompt::~BluetoothPrompt() = default;

BluetoothPrompt& BluetoothPrompt::shared()
{
    // Over whatever centrals are installed when it is first used.
    static BluetoothPrompt prompt(BluetoothCentrals::shared(), Scheduler::system());
    return prompt;
}

void BluetoothPrompt::request(std::function<void(Status)> completion)
{
    m_completions.append(std::move(completion));
    // A non-null m_central means that a question is open, so a later request only joins the queue.
    if (m_central)
        return;
    m_central = m_centrals.makeCentral();
    QObject::connect(m_central.get(), &BluetoothCentral::stateUpdated, m_central.get(), [this](BluetoothCentral::State state) {
        // These two states are transitional and say nothing about the permission yet. Other states
        // settle the request, even if they mean that Bluetooth cannot be used.
        if (state == BluetoothCentral::State::unknown || state == BluetoothCentral::State::resetting)
            return;
        settle();
    });
    m_timeout = m_scheduler.after(timeoutSeconds, [this] { settle(); });
}

void BluetoothPrompt::settle()
{
    // Both the state signal and the timeout end here. Whichever comes first clears m_central, and
    // a later call then finds nothing to do.
    if (!m_central)
        return;
    const Status status = WidgetsPanelPermissions::bluetooth();
    // The queue, the central and the timeout are cleared before a completion runs. A completion
    // that calls request() again therefore opens a new question instead of changing the list being
    // walked. With two requests waiting, both get the one status read above.
    const QList<std::function<void(Status)>> waiting = std::exchange(m_completions, {});
    // Not deleted from inside its own signal.
    m_central.release()->deleteLater();
    m_timeout.reset();
    for (const auto& completion : waiting)
        completion(status);
}

LocationPrompt::LocationPrompt(std::function<std::unique_ptr<LocationManager>()> makeManager)
    : m_makeManager(std::move(makeManager))
{
}

LocationPrompt& LocationPrompt::shared()
{
    static LocationPrompt prompt([] { return locationManagerFactory()(); });
    return prompt;
}

void LocationPrompt::request(std::function<void(Status)> completion)
{
    m_completions.append(std::move(completion));
    if (m_manager)
        return;
    m_manager = m_makeManager();
    // Without a manager no signal can ever arrive, so the queue is answered at once;
    // authorizationChanged lets a null manager past its undecided check.
    if (!m_manager) {
        authorizationChanged();
        return;
    }
    QObject::connect(m_manager.get(), &LocationManager::authorizationChanged, m_manager.get(), [this] { authorizationChanged(); });
    m_manager->requestWhenInUseAuthorization();
    // A location service reports its authorisation once right after it is set up (undecided
    // while the user has not answered): a decided one settles the request then.
    QTimer::singleShot(0, m_manager.get(), [this] { authorizationChanged(); });
}

void LocationPrompt::authorizationChanged()
{
    // An undecided report leaves the manager and the queue in place, and this prompt sets no time
    // limit on the wait.
    if (m_manager && m_manager->authorizationStatus() == LocationAuthorization::notDetermined)
        return;
    const QList<std::function<void(Status)>> waiting = std::exchange(m_completions, {});
    if (m_manager)
        m_manager.release()->deleteLater();
    // The status is read again for each completion, through a newly made manager, so a completion
    // sees the permission as it stands when its turn comes.
    for (const auto& completion : waiting)
        completion(WidgetsPanelPermissions::location());
}
