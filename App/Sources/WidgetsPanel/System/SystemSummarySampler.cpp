#include "WidgetsPanel/System/SystemSummarySampler.h"

#include "WidgetsPanel/System/SystemTexts.h"

SystemSummarySampler::SystemSummarySampler(MachineCounters counters, std::chrono::milliseconds firstFire,
                                           std::chrono::milliseconds interval, QObject* parent)
    : SystemStatsProvider(parent)
    , m_counters(std::move(counters))
    , m_interval(interval)
    , m_firstFire(firstFire)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.setInterval(m_interval);
        sample();
    });
}

void SystemSummarySampler::start()
{
    if (m_timer.isActive())
        return;
    sample();
    m_timer.start(m_firstFire);
}

void SystemSummarySampler::stop()
{
    m_timer.stop();
    m_lastTicks.reset();
}

void SystemSummarySampler::sample()
{
    SystemStats next = m_stats;
    if (const auto ticks = m_counters.totalTicks()) {
        const quint64 busy = ticks->user + ticks->system + ticks->nice;
        const CPUTicks reading{ busy, busy + ticks->idle };
        if (m_lastTicks) {
            if (reading.total > m_lastTicks->total && reading.busy >= m_lastTicks->busy)
                next.cpu = std::min(1.0, double(reading.busy - m_lastTicks->busy)
                                             / double(reading.total - m_lastTicks->total));
            else
                next.cpu.reset(); // no time passed, or the counters went back
        }
        m_lastTicks = reading;
    }
    if (const auto memory = m_counters.memory()) {
        next.memoryTotal = memory->total;
        next.memoryUsed = memory->used;
    }
    if (const auto volume = m_counters.volume()) {
        next.diskTotal = volume->total;
        next.diskFree = volume->available;
    }
    if (next != m_stats) {
        m_stats = next;
        emit statsChanged();
    }
}

QVariantList SystemSummarySampler::rings() const
{
    QVariantList list;
    for (const SystemTexts::Ring& ring : SystemTexts::rings(m_stats))
        list.append(SystemTexts::toMap(ring));
    return list;
}
