#pragma once

#include "Machine/MachineCounters.h"
#include "Machine/ProcessTable.h"
#include "WidgetsPanel/System/SystemDeltas.h"
#include "WidgetsPanel/System/SystemRecords.h"

#include <QHash>

#include <functional>
#include <optional>

// One detail reading of the machine after another: per-core and user/system load, memory,
// swap, pressure, disk and network rates, the battery, the five apps using the most
// processor time, uptime and thermal state. Keeps the deltas' previous readings, so it is
// used from one thread at a time (the detail sampler's worker).
class SystemDetailSampling {
public:
    struct AppIdentity {
        QString name;
        std::optional<QString> bundleID;
        friend bool operator==(const AppIdentity&, const AppIdentity&) = default;
    };
    // The running application of a process (the workspace's app by pid), if it is one.
    using RunningApp = std::function<std::optional<AppIdentity>(qint32 pid)>;

    struct Environment {
        MachineCounters counters;
        ProcessTable processes;
        std::function<qint64()> nanoseconds; // a monotonic clock
        RunningApp runningApp;               // may be empty: process names only
        double nanosecondsPerTick = ProcessTable::nanosecondsPerTick();
    };

    explicit SystemDetailSampling(Environment environment);

    // `base` with every reading taken now (those that fail keep or clear their fields).
    SystemDetail sample(SystemDetail base);
    // Forgets the previous readings (the next sample measures nothing yet); the app names stay.
    void reset();
    MachineInfo machineInfo() const { return m_environment.counters.machine(); }

    // A process's name and bundle identifier, kept per process and its start time, so a
    // reused pid is named anew; "?" when nothing names it.
    AppIdentity appIdentity(qint32 pid);

private:
    Environment m_environment;
    CoreSampler m_cores;
    RateSampler m_disk;
    RateSampler m_network;
    ProcessSampler m_processes;
    struct CachedApp {
        quint64 startTime = 0;
        AppIdentity identity;
    };
    QHash<qint32, CachedApp> m_apps;
};
