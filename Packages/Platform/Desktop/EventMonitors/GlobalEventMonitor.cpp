#include "EventMonitors/GlobalEventMonitor.h"
#include "EventMonitors/SystemEventMonitor.h"

#include <QGuiApplication>

namespace {
GlobalEventMonitor* g_override = nullptr;
}

GlobalEventMonitor& GlobalEventMonitor::shared()
{
    if (g_override)
        return *g_override;
    static SystemEventMonitor* system = new SystemEventMonitor(qApp);
    return *system;
}

void GlobalEventMonitor::setShared(GlobalEventMonitor* monitor)
{
    g_override = monitor;
}
