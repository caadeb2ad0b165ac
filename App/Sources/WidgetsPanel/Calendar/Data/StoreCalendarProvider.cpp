#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"

#include "Concurrency/HandOff.h"
#include "Concurrency/WaitAtMost.h"
#include "Logging/Log.h"
#include "Session/ProgramEnd.h"
#include "Workspace/DesktopDefaultApplication.h"
#include "Workspace/Workspace.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QLoggingCategory& logCategory()
{
    return Log::category(QStringLiteral("CalendarWidgets"));
}

// A calendar without a colour of its own is drawn in the system blue; a list without one
// in the system orange.
const QColor& defaultEventColor()
{
    static const QColor color(0x00, 0x7A, 0xFF);
    return color;
}

const QColor& defaultReminderColor()
{
    static const QColor color(0xFF, 0x95, 0x00);
    return color;
}

QColor colorOf(const std::optional<CalendarSource>& source, const QColor& fallback)
{
    if (!source || !source->color)
        return fallback;
    return QColor::fromRgbF(float(source->color->red), float(source->color->green), float(source->color->blue));
}

CalendarAccess accessFrom(CalendarAuthorization status)
{
    switch (status) {
    case CalendarAuthorization::notDetermined:
        return CalendarAccess::unknown;
    case CalendarAuthorization::fullAccess:
        return CalendarAccess::granted;
    case CalendarAuthorization::restricted:
    case CalendarAuthorization::denied:
    case CalendarAuthorization::writeOnly:
        return CalendarAccess::denied;
    }
    return CalendarAccess::denied;
}

// The moment a reminder's due date stands for: in its own zone when it names one, else in
// the calendar's; midnight when it has no time.
std::optional<Date> dueDate(const DueDateComponents& due, const SystemCalendar& calendar)
{
    const QDate day(due.year, due.month, due.day);
    const int hour = due.hour.value_or(0);
    const int minute = due.hour ? due.minute.value_or(0) : 0;
    if (due.timeZone) {
        const QTimeZone named(due.timeZone->toUtf8());
        if (named.isValid())
            return FixedSystemCalendar(named, calendar.locale()).dateAt(day, hour, minute);
    }
    return calendar.dateAt(day, hour, minute);
}

}

QList<DueReminder> dueReminders(const QList<CalendarReminder>& reminders, const SystemCalendar& calendar)
{
    QList<DueReminder> due;
    for (const CalendarReminder& reminder : reminders) {
        if (!reminder.dueDateComponents)
            continue;
        const std::optional<Date> when = dueDate(*reminder.dueDateComponents, calendar);
        if (!when)
            continue;
        due.append({ reminder.id, reminder.title.value_or(QString()), *when, reminder.dueDateComponents->hour.has_value(),
                     colorOf(reminder.list, defaultReminderColor()) });
    }
    std::stable_sort(due.begin(), due.end(), [](const DueReminder& a, const DueReminder& b) { return a.due < b.due; });
    return due;
}

StoreCalendarProvider::StoreCalendarProvider(std::unique_ptr<CalendarStore> store, const WidgetTime& time, QObject* parent)
    : CalendarProvider(parent), m_store(std::move(store)), m_time(time)
{
}

StoreCalendarProvider::~StoreCalendarProvider() = default;

void StoreCalendarProvider::start()
{
    const CalendarAuthorization status = m_store->authorizationStatus(CalendarEntity::events);
    if (status == CalendarAuthorization::notDetermined) {
        requestAccess(CalendarEntity::events);
        return;
    }
    setAccess(accessFrom(status));
    if (m_access == CalendarAccess::granted) {
        observeChanges();
        refresh();
    }
}

void StoreCalendarProvider::startReminders()
{
    if (m_remindersStarted) {
        refreshReminders();
        return;
    }
    m_remindersStarted = true;
    const CalendarAuthorization status = m_store->authorizationStatus(CalendarEntity::reminders);
    if (status == CalendarAuthorization::notDetermined) {
        requestAccess(CalendarEntity::reminders);
        return;
    }
    setReminderAccess(accessFrom(status));
    if (m_reminderAccess == CalendarAccess::granted) {
        observeChanges();
        refreshReminders();
    }
}

void StoreCalendarProvider::requestAccess(CalendarEntity entity)
{
    // While the question is open the access stays unknown; an error counts as a refusal.
    handOff(m_store->requestFullAccess(entity), this, [this, entity](const CalendarStoreResult& result) {
        const CalendarAccess answer = result.succeeded ? CalendarAccess::granted : CalendarAccess::denied;
        if (entity == CalendarEntity::events) {
            setAccess(answer);
            if (answer == CalendarAccess::granted) {
                observeChanges();
                refresh();
            }
        } else {
            setReminderAccess(answer);
            if (answer == CalendarAccess::granted) {
                observeChanges();
                refreshReminders();
            }
        }
    });
}

