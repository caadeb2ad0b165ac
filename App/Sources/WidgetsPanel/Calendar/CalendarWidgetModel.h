#pragma once

#include "WidgetsPanel/Time/WidgetTime.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class StoreCalendarProvider;

// What the calendar card draws, as the QML type `CalendarWidgetModel`: its state
// ("loading" while event access is undecided or nothing is listed yet before the calendars
// are read, "rows", "empty", "denied") and its rows, each
// { id, kind ("event"/"reminder"), itemID, title, detail, color, detailIsRed, isCompleting },
// recomputed whenever the provider's access, events, reminders or completions change.
class CalendarWidgetModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit CalendarWidgetModel(QObject* parent = nullptr);

    QObject* provider() const;
    void setProvider(QObject* provider);
    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);
    QString state() const { return m_state; }
    QVariantList rows() const { return m_rows; }

    // The date column at a timeline tick (seconds since 2001): the abbreviated weekday in
    // capitals ("WED") and the day of the month.
    Q_INVOKABLE QString weekdayAbbreviation(double instant) const;
    Q_INVOKABLE QString dayNumber(double instant) const;

signals:
    void providerChanged();
    void timeChanged();
    void changed();

private:
    void recompute();

    QPointer<StoreCalendarProvider> m_provider;
    QPointer<WidgetTime> m_time;
    QString m_state = QStringLiteral("loading");
    QVariantList m_rows;
};
