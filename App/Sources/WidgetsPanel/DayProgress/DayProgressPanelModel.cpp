#include "WidgetsPanel/DayProgress/DayProgressPanelModel.h"

#include "Defaults/UserDefaults.h"
#include "WidgetsPanel/Calendar/CalendarTexts.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Chrome/DateFormats.h"
#include "WidgetsPanel/DayProgress/DayProgressModel.h"
#include "WidgetsPanel/DayProgress/DayProgressStyle.h"
#include "WidgetsPanel/DayProgress/DayProgressSchedule.h"
#include "WidgetsPanel/DayProgress/DayProgressTimeline.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <climits>

namespace {

constexpr int latestStart = 1424;  // 23:44
constexpr int latestEnd = 1439;    // 23:59

}

DayProgressPanelModel::DayProgressPanelModel(QObject* parent) : QObject(parent)
{
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == DayProgressModel::startKey || key == DayProgressModel::endKey)
            recompute();
    });
}

QObject* DayProgressPanelModel::provider() const
{
    return m_provider;
}

void DayProgressPanelModel::setProvider(QObject* provider)
{
    auto* calendar = qobject_cast<StoreCalendarProvider*>(provider);
    if (m_provider == calendar)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = calendar;
    if (m_provider) {
        connect(m_provider, &StoreCalendarProvider::accessChanged, this, &DayProgressPanelModel::recompute);
        connect(m_provider, &StoreCalendarProvider::revisionChanged, this, &DayProgressPanelModel::recompute);
    }
    emit providerChanged();
    recompute();
}

void DayProgressPanelModel::setTime(WidgetTime* time)
{
    if (m_time == time)
        return;
    m_time = time;
    emit timeChanged();
    recompute();
}

void DayProgressPanelModel::setInstant(double instant)
{
    if (m_instant == instant)
        return;
    m_instant = instant;
    emit instantChanged();
    recompute();
}

void DayProgressPanelModel::recompute()
{
    if (!m_time)
        return;
    using namespace DayProgressSchedule;
    const SystemCalendar& calendar = m_time->calendar();
    const QLocale locale = calendar.locale();
    const Date now{ m_instant };
    const auto [startMinutes, endMinutes] = DayProgressModel::storedHours();
    const Day day = DayProgressSchedule::day(startMinutes, endMinutes, now, calendar);

    // The sidebar's working-day figures need no calendar access.
    m_progress = day.progress(now);
    m_elapsed = DayProgressStyle::duration(day.end.secondsSince(day.start) * m_progress);
    m_percent = DateFormats::percent(m_progress, locale);
    m_range = DayProgressStyle::range(day, calendar);
    const Phase phase = day.phase(now);
    if (std::holds_alternative<Before>(phase))
        m_caption = tr("Starts at %1").arg(DateFormats::shortTime(day.start, calendar));
    else if (const auto* during = std::get_if<During>(&phase))
        m_caption = tr("%1 left").arg(DayProgressStyle::duration(during->remaining));
    else
        m_caption = tr("Done for today");
    m_today = DateFormats::skeleton(now, QStringLiteral("EEEEMMMd"), calendar);
    m_startMinutes = int(std::clamp<qint64>(startMinutes, INT_MIN, INT_MAX));
    m_endMinutes = int(std::clamp<qint64>(endMinutes, INT_MIN, INT_MAX));
    const Date startOfToday = calendar.startOfDay(now);
    m_startTime = DateFormats::shortTime(startOfToday.addingSeconds(double(startMinutes) * 60), calendar);
    m_endTime = DateFormats::shortTime(startOfToday.addingSeconds(double(endMinutes) * 60), calendar);

    const CalendarAccess access = m_provider ? m_provider->access() : CalendarAccess::unknown;
    QList<UpcomingEvent> timed;
    QList<UpcomingEvent> allDay;
    if (access == CalendarAccess::granted) {
        for (const UpcomingEvent& event : m_provider->eventsOn(now, calendar))
            (event.isAllDay ? allDay : timed).append(event);
        std::stable_sort(timed.begin(), timed.end(),
                         [](const UpcomingEvent& a, const UpcomingEvent& b) { return a.start < b.start; });
    }
    m_eventCount = int(timed.size() + allDay.size());
    m_timelineState = access == CalendarAccess::unknown ? QStringLiteral("spinner")
        : access == CalendarAccess::denied              ? QStringLiteral("denied")
        : m_eventCount == 0                              ? QStringLiteral("empty")
                                                         : QStringLiteral("list");
    m_itemCount = m_eventCount > 0 ? tr("%n items today", nullptr, m_eventCount) : QString();

    std::optional<double> next;
    for (const UpcomingEvent& event : timed) {
        if (event.start > now)
            next = std::min(next.value_or(event.start.secondsSince(now)), event.start.secondsSince(now));
    }
    m_nextEvent = next ? tr("Next in %1").arg(DayProgressStyle::duration(*next)) : QString();

    m_allDay.clear();
    for (const UpcomingEvent& event : allDay)
        m_allDay.append(QVariantMap{ { QStringLiteral("id"), event.id }, { QStringLiteral("title"), event.title },
                                     { QStringLiteral("color"), event.color } });
    m_timed.clear();
    for (qsizetype i = 0; i < timed.size(); ++i) {
        const UpcomingEvent& event = timed[i];
        const std::optional<UpcomingEvent> following = i + 1 < timed.size() ? std::optional(timed[i + 1]) : std::nullopt;
        const std::optional<double> gap = DayProgressTimeline::gap(event, following, now);
        m_timed.append(QVariantMap{
            { QStringLiteral("id"), event.id },
            { QStringLiteral("title"), event.title },
            { QStringLiteral("color"), event.color },
            { QStringLiteral("nextColor"), following ? following->color : event.color },
            { QStringLiteral("start"), event.start.secondsSinceReferenceDate },
            { QStringLiteral("end"), event.end.secondsSinceReferenceDate },
            { QStringLiteral("startText"), DateFormats::shortTime(event.start, calendar) },
            { QStringLiteral("endText"), DateFormats::shortTime(event.end, calendar) },
            { QStringLiteral("label"), DayProgressTimeline::rangeLabel(event, calendar) },
            { QStringLiteral("isCurrent"), !(event.start > now) && event.end > now },
            { QStringLiteral("isLast"), !following.has_value() },
            { QStringLiteral("pillHeight"), DayProgressTimeline::pillHeight(event) },
            { QStringLiteral("spacerHeight"), DayProgressTimeline::timeSpacerHeight(event) },
            { QStringLiteral("gapMessage"), gap ? DayProgressTimeline::gapMessage(*gap) : QString() },
            { QStringLiteral("gapSymbol"), gap ? DayProgressTimeline::gapSymbol(*gap) : QString() },
        });
    }
    emit changed();
}

