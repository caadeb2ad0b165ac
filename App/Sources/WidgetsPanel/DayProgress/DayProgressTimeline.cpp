#include "WidgetsPanel/DayProgress/DayProgressTimeline.h"

#include "WidgetsPanel/DayProgress/DayProgressStyle.h"
#include "WidgetsPanel/Chrome/DateFormats.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace DayProgressTimeline {

namespace {

constexpr double minimumFreeSeconds = 900;

double pillScaledLength(const UpcomingEvent& event)
{
    return event.end.secondsSince(event.start) / 60.0 * 1.2;
}

}

std::optional<double> gap(const UpcomingEvent& event, const std::optional<UpcomingEvent>& next, Date now)
{
    if (!next)
        return std::nullopt;
    const Date from = now > event.end ? now : event.end;
    const double free = next->start.secondsSince(from);
    if (free >= minimumFreeSeconds && next->start > now)
        return free;
    return std::nullopt;
}

QString gapMessage(double seconds)
{
    const auto whole = static_cast<int64_t>(std::trunc(seconds));
    const QString duration = DayProgressStyle::duration(seconds);
    if (whole < 900)
        return {};
    if (whole < 1800)
        return QCoreApplication::translate("DayProgressTimeline", "Quick %1 breather.").arg(duration);
    if (whole < 7200)
        return QCoreApplication::translate("DayProgressTimeline", "You've got %1 'til kickoff.").arg(duration);
    return QCoreApplication::translate("DayProgressTimeline", "Long stretch\u2014%1 of potential!").arg(duration);
}

QString gapSymbol(double seconds)
{
    return seconds >= 7200 ? QStringLiteral("zzz") : QStringLiteral("sparkles");
}

double progress(Date start, Date end, Date at)
{
    const double duration = end.secondsSince(start);
    if (duration <= 0)
        return at < start ? 0 : 1;
    if (!(at > start))
        return 0;
    if (!(at < end))
        return 1;
    return at.secondsSince(start) / duration;
}

QString rangeLabel(const UpcomingEvent& event, const SystemCalendar& calendar)
{
    QString label = DateFormats::shortTime(event.start, calendar) + QStringLiteral(" \u2013 ")
        + DateFormats::shortTime(event.end, calendar);
    const auto minutes = static_cast<int64_t>(std::trunc(event.end.secondsSince(event.start) / 60));
    if (minutes < 1)
        return label;
    if (minutes < 60)
        return label + QStringLiteral(" (%1m)").arg(minutes);
    if (minutes % 60 == 0)
        return label + QStringLiteral(" (%1h)").arg(minutes / 60);
    return label + QStringLiteral(" (%1h %2m)").arg(minutes / 60).arg(minutes % 60);
}

double pillHeight(const UpcomingEvent& event)
{
    return std::clamp(pillScaledLength(event), 50.0, 110.0);
}

double timeSpacerHeight(const UpcomingEvent& event)
{
    const double length = pillScaledLength(event);
    if (length >= 110)
        return 82;
    if (length >= 50)
        return length - 28;
    return 22;
}

}
