#pragma once

#include "NotificationModels/SlackMessageRef.h"

#include <QFuture>
#include <QString>

#include <memory>

// What the action service needs of a connected messaging account (Slack): replying to,
// reacting to and marking a message read, and whether the connector exists in this build and
// a workspace is connected. GUI thread.
class MessageConnector {
public:
    enum class Result { done, notConnected, failed };

    virtual ~MessageConnector() = default;
    // Whether the program has this connector at all (an unconfigured build has none).
    virtual bool isAvailable() const = 0;
    virtual bool isConnected(const QString& teamID) const = 0;
    virtual QFuture<Result> reply(const QString& text, const SlackMessageRef& ref) = 0;
    virtual QFuture<Result> addReaction(const QString& slackName, const SlackMessageRef& ref) = 0;
    virtual QFuture<Result> markRead(const SlackMessageRef& ref) = 0;

    // The process's Slack connector, looked up afresh on every call.
    static std::shared_ptr<MessageConnector> slack();
};
