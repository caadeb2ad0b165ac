#pragma once

#include "Machine/MachineCounters.h"
#include "Machine/ProcessTable.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

// Per-processor load from two tick readings.
class CoreSampler {
public:
    struct Result {
        QList<double> loads; // empty: nothing measured this time
        double user = 0;
        double system = 0;
    };
    // The loads since the previous reading; empty on the first one, after a reset and when
    // the number of processors changed. A counter that went back counts as no time.
    Result sample(const std::optional<QList<MachineCounters::Ticks>>& reading);
    void reset() { m_previous.clear(); }

private:
    QList<MachineCounters::Ticks> m_previous;
};

// Two cumulative counters turned into per-second rates.
class RateSampler {
public:
    // Absent on the first reading and when no time passed; a counter that went down gives 0.
    std::optional<std::pair<double, double>> rates(std::pair<quint64, quint64> counters, qint64 nowNanoseconds);
    void reset() { m_last.reset(); }

private:
    struct Last {
        std::pair<quint64, quint64> counters;
        qint64 nanoseconds = 0;
    };
    std::optional<Last> m_last;
};

// Processor use per app since the previous sample: processes that run on an app's behalf
// count as the app (their responsible process).
class ProcessSampler {
public:
    struct Usage {
        qint32 pid = 0;
        double percent = 0; // of one processor
        friend bool operator==(const Usage&, const Usage&) = default;
    };
    // The process list and the responsible-process lookup.
    struct Source {
        std::function<std::optional<QList<ProcessTable::Process>>()> processes;
        std::function<std::optional<qint32>(qint32 pid)> responsible;
        double nanosecondsPerTick = 1;
    };

    explicit ProcessSampler(Source source);

    // Highest first; empty on the first call after creation or reset, when no time passed
    // and when the process list cannot be read.
    QList<Usage> sample(qint64 nowNanoseconds);
    void reset();
    // The start time of a process seen in the last sample (0 when not seen).
    quint64 startTime(qint32 pid) const { return m_previous.value(pid).startTime; }
    bool hasSeen(qint32 pid) const { return m_previous.contains(pid); }

private:
    std::optional<qint32> responsible(const ProcessTable::Process& process);

    Source m_source;
    QHash<qint32, ProcessTable::Process> m_previous;
    // A process's app is looked up once per process (pid and start time).
    struct Responsible {
        quint64 startTime = 0;
        std::optional<qint32> pid;
    };
    QHash<qint32, Responsible> m_responsible;
    std::optional<qint64> m_lastNanoseconds;
};
