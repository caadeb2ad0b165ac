/*
 * Ties Calendar notifications to events in the store and writes invitation answers back. Both
 * details() and respond() check access and then resolve the notification through event(), which
 * tries the id of the program's own alert, then the remembered match, then a match by title and
 * time. Each match is remembered by notification id, so later calls return to the same occurrence.
 * The access state is cached and reread whenever the store reports a change or a request ends. The
 * coroutines suspend at store calls, so members can change between two steps of one call.
 */
#include "CalendarKit/CalendarService.h"

#include "CalendarKit/CalendarRSVPStatus.h"
#include "CalendarKit/EventAlertID.h"
#include "CalendarKit/MeetingLinkDetector.h"
#include "CalendarStore/CalendarChangeUnderWay.h"
#include "Clock/CalendarMath.h"
#include "Clock/Clock.h"
#include "Logging/Log.h"

#include <qcoro/qcorofuture.h>

namespace {

const QLoggingCategory& calendarServiceLog()
{
    return Log::category(QStringLiteral("Calendar"));
}

// Not owned: whoever sets a replacement must keep it alive until it is unset.
CalendarService* calendarServiceReplacement = nullptr;

// Blank text becomes none, so a location of only spaces is treated as missing rather than shown as
// an empty row.
std::optional<QString> trimmedText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// The pointer leads into the event's own attendee list, so it is valid only while that event lives
// unchanged.
const CalendarParticipant* currentUser(const CalendarEvent& event)
{
    for (const CalendarParticipant& attendee : event.attendees) {
        if (attendee.isCurrentUser)
            return &attendee;
    }
    return nullptr;
}

}

