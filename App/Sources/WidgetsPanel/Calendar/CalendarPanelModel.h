#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Calendar/Data/CalendarItems.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class StoreCalendarProvider;
class SystemCalendar;

// The calendar detail panel's state and everything it draws, as the QML type
// `CalendarPanelModel`: the month shown and the selected day (the current month and today
// when made, so each showing of the panel starts there), the header, the 42 cells with
// their dots, the selected day's agenda and reminders. What the provider answers for a month
// (its dots) and for a day (its events) is kept until the provider refreshes (its revision),
// its access or the time zone changes: paging asks only for the month turned to, once, and
// selecting a day only for that day. Each part tells its own change, so a page redraws the
// grid and not the agenda. While the calendars are still being read (a large calendar takes
// seconds) it is `loading`, and claims no empty day.
class CalendarPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    // "unknown", "granted", "denied" (events), and the reminders' access.
    Q_PROPERTY(QString access READ access NOTIFY accessChanged)
    Q_PROPERTY(QString reminderAccess READ reminderAccess NOTIFY accessChanged)
    // Access is granted but the calendars are still being read: nothing is known of any day.
    Q_PROPERTY(bool loading READ loading NOTIFY accessChanged)
    Q_PROPERTY(QString title READ title NOTIFY monthChanged)
    // The month shown, as "yyyy-MM", so views can cross-fade when it changes.
    Q_PROPERTY(QString monthKey READ monthKey NOTIFY monthChanged)
    Q_PROPERTY(bool showsToday READ showsToday NOTIFY showsTodayChanged)
    Q_PROPERTY(bool selectedIsToday READ selectedIsToday NOTIFY dayChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY monthChanged)
    // { key ("yyyy-MM-dd"), number, isInMonth, isToday, isSelected, colors, accessibleName }.
    Q_PROPERTY(QVariantList days READ days NOTIFY monthChanged)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY dayChanged)
    // { id, title, time, color, location ("" for none), isPast }.
    Q_PROPERTY(QVariantList agenda READ agenda NOTIFY dayChanged)
    // { id, title, detail, color, detailIsRed, isCompleting }.
    Q_PROPERTY(QVariantList reminders READ reminders NOTIFY remindersChanged)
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
    bool loading() const { return m_loading; }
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
    // How many times the provider was asked for a month's dots and for a day's events.
    int monthQueryCount() const { return m_monthQueryCount; }
    int dayQueryCount() const { return m_dayQueryCount; }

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
    void accessChanged();
    void monthChanged();
    void showsTodayChanged();
    void dayChanged();
    void remindersChanged();
    void openProblemChanged();

private:
    void start();
    void recompute();
    void setOpenProblem(const QString& problem);
    // The provider's answers as kept: forgotten when what they were asked of changes.
    void forgetAnswersIfStale(const SystemCalendar& calendar);
    const QHash<QDate, QList<QColor>>& colorsOfMonth(const SystemCalendar& calendar);
    const QList<UpcomingEvent>& eventsOfSelectedDay(const SystemCalendar& calendar);

    QPointer<StoreCalendarProvider> m_provider;
    QPointer<WidgetTime> m_time;
    QDate m_month;
    QDate m_selectedDay;
    QString m_access = QStringLiteral("unknown");
    QString m_reminderAccess = QStringLiteral("unknown");
    bool m_loading = false;
    QString m_title;
    bool m_showsToday = false;
    bool m_selectedIsToday = true;
    QStringList m_weekdaySymbols;
    QVariantList m_days;
    QString m_dayTitle;
    QVariantList m_agenda;
    QVariantList m_reminders;
    QString m_openProblem;

    // Of which provider revision, access and time zone the kept answers are.
    struct AnswersOf {
        qint64 revision = -1;
        QString access;
        QByteArray zone;
        friend bool operator==(const AnswersOf&, const AnswersOf&) = default;
    };
    AnswersOf m_answersOf;
    // By the first day of the month, and by day; a few dozen at most are kept.
    QHash<QDate, QHash<QDate, QList<QColor>>> m_monthColors;
    QHash<QDate, QList<UpcomingEvent>> m_dayEvents;
    int m_monthQueryCount = 0;
    int m_dayQueryCount = 0;
};
