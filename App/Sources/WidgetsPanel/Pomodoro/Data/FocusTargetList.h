#pragma once

#include "WidgetsPanel/Pomodoro/Data/FocusTargetCalendar.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QVariantList>

// The focus-target list of the pomodoro panel: today's events that have not ended, as
// targets the user attaches the timer to, and what to show for each state of the calendar
// access. Computed at each read from the current time; it keeps no timer.
class FocusTargetList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* timer READ timerObject WRITE setTimer NOTIFY changed)
    // The widget store's calendar provider.
    Q_PROPERTY(QObject* calendar READ calendarObject WRITE setCalendar NOTIFY changed)
    // "prompt" (never asked: "Show Events"), "waiting" (a spinner), "empty", "list" or "denied".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    // {id, title, subtitle, isSelected} per target.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    static constexpr int maximumTargets = 16;

    explicit FocusTargetList(QObject* parent = nullptr);

    // The events of the day containing `now` that end after it, at most 16, in the
    // calendar's order; times in `locale`'s short form.
    static QList<PomodoroFocusTarget> targets(const FocusTargetCalendar& calendar, Date now,
                                              const QLocale& locale = QLocale());

    QObject* timerObject() const;
    void setTimer(QObject* timer);
    QObject* calendarObject() const { return m_calendarProvider; }
    void setCalendar(QObject* calendar);
    QString content() const;
    QVariantList rows() const;

    // The row's button: selects the target, or clears it when it is the selected one.
    Q_INVOKABLE void setSelected(const QString& id, bool selected);
    // A tap elsewhere on the row selects it; it never clears.
    Q_INVOKABLE void tap(const QString& id);
    Q_INVOKABLE void openPrivacySettings();

signals:
    void changed();

private:
    QList<PomodoroFocusTarget> currentTargets() const;

    QPointer<PomodoroEngine> m_timer;
    QPointer<QObject> m_calendarProvider;
    QPointer<FocusTargetCalendar> m_calendar;
};
