#include "WidgetsPanel/Calendar/CalendarPanelModel.h"

#include "NotificationModels/ViewText.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Calendar/CalendarTexts.h"
#include "WidgetsPanel/Chrome/DateFormats.h"
#include "Clock/MonthGrid.h"

namespace {

const QString dayKeyFormat = QStringLiteral("yyyy-MM-dd");

QVariantList colorList(const QList<QColor>& colors)
{
    QVariantList list;
    for (const QColor& color : colors)
        list.append(color);
    return list;
}

}

CalendarPanelModel::CalendarPanelModel(QObject* parent) : QObject(parent) {}

QObject* CalendarPanelModel::provider() const
{
    return m_provider;
}

void CalendarPanelModel::setProvider(QObject* provider)
{
    auto* calendar = qobject_cast<StoreCalendarProvider*>(provider);
    if (m_provider == calendar)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = calendar;
    m_answersOf = {}; // another provider's answers are not this one's
    if (m_provider) {
        for (auto signal : { &StoreCalendarProvider::accessChanged, &StoreCalendarProvider::revisionChanged,
                             &StoreCalendarProvider::reminderAccessChanged, &StoreCalendarProvider::remindersChanged,
                             &StoreCalendarProvider::completingReminderIDsChanged, &StoreCalendarProvider::readCalendarsChanged })
            connect(m_provider, signal, this, &CalendarPanelModel::recompute);
    }
    emit providerChanged();
    start();
}

void CalendarPanelModel::setTime(WidgetTime* time)
{
    if (m_time == time)
        return;
    m_time = time;
    emit timeChanged();
    start();
}

void CalendarPanelModel::start()
{
    if (!m_time)
        return;
    if (!m_month.isValid()) {
        const QDate today = m_time->calendar().dayOf(m_time->now());
        m_month = MonthGrid::startOfMonth(today);
        m_selectedDay = today;
    }
    recompute();
}

void CalendarPanelModel::page(int months)
{
    const QDate moved = m_month.addMonths(months);
    if (!m_month.isValid() || !moved.isValid())
        return;
    m_month = MonthGrid::startOfMonth(moved);
    recompute();
}

void CalendarPanelModel::openCalendar()
{
    if (!m_provider)
        return;
    setOpenProblem(m_provider->openCalendarApp() ? QString() : CalendarTexts::calendarAppNotOpened());
}

void CalendarPanelModel::openReminders()
{
    if (!m_provider)
        return;
    setOpenProblem(m_provider->openRemindersApp() ? QString() : CalendarTexts::remindersAppNotOpened());
}

void CalendarPanelModel::setOpenProblem(const QString& problem)
{
    if (m_openProblem == problem)
        return;
    m_openProblem = problem;
    emit openProblemChanged();
}

void CalendarPanelModel::goToday()
{
    if (!m_time)
        return;
    const QDate today = m_time->calendar().dayOf(m_time->now());
    m_month = MonthGrid::startOfMonth(today);
    m_selectedDay = today;
    recompute();
}

void CalendarPanelModel::select(const QString& dayKey)
{
    const QDate day = QDate::fromString(dayKey, dayKeyFormat);
    if (!day.isValid() || day == m_selectedDay)
        return;
    m_selectedDay = day;
    m_month = MonthGrid::startOfMonth(day);
    recompute();
}

void CalendarPanelModel::forgetAnswersIfStale(const SystemCalendar& calendar)
{
    const AnswersOf now { m_provider ? m_provider->revision() : -1, m_access, calendar.timeZone().id() };
    // A provider's refresh (the store read anew, the panel shown again) raises its revision.
    if (now == m_answersOf)
        return;
    m_answersOf = now;
    m_monthColors.clear();
    m_dayEvents.clear();
}

const QHash<QDate, QList<QColor>>& CalendarPanelModel::colorsOfMonth(const SystemCalendar& calendar)
{
    // Kept for the months shown since the last refresh; a panel paged far forgets the oldest.
    constexpr qsizetype keptMonths = 24;
    if (const auto kept = m_monthColors.constFind(m_month); kept != m_monthColors.cend())
        return *kept;
    if (m_monthColors.size() >= keptMonths)
        m_monthColors.clear();
    ++m_monthQueryCount;
    QHash<QDate, QList<QColor>> colors;
    const QMap<Date, QList<QColor>> byDay = m_provider->eventColors(calendar.startOfDay(m_month), calendar);
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        colors.insert(calendar.dayOf(it.key()), it.value());
    return *m_monthColors.insert(m_month, std::move(colors));
}

const QList<UpcomingEvent>& CalendarPanelModel::eventsOfSelectedDay(const SystemCalendar& calendar)
{
    constexpr qsizetype keptDays = 64;
    if (const auto kept = m_dayEvents.constFind(m_selectedDay); kept != m_dayEvents.cend())
        return *kept;
    if (m_dayEvents.size() >= keptDays)
        m_dayEvents.clear();
    ++m_dayQueryCount;
    return *m_dayEvents.insert(m_selectedDay, m_provider->eventsOn(calendar.startOfDay(m_selectedDay), calendar));
}

