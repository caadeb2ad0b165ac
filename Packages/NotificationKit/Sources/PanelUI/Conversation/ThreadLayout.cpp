#include "PanelUI/Conversation/ThreadLayout.h"

#include "NotificationModels/TextRules.h"

#include <algorithm>

namespace ThreadLayout {

namespace {

bool sameSender(const ConversationMessage& a, const ConversationMessage& b)
{
    return a.senderName() == b.senderName(); // two absent names match, absent and present do not
}

}

double topSpacing(int index, const QList<ConversationMessage>& messages)
{
    // The first entry has nothing above it, so it gets 0, as does an index outside the list.
    if (index < 1 || index >= messages.size())
        return 0;
    const ConversationMessage& previous = messages[index - 1];
    const ConversationMessage& current = messages[index];
    if (previous.isFromMe() != current.isFromMe())
        return newRunSpacing;
    return sameSender(previous, current) ? runContinuationSpacing : newRunSpacing;
}

bool isLastInSenderRun(int index, const QList<ConversationMessage>& messages)
{
    if (index >= messages.size() - 1)
        return true;
    const ConversationMessage& current = messages[index];
    const ConversationMessage& next = messages[index + 1];
    if (current.isFromMe() != next.isFromMe())
        return true;
    return !sameSender(current, next);
}

std::optional<QString> senderNameToShow(int index, const QList<ConversationMessage>& messages)
{
    if (index < 0 || index >= messages.size())
        return std::nullopt;
    const ConversationMessage& message = messages[index];
    if (message.isFromMe() || !message.senderName() || message.senderName()->isEmpty())
        return std::nullopt;
    // A name is printed at the top of a run: incoming A, A, B give A, nothing, B. A message of the
    // user's in between starts a new run, so A is printed again after it.
    if (index > 0) {
        const ConversationMessage& previous = messages[index - 1];
        if (!previous.isFromMe() && previous.senderName() == message.senderName())
            return std::nullopt;
    }
    return message.senderName();
}

QString notificationMessageID(const QString& itemID)
{
    return QStringLiteral("notif-") + itemID;
}

std::optional<ConversationMessage> notificationMessage(const QString& itemID, const std::optional<QString>& body, Date timestamp)
{
    if (!body || body->isEmpty())
        return std::nullopt;
    return ConversationMessage(notificationMessageID(itemID), *body, false, timestamp, false, std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt);
}

QList<SlackReaction> reactions(const ConversationMessage& message, const QString& itemID,
                               const QList<ConversationMessage>& threadMessages, const QList<SlackReaction>& bubbleReactions)
{
    if (bubbleReactions.isEmpty())
        return {};
    const QString notificationID = notificationMessageID(itemID);
    if (message.id() == notificationID)
        return bubbleReactions;
    if (message.isFromMe())
        return {};
    for (const ConversationMessage& other : threadMessages) {
        if (other.id() == notificationID)
            return {};
    }
    if (threadMessages.isEmpty())
        return bubbleReactions;
    // Otherwise the newest incoming message carries them: with 1 and 2 incoming and 3 the user's,
    // the search skips 3 and only 2 matches.
    for (auto it = threadMessages.crbegin(); it != threadMessages.crend(); ++it) {
        if (!it->isFromMe())
            return it->id() == message.id() ? bubbleReactions : QList<SlackReaction>();
    }
    return {};
}

bool canCopy(const ConversationMessage& message)
{
    // Looked at in place: a trimmed copy of a message of megabytes would be made per bubble.
    return !TextRules::isBlank(message.text());
}

}
