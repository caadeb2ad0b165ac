/*
 * Keeps chat messages per thread in a hash and mirrors that hash to a JSON file. The constructor
 * fills the hash from the file, and the recording and removing methods then change it in memory.
 * Recording also sorts and shortens the thread it touched, then drops surplus threads, before a
 * save is scheduled. Each save hands the writer a snapshot, so encoding and disk work never touch
 * the live hash. Reading goes to memory alone and never waits for the file.
 */
#include "NotificationFeed/Stores/ConversationLogStore.h"

#include "Logging/Log.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/TextRules.h"
#include "Paths/Paths.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace {

const QLoggingCategory& conversationLogStoreLog()
{
    return Log::category(QStringLiteral("ConversationLog"));
}

// Gives nothing when the message is missing or does not parse, so the caller can count the entry
// as skipped and go on with the rest. A missing notificationID is no failure: sent messages have
// none.
std::optional<ConversationLogStore::Entry> entryFromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("entry"));
    const QJsonValue messageValue = reader.required(QStringLiteral("message"));
    const auto notificationID = reader.optionalString(QStringLiteral("notificationID"));
    if (reader.failed())
        return std::nullopt;
    auto message = ConversationMessage::fromJson(messageValue);
    if (!message)
        return std::nullopt;
    return ConversationLogStore::Entry { std::move(message).value(), notificationID };
}

OrderedJson entryToJson(const ConversationLogStore::Entry& entry)
{
    OrderedJson object = OrderedJson::object();
    object.insert(QStringLiteral("message"), entry.message.toJson());
    object.insertIfPresent(QStringLiteral("notificationID"), entry.notificationID);
    return object;
}

}

QString ConversationLogStore::defaultFilePath()
{
    return Paths::join(Paths::applicationSupport(), QStringLiteral("ConversationLog.json"));
}

ConversationLogStore& ConversationLogStore::shared()
{
    static ConversationLogStore store;
    return store;
}

ConversationLogStore::ConversationLogStore(const QString& filePath, std::chrono::milliseconds writeWindow)
    : m_file(std::make_shared<JsonStoreFile>(filePath, conversationLogStoreLog()))
    , m_writer(std::make_unique<StoreFileWriter>(writeWindow))
{
    const QJsonObject object = m_file->load();
    qsizetype skipped = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A thread whose value is not an array counts as one skipped entry, however much it held.
        if (!it.value().isArray()) {
            ++skipped;
            continue;
        }
        QList<Entry> entries;
        for (const QJsonValue& value : it.value().toArray()) {
            if (auto entry = entryFromJson(value))
                entries.append(std::move(*entry));
            else
                ++skipped;
        }
        // A thread with no readable entry is left out, so loading puts no empty list in the hash.
        if (!entries.isEmpty())
            m_threads.insert(it.key(), std::move(entries));
    }
    // This comes before the save below: the next write holds only what was read, so the file must
    // already be marked for keeping, or the skipped entries would be lost.
    if (skipped > 0) {
        qCWarning(conversationLogStoreLog()) << "skipped" << skipped << "unreadable entries";
        m_file->keepOriginalBeforeNextWrite();
    }
    if (dropOldestThreads())
        save();
}

ConversationLogStore::~ConversationLogStore()
{
    m_writer.reset();
}

void ConversationLogStore::flush()
{
    // A write that failed is tried again, with what the store holds now.
    if (m_file->lastWriteFailure())
        save();
    m_writer->flush();
}

QList<ConversationMessage> ConversationLogStore::messages(const QString& threadKey) const
{
    QList<ConversationMessage> result;
    const auto found = m_threads.constFind(threadKey);
    if (found == m_threads.constEnd())
        return result;
    result.reserve(found->size());
    for (const Entry& entry : *found)
        result.append(entry.message);
    return result;
}

void ConversationLogStore::recordIncoming(const QList<NotificationItem>& items)
{
    bool changed = false;
    for (const NotificationItem& item : items) {
        // Both checks come before the hash is indexed, because indexing creates the thread: a
        // rejected item would otherwise leave an empty one behind.
        if (!ConversationThread::canShowThread(item))
            continue;
        const QString text = item.body() ? TextRules::trimmed(*item.body()) : QString();
        const bool hasMedia = item.audioFilePath() || item.imageAttachmentURL();
        if (text.isEmpty() && !hasMedia)
            continue;
        QList<Entry>& entries = m_threads[ConversationThread::threadKey(item)];
        // The feed may hand over the same notification again, so its id decides whether it is new.
        // Sent messages carry no id and never match.
        const auto logged = std::find_if(entries.begin(), entries.end(),
            [&](const Entry& entry) { return entry.notificationID == item.id(); });
        if (logged == entries.end()) {
            entries.append(incomingEntry(item, text, hasMedia));
            // Sorting and removing can move entries, so the iterator found above must not be used
            // after this call.
            trim(entries);
            changed = true;
        } else if (hasMedia && !logged->message.audioAttachmentURL() && !logged->message.imageAttachmentURL()) {
            // The media file turned up after the text was logged: upgrade in place.
            *logged = incomingEntry(item, text, hasMedia);
            changed = true;
        }
    }
    // One pass over the threads and one save serve the whole batch; a batch that only repeats
    // logged items causes no write.
    if (changed) {
        dropOldestThreads();
        save();
    }
}

