#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroTimerList.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <optional>

class Clock;
class ScheduledCall;
class Scheduler;
class UserDefaults;

// What the user is focusing on: one of today's calendar events, picked in the detail panel.
// Not persisted.
struct PomodoroFocusTarget {
    QString id;
    QString title;
    QString subtitle;
    QColor color;
    bool operator==(const PomodoroFocusTarget&) const = default;
};

// The pomodoro widget's engine: the selected timer (a built-in session or a custom timer),
// run against a wall-clock end date, paused with its remainder, finished with the "Glass"
// chime, the proposed next session and the day's count of finished focus sessions; and the
// ordered, hideable timer list with the user's custom timers, kept in the user defaults.
//
// It never ticks: views ask `remaining`/`progress` for the instant they draw. One scheduled
// call ends a running session when the wall clock reaches its end date, also across a
// suspend and after the clock is set. GUI thread only.
class PomodoroEngine final : public PomodoroTimer {
    Q_OBJECT
    Q_PROPERTY(QString session READ sessionRawValue NOTIFY sessionChanged)
    Q_PROPERTY(QString customCategoryId READ customCategoryIdText NOTIFY customCategoryIdChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY endDateChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(bool isAwaitingNext READ isAwaitingNext NOTIFY isAwaitingNextChanged)
    Q_PROPERTY(QString nextSession READ nextSessionRawValue NOTIFY nextSessionChanged)
    Q_PROPERTY(bool isBreakSession READ isBreakSession NOTIFY changed)
    Q_PROPERTY(bool usesSeconds READ usesSeconds NOTIFY changed)
    Q_PROPERTY(int sessionsToday READ sessionsToday NOTIFY changed)
    Q_PROPERTY(QColor displayColor READ displayColor NOTIFY changed)
    Q_PROPERTY(QString displaySymbol READ displaySymbol NOTIFY changed)
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY changed)
    Q_PROPERTY(QString completionHeadline READ completionHeadline NOTIFY changed)
    Q_PROPERTY(QString completionSubheadline READ completionSubheadline NOTIFY changed)
    Q_PROPERTY(QString nextSessionButtonTitle READ nextSessionButtonTitle NOTIFY changed)
    Q_PROPERTY(QColor nextSessionColor READ nextSessionColor NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // "2 today" (the card) and "2 sessions today" (the panel).
    Q_PROPERTY(QString todayText READ todayText NOTIFY changed)
    Q_PROPERTY(QString sessionsTodayText READ sessionsTodayText NOTIFY changed)
    Q_PROPERTY(QVariantMap focusTarget READ focusTargetMap NOTIFY focusTargetChanged)
    // Rows for the views: {id, title, symbol, color, duration, lengthText, isCustom, isSelected}
    // of each visible entry, and of every entry with {isHidden, canHide} for the list settings.
    Q_PROPERTY(QVariantList visibleRows READ visibleRows NOTIFY changed)
    Q_PROPERTY(QVariantList settingsRows READ settingsRows NOTIFY changed)

public:
    static constexpr const char* completedCountKey = "pomodoro.completedCount";
    static constexpr const char* completedDayKey = "pomodoro.completedDay";
    static constexpr const char* customCategoriesKey = "pomodoro.customCategories";
    static constexpr const char* listOrderKey = "pomodoro.listOrder";
    static constexpr const char* hiddenItemsKey = "pomodoro.hiddenItems";
    static QString durationKey(PomodoroSession session);
    // The lengths the editor and the ring can set, in seconds.
    static constexpr double minimumDuration = 60;
    static constexpr double maximumDuration = 7200;
    // A session's length as read from the defaults.
    static double storedDuration(std::optional<double> stored, PomodoroSession session);

    // `chime` plays the "Glass" sound.
    PomodoroEngine(UserDefaults& defaults, const Clock& clock, Scheduler& scheduler, std::function<void()> chime,
                   QObject* parent = nullptr);
    ~PomodoroEngine() override;
    // The program's engine: the system clock and scheduler, the bundled chime.
    static std::unique_ptr<PomodoroEngine> makeStandard(UserDefaults& defaults);

    // Stored state.
    PomodoroSession session() const { return m_session; }
    std::optional<QUuid> customCategoryId() const { return m_customCategoryId; }
    std::optional<Date> endDate() const { return m_endDate; }
    bool isAwaitingNext() const { return m_isAwaitingNext; }
    std::optional<PomodoroSession> nextSession() const { return m_nextSession; }
    std::optional<PomodoroFocusTarget> focusTarget() const { return m_focusTarget; }
    const QList<PomodoroCustomCategory>& customCategories() const { return m_customCategories; }
    const QList<PomodoroListItem>& listOrder() const { return m_listOrder; }
    const QSet<QString>& hiddenItemIDs() const { return m_hiddenItemIDs; }
    // Settable from outside: stores and notifies, nothing else.
    void setSession(PomodoroSession session);
    void setCustomCategoryId(std::optional<QUuid> id);
    void setFocusTarget(std::optional<PomodoroFocusTarget> target);
    // Whether a completion call is scheduled (only while running).
    bool hasCompletionScheduled() const { return m_completion != nullptr; }

    // Derived values.
    bool isRunning() const { return m_endDate.has_value(); }
    bool isPaused() const { return !m_endDate && m_pausedRemaining; }
    std::optional<PomodoroCustomCategory> activeCustom() const;
    bool isBreakSession() const;
    bool usesSeconds() const;
    int sessionsToday() const;
    QColor displayColor() const;
    QString displaySymbol() const;
    QString displayTitle() const;
    QString completionHeadline() const;
    QString completionSubheadline() const;
    QString nextSessionButtonTitle() const;
    QColor nextSessionColor() const;
    QString statusText() const;
    QString todayText() const;
    QString sessionsTodayText() const;
    double duration(PomodoroSession session) const;
    // The length of the selected timer.
    double fullDuration() const;

    // The timer list.
    QList<PomodoroListItem> visibleListItems() const;
    QList<PomodoroSession> visibleBuiltinSessions() const;
    QString title(const PomodoroListItem& item) const;
    QString symbol(const PomodoroListItem& item) const;
    QColor color(const PomodoroListItem& item) const;
    double duration(const PomodoroListItem& item) const;
    bool isSelected(const PomodoroListItem& item) const;

    // Operations.
    void select(PomodoroSession session);
    void selectCustom(const QUuid& id);
    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void reset() override;
    Q_INVOKABLE void repeatSession();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void dismissCompletion();
    Q_INVOKABLE void setDuration(double seconds);
    // The card's arrows: the next or previous visible built-in session, wrapping.
    Q_INVOKABLE void cycle(int step);
    PomodoroCustomCategory addCustom(PomodoroCustomCategory category);
    void updateCustom(PomodoroCustomCategory category);
    void removeCustom(const QUuid& id);
    void setHidden(bool hidden, const PomodoroListItem& item);
    void moveListItems(const QList<int>& offsets, int destination);

    double remaining(Date at) const;
    double progress(Date at) const;
    // "%02d:%02d" of the whole seconds (7200 s gives 120:00); "25m" or "1m 30s".
    static QString format(double seconds);
    static QString shortDuration(double seconds);

    // For the views (ids as texts, dates as seconds since 2001).
    QString sessionRawValue() const { return PomodoroSessions::rawValue(m_session); }
    QString customCategoryIdText() const;
    QString nextSessionRawValue() const;
    QVariantMap focusTargetMap() const;
    QVariantList visibleRows() const;
    QVariantList settingsRows() const;
    Q_INVOKABLE void selectSession(const QString& rawValue);
    Q_INVOKABLE void selectCustomId(const QString& id);
    // Selects the visible entry with this list id.
    Q_INVOKABLE void selectItem(const QString& itemId);
    Q_INVOKABLE void removeCustomId(const QString& id);
    Q_INVOKABLE void setHiddenId(bool hidden, const QString& itemId);
    Q_INVOKABLE void toggleHiddenId(const QString& itemId);
    Q_INVOKABLE void moveListItem(int from, int to);
    Q_INVOKABLE double remainingAt(double now) const { return remaining(Date{ now }); }
    Q_INVOKABLE double progressAt(double now) const { return progress(Date{ now }); }
    Q_INVOKABLE QString formatSeconds(double seconds) const { return format(seconds); }
    Q_INVOKABLE QString shortDurationText(double seconds) const { return shortDuration(seconds); }
    Q_INVOKABLE double now() const;

signals:
    void sessionChanged();
    void customCategoryIdChanged();
    void endDateChanged();
    void isAwaitingNextChanged();
    void nextSessionChanged();
    void focusTargetChanged();
    void listChanged();
    // Any observed state, derived values included.
    void changed();

private:
    void setEndDate(std::optional<Date> date);
    void setPausedRemaining(std::optional<double> seconds);
    void setAwaitingNext(bool awaiting);
    void setNextSession(std::optional<PomodoroSession> session);
    void cancelCompletion();
    void complete();
    void recordFinishedFocusSession();
    PomodoroSession preferredBreak() const;

    void loadList();
    void persistCategories();
    void persistOrder();
    void persistHidden();
    void appendToOrder(const PomodoroListItem& item);
    bool isValidListItem(const PomodoroListItem& item) const;
    void selectFirstVisible();
    std::optional<PomodoroCustomCategory> custom(const QUuid& id) const;
    QVariantMap row(const PomodoroListItem& item) const;

    UserDefaults& m_defaults;
    const Clock& m_clock;
    Scheduler& m_scheduler;
    std::function<void()> m_chime;

    PomodoroSession m_session = PomodoroSession::work;
    std::optional<QUuid> m_customCategoryId;
    std::optional<Date> m_endDate;
    bool m_isAwaitingNext = false;
    std::optional<PomodoroSession> m_nextSession;
    std::optional<PomodoroFocusTarget> m_focusTarget;
    QHash<PomodoroSession, double> m_durations;
    QList<PomodoroCustomCategory> m_customCategories;
    QList<PomodoroListItem> m_listOrder;
    QSet<QString> m_hiddenItemIDs;
    std::optional<double> m_pausedRemaining;
    int m_completedCount = 0;
    std::optional<Date> m_completedDay; // none: the distant past
    std::unique_ptr<ScheduledCall> m_completion;
    // The stored custom timers could not all be read: set aside before the first write.
    QByteArray m_unreadCategories;
};
