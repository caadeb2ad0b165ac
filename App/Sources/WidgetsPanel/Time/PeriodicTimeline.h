#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>

#include <optional>

// A view's redraw schedule, as the QML type `Timeline`: `date` is the instant of the latest
// tick, and the view computes everything from it. Ticks fall on `anchor` + k × the period:
// whole minutes for EveryMinute, and for the others the moment the timeline starts running
// unless `anchor` is set (a countdown anchors at its end). It ticks only while `running` and
// its `time` is active; starting again (the panel shown anew) takes the current tick at once.
class PeriodicTimeline : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(Schedule schedule READ schedule WRITE setSchedule NOTIFY scheduleChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QDateTime anchor READ anchor WRITE setAnchor RESET resetAnchor NOTIFY anchorChanged)
    Q_PROPERTY(QDateTime date READ date NOTIFY dateChanged)
    // The tick's instant in seconds since 2001-01-01 UTC, for C++ calls that take a Date.
    Q_PROPERTY(double instant READ instant NOTIFY dateChanged)

public:
    enum Schedule { EveryMinute, Every30Seconds, EverySecond };
    Q_ENUM(Schedule)

    explicit PeriodicTimeline(QObject* parent = nullptr);
    ~PeriodicTimeline() override;

    static double period(Schedule schedule);
    // The latest tick at or before `now` of a schedule anchored at `anchor`.
    static Date tick(Date anchor, double period, Date now);

    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);
    Schedule schedule() const { return m_schedule; }
    void setSchedule(Schedule schedule);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    QDateTime anchor() const;
    void setAnchor(const QDateTime& anchor);
    void resetAnchor();
    QDateTime date() const { return m_date.toQDateTime(); }
    double instant() const { return m_date.secondsSinceReferenceDate; }
    Date tickDate() const { return m_date; }
    // Whether a wake-up is pending.
    bool isTicking() const { return m_ticking; }

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void timeChanged();
    void scheduleChanged();
    void runningChanged();
    void anchorChanged();
    void dateChanged();

private slots:
    // When a wake-up is due: takes the tick and asks for the next.
    void wakeUp();

private:
    friend class WidgetTime;
    friend class SteppedWidgetTime;

    // Restarts or stops after any change of what drives it.
    void update();
    void scheduleNext();
    void setDate(Date date);
    Date effectiveAnchor() const;

    QPointer<WidgetTime> m_time;
    QMetaObject::Connection m_activeConnection;
    Schedule m_schedule = EveryMinute;
    bool m_running = true;
    bool m_complete = true; // false while QML sets the properties
    bool m_ticking = false;
    bool m_dated = false;
    std::optional<Date> m_anchor;
    Date m_startedAt;
    Date m_date;
    Date m_due;
    QTimer m_timer;
};
