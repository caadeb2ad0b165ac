#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The custom snooze picker's choice: a day from a month grid (none before the first
// allowed day) and a time of day (no bounds), kept as one moment in the user's zone.
class SnoozeDatePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The chosen moment; setting it shows its month.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY changed)
    // Days before this one's day are not offered.
    Q_PROPERTY(QDateTime minimumDate READ minimumDate WRITE setMinimumDate NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY changed)
    // The 42 days shown: [{key, number, isInMonth, isSelected, isToday, isEnabled}].
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(bool canShowPreviousMonth READ canShowPreviousMonth NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)

public:
    explicit SnoozeDatePicker(QObject* parent = nullptr);

    QDateTime date() const;
    void setDate(const QDateTime& date);
    QDateTime minimumDate() const { return m_minimum; }
    void setMinimumDate(const QDateTime& minimum);
    QString monthTitle() const;
    QStringList weekdaySymbols() const;
    QVariantList days() const;
    bool canShowPreviousMonth() const;
    int hour() const { return m_time.hour(); }
    int minute() const { return m_time.minute(); }

    // Chooses the day ("yyyy-MM-dd"), keeping the time; a day before the first allowed one
    // is refused.
    Q_INVOKABLE void select(const QString& key);
    Q_INVOKABLE void showMonth(int offset);
    // Sets the time of day; out-of-range parts are refused.
    Q_INVOKABLE void setTime(int hour, int minute);

signals:
    void changed();

private:
    QDate firstAllowedDay() const;

    QDate m_day;
    QTime m_time;
    QDate m_month;
    QDateTime m_minimum;
};
