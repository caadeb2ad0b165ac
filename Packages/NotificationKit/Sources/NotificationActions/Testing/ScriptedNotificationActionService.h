#pragma once

#include "NotificationActions/NotificationActionService.h"

#include <QHash>
#include <QPromise>
#include <QStringList>

#include <memory>
#include <vector>

// An action service whose answers are scripted, for tests and the gallery. Every call is
// logged ("perform <action id> <item id>", "open <item id>", "dismiss <ids>", "clearAll",
// "reply <item id> <text>", "voice <item id> <file path> <caption or -:none>",
// "react <slack name> <item id>", "markRead <item id>").
// With `holdsResults` on, results stay pending until `finishNext()`, so callers can be seen
// in their running state.
class ScriptedNotificationActionService final : public NotificationActionService {
    Q_OBJECT

public:
    using NotificationActionService::NotificationActionService;

    // The outcome `perform` gives for an action id (default: `performOutcome`).
    void setOutcome(const QString& actionID, ActionOutcome outcome) { m_outcomes.insert(actionID, outcome); }
    ActionOutcome performOutcome = ActionOutcome::succeeded;
    ActionOutcome openOutcome = ActionOutcome::succeeded;
    int dismissCount = -1; // -1: the number of items given
    bool clearAllResult = true;
    // Why a dismissal closed fewer than given, or a clear-all did not clear, while a
    // Notification Center runs; without one (`notificationCenterRuns` false) it is
    // `notificationCenterUnreachable`.
    ActionOutcome removalFailure = ActionOutcome::failed;
    // The cause a clear-all that did not clear gives.
    QString clearAllFailure = QStringLiteral("its panel showed no Clear All control beside its notifications");
    ReplyResult replyResult {ActionOutcome::succeeded, true};
    ActionOutcome voiceOutcome = ActionOutcome::succeeded;
    ActionOutcome reactOutcome = ActionOutcome::succeeded;
    ActionOutcome markReadOutcome = ActionOutcome::succeeded;
    // By item id; `unsupported` for items not listed.
    QHash<QString, ConnectorStatus> connectorStatuses;
    // The fallback address of the last reply (absent when none was given).
    std::optional<QUrl> lastFallbackURL;
    bool holdsResults = false;
    bool notificationCenterRuns = true;

    const QStringList& calls() const { return m_calls; }
    int pendingCount() const { return int(m_pending.size()); }
    // Completes the oldest held call; false when none is held.
    bool finishNext();

    QFuture<ActionOutcome> perform(const NotificationAction& action, const NotificationItem& item) override;
    QFuture<ActionOutcome> open(const NotificationItem& item) override;
    QFuture<RemovalResult> dismiss(const QList<NotificationItem>& items) override;
    QFuture<ClearAllResult> clearAll() override;
    QFuture<ReplyResult> sendReply(const NotificationItem& item, const QString& text,
                                   const std::optional<QUrl>& fallbackURL) override;
    QFuture<ActionOutcome> replyWithVoiceMessage(const NotificationItem& item, const QUrl& audioFileURL,
                                                 const std::optional<QString>& caption) override;
    QFuture<ActionOutcome> react(const SlackReaction& reaction, const NotificationItem& item) override;
    QFuture<ActionOutcome> markRead(const NotificationItem& item) override;
    ConnectorStatus connectorStatus(const NotificationItem& item) const override;
    bool reachesNotificationCenter() const override { return notificationCenterRuns; }

private:
    template <typename T>
    QFuture<T> answer(T value);

    QHash<QString, ActionOutcome> m_outcomes;
    QStringList m_calls;
    std::vector<std::function<void()>> m_pending;
};
