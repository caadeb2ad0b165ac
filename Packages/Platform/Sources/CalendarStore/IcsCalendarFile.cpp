#include "CalendarStore/IcsCalendarFile.h"

#include "CalendarStore/IcsSeries.h"
#include "CalendarStore/IcsSplice.h"
#include "CalendarStore/IcsTime.h"

#include "Clock/CalendarMath.h"

#include <libical/ical.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <vector>
#include <cmath>
#include <limits>

namespace {

QString fromC(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

std::optional<QString> optionalText(const char* text)
{
    if (!text || !*text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// A text libical made for the caller, freed here. Its other form of these calls leaves each
// text in a ring of the calling thread, 2,500 texts deep, kept for the thread's life: a pool
// thread that reads the calendars holds hundreds of kilobytes of old names and values.
std::optional<QString> ownedText(char* text)
{
    std::optional<QString> result = optionalText(text);
    icalmemory_free_buffer(text);
    return result;
}

std::optional<QString> propertyName(const icalproperty* property)
{
    return ownedText(icalproperty_get_property_name_r(property));
}

QString valueString(const icalproperty* property)
{
    return ownedText(icalproperty_get_value_as_string_r(property)).value_or(QString());
}

// A property's value as the user wrote it: TEXT values with their escapes ("\,", "\n") undone,
// which the value's string form would keep.
std::optional<QString> valueText(icalproperty* property)
{
    if (!property)
        return std::nullopt;
    const icalvalue* value = icalproperty_get_value(property);
    switch (value ? icalvalue_isa(value) : ICAL_NO_VALUE) {
    case ICAL_TEXT_VALUE: return optionalText(icalvalue_get_text(value));
    case ICAL_URI_VALUE: return optionalText(icalvalue_get_uri(value));
    case ICAL_X_VALUE: return optionalText(icalvalue_get_x(value));
    default: return ownedText(icalproperty_get_value_as_string_r(property));
    }
}

std::optional<QString> propertyText(icalcomponent* component, icalproperty_kind kind)
{
    return valueText(icalcomponent_get_first_property(component, kind));
}

// The property of another name ("X-WR-CALNAME", "PROXIMITY"): libical keeps names it does
// not know as X or IANA properties.
icalproperty* namedProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        if (propertyName(property).value_or(QString()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return property;
    }
    return nullptr;
}

std::optional<Date> propertyInstant(icalcomponent* component, icalproperty* property)
{
    if (!property)
        return std::nullopt;
    return IcsTime::instant(icalproperty_get_datetime_with_component(property, component), IcsTime::tzidOf(property));
}

ParticipantStatus participantStatus(icalproperty* property)
{
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_PARTSTAT_PARAMETER);
    if (!parameter)
        return ParticipantStatus::unknown;
    switch (icalparameter_get_partstat(parameter)) {
    case ICAL_PARTSTAT_NEEDSACTION: return ParticipantStatus::pending;
    case ICAL_PARTSTAT_ACCEPTED: return ParticipantStatus::accepted;
    case ICAL_PARTSTAT_DECLINED: return ParticipantStatus::declined;
    case ICAL_PARTSTAT_TENTATIVE: return ParticipantStatus::tentative;
    case ICAL_PARTSTAT_DELEGATED: return ParticipantStatus::delegated;
    case ICAL_PARTSTAT_COMPLETED: return ParticipantStatus::completed;
    case ICAL_PARTSTAT_INPROCESS: return ParticipantStatus::inProcess;
    default: return ParticipantStatus::unknown;
    }
}

CalendarParticipant participant(icalproperty* property, const QSet<QString>& addresses)
{
    CalendarParticipant result;
    result.address = normalizedCalendarAddress(valueString(property));
    if (icalparameter* cn = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER))
        result.name = optionalText(icalparameter_get_cn(cn));
    result.isCurrentUser = !result.address.isEmpty() && addresses.contains(result.address);
    result.status = participantStatus(property);
    return result;
}

bool isOverride(icalcomponent* component)
{
    return icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

bool repeats(icalcomponent* component)
{
    return icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(component, ICAL_RDATE_PROPERTY);
}

// The meeting addresses an event names in properties of their own: RFC 7986 CONFERENCE and
// the exporters' own (a web calendar's, Outlook's online meeting). Web addresses only.
QList<QUrl> conferenceURLs(icalcomponent* component)
{
    static const char* const names[] = {"CONFERENCE", "X-GOOGLE-CONFERENCE", "X-MICROSOFT-SKYPETEAMSMEETINGURL",
                                        "X-MICROSOFT-ONLINEMEETINGCONFLINK", "X-MICROSOFT-ONLINEMEETINGEXTERNALLINK"};
    QList<QUrl> found;
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        const QString name = propertyName(property).value_or(QString());
        if (name.isEmpty() || std::none_of(std::begin(names), std::end(names), [&](const char* known) {
                return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
            }))
            continue;
        const QUrl url(valueText(property).value_or(QString()).trimmed());
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) && !found.contains(url))
            found.append(url);
    }
    return found;
}

// A DURATION in seconds, counted in floating point: libical's own sum overflows an int for
// lengths of many weeks.
double durationSeconds(const icaldurationtype& duration)
{
    const double seconds = ((double(duration.weeks) * 7 + duration.days) * 24 + duration.hours) * 3600.0
        + duration.minutes * 60.0 + duration.seconds;
    return duration.is_neg ? -seconds : seconds;
}

// The event's own fields, its first start and its length.
struct EventBase {
    CalendarEvent event;
    double length = 0; // seconds from start to end
};

