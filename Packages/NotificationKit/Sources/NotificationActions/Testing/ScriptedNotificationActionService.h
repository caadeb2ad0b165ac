#pragma once

#include "NotificationActions/NotificationActionService.h"

#include <QHash>
#include <QPromise>
#include <QStringList>

#include <memory>
#include <vector>

// An action service whose answers are scripted, for tests and the gallery. Every call is
// logged ("perform <action id> <item id>", "open <item id>", "dismiss <ids>", "clearAll").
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
    bool holdsResults = false;

    const QStringList& calls() const { return m_calls; }
    int pendingCount() const { return int(m_pending.size()); }
    // Completes the oldest held call; false when none is held.
    bool finishNext();

    QFuture<ActionOutcome> perform(const NotificationAction& action, const NotificationItem& item) override;
    QFuture<ActionOutcome> open(const NotificationItem& item) override;
    QFuture<int> dismiss(const QList<NotificationItem>& items) override;
    QFuture<bool> clearAll() override;

private:
    template <typename T>
    QFuture<T> answer(T value);

    QHash<QString, ActionOutcome> m_outcomes;
    QStringList m_calls;
    std::vector<std::function<void()>> m_pending;
};
