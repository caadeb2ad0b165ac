#pragma once

#include "WidgetsPanel/Time/WidgetTime.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class StoreCalendarProvider;

// The day-progress detail at one redraw, as the QML type `DayProgressPanelModel`: the title
// row (today's item count, the time to the next event), the sidebar (today, the working
// day's figures, the event count, the working hours and their pickers) and today's events
// for the timeline. Recomputed when the instant, the provider's events or access, or either
// working-hours setting changes; the pickers write the settings at once.
class DayProgressPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(double instant READ instant WRITE setInstant NOTIFY instantChanged)
    // "spinner" (access undecided), "list", "empty" or "denied".
    Q_PROPERTY(QString timelineState READ timelineState NOTIFY changed)
    // "3 items today", or empty without events; "Next in 25m", or empty.
    Q_PROPERTY(QString itemCount READ itemCount NOTIFY changed)
    Q_PROPERTY(QString nextEvent READ nextEvent NOTIFY changed)
    Q_PROPERTY(QString today READ today NOTIFY changed)
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY changed)
    Q_PROPERTY(QString percent READ percent NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString range READ range NOTIFY changed)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY changed)
    // The working hours as the pickers show them (stored minutes after the start of today).
    Q_PROPERTY(int startMinutes READ startMinutes NOTIFY changed)
    Q_PROPERTY(int endMinutes READ endMinutes NOTIFY changed)
    Q_PROPERTY(QString startTime READ startTime NOTIFY changed)
    Q_PROPERTY(QString endTime READ endTime NOTIFY changed)
    // { id, title, color } per all-day event.
    Q_PROPERTY(QVariantList allDay READ allDay NOTIFY changed)
    // Per timed event, by start: { id, title, color, nextColor, start, end (seconds since
    // 2001 for the pill), startText, endText, label, isCurrent, isLast, pillHeight,
    // spacerHeight, gapMessage, gapSymbol }.
    Q_PROPERTY(QVariantList timed READ timed NOTIFY changed)
    // Why the Calendar app asked for last did not open; empty once it did.
    Q_PROPERTY(QString openProblem READ openProblem NOTIFY openProblemChanged)

public:
    explicit DayProgressPanelModel(QObject* parent = nullptr);

    QObject* provider() const;
    void setProvider(QObject* provider);
    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);
    double instant() const { return m_instant; }
    void setInstant(double instant);

    QString timelineState() const { return m_timelineState; }
    QString itemCount() const { return m_itemCount; }
    QString nextEvent() const { return m_nextEvent; }
    QString today() const { return m_today; }
    QString elapsed() const { return m_elapsed; }
    QString percent() const { return m_percent; }
    double progress() const { return m_progress; }
    QString caption() const { return m_caption; }
    QString range() const { return m_range; }
    int eventCount() const { return m_eventCount; }
    int startMinutes() const { return m_startMinutes; }
    int endMinutes() const { return m_endMinutes; }
    QString startTime() const { return m_startTime; }
    QString endTime() const { return m_endTime; }
    QVariantList allDay() const { return m_allDay; }
    QVariantList timed() const { return m_timed; }
    QString openProblem() const { return m_openProblem; }

    // A time typed into a picker ("17:50", or in the locale's short format) as minutes after
    // midnight; -1 when it is no time.
    Q_INVOKABLE int minutesOf(const QString& text) const;
    // A picked start (at most 23:44) pushes the end to at least 15 minutes after it; a
    // picked end stays at least 15 minutes after the start.
    Q_INVOKABLE void pickStart(int minutes);
    Q_INVOKABLE void pickEnd(int minutes);
    // How far the event from `start` to `end` has run at `at` (seconds since 2001), 0...1.
    Q_INVOKABLE double eventProgress(double start, double end, double at) const;
    Q_INVOKABLE void openCalendarApp();
    Q_INVOKABLE void openPrivacySettings();

signals:
    void providerChanged();
    void timeChanged();
    void instantChanged();
    void changed();
    void openProblemChanged();

private:
    void recompute();

    QPointer<StoreCalendarProvider> m_provider;
    QPointer<WidgetTime> m_time;
    double m_instant = 0;
    QString m_timelineState = QStringLiteral("spinner");
    QString m_itemCount;
    QString m_nextEvent;
    QString m_today;
    QString m_elapsed;
    QString m_percent;
    double m_progress = 0;
    QString m_caption;
    QString m_range;
    int m_eventCount = 0;
    int m_startMinutes = 0;
    int m_endMinutes = 0;
    QString m_startTime;
    QString m_endTime;
    QVariantList m_allDay;
    QVariantList m_timed;
    QString m_openProblem;
};
