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
    if (m_provider) {
        for (auto signal : { &StoreCalendarProvider::accessChanged, &StoreCalendarProvider::revisionChanged,
                             &StoreCalendarProvider::reminderAccessChanged, &StoreCalendarProvider::remindersChanged,
                             &StoreCalendarProvider::completingReminderIDsChanged })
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

void CalendarPanelModel::recompute()
{
    if (!m_time || !m_month.isValid())
        return;
    const SystemCalendar& calendar = m_time->calendar();
    const Date now = m_time->now();
    const QDate today = calendar.dayOf(now);
    const Date monthStart = calendar.startOfDay(m_month);
    const Date selectedStart = calendar.startOfDay(m_selectedDay);

    m_access = m_provider ? calendarAccessName(m_provider->access()) : QStringLiteral("unknown");
    m_reminderAccess = m_provider ? calendarAccessName(m_provider->reminderAccess()) : QStringLiteral("unknown");
    m_title = CalendarTexts::monthTitle(monthStart, calendar);
    m_selectedIsToday = m_selectedDay == today;
    m_showsToday = !(MonthGrid::startOfMonth(today) == m_month && m_selectedIsToday);
    m_weekdaySymbols = MonthGrid::weekdaySymbols(calendar.locale(), calendar.firstWeekday());

    QHash<QDate, QList<QColor>> colors;
    QList<UpcomingEvent> events;
    if (m_provider && m_provider->access() == CalendarAccess::granted) {
        ++m_queryCount;
        const QMap<Date, QList<QColor>> byDay = m_provider->eventColors(monthStart, calendar);
        for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
            colors.insert(calendar.dayOf(it.key()), it.value());
        events = m_provider->eventsOn(selectedStart, calendar);
    }

    m_days.clear();
    const QLocale locale = calendar.locale();
    for (const QDate& day : MonthGrid::days(m_month, calendar.firstWeekday())) {
        const bool isInMonth = day.year() == m_month.year() && day.month() == m_month.month();
        m_days.append(QVariantMap{
            { QStringLiteral("key"), day.toString(dayKeyFormat) },
            { QStringLiteral("number"), locale.toString(day.day()) },
            { QStringLiteral("isInMonth"), isInMonth },
            { QStringLiteral("isToday"), day == today },
            { QStringLiteral("isSelected"), day == m_selectedDay },
            { QStringLiteral("colors"), colorList(colors.value(day)) },
            { QStringLiteral("accessibleName"), DateFormats::skeleton(calendar.startOfDay(day), QStringLiteral("EEEEdMMMM"), calendar) },
        });
    }

    m_dayTitle = CalendarTexts::dayTitle(selectedStart, now, calendar);
    m_agenda.clear();
    for (const UpcomingEvent& event : events) {
        m_agenda.append(QVariantMap{
            { QStringLiteral("id"), event.id },
            { QStringLiteral("title"), ViewText::line(event.title) },
            { QStringLiteral("time"), CalendarTexts::agendaTime(event, calendar) },
            { QStringLiteral("color"), event.color },
            { QStringLiteral("location"), ViewText::line(event.location.value_or(QString())) },
            { QStringLiteral("isPast"), event.end < now },
        });
    }

    m_reminders.clear();
    if (m_provider && m_provider->reminderAccess() == CalendarAccess::granted) {
        for (const DueReminder& reminder : m_provider->remindersOn(selectedStart, calendar)) {
            const bool completing = m_provider->completingReminderIDs().contains(reminder.id);
            m_reminders.append(QVariantMap{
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
    emit changed();
}
