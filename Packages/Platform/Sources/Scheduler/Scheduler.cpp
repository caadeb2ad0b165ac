/*
 * Runs one-shot calls later, either on kernel timers or by hand from a script. The system
 * scheduler turns each request into its own timerfd object, whose expiry travels from the socket
 * notifier through the event loop to the action. The scripted one keeps requests in a list and
 * runs them when fireDue() or fireNext() is called. In both, the returned handle owns the right to
 * run: cancelling or destroying it before the action starts drops the call.
 */
#include "Scheduler/Scheduler.h"

#include "Logging/Log.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

#include <utility>

namespace {

const QLoggingCategory& schedulerLog()
{
    return Log::category(QStringLiteral("Scheduler"));
}

// Splits seconds into whole seconds and nanoseconds: 2.25 becomes 2 s and 250000000 ns. Negative
// input counts as zero, so a date before 1970 gives a time already past and fires at once.
timespec timespecOf(double seconds)
{
    seconds = std::max(seconds, 0.0);
    timespec value{};
    value.tv_sec = time_t(std::floor(seconds));
    value.tv_nsec = long((seconds - std::floor(seconds)) * 1e9);
    // A zero value would disarm the timer: the earliest time is one nanosecond.
    if (value.tv_sec == 0 && value.tv_nsec == 0)
        value.tv_nsec = 1;
    return value;
}

// One armed timerfd watched by the event loop of the thread that made it.
class TimerFdCall final : public QObject, public ScheduledCall {
public:
    TimerFdCall(int clock, int flags, double value, std::function<void()> action)
        : m_action(std::move(action))
    {
        m_fd = timerfd_create(clock, TFD_NONBLOCK | TFD_CLOEXEC);
        // Either failure below leaves a handle without a notifier: cancelling it still works, but
        // its action never runs.
        if (m_fd < 0) {
            qCWarning(schedulerLog()) << "cannot create a timer:" << strerror(errno);
            return;
        }
        itimerspec spec{};
        spec.it_value = timespecOf(value);
        if (timerfd_settime(m_fd, flags, &spec, nullptr) != 0) {
            qCWarning(schedulerLog()) << "cannot arm a timer:" << strerror(errno);
            return;
        }
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TimerFdCall::expired);
    }
    ~TimerFdCall() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    void cancel() override
    {
        // Clearing the action also stops a run that expired() has already queued, since the queued
        // step finds nothing to call.
        m_action = nullptr;
        if (m_notifier)
            m_notifier->setEnabled(false);
    }

private:
    void expired()
    {
        quint64 expirations = 0;
        if (::read(m_fd, &expirations, sizeof expirations) != ssize_t(sizeof expirations))
            return; // spurious wake-up: still armed
        // Each timer fires once, so the notifier has no more to watch.
        m_notifier->setEnabled(false);
        // The action may destroy this call (its handle), which must not happen inside the
        // notifier's signal: run it from the event loop, unless cancelled or gone by then.
        QTimer::singleShot(0, this, [this] {
            // Moved into a local first, so the function outlives this object if the action
            // destroys the handle.
            if (auto action = std::exchange(m_action, nullptr))
                action();
        });
    }

    int m_fd = -1;
    QPointer<QSocketNotifier> m_notifier;
    std::function<void()> m_action;
};

class SystemScheduler final : public Scheduler {
public:
    std::unique_ptr<ScheduledCall> after(double seconds, std::function<void()> action) override
    {
        return std::make_unique<TimerFdCall>(CLOCK_BOOTTIME, 0, seconds, std::move(action));
    }
    std::unique_ptr<ScheduledCall> at(Date date, std::function<void()> action) override
    {
        // With the absolute flag the value is a point on the wall clock, not a delay.
        return std::make_unique<TimerFdCall>(CLOCK_REALTIME, TFD_TIMER_ABSTIME, date.unixSeconds(), std::move(action));
    }
};

}

Scheduler& Scheduler::system()
{
    static SystemScheduler scheduler;
    return scheduler;
}

// Shared by the list and the handle's closure; sharing gives each request an identity, even when
// two have equal times.
struct ScriptedScheduler::Entry {
    Pending when;
    std::function<void()> action;
};

namespace {

class ScriptedCall final : public ScheduledCall {
public:
    explicit ScriptedCall(std::function<void()> remove) : m_remove(std::move(remove)) {}
    ~ScriptedCall() override { cancel(); }
    void cancel() override
    {
        // Emptied before it is called, so a cancel() followed by the destructor removes only once.
        if (auto remove = std::exchange(m_remove, nullptr))
            remove();
    }

private:
    std::function<void()> m_remove;
};

}

ScriptedScheduler::ScriptedScheduler() : m_entries(std::make_shared<QList<std::shared_ptr<Entry>>>()) {}

ScriptedScheduler::~ScriptedScheduler() = default;

std::unique_ptr<ScheduledCall> ScriptedScheduler::add(Pending when, std::function<void()> action)
{
    auto entry = std::make_shared<Entry>(Entry{ when, std::move(action) });
    m_entries->append(entry);
    // The handle may outlive the scheduler: it only reaches the list while that exists.
    std::weak_ptr<QList<std::shared_ptr<Entry>>> list = m_entries;
    return std::make_unique<ScriptedCall>([list, entry] {
        // Compares pointers, so only this request goes. Once it has run it is no longer listed,
        // and this does nothing.
        if (auto entries = list.lock())
            entries->removeAll(entry);
    });
}

std::unique_ptr<ScheduledCall> ScriptedScheduler::after(double seconds, std::function<void()> action)
{
    return add({ Pending::Kind::after, seconds, {} }, std::move(action));
}

std::unique_ptr<ScheduledCall> ScriptedScheduler::at(Date date, std::function<void()> action)
{
    return add({ Pending::Kind::at, 0, date }, std::move(action));
}

QList<ScriptedScheduler::Pending> ScriptedScheduler::pending() const
{
    QList<Pending> result;
    for (const auto& entry : *m_entries)
        result.append(entry->when);
    return result;
}

int ScriptedScheduler::fireDue(Date now)
{
    int ran = 0;
    // An action may add or cancel calls, which changes the list, so the scan restarts from the
    // front after each run. Order is that of scheduling, not of date: with dates 5 and then 3 and
    // `now` 5, the call for 5 runs first. Due calls added by an action run in the same pass.
    for (bool found = true; found;) {
        found = false;
        for (const auto& entry : *m_entries) {
            if (entry->when.kind == Pending::Kind::at && entry->when.date <= now) {
                const auto due = entry; // keeps the action alive while it runs
                m_entries->removeAll(due);
                if (due->action)
                    due->action();
                ++ran;
                found = true;
                break;
            }
        }
    }
    return ran;
}

bool ScriptedScheduler::fireNext()
{
    if (m_entries->isEmpty())
        return false;
    // Taken out before it runs, so the action no longer sees itself in pending().
    const auto next = m_entries->takeFirst();
    if (next->action)
        next->action();
    return true;
}