int DayProgressPanelModel::minutesOf(const QString& text) const
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression twentyFourHours(QStringLiteral("^(\\d{1,2})[:.](\\d{2})$"));
    if (const auto match = twentyFourHours.match(trimmed); match.hasMatch()) {
        const int hour = match.captured(1).toInt();
        const int minute = match.captured(2).toInt();
        return hour < 24 && minute < 60 ? hour * 60 + minute : -1;
    }
    const QLocale locale = m_time ? m_time->calendar().locale() : QLocale();
    for (const QString& format : { DateFormats::shortTimeFormat(locale), QStringLiteral("h:mm AP"), QStringLiteral("h:mmAP") }) {
        const QTime time = locale.toTime(trimmed, format);
        if (time.isValid())
            return time.hour() * 60 + time.minute();
    }
    return -1;
}

void DayProgressPanelModel::pickStart(int minutes)
{
    const int start = std::clamp(minutes, 0, latestStart);
    UserDefaults& defaults = UserDefaults::standard();
    const qint64 end = DayProgressModel::storedHours().endMinutes;
    defaults.setValue(DayProgressModel::startKey, start);
    defaults.setValue(DayProgressModel::endKey, std::max<qint64>(end, start + DayProgressSchedule::minimumMinutes));
}

void DayProgressPanelModel::pickEnd(int minutes)
{
    const qint64 start = DayProgressModel::storedHours().startMinutes;
    const qint64 end = std::max<qint64>(std::min(minutes, latestEnd), start + DayProgressSchedule::minimumMinutes);
    UserDefaults::standard().setValue(DayProgressModel::endKey, end);
}

double DayProgressPanelModel::eventProgress(double start, double end, double at) const
{
    return DayProgressTimeline::progress(Date{ start }, Date{ end }, Date{ at });
}

void DayProgressPanelModel::openCalendarApp()
{
    if (!m_provider)
        return;
    const QString problem = m_provider->openCalendarApp() ? QString() : CalendarTexts::calendarAppNotOpened();
    if (problem == m_openProblem)
        return;
    m_openProblem = problem;
    emit openProblemChanged();
}

void DayProgressPanelModel::openPrivacySettings()
{
    if (m_provider)
        m_provider->openPrivacySettings();
}