EventBase eventBase(icalcomponent* component, const CalendarSource& source, const QSet<QString>& addresses)
{
    EventBase base;
    CalendarEvent& event = base.event;
    event.id = fromC(icalcomponent_get_uid(component));
    event.title = propertyText(component, ICAL_SUMMARY_PROPERTY);
    event.calendar = source;
    icalproperty* start = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
    if (start) {
        const icaltimetype startTime = icalproperty_get_datetime_with_component(start, component);
        event.isAllDay = startTime.is_date != 0;
        event.startDate = IcsTime::instant(startTime, IcsTime::tzidOf(start));
    }
    if (icalproperty* end = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY))
        event.endDate = propertyInstant(component, end);
    else if (icalproperty* duration = icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY);
             duration && event.startDate)
        event.endDate = event.startDate->addingSeconds(durationSeconds(icalproperty_get_duration(duration)));
    else if (event.startDate)
        event.endDate = event.isAllDay ? event.startDate->addingSeconds(86400) : *event.startDate;
    // An end before the start (a negative DURATION, a DTEND earlier than DTSTART) is no end:
    // the event ends at its start.
    if (event.startDate && event.endDate && *event.endDate < *event.startDate)
        event.endDate = event.startDate;
    if (event.startDate && event.endDate)
        base.length = std::max(0.0, event.endDate->secondsSince(*event.startDate));
    event.location = propertyText(component, ICAL_LOCATION_PROPERTY);
    event.notes = propertyText(component, ICAL_DESCRIPTION_PROPERTY);
    if (const auto url = propertyText(component, ICAL_URL_PROPERTY))
        event.url = QUrl(*url);
    event.conferenceURLs = conferenceURLs(component);
    if (icalproperty* organizer = icalcomponent_get_first_property(component, ICAL_ORGANIZER_PROPERTY))
        event.organizer = participant(organizer, addresses);
    for (icalproperty* attendee = icalcomponent_get_first_property(component, ICAL_ATTENDEE_PROPERTY); attendee;
         attendee = icalcomponent_get_next_property(component, ICAL_ATTENDEE_PROPERTY))
        event.attendees.append(participant(attendee, addresses));
    switch (icalcomponent_get_status(component)) {
    case ICAL_STATUS_CONFIRMED: event.status = CalendarEventStatus::confirmed; break;
    case ICAL_STATUS_TENTATIVE: event.status = CalendarEventStatus::tentative; break;
    case ICAL_STATUS_CANCELLED: event.status = CalendarEventStatus::cancelled; break;
    default: event.status = CalendarEventStatus::none; break;
    }
    return base;
}

bool overlaps(const CalendarEvent& event, Date from, Date to)
{
    if (!event.startDate)
        return false;
    const Date start = *event.startDate;
    const Date end = event.endDate && *event.endDate > start ? *event.endDate : start;
    return start < to && (end > from || (end == start && start >= from));
}

QList<icalcomponent*> components(icalcomponent* root, icalcomponent_kind kind)
{
    QList<icalcomponent*> found;
    for (icalcomponent* component = icalcomponent_get_first_component(root, kind); component;
         component = icalcomponent_get_next_component(root, kind))
        found.append(component);
    return found;
}

icalcomponent* firstMaster(icalcomponent* root, icalcomponent_kind kind, const QString& uid)
{
    const QByteArray wanted = uid.toUtf8();
    for (icalcomponent* component : components(root, kind)) {
        const char* componentUid = icalcomponent_get_uid(component);
        if (componentUid && wanted == componentUid && !isOverride(component))
            return component;
    }
    return nullptr;
}

// Property names libical does not know (newer ones such as PROXIMITY) are read under this
// prefix, so they survive a write instead of turning into parse errors, and written back
// under their own name.
constexpr char keptPrefix[] = "X-KESTOVAN-KEPT-";

QByteArray withUnknownNamesKept(const QByteArray& text)
{
    QByteArray result;
    result.reserve(text.size() + 64);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QByteArrayView line(text.constData() + start, end - start);
        qsizetype nameEnd = 0;
        while (nameEnd < line.size() && line[nameEnd] != ':' && line[nameEnd] != ';' && line[nameEnd] != '\r' && line[nameEnd] != '\n')
            ++nameEnd;
        const QByteArray name = line.first(nameEnd).toByteArray();
        const bool continuation = !line.isEmpty() && (line[0] == ' ' || line[0] == '\t');
        if (!continuation && !name.isEmpty() && nameEnd < line.size() && line[nameEnd] != '\r' && line[nameEnd] != '\n'
            && !name.toUpper().startsWith("X-") && name.toUpper() != "BEGIN" && name.toUpper() != "END"
            && icalproperty_string_to_kind(name.constData()) == ICAL_NO_PROPERTY)
            result.append(keptPrefix);
        result.append(line.data(), line.size());
        start = end;
    }
    return result;
}

// libical keeps only the first 500 values of one property and drops the rest without a
// word: a series listing its dates in one long RDATE (or its exceptions in one EXDATE) would
// lose the later ones, which are the ones still ahead. Such lines are read as several lines
// of the same name and parameters, each well within that.
constexpr qsizetype dateListChunk = 256;

QByteArray withDateListsSplit(const QByteArray& text)
{
    QByteArray result;
    qsizetype copied = 0; // text before this is in `result` or replaced there
    qsizetype start = 0;
    while (start < text.size()) {
        // One content line: its first physical line and the folded ones after it.
        qsizetype end = start;
        do {
            const qsizetype newline = text.indexOf('\n', end);
            end = newline < 0 ? text.size() : newline + 1;
        } while (end < text.size() && (text[end] == ' ' || text[end] == '\t'));
        const qsizetype lineStart = start;
        start = end;
        // Only a line of more values than a chunk is worth unfolding: it has that many commas.
        const QByteArrayView physical(text.constData() + lineStart, end - lineStart);
        if (physical.size() < dateListChunk * 8
            || (qstrnicmp(physical.data(), "RDATE", 5) != 0 && qstrnicmp(physical.data(), "EXDATE", 6) != 0))
            continue;
        QByteArray unfolded;
        unfolded.reserve(physical.size());
        for (qsizetype at = 0; at < physical.size();) {
            qsizetype newline = physical.indexOf('\n', at);
            newline = newline < 0 ? physical.size() : newline;
            qsizetype pieceEnd = newline;
            if (pieceEnd > at && physical[pieceEnd - 1] == '\r')
                --pieceEnd;
            const qsizetype pieceStart = at == 0 ? 0 : at + 1; // a folded line's first blank goes
            if (pieceEnd > pieceStart)
                unfolded.append(physical.data() + pieceStart, pieceEnd - pieceStart);
            at = newline + 1;
        }
        const QByteArray name = IcsLine::name(unfolded);
        if (name != "RDATE" && name != "EXDATE")
            continue;
        const QByteArray value = IcsLine::value(unfolded);
        const QList<QByteArray> values = value.split(',');
        if (values.size() <= dateListChunk)
            continue;
        const QByteArray head = unfolded.first(unfolded.size() - value.size());
        result.append(text.constData() + copied, lineStart - copied);
        for (qsizetype first = 0; first < values.size(); first += dateListChunk) {
            result += head;
            for (qsizetype i = first; i < std::min(values.size(), first + dateListChunk); ++i) {
                if (i > first)
                    result += ',';
                result += values[i];
            }
            result += "\r\n";
        }
        copied = end;
    }
    if (copied == 0)
        return text;
    result.append(text.constData() + copied, text.size() - copied);
    return result;
}

