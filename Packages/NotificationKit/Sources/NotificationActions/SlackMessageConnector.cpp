/*
 * Adapts the shared Slack connector to the interface that the action service uses. Availability
 * and connection are answered synchronously from the connector registry. Replies, reactions and
 * read marks start a Slack call and pass its future through a hand-off that maps the Slack result
 * to the interface's own.
 */
#include "NotificationActions/MessageConnector.h"

#include "Connectors/Slack/SlackConnector.h"
#include "Connectors/Support/AppConnectors.h"
#include "NotificationModels/ConnectorID.h"
#include "Concurrency/HandOff.h"

namespace {

MessageConnector::Result resultOf(const SlackActionResult& result)
{
    switch (result.kind) {
    case SlackActionResult::Kind::done:
        return MessageConnector::Result::done;
    case SlackActionResult::Kind::notConnected:
        return MessageConnector::Result::notConnected;
    case SlackActionResult::Kind::failed:
        // Leaves the switch for the return below, so any unlisted kind would also count as failed.
        break;
    }
    return MessageConnector::Result::failed;
}

// The shared Slack connector as the action service sees it. The connector is looked up on
// every call, since tests and the sample run replace the shared one.
class SlackMessageConnector final : public MessageConnector {
public:
    bool isAvailable() const override { return AppConnectors::connector(ConnectorID::slack) != nullptr; }
    bool isConnected(const QString& teamID) const override
    {
        const AppConnector* connector = AppConnectors::connector(ConnectorID::slack);
        // Without a registered connector, no team counts as connected.
        return connector && connector->isConnected(teamID);
    }
    QFuture<Result> reply(const QString& text, const SlackMessageRef& ref) override
    {
        // `resultOf` narrows the Slack result to its kind; other details do not reach the caller.
        return handOff(SlackConnector::shared().replyFuture(text, ref), &SlackConnector::shared(), resultOf);
    }
    QFuture<Result> addReaction(const QString& slackName, const SlackMessageRef& ref) override
    {
        return handOff(SlackConnector::shared().addReactionFuture(slackName, ref), &SlackConnector::shared(), resultOf);
    }
    QFuture<Result> markRead(const SlackMessageRef& ref) override
    {
        return handOff(SlackConnector::shared().markReadFuture(ref), &SlackConnector::shared(), resultOf);
    }
};

}

std::shared_ptr<MessageConnector> MessageConnector::slack()
{
    // Created on the first call and then shared; it has no fields, so keeping it holds on to no
    // particular connector.
    static const auto connector = std::make_shared<SlackMessageConnector>();
    return connector;
}
