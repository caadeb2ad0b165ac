#include "CalendarStore/IcsCalendarFile.h"

#include "Clock/CalendarMath.h"
#include "Logging/Log.h"

#include <libical/ical.h>

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

const QLoggingCategory& icsCalendarFileLog()
{
    return Log::category(QStringLiteral("Calendar"));
}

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

std::optional<QString> propertyText(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    return property ? optionalText(icalproperty_get_value_as_string(property)) : std::nullopt;
}

// The property of another name ("X-WR-CALNAME", "PROXIMITY"): libical keeps names it does
// not know as X or IANA properties.
icalproperty* namedProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        const char* propertyName = icalproperty_get_property_name(property);
        if (propertyName && qstricmp(propertyName, name) == 0)
            return property;
    }
    return nullptr;
}

QString tzidOf(icalproperty* property)
{
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return parameter ? fromC(icalparameter_get_tzid(parameter)) : QString();
}

QTimeZone qtZone(const QString& tzid)
{
    if (tzid.isEmpty())
        return CalendarMath::userZone();
    QTimeZone zone(tzid.toUtf8());
    if (zone.isValid())
        return zone;
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid.toUtf8());
    if (!iana.isEmpty())
        return QTimeZone(iana);
    return CalendarMath::userZone();
}

// A date or date-time value as an instant: dates at midnight in the user's zone, times in
// their own zone (the file's VTIMEZONE or a known zone of that name), floating times in
// the user's zone.
std::optional<Date> instant(icaltimetype time, const QString& tzid)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return std::nullopt;
    const QDate day(time.year, time.month, time.day);
    if (time.is_date)
        return CalendarMath::dateAt(day, 0, 0, 0, CalendarMath::userZone());
    if (icaltime_is_utc(time))
        return Date::fromUnixSeconds(double(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone())));
    if (time.zone && !tzid.isEmpty() && !QTimeZone(tzid.toUtf8()).isValid())
        return Date::fromUnixSeconds(double(icaltime_as_timet_with_zone(time, time.zone)));
    return CalendarMath::dateAt(day, time.hour, time.minute, time.second, qtZone(tzid));
}

