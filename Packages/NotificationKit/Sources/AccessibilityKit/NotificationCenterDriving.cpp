/*
 * Keeps a mutex-guarded count of nested drives of the system panel and a short list of finished
 * periods. The first begin stamps the start, each matched end renews the quiet time, and the end
 * that brings the count to zero records one period for the whole nest. The queries compare the
 * clock or a given date with that state, so a begin without its end leaves the record active.
 */
#include "AccessibilityKit/NotificationCenterDriving.h"

NotificationCenterDriving& NotificationCenterDriving::shared()
{
    static NotificationCenterDriving driving;
    return driving;
}

void NotificationCenterDriving::begin()
{
    QMutexLocker lock(&m_mutex);
    const Date now = m_clock->now();
    // Nested begins keep the first start: begin at 10, begin at 12, end at 13 and end at 15 record
    // one period from 10 to 16.5.
    if (m_active == 0)
        m_startedAt = now;
    ++m_active;
}

void NotificationCenterDriving::end()
{
    QMutexLocker lock(&m_mutex);
    const Date quietEnd { m_clock->now().secondsSinceReferenceDate + quietSeconds };
    if (m_active == 0)
        return; // an end without its begin changes nothing
    const bool outermost = m_active == 1;
    --m_active;
    m_quietUntil = quietEnd;
    if (outermost) {
        // A wall clock that went back past the start would make the period run backwards: the
        // start is clamped to its end.
        const Date start { std::min(m_startedAt.secondsSinceReferenceDate, quietEnd.secondsSinceReferenceDate) };
        m_periods.append({ start, quietEnd });
        while (m_periods.size() > keptPeriods)
            m_periods.removeFirst();
    }
}

bool NotificationCenterDriving::isActive() const
{
    QMutexLocker lock(&m_mutex);
    return m_active > 0 || m_clock->now().secondsSinceReferenceDate < m_quietUntil.secondsSinceReferenceDate;
}

bool NotificationCenterDriving::hadPanelOpen(Date date) const
{
    QMutexLocker lock(&m_mutex);
    const double d = date.secondsSinceReferenceDate;
    // A drive still running is not in the list yet, so its open-ended span is tested apart.
    if (m_active > 0 && d >= m_startedAt.secondsSinceReferenceDate)
        return true;
    for (const Period& period : m_periods)
        if (period.start.secondsSinceReferenceDate <= d && d <= period.end.secondsSinceReferenceDate)
            return true;
    return false;
}

QList<NotificationCenterDriving::Period> NotificationCenterDriving::periods() const
{
    QMutexLocker lock(&m_mutex);
    return m_periods;
}

void NotificationCenterDriving::setClock(const Clock& clock)
{
    QMutexLocker lock(&m_mutex);
    m_clock = &clock;
}

void NotificationCenterDriving::reset()
{
    QMutexLocker lock(&m_mutex);
    m_active = 0;
    m_quietUntil = Date { -1e18 };
    m_startedAt = Date { -1e18 };
    m_periods.clear();
}
