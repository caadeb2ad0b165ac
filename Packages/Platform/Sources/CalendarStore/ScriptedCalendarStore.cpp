/*
 * An in-memory calendar store filled from a JSON fixture, which also scripts how access requests,
 * invitation answers and saves turn out. Reads filter the scripted lists by the current
 * authorization; writes that go through change those lists and emit changed(). Many calls are also
 * logged in counters and lists, before their outcome is decided. While a hold flag is set, the
 * matching calls return futures that stay pending until the release method for that kind of call
 * finishes them.
 */
#include "CalendarStore/ScriptedCalendarStore.h"

#include <QJsonArray>

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// Missing and non-string values give nullopt, while an empty string in the fixture stays a
// present, empty text.
std::optional<QString> text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// A number is an offset in seconds from `reference`, so 3600 is one hour after it and -1800 half
// an hour before. A string is read as an ISO 8601 date-time. Anything else, or a string that does
// not parse, gives nullopt.
std::optional<Date> date(const QJsonValue& value, Date reference)
{
    if (value.isDouble())
        return reference.addingSeconds(value.toDouble());
    if (value.isString()) {
        const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODate);
        if (parsed.isValid())
            return Date::fromQDateTime(parsed);
    }
    return std::nullopt;
}

CalendarParticipant participant(const QJsonObject& object)
{
    CalendarParticipant result;
    result.name = text(object, "name");
    result.address = object.value(QLatin1String("address")).toString();
    result.isCurrentUser = object.value(QLatin1String("isCurrentUser")).toBool();
    // The fixture gives the status as the enum's number; a missing one counts as 0.
    result.status = ParticipantStatus(object.value(QLatin1String("status")).toInt(0));
    return result;
}

CalendarEventStatus eventStatus(const QString& name)
{
    if (name == QLatin1String("confirmed"))
        return CalendarEventStatus::confirmed;
    if (name == QLatin1String("tentative"))
        return CalendarEventStatus::tentative;
    if (name == QLatin1String("cancelled"))
        return CalendarEventStatus::cancelled;
    return CalendarEventStatus::none;
}

bool overlaps(Date start, std::optional<Date> end, Date from, Date to)
{
    // A missing end, or one not after the start, makes the event a point at its start. Spans are
    // half-open: with a query from 10:00 to 11:00, an event from 9:00 to 10:00 is left out because
    // its end is not after 10:00, while a point at 10:00 is found through the second condition and
    // a point at 11:00 is not.
    const Date last = end && *end > start ? *end : start;
    return start < to && (last > from || (last == start && start >= from));
}

}

ScriptedCalendarStore::ScriptedCalendarStore(QObject* parent)
    : CalendarStore(parent)
{
}

