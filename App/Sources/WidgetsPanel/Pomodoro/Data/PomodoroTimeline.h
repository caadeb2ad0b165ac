#pragma once

#include "Clock/Date.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class PomodoroEngine;

// The instant the pomodoro views draw. While a session runs and `active` (a ring is on
// screen) it steps once a second on entries a whole number of seconds before the end date,
// so the countdown changes in time with the end and the last entry is the end itself;
// otherwise it is the current time, taken again only when the engine's state changes.
// Nothing ticks while idle, paused, awaiting or off screen.
class PomodoroTimeline : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* timer READ timerObject WRITE setTimer NOTIFY timerChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double now READ now NOTIFY nowChanged)
    Q_PROPERTY(bool ticking READ ticking NOTIFY nowChanged)

public:
    explicit PomodoroTimeline(QObject* parent = nullptr);

    // The first entry: the end date less its distance from `now` rounded up to whole seconds.
    static Date anchor(Date end, Date now);
    // The entry shown at `now`: the last one not after it.
    static Date entry(Date anchor, Date now);

    QObject* timerObject() const;
    void setTimer(QObject* timer);
    bool active() const { return m_active; }
    void setActive(bool active);
    double now() const { return m_now; }
    bool ticking() const { return m_tick.isActive(); }

signals:
    void timerChanged();
    void activeChanged();
    void nowChanged();

private:
    void update();
    void setNow(double now);

    QPointer<PomodoroEngine> m_timer;
    bool m_active = false;
    double m_now = 0;
    QTimer m_tick;
};