bool isLocationAlarm(icalcomponent* alarm)
{
    return namedProperty(alarm, "X-KESTOVAN-KEPT-PROXIMITY") || namedProperty(alarm, "X-APPLE-PROXIMITY")
        || namedProperty(alarm, "X-APPLE-STRUCTURED-LOCATION");
}

DueDateComponents dueComponents(icalcomponent* todo, icalproperty* due)
{
    const icaltimetype time = icalproperty_get_datetime_with_component(due, todo);
    DueDateComponents components;
    if (time.is_date) {
        components.year = time.year;
        components.month = time.month;
        components.day = time.day;
        return components;
    }
    QString tzid = IcsTime::tzidOf(due);
    QDateTime wall(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
    if (icaltime_is_utc(time)) {
        // Shown in the user's zone, as the user set it there.
        const QTimeZone zone = CalendarMath::userZone();
        wall = QDateTime(wall.date(), wall.time(), QTimeZone::utc()).toTimeZone(zone);
        tzid = QString::fromUtf8(zone.id());
    } else if (!tzid.isEmpty()) {
        tzid = QString::fromUtf8(IcsTime::zone(tzid).id());
    }
    components.year = wall.date().year();
    components.month = wall.date().month();
    components.day = wall.date().day();
    components.hour = wall.time().hour();
    components.minute = wall.time().minute();
    if (!tzid.isEmpty())
        components.timeZone = tzid;
    return components;
}

// The to-do's fields, with its first `alarmLimit` alarms.
CalendarReminder reminderOf(icalcomponent* todo, const CalendarSource& source, int alarmLimit)
{
    CalendarReminder reminder;
    reminder.id = fromC(icalcomponent_get_uid(todo));
    reminder.title = propertyText(todo, ICAL_SUMMARY_PROPERTY);
    reminder.list = source;
    if (icalproperty* due = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
        reminder.dueDateComponents = dueComponents(todo, due);
    if (icalproperty* priority = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY))
        reminder.priority = icalproperty_get_priority(priority);
    reminder.notes = propertyText(todo, ICAL_DESCRIPTION_PROPERTY);
    if (const auto url = propertyText(todo, ICAL_URL_PROPERTY))
        reminder.url = QUrl(*url);
    reminder.isCompleted = icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED
        || icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) != nullptr;
    const auto dueDate = reminder.dueDateComponents ? reminder.dueDateComponents->date() : std::nullopt;
    int index = 0;
    for (icalcomponent* alarmComponent = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT);
         alarmComponent && index < alarmLimit; alarmComponent = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT)) {
        ReminderAlarm alarm;
        alarm.storeIndex = index++;
        alarm.isLocationBased = isLocationAlarm(alarmComponent);
        if (icalproperty* trigger = icalcomponent_get_first_property(alarmComponent, ICAL_TRIGGER_PROPERTY)) {
            const icaltriggertype value = icalproperty_get_trigger(trigger);
            if (!icaltime_is_null_time(value.time))
                alarm.absoluteDate = IcsTime::instant(value.time, IcsTime::tzidOf(trigger));
            else if (dueDate)
                alarm.absoluteDate = dueDate->addingSeconds(durationSeconds(value.duration));
        }
        reminder.alarms.append(alarm);
    }
    return reminder;
}

icaltimetype utcTime(Date date)
{
    return icaltime_from_timet_with_zone(time_t(std::floor(date.unixSeconds())), 0, icaltimezone_get_utc_timezone());
}

// A date or date-time value as iCalendar writes it: "20260406", "20260406T090000",
// "20260406T070000Z".
QByteArray timeText(const icaltimetype& time)
{
    if (time.is_date)
        return QString::asprintf("%04d%02d%02d", time.year, time.month, time.day).toLatin1();
    return QString::asprintf("%04d%02d%02dT%02d%02d%02d%s", time.year, time.month, time.day, time.hour, time.minute,
                                time.second, icaltime_is_utc(time) ? "Z" : "").toLatin1();
}

// The unfolded line of a property this program adds, as libical writes it.
QByteArray propertyLine(icalproperty* property)
{
    char* written = icalproperty_as_ical_string_r(property);
    const IcsText text{QByteArray(written)};
    free(written);
    return text.lines().isEmpty() ? QByteArray() : text.lines().first().text;
}

// A component this program adds, as libical writes it, with the file's line ends.
QByteArray componentText(icalcomponent* component, const QByteArray& lineEnd)
{
    char* written = icalcomponent_as_ical_string_r(component);
    QByteArray bytes(written);
    free(written);
    if (lineEnd != "\r\n")
        bytes.replace("\r\n", lineEnd);
    return bytes;
}

// libical's complaint about a property without a value ("DESCRIPTION:", common in exports)
// drops a line that says nothing; a spliced write keeps it as it was.
bool isHarmless(icalproperty* error)
{
    const char* text = icalproperty_get_xlicerror(error);
    return text && qstrncmp(text, "No value for ", 13) == 0;
}

// Lines libical could not read in a component and its children, apart from harmless ones.
int damageIn(icalcomponent* component)
{
    int count = 0;
    for (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); error;
         error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        if (!isHarmless(error))
            ++count;
    }
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        count += damageIn(child);
    return count;
}