// Expects text already trimmed. The sender's source depends on the app: the subtitle, a split of
// the message text, or the title. It stays absent when none of these applies or the subtitle is
// blank.
ConversationLogStore::Entry ConversationLogStore::incomingEntry(const NotificationItem& item, const QString& text, bool hasMedia)
{
    const QString bundleID = item.appBundleID();
    std::optional<QString> sender;
    if (WhatsAppThread::isWhatsAppBundleID(bundleID) || TelegramThread::isTelegramBundleID(bundleID)) {
        const QString subtitle = item.subtitle() ? TextRules::trimmed(*item.subtitle()) : QString();
        if (!subtitle.isEmpty())
            sender = subtitle;
    }
    QString messageText = text;
    if (const auto slack = SlackThread::message(item)) {
        const auto split = SlackThread::senderAndText(text, *slack);
        sender = split.sender;
        messageText = split.text;
    } else if (SignalThread::isSignalBundleID(bundleID)) {
        sender = SignalThread::chatAndSender(item.title()).sender;
    }
    // A message with media is logged without its text, even when the item has some.
    ConversationMessage message(QStringLiteral("notif-") + item.id(), hasMedia ? QString() : messageText, false,
        item.timestamp(), false, sender, item.imageAttachmentURL(), item.audioFilePath(), std::nullopt);
    return Entry { std::move(message), item.id() };
}

// The thread is created if the key is new. Unlike incoming messages, nothing is checked for
// duplicates, so each call appends an entry.
void ConversationLogStore::recordSent(const QString& text, const QString& threadKey, Date date)
{
    QList<Entry>& entries = m_threads[threadKey];
    entries.append(Entry { ConversationMessage(sentMessageID(text, date), text, true, date, false, std::nullopt,
                                               std::nullopt, std::nullopt, std::nullopt),
                           std::nullopt });
    trim(entries);
    dropOldestThreads();
    save();
}

void ConversationLogStore::remove(const QSet<QString>& threadKeys)
{
    const qsizetype before = m_threads.size();
    for (const QString& key : threadKeys)
        m_threads.remove(key);
    // Removal can only shrink the hash, so an equal size means no key was held and the file needs
    // no write.
    if (m_threads.size() != before)
        save();
}

QString ConversationLogStore::sentMessageID(const QString& text, Date date)
{
    return QStringLiteral("sent-") + date.shortestText() + u'-' + QString::number(qint64(qHash(text)));
}

// Restores date order after an append, since a notification may arrive later than newer ones. The
// stable sort keeps equal dates in the order they were logged. With 203 entries the first 3, the
// oldest, are removed; that may include the one just added.
void ConversationLogStore::trim(QList<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.message.date() < b.message.date(); });
    if (entries.size() > maxEntriesPerThread)
        entries.remove(0, entries.size() - maxEntriesPerThread);
}

bool ConversationLogStore::dropOldestThreads()
{
    // With 102 threads the excess is 2, and the two whose newest message is oldest are removed
    // below.
    const qsizetype excess = m_threads.size() - maxThreads;
    if (excess <= 0)
        return false;
    QList<std::pair<double, QString>> byAge;
    byAge.reserve(m_threads.size());
    for (auto it = m_threads.cbegin(); it != m_threads.cend(); ++it) {
        // Starts below every real date, so the first entry always replaces it.
        double newest = -std::numeric_limits<double>::infinity();
        for (const Entry& entry : *it)
            newest = std::max(newest, entry.message.date().secondsSinceReferenceDate);
        byAge.append({ newest, it.key() });
    }
    // Oldest first; equal times by key, so the same log always loses the same threads.
    std::sort(byAge.begin(), byAge.end());
    for (qsizetype i = 0; i < excess; ++i)
        m_threads.remove(byAge[i].second);
    return true;
}

void ConversationLogStore::save()
{
    // The map is shared with the job, not copied; the writer encodes it.
    m_writer->schedule([file = m_file, threads = m_threads] {
        // An empty log removes the file rather than writing an empty object.
        if (threads.isEmpty()) {
            file->remove();
            return;
        }
        // A hash has no fixed order; sorted keys make the same log produce the same file.
        QStringList keys = threads.keys();
        keys.sort();
        OrderedJson root = OrderedJson::object();
        for (const QString& key : keys) {
            OrderedJson array = OrderedJson::array();
            for (const Entry& entry : threads.value(key))
                array.append(entryToJson(entry));
            root.insert(key, std::move(array));
        }
        if (const auto failure = file->write(root.toJson()))
            qCCritical(conversationLogStoreLog()).noquote() << "could not save conversation log:" << *failure;
    });
}
