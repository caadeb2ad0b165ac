#pragma once

#include "Clock/Clock.h"
#include "WidgetsPanel/Time/SystemCalendar.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <memory>

class PeriodicTimeline;

// The time the widgets read: the clock, the user's calendar, and the wake-ups of the
// timelines that redraw time-driven views. The widget store makes it `active` only while the
// widgets panel is shown, so no timeline fires while nobody looks. Views reach it as
// `store.time`; the program's runs on the wall clock, tests and gallery scenes use
// SteppedWidgetTime.
class WidgetTime : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    WidgetTime(const Clock& clock, const SystemCalendar& calendar, QObject* parent = nullptr);
    ~WidgetTime() override;

    // The wall clock and the system's calendar.
    static std::shared_ptr<WidgetTime> system();

    const Clock& clock() const { return m_clock; }
    const SystemCalendar& calendar() const { return m_calendar; }
    Date now() const { return m_clock.now(); }
    // The current instant, for views.
    Q_INVOKABLE QDateTime currentDate() const { return now().toQDateTime(); }

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // Wakes `timeline` once at `due`, replacing its earlier wake-up.
    virtual void wakeAt(PeriodicTimeline& timeline, Date due);
    virtual void cancelWake(PeriodicTimeline& timeline);

signals:
    void activeChanged();

private:
    const Clock& m_clock;
    const SystemCalendar& m_calendar;
    bool m_active = true;
};

// Time that moves only when a test (or a gallery scene) moves it: a fixed clock and a fixed
// calendar; advance() fires every wake-up it passes, in order, each at its own instant.
class SteppedWidgetTime final : public WidgetTime {
    Q_OBJECT
public:
    SteppedWidgetTime(Date start, const QTimeZone& zone, const QLocale& locale, QObject* parent = nullptr);

    FixedClock& fixedClock() { return m_fixedClock; }
    FixedSystemCalendar& fixedCalendar() { return m_fixedCalendar; }

    void advance(double seconds) { advanceTo(now().addingSeconds(seconds)); }
    void advanceTo(Date target);
    // How many timelines wait for a wake-up.
    int pendingWakes() const { return int(m_wakes.size()); }

    void wakeAt(PeriodicTimeline& timeline, Date due) override;
    void cancelWake(PeriodicTimeline& timeline) override;

private:
    FixedClock m_fixedClock;
    FixedSystemCalendar m_fixedCalendar;
    QHash<PeriodicTimeline*, Date> m_wakes;
};