bool looksLikeAddress(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s:]+@[^@\s]+\.[^@\s]+$)"));
    return pattern.match(text).hasMatch();
}

// Who the user is in this file (see IcsCalendarFile::ownAddresses); `hasInvitations` tells
// whether any event has attendees.
QSet<QString> derivedOwnAddresses(icalcomponent* root, bool& hasInvitations)
{
    std::optional<QSet<QString>> common;
    for (icalcomponent* event : components(root, ICAL_VEVENT_COMPONENT)) {
        QSet<QString> present;
        for (icalproperty* attendee = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); attendee;
             attendee = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
            present.insert(normalizedCalendarAddress(valueString(attendee)));
        if (present.isEmpty())
            continue;
        if (icalproperty* organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY))
            present.insert(normalizedCalendarAddress(valueString(organizer)));
        present.remove(QString());
        common = common ? common->intersect(present) : present;
    }
    hasInvitations = common.has_value();
    if (icalproperty* name = namedProperty(root, "X-WR-CALNAME")) {
        const QString address = normalizedCalendarAddress(valueText(name).value_or(QString()));
        if (looksLikeAddress(address))
            return {address};
    }
    if (common && common->size() == 1)
        return *common;
    return {};
}

QByteArray partstatText(ParticipantStatus status)
{
    switch (status) {
    case ParticipantStatus::accepted: return "ACCEPTED";
    case ParticipantStatus::declined: return "DECLINED";
    case ParticipantStatus::tentative: return "TENTATIVE";
    case ParticipantStatus::delegated: return "DELEGATED";
    case ParticipantStatus::completed: return "COMPLETED";
    case ParticipantStatus::inProcess: return "IN-PROCESS";
    default: return "NEEDS-ACTION";
    }
}

// The user's ATTENDEE line among a component's own properties, or -1.
int userAttendeeLine(const IcsText& text, int component, const QSet<QString>& addresses)
{
    for (int line : text.propertyLines(component)) {
        const QByteArray& content = text.lines()[line].text;
        if (IcsLine::name(content) == "ATTENDEE"
            && addresses.contains(normalizedCalendarAddress(QString::fromUtf8(IcsLine::value(content)))))
            return line;
    }
    return -1;
}

// The user's answer to this component's invitation, as libical reads it; none when the
// user is no attendee.
std::optional<ParticipantStatus> userAnswer(icalcomponent* component, const QSet<QString>& addresses)
{
    for (icalproperty* attendee = icalcomponent_get_first_property(component, ICAL_ATTENDEE_PROPERTY); attendee;
         attendee = icalcomponent_get_next_property(component, ICAL_ATTENDEE_PROPERTY)) {
        const CalendarParticipant user = participant(attendee, addresses);
        if (user.isCurrentUser)
            return user.status;
    }
    return std::nullopt;
}

// Whether the user has answered this component's invitation.
bool hasAnswered(icalcomponent* component, const QSet<QString>& addresses)
{
    const auto answer = userAnswer(component, addresses);
    return answer && *answer != ParticipantStatus::pending && *answer != ParticipantStatus::unknown;
}

// The components of `kind` with this UID, overrides too, in file order.
QList<icalcomponent*> componentsWithUid(icalcomponent* root, icalcomponent_kind kind, const QString& uid)
{
    const QByteArray wanted = uid.toUtf8();
    QList<icalcomponent*> found;
    for (icalcomponent* component : components(root, kind)) {
        const char* componentUid = icalcomponent_get_uid(component);
        if (componentUid && wanted == componentUid)
            found.append(component);
    }
    return found;
}

std::optional<Date> dueDateOf(const CalendarReminder& reminder)
{
    return reminder.dueDateComponents ? reminder.dueDateComponents->date() : std::nullopt;
}

// An occurrence's end, written in the form of the series' DTEND: the series' length in
// wall time when start and end share a zone, else the end instant in the end's zone.
QByteArray occurrenceEndText(icalcomponent* master, icalproperty* startProperty, icalproperty* endProperty,
                             const icaltimetype& occurrence, Date occurrenceStart, double length)
{
    const icaltimetype start = icalproperty_get_datetime_with_component(startProperty, master);
    const icaltimetype end = icalproperty_get_datetime_with_component(endProperty, master);
    if (start.is_date == end.is_date && icaltime_is_utc(start) == icaltime_is_utc(end) && IcsTime::tzidOf(startProperty) == IcsTime::tzidOf(endProperty)) {
        icaltimetype result = occurrence;
        const qint64 wall = qint64(icaltime_as_timet(end)) - qint64(icaltime_as_timet(start));
        if (result.is_date)
            icaltime_adjust(&result, int(wall / 86400), 0, 0, 0);
        else
            icaltime_adjust(&result, 0, 0, 0, int(wall));
        return timeText(result);
    }
    const QDateTime wall = occurrenceStart.addingSeconds(length).toQDateTime().toTimeZone(
        icaltime_is_utc(end) ? QTimeZone::utc() : IcsTime::zone(IcsTime::tzidOf(endProperty)));
    icaltimetype result = end;
    result.year = wall.date().year();
    result.month = wall.date().month();
    result.day = wall.date().day();
    result.hour = end.is_date ? 0 : wall.time().hour();
    result.minute = end.is_date ? 0 : wall.time().minute();
    result.second = end.is_date ? 0 : wall.time().second();
    return timeText(result);
}


}

QString normalizedCalendarAddress(const QString& calAddress)
{
    QString address = calAddress.trimmed();
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address.remove(0, 7);
    return address.toLower();
}

// A calendar text of this size or more is a large one (a few thousand events).
constexpr qsizetype largeTextBytes = 4 * 1024 * 1024;

// What the queries read of a file, out of libical's tree.
struct IcsCalendarFile::Stored {
    struct Event {
        EventBase base; // the user among its participants as the file tells; per query for others
        bool isOverride = false;
        std::optional<qint64> replaced; // of an override: the start it takes the place of
        std::unique_ptr<IcsSeries> series; // none: the event does not repeat
    };
    std::vector<Event> events; // in the file's order
    std::vector<CalendarReminder> reminders; // the to-dos, overrides aside

