#pragma once

#include "NotificationActions/NotificationActionService.h"

// The action service of a machine without the system Notification Center's automation:
// nothing can be pressed, opened, closed, cleared or answered there and no app account is
// connected; every answer says so, so the panel shows what did not happen instead of
// pretending it did.
class UnavailableNotificationActionService final : public NotificationActionService {
    Q_OBJECT
public:
    using NotificationActionService::NotificationActionService;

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
    bool reachesNotificationCenter() const override { return false; }
};