void StoreCalendarProvider::refresh()
{
    ++m_revision;
    emit revisionChanged();
    if (m_remindersStarted)
        refreshReminders();
    if (m_access != CalendarAccess::granted
        && m_store->authorizationStatus(CalendarEntity::events) == CalendarAuthorization::fullAccess) {
        setAccess(CalendarAccess::granted);
        observeChanges();
    }
    if (m_access == CalendarAccess::granted)
        reloadEvents();
}

void StoreCalendarProvider::readAhead()
{
    m_store->loadAhead();
}

bool StoreCalendarProvider::hasReadCalendars() const
{
    const bool remindersPending = m_remindersStarted && m_reminderAccess == CalendarAccess::granted && !m_remindersRead;
    return m_eventsRead && !remindersPending;
}

void StoreCalendarProvider::setRead(bool& read, bool value)
{
    if (read == value)
        return;
    const bool before = hasReadCalendars();
    read = value;
    if (hasReadCalendars() != before)
        emit readCalendarsChanged();
}

void StoreCalendarProvider::reloadEvents()
{
    const SystemCalendar& calendar = m_time.calendar();
    const Date now = m_time.now();
    const Date windowEnd = calendar.startOfDay(now).addingSeconds(windowSeconds);
    QList<UpcomingEvent> next;
    for (const UpcomingEvent& event : upcoming(m_store->loadedEvents(now, windowEnd))) {
        if (event.end > now)
            next.append(event);
    }
    sortForDisplay(next);
    if (next.size() > eventLimit)
        next.resize(eventLimit);
    setEvents(std::move(next));
    setRead(m_eventsRead, m_store->hasLoadedEvents());
}

void StoreCalendarProvider::refreshReminders()
{
    if (m_reminderAccess != CalendarAccess::granted
        && m_store->authorizationStatus(CalendarEntity::reminders) == CalendarAuthorization::fullAccess) {
        setReminderAccess(CalendarAccess::granted);
        observeChanges();
    }
    if (m_reminderAccess != CalendarAccess::granted)
        return;
    const int generation = ++m_reminderGeneration;
    handOff(m_store->incompleteReminders(), this, [this, generation](const QList<CalendarReminder>& fetched) {
        if (generation != m_reminderGeneration)
            return; // a newer fetch or a completion came meanwhile
        setReminders(dueReminders(fetched, m_time.calendar()));
        setRead(m_remindersRead, true);
    });
}

void StoreCalendarProvider::observeChanges()
{
    if (m_observing)
        return;
    m_observing = true;
    connect(m_store.get(), &CalendarStore::changed, this, &StoreCalendarProvider::refresh);
}

QList<UpcomingEvent> StoreCalendarProvider::upcoming(const QList<CalendarEvent>& events) const
{
    QList<UpcomingEvent> result;
    result.reserve(events.size());
    for (const CalendarEvent& event : events) {
        if (!event.startDate || !event.endDate || !event.calendar)
            continue;
        const QString identifier = event.id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() : event.id;
        UpcomingEvent upcoming;
        upcoming.id = identifier + u'@' + shortestDecimalText(event.startDate->unixSeconds());
        upcoming.title = event.title.value_or(QString());
        upcoming.start = *event.startDate;
        upcoming.end = *event.endDate;
        upcoming.isAllDay = event.isAllDay;
        upcoming.color = colorOf(event.calendar, defaultEventColor());
        if (event.location && !event.location->isEmpty())
            upcoming.location = event.location;
        upcoming.calendarName = event.calendar->title;
        upcoming.laterOccurrencesLeftOut = event.laterOccurrencesLeftOut;
        upcoming.occurrenceCountUnchecked = event.occurrenceCountUnchecked;
        result.append(std::move(upcoming));
    }
    return result;
}

QList<UpcomingEvent> StoreCalendarProvider::eventsOn(Date day, const SystemCalendar& calendar)
{
    if (m_access != CalendarAccess::granted)
        return {};
    const QDate date = calendar.dayOf(day);
    if (!date.isValid())
        return {};
    QList<UpcomingEvent> events = upcoming(m_store->loadedEvents(calendar.startOfDay(date), calendar.startOfDay(date.addDays(1))));
    sortForDisplay(events);
    return events;
}