    // Where a query of a span looks, made once as the file is read, so that a query costs
    // what the span holds rather than what the file does.
    struct Placed {
        Date start;
        quint32 position; // in `events`
    };
    // The events that do not repeat (overrides among them) with a start and at most
    // `longestPlaced` seconds long, by start; equal starts in the file's order.
    std::vector<Placed> byStart;
    double longestPlaced = 0;
    // Those longer than `placedLengthLimit`, looked at by every query; and the series.
    std::vector<quint32> longer;
    std::vector<quint32> series;
    // The starts the overrides of single occurrences take the place of, by series.
    QHash<QString, QSet<qint64>> replaced;

    // How long an event may be and still be found by its start: a query then looks back at
    // most this far for events that began before its span.
    static constexpr double placedLengthLimit = 7 * 86400;

    void place();
};

void IcsCalendarFile::Stored::place()
{
    for (quint32 position = 0; position < quint32(events.size()); ++position) {
        const Event& event = events[position];
        if (event.isOverride && event.replaced)
            replaced[event.base.event.id].insert(*event.replaced);
        if (event.series)
            series.push_back(position);
        else if (!event.base.event.startDate)
            continue; // overlaps no span
        else if (event.base.length > placedLengthLimit)
            longer.push_back(position);
        else {
            byStart.push_back({ *event.base.event.startDate, position });
            longestPlaced = std::max(longestPlaced, event.base.length);
        }
    }
    std::stable_sort(byStart.begin(), byStart.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
}

namespace {

// The event with its participants told apart by whether they are the user.
CalendarEvent withUser(CalendarEvent event, const QSet<QString>& addresses)
{
    const auto mark = [&](CalendarParticipant& participant) {
        participant.isCurrentUser = !participant.address.isEmpty() && addresses.contains(participant.address);
    };
    if (event.organizer)
        mark(*event.organizer);
    for (CalendarParticipant& attendee : event.attendees)
        mark(attendee);
    return event;
}

icalcomponent* parsedTree(const QByteArray& text)
{
    const QByteArray kept = withDateListsSplit(withUnknownNamesKept(text.startsWith("\xEF\xBB\xBF") ? text.sliced(3) : text));
    icalcomponent* root = icalparser_parse_string(kept.constData());
    if (root && icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
        icalcomponent_free(root);
        return nullptr;
    }
    return root;
}

}

IcsCalendarFile::IcsCalendarFile() = default;

std::unique_ptr<IcsCalendarFile> IcsCalendarFile::parse(const QByteArray& text, const QString& fallbackTitle, const QString& calendarID)
{
    std::unique_ptr<IcsCalendarFile> file(new IcsCalendarFile);
    if (!file->read(text, fallbackTitle, calendarID))
        return nullptr;
    return file;
}

bool IcsCalendarFile::read(const QByteArray& text, const QString& fallbackTitle, const QString& calendarID)
{
    icalcomponent* root = parsedTree(text);
    if (!root)
        return false;
    if (m_root)
        icalcomponent_free(m_root);
    m_root = nullptr;
    if (m_zones)
        icalcomponent_free(m_zones);
    m_zones = nullptr;
    m_text = text;
    m_fallbackTitle = fallbackTitle;
    m_calendarID = calendarID;
    m_hasUnreadableLines = damageIn(root) > 0;
    m_source = {};
    m_source.id = calendarID;
    icalproperty* name = namedProperty(root, "NAME");
    if (!name)
        name = namedProperty(root, "X-WR-CALNAME");
    m_source.title = name ? valueText(name).value_or(QString()) : fallbackTitle;
    icalproperty* color = namedProperty(root, "COLOR");
    if (!color)
        color = namedProperty(root, "X-APPLE-CALENDAR-COLOR");
    if (color)
        m_source.color = CalendarSource::Color::fromText(valueText(color).value_or(QString()));
    m_ownAddresses = derivedOwnAddresses(root, m_hasInvitations);

    // The zones the series' times name outlive the tree, in a calendar of their own.
    for (icalcomponent* zone : components(root, ICAL_VTIMEZONE_COMPONENT)) {
        if (!m_zones)
            m_zones = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
        icalcomponent_add_component(m_zones, icalcomponent_new_clone(zone));
    }
    auto stored = std::make_unique<Stored>();
    for (icalcomponent* component : components(root, ICAL_VEVENT_COMPONENT)) {
        Stored::Event event;
        // Read with the file's own addresses as the user: a query asking with those (no
        // others configured) gives the events as they are, without marking each again.
        event.base = eventBase(component, m_source, m_ownAddresses);
        event.isOverride = isOverride(component);
        if (event.isOverride) {
            if (const auto original = propertyInstant(component, icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY)))
                event.replaced = occurrenceKey(*original);
        } else if (repeats(component))
            event.series = std::make_unique<IcsSeries>(component, m_zones, false);
        stored->events.push_back(std::move(event));
    }
    for (icalcomponent* todo : components(root, ICAL_VTODO_COMPONENT)) {
        if (!isOverride(todo))
            stored->reminders.push_back(reminderOf(todo, m_source, alarmLimit));
    }
    stored->place();
    m_stored = std::move(stored);
    icalcomponent_free(root);
#ifdef __GLIBC__
    // The tree of a large file took many times its text; what the C heap keeps of it after
    // it is freed goes back to the system, or the process stays at its size.
    if (text.size() >= largeTextBytes)
        malloc_trim(0);
#endif
    return true;
}

icalcomponent* IcsCalendarFile::tree() const
{
    if (!m_root)
        m_root = parsedTree(m_text);
    return m_root;
}

const QSet<QString>& IcsCalendarFile::userAddresses(const QSet<QString>& configured) const
{
    return configured.isEmpty() ? m_ownAddresses : configured;
}

IcsCalendarFile::~IcsCalendarFile()
{
    if (m_root)
        icalcomponent_free(m_root);
    m_stored.reset(); // its series name the zones
    if (m_zones)
        icalcomponent_free(m_zones);
}

