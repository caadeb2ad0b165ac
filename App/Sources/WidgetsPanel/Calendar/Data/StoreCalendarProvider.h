#pragma once

#include "CalendarStore/CalendarStore.h"
#include "WidgetsPanel/Calendar/Data/CalendarItems.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <memory>

class WidgetTime;

// The widgets' one reader of calendars and reminders, over a calendar store of its own:
// the next events until the end of tomorrow (for the calendar card), every incomplete
// reminder with a due date, the events and colours of any day or month (for the detail
// panels and the pomodoro timer, queried at each redraw from the store's loaded calendars),
// completing a reminder, and the Calendar and Reminders shortcuts. Made at launch without
// asking the store anything; the widget store starts and refreshes it, and afterwards it
// follows the store's changes by itself. GUI thread only; the reminder fetch finishes on
// the store's worker and is handed back here.
class StoreCalendarProvider final : public CalendarProvider {
    Q_OBJECT
    Q_PROPERTY(QString access READ accessName NOTIFY accessChanged)
    Q_PROPERTY(QString reminderAccess READ reminderAccessName NOTIFY reminderAccessChanged)
    Q_PROPERTY(double revision READ revisionValue NOTIFY revisionChanged)
    Q_PROPERTY(QStringList completingReminderIDs READ completingReminderIDList NOTIFY completingReminderIDsChanged)
    Q_PROPERTY(bool canOpenCalendarApp READ canOpenCalendarApp CONSTANT)

public:
    // How long a tapped reminder shows as completing before it is saved.
    static constexpr int completionDelayMs = 900;
    // How long saveCompletionsNow() waits for the store at most.
    static constexpr int finalSaveLimitMs = 1000;
    // The card's events end this long after the start of today (fixed seconds).
    static constexpr double windowSeconds = 172800;
    static constexpr int eventLimit = 4;

    StoreCalendarProvider(std::unique_ptr<CalendarStore> store, const WidgetTime& time, QObject* parent = nullptr);
    ~StoreCalendarProvider() override;

    void start() override;
    void startReminders() override;
    void refresh() override;
    void readAhead() override;
    bool isEventAccessDecided() const override { return m_access != CalendarAccess::unknown; }
    CalendarAccess access() const override { return m_access; }
    QList<UpcomingEvent> eventsOn(Date day, const SystemCalendar& calendar) override;

    CalendarAccess reminderAccess() const { return m_reminderAccess; }
    const QList<UpcomingEvent>& events() const { return m_events; }
    const QList<DueReminder>& reminders() const { return m_reminders; }
    const QSet<QString>& completingReminderIDs() const { return m_completing; }
    qint64 revision() const { return m_revision; }
    // Whether what the card lists has been read: the store's first read of the calendars has
    // ended, and so has the first reminder fetch once reminders are started with access. Until
    // then an empty list says nothing about the day.
    bool hasReadCalendars() const;
    // Whether the store's first read of the calendars has ended: until then a day or month
    // queried shows nothing, whatever it holds.
    bool hasReadEvents() const { return m_store->hasLoadedEvents(); }
    CalendarStore& store() { return *m_store; }
    const WidgetTime& time() const { return m_time; }

    // The distinct calendar colours (at most 3) of the events on each day of the month of
    // `date`, keyed by the start of the day; days without events have no key.
    QMap<Date, QList<QColor>> eventColors(Date inMonthOf, const SystemCalendar& calendar);
    // The cached reminders due on the day of `date`; for today also every overdue one.
    QList<DueReminder> remindersOn(Date date, const SystemCalendar& calendar) const;
    // The cached reminders due before the start of tomorrow, overdue ones included.
    QList<DueReminder> remindersDueToday() const;

    // Marks the reminder completing and, 0.9 s later, saves it completed and drops it; a
    // second call while it completes does nothing.
    Q_INVOKABLE void complete(const QString& reminderID);
    // Saves at once the reminders still in their completing pause or being read for their
    // write, and waits, without the event loop and at most finalSaveLimitMs (less when the
    // program's end leaves less), for every completion being written: the program is ending. Each reminder leaves the list as its write is handed back.
    void saveCompletionsNow() override;
    void openPrivacySettings() override;
    bool canOpenPrivacySettings() const override;
    void openRemindersPrivacySettings() override;
    // Whether a settings panel here would open for the reminders' access.
    Q_INVOKABLE bool canOpenRemindersPrivacySettings() const;
    // Open Calendar and Open Reminders open the Calendar (Reminders) app's bundle where one
    // opens, else the desktop's default application for calendar files; whether there is
    // either (the links say so when not). Opening answers whether anything started.
    bool canOpenCalendarApp() const;
    Q_INVOKABLE bool openCalendarApp();
    Q_INVOKABLE bool openRemindersApp();

    // Raised by every reminder fetch and every saved completion.
    int reminderGeneration() const { return m_reminderGeneration; }

signals:
    void accessChanged();
    void eventsChanged();
    void reminderAccessChanged();
    void remindersChanged();
    void completingReminderIDsChanged();
    void revisionChanged();
    void readCalendarsChanged();

private:
    QString accessName() const { return calendarAccessName(m_access); }
    QString reminderAccessName() const { return calendarAccessName(m_reminderAccess); }
    double revisionValue() const { return double(m_revision); }
    QStringList completingReminderIDList() const;

    void setAccess(CalendarAccess access);
    void setReminderAccess(CalendarAccess access);
    void setEvents(QList<UpcomingEvent> events);
    void setReminders(QList<DueReminder> reminders);
    void setRead(bool& read, bool value);
    void requestAccess(CalendarEntity entity);
    void observeChanges();
    void refreshReminders();
    void reloadEvents();
    void saveOnceRead(const QString& reminderID, const QFuture<std::optional<CalendarItem>>& item);
    void saveCompleted(const QString& reminderID, const std::optional<CalendarItem>& item);
    void drop(const QString& reminderID);
    // The store's occurrences as the widgets show them; events without a start, an end or
    // a calendar are left out.
    QList<UpcomingEvent> upcoming(const QList<CalendarEvent>& events) const;

    std::unique_ptr<CalendarStore> m_store;
    const WidgetTime& m_time;
    CalendarAccess m_access = CalendarAccess::unknown;
    QList<UpcomingEvent> m_events;
    CalendarAccess m_reminderAccess = CalendarAccess::unknown;
    QList<DueReminder> m_reminders;
    QSet<QString> m_completing;
    // Tapped reminders whose pause has not ended yet, those being read for their write, and
    // the completions being written.
    QSet<QString> m_inPause;
    QHash<QString, QFuture<std::optional<CalendarItem>>> m_reads;
    QList<QFuture<CalendarStoreResult>> m_writes;
    bool m_remindersStarted = false;
    bool m_eventsRead = false;
    bool m_remindersRead = false;
    qint64 m_revision = 0;
    bool m_observing = false;
    // Raised at each reminder fetch and each saved completion: only the newest fetch's
    // list is applied, so a late older one never brings a completed reminder back.
    int m_reminderGeneration = 0;
};

// The store's reminders as the widgets list them, sorted by due date: those without a due
// date, or whose due date forms no moment, are left out.
QList<DueReminder> dueReminders(const QList<CalendarReminder>& reminders, const SystemCalendar& calendar);
