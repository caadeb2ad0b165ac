#pragma once

#include "Connectors/Slack/SlackReaction.h"
#include "NotificationActions/ActionOutcome.h"
#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationItem.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QUrl>

#include <optional>

// The one entry through which every action on a notification is performed. Lives on the
// GUI thread; every result arrives as a finished future there, never as an exception.
// The shell creates one and hands it down unchanged to the list, the cards, the banners and
// the conversation panel's composer.
class NotificationActionService : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // What a reply came to. `leavesNotification` is false only after a reply typed into the
    // notification's own banner, which closes it there; every other route leaves it in place.
    struct ReplyResult {
        ActionOutcome outcome = ActionOutcome::failed;
        bool leavesNotification = true;
        friend bool operator==(const ReplyResult&, const ReplyResult&) = default;
    };

    // What closing notifications came to: how many closed, and why not all of them
    // (`succeeded` when every one did): `needsAccessibilityPermission`,
    // `notificationCenterUnreachable`, or `failed` when Notification Center was driven but did
    // not show or close them.
    struct RemovalResult {
        int closed = 0;
        ActionOutcome outcome = ActionOutcome::succeeded;
        friend bool operator==(const RemovalResult&, const RemovalResult&) = default;
    };

    // What clearing the Notification Center came to: `succeeded`, or why not (as for
    // `dismiss`; `failed`: Notification Center was driven but not cleared), with the cause in
    // words for the log ("its panel held no notifications to clear").
    struct ClearAllResult {
        ActionOutcome outcome = ActionOutcome::succeeded;
        QString reason;
        friend bool operator==(const ClearAllResult&, const ClearAllResult&) = default;
    };

    // Whether a notification's message can be acted on through a connected app account.
    struct ConnectorStatus {
        enum class Kind { connected, needsConnection, unsupported };
        Kind kind = Kind::unsupported;
        QString accountID; // the Slack team id, for `needsConnection`

        static ConnectorStatus connected() { return {Kind::connected, {}}; }
        static ConnectorStatus needsConnection(const QString& accountID) { return {Kind::needsConnection, accountID}; }
        static ConnectorStatus unsupported() { return {Kind::unsupported, {}}; }
        friend bool operator==(const ConnectorStatus&, const ConnectorStatus&) = default;
    };

    // Presses the action on the notification's banner, or opens its URL.
    virtual QFuture<ActionOutcome> perform(const NotificationAction& action, const NotificationItem& item) = 0;
    // Opens the notification: never `needsAccessibilityPermission`.
    virtual QFuture<ActionOutcome> open(const NotificationItem& item) = 0;
    // Closes the notifications in the system Notification Center.
    virtual QFuture<RemovalResult> dismiss(const QList<NotificationItem>& items) = 0;
    // Clears the system Notification Center: `succeeded`, or why not (as for `dismiss`;
    // `failed`: its clear control could not be found or pressed) and the cause.
    virtual QFuture<ClearAllResult> clearAll() = 0;

    // Sends a typed reply by the best route the item has; `fallbackURL` is opened when the
    // in-place reply fails.
    virtual QFuture<ReplyResult> sendReply(const NotificationItem& item, const QString& text,
                                           const std::optional<QUrl>& fallbackURL) = 0;
    // Sends a recorded voice file (with an optional caption) to the item's sender. The file
    // is removed only after a send that succeeded, so a failed attempt can be retried with
    // the same recording.
    virtual QFuture<ActionOutcome> replyWithVoiceMessage(const NotificationItem& item, const QUrl& audioFileURL,
                                                         const std::optional<QString>& caption) = 0;
    // Adds a reaction to, or marks as read, the connected app's message behind the item.
    virtual QFuture<ActionOutcome> react(const SlackReaction& reaction, const NotificationItem& item) = 0;
    virtual QFuture<ActionOutcome> markRead(const NotificationItem& item) = 0;
    // Synchronous: whether `react` and `markRead` can reach the item's message.
    virtual ConnectorStatus connectorStatus(const NotificationItem& item) const = 0;
    // Synchronous: whether a system Notification Center runs to be driven at all. When it does
    // not, failures are told as that rather than as missing permission.
    virtual bool reachesNotificationCenter() const { return true; }

signals:
    // A connector's accounts changed (connected, disconnected, flagged for a new sign-in):
    // `connectorStatus` may answer differently now.
    void connectorStatusChanged();
};

Q_DECLARE_METATYPE(NotificationActionService::ReplyResult)
Q_DECLARE_METATYPE(NotificationActionService::RemovalResult)
Q_DECLARE_METATYPE(NotificationActionService::ClearAllResult)
