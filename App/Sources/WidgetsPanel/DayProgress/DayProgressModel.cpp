#include "WidgetsPanel/DayProgress/DayProgressModel.h"

#include "Defaults/UserDefaults.h"
#include "WidgetsPanel/DayProgress/DayProgressStyle.h"
#include "WidgetsPanel/Time/SystemCalendar.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Chrome/DateFormats.h"

#include <QVariantMap>

#include <algorithm>

DayProgressModel::StoredHours DayProgressModel::storedHours()
{
    const UserDefaults& defaults = UserDefaults::standard();
    return { defaults.integerValue(startKey).value_or(DayProgressSchedule::defaultStartMinutes),
             defaults.integerValue(endKey).value_or(DayProgressSchedule::defaultEndMinutes) };
}

DayProgressModel::DayProgressModel(QObject* parent) : QObject(parent)
{
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == startKey || key == endKey)
            recompute();
    });
}

void DayProgressModel::setTime(WidgetTime* time)
{
    if (m_time == time)
        return;
    m_time = time;
    emit timeChanged();
    recompute();
}

void DayProgressModel::setInstant(double instant)
{
    if (m_instant == instant)
        return;
    m_instant = instant;
    emit instantChanged();
    recompute();
}

void DayProgressModel::recompute()
{
    if (!m_time)
        return;
    using namespace DayProgressSchedule;
    const SystemCalendar& calendar = m_time->calendar();
    const Date now{ m_instant };
    const StoredHours hours = storedHours();
    const Day day = DayProgressSchedule::day(hours.startMinutes, hours.endMinutes, now, calendar);
    const Phase phase = day.phase(now);
    m_progress = day.progress(now);
    m_symbol = DayProgressStyle::symbol(now, calendar);
    m_range = DayProgressStyle::range(day, calendar);
    m_percent = DateFormats::percent(m_progress, calendar.locale());
    if (const auto* before = std::get_if<Before>(&phase)) {
        m_phase = QStringLiteral("before");
        m_duration = DayProgressStyle::duration(before->untilStart);
        m_caption = tr("Starts at %1").arg(DateFormats::shortTime(day.start, calendar));
    } else if (const auto* during = std::get_if<During>(&phase)) {
        m_phase = QStringLiteral("during");
        m_duration = DayProgressStyle::duration(during->remaining);
        m_caption = tr("Ends at %1").arg(DateFormats::shortTime(day.end, calendar));
    } else {
        m_phase = QStringLiteral("after");
        m_duration.clear();
        m_caption = tr("Rest well, you\u2019ve earned it.");
    }
    m_segments.clear();
    const double dayLength = std::max(day.end.secondsSince(day.start), 1.0);
    for (const auto& [start, end] : day.hourSegments(calendar)) {
        const double length = end.secondsSince(start);
        const double fill = length > 0 ? std::clamp(now.secondsSince(start) / length, 0.0, 1.0) : 1.0;
        m_segments.append(QVariantMap{ { QStringLiteral("share"), length / dayLength }, { QStringLiteral("fill"), fill } });
    }
    emit changed();
}
