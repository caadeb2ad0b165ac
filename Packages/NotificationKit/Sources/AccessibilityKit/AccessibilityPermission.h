#pragma once

#include <QMutex>
#include <QVersionNumber>

#include <functional>
#include <optional>

// Whether the program may drive the system Notification Center through accessibility. Besides
// granted and missing, the system may trust the program yet refuse it the Notification Center
// process: limited to chosen apps, which every automation treats like missing.
class AccessibilityPermission {
public:
    enum class State { granted, limitedToChosenApps, missing };

    // The current state, computed at most once a second (the last answer is reused for 1 s).
    static State state();
    static bool isGranted() { return state() == State::granted; }
    // Asks the system to show its permission prompt when the program is not trusted yet. The
    // cached state is kept: state() may report the old answer for up to a second.
    static void requestIfNeeded();
    // Opens System Settings at the Accessibility privacy page; false when that cannot be opened.
    static bool openSystemSettings();
    // From system 27.3.0 on the permission is listed as Override System Protections, and the
    // program's texts name it so.
    static bool usesSystemProtectionOverride();
    static bool usesSystemProtectionOverride(const std::optional<QVersionNumber>& systemVersion);

    // Works the state out now, without the cache: untrusted -> missing; no Notification Center
    // process -> granted; its role read refused with apiDisabled -> limited; else granted.
    static State computeState();

    // The one-second cache behind state(); tests give it their own clock.
    class Cache {
    public:
        using Now = std::function<double()>; // seconds on a monotonic clock
        explicit Cache(Now now);
        State state(const std::function<State()>& compute);
        void setNow(Now now);
        void reset();

    private:
        QMutex m_mutex;
        Now m_now;
        std::optional<std::pair<State, double>> m_entry;
    };
    static Cache& cache();

    static constexpr double cacheLifetime = 1.0;
    static constexpr double probeTimeout = 0.25;
};
