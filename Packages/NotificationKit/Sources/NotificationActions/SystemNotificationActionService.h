#pragma once

#include "NotificationActions/MessageConnector.h"
#include "NotificationActions/NotificationActionService.h"
#include "NotificationActions/NotificationCenterDriver.h"

#include <QCoro/QCoroTask>

#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The program's action service: picks the route of every request (a connected account, the
// system Notification Center, Messages by AppleScript, the app's URL template, or opening the
// app) and reports its outcome. Lives on the GUI thread; the Notification Center is driven on
// the driver's own thread.
class SystemNotificationActionService final : public NotificationActionService {
    Q_OBJECT
public:
    explicit SystemNotificationActionService(QObject* parent = nullptr);

    // The connected messaging account (Slack); by default the process's shared connector.
    void setConnector(std::shared_ptr<MessageConnector> connector) { m_connector = std::move(connector); }

    QFuture<ReplyResult> sendReply(const NotificationItem& item, const QString& text,
                                   const std::optional<QUrl>& fallbackURL = std::nullopt) override;
    // The outcome of `sendReply` alone.
    QFuture<ActionOutcome> reply(const NotificationItem& item, const QString& text, const std::optional<QUrl>& fallbackURL = std::nullopt);
    // Sends the recorded file; the file is deleted 5 s after a send that succeeded, and kept
    // otherwise so the user can try again.
    QFuture<ActionOutcome> replyWithVoiceMessage(const NotificationItem& item, const QUrl& audioFile,
                                                 const std::optional<QString>& caption) override;
    QFuture<ActionOutcome> react(const SlackReaction& reaction, const NotificationItem& item) override;
    QFuture<ActionOutcome> markRead(const NotificationItem& item) override;
    ConnectorStatus connectorStatus(const NotificationItem& item) const override;
    // Whether the Notification Center's process runs (on Linux only a simulated one does).
    bool reachesNotificationCenter() const override;

    QFuture<ActionOutcome> perform(const NotificationAction& action, const NotificationItem& item) override;
    QFuture<ActionOutcome> open(const NotificationItem& item) override;
    QFuture<RemovalResult> dismiss(const QList<NotificationItem>& items) override;
    QFuture<ClearAllResult> clearAll() override;

    // The URL of a template with "{text}" replaced by the text, every reserved character of it
    // percent-encoded ("Tom & Jerry" stays one value). Nothing when no valid URL results.
    static std::optional<QUrl> templateURL(const QString& urlTemplate, const QString& text);

    // How long a sent voice file is kept for Messages to read it (tests shorten it).
    void setVoiceFileDeletionDelay(std::chrono::milliseconds delay) { m_voiceFileDeletionDelay = delay; }

private:
    QCoro::Task<ReplyResult> sendReplyTask(NotificationItem item, QString text, std::optional<QUrl> fallbackURL);
    QCoro::Task<ActionOutcome> voiceTask(NotificationItem item, QUrl audioFile, std::optional<QString> caption);
    QCoro::Task<ActionOutcome> performTask(NotificationAction action, NotificationItem item);
    QCoro::Task<ActionOutcome> openTask(NotificationItem item);
    QCoro::Task<ActionOutcome> connectorTask(NotificationItem item, std::function<QFuture<MessageConnector::Result>(MessageConnector&, const SlackMessageRef&)> call);
    ActionOutcome openAppInstead(const NotificationItem& item) const;
    // Why the Notification Center cannot be driven now (asking for the Accessibility permission
    // when that is missing), or nothing when it can.
    std::optional<ActionOutcome> notificationCenterRefusal() const;

    NotificationCenterDriver m_driver;
    std::shared_ptr<MessageConnector> m_connector = MessageConnector::slack();
    std::chrono::milliseconds m_voiceFileDeletionDelay { 5000 };
};
