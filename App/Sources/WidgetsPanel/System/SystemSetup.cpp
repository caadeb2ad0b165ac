#include "WidgetsPanel/System/SystemSetup.h"

#include "Paths/Paths.h"
#include "WidgetsPanel/System/SystemDetailSampler.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"

#include <chrono>

namespace SystemSetup {

std::unique_ptr<SystemSummarySampler> makeSummary()
{
    return std::make_unique<SystemSummarySampler>(MachineCounters());
}

std::unique_ptr<SystemDetailSampler> makeDetail()
{
    const QString powerRoot = Paths::root().isEmpty() ? QStringLiteral("/") : Paths::root();
    // Processes are named by /proc/[pid]/comm: there is no application-by-pid lookup of
    // the window system here yet.
    return std::make_unique<SystemDetailSampler>(SystemDetailSampling::Environment{
        MachineCounters(QStringLiteral("/"), powerRoot), ProcessTable(),
        [] {
            return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        },
        {} });
}

}
