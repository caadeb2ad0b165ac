#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class StoreCalendarProvider;

// The calendar detail panel's state and everything it draws, as the QML type
// `CalendarPanelModel`: the month shown and the selected day (the current month and today
// when made, so each showing of the panel starts there), the header, the 42 cells with
// their dots, the selected day's agenda and reminders. The two event queries run at each
// recompute: when the provider refreshes, its access or reminders change, or the month or
// the selection changes.
class CalendarPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    // "unknown", "granted", "denied" (events), and the reminders' access.
    Q_PROPERTY(QString access READ access NOTIFY changed)
    Q_PROPERTY(QString reminderAccess READ reminderAccess NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The month shown, as "yyyy-MM", so views can cross-fade when it changes.
    Q_PROPERTY(QString monthKey READ monthKey NOTIFY changed)
    Q_PROPERTY(bool showsToday READ showsToday NOTIFY changed)
    Q_PROPERTY(bool selectedIsToday READ selectedIsToday NOTIFY changed)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY changed)
    // { key ("yyyy-MM-dd"), number, isInMonth, isToday, isSelected, colors, accessibleName }.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY changed)
    // { id, title, time, color, location ("" for none), isPast }.
    Q_PROPERTY(QVariantList agenda READ agenda NOTIFY changed)
    // { id, title, detail, color, detailIsRed, isCompleting }.
    Q_PROPERTY(QVariantList reminders READ reminders NOTIFY changed)
    // Why the Calendar or Reminders app asked for last did not open; empty once one did.
    Q_PROPERTY(QString openProblem READ openProblem NOTIFY openProblemChanged)

public:
    explicit CalendarPanelModel(QObject* parent = nullptr);

    QObject* provider() const;
    void setProvider(QObject* provider);
    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);

    QString access() const { return m_access; }
    QString reminderAccess() const { return m_reminderAccess; }
    QString title() const { return m_title; }
    QString monthKey() const { return m_month.toString(QStringLiteral("yyyy-MM")); }
    bool showsToday() const { return m_showsToday; }
    bool selectedIsToday() const { return m_selectedIsToday; }
    QStringList weekdaySymbols() const { return m_weekdaySymbols; }
    QVariantList days() const { return m_days; }
    QString dayTitle() const { return m_dayTitle; }
    QVariantList agenda() const { return m_agenda; }
    QVariantList reminders() const { return m_reminders; }
    QDate month() const { return m_month; }
    QDate selectedDay() const { return m_selectedDay; }
    QString openProblem() const { return m_openProblem; }
    // How many times the events were queried (two queries each).
    int queryCount() const { return m_queryCount; }

    // Whole calendar months back (negative) or forward.
    Q_INVOKABLE void page(int months);
    // The current month with today selected.
    Q_INVOKABLE void goToday();
    // Selects a day ("yyyy-MM-dd"); the grid turns to its month.
    Q_INVOKABLE void select(const QString& dayKey);
    // "Open Calendar" (and a tap on an agenda row) and "Open Reminders": say why when nothing
    // on this desktop opened.
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void openReminders();

signals:
    void providerChanged();
    void timeChanged();
    void changed();
    void openProblemChanged();

private:
    void start();
    void recompute();
    void setOpenProblem(const QString& problem);

    QPointer<StoreCalendarProvider> m_provider;
    QPointer<WidgetTime> m_time;
    QDate m_month;
    QDate m_selectedDay;
    QString m_access = QStringLiteral("unknown");
    QString m_reminderAccess = QStringLiteral("unknown");
    QString m_title;
    bool m_showsToday = false;
    bool m_selectedIsToday = true;
    QStringList m_weekdaySymbols;
    QVariantList m_days;
    QString m_dayTitle;
    QVariantList m_agenda;
    QVariantList m_reminders;
    QString m_openProblem;
    int m_queryCount = 0;
};
