#pragma once

#include "CalendarStore/CalendarStore.h"

#include <QSet>

#include <memory>

class Clock;
class EvolutionCalendarConnection;
class IcsCalendarFile;

// The desktop's own calendars and task lists, as Evolution Data Server keeps them (local
// calendars, CalDAV, online accounts): every enabled calendar and task list of its registry.
//
// Access is the store's to give, not the user's to decide here: full access once the
// registry answers and a calendar factory serves the calendars, denied when neither can be
// reached, not determined while they are being reached (asking then waits for the answer).
// The user is whoever answers to the calendar's account address, to a mail identity of the
// registry or to one of the addresses in "calendar.ownAddresses".
//
// All stores of the process share one connection (EvolutionCalendarConnection), whose
// thread does every call to the store; the store's live views tell `changed()` within a
// moment of any edit, also one made by another program.
class EvolutionCalendarStore final : public CalendarStore {
    Q_OBJECT
public:
    explicit EvolutionCalendarStore(QObject* parent = nullptr);
    ~EvolutionCalendarStore() override;

    void setClock(const Clock& clock) { m_clock = &clock; }

    CalendarAuthorization authorizationStatus(CalendarEntity entity) const override;
    QFuture<CalendarStoreResult> requestFullAccess(CalendarEntity entity) override;
    QFuture<std::optional<CalendarItem>> calendarItem(const QString& id) override;
    QFuture<QList<CalendarEvent>> events(Date start, Date end) override;
    QList<CalendarEvent> loadedEvents(Date start, Date end) override;
    bool hasLoadedEvents() const override { return m_hasLoaded; }
    void loadAhead() override;
    QFuture<QList<CalendarReminder>> incompleteReminders() override;
    bool supportsInvitationStatus() const override { return true; }
    QFuture<CalendarStoreResult> setInvitationStatus(ParticipantStatus status, const CalendarEvent& event) override;
    QFuture<CalendarStoreResult> saveReminder(const CalendarReminder& reminder) override;

private:
    bool allowed() const;
    QSet<QString> extraAddresses() const;
    // Reads every calendar afresh for loadedEvents() and then says `changed()`.
    void load();

    std::shared_ptr<EvolutionCalendarConnection> m_connection;
    const Clock* m_clock;
    struct Loaded {
        std::shared_ptr<IcsCalendarFile> file;
        QSet<QString> ownAddresses;
    };
    QList<Loaded> m_loaded;
    bool m_keepsLoaded = false;
    bool m_hasLoaded = false; // a read has been kept
    int m_loadGeneration = 0;
};
