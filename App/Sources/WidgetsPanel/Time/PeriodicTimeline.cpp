#include "WidgetsPanel/Time/PeriodicTimeline.h"

#include "WidgetsPanel/Time/WidgetTime.h"

#include <cmath>

PeriodicTimeline::PeriodicTimeline(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a minute tick must not.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PeriodicTimeline::wakeUp);
}

PeriodicTimeline::~PeriodicTimeline()
{
    if (m_time && m_ticking)
        m_time->cancelWake(*this);
}

double PeriodicTimeline::period(Schedule schedule)
{
    switch (schedule) {
    case EveryMinute:
        return 60;
    case Every30Seconds:
        return 30;
    case EverySecond:
        return 1;
    }
    return 60;
}

Date PeriodicTimeline::tick(Date anchor, double period, Date now)
{
    const double steps = std::floor(now.secondsSince(anchor) / period);
    return anchor.addingSeconds(steps * period);
}

void PeriodicTimeline::setTime(WidgetTime* time)
{
    if (m_time == time)
        return;
    if (m_time) {
        if (m_ticking)
            m_time->cancelWake(*this);
        m_ticking = false;
        disconnect(m_activeConnection);
    }
    m_time = time;
    if (m_time)
        m_activeConnection = connect(m_time, &WidgetTime::activeChanged, this, &PeriodicTimeline::update);
    emit timeChanged();
    update();
}

void PeriodicTimeline::setSchedule(Schedule schedule)
{
    if (m_schedule == schedule)
        return;
    m_schedule = schedule;
    emit scheduleChanged();
    update();
}

void PeriodicTimeline::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    update();
}

QDateTime PeriodicTimeline::anchor() const
{
    return m_anchor ? m_anchor->toQDateTime() : QDateTime();
}

void PeriodicTimeline::setAnchor(const QDateTime& anchor)
{
    const std::optional<Date> value = anchor.isValid() ? std::optional(Date::fromQDateTime(anchor)) : std::nullopt;
    if (m_anchor == value)
        return;
    m_anchor = value;
    emit anchorChanged();
    if (m_ticking)
        scheduleNext();
}

void PeriodicTimeline::resetAnchor()
{
    setAnchor(QDateTime());
}

void PeriodicTimeline::componentComplete()
{
    m_complete = true;
    update();
}

Date PeriodicTimeline::effectiveAnchor() const
{
    if (m_anchor)
        return *m_anchor;
    // Whole minutes of the clock (the reference date is one).
    if (m_schedule == EveryMinute)
        return Date{};
    return m_startedAt;
}

void PeriodicTimeline::update()
{
    if (!m_complete || !m_time)
        return;
    const bool shouldTick = m_running && m_time->isActive();
    if (!shouldTick) {
        if (m_ticking)
            m_time->cancelWake(*this);
        m_ticking = false;
        // Even a view that never ticks shows the time it was made at.
        if (!m_dated) {
            m_startedAt = m_time->now();
            setDate(tick(effectiveAnchor(), period(m_schedule), m_startedAt));
        }
        return;
    }
    m_startedAt = m_time->now();
    setDate(tick(effectiveAnchor(), period(m_schedule), m_startedAt));
    m_ticking = true;
    scheduleNext();
}

void PeriodicTimeline::scheduleNext()
{
    if (!m_time)
        return;
    const double step = period(m_schedule);
    const Date now = m_time->now();
    m_due = tick(effectiveAnchor(), step, now).addingSeconds(step);
    m_time->wakeAt(*this, m_due);
}

void PeriodicTimeline::wakeUp()
{
    if (!m_ticking || !m_time)
        return;
    const Date now = m_time->now();
    // Woken early, re-arm for the same tick, unless the clock was set back past a whole
    // period: then the schedule starts from the new time.
    if (now < m_due && m_due.secondsSince(now) <= period(m_schedule)) {
        m_time->wakeAt(*this, m_due);
        return;
    }
    setDate(tick(effectiveAnchor(), period(m_schedule), now));
    scheduleNext();
}

void PeriodicTimeline::setDate(Date date)
{
    const bool first = !m_dated;
    m_dated = true;
    if (m_date == date && !first)
        return;
    m_date = date;
    emit dateChanged();
}
