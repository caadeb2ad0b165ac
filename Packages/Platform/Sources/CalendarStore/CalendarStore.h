#pragma once

#include "CalendarStore/CalendarStoreTypes.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>

// The user's calendars and reminders: what the calendar cards, the event alerts and the
// widgets read and write. Made and used on the GUI thread; the queries and writes run
// elsewhere and end in a QFuture, to be continued with `handOff(future, context, ...)`.
class CalendarStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The current decision, without asking.
    virtual CalendarAuthorization authorizationStatus(CalendarEntity entity) const = 0;
    // Asks for full access while undecided; whether it was granted, or the request's error.
    virtual QFuture<CalendarStoreResult> requestFullAccess(CalendarEntity entity) = 0;

    // The item kept under `id`; a repeating event gives its first occurrence. Nothing
    // without access to the item's kind.
    virtual QFuture<std::optional<CalendarItem>> calendarItem(const QString& id) = 0;
    // Every event occurrence of every calendar that overlaps [start, end), ordered by start.
    virtual QFuture<QList<CalendarEvent>> events(Date start, Date end) = 0;
    // The same at once, on the calling thread, from the calendars as the store last read
    // them: no file is read, so a view may ask at every redraw. Empty until the store has
    // read them: the first call starts that, and `changed()` follows when it is done; from
    // then on every change is read before `changed()` is raised. Nothing without access.
    virtual QList<CalendarEvent> loadedEvents(Date start, Date end) = 0;
    // Whether loadedEvents() answers from calendars read to their end: false until the first
    // read of them has finished (a large calendar takes seconds), so a view can tell "not read
    // yet" from "nothing there". True for a store that answers at once.
    virtual bool hasLoadedEvents() const { return true; }
    // Starts reading the calendars for loadedEvents() now, ahead of the first ask, when events
    // may be read (nothing is asked of the user); `changed()` follows when it is done.
    virtual void loadAhead() {}
    // Every reminder not completed yet, of every list.
    virtual QFuture<QList<CalendarReminder>> incompleteReminders() = 0;

    // Whether this store can record the user's answer to an invitation.
    virtual bool supportsInvitationStatus() const = 0;
    // Records the user's answer (accepted, declined, tentative) to `event`'s invitation.
    virtual QFuture<CalendarStoreResult> setInvitationStatus(ParticipantStatus status, const CalendarEvent& event) = 0;
    // Writes a reminder's completion, due date and alarms; the rest stays as stored.
    virtual QFuture<CalendarStoreResult> saveReminder(const CalendarReminder& reminder) = 0;

    // A new store as the platform makes it (replaceable for tests and the sample run).
    static std::unique_ptr<CalendarStore> make();
    using Factory = std::function<std::unique_ptr<CalendarStore>()>;
    // Replaces how stores are made; an empty factory restores the platform's.
    static void setFactory(Factory factory);

signals:
    // Calendars, items or permissions may have changed.
    void changed();
};