bool IcsCalendarFile::contains(const QString& uid) const
{
    return std::any_of(m_stored->events.cbegin(), m_stored->events.cend(),
                       [&](const Stored::Event& event) { return !event.isOverride && event.base.event.id == uid; })
        || std::any_of(m_stored->reminders.cbegin(), m_stored->reminders.cend(),
                       [&](const CalendarReminder& reminder) { return reminder.id == uid; });
}

void IcsCalendarFile::orderByStart(QList<CalendarEvent>& events)
{
    std::vector<qsizetype> order(size_t(events.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return events[a].startDate < events[b].startDate; });
    QList<CalendarEvent> ordered;
    ordered.reserve(events.size());
    for (qsizetype index : order)
        ordered.append(std::move(events[index]));
    events.swap(ordered);
}

void IcsCalendarFile::appendEvents(Date from, Date to, const QSet<QString>& configured, QList<CalendarEvent>& into) const
{
    const QSet<QString>& addresses = userAddresses(configured);
    const bool marked = addresses == m_ownAddresses;
    const auto asUser = [&](const CalendarEvent& event) { return marked ? event : withUser(event, addresses); };
    const Stored& stored = *m_stored;
    // The events that do not repeat and overlap the span, found by their start (or among the
    // few long ones), then given in the file's order: overrides of single occurrences first,
    // then the other events and the series.
    std::vector<quint32> overrides;
    std::vector<quint32> masters;
    const auto consider = [&](quint32 position) {
        const Stored::Event& event = stored.events[position];
        if (overlaps(event.base.event, from, to))
            (event.isOverride ? overrides : masters).push_back(position);
    };
    const Date earliest = from.addingSeconds(-stored.longestPlaced);
    for (auto it = std::lower_bound(stored.byStart.cbegin(), stored.byStart.cend(), earliest,
                                    [](const Stored::Placed& placed, Date date) { return placed.start < date; });
         it != stored.byStart.cend() && it->start < to; ++it)
        consider(it->position);
    for (const quint32 position : stored.longer)
        consider(position);
    std::sort(overrides.begin(), overrides.end());
    for (const quint32 position : overrides)
        into.append(asUser(stored.events[position].base.event));
    masters.insert(masters.end(), stored.series.cbegin(), stored.series.cend());
    std::sort(masters.begin(), masters.end());
    for (const quint32 position : masters) {
        const Stored::Event& event = stored.events[position];
        if (!event.series) {
            into.append(asUser(event.base.event));
            continue;
        }
        const double length = event.base.length;
        const RuleStarts found = event.series->starts(from, to, length, occurrenceLimit);
        if (found.starts.isEmpty())
            continue;
        const QSet<qint64> skipped = stored.replaced.value(event.base.event.id);
        const CalendarEvent base = asUser(event.base.event);
        const qsizetype firstAdded = into.size();
        for (const RepeatStart& repeat : found.starts) {
            const Date start = repeat.start;
            if (skipped.contains(occurrenceKey(start)))
                continue;
            CalendarEvent occurrence = base;
            occurrence.startDate = start;
            occurrence.endDate = start.addingSeconds(length);
            occurrence.occurrenceCountUnchecked = repeat.countUnchecked;
            if (overlaps(occurrence, from, to))
                into.append(occurrence);
        }
        if (found.laterLeftOut && into.size() > firstAdded)
            into.last().laterOccurrencesLeftOut = true;
    }
}

void IcsCalendarFile::prepareSpan(Date from, Date to)
{
    for (const quint32 position : m_stored->series) {
        Stored::Event& event = m_stored->events[position];
        event.series->prepare(from, to, event.base.length, preparedStartLimit);
    }
}

std::optional<CalendarItem> IcsCalendarFile::item(const QString& uid, const QSet<QString>& configured) const
{
    for (const Stored::Event& stored : m_stored->events) {
        if (!stored.isOverride && stored.base.event.id == uid)
            return CalendarItem(withUser(stored.base.event, userAddresses(configured)));
    }
    for (const CalendarReminder& reminder : m_stored->reminders) {
        if (reminder.id == uid)
            return CalendarItem(reminder);
    }
    return std::nullopt;
}

bool IcsCalendarFile::namesUserAmongAttendees(const QString& uid, const QSet<QString>& configured) const
{
    const QSet<QString>& addresses = userAddresses(configured);
    return std::any_of(m_stored->events.cbegin(), m_stored->events.cend(), [&](const Stored::Event& stored) {
        return stored.base.event.id == uid
            && std::any_of(stored.base.event.attendees.cbegin(), stored.base.event.attendees.cend(), [&](const CalendarParticipant& attendee) {
                   return !attendee.address.isEmpty() && addresses.contains(attendee.address);
               });
    });
}

void IcsCalendarFile::appendIncompleteReminders(QList<CalendarReminder>& into) const
{
    for (const CalendarReminder& reminder : m_stored->reminders) {
        if (!reminder.isCompleted)
            into.append(reminder);
    }
}

