#include "WidgetsPanel/Time/WidgetTime.h"

#include "WidgetsPanel/Time/PeriodicTimeline.h"

#include <cmath>
#include <limits>

WidgetTime::WidgetTime(const Clock& clock, const SystemCalendar& calendar, QObject* parent)
    : QObject(parent), m_clock(clock), m_calendar(calendar)
{
}

WidgetTime::~WidgetTime() = default;

std::shared_ptr<WidgetTime> WidgetTime::system()
{
    return std::make_shared<WidgetTime>(Clock::system(), SystemCalendar::current());
}

void WidgetTime::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

void WidgetTime::wakeAt(PeriodicTimeline& timeline, Date due)
{
    // A millisecond late rather than early; the timeline re-arms when woken early anyway.
    const double msecs = std::ceil(due.secondsSince(now()) * 1000.0) + 1;
    const double limit = double(std::numeric_limits<int>::max());
    timeline.m_timer.start(int(std::clamp(msecs, 0.0, limit)));
}

void WidgetTime::cancelWake(PeriodicTimeline& timeline)
{
    timeline.m_timer.stop();
}

SteppedWidgetTime::SteppedWidgetTime(Date start, const QTimeZone& zone, const QLocale& locale, QObject* parent)
    : WidgetTime(m_fixedClock, m_fixedCalendar, parent), m_fixedClock(start), m_fixedCalendar(zone, locale)
{
}

void SteppedWidgetTime::advanceTo(Date target)
{
    for (;;) {
        PeriodicTimeline* next = nullptr;
        Date nextDue = target;
        for (auto it = m_wakes.cbegin(); it != m_wakes.cend(); ++it) {
            if (it.value() <= nextDue) {
                next = it.key();
                nextDue = it.value();
            }
        }
        if (!next)
            break;
        m_wakes.remove(next);
        if (m_fixedClock.now() < nextDue)
            m_fixedClock.set(nextDue);
        next->wakeUp();
    }
    m_fixedClock.set(target);
}

void SteppedWidgetTime::wakeAt(PeriodicTimeline& timeline, Date due)
{
    m_wakes.insert(&timeline, due);
}

void SteppedWidgetTime::cancelWake(PeriodicTimeline& timeline)
{
    m_wakes.remove(&timeline);
}
