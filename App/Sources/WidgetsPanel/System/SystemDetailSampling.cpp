#include "WidgetsPanel/System/SystemDetailSampling.h"

SystemDetailSampling::SystemDetailSampling(Environment environment)
    : m_environment(std::move(environment))
    , m_processes(ProcessSampler::Source{
          [table = m_environment.processes] { return table.processes(); },
          [table = m_environment.processes](qint32 pid) { return table.responsiblePid(pid); },
          m_environment.nanosecondsPerTick })
{
}

void SystemDetailSampling::reset()
{
    m_cores.reset();
    m_disk.reset();
    m_network.reset();
    m_processes.reset();
}

SystemDetail SystemDetailSampling::sample(SystemDetail detail)
{
    const MachineCounters& counters = m_environment.counters;
    const qint64 now = m_environment.nanoseconds();

    const CoreSampler::Result cores = m_cores.sample(counters.coreTicks());
    if (!cores.loads.isEmpty()) {
        detail.coreLoads = cores.loads;
        detail.cpuUser = cores.user;
        detail.cpuSystem = cores.system;
    }
    detail.loadAverage = counters.loadAverage();
    detail.gpu = counters.gpuUtilization();
    if (const auto memory = counters.memory()) {
        detail.memoryApp = memory->app;
        detail.memoryWired = memory->wired;
        detail.memoryCompressed = memory->compressed;
        detail.memoryCached = memory->cached;
        detail.swapUsed = memory->swapUsed;
        detail.swapTotal = memory->swapTotal;
    }
    detail.memoryPressure = counters.memoryPressure();
    if (const auto disk = counters.diskCounters()) {
        if (const auto rates = m_disk.rates(*disk, now)) {
            detail.diskRead = rates->first;
            detail.diskWrite = rates->second;
        }
    }
    const MachineCounters::Network network = counters.network();
    if (network.counters) {
        if (const auto rates = m_network.rates(*network.counters, now)) {
            detail.networkUp = rates->first;
            detail.networkDown = rates->second;
        }
    }
    detail.networkInterface = network.interface;
    detail.networkAddress = network.address;
    detail.battery = counters.battery();

    const QList<ProcessSampler::Usage> usage = m_processes.sample(now);
    detail.topApps.clear();
    for (const auto& entry : usage.mid(0, 5)) {
        const AppIdentity identity = appIdentity(entry.pid);
        detail.topApps.append({ identity.bundleID.value_or(QStringLiteral("pid:%1").arg(entry.pid)), identity.name,
                                identity.bundleID, entry.percent });
    }
    // Names of processes that are gone would otherwise name a later process with their pid.
    for (auto it = m_apps.begin(); it != m_apps.end();) {
        if (m_processes.hasSeen(it.key()))
            ++it;
        else
            it = m_apps.erase(it);
    }

    if (const auto uptime = counters.uptime())
        detail.uptime = *uptime;
    detail.thermalState = counters.thermalState();
    return detail;
}

SystemDetailSampling::AppIdentity SystemDetailSampling::appIdentity(qint32 pid)
{
    const quint64 startTime = m_processes.startTime(pid);
    if (const auto cached = m_apps.constFind(pid); cached != m_apps.cend() && cached->startTime == startTime)
        return cached->identity;
    const auto processName = [&] { return m_environment.processes.name(pid).value_or(QStringLiteral("?")); };
    AppIdentity identity;
    if (const auto app = m_environment.runningApp ? m_environment.runningApp(pid) : std::nullopt) {
        identity.name = app->name.isEmpty() ? processName() : app->name;
        if (app->bundleID && !app->bundleID->isEmpty())
            identity.bundleID = app->bundleID;
    } else {
        identity.name = processName();
    }
    m_apps.insert(pid, { startTime, identity });
    return identity;
}