bool IcsCalendarFile::setInvitationStatus(const QString& uid, std::optional<Date> occurrenceStart, ParticipantStatus status,
                                          const QSet<QString>& configured, QString& error, bool* notAmongAttendees)
{
    const QSet<QString>& addresses = userAddresses(configured);
    const IcsText text(m_text);
    const QList<icalcomponent*> parsed = componentsWithUid(tree(), ICAL_VEVENT_COMPONENT, uid);
    const QList<int> written = text.componentsWithUid("VEVENT", uid);
    if (parsed.isEmpty()) {
        error = QStringLiteral("The event is no longer in its calendar.");
        return false;
    }
    // Where the file's BEGIN and END lines do not pair up, libical may place a line in
    // another component than the text does, and a spliced line could land elsewhere.
    if (written.size() != parsed.size() || !text.isWellNested()) {
        error = QStringLiteral("The calendar file could not be read well enough to change the event, so it was left unchanged.");
        return false;
    }

    // The occurrence's own override, when it has one.
    int master = -1;
    int target = -1;
    for (int i = 0; i < parsed.size() && target < 0; ++i) {
        if (!isOverride(parsed[i])) {
            master = master < 0 ? i : master;
            continue;
        }
        const auto overrideStart = propertyInstant(parsed[i], icalcomponent_get_first_property(parsed[i], ICAL_DTSTART_PROPERTY));
        if (occurrenceStart && overrideStart && occurrenceKey(*overrideStart) == occurrenceKey(*occurrenceStart))
            target = i;
    }
    std::optional<RepeatStart> newOverride;
    if (target < 0) {
        if (master < 0) {
            error = QStringLiteral("The event is no longer in its calendar.");
            return false;
        }
        target = master;
        // A series the user has answered before takes an answer for one occurrence as an
        // override of that occurrence alone.
        if (occurrenceStart && repeats(parsed[master]) && hasAnswered(parsed[master], addresses)) {
            const Date at = *occurrenceStart;
            const EventBase base = eventBase(parsed[master], m_source, addresses);
            const IcsSeries series(parsed[master], m_zones, true);
            for (const RepeatStart& repeat : series.starts(at, at.addingSeconds(1), base.length, occurrenceLimit).starts) {
                if (occurrenceKey(repeat.start) == occurrenceKey(at))
                    newOverride = repeat;
            }
            if (!newOverride || !newOverride->written) {
                error = QStringLiteral("The occurrence is no longer in its calendar.");
                return false;
            }
        }
    }
    const int component = written[target];
    if (damageIn(parsed[target]) > 0 || !text.isClosed(component)) {
        error = QStringLiteral("The event has lines this program cannot read, so it was left unchanged.");
        return false;
    }
    const int attendee = userAttendeeLine(text, component, addresses);
    if (attendee < 0) {
        error = QStringLiteral("You are not among the event's attendees.");
        if (notAmongAttendees)
            *notAmongAttendees = true;
        return false;
    }
    const QByteArray answered = IcsLine::withParameter(text.lines()[attendee].text, "PARTSTAT", partstatText(status));

    IcsSplice splice(text);
    if (!newOverride) {
        splice.replaceLine(attendee, answered);
    } else {
        // A copy of the series for this one occurrence: its lines as they are, without the
        // repeat rules, started at the occurrence and naming it in RECURRENCE-ID.
        icalcomponent* series = parsed[master];
        icalproperty* startProperty = icalcomponent_get_first_property(series, ICAL_DTSTART_PROPERTY);
        icalproperty* endProperty = icalcomponent_get_first_property(series, ICAL_DTEND_PROPERTY);
        const QByteArray startValue = timeText(*newOverride->written);
        const EventBase base = eventBase(series, m_source, addresses);
        // Looked up once, not per line: an event of many thousand attendees took seconds.
        const QList<int> ownLines = text.propertyLines(component);
        const QSet<int> own(ownLines.begin(), ownLines.end());
        const int firstStart = text.firstProperty(component, "DTSTART");
        const int firstEnd = text.firstProperty(component, "DTEND");
        const QByteArray& lineEnd = text.lineEnd();
        QByteArray copy;
        for (int i = text.components()[component].beginLine; i <= text.components()[component].endLine; ++i) {
            const IcsText::Line& line = text.lines()[i];
            if (own.contains(i)) {
                const QByteArray name = IcsLine::name(line.text);
                if (name == "RRULE" || name == "RDATE" || name == "EXDATE" || name == "EXRULE" || name == "RECURRENCE-ID")
                    continue;
                if (name == "DTSTART" && i == firstStart) {
                    const QByteArray start = IcsLine::withValue(line.text, startValue);
                    copy += IcsLine::folded(start, lineEnd);
                    copy += IcsLine::folded(IcsLine::withName(start, "RECURRENCE-ID"), lineEnd);
                    continue;
                }
                if (name == "DTEND" && endProperty && i == firstEnd) {
                    const QByteArray end = occurrenceEndText(series, startProperty, endProperty, *newOverride->written,
                                                             newOverride->start, base.length);
                    copy += IcsLine::folded(IcsLine::withValue(line.text, end), lineEnd);
                    continue;
                }
                if (i == attendee) {
                    copy += IcsLine::folded(answered, lineEnd);
                    continue;
                }
            }
            QByteArray bytes = text.bytes().mid(line.begin, line.end - line.begin);
            if (!bytes.endsWith('\n'))
                bytes += lineEnd;
            copy += bytes;
        }
        splice.insert(text.end(component), copy);
    }
    // The answer as libical reads it back: in the answered component, or in the new override
    // right after the series.
    const qsizetype answeredIndex = newOverride ? target + 1 : target;
    const auto shows = [&](const IcsCalendarFile& edited) {
        const QList<icalcomponent*> same = componentsWithUid(edited.tree(), ICAL_VEVENT_COMPONENT, uid);
        return answeredIndex < same.size() && userAnswer(same[answeredIndex], addresses) == status;
    };
    return readEdited(splice.result(), shows, QStringLiteral("The event has lines this program cannot read, so it was left unchanged."), error);
}

bool IcsCalendarFile::readEdited(const QByteArray& text, const std::function<bool(const IcsCalendarFile&)>& shows,
                                 const QString& unreadable, QString& error)
{
    // libical may read a changed line otherwise than it was written (a parameter list it
    // stops reading early, say); an edit that does not read back as made is not kept.
    const auto edited = parse(text, m_fallbackTitle, m_calendarID);
    if (!edited) {
        error = QStringLiteral("The changed calendar could not be read back, so the file was left unchanged.");
        return false;
    }
    if (!shows(*edited)) {
        error = unreadable;
        return false;
    }
    return read(text, m_fallbackTitle, m_calendarID);
}

