#include "WidgetsPanel/System/SystemDeltas.h"

#include <algorithm>

namespace {

quint64 systemDeltasGrowth(quint64 now, quint64 before)
{
    return now > before ? now - before : 0;
}

}

CoreSampler::Result CoreSampler::sample(const std::optional<QList<MachineCounters::Ticks>>& reading)
{
    if (!reading || reading->isEmpty())
        return {};
    Result result;
    if (m_previous.size() == reading->size()) {
        double sumUser = 0;
        double sumSystem = 0;
        double sumTotal = 0;
        for (qsizetype i = 0; i < reading->size(); ++i) {
            const auto& now = reading->at(i);
            const auto& before = m_previous.at(i);
            const double u = double(systemDeltasGrowth(now.user, before.user) + systemDeltasGrowth(now.nice, before.nice));
            const double s = double(systemDeltasGrowth(now.system, before.system));
            const double t = u + s + double(systemDeltasGrowth(now.idle, before.idle));
            sumUser += u;
            sumSystem += s;
            sumTotal += t;
            result.loads.append(t > 0 ? std::min(1.0, (u + s) / t) : 0.0);
        }
        if (sumTotal > 0) {
            result.user = sumUser / sumTotal;
            result.system = sumSystem / sumTotal;
        }
    }
    m_previous = *reading;
    return result;
}

std::optional<std::pair<double, double>> RateSampler::rates(std::pair<quint64, quint64> counters, qint64 nowNanoseconds)
{
    const std::optional<Last> last = m_last;
    m_last = Last{ counters, nowNanoseconds };
    if (!last || nowNanoseconds <= last->nanoseconds)
        return std::nullopt;
    const double seconds = double(nowNanoseconds - last->nanoseconds) / 1e9;
    return std::pair(double(systemDeltasGrowth(counters.first, last->counters.first)) / seconds,
                     double(systemDeltasGrowth(counters.second, last->counters.second)) / seconds);
}

ProcessSampler::ProcessSampler(Source source)
    : m_source(std::move(source))
{
}

void ProcessSampler::reset()
{
    m_previous.clear();
    m_responsible.clear();
    m_lastNanoseconds.reset();
}

QList<ProcessSampler::Usage> ProcessSampler::sample(qint64 nowNanoseconds)
{
    const auto listed = m_source.processes();
    if (!listed)
        return {};
    QHash<qint32, ProcessTable::Process> current;
    current.reserve(listed->size());
    for (const auto& process : *listed) {
        if (process.pid > 0)
            current.insert(process.pid, process);
    }
    const std::optional<qint64> last = std::exchange(m_lastNanoseconds, nowNanoseconds);
    const QHash<qint32, ProcessTable::Process> previous = std::exchange(m_previous, current);
    if (!last || nowNanoseconds <= *last)
        return {};
    const double elapsed = double(nowNanoseconds - *last);

    QList<qint32> order; // groups in the order they were first met, for a stable result
    QHash<qint32, double> groups;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        const auto before = previous.constFind(it.key());
        // New processes, and a reused pid (another start time), have no interval yet.
        if (before == previous.cend() || before->startTime != it->startTime || before->cpuTicks >= it->cpuTicks)
            continue;
        const double percent = double(it->cpuTicks - before->cpuTicks) * m_source.nanosecondsPerTick / elapsed * 100.0;
        if (percent < 0.1)
            continue;
        const std::optional<qint32> responsible = this->responsible(*it);
        const qint32 key = responsible && *responsible > 0 ? *responsible : it.key();
        if (!groups.contains(key))
            order.append(key);
        groups[key] += percent;
    }
    for (auto it = m_responsible.begin(); it != m_responsible.end();) {
        if (current.contains(it.key()))
            ++it;
        else
            it = m_responsible.erase(it);
    }
    std::sort(order.begin(), order.end()); // pid order, so equal shares list the same way each time
    QList<Usage> result;
    result.reserve(order.size());
    for (const qint32 pid : order)
        result.append({ pid, groups.value(pid) });
    std::stable_sort(result.begin(), result.end(), [](const Usage& a, const Usage& b) { return a.percent > b.percent; });
    return result;
}

std::optional<qint32> ProcessSampler::responsible(const ProcessTable::Process& process)
{
    const auto cached = m_responsible.constFind(process.pid);
    if (cached != m_responsible.cend() && cached->startTime == process.startTime)
        return cached->pid;
    const std::optional<qint32> pid = m_source.responsible(process.pid);
    m_responsible.insert(process.pid, { process.startTime, pid });
    return pid;
}
