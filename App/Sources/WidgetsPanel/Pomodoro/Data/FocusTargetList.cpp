#include "WidgetsPanel/Pomodoro/Data/FocusTargetList.h"

#include "Clock/CalendarMath.h"
#include "WidgetsPanel/Chrome/DateFormats.h"

FocusTargetList::FocusTargetList(QObject* parent) : QObject(parent) {}

QList<PomodoroFocusTarget> FocusTargetList::targets(const FocusTargetCalendar& calendar, Date now, const QLocale& locale)
{
    QList<PomodoroFocusTarget> result;
    const QTimeZone zone = CalendarMath::userZone();
    for (const FocusCalendarEvent& event : calendar.events(now)) {
        if (!(event.end > now))
            continue;
        const QString subtitle = event.isAllDay
            ? tr("All day")
            : DateFormats::shortTime(event.start.toQDateTime().toTimeZone(zone).time(), locale) + QStringLiteral(" – ")
                + DateFormats::shortTime(event.end.toQDateTime().toTimeZone(zone).time(), locale);
        result.append({ event.id, event.title, subtitle, event.color });
        if (result.size() == maximumTargets)
            break;
    }
    return result;
}

QObject* FocusTargetList::timerObject() const
{
    return m_timer.data();
}

void FocusTargetList::setTimer(QObject* timer)
{
    auto* engine = qobject_cast<PomodoroEngine*>(timer);
    if (engine == m_timer)
        return;
    if (m_timer)
        disconnect(m_timer, nullptr, this, nullptr);
    m_timer = engine;
    if (m_timer)
        connect(m_timer, &PomodoroEngine::focusTargetChanged, this, &FocusTargetList::changed);
    emit changed();
}

void FocusTargetList::setCalendar(QObject* calendar)
{
    if (calendar == m_calendarProvider)
        return;
    if (m_calendar)
        disconnect(m_calendar, nullptr, this, nullptr);
    m_calendarProvider = calendar;
    m_calendar = focusTargetCalendar(calendar);
    if (m_calendar)
        connect(m_calendar, &FocusTargetCalendar::changed, this, &FocusTargetList::changed);
    emit changed();
}

QList<PomodoroFocusTarget> FocusTargetList::currentTargets() const
{
    if (!m_calendar || !m_timer)
        return {};
    return targets(*m_calendar, Date{ m_timer->now() });
}

QString FocusTargetList::content() const
{
    // Without a calendar that gives events, nothing was ever asked.
    if (!m_calendar)
        return QStringLiteral("prompt");
    switch (m_calendar->access()) {
    case FocusCalendarAccess::unknown:
        return m_calendar->isAuthorizationNotDetermined() ? QStringLiteral("prompt") : QStringLiteral("waiting");
    case FocusCalendarAccess::granted:
        return currentTargets().isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
    case FocusCalendarAccess::denied:
        return QStringLiteral("denied");
    }
    return QStringLiteral("prompt");
}

QVariantList FocusTargetList::rows() const
{
    QVariantList rows;
    const auto selected = m_timer ? m_timer->focusTarget() : std::nullopt;
    for (const PomodoroFocusTarget& target : currentTargets())
        rows.append(QVariantMap{ { "id", target.id },
                                 { "title", target.title },
                                 { "subtitle", target.subtitle },
                                 { "isSelected", selected && selected->id == target.id } });
    return rows;
}

void FocusTargetList::setSelected(const QString& id, bool selected)
{
    if (!m_timer)
        return;
    if (!selected) {
        m_timer->setFocusTarget(std::nullopt);
        return;
    }
    for (const PomodoroFocusTarget& target : currentTargets())
        if (target.id == id)
            m_timer->setFocusTarget(target);
}

void FocusTargetList::tap(const QString& id)
{
    const auto selected = m_timer ? m_timer->focusTarget() : std::nullopt;
    if (!selected || selected->id != id)
        setSelected(id, true);
}

void FocusTargetList::openPrivacySettings()
{
    if (m_calendar)
        m_calendar->openPrivacySettings();
}
