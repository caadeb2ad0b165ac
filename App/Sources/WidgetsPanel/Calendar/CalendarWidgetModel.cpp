#include "WidgetsPanel/Calendar/CalendarWidgetModel.h"

#include "NotificationModels/ViewText.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Calendar/CalendarCardRows.h"
#include "WidgetsPanel/Calendar/CalendarTexts.h"

CalendarWidgetModel::CalendarWidgetModel(QObject* parent) : QObject(parent) {}

QObject* CalendarWidgetModel::provider() const
{
    return m_provider;
}

void CalendarWidgetModel::setProvider(QObject* provider)
{
    auto* calendar = qobject_cast<StoreCalendarProvider*>(provider);
    if (m_provider == calendar)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = calendar;
    if (m_provider) {
        for (auto signal : { &StoreCalendarProvider::accessChanged, &StoreCalendarProvider::eventsChanged,
                             &StoreCalendarProvider::reminderAccessChanged, &StoreCalendarProvider::remindersChanged,
                             &StoreCalendarProvider::completingReminderIDsChanged, &StoreCalendarProvider::readCalendarsChanged })
            connect(m_provider, signal, this, &CalendarWidgetModel::recompute);
    }
    emit providerChanged();
    recompute();
}

void CalendarWidgetModel::setTime(WidgetTime* time)
{
    if (m_time == time)
        return;
    m_time = time;
    emit timeChanged();
    recompute();
}

QString CalendarWidgetModel::weekdayAbbreviation(double instant) const
{
    if (!m_time)
        return {};
    const SystemCalendar& calendar = m_time->calendar();
    const QLocale locale = calendar.locale();
    return locale.toUpper(locale.dayName(calendar.local(Date{ instant }).date().dayOfWeek(), QLocale::ShortFormat));
}

QString CalendarWidgetModel::dayNumber(double instant) const
{
    if (!m_time)
        return {};
    return QString::number(m_time->calendar().local(Date{ instant }).date().day());
}

void CalendarWidgetModel::recompute()
{
    QString state = QStringLiteral("loading");
    QVariantList rows;
    if (m_provider && m_time) {
        const CalendarAccess access = m_provider->access();
        if (access == CalendarAccess::denied) {
            state = QStringLiteral("denied");
        } else if (access == CalendarAccess::granted) {
            const SystemCalendar& calendar = m_time->calendar();
            const Date now = m_time->now();
            const QList<DueReminder> due = m_provider->reminderAccess() == CalendarAccess::granted
                ? m_provider->remindersDueToday() : QList<DueReminder>();
            for (const CalendarCardRows::Row& row : CalendarCardRows::rows(m_provider->events(), due)) {
                QVariantMap item;
                item.insert(QStringLiteral("id"), CalendarCardRows::id(row));
                if (const auto* event = std::get_if<UpcomingEvent>(&row)) {
                    item.insert(QStringLiteral("kind"), QStringLiteral("event"));
                    item.insert(QStringLiteral("itemID"), event->id);
                    item.insert(QStringLiteral("title"), ViewText::line(event->title));
                    item.insert(QStringLiteral("detail"), CalendarTexts::eventTime(*event, now, calendar));
                    item.insert(QStringLiteral("color"), event->color);
                    item.insert(QStringLiteral("detailIsRed"), false);
                    item.insert(QStringLiteral("isCompleting"), false);
                } else {
                    const auto& reminder = std::get<DueReminder>(row);
                    const bool completing = m_provider->completingReminderIDs().contains(reminder.id);
                    item.insert(QStringLiteral("kind"), QStringLiteral("reminder"));
                    item.insert(QStringLiteral("itemID"), reminder.id);
                    item.insert(QStringLiteral("title"), ViewText::line(reminder.title));
                    item.insert(QStringLiteral("detail"), CalendarTexts::reminderDue(reminder, false, now, calendar));
                    item.insert(QStringLiteral("color"), reminder.color);
                    item.insert(QStringLiteral("detailIsRed"), !completing && reminder.isOverdue(now, calendar));
                    item.insert(QStringLiteral("isCompleting"), completing);
                }
                rows.append(item);
            }
            // An empty list before the calendars are read says nothing of the day.
            if (!rows.isEmpty())
                state = QStringLiteral("rows");
            else if (m_provider->hasReadCalendars())
                state = QStringLiteral("empty");
        }
    }
    if (state == m_state && rows == m_rows)
        return;
    m_state = state;
    m_rows = rows;
    emit changed();
}