std::unique_ptr<ScriptedCalendarStore> ScriptedCalendarStore::fromJson(const QJsonObject& fixture, Date reference)
{
    auto store = std::make_unique<ScriptedCalendarStore>();
    const QJsonObject authorization = fixture.value(QLatin1String("authorization")).toObject();
    const QJsonObject answers = fixture.value(QLatin1String("accessRequestResult")).toObject();
    // A state whose name is not recognised falls back to the given default, so a fixture has to
    // spell out just the states that differ from full access.
    auto readAuthorization = [](const QJsonObject& object, const char* key, CalendarAuthorization fallback) {
        return calendarAuthorizationFromName(object.value(QLatin1String(key)).toString()).value_or(fallback);
    };
    store->eventsAuthorization = readAuthorization(authorization, "events", CalendarAuthorization::fullAccess);
    store->remindersAuthorization = readAuthorization(authorization, "reminders", CalendarAuthorization::fullAccess);
    store->eventsAnswer = readAuthorization(answers, "events", CalendarAuthorization::fullAccess);
    store->remindersAnswer = readAuthorization(answers, "reminders", CalendarAuthorization::fullAccess);
    store->accessRequestError = answers.value(QLatin1String("error")).toString();
    store->rsvpSupported = fixture.value(QLatin1String("rsvpSupported")).toBool(true);
    const QString rsvpResult = fixture.value(QLatin1String("rsvpResult")).toString();
    // Any text other than "false" and "error" means ok. RSVPResult::ignored has no spelling here
    // and has to be set on the store itself.
    store->rsvpResult = rsvpResult == QLatin1String("false") ? RSVPResult::refused
        : rsvpResult == QLatin1String("error")               ? RSVPResult::error
                                                             : RSVPResult::ok;
    store->saveError = fixture.value(QLatin1String("saveError")).toString();

    // Calendars are read first because events and reminders below take copies of them by id. Of
    // two calendars with the same id, the later one wins.
    QHash<QString, CalendarSource> calendars;
    for (const QJsonValue& value : fixture.value(QLatin1String("calendars")).toArray()) {
        const QJsonObject object = value.toObject();
        CalendarSource source;
        source.title = object.value(QLatin1String("title")).toString();
        source.id = object.value(QLatin1String("id")).toString();
        if (const auto hex = text(object, "color")) {
            source.color = CalendarSource::Color::fromText(*hex);
        }
        calendars.insert(object.value(QLatin1String("id")).toString(), source);
    }
    auto calendarNamed = [&](const QJsonObject& object, const char* key) -> std::optional<CalendarSource> {
        const QString id = object.value(QLatin1String(key)).toString();
        if (calendars.contains(id))
            return calendars.value(id);
        return std::nullopt;
    };

    for (const QJsonValue& value : fixture.value(QLatin1String("events")).toArray()) {
        const QJsonObject object = value.toObject();
        ScriptedEvent scripted;
        CalendarEvent& event = scripted.event;
        event.id = object.value(QLatin1String("id")).toString();
        event.title = text(object, "title");
        event.calendar = calendarNamed(object, "calendar");
        event.startDate = date(object.value(QLatin1String("start")), reference);
        event.endDate = date(object.value(QLatin1String("end")), reference);
        event.isAllDay = object.value(QLatin1String("allDay")).toBool();
        event.location = text(object, "location");
        event.notes = text(object, "notes");
        if (const auto url = text(object, "url"))
            event.url = QUrl(*url);
        if (object.contains(QLatin1String("organizer")))
            event.organizer = participant(object.value(QLatin1String("organizer")).toObject());
        for (const QJsonValue& attendee : object.value(QLatin1String("attendees")).toArray())
            event.attendees.append(participant(attendee.toObject()));
        event.status = eventStatus(object.value(QLatin1String("status")).toString());
        for (const QJsonValue& occurrence : object.value(QLatin1String("occurrences")).toArray()) {
            const QJsonObject span = occurrence.toObject();
            // An occurrence without a readable start is dropped; a missing end is kept as nullopt
            // and makes the occurrence a point in time.
            if (auto start = date(span.value(QLatin1String("start")), reference))
                scripted.occurrences.append({*start, date(span.value(QLatin1String("end")), reference)});
        }
        // An event with no start of its own takes the dates of its first listed occurrence, which
        // is first in fixture order and not necessarily the earliest.
        if (!scripted.occurrences.isEmpty() && !event.startDate) {
            event.startDate = scripted.occurrences.first().first;
            event.endDate = scripted.occurrences.first().second;
        }
        store->scriptedEvents.append(scripted);
    }

    for (const QJsonValue& value : fixture.value(QLatin1String("reminders")).toArray()) {
        const QJsonObject object = value.toObject();
        CalendarReminder reminder;
        reminder.id = object.value(QLatin1String("id")).toString();
        reminder.externalID = text(object, "externalId");
        reminder.title = text(object, "title");
        reminder.list = calendarNamed(object, "list");
        reminder.priority = object.value(QLatin1String("priority")).toInt();
        reminder.notes = text(object, "notes");
        if (const auto url = text(object, "url"))
            reminder.url = QUrl(*url);
        reminder.isCompleted = object.value(QLatin1String("completed")).toBool();
        if (object.contains(QLatin1String("due"))) {
            const QJsonObject due = object.value(QLatin1String("due")).toObject();
            DueDateComponents components;
            components.year = due.value(QLatin1String("year")).toInt();
            components.month = due.value(QLatin1String("month")).toInt();
            components.day = due.value(QLatin1String("day")).toInt();
            // Hour and minute are set just when the fixture has them, so a due date without a time
            // stays distinct from one due at midnight.
            if (due.contains(QLatin1String("hour")))
                components.hour = due.value(QLatin1String("hour")).toInt();
            if (due.contains(QLatin1String("minute")))
                components.minute = due.value(QLatin1String("minute")).toInt();
            components.timeZone = text(due, "timeZone");
            reminder.dueDateComponents = components;
        }
        int index = 0;
        for (const QJsonValue& alarmValue : object.value(QLatin1String("alarms")).toArray()) {
            const QJsonObject alarmObject = alarmValue.toObject();
            ReminderAlarm alarm;
            alarm.absoluteDate = date(alarmObject.value(QLatin1String("date")), reference);
            alarm.isLocationBased = alarmObject.value(QLatin1String("location")).toBool();
            // Numbers the alarms of each reminder from 0 in fixture order. An alarm whose date
            // cannot be read is still added and uses up its number.
            alarm.storeIndex = index++;
            reminder.alarms.append(alarm);
        }
        store->reminders.append(reminder);
    }
    return store;
}