QMap<Date, QList<QColor>> StoreCalendarProvider::eventColors(Date inMonthOf, const SystemCalendar& calendar)
{
    QMap<Date, QList<QColor>> colors;
    if (m_access != CalendarAccess::granted)
        return colors;
    const QDate day = calendar.dayOf(inMonthOf);
    if (!day.isValid())
        return colors;
    const QDate firstDay(day.year(), day.month(), 1);
    // The starts of the month's days and the month's end, each found in the calendar once:
    // an event's days are then found among them, however many events the month holds.
    std::vector<Date> dayStarts;
    for (QDate cursor = firstDay; cursor.isValid() && cursor <= firstDay.addMonths(1); cursor = cursor.addDays(1))
        dayStarts.push_back(calendar.startOfDay(cursor));
    if (dayStarts.size() < 2)
        return colors;
    const Date monthStart = dayStarts.front();
    const Date monthEnd = dayStarts.back();
    for (const CalendarEvent& event : m_store->loadedEvents(monthStart, monthEnd)) {
        if (!event.startDate || !event.endDate || !event.calendar)
            continue;
        const QColor color = colorOf(event.calendar, defaultEventColor());
        const Date limit = std::min(*event.endDate, monthEnd);
        // The day holding the later of the event's start and the month's start.
        auto dayStart = std::upper_bound(dayStarts.cbegin(), dayStarts.cend() - 1, std::max(*event.startDate, monthStart)) - 1;
        for (; dayStart != dayStarts.cend() - 1 && *dayStart < limit; ++dayStart) {
            QList<QColor>& dayColors = colors[*dayStart];
            if (dayColors.size() < 3 && !dayColors.contains(color))
                dayColors.append(color);
        }
    }
    return colors;
}

QList<DueReminder> StoreCalendarProvider::remindersOn(Date date, const SystemCalendar& calendar) const
{
    const QDate day = calendar.dayOf(date);
    if (!day.isValid())
        return {};
    const Date start = calendar.startOfDay(day);
    const Date end = calendar.startOfDay(day.addDays(1));
    const bool isToday = day == calendar.dayOf(m_time.now());
    QList<DueReminder> due;
    for (const DueReminder& reminder : m_reminders) {
        if ((isToday || reminder.due >= start) && reminder.due < end)
            due.append(reminder);
    }
    return due;
}

QList<DueReminder> StoreCalendarProvider::remindersDueToday() const
{
    const Date tomorrow = m_time.calendar().startOfNextDay(m_time.now());
    QList<DueReminder> due;
    for (const DueReminder& reminder : m_reminders) {
        if (reminder.due < tomorrow)
            due.append(reminder);
    }
    return due;
}

void StoreCalendarProvider::complete(const QString& reminderID)
{
    if (m_completing.contains(reminderID))
        return;
    m_completing.insert(reminderID);
    m_inPause.insert(reminderID);
    emit completingReminderIDsChanged();
    QTimer::singleShot(completionDelayMs, this, [this, reminderID] {
        if (m_inPause.remove(reminderID)) // else saved already by saveCompletionsNow()
            saveOnceRead(reminderID, m_store->calendarItem(reminderID));
    });
}

void StoreCalendarProvider::saveOnceRead(const QString& reminderID, const QFuture<std::optional<CalendarItem>>& item)
{
    // Tracked until its write is asked: an end before the read comes back asks it then.
    m_reads.insert(reminderID, item);
    handOff(item, this, [this, reminderID](const std::optional<CalendarItem>& read) {
        if (m_reads.remove(reminderID)) // else saved already by saveCompletionsNow()
            saveCompleted(reminderID, read);
    });
}

void StoreCalendarProvider::saveCompleted(const QString& reminderID, const std::optional<CalendarItem>& item)
{
    const auto* stored = item ? std::get_if<CalendarReminder>(&*item) : nullptr;
    if (!stored) {
        // Gone from the store, or not a reminder: nothing to save, but it leaves.
        drop(reminderID);
        return;
    }
    CalendarReminder completed = *stored;
    completed.isCompleted = true;
    // A fetch already under way may still see it incomplete: its list is not applied.
    // The store runs later fetches after the write.
    ++m_reminderGeneration;
    const QFuture<CalendarStoreResult> write = m_store->saveReminder(completed);
    m_writes.removeIf([](const QFuture<CalendarStoreResult>& done) { return done.isFinished(); });
    m_writes.append(write);
    handOff(write, this, [this, reminderID](const CalendarStoreResult& result) {
        if (result.succeeded) {
            drop(reminderID);
            return;
        }
        // Still incomplete in the store: it stays listed, ready to be tapped again.
        qCWarning(logCategory()) << "a reminder could not be saved as completed:" << result.error;
        m_completing.remove(reminderID);
        emit completingReminderIDsChanged();
    });
}