std::optional<Date> propertyInstant(icalcomponent* component, icalproperty* property)
{
    if (!property)
        return std::nullopt;
    return instant(icalproperty_get_datetime_with_component(property, component), tzidOf(property));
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
    result.address = normalizedCalendarAddress(fromC(icalproperty_get_value_as_string(property)));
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
        event.startDate = instant(startTime, tzidOf(start));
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

// Whole seconds, the key occurrences are told apart by.
qint64 key(Date date)
{
    return qint64(std::llround(date.unixSeconds()));
}

QList<icalcomponent*> components(icalcomponent* root, icalcomponent_kind kind)
{
    QList<icalcomponent*> found;
    for (icalcomponent* component = icalcomponent_get_first_component(root, kind); component;
         component = icalcomponent_get_next_component(root, kind))
        found.append(component);
    return found;
}

// Expands a repeating event's starts within [from, to) widened by its length, as instants.
QList<Date> repeatStarts(icalcomponent* master, Date from, Date to, double length)
{
    QList<Date> starts;
    icalproperty* startProperty = icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY);
    if (!startProperty)
        return starts;
    const icaltimetype first = icalproperty_get_datetime_with_component(startProperty, master);
    const QString tzid = tzidOf(startProperty);
    const Date earliest = from.addingSeconds(-length - 1);
    if (const auto firstStart = instant(first, tzid); firstStart && *firstStart >= earliest && *firstStart < to)
        starts.append(*firstStart);

    bool capped = false;
    for (icalproperty* rule = icalcomponent_get_first_property(master, ICAL_RRULE_PROPERTY); rule;
         rule = icalcomponent_get_next_property(master, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        icalrecur_iterator* iterator = icalrecur_iterator_new(recurrence, first);
        if (!iterator)
            continue;
        // Jump close to the span where the rule allows it (not with COUNT, which needs
        // every earlier occurrence counted).
        if (recurrence.count == 0) {
            const time_t jump = time_t(earliest.unixSeconds()) - 2 * 86400;
            icaltimezone* zone = first.zone ? const_cast<icaltimezone*>(first.zone) : nullptr;
            icaltimetype jumpTime = icaltime_from_timet_with_zone(jump, first.is_date, zone);
            if (icaltime_compare(jumpTime, first) > 0)
                icalrecur_iterator_set_start(iterator, jumpTime);
        }
        int seen = 0;
        for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(iterator)) {
            if (++seen > IcsCalendarFile::occurrenceLimit) {
                capped = true;
                break;
            }
            next.zone = first.zone;
            const auto start = instant(next, tzid);
            if (!start)
                continue;
            if (*start >= to)
                break;
            if (*start >= earliest)
                starts.append(*start);
        }
        icalrecur_iterator_free(iterator);
    }
    for (icalproperty* extra = icalcomponent_get_first_property(master, ICAL_RDATE_PROPERTY); extra;
         extra = icalcomponent_get_next_property(master, ICAL_RDATE_PROPERTY)) {
        icaldatetimeperiodtype value = icalproperty_get_rdate(extra);
        icaltimetype time = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        if (!time.zone && first.zone && !icaltime_is_utc(time))
            time.zone = first.zone;
        const QString extraTzid = tzidOf(extra);
        if (const auto start = instant(time, extraTzid.isEmpty() ? tzid : extraTzid); start && *start >= earliest && *start < to)
            starts.append(*start);
    }
    if (capped)
        qCWarning(icsCalendarFileLog()) << "a repeating event has more occurrences than are read; the rest are left out";

    QSet<qint64> excluded;
    for (icalproperty* exception = icalcomponent_get_first_property(master, ICAL_EXDATE_PROPERTY); exception;
         exception = icalcomponent_get_next_property(master, ICAL_EXDATE_PROPERTY)) {
        icaltimetype time = icalproperty_get_datetime_with_component(exception, master);
        const QString exceptionTzid = tzidOf(exception);
        if (const auto date = instant(time, exceptionTzid.isEmpty() && !icaltime_is_utc(time) ? tzid : exceptionTzid))
            excluded.insert(key(*date));
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    starts.removeIf([&](Date start) { return excluded.contains(key(start)); });
    return starts;
}

icalparameter_partstat icalStatus(ParticipantStatus status)
{
    switch (status) {
    case ParticipantStatus::accepted: return ICAL_PARTSTAT_ACCEPTED;
    case ParticipantStatus::declined: return ICAL_PARTSTAT_DECLINED;
    case ParticipantStatus::tentative: return ICAL_PARTSTAT_TENTATIVE;
    case ParticipantStatus::pending: return ICAL_PARTSTAT_NEEDSACTION;
    default: return ICAL_PARTSTAT_NONE;
    }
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
    QString tzid = tzidOf(due);
    QDateTime wall(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
    if (icaltime_is_utc(time)) {
        // Shown in the user's zone, as the user set it there.
        const QTimeZone zone = CalendarMath::userZone();
        wall = QDateTime(wall.date(), wall.time(), QTimeZone::utc()).toTimeZone(zone);
        tzid = QString::fromUtf8(zone.id());
    } else if (!tzid.isEmpty()) {
        tzid = QString::fromUtf8(qtZone(tzid).id());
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

CalendarReminder reminderOf(icalcomponent* todo, const CalendarSource& source)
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
    for (icalcomponent* alarmComponent : components(todo, ICAL_VALARM_COMPONENT)) {
        ReminderAlarm alarm;
        alarm.storeIndex = index++;
        alarm.isLocationBased = isLocationAlarm(alarmComponent);
        if (icalproperty* trigger = icalcomponent_get_first_property(alarmComponent, ICAL_TRIGGER_PROPERTY)) {
            const icaltriggertype value = icalproperty_get_trigger(trigger);
            if (!icaltime_is_null_time(value.time))
                alarm.absoluteDate = instant(value.time, tzidOf(trigger));
            else if (dueDate)
                alarm.absoluteDate = dueDate->addingSeconds(double(icaldurationtype_as_int(value.duration)));
        }
        reminder.alarms.append(alarm);
    }
    return reminder;
}

void removeProperties(icalcomponent* component, icalproperty_kind kind)
{
    while (icalproperty* property = icalcomponent_get_first_property(component, kind)) {
        icalcomponent_remove_property(component, property);
        icalproperty_free(property);
    }
}

icaltimetype utcTime(Date date)
{
    return icaltime_from_timet_with_zone(time_t(std::floor(date.unixSeconds())), 0, icaltimezone_get_utc_timezone());
}

// Adds the zone's VTIMEZONE to the calendar when it names a zone libical knows and the
// calendar has none of that id yet, so other programs read the time as meant.
void includeTimeZone(icalcomponent* root, const QByteArray& tzid)
{
    if (icalcomponent_get_timezone(root, tzid.constData()))
        return;
    icaltimezone* builtin = icaltimezone_get_builtin_timezone(tzid.constData());
    if (!builtin)
        return;
    if (icalcomponent* definition = icaltimezone_get_component(builtin))
        icalcomponent_add_component(root, icalcomponent_new_clone(definition));
}

}

QString normalizedCalendarAddress(const QString& calAddress)
{
    QString address = calAddress.trimmed();
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address.remove(0, 7);
    return address.toLower();
}

std::unique_ptr<IcsCalendarFile> IcsCalendarFile::parse(const QByteArray& text, const QString& fallbackTitle)
{
    const QByteArray kept = withUnknownNamesKept(text);
    icalcomponent* root = icalparser_parse_string(kept.constData());
    if (!root)
        return nullptr;
    if (icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
        icalcomponent_free(root);
        return nullptr;
    }
    std::unique_ptr<IcsCalendarFile> file(new IcsCalendarFile);
    file->m_root = root;
    file->m_hasUnreadableLines = icalcomponent_count_errors(root) > 0;
    icalproperty* name = namedProperty(root, "NAME");
    if (!name)
        name = namedProperty(root, "X-WR-CALNAME");
    file->m_source.title = name ? fromC(icalproperty_get_value_as_string(name)) : fallbackTitle;
    icalproperty* color = namedProperty(root, "COLOR");
    if (!color)
        color = namedProperty(root, "X-APPLE-CALENDAR-COLOR");
    if (color)
        file->m_source.color = CalendarSource::Color::fromText(fromC(icalproperty_get_value_as_string(color)));
    return file;
}

IcsCalendarFile::~IcsCalendarFile()
{
    if (m_root)
        icalcomponent_free(m_root);
}

bool IcsCalendarFile::contains(const QString& uid) const
{
    return firstMaster(m_root, ICAL_VEVENT_COMPONENT, uid) || firstMaster(m_root, ICAL_VTODO_COMPONENT, uid);
}

void IcsCalendarFile::appendEvents(Date from, Date to, const QSet<QString>& addresses, QList<CalendarEvent>& into) const
{
    const QList<icalcomponent*> events = components(m_root, ICAL_VEVENT_COMPONENT);
    // Overrides of single occurrences, by series and by the start they replace.
    QHash<QString, QSet<qint64>> replaced;
    for (icalcomponent* component : events) {
        if (!isOverride(component))
            continue;
        icalproperty* recurrenceID = icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY);
        if (const auto original = propertyInstant(component, recurrenceID))
            replaced[fromC(icalcomponent_get_uid(component))].insert(key(*original));
        const EventBase base = eventBase(component, m_source, addresses);
        if (overlaps(base.event, from, to))
            into.append(base.event);
    }
    for (icalcomponent* component : events) {
        if (isOverride(component))
            continue;
        const EventBase base = eventBase(component, m_source, addresses);
        if (!repeats(component)) {
            if (overlaps(base.event, from, to))
                into.append(base.event);
            continue;
        }
        const QSet<qint64> skipped = replaced.value(base.event.id);
        for (Date start : repeatStarts(component, from, to, base.length)) {
            if (skipped.contains(key(start)))
                continue;
            CalendarEvent occurrence = base.event;
            occurrence.startDate = start;
            occurrence.endDate = start.addingSeconds(base.length);
            if (overlaps(occurrence, from, to))
                into.append(occurrence);
        }
    }
}

std::optional<CalendarItem> IcsCalendarFile::item(const QString& uid, const QSet<QString>& addresses) const
{
    if (icalcomponent* event = firstMaster(m_root, ICAL_VEVENT_COMPONENT, uid))
        return CalendarItem(eventBase(event, m_source, addresses).event);
    if (icalcomponent* todo = firstMaster(m_root, ICAL_VTODO_COMPONENT, uid))
        return CalendarItem(reminderOf(todo, m_source));
    return std::nullopt;
}

void IcsCalendarFile::appendIncompleteReminders(QList<CalendarReminder>& into) const
{
    for (icalcomponent* todo : components(m_root, ICAL_VTODO_COMPONENT)) {
        if (isOverride(todo))
            continue;
        CalendarReminder reminder = reminderOf(todo, m_source);
        if (!reminder.isCompleted)
            into.append(reminder);
    }
}

bool IcsCalendarFile::setInvitationStatus(const QString& uid, std::optional<Date> occurrenceStart, ParticipantStatus status,
                                          const QSet<QString>& addresses, QString& error)
{
    // An occurrence with its own override is answered there; any other occurrence answers
    // the series, overrides included.
    QList<icalcomponent*> targets;
    const QByteArray wanted = uid.toUtf8();
    icalcomponent* master = nullptr;
    for (icalcomponent* component : components(m_root, ICAL_VEVENT_COMPONENT)) {
        const char* componentUid = icalcomponent_get_uid(component);
        if (!componentUid || wanted != componentUid)
            continue;
        if (!isOverride(component)) {
            master = master ? master : component;
            continue;
        }
        icalproperty* start = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
        const auto overrideStart = propertyInstant(component, start);
        if (occurrenceStart && overrideStart && key(*overrideStart) == key(*occurrenceStart)) {
            targets = {component};
            master = nullptr;
            break;
        }
        targets.append(component);
    }
    if (master)
        targets.prepend(master);
    else if (targets.size() != 1)
        targets.clear();
    if (targets.isEmpty()) {
        error = QStringLiteral("The event is no longer in its calendar.");
        return false;
    }
    bool answered = false;
    for (icalcomponent* component : targets) {
        for (icalproperty* attendee = icalcomponent_get_first_property(component, ICAL_ATTENDEE_PROPERTY); attendee;
             attendee = icalcomponent_get_next_property(component, ICAL_ATTENDEE_PROPERTY)) {
            const QString address = normalizedCalendarAddress(fromC(icalproperty_get_value_as_string(attendee)));
            if (!addresses.contains(address))
                continue;
            icalproperty_set_parameter(attendee, icalparameter_new_partstat(icalStatus(status)));
            if (icalproperty_get_first_parameter(attendee, ICAL_RSVP_PARAMETER))
                icalproperty_set_parameter(attendee, icalparameter_new_rsvp(ICAL_RSVP_FALSE));
            answered = true;
            break;
        }
    }
    if (!answered)
        error = QStringLiteral("You are not among the event's attendees.");
    return answered;
}

bool IcsCalendarFile::saveReminder(const CalendarReminder& reminder, Date now, QString& error)
{
    icalcomponent* todo = firstMaster(m_root, ICAL_VTODO_COMPONENT, reminder.id);
    if (!todo) {
        error = QStringLiteral("The reminder is no longer in its list.");
        return false;
    }
    const bool wasCompleted = icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED
        || icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
    if (reminder.isCompleted != wasCompleted) {
        removeProperties(todo, ICAL_COMPLETED_PROPERTY);
        removeProperties(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
        icalcomponent_set_status(todo, reminder.isCompleted ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION);
        if (reminder.isCompleted) {
            icalcomponent_add_property(todo, icalproperty_new_completed(utcTime(now)));
            icalcomponent_add_property(todo, icalproperty_new_percentcomplete(100));
        }
    }

    icalproperty* storedDue = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
    const std::optional<DueDateComponents> stored = storedDue ? std::optional(dueComponents(todo, storedDue)) : std::nullopt;
    if (stored != reminder.dueDateComponents) {
        removeProperties(todo, ICAL_DUE_PROPERTY);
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
                    includeTimeZone(m_root, tzid);
                }
            }
            icalcomponent_add_property(todo, property);
        }
    }

    // Alarms: the stored ones still listed stay untouched; new ones are added as absolute
    // display alarms.
    QSet<int> kept;
    for (const ReminderAlarm& alarm : reminder.alarms) {
        if (alarm.storeIndex >= 0)
            kept.insert(alarm.storeIndex);
    }
    const QList<icalcomponent*> alarms = components(todo, ICAL_VALARM_COMPONENT);
    for (int i = 0; i < alarms.size(); ++i) {
        if (!kept.contains(i)) {
            icalcomponent_remove_component(todo, alarms[i]);
            icalcomponent_free(alarms[i]);
        }
    }
    for (const ReminderAlarm& alarm : reminder.alarms) {
        if (alarm.storeIndex >= 0 || !alarm.absoluteDate)
            continue;
        icalcomponent* added = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(added, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger{};
        trigger.time = utcTime(*alarm.absoluteDate);
        trigger.duration = icaldurationtype_null_duration();
        icalcomponent_add_property(added, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(added, icalproperty_new_description(reminder.title.value_or(QStringLiteral("Reminder")).toUtf8().constData()));
        icalcomponent_add_component(todo, added);
    }
    return true;
}

QByteArray IcsCalendarFile::text() const
{
    char* text = icalcomponent_as_ical_string_r(m_root);
    QByteArray result(text);
    free(text);
    // Lines start with the name (libical folds with a leading space), so the prefix only
    // ever stands at the start of a line.
    const QByteArray prefix(keptPrefix);
    if (result.startsWith(prefix))
        result.remove(0, prefix.size());
    return result.replace("\n" + prefix, "\n");
}