CalendarAuthorization& ScriptedCalendarStore::authorization(CalendarEntity entity)
{
    return entity == CalendarEntity::events ? eventsAuthorization : remindersAuthorization;
}

CalendarAuthorization ScriptedCalendarStore::authorizationStatus(CalendarEntity entity) const
{
    return entity == CalendarEntity::events ? eventsAuthorization : remindersAuthorization;
}

QFuture<CalendarStoreResult> ScriptedCalendarStore::requestFullAccess(CalendarEntity entity)
{
    ++accessRequests;
    CalendarAuthorization& state = authorization(entity);
    // A request changes just an undecided or write-only state; any other state stays and decides
    // the result below.
    if (state == CalendarAuthorization::notDetermined || state == CalendarAuthorization::writeOnly)
        state = entity == CalendarEntity::events ? eventsAnswer : remindersAnswer;
    // The state has already taken its scripted answer here, so authorizationStatus shows the new
    // state even when the request reports an error.
    if (!accessRequestError.isEmpty())
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(accessRequestError));
    return QtFuture::makeReadyFuture(CalendarStoreResult{state == CalendarAuthorization::fullAccess, {}});
}

// Wraps the result of a read in a future, finished at once or held back. The value is worked out
// by the caller beforehand, so a held read later delivers what the store contained when it was
// asked, not when it is released.
template <typename T>
QFuture<T> ScriptedCalendarStore::answer(T value)
{
    if (!holdsReads)
        return QtFuture::makeReadyFuture(std::move(value));
    // QPromise cannot be copied, so the closure shares it through a pointer. The closure also
    // keeps it alive: a promise destroyed before finish() would cancel its future.
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    m_heldReads.append([promise, value = std::move(value)] {
        promise->addResult(value);
        promise->finish();
    });
    return promise->future();
}

void ScriptedCalendarStore::releaseReads()
{
    // The list is emptied before the first future finishes. A continuation that reads again while
    // holdsReads is set then adds to the fresh list, not to the one being walked, and waits for
    // the next release.
    for (const auto& finish : std::exchange(m_heldReads, {}))
        finish();
}

// Looks among the events first, then the reminders, skipping a kind without full access. A
// repeating event comes back as scripted, with its own dates and not those of an occurrence. An id
// that is not found gives a finished future holding nullopt, not a failure.
QFuture<std::optional<CalendarItem>> ScriptedCalendarStore::calendarItem(const QString& id)
{
    itemLookups.append(id);
    if (eventsAuthorization == CalendarAuthorization::fullAccess) {
        for (const ScriptedEvent& scripted : std::as_const(scriptedEvents)) {
            if (scripted.event.id == id)
                return answer(std::optional<CalendarItem>(scripted.event));
        }
    }
    if (remindersAuthorization == CalendarAuthorization::fullAccess) {
        for (const CalendarReminder& reminder : std::as_const(reminders)) {
            if (reminder.id == id)
                return answer(std::optional<CalendarItem>(reminder));
        }
    }
    return answer(std::optional<CalendarItem>());
}

QFuture<QList<CalendarEvent>> ScriptedCalendarStore::events(Date start, Date end)
{
    queriedSpans.append({start, end});
    return answer(occurrences(start, end));
}

// Answers at once without a future, so while loading is held it returns an empty list where
// events() would leave its future pending. The span is logged either way.
QList<CalendarEvent> ScriptedCalendarStore::loadedEvents(Date start, Date end)
{
    loadedSpans.append({start, end});
    if (holdsLoading)
        return {};
    return occurrences(start, end);
}

// Expands the scripted events into the ones that overlap the span, sorted by start. Once an event
// lists occurrences, its own dates are no longer tested; each match is a copy that differs from
// the event in its dates alone, so several results can share one id.
QList<CalendarEvent> ScriptedCalendarStore::occurrences(Date start, Date end) const
{
    QList<CalendarEvent> found;
    if (eventsAuthorization != CalendarAuthorization::fullAccess)
        return found;
    for (const ScriptedEvent& scripted : std::as_const(scriptedEvents)) {
        if (scripted.occurrences.isEmpty()) {
            if (scripted.event.startDate && overlaps(*scripted.event.startDate, scripted.event.endDate, start, end))
                found.append(scripted.event);
            continue;
        }
        for (const auto& [occurrenceStart, occurrenceEnd] : scripted.occurrences) {
            if (!overlaps(occurrenceStart, occurrenceEnd, start, end))
                continue;
            CalendarEvent occurrence = scripted.event;
            occurrence.startDate = occurrenceStart;
            occurrence.endDate = occurrenceEnd;
            found.append(occurrence);
        }
    }
    // Every event found has a start by now. The sort is stable, so events starting together keep
    // their fixture order.
    std::stable_sort(found.begin(), found.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.startDate < b.startDate; });
    return found;
}

