/*
 * Keeps the chosen day and time of day apart and joins them into one moment when date() is read.
 * The month on show is separate state: paging changes only that, while choosing a day or setting a
 * date also brings up its month. The view gets cells with string keys from days() and hands a key
 * back to select(). The minimum limits select() and paging back, but not setDate() or setTime().
 */
#include "PanelUI/Reminders/SnoozeDatePicker.h"

#include "Clock/CalendarMath.h"
#include "Clock/MonthGrid.h"

#include <QLocale>

namespace {

const QString dayKeyFormat = QStringLiteral("yyyy-MM-dd");

}

SnoozeDatePicker::SnoozeDatePicker(QObject* parent)
    : QObject(parent)
{
    setDate(QDateTime::currentDateTime().addSecs(3600));
}

QDateTime SnoozeDatePicker::date() const
{
    // A time a clock change skips becomes the next one that exists.
    const auto moment = CalendarMath::dateAt(m_day, m_time.hour(), m_time.minute(), 0, CalendarMath::userZone());
    return moment ? moment->toQDateTime() : QDateTime();
}

void SnoozeDatePicker::setDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    const QDateTime local = date.toTimeZone(CalendarMath::userZone());
    m_day = local.date();
    // Seconds are dropped, so 14:05:42 becomes 14:05.
    m_time = QTime(local.time().hour(), local.time().minute());
    m_month = MonthGrid::startOfMonth(m_day);
    emit changed();
}

void SnoozeDatePicker::setMinimumDate(const QDateTime& minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit changed();
}

QDate SnoozeDatePicker::firstAllowedDay() const
{
    // An invalid date means there is no lower limit.
    return m_minimum.isValid() ? m_minimum.toTimeZone(CalendarMath::userZone()).date() : QDate();
}

QString SnoozeDatePicker::monthTitle() const
{
    // The standalone form is used because some languages inflect a month's name when a day stands
    // beside it.
    return QLocale().standaloneMonthName(m_month.month()) + u' ' + QString::number(m_month.year());
}

QStringList SnoozeDatePicker::weekdaySymbols() const
{
    const QLocale locale;
    return MonthGrid::weekdaySymbols(locale, locale.firstDayOfWeek());
}

QVariantList SnoozeDatePicker::days() const
{
    const QDate first = firstAllowedDay();
    // The minimum is the moment the picker opened: its day is today.
    const QDate today = first.isValid() ? first : QDate::currentDate();
    QVariantList days;
    for (const QDate& day : MonthGrid::days(m_month, QLocale().firstDayOfWeek())) {
        // The key uses the format that select() parses. Comparing month numbers alone is enough,
        // as 42 days cannot reach the same month of another year.
        days.append(QVariantMap { { QStringLiteral("key"), day.toString(dayKeyFormat) },
                                  { QStringLiteral("number"), day.day() },
                                  { QStringLiteral("isInMonth"), day.month() == m_month.month() },
                                  { QStringLiteral("isSelected"), day == m_day },
                                  { QStringLiteral("isToday"), day == today },
                                  { QStringLiteral("isEnabled"), !first.isValid() || day >= first } });
    }
    return days;
}

bool SnoozeDatePicker::canShowPreviousMonth() const
{
    const QDate first = firstAllowedDay();
    // Both sides are first days of a month. With a minimum of March 17, April can page back but
    // March cannot.
    return !first.isValid() || m_month > MonthGrid::startOfMonth(first);
}

void SnoozeDatePicker::select(const QString& key)
{
    const QDate day = QDate::fromString(key, dayKeyFormat);
    const QDate first = firstAllowedDay();
    // A refused key leaves the day, time and shown month as they were.
    if (!day.isValid() || (first.isValid() && day < first))
        return;
    m_day = day;
    m_month = MonthGrid::startOfMonth(day);
    emit changed();
}

void SnoozeDatePicker::showMonth(int offset)
{
    // m_month is the first of a month, so adding months never has to shorten the day, as January
    // 31 plus one month would.
    const QDate month = m_month.addMonths(offset);
    if (offset < 0 && !canShowPreviousMonth())
        return;
    m_month = month;
    emit changed();
}

void SnoozeDatePicker::setTime(int hour, int minute)
{
    // Hour 24 or minute 60 makes an invalid QTime, and the old time stays.
    const QTime time(hour, minute);
    if (!time.isValid())
        return;
    m_time = time;
    emit changed();
}
