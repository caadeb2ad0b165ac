/*
 * Stands in for the real action service by answering from public fields, without driving any app.
 * The action methods log their call, choose a value from those fields and hand it to answer, which
 * completes the future at once or, with holdsResults on, queues its completion in m_pending.
 * finishNext then releases the queue from the front, one call at a time. connectorStatus is a
 * plain look-up: it is neither logged nor held.
 */
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"

// The value is fixed when the call is made, so changing an outcome field later does not alter a
// result already held. Likewise, switching holdsResults off does not release what is queued.
template <typename T>
QFuture<T> ScriptedNotificationActionService::answer(T value)
{
    // Shared because QPromise can only be moved, while std::function needs a callable that can be
    // copied.
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    auto complete = [promise, value] {
        promise->addResult(value);
        promise->finish();
    };
    if (holdsResults)
        m_pending.push_back(std::move(complete));
    else
        complete();
    return future;
}

bool ScriptedNotificationActionService::finishNext()
{
    if (m_pending.empty())
        return false;
    // Taken out of the queue before it runs: completing a future may trigger continuations that
    // call this service again and change m_pending.
    auto complete = std::move(m_pending.front());
    m_pending.erase(m_pending.begin());
    complete();
    return true;
}

QFuture<ActionOutcome> ScriptedNotificationActionService::perform(const NotificationAction& action, const NotificationItem& item)
{
    m_calls.append(QStringLiteral("perform %1 %2").arg(action.id(), item.id()));
    // An outcome set for this action ID wins over the general performOutcome.
    return answer(m_outcomes.value(action.id(), performOutcome));
}

QFuture<ActionOutcome> ScriptedNotificationActionService::open(const NotificationItem& item)
{
    m_calls.append(QStringLiteral("open %1").arg(item.id()));
    return answer(openOutcome);
}

QFuture<NotificationActionService::RemovalResult> ScriptedNotificationActionService::dismiss(const QList<NotificationItem>& items)
{
    QStringList ids;
    for (const NotificationItem& item : items)
        ids.append(item.id());
    m_calls.append(QStringLiteral("dismiss %1").arg(ids.join(u',')));
    // With 3 items, a dismissCount of -1 closes 3 and succeeds, while 1 closes 1 and gives the
    // failure chosen below.
    const int closed = dismissCount < 0 ? int(items.size()) : dismissCount;
    const ActionOutcome failure = notificationCenterRuns ? removalFailure : ActionOutcome::notificationCenterUnreachable;
    return answer(RemovalResult { closed, closed >= items.size() ? ActionOutcome::succeeded : failure });
}

QFuture<NotificationActionService::ClearAllResult> ScriptedNotificationActionService::clearAll()
{
    m_calls.append(QStringLiteral("clearAll"));
    const ActionOutcome failure = notificationCenterRuns ? removalFailure : ActionOutcome::notificationCenterUnreachable;
    // Both flags must hold for a clear-all to succeed; otherwise clearAllFailure is the text,
    // whichever failure outcome was chosen.
    if (clearAllResult && notificationCenterRuns)
        return answer(ClearAllResult {});
    return answer(ClearAllResult { failure, clearAllFailure });
}

QFuture<NotificationActionService::ReplyResult> ScriptedNotificationActionService::sendReply(
    const NotificationItem& item, const QString& text, const std::optional<QUrl>& fallbackURL)
{
    m_calls.append(QStringLiteral("reply %1 %2").arg(item.id(), text));
    // Overwritten by each reply, so a reply without a fallback also erases the earlier one.
    lastFallbackURL = fallbackURL;
    return answer(replyResult);
}

QFuture<ActionOutcome> ScriptedNotificationActionService::replyWithVoiceMessage(
    const NotificationItem& item, const QUrl& audioFileURL, const std::optional<QString>& caption)
{
    m_calls.append(QStringLiteral("voice %1 %2 %3").arg(item.id(), audioFileURL.toLocalFile(), caption.value_or(QStringLiteral("-"))));
    return answer(voiceOutcome);
}

QFuture<ActionOutcome> ScriptedNotificationActionService::react(const SlackReaction& reaction, const NotificationItem& item)
{
    m_calls.append(QStringLiteral("react %1 %2").arg(reaction.slackName, item.id()));
    return answer(reactOutcome);
}

QFuture<ActionOutcome> ScriptedNotificationActionService::markRead(const NotificationItem& item)
{
    m_calls.append(QStringLiteral("markRead %1").arg(item.id()));
    return answer(markReadOutcome);
}

NotificationActionService::ConnectorStatus ScriptedNotificationActionService::connectorStatus(const NotificationItem& item) const
{
    return connectorStatuses.value(item.id(), ConnectorStatus::unsupported());
}