// Counts the fetch even without access, when the list is empty. A held fetch keeps the reminders
// gathered now, so later changes to the store do not show in it.
QFuture<QList<CalendarReminder>> ScriptedCalendarStore::incompleteReminders()
{
    ++reminderFetches;
    QList<CalendarReminder> found;
    if (remindersAuthorization == CalendarAuthorization::fullAccess) {
        for (const CalendarReminder& reminder : std::as_const(reminders)) {
            if (!reminder.isCompleted)
                found.append(reminder);
        }
    }
    if (holdsReminderFetches) {
        auto promise = std::make_shared<QPromise<QList<CalendarReminder>>>();
        promise->start();
        m_heldFetches.append({promise, found});
        return promise->future();
    }
    return QtFuture::makeReadyFuture(found);
}

// Finishes one held fetch by its position in the order the fetches were made. Entries are not
// removed, so positions stay valid and fetches can be released in any order, for example 1 before
// 0. The index must be that of a held fetch.
void ScriptedCalendarStore::releaseReminderFetch(int index)
{
    const HeldFetch fetch = m_heldFetches.at(index);
    // The result is delivered from another thread, so a continuation attached without a context
    // object or executor can run there and not on the caller's thread. The join makes sure
    // delivery is over when this method returns.
    std::thread worker([fetch] {
        fetch.promise->addResult(fetch.reminders);
        fetch.promise->finish();
    });
    worker.join();
}

// Finishes the held saves with success. saveReminder returned before its storing step for these,
// so their reminders are not written to the list and changed() is not emitted.
void ScriptedCalendarStore::releaseReminderSaves()
{
    for (const auto& promise : std::exchange(m_heldSaves, {})) {
        promise->addResult(CalendarStoreResult::ok());
        promise->finish();
    }
}

// The scripted result is checked before the event is looked up, so error, refused and ignored
// answer the same way for an unknown event. Ignored reports success but leaves the attendee as it
// was and emits nothing.
QFuture<CalendarStoreResult> ScriptedCalendarStore::setInvitationStatus(ParticipantStatus status, const CalendarEvent& event)
{
    invitationWrites.append({status, event.id});
    if (rsvpResult == RSVPResult::error)
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(QStringLiteral("The invitation could not be answered.")));
    if (rsvpResult == RSVPResult::refused)
        return QtFuture::makeReadyFuture(CalendarStoreResult{});
    if (rsvpResult == RSVPResult::ignored)
        return QtFuture::makeReadyFuture(CalendarStoreResult::ok());
    // Checked before anything is changed, so an event that has gone fails with itemGone and
    // without a changed() signal.
    const bool held = std::any_of(scriptedEvents.cbegin(), scriptedEvents.cend(),
                                  [&](const ScriptedEvent& scripted) { return scripted.event.id == event.id; });
    if (!held)
        return QtFuture::makeReadyFuture(
            CalendarStoreResult::failure(QStringLiteral("The event is no longer in its calendar."), CalendarStoreResult::Cause::itemGone));
    // Updates every scripted event with this id, and in each the first attendee marked as the
    // current user. An event without such an attendee stays as it is, yet the call still succeeds
    // and signals.
    for (ScriptedEvent& scripted : scriptedEvents) {
        if (scripted.event.id != event.id)
            continue;
        for (CalendarParticipant& attendee : scripted.event.attendees) {
            if (attendee.isCurrentUser) {
                attendee.status = status;
                break;
            }
        }
    }
    // Emitted before the future is returned, so directly connected listeners already read the new
    // status while the caller is still waiting for its result.
    emit changed();
    return QtFuture::makeReadyFuture(CalendarStoreResult::ok());
}

QFuture<CalendarStoreResult> ScriptedCalendarStore::saveReminder(const CalendarReminder& reminder)
{
    savedReminders.append(reminder);
    // The error is tested before the hold, so with both set a save fails at once and is not held.
    if (!saveError.isEmpty())
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(saveError));
    if (holdsReminderSaves) {
        auto promise = std::make_shared<QPromise<CalendarStoreResult>>();
        promise->start();
        m_heldSaves.append(promise);
        return promise->future();
    }
    // Replaces the stored reminder of the same id. An unknown id adds nothing, but the save still
    // succeeds and signals.
    for (CalendarReminder& stored : reminders) {
        if (stored.id == reminder.id) {
            stored = reminder;
            // Renumbers the alarms to match their places in the saved list: when the middle one of
            // three was removed, indexes 0 and 2 become 0 and 1.
            for (int i = 0; i < stored.alarms.size(); ++i)
                stored.alarms[i].storeIndex = i;
        }
    }
    emit changed();
    return QtFuture::makeReadyFuture(CalendarStoreResult::ok());
}
