#include "AccessibilityKit/ScanSchedule.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace {

// One timer for the rare looks of every resting schedule with the same interval.
class SharedFallbackTicker {
public:
    static SharedFallbackTicker& forInterval(std::chrono::milliseconds interval)
    {
        // Kept for the process: a look may stop its schedule from within a tick.
        static QHash<qint64, SharedFallbackTicker*> tickers;
        SharedFallbackTicker*& ticker = tickers[interval.count()];
        if (!ticker)
            ticker = new SharedFallbackTicker(interval);
        return *ticker;
    }

    void subscribe(ScanSchedule* schedule)
    {
        if (m_schedules.contains(schedule))
            return;
        m_schedules.append(schedule);
        if (!m_timer.isActive())
            m_timer.start();
    }

    void unsubscribe(ScanSchedule* schedule)
    {
        m_schedules.removeOne(schedule);
        if (m_schedules.isEmpty())
            m_timer.stop();
    }

    const QTimer& timer() const { return m_timer; }

    void tick()
    {
        // A look may stop or wake any schedule, its own or another.
        const QList<ScanSchedule*> resting = m_schedules;
        for (ScanSchedule* schedule : resting) {
            if (m_schedules.contains(schedule))
                schedule->tick();
        }
    }

private:
    explicit SharedFallbackTicker(std::chrono::milliseconds interval)
    {
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }

    QTimer m_timer;
    QList<ScanSchedule*> m_schedules;
};

}

ScanSchedule::ScanSchedule(std::chrono::milliseconds dense, std::chrono::milliseconds fallback, int denseLooks,
                           std::function<void()> look, QObject* parent)
    : QObject(parent)
    , m_dense(dense)
    , m_fallback(fallback)
    , m_denseLooks(denseLooks)
    , m_look(std::move(look))
{
    m_timer.setInterval(m_dense);
    connect(&m_timer, &QTimer::timeout, this, &ScanSchedule::tick);
}

ScanSchedule::~ScanSchedule()
{
    SharedFallbackTicker::forInterval(m_fallback).unsubscribe(this);
}

const QTimer& ScanSchedule::sharedFallbackTimer(std::chrono::milliseconds fallback)
{
    return SharedFallbackTicker::forInterval(fallback).timer();
}

void ScanSchedule::tickResting(std::chrono::milliseconds fallback)
{
    SharedFallbackTicker::forInterval(fallback).tick();
}

void ScanSchedule::start()
{
    m_running = true;
    apply();
}

void ScanSchedule::stop()
{
    m_running = false;
    m_denseLooksLeft = 0;
    apply();
}

void ScanSchedule::setPollingOnly(bool pollingOnly)
{
    if (pollingOnly == m_pollingOnly)
        return;
    m_pollingOnly = pollingOnly;
    apply();
}

void ScanSchedule::notice()
{
    const bool wasDense = isDense();
    m_denseLooksLeft = m_denseLooks;
    if (!wasDense)
        apply();
}

void ScanSchedule::settle()
{
    if (m_denseLooksLeft == 0)
        return;
    m_denseLooksLeft = 0;
    apply();
}

void ScanSchedule::tick()
{
    if (m_denseLooksLeft > 0 && --m_denseLooksLeft == 0)
        apply();
    if (m_look)
        m_look();
}

// Dense looks run on the schedule's own timer, started afresh, so the first dense look comes
// one dense interval after the notice, not at the end of a rare one; rare looks on the shared one.
void ScanSchedule::apply()
{
    SharedFallbackTicker& rare = SharedFallbackTicker::forInterval(m_fallback);
    if (m_running && isDense()) {
        rare.unsubscribe(this);
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
        if (m_running)
            rare.subscribe(this);
        else
            rare.unsubscribe(this);
    }
}
