#pragma once

#include "CalendarStore/CalendarStore.h"
#include "NotificationModels/NotificationItem.h"
#include "RemindersKit/ReminderDetails.h"
#include "RemindersKit/ReminderMatcher.h"

#include <QHash>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

class Clock;

// The reminder cards' gateway to the user's reminders: the reminders permission, the
// reminder behind a Reminders notification (remembered per notification, so a completed
// one is still found to reopen it), completing, reopening and snoozing it.
class RemindersService : public QObject {
    Q_OBJECT
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
public:
    enum class Access { notDetermined, granted, denied };
    Q_ENUM(Access)
    enum class ReminderError { notAuthorized, notFound, saveFailed };
    struct Result {
        std::optional<ReminderDetails> details;
        std::optional<ReminderError> error;
        QString message; // the store's own text when saving failed
    };

    RemindersService(std::unique_ptr<CalendarStore> store, const Clock& clock, QObject* parent = nullptr);
    ~RemindersService() override;

    static RemindersService& shared();
    static void setShared(RemindersService* service);

    Access access() const { return m_access; }
    CalendarStore& store() { return *m_store; }

    QCoro::Task<bool> requestAccess();
    QCoro::Task<std::optional<ReminderDetails>> details(NotificationItem item);
    QCoro::Task<Result> setCompleted(bool completed, NotificationItem item);
    // Due at `until` to the minute in the user's zone, the time alarms replaced by one at
    // `until`; location alarms stay.
    QCoro::Task<Result> snooze(NotificationItem item, Date until);

    static Access accessFrom(CalendarAuthorization authorization);
    static ReminderDetails detailsOf(const CalendarReminder& reminder);

signals:
    void accessChanged();

private:
    QCoro::Task<std::optional<CalendarReminder>> reminder(NotificationItem item);
    QCoro::Task<Result> save(NotificationItem item, std::function<void(CalendarReminder&)> change);
    void readAccess();

    std::unique_ptr<CalendarStore> m_store;
    const Clock& m_clock;
    Access m_access;
    QHash<QString, QString> m_matched; // notification id -> reminder id
};
