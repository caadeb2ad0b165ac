#pragma once

#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Widgets/DayProgressSchedule.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

// The day-progress card at one redraw, as the QML type `DayProgressModel`: today's working
// day from "widgetsPanel.dayProgress.startMinutes" and ".endMinutes", where `instant` lies in
// it, and the texts and hour pills the card draws. Recomputed when the instant, the time or
// either setting changes; holds nothing else.
class DayProgressModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(double instant READ instant WRITE setInstant NOTIFY instantChanged)
    // "before", "during" or "after".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    // The header's time-of-day image and the working hours ("9:00 AM – 6:00 PM").
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString range READ range NOTIFY changed)
    // Before the start the time until it, during the day the time left; empty after.
    Q_PROPERTY(QString duration READ duration NOTIFY changed)
    Q_PROPERTY(QString percent READ percent NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // One { share, fill } per hour pill: its part of the day and how much of it is done.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)

public:
    static inline const QString startKey = QStringLiteral("widgetsPanel.dayProgress.startMinutes");
    static inline const QString endKey = QStringLiteral("widgetsPanel.dayProgress.endMinutes");

    // The stored working hours, minutes after local midnight (defaults when absent).
    struct StoredHours {
        qint64 startMinutes;
        qint64 endMinutes;
    };
    static StoredHours storedHours();

    explicit DayProgressModel(QObject* parent = nullptr);

    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);
    double instant() const { return m_instant; }
    void setInstant(double instant);

    QString phase() const { return m_phase; }
    double progress() const { return m_progress; }
    QString symbol() const { return m_symbol; }
    QString range() const { return m_range; }
    QString duration() const { return m_duration; }
    QString percent() const { return m_percent; }
    QString caption() const { return m_caption; }
    QVariantList segments() const { return m_segments; }

signals:
    void timeChanged();
    void instantChanged();
    void changed();

private:
    void recompute();

    QPointer<WidgetTime> m_time;
    double m_instant = 0;
    QString m_phase;
    double m_progress = 0;
    QString m_symbol;
    QString m_range;
    QString m_duration;
    QString m_percent;
    QString m_caption;
    QVariantList m_segments;
};