void CalendarPanelModel::recompute()
{
    if (!m_time || !m_month.isValid())
        return;
    const SystemCalendar& calendar = m_time->calendar();
    const Date now = m_time->now();
    const QDate today = calendar.dayOf(now);
    const Date monthStart = calendar.startOfDay(m_month);
    const Date selectedStart = calendar.startOfDay(m_selectedDay);

    const QString access = m_provider ? calendarAccessName(m_provider->access()) : QStringLiteral("unknown");
    const QString reminderAccess = m_provider ? calendarAccessName(m_provider->reminderAccess()) : QStringLiteral("unknown");
    const bool granted = m_provider && m_provider->access() == CalendarAccess::granted;
    // Until the calendars are read their queries say nothing of a day: nothing is asked then.
    const bool loading = granted && !m_provider->hasReadEvents();
    if (access != m_access || reminderAccess != m_reminderAccess || loading != m_loading) {
        m_access = access;
        m_reminderAccess = reminderAccess;
        m_loading = loading;
        emit accessChanged();
    }
    forgetAnswersIfStale(calendar);
    const bool asks = granted && !loading;

    // The month: its title, the weekday letters and the 42 cells with their dots.
    const QHash<QDate, QList<QColor>> noColors;
    const QHash<QDate, QList<QColor>>& colors = asks ? colorsOfMonth(calendar) : noColors;
    const QString title = CalendarTexts::monthTitle(monthStart, calendar);
    const QStringList weekdaySymbols = MonthGrid::weekdaySymbols(calendar.locale(), calendar.firstWeekday());
    QVariantList days;
    const QLocale locale = calendar.locale();
    for (const QDate& day : MonthGrid::days(m_month, calendar.firstWeekday())) {
        const bool isInMonth = day.year() == m_month.year() && day.month() == m_month.month();
        days.append(QVariantMap{
            { QStringLiteral("key"), day.toString(dayKeyFormat) },
            { QStringLiteral("number"), locale.toString(day.day()) },
            { QStringLiteral("isInMonth"), isInMonth },
            { QStringLiteral("isToday"), day == today },
            { QStringLiteral("isSelected"), day == m_selectedDay },
            { QStringLiteral("colors"), colorList(colors.value(day)) },
            { QStringLiteral("accessibleName"), DateFormats::skeleton(calendar.startOfDay(day), QStringLiteral("EEEEdMMMM"), calendar) },
        });
    }
    if (title != m_title || weekdaySymbols != m_weekdaySymbols || days != m_days) {
        m_title = title;
        m_weekdaySymbols = weekdaySymbols;
        m_days = std::move(days);
        emit monthChanged();
    }

    const bool selectedIsToday = m_selectedDay == today;
    const bool showsToday = !(MonthGrid::startOfMonth(today) == m_month && selectedIsToday);
    if (showsToday != m_showsToday) {
        m_showsToday = showsToday;
        emit showsTodayChanged();
    }

    // The selected day: its title and agenda.
    const QList<UpcomingEvent> noEvents;
    const QList<UpcomingEvent>& events = asks ? eventsOfSelectedDay(calendar) : noEvents;
    const QString dayTitle = CalendarTexts::dayTitle(selectedStart, now, calendar);
    QVariantList agenda;
    for (const UpcomingEvent& event : events) {
        agenda.append(QVariantMap{
            { QStringLiteral("id"), event.id },
            { QStringLiteral("title"), ViewText::line(event.title) },
            { QStringLiteral("time"), CalendarTexts::agendaTime(event, calendar) },
            { QStringLiteral("color"), event.color },
            { QStringLiteral("location"), ViewText::line(event.location.value_or(QString())) },
            { QStringLiteral("isPast"), event.end < now },
        });
    }
    if (selectedIsToday != m_selectedIsToday || dayTitle != m_dayTitle || agenda != m_agenda) {
        m_selectedIsToday = selectedIsToday;
        m_dayTitle = dayTitle;
        m_agenda = std::move(agenda);
        emit dayChanged();
    }

    QVariantList reminders;
    if (m_provider && m_provider->reminderAccess() == CalendarAccess::granted) {
        for (const DueReminder& reminder : m_provider->remindersOn(selectedStart, calendar)) {
            const bool completing = m_provider->completingReminderIDs().contains(reminder.id);
            reminders.append(QVariantMap{
                { QStringLiteral("id"), reminder.id },
                { QStringLiteral("itemID"), reminder.id },
                { QStringLiteral("title"), ViewText::line(reminder.title) },
                { QStringLiteral("detail"), CalendarTexts::reminderDue(reminder, true, now, calendar) },
                { QStringLiteral("color"), reminder.color },
                { QStringLiteral("detailIsRed"), !completing && reminder.isOverdue(now, calendar) },
                { QStringLiteral("isCompleting"), completing },
            });
        }
    }
    if (reminders != m_reminders) {
        m_reminders = std::move(reminders);
        emit remindersChanged();
    }
}
