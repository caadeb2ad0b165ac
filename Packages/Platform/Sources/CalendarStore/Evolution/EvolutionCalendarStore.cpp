/*
 * Passes calendar and reminder requests to the process's shared connection, adding the user's
 * extra addresses or the current time where a call needs them. Once the connection is denied,
 * those requests end at once with an empty result or a failure; while it is still connecting they
 * go through. Beside these futures, a parsed copy of the calendars is kept here so that
 * loadedEvents() can answer synchronously. The copy is first read when loadedEvents() or
 * loadAhead() sets `m_keepsLoaded`; from then on a change leads to a new read, and `changed()`
 * follows when that read is in place.
 */
#include "CalendarStore/Evolution/EvolutionCalendarStore.h"

#include "CalendarStore/Evolution/EvolutionCalendarConnection.h"
#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsCalendarStore.h"
#include "Clock/Clock.h"
#include "Concurrency/HandOff.h"
#include "Defaults/UserDefaults.h"

#include <algorithm>

EvolutionCalendarStore::EvolutionCalendarStore(QObject* parent)
    : CalendarStore(parent)
    , m_connection(EvolutionCalendarConnection::shared())
    , m_clock(&Clock::system())
{
    // With a copy kept, `changed()` must wait for load() to replace it, or listeners calling
    // loadedEvents() would be given the old events again.
    const auto follow = [this] {
        if (m_keepsLoaded)
            load();
        else
            emit changed();
    };
    connect(m_connection.get(), &EvolutionCalendarConnection::changed, this, follow);
    // The own addresses are stored with each loaded calendar, so a new setting needs a fresh read
    // just as an edit does.
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [follow](const QString& key) {
        if (key == IcsCalendarStore::ownAddressesKey)
            follow();
    });
}

EvolutionCalendarStore::~EvolutionCalendarStore() = default;

CalendarAuthorization EvolutionCalendarStore::authorizationStatus(CalendarEntity) const
{
    switch (m_connection->state()) {
    case EvolutionCalendarConnection::State::granted:
        return CalendarAuthorization::fullAccess;
    case EvolutionCalendarConnection::State::denied:
        return CalendarAuthorization::denied;
    case EvolutionCalendarConnection::State::connecting:
        break;
    }
    return CalendarAuthorization::notDetermined;
}

// The entity is ignored: events and reminders share one connection and so get the same answer.
QFuture<CalendarStoreResult> EvolutionCalendarStore::requestFullAccess(CalendarEntity)
{
    // Nothing to ask the user: the answer is whether the store can be reached.
    return handOff(m_connection->settled(), this, [](EvolutionCalendarConnection::State state) {
        if (state == EvolutionCalendarConnection::State::granted)
            return CalendarStoreResult::ok();
        return CalendarStoreResult::failure(QStringLiteral("The desktop's calendar service cannot be reached."));
    });
}

bool EvolutionCalendarStore::allowed() const
{
    return m_connection->state() == EvolutionCalendarConnection::State::granted;
}

QSet<QString> EvolutionCalendarStore::extraAddresses() const
{
    QSet<QString> addresses;
    for (const QString& address : UserDefaults::standard().stringListValue(IcsCalendarStore::ownAddressesKey).value_or(QStringList()))
        addresses.insert(normalizedCalendarAddress(address.trimmed()));
    // Entries that end up empty collapse into one set element, which is taken out here so that it
    // cannot count as an address of the user.
    addresses.remove(QString());
    return addresses;
}

QFuture<std::optional<CalendarItem>> EvolutionCalendarStore::calendarItem(const QString& id)
{
    if (m_connection->state() == EvolutionCalendarConnection::State::denied)
        return QtFuture::makeReadyFuture(std::optional<CalendarItem>());
    return m_connection->item(id, extraAddresses());
}

QFuture<QList<CalendarEvent>> EvolutionCalendarStore::events(Date start, Date end)
{
    if (m_connection->state() == EvolutionCalendarConnection::State::denied)
        return QtFuture::makeReadyFuture(QList<CalendarEvent>());
    return m_connection->events(start, end, extraAddresses());
}

QList<CalendarEvent> EvolutionCalendarStore::loadedEvents(Date start, Date end)
{
    // Only the first call starts a read; later ones use what is there, and follow-up reads come
    // from the change signals.
    if (!m_keepsLoaded) {
        m_keepsLoaded = true;
        load();
    }
    QList<CalendarEvent> found;
    // Events from an earlier read are withheld too while access is not granted.
    if (!allowed())
        return found;
    for (const Loaded& calendar : std::as_const(m_loaded))
        calendar.file->appendEvents(start, end, calendar.ownAddresses, found);
    // Events were appended calendar by calendar, so they need merging by start. Stability keeps
    // calendar order for equal starts: 9:00 and 11:00 from the first calendar with 9:00 from the
    // second give first 9:00, second 9:00, 11:00.
    std::stable_sort(found.begin(), found.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.startDate < b.startDate; });
    return found;
}

void EvolutionCalendarStore::loadAhead()
{
    // At start the store is often still being reached: the read waits for it.
    handOff(m_connection->settled(), this, [this](EvolutionCalendarConnection::State state) {
        // Checked when the state settles, since loadedEvents() may have started the read
        // meanwhile.
        if (m_keepsLoaded || state != EvolutionCalendarConnection::State::granted)
            return;
        m_keepsLoaded = true;
        load();
    });
}

void EvolutionCalendarStore::load()
{
    // Only the newest read is kept; a slower older one arriving late is dropped.
    const int generation = ++m_loadGeneration;
    handOff(m_connection->snapshot(extraAddresses()), this,
            [this, generation](const QList<EvolutionCalendarConnection::Calendar>& calendars) {
                // With reads 1 and 2 under way the counter is 2, so read 1 is dropped even if it
                // arrives first.
                if (generation != m_loadGeneration)
                    return;
                m_loaded.clear();
                for (const auto& calendar : calendars)
                    m_loaded.append({calendar.file, calendar.ownAddresses});
                // Set before the signal, so listeners already see the new copy; a read that finds
                // no calendars counts as well.
                m_hasLoaded = true;
                emit changed();
            });
}

QFuture<QList<CalendarReminder>> EvolutionCalendarStore::incompleteReminders()
{
    if (m_connection->state() == EvolutionCalendarConnection::State::denied)
        return QtFuture::makeReadyFuture(QList<CalendarReminder>());
    return m_connection->incompleteReminders();
}

QFuture<CalendarStoreResult> EvolutionCalendarStore::setInvitationStatus(ParticipantStatus status, const CalendarEvent& event)
{
    if (m_connection->state() == EvolutionCalendarConnection::State::denied)
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(QStringLiteral("Calendar access is not granted.")));
    return m_connection->setInvitationStatus(status, event, extraAddresses());
}

QFuture<CalendarStoreResult> EvolutionCalendarStore::saveReminder(const CalendarReminder& reminder)
{
    if (m_connection->state() == EvolutionCalendarConnection::State::denied)
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(QStringLiteral("Reminders access is not granted.")));
    // The time is taken when the save is asked for, not when the connection's thread gets to the
    // write.
    return m_connection->saveReminder(reminder, m_clock->now());
}
