#pragma once

#include "Clock/Date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <optional>

// The user's calendar as the widgets compute dates with it: time zone, locale and first
// weekday. The system's is read anew at each use, so a change of zone or region shows at
// the next redraw; tests and gallery scenes use a fixed one.
class SystemCalendar {
public:
    virtual ~SystemCalendar() = default;

    virtual QTimeZone timeZone() const = 0;
    virtual QLocale locale() const = 0;
    // The locale's first day of the week unless set otherwise.
    virtual Qt::DayOfWeek firstWeekday() const { return locale().firstDayOfWeek(); }

    // The day `date` falls on.
    QDate dayOf(Date date) const;
    // The first instant of `day` (or of the day `date` falls on).
    Date startOfDay(QDate day) const;
    Date startOfDay(Date date) const { return startOfDay(dayOf(date)); }
    // The first instant of the day after the day `date` falls on (23 or 25 h later on a
    // clock-change day).
    Date startOfNextDay(Date date) const { return startOfDay(dayOf(date).addDays(1)); }
    // `hour`:`minute`:`second` on `day`: a skipped wall-clock time becomes the next existing
    // one, a repeated one its first occurrence; none when the parts form no time.
    std::optional<Date> dateAt(QDate day, int hour, int minute, int second = 0) const;
    // `date` as a wall-clock date and time in the calendar's zone.
    QDateTime local(Date date) const;

    // The system's calendar.
    static const SystemCalendar& current();
};

// A calendar that keeps what it was given.
class FixedSystemCalendar final : public SystemCalendar {
public:
    FixedSystemCalendar(QTimeZone zone, QLocale locale, std::optional<Qt::DayOfWeek> firstWeekday = std::nullopt)
        : m_zone(std::move(zone)), m_locale(std::move(locale)), m_firstWeekday(firstWeekday)
    {
    }

    QTimeZone timeZone() const override { return m_zone; }
    QLocale locale() const override { return m_locale; }
    Qt::DayOfWeek firstWeekday() const override { return m_firstWeekday.value_or(m_locale.firstDayOfWeek()); }

    void setTimeZone(QTimeZone zone) { m_zone = std::move(zone); }
    void setLocale(QLocale locale) { m_locale = std::move(locale); }
    void setFirstWeekday(std::optional<Qt::DayOfWeek> day) { m_firstWeekday = day; }

private:
    QTimeZone m_zone;
    QLocale m_locale;
    std::optional<Qt::DayOfWeek> m_firstWeekday;
};
