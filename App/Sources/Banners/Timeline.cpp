/*
 * Provides two timelines, one on real Qt timers and one moved by hand. In both, destroying the
 * handle that after() returns cancels the action, so the caller must keep it as long as the action
 * is wanted. The real one gives each action its own timer; the manual one lists entries that
 * advance() runs inside its own call.
 */
#include "Banners/Timeline.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

class TimerPending final : public Timeline::Pending {
public:
    TimerPending(double seconds, std::function<void()> action) : m_timer(new QTimer)
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this, action = std::move(action)] {
            // Set before the action runs, since the action may destroy this handle and its members
            // must not be touched afterwards.
            m_done = true;
            action();
        });
        // Rounded to whole milliseconds: 0.0004 s becomes 0, as does any negative delay.
        m_timer->start(std::max(0, int(std::lround(seconds * 1000))));
    }
    ~TimerPending() override
    {
        // The action may be what destroys this handle: the timer goes once it returns.
        if (m_timer) {
            // Deletion is deferred, so the timer is silenced now and cannot fire in between.
            m_timer->stop();
            m_timer->disconnect();
            m_timer->deleteLater();
        }
    }
    bool isDone() const override { return m_done; }

private:
    QPointer<QTimer> m_timer;
    bool m_done = false;
};

class SystemTimeline final : public Timeline {
public:
    SystemTimeline() { m_clock.start(); }
    double now() const override { return double(m_clock.nsecsElapsed()) / 1e9; }
    std::unique_ptr<Pending> after(double seconds, std::function<void()> action) override
    {
        return std::make_unique<TimerPending>(seconds, std::move(action));
    }

private:
    QElapsedTimer m_clock;
};

}

Timeline& Timeline::system()
{
    static SystemTimeline timeline;
    return timeline;
}

class ManualTimeline::ManualPending final : public Timeline::Pending {
public:
    explicit ManualPending(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) { }
    ~ManualPending() override { m_entry->isCancelled = true; }
    bool isDone() const override { return m_entry->hasRun; }

private:
    std::shared_ptr<Entry> m_entry;
};

std::unique_ptr<Timeline::Pending> ManualTimeline::after(double seconds, std::function<void()> action)
{
    auto entry = std::make_shared<Entry>();
    entry->due = m_now + std::max(0.0, seconds);
    entry->order = m_nextOrder++;
    entry->action = std::move(action);
    m_entries.append(entry);
    return std::make_unique<ManualPending>(entry);
}

void ManualTimeline::advance(double seconds)
{
    const double target = m_now + std::max(0.0, seconds);
    for (;;) {
        // Repeated each round, because the last action may have cancelled or scheduled others; one
        // it adds within the target still runs in this call.
        m_entries.removeIf([](const std::shared_ptr<Entry>& entry) { return entry->isCancelled || entry->hasRun; });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return a->due != b->due ? a->due < b->due : a->order < b->order;
        });
        if (next == m_entries.end() || (*next)->due > target)
            break;
        // Held by value: the action may add entries and invalidate the iterator.
        const std::shared_ptr<Entry> entry = *next;
        // The action sees its own deadline as now(): from 0, with actions due at 1 and 2,
        // advance(5) runs them at 1 and 2 and ends at 5.
        m_now = std::max(m_now, entry->due);
        entry->hasRun = true;
        const std::function<void()> action = std::move(entry->action);
        action();
    }
    m_now = target;
}

int ManualTimeline::pendingCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const std::shared_ptr<Entry>& entry) { return !entry->isCancelled && !entry->hasRun; }));
}
