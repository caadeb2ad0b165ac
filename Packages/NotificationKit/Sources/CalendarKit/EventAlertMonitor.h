#pragma once

#include "CalendarKit/EventAlertSchedule.h"
#include "CalendarStore/CalendarStore.h"
#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class Clock;

// Raises the program's own alerts shortly before calendar events start. It keeps one
// one-shot timer per event (a repeating event counts once: the timer is for its next
// occurrence) starting within the next two hours plus the lead time; a timer only
// triggers a refresh, which raises the alert after checking the event is still wanted.
// Refreshes also come every 60 s, on calendar changes and on wake. Each occurrence is
// alerted at most once (its alert id is remembered until a day after its start); the
// occurrences of one event due together give one alert, and one event alerts at most
// once a minute (EventAlertSchedule). Runs on the GUI thread; the only part of the
// calendar that works while the panel is closed.
class EventAlertMonitor : public QObject {
    Q_OBJECT
public:
    using StoreFactory = std::function<std::unique_ptr<CalendarStore>()>;

    EventAlertMonitor(StoreFactory makeStore, const Clock& clock, QObject* parent = nullptr);
    ~EventAlertMonitor() override;

    std::function<void(const NotificationItem&)> onAlert;
    std::function<int()> leadMinutes = [] { return 5; };
    std::function<bool()> isEnabled = [] { return true; };

    // Begins (or restarts) watching and refreshes at once.
    void start();
    // Ends all watching and drops every pending event timer.
    void stop();
    // Recomputes the timers and raises the alerts that are due.
    void refresh();

    static NotificationItem item(const QString& id, const CalendarEvent& event, Date now);
    // "Starts in 5 min", or "Starting now" below one minute.
    static QString startsText(Date start, Date now);

    static constexpr int refreshIntervalMs = 60 * 1000;
    static constexpr double window = 7200; // seconds ahead, plus the lead

    // What tests look at: the pending timers' alert ids and fire dates.
    QHash<QString, Date> pendingFireDates() const;
    bool hasStore() const { return m_store != nullptr; }

signals:
    // A refresh has finished (with or without alerts).
    void refreshed();

private:
    struct Pending {
        Date fireDate;
        std::shared_ptr<QTimer> timer;
    };

    QCoro::Task<> refreshNow();
    void cancelTimers();
    void fire(const QString& id, const CalendarEvent& event);
    void replaceStore();

    StoreFactory m_makeStore;
    const Clock& m_clock;
    std::unique_ptr<CalendarStore> m_store;
    bool m_storeHadAccess = false;
    QHash<QString, Pending> m_timers;
    QSet<QString> m_alerted;
    QHash<QString, SeriesAlertState> m_series; // by EventAlertSchedule::Due::series
    QTimer m_refreshTimer;
    QList<QMetaObject::Connection> m_observers;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
};
