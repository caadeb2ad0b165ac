/*
 * Works out whether the program can use accessibility on the Notification Center process and
 * remembers the answer briefly. state() goes through one process-wide cache, which runs
 * computeState() when its entry is absent or too old. The cache's mutex guards the clock function
 * and the entry, while the clock and the computation themselves run unlocked, so a slow probe does
 * not block other threads at the mutex.
 */
#include "AccessibilityKit/AccessibilityPermission.h"

#include "AccessibilityKit/AXElement.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "Workspace/Workspace.h"

#include <QElapsedTimer>
#include <QUrl>

namespace {

double monotonicSeconds()
{
    // Started by the first call, so the readings mean something only as differences.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(timer.nsecsElapsed()) / 1e9;
}

}

AccessibilityPermission::Cache::Cache(Now now) : m_now(std::move(now)) {}

AccessibilityPermission::State AccessibilityPermission::Cache::state(const std::function<State()>& compute)
{
    Now now;
    {
        QMutexLocker lock(&m_mutex);
        now = m_now;
    }
    const double time = now();
    {
        QMutexLocker lock(&m_mutex);
        // Strictly below the lifetime: an entry from 10.0 still serves at 10.9 and is worked out
        // again at 11.0.
        if (m_entry && time - m_entry->second < cacheLifetime)
            return m_entry->first;
    }
    // Computed outside the lock: two threads that miss at once both compute, the later wins.
    const State computed = compute();
    QMutexLocker lock(&m_mutex);
    // Stamped with the time read before the computation, so a probe that took 0.25 s leaves 0.75 s
    // of reuse.
    m_entry = std::make_pair(computed, time);
    return computed;
}

void AccessibilityPermission::Cache::setNow(Now now)
{
    QMutexLocker lock(&m_mutex);
    // An empty function brings back the real clock. The entry keeps its old clock's time, so
    // reset() belongs with a change of clock.
    m_now = now ? std::move(now) : Now(monotonicSeconds);
}

void AccessibilityPermission::Cache::reset()
{
    QMutexLocker lock(&m_mutex);
    m_entry.reset();
}

AccessibilityPermission::Cache& AccessibilityPermission::cache()
{
    static Cache shared(monotonicSeconds);
    return shared;
}

AccessibilityPermission::State AccessibilityPermission::state()
{
    return cache().state(computeState);
}

AccessibilityPermission::State AccessibilityPermission::computeState()
{
    if (!AccessibilityPlatform::shared()->isProcessTrusted(false))
        return State::missing;
    std::optional<qint64> pid;
    for (const RunningApplication& app : Workspace::shared().runningApplications())
        if (app.bundleIdentifier == NotificationCenterSurface::processBundleID) {
            pid = app.processIdentifier;
            break;
        }
    if (!pid)
        return State::granted; // nothing refuses the program
    const AXElement nc = AXElement::application(*pid);
    // Set before the read so that it bounds the probe. A time-out is not apiDisabled and therefore
    // counts as granted.
    nc.setMessagingTimeout(probeTimeout);
    return nc.readError(QStringLiteral("AXRole")) == AXError::apiDisabled ? State::limitedToChosenApps : State::granted;
}

void AccessibilityPermission::requestIfNeeded()
{
    AccessibilityPlatform::shared()->isProcessTrusted(true);
}

bool AccessibilityPermission::openSystemSettings()
{
    const QUrl url(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"));
    return url.isValid() && Workspace::shared().openURL(url);
}

bool AccessibilityPermission::usesSystemProtectionOverride()
{
    return usesSystemProtectionOverride(AccessibilityPlatform::shared()->systemVersion());
}

bool AccessibilityPermission::usesSystemProtectionOverride(const std::optional<QVersionNumber>& systemVersion)
{
    // Compared without trailing zeros, so 27.3 and 27.3.0 are the same version.
    return systemVersion && systemVersion->normalized() >= QVersionNumber(27, 3);
}
