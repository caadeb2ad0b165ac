#pragma once

#include "Connectors/Slack/SlackReaction.h"
#include "NotificationModels/ConversationMessage.h"

#include <QList>
#include <QString>

#include <optional>

// How the thread's bubbles group: runs of consecutive messages from one side and one
// sender, the space above each entry, which entries print the sender's name and show an
// avatar, and which bubble carries the reactions the user sent from the panel.
namespace ThreadLayout {

inline constexpr double runContinuationSpacing = 4;
inline constexpr double newRunSpacing = 12;

double topSpacing(int index, const QList<ConversationMessage>& messages);
bool isLastInSenderRun(int index, const QList<ConversationMessage>& messages);
std::optional<QString> senderNameToShow(int index, const QList<ConversationMessage>& messages);

// The id of the bubble standing for the notification itself in an empty thread.
QString notificationMessageID(const QString& itemID);
// The bubble that stands for the notification when the thread has nothing: its body as
// one incoming message at the notification's time; nothing without a body.
std::optional<ConversationMessage> notificationMessage(const QString& itemID, const std::optional<QString>& body, Date timestamp);

// The reactions drawn under `message`: only one incoming bubble carries them.
QList<SlackReaction> reactions(const ConversationMessage& message, const QString& itemID,
                               const QList<ConversationMessage>& threadMessages, const QList<SlackReaction>& bubbleReactions);

// The Copy item is offered for any text, but only enabled when it holds more than white space.
bool canCopy(const ConversationMessage& message);

}
