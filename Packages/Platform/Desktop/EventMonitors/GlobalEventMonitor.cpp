/*
 * Hands out the process-wide event monitor: the override while one is set, otherwise a system
 * monitor created on first use with qApp as parent.
 */
#include "EventMonitors/GlobalEventMonitor.h"
#include "EventMonitors/SystemEventMonitor.h"

#include <QGuiApplication>

namespace {
GlobalEventMonitor* g_eventMonitorOverride = nullptr;
}

GlobalEventMonitor& GlobalEventMonitor::shared()
{
    if (g_eventMonitorOverride)
        return *g_eventMonitorOverride;
    static SystemEventMonitor* system = new SystemEventMonitor(qApp);
    return *system;
}

void GlobalEventMonitor::setShared(GlobalEventMonitor* monitor)
{
    g_eventMonitorOverride = monitor;
}
