#include "AccessibilityKit/ScanSchedule.h"

ScanSchedule::ScanSchedule(std::chrono::milliseconds dense, std::chrono::milliseconds fallback, int denseLooks,
                           std::function<void()> look, QObject* parent)
    : QObject(parent)
    , m_dense(dense)
    , m_fallback(fallback)
    , m_denseLooks(denseLooks)
    , m_look(std::move(look))
{
    m_timer.setInterval(interval());
    connect(&m_timer, &QTimer::timeout, this, &ScanSchedule::tick);
}

void ScanSchedule::start()
{
    m_timer.setInterval(interval());
    m_timer.start();
}

void ScanSchedule::stop()
{
    m_timer.stop();
    m_denseLooksLeft = 0;
}

void ScanSchedule::setPollingOnly(bool pollingOnly)
{
    if (pollingOnly == m_pollingOnly)
        return;
    m_pollingOnly = pollingOnly;
    apply();
}

void ScanSchedule::notice()
{
    const bool wasDense = isDense();
    m_denseLooksLeft = m_denseLooks;
    if (!wasDense)
        apply();
}

void ScanSchedule::settle()
{
    if (m_denseLooksLeft == 0)
        return;
    m_denseLooksLeft = 0;
    apply();
}

void ScanSchedule::tick()
{
    if (m_denseLooksLeft > 0 && --m_denseLooksLeft == 0)
        apply();
    if (m_look)
        m_look();
}

// Setting the interval restarts a running timer, so the first dense look comes one dense
// interval after the notice, not at the end of a rare one.
void ScanSchedule::apply()
{
    if (m_timer.interval() != interval().count())
        m_timer.setInterval(interval());
}
