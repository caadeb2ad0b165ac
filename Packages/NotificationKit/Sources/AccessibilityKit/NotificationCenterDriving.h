#pragma once

#include "Clock/Clock.h"

#include <QList>
#include <QMutex>

// The periods in which the program itself drives the system Notification Center. While one
// runs, and for 1.5 s after the last one ended, the banner interceptor and the watcher stand
// still, so the program never takes its own use of the system panel for the user's. The last
// 20 finished periods are kept so that notifications delivered meanwhile (when the system shows
// no banners) can be shown afterwards. Safe from any thread.
class NotificationCenterDriving {
public:
    explicit NotificationCenterDriving(const Clock& clock = Clock::system()) : m_clock(&clock) {}

    // The one record the program uses.
    static NotificationCenterDriving& shared();

    void begin();
    void end();
    // Driving, or within the quiet time after it.
    bool isActive() const;
    // Whether the program had (or has) the system panel open at `date`.
    bool hadPanelOpen(Date date) const;

    struct Period {
        Date start;
        Date end; // the end of the quiet time
    };
    QList<Period> periods() const;

    // Tests: a clock of their own and a fresh record.
    void setClock(const Clock& clock);
    void reset();

    static constexpr double quietSeconds = 1.5;
    static constexpr int keptPeriods = 20;

private:
    mutable QMutex m_mutex;
    const Clock* m_clock;
    int m_active = 0;
    Date m_quietUntil { -1e18 };
    Date m_startedAt { -1e18 };
    QList<Period> m_periods;
};
