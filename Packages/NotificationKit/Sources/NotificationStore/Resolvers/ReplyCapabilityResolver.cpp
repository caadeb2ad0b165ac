#include "NotificationStore/Resolvers/ReplyCapabilityResolver.h"

#include "NotificationModels/ConnectedAccounts.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/KnownApps.h"
#include "Workspace/Workspace.h"

ReplyCapability ReplyCapabilityResolver::resolve(const QString& bundleID, bool hasReplyAction,
    const std::optional<QString>& senderHandle, const std::optional<AppMessageReference>& appReference)
{
    if (appReference) {
        const SlackMessageRef* slack = appReference->slackRef();
        if (slack && slack->kind() == SlackMessageRef::Kind::message && ConnectedAccounts::isConnected(*appReference))
            return ReplyCapability::axReply();
    }
    const QString lowered = bundleID.toLower();
    if (lowered == KnownApps::messages && senderHandle && !senderHandle->isEmpty())
        return ReplyCapability::appleScript();
    // WhatsApp's reply field is always there, whether or not the record lists it; the same
    // WhatsApp test as the chat ids and media lookups use.
    if (hasReplyAction || WhatsAppThread::isWhatsAppBundleID(bundleID))
        return ReplyCapability::axReply();
    return Workspace::shared().appURL(bundleID) ? ReplyCapability::openApp() : ReplyCapability::none();
}
