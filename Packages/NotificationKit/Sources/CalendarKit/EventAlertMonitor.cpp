#include "CalendarKit/EventAlertMonitor.h"

#include "CalendarKit/EventAlertID.h"
#include "CalendarKit/EventAlertSchedule.h"
#include "Clock/Clock.h"
#include "Logging/Log.h"
#include "Power/SystemWake.h"

#include <QCoreApplication>
#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QLoggingCategory& eventAlertMonitorLog()
{
    return Log::category(QStringLiteral("EventAlerts"));
}

}

EventAlertMonitor::EventAlertMonitor(StoreFactory makeStore, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_makeStore(std::move(makeStore))
    , m_clock(clock)
{
    m_store = m_makeStore();
    m_storeHadAccess = m_store->authorizationStatus(CalendarEntity::events) == CalendarAuthorization::fullAccess;
    m_refreshTimer.setInterval(refreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &EventAlertMonitor::refresh);
}

EventAlertMonitor::~EventAlertMonitor() = default;

void EventAlertMonitor::start()
{
    stop();
    m_observers.append(connect(m_store.get(), &CalendarStore::changed, this, &EventAlertMonitor::refresh));
    m_observers.append(connect(&SystemWake::shared(), &SystemWake::didWake, this, &EventAlertMonitor::refresh));
    m_refreshTimer.start();
    refresh();
}

void EventAlertMonitor::stop()
{
    m_refreshTimer.stop();
    for (const auto& connection : std::as_const(m_observers))
        disconnect(connection);
    m_observers.clear();
    cancelTimers();
}

void EventAlertMonitor::cancelTimers()
{
    m_timers.clear();
}

QHash<QString, Date> EventAlertMonitor::pendingFireDates() const
{
    QHash<QString, Date> dates;
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it)
        dates.insert(it.key(), it->fireDate);
    return dates;
}

void EventAlertMonitor::refresh()
{
    // One refresh at a time; a request while one runs makes it run once more.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    refreshNow();
}

void EventAlertMonitor::replaceStore()
{
    // A store made before access was granted may see no events: start over with a new one.
    m_storeHadAccess = true;
    m_store = m_makeStore();
    start();
}

QCoro::Task<> EventAlertMonitor::refreshNow()
{
    QPointer<EventAlertMonitor> self(this);
    m_refreshing = true;
    do {
        m_refreshAgain = false;
        if (!isEnabled() || m_store->authorizationStatus(CalendarEntity::events) != CalendarAuthorization::fullAccess) {
            cancelTimers();
            continue;
        }
        if (!m_storeHadAccess) {
            m_refreshing = false;
            replaceStore();
            co_return;
        }
        const double lead = std::max(0, leadMinutes()) * 60.0;
        const Date queried = m_clock.now();
        QFuture<QList<CalendarEvent>> query = m_store->events(queried.addingSeconds(-60), queried.addingSeconds(window + lead));
        const QList<CalendarEvent> events = co_await query;
        if (!self)
            co_return;
        const Date now = m_clock.now();

        const EventAlertSchedule schedule = EventAlertSchedule::plan(events, now, lead, m_alerted, m_series);
        QHash<QString, Date> wanted;
        for (const EventAlertSchedule::Wake& wake : schedule.wakes)
            wanted.insert(wake.id, wake.fireDate);
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            if (wanted.contains(it.key()))
                ++it;
            else
                it = m_timers.erase(it);
        }
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const Date fireDate = it.value();
            const auto existing = m_timers.constFind(it.key());
            if (existing != m_timers.constEnd() && std::abs(existing->fireDate.secondsSince(fireDate)) < 1)
                continue;
            auto timer = std::make_shared<QTimer>();
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(std::chrono::milliseconds(qint64(std::ceil(std::max(0.0, fireDate.secondsSince(now)) * 1000))));
            connect(timer.get(), &QTimer::timeout, this, [this, id = it.key()] {
                // A fired timer is spent: drop it so the refresh can set a new one.
                m_timers.remove(id);
                refresh();
            });
            timer->start();
            m_timers.insert(it.key(), Pending{fireDate, std::move(timer)});
        }
        for (const EventAlertSchedule::Due& due : schedule.due) {
            m_timers.remove(due.id);
            SeriesAlertState& state = m_series[due.series];
            state.lastAlert = now;
            if (due.coveredThrough)
                state.coveredThrough = std::max(state.coveredThrough.value_or(*due.coveredThrough), *due.coveredThrough);
            fire(due.id, events[due.event]);
        }
        for (auto it = m_series.begin(); it != m_series.end();)
            it = EventAlertSchedule::matters(it.value(), now) ? std::next(it) : m_series.erase(it);
        const Date oldest = now.addingSeconds(-86400);
        m_alerted.removeIf([&](const QString& id) {
            const auto start = EventAlertID::startDate(id);
            return !start || *start <= oldest;
        });
    } while (m_refreshAgain);
    m_refreshing = false;
    emit refreshed();
}

void EventAlertMonitor::fire(const QString& id, const CalendarEvent& event)
{
    m_alerted.insert(id);
    if (!onAlert)
        return;
    qCInfo(eventAlertMonitorLog()) << "alert for an upcoming event";
    onAlert(item(id, event, m_clock.now()));
}

NotificationItem EventAlertMonitor::item(const QString& id, const CalendarEvent& event, Date now)
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.apple.iCal");
    fields.appName = QCoreApplication::translate("CalendarKit", "Calendar");
    fields.title = event.title && !event.title->isEmpty() ? *event.title : QCoreApplication::translate("CalendarKit", "New Event");
    fields.subtitle = startsText(event.startDate.value_or(now), now);
    fields.timestamp = now;
    fields.source = NotificationSource::accessibility;
    fields.replyCapability = ReplyCapability::openApp();
    return NotificationItem(std::move(fields));
}

QString EventAlertMonitor::startsText(Date start, Date now)
{
    const double minutes = std::round(start.secondsSince(now) / 60.0);
    if (minutes < 1)
        return QCoreApplication::translate("CalendarKit", "Starting now");
    return QCoreApplication::translate("CalendarKit", "Starts in %1 min").arg(qint64(minutes));
}
