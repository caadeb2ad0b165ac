#pragma once

#include "Clock/Clock.h"
#include "NotificationModels/ConversationMessage.h"
#include "NotificationModels/NotificationItem.h"
#include "NotificationStore/Conversations/MessagesConversationLookup.h"
#include "NotificationStore/Conversations/WhatsAppConversationLookup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class ConversationLogStore;

// Which messages make up the conversation of a notification: from the Messages or
// WhatsApp database, or from our own conversation log, with the replies just sent from the
// panel merged in until a source shows them. GUI thread; sources are read synchronously.
class ConversationThreadService {
public:
    static constexpr int defaultMessageLimit = 20;

    // The process-wide service over the shared conversation log, created on first use.
    static ConversationThreadService& shared();

    ConversationThreadService(ConversationLogStore& log, MessagesConversationLookup messages = MessagesConversationLookup(),
                              WhatsAppConversationLookup whatsApp = WhatsAppConversationLookup(),
                              const Clock& clock = Clock::system());

    // The thread's newest `limit` messages, oldest first, with unique ids; empty when no
    // chat rule accepts the item.
    QList<ConversationMessage> messages(const NotificationItem& item, int limit = defaultMessageLimit) const;
    // Remembers a reply just sent as pending and records it in the conversation log.
    void appendPendingSent(const QString& threadKey, const QString& text);
    void clearPending(const QString& threadKey);
    // whatsapp://send?phone=<digits>&text=<text> for a WhatsApp chat with one person.
    std::optional<QUrl> whatsAppComposeURL(const NotificationItem& item, const QString& text) const;

    // Pending replies not yet shown by `source`, merged in by date; the last `limit` kept.
    static QList<ConversationMessage> merged(const QList<ConversationMessage>& source,
                                             const QList<ConversationMessage>& pending, int limit);
    // A repeated id gets "#<position>" appended.
    static QList<ConversationMessage> withUniqueIDs(QList<ConversationMessage> messages);

private:
    ConversationLogStore& m_log;
    MessagesConversationLookup m_messages;
    WhatsAppConversationLookup m_whatsApp;
    const Clock& m_clock;
    QHash<QString, QList<ConversationMessage>> m_pendingByThreadKey;
};