void StoreCalendarProvider::saveCompletionsNow()
{
    const QDeadlineTimer deadline = ProgramEnd::stepsDeadline(std::chrono::milliseconds(finalSaveLimitMs));
    for (const QString& reminderID : std::exchange(m_inPause, {}))
        saveOnceRead(reminderID, m_store->calendarItem(reminderID));
    // Every read under way, those whose pause ended just before included, is waited for and
    // its write asked here. One unanswered in time goes on as after its pause, should the
    // program go on.
    for (const auto& [reminderID, item] : QHash(m_reads).asKeyValueRange()) {
        if (!waitAtMost(item, deadline))
            break;
        m_reads.remove(reminderID);
        if (item.isCanceled() || item.resultCount() == 0)
            continue; // the store stopped: nothing to write with
        saveCompleted(reminderID, item.result());
    }
    // A write that misses this deadline is not waited for again: the quit saves twice (the
    // widget store's end, then the program's), and the bound holds for both together.
    for (const QFuture<CalendarStoreResult>& write : std::exchange(m_writes, {}))
        if (!waitAtMost(write, deadline))
            return;
}

void StoreCalendarProvider::drop(const QString& reminderID)
{
    QList<DueReminder> remaining = m_reminders;
    remaining.removeIf([&](const DueReminder& reminder) { return reminder.id == reminderID; });
    m_completing.remove(reminderID);
    setReminders(std::move(remaining));
    emit completingReminderIDsChanged();
}

namespace {

const QString calendarPrivacyLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars");
const QString remindersPrivacyLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Reminders");

}

void StoreCalendarProvider::openPrivacySettings()
{
    Workspace::shared().openURL(QUrl(calendarPrivacyLink));
}

bool StoreCalendarProvider::canOpenPrivacySettings() const
{
    return Workspace::shared().canOpenSettings(QUrl(calendarPrivacyLink));
}

void StoreCalendarProvider::openRemindersPrivacySettings()
{
    Workspace::shared().openURL(QUrl(remindersPrivacyLink));
}

bool StoreCalendarProvider::canOpenRemindersPrivacySettings() const
{
    return Workspace::shared().canOpenSettings(QUrl(remindersPrivacyLink));
}

namespace {

const QString calendarFileType = QStringLiteral("text/calendar");

// A bundle that is there but opens nothing (no launcher takes it) gives way to the default
// application, so a click opens something wherever anything can open calendars.
bool openCalendarBundleOrDefault(const QString& bundleID)
{
    if (const auto app = Workspace::shared().appURL(bundleID); app && Workspace::shared().openURL(*app))
        return true;
    return DesktopDefaultApplication::launch(calendarFileType);
}

}

bool StoreCalendarProvider::canOpenCalendarApp() const
{
    return Workspace::shared().appURL(QStringLiteral("com.apple.iCal")) || DesktopDefaultApplication::forType(calendarFileType);
}

bool StoreCalendarProvider::openCalendarApp()
{
    return openCalendarBundleOrDefault(QStringLiteral("com.apple.iCal"));
}

bool StoreCalendarProvider::openRemindersApp()
{
    return openCalendarBundleOrDefault(QStringLiteral("com.apple.reminders"));
}

QStringList StoreCalendarProvider::completingReminderIDList() const
{
    QStringList ids(m_completing.cbegin(), m_completing.cend());
    ids.sort();
    return ids;
}

void StoreCalendarProvider::setAccess(CalendarAccess access)
{
    // Once granted, access stays granted for the life of the process.
    if (m_access == access || m_access == CalendarAccess::granted)
        return;
    m_access = access;
    emit accessChanged();
}

void StoreCalendarProvider::setReminderAccess(CalendarAccess access)
{
    if (m_reminderAccess == access || m_reminderAccess == CalendarAccess::granted)
        return;
    m_reminderAccess = access;
    emit reminderAccessChanged();
}

void StoreCalendarProvider::setEvents(QList<UpcomingEvent> events)
{
    if (m_events == events)
        return;
    m_events = std::move(events);
    emit eventsChanged();
}

void StoreCalendarProvider::setReminders(QList<DueReminder> reminders)
{
    if (m_reminders == reminders)
        return;
    m_reminders = std::move(reminders);
    emit remindersChanged();
}
