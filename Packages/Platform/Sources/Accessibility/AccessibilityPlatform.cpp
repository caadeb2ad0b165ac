/*
 * Holds the one process-wide accessibility platform behind a mutex and supplies the fallback used
 * when none is installed. The fallback is made on first request and then shared until replaced.
 */
#include "Accessibility/AccessibilityPlatform.h"

#include "Logging/Log.h"

#include <QMutex>

namespace {

QMutex platformMutex;
std::shared_ptr<AccessibilityPlatform> installedPlatform;

// Handles the Linux implementation gives out: they only name the process.
class ProcessHandle final : public AXElementHandle {
public:
    explicit ProcessHandle(qint64 pid) : pid(pid) {}
    qint64 pid;
};

}

std::shared_ptr<AccessibilityPlatform> AccessibilityPlatform::shared()
{
    QMutexLocker lock(&platformMutex);
    if (!installedPlatform)
        installedPlatform = std::make_shared<UnavailableAccessibility>();
    return installedPlatform;
}

// Callers that already hold the previous platform keep it alive; after nullptr, the next shared()
// makes a new fallback.
void AccessibilityPlatform::setShared(std::shared_ptr<AccessibilityPlatform> platform)
{
    QMutexLocker lock(&platformMutex);
    installedPlatform = std::move(platform);
}

AXElementRef UnavailableAccessibility::applicationElement(qint64 pid)
{
    return std::make_shared<ProcessHandle>(pid);
}

// `prompt` only adds a log line; the answer is false either way.
bool UnavailableAccessibility::isProcessTrusted(bool prompt)
{
    if (prompt)
        qCInfo(Log::category(QStringLiteral("Accessibility")))
            << "this platform has no accessibility permission to ask for";
    return false;
}
