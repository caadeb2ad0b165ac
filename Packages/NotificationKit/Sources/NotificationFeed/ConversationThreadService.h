#pragma once

#include "Clock/Clock.h"
#include "NotificationModels/ConversationMessage.h"
#include "NotificationModels/NotificationItem.h"
#include "NotificationStore/Conversations/MessagesConversationLookup.h"
#include "NotificationStore/Conversations/WhatsAppConversationLookup.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <optional>

class ConversationLogStore;

// Which messages make up the conversation of a notification: from the Messages or
// WhatsApp database, or from our own conversation log, with the replies just sent from the
// panel merged in until a source shows them. A thread comes in two steps: the databases are
// read on the service's worker thread (readDatabase), and the GUI thread, which owns the
// log and the pending replies, makes the thread of that read (assemble).
class ConversationThreadService {
public:
    static constexpr int defaultMessageLimit = 20;

    // The process-wide service over the shared conversation log, created on first use.
    static ConversationThreadService& shared();

    ConversationThreadService(ConversationLogStore& log, MessagesConversationLookup messages = MessagesConversationLookup(),
                              WhatsAppConversationLookup whatsApp = WhatsAppConversationLookup(),
                              const Clock& clock = Clock::system());

    // The newest `limit` messages of the item's Messages or WhatsApp chat, read on the
    // worker. Chats the log alone holds (Slack, Signal, Telegram) and items of no chat need
    // no read: their future is ready and empty. Any thread.
    QFuture<QList<ConversationMessage>> readDatabase(const NotificationItem& item, int limit = defaultMessageLimit) const;
    // The thread's newest `limit` messages, oldest first, with unique ids, made of what
    // readDatabase gave for the item: the log's messages stand in when it gave none; the
    // pending replies are merged in. Empty when no chat rule accepts the item. GUI thread.
    QList<ConversationMessage> assemble(const NotificationItem& item, const QList<ConversationMessage>& database,
                                        int limit = defaultMessageLimit) const;
    // Remembers a reply just sent as pending and records it in the conversation log.
    void appendPendingSent(const QString& threadKey, const QString& text);
    void clearPending(const QString& threadKey);
    // whatsapp://send?phone=<digits>&text=<text> for a WhatsApp chat with one person. The
    // number may have to be looked up in the WhatsApp database: that runs on the worker. An
    // item of another app needs no look-up: its future is ready and empty. Any thread.
    QFuture<std::optional<QUrl>> whatsAppComposeURL(const NotificationItem& item, const QString& text) const;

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
    // One thread, so reads run one after the other; it ends when idle.
    mutable QThreadPool m_worker;
};