// The initial access is read from m_store, which is why m_store must stay declared before
// m_access: members are initialized in declaration order, not in the order written here.
CalendarService::CalendarService(std::unique_ptr<CalendarStore> store, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_clock(clock)
    , m_access(accessFrom(m_store->authorizationStatus(CalendarEntity::events)))
{
    connect(m_store.get(), &CalendarStore::changed, this, &CalendarService::readAccess);
}

CalendarService::~CalendarService() = default;

CalendarService& CalendarService::shared()
{
    if (calendarServiceReplacement)
        return *calendarServiceReplacement;
    // Held by a pointer that is never deleted, so no destructor runs during static teardown at
    // exit. The store is not made at all while a replacement is in place from the start.
    static CalendarService* made = new CalendarService(CalendarStore::make(), Clock::system());
    return *made;
}

void CalendarService::setShared(CalendarService* service)
{
    calendarServiceReplacement = service;
}

CalendarService::Access CalendarService::accessFrom(CalendarAuthorization authorization)
{
    switch (authorization) {
    case CalendarAuthorization::notDetermined:
    // Write-only access cannot read events, so it counts as undecided; that lets requestAccess()
    // ask for full access instead of giving up.
    case CalendarAuthorization::writeOnly:
        return Access::notDetermined;
    case CalendarAuthorization::fullAccess:
        return Access::granted;
    default:
        return Access::denied;
    }
}

void CalendarService::readAccess()
{
    // Emits only on a real change, since the store's signal also comes for changes that leave the
    // permission as it was.
    const Access current = accessFrom(m_store->authorizationStatus(CalendarEntity::events));
    if (current == m_access)
        return;
    m_access = current;
    emit accessChanged();
}

QCoro::Task<bool> CalendarService::requestAccess()
{
    if (m_access == Access::notDetermined) {
        QFuture<CalendarStoreResult> request = m_store->requestFullAccess(CalendarEntity::events);
        const CalendarStoreResult answer = co_await request;
        if (!answer.error.isEmpty())
            qCCritical(calendarServiceLog()) << "calendar access request failed:" << answer.error;
    }
    // The result comes from the store's current authorization, not from the answer to the request,
    // so a failed request still reports the access that really stands.
    readAccess();
    co_return m_access == Access::granted;
}

// The item is taken by value because a coroutine keeps its parameters across suspensions; a
// reference could outlive the caller's object.
QCoro::Task<std::optional<EventDetails>> CalendarService::details(NotificationItem item)
{
    if (!item.isCalendar() || m_access != Access::granted)
        co_return std::nullopt;
    const std::optional<CalendarEvent> found = co_await event(item);
    if (!found)
        co_return std::nullopt;
    co_return detailsOf(*found);
}

QCoro::Task<std::optional<CalendarEvent>> CalendarService::occurrence(QString id, std::optional<Date> start)
{
    if (start) {
        // For a start of 10:00 this asks for 9:59 until 10:00 the next day (86400 s), so an
        // occurrence moved to 11:30 is still found by its id.
        QFuture<QList<CalendarEvent>> query = m_store->events(start->addingSeconds(-60), start->addingSeconds(86400));
        const QList<CalendarEvent> events = co_await query;
        // The occurrence that starts there; else the nearest after it within the day.
        for (const CalendarEvent& event : events) {
            if (event.id == id && event.startDate && *event.startDate == *start)
                co_return event;
        }
        for (const CalendarEvent& event : events) {
            if (event.id == id)
                co_return event;
        }
    }
    // Reached without a start, or when the id does not appear in that day. The lookup knows no
    // start, so for a series it cannot tell which occurrence was meant; an item that is not an
    // event gives none.
    QFuture<std::optional<CalendarItem>> lookup = m_store->calendarItem(id);
    const std::optional<CalendarItem> item = co_await lookup;
    if (item && std::holds_alternative<CalendarEvent>(*item))
        co_return std::get<CalendarEvent>(*item);
    co_return std::nullopt;
}

QCoro::Task<QList<EventCandidate>> CalendarService::eventCandidates()
{
    const QTimeZone zone = CalendarMath::userZone();
    // Days are added in the user's zone, so the window of 30 days back and 90 ahead keeps its
    // local time of day across clock changes. Events outside it are never candidates.
    const QDateTime now = m_clock.now().toQDateTime().toTimeZone(zone);
    QFuture<QList<CalendarEvent>> query = m_store->events(Date::fromQDateTime(now.addDays(-30)), Date::fromQDateTime(now.addDays(90)));
    const QList<CalendarEvent> events = co_await query;
    QList<EventCandidate> candidates;
    candidates.reserve(events.size());
    for (const CalendarEvent& event : events)
        candidates.append({event.id, event.title.value_or(QString()), event.startDate, isPendingInvitation(event)});
    co_return candidates;
}

QCoro::Task<std::optional<CalendarEvent>> CalendarService::event(NotificationItem item)
{
    // The program's own alerts name their occurrence.
    if (const auto alertedID = EventAlertID::eventID(item.id())) {
        // Returned even when empty: an own alert whose event is gone must not fall through to
        // title matching, which could pick a different event.
        std::optional<CalendarEvent> alerted = co_await occurrence(*alertedID, EventAlertID::startDate(item.id()));
        co_return alerted;
    }
    // One for an event without an identifier names its start, calendar and title: only that
    // occurrence is it, not another of the same title (in another calendar, say).
    if (EventAlertID::isEventAlert(item.id())) {
        const std::optional<Date> start = EventAlertID::startDate(item.id());
        if (!start)
            co_return std::nullopt;
        QFuture<QList<CalendarEvent>> query = m_store->events(start->addingSeconds(-1), start->addingSeconds(61));
        const QList<CalendarEvent> events = co_await query;
        for (const CalendarEvent& event : events) {
            // The alert id is rebuilt from each event and compared whole, so calendar and title
            // must agree as well as the start.
            if (event.id.isEmpty() && EventAlertID::forOccurrence(event) == item.id())
                co_return event;
        }
        co_return std::nullopt;
    }
    // A notification matched before resolves to the same occurrence, not the series' first.
    if (const auto cached = m_matched.constFind(item.id()); cached != m_matched.constEnd()) {
        // Copies the pair out before suspending, because another call may insert into m_matched
        // meanwhile and invalidate the iterator. If the occurrence no longer resolves, matching
        // starts afresh below.
        const auto [id, start] = *cached;
        std::optional<CalendarEvent> remembered = co_await occurrence(id, start);
        if (remembered)
            co_return remembered;
    }
    const QList<EventCandidate> candidates = co_await eventCandidates();
    const std::optional<Date> hint = EventMatcher::startHint(item.subtitle(), item.body(), item.timestamp(), CalendarMath::userZone());
    const std::optional<EventCandidate> match = EventMatcher::bestMatch(item.title(), item.timestamp(), hint, candidates);
    if (!match) {
        qCInfo(calendarServiceLog()) << "no event matched a Calendar notification";
        co_return std::nullopt;
    }
    // Stored before the lookup, so a later respond() knows the occurrence even if it cannot be
    // loaded now.
    m_matched.insert(item.id(), {match->id, match->startDate});
    std::optional<CalendarEvent> matched = co_await occurrence(match->id, match->startDate);
    co_return matched;
}

QCoro::Task<CalendarService::Answer> CalendarService::respond(CalendarRSVPStatus status, NotificationItem item)
{
    // Both refusals come before the change guard is created and before anything is looked up or
    // written.
    if (!supportsRSVP())
        co_return Answer{std::nullopt, CalendarError::rsvpUnsupported};
    if (m_access != Access::granted)
        co_return Answer{std::nullopt, CalendarError::notAuthorized};
    // From the click until the store has the write: an end meanwhile lets the lookup finish.
    CalendarChangeUnderWay underWay;
    // The occurrence the notification was tied to before this answer: the one its own alert
    // names, or the one it was matched to.
    std::optional<CalendarEvent> remembered;
    // Must run before event(), which may itself add a match; read afterwards, a match made just
    // now would pass for one the card already showed. Only the id and start are filled in.
    if (const auto alerted = EventAlertID::eventID(item.id())) {
        remembered = CalendarEvent{};
        remembered->id = *alerted;
        remembered->startDate = EventAlertID::startDate(item.id());
    } else if (const auto cached = m_matched.constFind(item.id()); cached != m_matched.constEnd()) {
        remembered = CalendarEvent{};
        remembered->id = cached->first;
        remembered->startDate = cached->second;
    }
    std::optional<CalendarEvent> found = co_await event(item);
    // Only an invitation is answered: a match the user owns or was never invited to must
    // not be written to. One the notification was tied to that has since stopped inviting
    // the user (their attendee line taken out of it) says so, as the card offered the answer.
    if (found && !isInvitation(*found)) {
        // Without an earlier tie the match was merely a wrong guess, and an event the user
        // organizes has no invitation to answer; both report notFound.
        if (!remembered || (found->organizer && found->organizer->isCurrentUser))
            co_return Answer{std::nullopt, CalendarError::notFound};
        qCCritical(calendarServiceLog()) << "RSVP failed: the event no longer has the user among its attendees";
        co_return Answer{std::nullopt, CalendarError::rsvpFailed, CalendarStoreResult::Cause::notInvited};
    }
    if (!found && !remembered)
        co_return Answer{std::nullopt, CalendarError::notFound};
    // An event the card was showing has left the calendars since (its file removed, or no
    // longer the user's): the answer still goes to the occurrence remembered, so the store
    // says why it cannot take it, and the card keeps its answers and says so.
    const CalendarEvent answered = found.value_or(*remembered);
    QFuture<CalendarStoreResult> write = m_store->setInvitationStatus(CalendarRSVP::participantStatus(status), answered);
    // Comes after the write was passed to the store and before waiting for its result, so the
    // guard covers the whole lookup.
    underWay.handedOver();
    const CalendarStoreResult written = co_await write;
    if (!written.succeeded) {
        if (!written.error.isEmpty())
            qCCritical(calendarServiceLog()) << "RSVP failed:" << written.error;
        // What stands in the event's place is not the user's, or a folder, or nothing does.
        if (!found && written.cause != CalendarStoreResult::Cause::notOwnFile && written.cause != CalendarStoreResult::Cause::folderInPlace)
            co_return Answer{std::nullopt, CalendarError::rsvpFailed, CalendarStoreResult::Cause::itemGone};
        co_return Answer{std::nullopt, CalendarError::rsvpFailed, written.cause, written.systemMessage};
    }
    // Read the answer back: success is what the store now holds, not what it said.
    const std::optional<CalendarEvent> reread = co_await occurrence(answered.id, answered.startDate);
    // Even a write reported as successful fails here if the event could be found neither before
    // nor after it.
    if (!found && !reread)
        co_return Answer{std::nullopt, CalendarError::rsvpFailed, CalendarStoreResult::Cause::itemGone};
    const EventDetails details = detailsOf(reread.value_or(answered));
    // An absent status differs from every answer. If a pending event reads back still pending,
    // responseStatus is none, which is not accepted, and the card gets notKept together with the
    // details as they stand.
    if (details.responseStatus != status) {
        qCCritical(calendarServiceLog()) << "RSVP failed: the calendar does not hold the answer given";
        co_return Answer{details, CalendarError::rsvpFailed, CalendarStoreResult::Cause::notKept};
    }
    co_return Answer{details, std::nullopt};
}

EventDetails CalendarService::detailsOf(const CalendarEvent& event)
{
    EventDetails details;
    details.id = event.id;
    details.title = event.title.value_or(QString());
    details.calendarName = event.calendar ? event.calendar->title : QString();
    if (event.calendar && event.calendar->color) {
        const auto& color = *event.calendar->color;
        details.calendarColor = EventDetails::CalendarColor{color.red, color.green, color.blue};
    }
    details.startDate = event.startDate;
    details.endDate = event.endDate;
    details.isAllDay = event.isAllDay;
    details.location = trimmedText(event.location);
    if (event.organizer && event.organizer->name)
        details.organizerName = event.organizer->name;
    details.notes = trimmedText(event.notes);
    details.responseStatus = responseStatus(event);
    details.isInvitation = isInvitation(event);
    // Gets the untrimmed fields, and the event's URL and conference links, which are not copied
    // into the details themselves.
    details.meeting = MeetingLinkDetector::detect(event.url, event.location, event.notes, event.conferenceURLs);
    return details;
}

std::optional<CalendarRSVPStatus> CalendarService::responseStatus(const CalendarEvent& event)
{
    const CalendarParticipant* user = currentUser(event);
    if (!user)
        return std::nullopt;
    switch (user->status) {
    case ParticipantStatus::accepted: return CalendarRSVPStatus::accepted;
    case ParticipantStatus::declined: return CalendarRSVPStatus::declined;
    case ParticipantStatus::tentative: return CalendarRSVPStatus::tentative;
    // Pending, unknown and other states are no answer, so the caller sees none rather than a
    // default choice.
    default: return std::nullopt;
    }
}

bool CalendarService::isInvitation(const CalendarEvent& event)
{
    if (event.attendees.isEmpty())
        return false;
    // A known organizer decides alone: with someone else organizing, the event is an invitation
    // even if no attendee is marked as the user. Only without an organizer does the user's own
    // attendee entry count.
    if (event.organizer)
        return !event.organizer->isCurrentUser;
    return currentUser(event) != nullptr;
}

bool CalendarService::isPendingInvitation(const CalendarEvent& event)
{
    if (event.attendees.isEmpty())
        return false;
    // The user's own entry settles it when there is one: pending or unknown is still open,
    // accepted is not.
    if (const CalendarParticipant* user = currentUser(event))
        return user->status == ParticipantStatus::pending || user->status == ParticipantStatus::unknown;
    if (!event.organizer || event.organizer->isCurrentUser)
        return false;
    // With no entry for the user and another organizer, the event's own status stands in: none or
    // confirmed counts as open, any other status does not.
    return event.status == CalendarEventStatus::none || event.status == CalendarEventStatus::confirmed;
}
