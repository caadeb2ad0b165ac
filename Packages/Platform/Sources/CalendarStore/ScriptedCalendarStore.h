#pragma once

#include "CalendarStore/CalendarStore.h"

#include <QHash>
#include <QJsonObject>
#include <QPromise>
#include <QStringList>

#include <functional>
#include <memory>

// A calendar store whose whole state a test sets, from code or from a JSON fixture.
// Every query answers at once; writes change the state and are recorded.
//
// Fixture shape (dates: a number is seconds after the fixture's reference moment, a text
// is an ISO 8601 date-time):
//   { "authorization": {"events": "fullAccess", "reminders": "notDetermined"},
//     "accessRequestResult": {"events": "fullAccess", "reminders": "denied", "error": "..."},
//     "rsvpSupported": true, "rsvpResult": "ok" | "false" | "error", "saveError": "...",
//     "calendars": [{"id": "work", "title": "Work", "color": "#3478F6"}],
//     "events": [{"id", "calendar", "title", "start", "end", "allDay", "location", "notes",
//                 "url", "status": "none|confirmed|tentative|cancelled",
//                 "organizer": {"name", "address", "isCurrentUser"},
//                 "attendees": [{"name", "address", "isCurrentUser", "status": 1}],
//                 "occurrences": [{"start", "end"}]}],
//     "reminders": [{"id", "externalId", "list", "title", "priority", "notes", "url",
//                    "completed", "due": {"year", "month", "day", "hour", "minute", "timeZone"},
//                    "alarms": [{"date": ...} | {"location": true}]}] }
// "calendars" names reminder lists too. An event with "occurrences" is a repeating one:
// each listed start (and end) is one occurrence of it.
class ScriptedCalendarStore final : public CalendarStore {
    Q_OBJECT
public:
    explicit ScriptedCalendarStore(QObject* parent = nullptr);

    static std::unique_ptr<ScriptedCalendarStore> fromJson(const QJsonObject& fixture, Date reference);

    CalendarAuthorization authorizationStatus(CalendarEntity entity) const override;
    QFuture<CalendarStoreResult> requestFullAccess(CalendarEntity entity) override;
    QFuture<std::optional<CalendarItem>> calendarItem(const QString& id) override;
    QFuture<QList<CalendarEvent>> events(Date start, Date end) override;
    QList<CalendarEvent> loadedEvents(Date start, Date end) override;
    bool hasLoadedEvents() const override { return !holdsLoading; }
    void loadAhead() override { ++loadsAhead; }
    QFuture<QList<CalendarReminder>> incompleteReminders() override;
    bool supportsInvitationStatus() const override { return rsvpSupported; }
    QFuture<CalendarStoreResult> setInvitationStatus(ParticipantStatus status, const CalendarEvent& event) override;
    QFuture<CalendarStoreResult> saveReminder(const CalendarReminder& reminder) override;

    // A repeating event: the series as `calendarItem` gives it, and its occurrences' spans.
    struct ScriptedEvent {
        CalendarEvent event;
        QList<std::pair<Date, std::optional<Date>>> occurrences; // empty: a single event
    };

    CalendarAuthorization eventsAuthorization = CalendarAuthorization::fullAccess;
    CalendarAuthorization remindersAuthorization = CalendarAuthorization::fullAccess;
    // What asking while undecided turns the state into, and an error the request reports.
    CalendarAuthorization eventsAnswer = CalendarAuthorization::fullAccess;
    CalendarAuthorization remindersAnswer = CalendarAuthorization::fullAccess;
    QString accessRequestError;
    bool rsvpSupported = true;
    // ignored: reports success and keeps nothing.
    enum class RSVPResult { ok, refused, error, ignored };
    RSVPResult rsvpResult = RSVPResult::ok;
    QString saveError; // a failing save reports it

    QList<ScriptedEvent> scriptedEvents;
    QList<CalendarReminder> reminders;

    // While true, reminder fetches wait until releaseReminderFetch() finishes them, with the
    // reminders as they were when each fetch began.
    bool holdsReminderFetches = false;
    int heldReminderFetches() const { return int(m_heldFetches.size()); }
    // Finishes the held fetch `index` (in the order they began) on a thread of its own, as a
    // store's queue would.
    void releaseReminderFetch(int index);

    // While true, the calendars are still being read: loadedEvents() gives nothing until
    // finishLoading() ends the read and says `changed()`.
    bool holdsLoading = false;
    void finishLoading()
    {
        holdsLoading = false;
        emit changed();
    }
    int loadsAhead = 0;

    // While true, item lookups and event queries wait, with the answer as it was when each
    // began, until releaseReads() finishes them (in the order they began, on the calling
    // thread), as a store whose queue is busy.
    bool holdsReads = false;
    int heldReads() const { return int(m_heldReads.size()); }
    void releaseReads();

    // While true, reminder saves are kept (and counted in savedReminders) but do not finish
    // until releaseReminderSaves() finishes them all, as a store that does not answer.
    bool holdsReminderSaves = false;
    void releaseReminderSaves();

    // What was asked and written, in order.
    int accessRequests = 0;
    QList<std::pair<Date, Date>> queriedSpans;
    QList<std::pair<Date, Date>> loadedSpans;
    int reminderFetches = 0;
    QStringList itemLookups; // ids
    QList<std::pair<ParticipantStatus, QString>> invitationWrites; // status, event id
    QList<CalendarReminder> savedReminders;

    // Tells listeners the state changed (as an outside edit would).
    void notifyChanged() { emit changed(); }

private:
    template <typename T>
    QFuture<T> answer(T value);
    CalendarAuthorization& authorization(CalendarEntity entity);
    QList<CalendarEvent> occurrences(Date start, Date end) const;

    struct HeldFetch {
        std::shared_ptr<QPromise<QList<CalendarReminder>>> promise;
        QList<CalendarReminder> reminders;
    };
    QList<HeldFetch> m_heldFetches;
    QList<std::function<void()>> m_heldReads;
    QList<std::shared_ptr<QPromise<CalendarStoreResult>>> m_heldSaves;
};
