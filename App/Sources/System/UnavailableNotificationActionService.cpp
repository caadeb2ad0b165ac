/*
 * Answers each action with an already finished future, so callers keep the same asynchronous path
 * as with a working service while nothing is attempted. Pressing, dismissing and clearing report
 * notificationCenterUnreachable; opening, replying, reacting and marking read report failed. The
 * parameters are unnamed because no answer depends on them.
 */
#include "System/UnavailableNotificationActionService.h"

#include <QFuture>

QFuture<ActionOutcome> UnavailableNotificationActionService::perform(const NotificationAction&, const NotificationItem&)
{
    // A plain then() on a finished future runs inside the call that attaches it, so a caller must
    // be ready for the answer at that point.
    return QtFuture::makeReadyFuture(ActionOutcome::notificationCenterUnreachable);
}

QFuture<ActionOutcome> UnavailableNotificationActionService::open(const NotificationItem&)
{
    return QtFuture::makeReadyFuture(ActionOutcome::failed);
}

QFuture<NotificationActionService::RemovalResult> UnavailableNotificationActionService::dismiss(const QList<NotificationItem>&)
{
    return QtFuture::makeReadyFuture(RemovalResult { 0, ActionOutcome::notificationCenterUnreachable });
}

QFuture<NotificationActionService::ClearAllResult> UnavailableNotificationActionService::clearAll()
{
    // This answer carries a reason in words beside the outcome.
    return QtFuture::makeReadyFuture(ClearAllResult { ActionOutcome::notificationCenterUnreachable,
                                                      QStringLiteral("no Notification Center runs on this computer") });
}

QFuture<NotificationActionService::ReplyResult> UnavailableNotificationActionService::sendReply(
    const NotificationItem&, const QString&, const std::optional<QUrl>&)
{
    // The text and the fallback URL are neither sent nor kept.
    return QtFuture::makeReadyFuture(ReplyResult {ActionOutcome::failed, true});
}

QFuture<ActionOutcome> UnavailableNotificationActionService::replyWithVoiceMessage(const NotificationItem&, const QUrl&,
                                                                                    const std::optional<QString>&)
{
    return QtFuture::makeReadyFuture(ActionOutcome::failed);
}

QFuture<ActionOutcome> UnavailableNotificationActionService::react(const SlackReaction&, const NotificationItem&)
{
    return QtFuture::makeReadyFuture(ActionOutcome::failed);
}

QFuture<ActionOutcome> UnavailableNotificationActionService::markRead(const NotificationItem&)
{
    return QtFuture::makeReadyFuture(ActionOutcome::failed);
}

NotificationActionService::ConnectorStatus UnavailableNotificationActionService::connectorStatus(const NotificationItem&) const
{
    // Returned directly rather than through a future, and the same for every item.
    return ConnectorStatus::unsupported();
}
