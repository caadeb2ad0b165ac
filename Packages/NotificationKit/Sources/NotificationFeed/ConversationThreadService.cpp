/*
 * Builds the message thread shown for a notification from a database read, the conversation log
 * and replies not yet confirmed. readDatabase runs the look-up on the worker; its result goes to
 * assemble, which picks the source, merges the pending replies and makes the IDs unique.
 * appendPendingSent and clearPending change the pending replies that assemble reads, without a
 * lock, so all three belong on the GUI thread.
 */
#include "NotificationFeed/ConversationThreadService.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationModels/ConversationThread.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

// How far apart a pending reply and the source's own copy of it may be.
constexpr double sameReplyWindowSeconds = 120;

// Rebuilds the message field by field; a field left out here would be lost from renamed messages.
ConversationMessage withID(const ConversationMessage& m, const QString& id)
{
    return ConversationMessage(id, m.text(), m.isFromMe(), m.date(), m.isPending(), m.senderName(), m.imageAttachmentURL(),
                               m.audioAttachmentURL(), m.videoAttachmentURL());
}

}

ConversationThreadService& ConversationThreadService::shared()
{
    static ConversationThreadService service(ConversationLogStore::shared());
    return service;
}

ConversationThreadService::ConversationThreadService(ConversationLogStore& log, MessagesConversationLookup messages,
                                                     WhatsAppConversationLookup whatsApp, const Clock& clock)
    : m_log(log)
    , m_messages(std::move(messages))
    , m_whatsApp(std::move(whatsApp))
    , m_clock(clock)
{
    m_worker.setMaxThreadCount(1);
}

QFuture<QList<ConversationMessage>> ConversationThreadService::readDatabase(const NotificationItem& item, int limit) const
{
    if (!ConversationThread::canShowThread(item) || SlackThread::canShowThread(item) || SignalThread::canShowThread(item)
        || TelegramThread::canShowThread(item))
        return QtFuture::makeReadyFuture(QList<ConversationMessage>());
    // The lookups keep no state: the worker reads with copies of them.
    if (IMessageThread::isIMessageBundleID(item.appBundleID())) {
        // Handle, limit and look-up are captured by value, since the read may start after the
        // caller's item is gone.
        return QtConcurrent::run(&m_worker, [lookup = m_messages, handle = item.senderHandle(), limit] {
            return lookup.fetchRecentMessages(handle, limit);
        });
    }
    // What passed the tests above and is not iMessage is read as WhatsApp; a new kind of chat
    // without a database must be added to the early return.
    return QtConcurrent::run(&m_worker, [lookup = m_whatsApp, item, limit] { return lookup.fetchRecentMessages(item, limit); });
}

QList<ConversationMessage> ConversationThreadService::assemble(const NotificationItem& item,
                                                               const QList<ConversationMessage>& database, int limit) const
{
    if (!ConversationThread::canShowThread(item))
        return {};
    const QString key = ConversationThread::threadKey(item);
    // The log replaces an empty read as a whole; its messages are not mixed with those of a
    // database.
    const QList<ConversationMessage> source = database.isEmpty() ? m_log.messages(key) : database;
    // IDs are made unique after trimming, so the appended positions refer to the final list.
    return withUniqueIDs(merged(source, m_pendingByThreadKey.value(key), limit));
}

QList<ConversationMessage> ConversationThreadService::merged(const QList<ConversationMessage>& source,
                                                             const QList<ConversationMessage>& pending, int limit)
{
    QList<ConversationMessage> all = source;
    for (const ConversationMessage& reply : pending) {
        // A pending reply is hidden by an own message of the same text less than 120 seconds away,
        // earlier or later: 90 seconds apart shows one message, exactly 120 shows both.
        const bool shown = std::any_of(source.begin(), source.end(), [&](const ConversationMessage& m) {
            return m.isFromMe() && m.text() == reply.text()
                && std::abs(m.date().secondsSince(reply.date())) < sameReplyWindowSeconds;
        });
        if (!shown)
            all.append(reply);
    }
    // Pending replies were appended last, so the stable sort puts them after source messages of
    // the same date.
    std::stable_sort(all.begin(), all.end(),
        [](const ConversationMessage& a, const ConversationMessage& b) { return a.date() < b.date(); });
    // A negative limit would make the removal below ask for more messages than the list holds.
    if (limit < 0)
        limit = 0;
    // The oldest are in front: of 25 messages with a limit of 20, the first 5 go.
    if (all.size() > limit)
        all.remove(0, all.size() - limit);
    return all;
}

QList<ConversationMessage> ConversationThreadService::withUniqueIDs(QList<ConversationMessage> messages)
{
    QSet<QString> seen;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QString id = messages[i].id();
        if (!seen.contains(id)) {
            seen.insert(id);
            continue;
        }
        // The first holder keeps its ID: "a", "b", "a" becomes "a", "b", "a#2", counting positions
        // from zero.
        const QString unique = id + u'#' + QString::number(i);
        messages[i] = withID(messages[i], unique);
        seen.insert(unique);
    }
    return messages;
}

void ConversationThreadService::appendPendingSent(const QString& threadKey, const QString& text)
{
    m_pendingByThreadKey[threadKey].append(ConversationMessage(std::nullopt, text, true, m_clock.now(), true, std::nullopt,
                                                               std::nullopt, std::nullopt, std::nullopt));
    // The clock is read a second time, so the two copies may differ slightly in date; merged
    // allows for that with its time window.
    m_log.recordSent(text, threadKey, m_clock.now());
}

// The only place where pending replies are dropped; merged merely hides those the source already
// shows.
void ConversationThreadService::clearPending(const QString& threadKey)
{
    m_pendingByThreadKey.remove(threadKey);
}

QFuture<std::optional<QUrl>> ConversationThreadService::whatsAppComposeURL(const NotificationItem& item, const QString& text) const
{
    if (!WhatsAppThread::isWhatsAppBundleID(item.appBundleID()))
        return QtFuture::makeReadyFuture(std::optional<QUrl>());
    return QtConcurrent::run(&m_worker, [lookup = m_whatsApp, item, text]() -> std::optional<QUrl> {
        const auto phone = lookup.phoneNumber(item);
        // Without a number there is no chat to address, so the caller gets no URL.
        if (!phone)
            return std::nullopt;
        // Every reserved character of the text is escaped, so "&", "=", "+" or "#" in a reply
        // cannot cut the query short or add parameters.
        const QByteArray query = "phone=" + QUrl::toPercentEncoding(*phone) + "&text=" + QUrl::toPercentEncoding(text);
        // The parts are already encoded, so fromEncoded takes them as they are: the text "a&b"
        // arrives as "a%26b" and is not escaped twice.
        return QUrl::fromEncoded("whatsapp://send?" + query, QUrl::StrictMode);
    });
}