bool IcsCalendarFile::saveReminder(const CalendarReminder& reminder, Date now, QString& error)
{
    icalcomponent* todo = firstMaster(tree(), ICAL_VTODO_COMPONENT, reminder.id);
    if (!todo) {
        error = QStringLiteral("The reminder is no longer in its list.");
        return false;
    }
    const IcsText text(m_text);
    const QList<icalcomponent*> parsed = componentsWithUid(tree(), ICAL_VTODO_COMPONENT, reminder.id);
    const QList<int> written = text.componentsWithUid("VTODO", reminder.id);
    const QList<icalcomponent*> storedAlarms = components(todo, ICAL_VALARM_COMPONENT);
    const int component = written.size() == parsed.size() ? written[parsed.indexOf(todo)] : -1;
    if (component < 0 || !text.isWellNested() || text.children(component, "VALARM").size() != storedAlarms.size()
        || damageIn(todo) > 0) {
        error = QStringLiteral("The reminder has lines this program cannot read, so it was left unchanged.");
        return false;
    }

    IcsSplice splice(text);
    const QList<int> own = text.propertyLines(component);
    auto linesNamed = [&](const QByteArray& name) {
        QList<int> found;
        for (int line : own) {
            if (IcsLine::name(text.lines()[line].text) == name)
                found.append(line);
        }
        return found;
    };
    QList<QByteArray> added; // new properties, after the STATUS line or at the end of the properties
    int addedAfter = -1;

    const bool wasCompleted = icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED
        || icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
    if (reminder.isCompleted != wasCompleted) {
        for (const char* name : {"COMPLETED", "PERCENT-COMPLETE"}) {
            for (int line : linesNamed(name))
                splice.removeLine(line);
        }
        const QByteArray status = reminder.isCompleted ? "STATUS:COMPLETED" : "STATUS:NEEDS-ACTION";
        const QList<int> statusLines = linesNamed("STATUS");
        if (statusLines.isEmpty()) {
            added.append(status);
        } else {
            splice.replaceLine(statusLines.first(), status);
            addedAfter = statusLines.first();
        }
        if (reminder.isCompleted)
            added += {"COMPLETED:" + timeText(utcTime(now)), "PERCENT-COMPLETE:100"};
    }

    icalproperty* storedDue = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
    const std::optional<DueDateComponents> stored = storedDue ? std::optional(dueComponents(todo, storedDue)) : std::nullopt;
    if (stored != reminder.dueDateComponents) {
        const QList<int> dueLines = linesNamed("DUE");
        for (int i = 1; i < dueLines.size(); ++i)
            splice.removeLine(dueLines[i]);
        if (const auto& due = reminder.dueDateComponents) {
            icaltimetype time = icaltime_null_time();
            time.year = due->year;
            time.month = due->month;
            time.day = due->day;
            time.is_date = due->hour ? 0 : 1;
            time.hour = due->hour.value_or(0);
            time.minute = due->hour ? due->minute.value_or(0) : 0;
            icalproperty* property = icalproperty_new_due(time);
            if (due->hour) {
                const QByteArray tzid = due->timeZone.value_or(QString::fromUtf8(CalendarMath::userZone().id())).toUtf8();
                if (tzid == "UTC") {
                    icalproperty_set_due(property, utcTime(*due->date()));
                } else {
                    icalproperty_add_parameter(property, icalparameter_new_tzid(tzid.constData()));
                    // The zone's definition, so other programs read the time as meant.
                    icaltimezone* builtin = icalcomponent_get_timezone(tree(), tzid.constData())
                        ? nullptr
                        : icaltimezone_get_builtin_timezone(tzid.constData());
                    // libical names its built-in zones with a prefix of its own; the definition
                    // carries the name the DUE line uses, so readers match the two (and the next
                    // snooze finds it instead of adding another).
                    icalcomponent* definition = builtin ? icalcomponent_new_clone(icaltimezone_get_component(builtin)) : nullptr;
                    if (icalproperty* name = definition ? icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY) : nullptr)
                        icalproperty_set_tzid(name, tzid.constData());
                    const int calendar = text.calendar();
                    if (definition && calendar >= 0 && !text.components()[calendar].children.isEmpty())
                        splice.insert(text.begin(text.components()[calendar].children.first()), componentText(definition, text.lineEnd()));
                    if (definition)
                        icalcomponent_free(definition);
                }
            }
            const QByteArray line = propertyLine(property);
            icalproperty_free(property);
            if (dueLines.isEmpty())
                added.append(line);
            else
                splice.replaceLine(dueLines.first(), line);
        } else if (!dueLines.isEmpty()) {
            splice.removeLine(dueLines.first());
        }
    }

    // Alarms: the stored ones still listed stay as they are; new ones are added as absolute
    // display alarms. Those past the listed ones were never shown, so they stay too.
    QSet<int> kept;
    for (const ReminderAlarm& alarm : reminder.alarms) {
        if (alarm.storeIndex >= 0)
            kept.insert(alarm.storeIndex);
    }
    const QList<int> alarmComponents = text.children(component, "VALARM");
    qsizetype alarmCount = 0;
    for (int i = 0; i < alarmComponents.size(); ++i) {
        if (i < alarmLimit && !kept.contains(i))
            splice.removeComponent(alarmComponents[i]);
        else
            ++alarmCount;
    }
    for (const ReminderAlarm& alarm : reminder.alarms) {
        if (alarm.storeIndex >= 0 || !alarm.absoluteDate)
            continue;
        ++alarmCount;
        icalcomponent* addedAlarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(addedAlarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger{};
        trigger.time = utcTime(*alarm.absoluteDate);
        trigger.duration = icaldurationtype_null_duration();
        icalcomponent_add_property(addedAlarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(addedAlarm, icalproperty_new_description(reminder.title.value_or(QStringLiteral("Reminder")).toUtf8().constData()));
        splice.insert(text.lines()[text.components()[component].endLine].begin, componentText(addedAlarm, text.lineEnd()));
        icalcomponent_free(addedAlarm);
    }

    if (!added.isEmpty()) {
        if (addedAfter >= 0)
            splice.insertLinesBefore(addedAfter + 1, added);
        else
            splice.addProperties(component, added);
    }
    if (splice.isEmpty())
        return true;
    const auto shows = [&](const IcsCalendarFile& edited) {
        icalcomponent* saved = firstMaster(edited.tree(), ICAL_VTODO_COMPONENT, reminder.id);
        if (!saved)
            return false;
        const CalendarReminder after = reminderOf(saved, edited.m_source, std::numeric_limits<int>::max());
        return after.isCompleted == reminder.isCompleted && dueDateOf(after) == dueDateOf(reminder) && after.alarms.size() == alarmCount;
    };
    return readEdited(splice.result(), shows, QStringLiteral("The reminder has lines this program cannot read, so it was left unchanged."), error);
}
