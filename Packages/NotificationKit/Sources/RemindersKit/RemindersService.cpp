/*
 * Reads and changes the reminder behind a notification through the calendar store, as coroutines
 * that wait on the store's futures. Both details and save go through reminder(), which tries the
 * remembered id first and matches among the incomplete reminders otherwise. Completing and
 * snoozing differ only in the edit they hand to save. The cached access state gates both paths, so
 * nothing is looked up until access is granted, and it is read again when the store reports a
 * change and after a request.
 */
#include "RemindersKit/RemindersService.h"

#include "CalendarStore/CalendarChangeUnderWay.h"
#include "Clock/CalendarMath.h"
#include "Clock/Clock.h"
#include "Logging/Log.h"

#include <qcoro/qcorofuture.h>

namespace {

const QLoggingCategory& remindersServiceLog()
{
    return Log::category(QStringLiteral("Reminders"));
}

// Not owned here: whoever sets it must keep it alive until it is replaced or set back to nullptr.
RemindersService* remindersServiceReplacement = nullptr;

}

RemindersService::RemindersService(std::unique_ptr<CalendarStore> store, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_clock(clock)
    , m_access(accessFrom(m_store->authorizationStatus(CalendarEntity::reminders)))
{
    // The cached access would go stale if the user changed the permission while the program runs.
    connect(m_store.get(), &CalendarStore::changed, this, &RemindersService::readAccess);
}

RemindersService::~RemindersService() = default;

RemindersService& RemindersService::shared()
{
    if (remindersServiceReplacement)
        return *remindersServiceReplacement;
    // Made on first use and never deleted, so its destructor does not run at program exit.
    static RemindersService* made = new RemindersService(CalendarStore::make(), Clock::system());
    return *made;
}

void RemindersService::setShared(RemindersService* service)
{
    remindersServiceReplacement = service;
}

RemindersService::Access RemindersService::accessFrom(CalendarAuthorization authorization)
{
    switch (authorization) {
    case CalendarAuthorization::notDetermined: return Access::notDetermined;
    case CalendarAuthorization::fullAccess: return Access::granted;
    // Whatever has been decided but is less than full access counts as denied.
    default: return Access::denied;
    }
}

void RemindersService::readAccess()
{
    const Access current = accessFrom(m_store->authorizationStatus(CalendarEntity::reminders));
    // The store's signal can come without a change of permission; listeners hear only of a real
    // one.
    if (current == m_access)
        return;
    m_access = current;
    emit accessChanged();
}

QCoro::Task<bool> RemindersService::requestAccess()
{
    if (m_access == Access::notDetermined) {
        QFuture<CalendarStoreResult> request = m_store->requestFullAccess(CalendarEntity::reminders);
        const CalendarStoreResult answer = co_await request;
        if (!answer.error.isEmpty())
            qCCritical(remindersServiceLog()) << "reminders access request failed:" << answer.error;
    }
    // The result comes from the store's status, not from the answer to the request, so a failed
    // request still reports the access that really holds.
    readAccess();
    co_return m_access == Access::granted;
}

// The item is taken by value because the coroutine suspends, and a reference could outlive the
// caller's object.
QCoro::Task<std::optional<CalendarReminder>> RemindersService::reminder(NotificationItem item)
{
    // A completed reminder is no longer in the incomplete list, so only this remembered id can
    // find it again. The iterator is used up before the first wait, since another lookup may
    // insert into the hash meanwhile.
    if (const auto cached = m_matched.constFind(item.id()); cached != m_matched.constEnd()) {
        QFuture<std::optional<CalendarItem>> lookup = m_store->calendarItem(*cached);
        const std::optional<CalendarItem> found = co_await lookup;
        // An id that leads to nothing or to another kind of item falls through to a new match,
        // which then overwrites the entry.
        if (found && std::holds_alternative<CalendarReminder>(*found))
            co_return std::get<CalendarReminder>(*found);
    }
    QFuture<QList<CalendarReminder>> fetch = m_store->incompleteReminders();
    const QList<CalendarReminder> reminders = co_await fetch;
    QList<ReminderCandidate> candidates;
    candidates.reserve(reminders.size());
    for (const CalendarReminder& reminder : reminders) {
        const auto due = reminder.dueDateComponents ? reminder.dueDateComponents->date() : std::nullopt;
        candidates.append({reminder.id, reminder.externalID, reminder.title.value_or(QString()), due});
    }
    const auto match = ReminderMatcher::bestMatch(item.reminderLink(), item.title(), item.timestamp(), candidates);
    if (!match) {
        qCInfo(remindersServiceLog()) << "no reminder matched a Reminders notification";
        co_return std::nullopt;
    }
    m_matched.insert(item.id(), match->id);
    // The match carries only the fields used for matching, so the full reminder is taken from the
    // fetched list by id.
    for (const CalendarReminder& reminder : reminders) {
        if (reminder.id == match->id)
            co_return reminder;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<ReminderDetails>> RemindersService::details(NotificationItem item)
{
    if (!item.isReminder() || m_access != Access::granted)
        co_return std::nullopt;
    const std::optional<CalendarReminder> found = co_await reminder(item);
    if (!found)
        co_return std::nullopt;
    co_return detailsOf(*found);
}

QCoro::Task<RemindersService::Result> RemindersService::save(NotificationItem item, std::function<void(CalendarReminder&)> change)
{
    if (m_access != Access::granted)
        co_return Result{std::nullopt, ReminderError::notAuthorized, {}};
    // From the click until the store has the write: an end meanwhile lets the lookup finish.
    CalendarChangeUnderWay underWay;
    std::optional<CalendarReminder> found = co_await reminder(item);
    if (!found)
        co_return Result{std::nullopt, ReminderError::notFound, {}};
    // The edit works on this coroutine's own copy; the store learns of it only through the save
    // below.
    change(*found);
    QFuture<CalendarStoreResult> write = m_store->saveReminder(*found);
    // Must follow saveReminder: only from here on does the store have the write, and the rest is
    // waiting for its answer.
    underWay.handedOver();
    const CalendarStoreResult written = co_await write;
    if (!written.succeeded)
        co_return Result{std::nullopt, ReminderError::saveFailed, written.error};
    // Built from the edited copy, without reading the reminder back from the store.
    co_return Result{detailsOf(*found), std::nullopt, {}};
}

QCoro::Task<RemindersService::Result> RemindersService::setCompleted(bool completed, NotificationItem item)
{
    Result result = co_await save(item, [completed](CalendarReminder& reminder) { reminder.isCompleted = completed; });
    co_return result;
}

QCoro::Task<RemindersService::Result> RemindersService::snooze(NotificationItem item, Date until)
{
    Result result = co_await save(item, [until](CalendarReminder& reminder) {
        const QTimeZone zone = CalendarMath::userZone();
        // The components hold whole minutes in the user's zone: for 14:30:45 they say 14:30, while
        // the alarm below keeps the exact moment.
        const QDateTime local = until.toQDateTime().toTimeZone(zone);
        reminder.dueDateComponents = DueDateComponents{local.date().year(), local.date().month(), local.date().day(),
                                                       local.time().hour(), local.time().minute(), QString::fromUtf8(zone.id())};
        // Old time alarms go first, or the reminder would still ring at its former time as well.
        reminder.alarms.removeIf([](const ReminderAlarm& alarm) { return !alarm.isLocationBased; });
        reminder.alarms.append(ReminderAlarm{until, false, -1});
    });
    co_return result;
}

ReminderDetails RemindersService::detailsOf(const CalendarReminder& reminder)
{
    ReminderDetails details;
    details.id = reminder.id;
    details.title = reminder.title.value_or(QString());
    details.listName = reminder.list ? reminder.list->title : QString();
    if (reminder.list && reminder.list->color) {
        const auto& color = *reminder.list->color;
        details.listColor = ReminderDetails::ListColor{color.red, color.green, color.blue};
    }
    if (reminder.dueDateComponents) {
        details.dueDate = reminder.dueDateComponents->date();
        // Components without an hour mean a day-only date, which isOverdue judges by the whole
        // day.
        details.hasDueTime = reminder.dueDateComponents->hour.has_value();
    }
    details.priority = ReminderDetails::priorityFromStoreValue(reminder.priority);
    // Notes made only of spaces stay absent, so the card need not test for blank text.
    if (reminder.notes && !reminder.notes->trimmed().isEmpty())
        details.notes = reminder.notes->trimmed();
    details.url = reminder.url;
    details.isCompleted = reminder.isCompleted;
    return details;
}
