#include "WidgetsPanel/Pomodoro/Data/PomodoroTimeline.h"

#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"

#include <cmath>

PomodoroTimeline::PomodoroTimeline(QObject* parent) : QObject(parent)
{
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &PomodoroTimeline::update);
}

Date PomodoroTimeline::anchor(Date end, Date now)
{
    return end.addingSeconds(-std::ceil(std::max(end.secondsSince(now), 0.0)));
}

Date PomodoroTimeline::entry(Date anchor, Date now)
{
    return anchor.addingSeconds(std::max(std::floor(now.secondsSince(anchor)), 0.0));
}

QObject* PomodoroTimeline::timerObject() const
{
    return m_timer.data();
}

void PomodoroTimeline::setTimer(QObject* timer)
{
    auto* engine = qobject_cast<PomodoroEngine*>(timer);
    if (engine == m_timer)
        return;
    if (m_timer)
        disconnect(m_timer, nullptr, this, nullptr);
    m_timer = engine;
    if (m_timer) {
        // A new end date re-anchors the entries.
        connect(m_timer, &PomodoroEngine::endDateChanged, this, &PomodoroTimeline::update);
        connect(m_timer, &PomodoroEngine::changed, this, [this] {
            if (!m_tick.isActive())
                update();
        });
    }
    emit timerChanged();
    update();
}

void PomodoroTimeline::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    update();
}

void PomodoroTimeline::setNow(double now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit nowChanged();
}

void PomodoroTimeline::update()
{
    if (!m_timer) {
        m_tick.stop();
        return;
    }
    const Date current{ m_timer->now() };
    const auto end = m_timer->endDate();
    if (!end || !m_active) {
        const bool wasTicking = m_tick.isActive();
        m_tick.stop();
        setNow(current.secondsSinceReferenceDate);
        if (wasTicking)
            emit nowChanged();
        return;
    }
    const Date shown = entry(anchor(*end, current), current);
    const double left = end->secondsSince(current);
    const bool wasTicking = m_tick.isActive();
    if (left > 0) {
        // The next entry, never past the end: the engine's completion takes over there.
        const double next = std::min(shown.addingSeconds(1).secondsSince(current), left);
        m_tick.start(std::max(1, int(std::ceil(next * 1000))));
    } else {
        m_tick.stop();
    }
    setNow(shown.secondsSinceReferenceDate);
    if (wasTicking != m_tick.isActive())
        emit nowChanged();
}
