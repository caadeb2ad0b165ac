#include "NotificationFeed/Stores/RecentConversationStore.h"

#include "Logging/Log.h"
#include "NotificationModels/ConversationThread.h"
#include "Paths/Paths.h"

#include <algorithm>

namespace {

const QLoggingCategory& recentConversationStoreLog()
{
    return Log::category(QStringLiteral("RecentConversations"));
}

// Forgets the conversations beyond the newest `maxConversations`.
bool dropOldest(QHash<QString, NotificationItem>& map)
{
    const qsizetype excess = map.size() - RecentConversationStore::maxConversations;
    if (excess <= 0)
        return false;
    QList<std::pair<double, QString>> byAge;
    byAge.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        byAge.append({ it->timestamp().secondsSinceReferenceDate, it.key() });
    // Oldest first; equal times by key, so the same map always loses the same entries.
    std::sort(byAge.begin(), byAge.end());
    for (qsizetype i = 0; i < excess; ++i)
        map.remove(byAge[i].second);
    return true;
}

// Newest first; each id once; each item under the key the current rules give it, the
// newest item of a key winning.
QHash<QString, NotificationItem> rekeyed(QList<NotificationItem> items)
{
    std::stable_sort(items.begin(), items.end(),
        [](const NotificationItem& a, const NotificationItem& b) { return a.timestamp() > b.timestamp(); });
    QHash<QString, NotificationItem> map;
    QSet<QString> seen;
    for (const NotificationItem& item : items) {
        if (seen.contains(item.id()))
            continue;
        seen.insert(item.id());
        const QString key = ConversationThread::threadKey(item);
        if (!map.contains(key))
            map.insert(key, item);
    }
    return map;
}

}

QString RecentConversationStore::defaultFilePath()
{
    return Paths::join(Paths::applicationSupport(), QStringLiteral("RecentConversations.json"));
}

RecentConversationStore::RecentConversationStore(const QString& filePath, std::chrono::milliseconds writeWindow)
    : m_file(std::make_shared<JsonStoreFile>(filePath, recentConversationStoreLog()))
    , m_writer(writeWindow)
{
    const QJsonObject object = m_file->load();
    QList<NotificationItem> decoded;
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto item = NotificationItem::fromJson(it.value());
        if (item)
            decoded.append(std::move(item).value());
        else
            qCWarning(recentConversationStoreLog()).noquote() << "skipped an unreadable entry:" << item.error().description;
    }
    if (decoded.size() != object.size())
        m_file->keepOriginalBeforeNextWrite();
    const qsizetype readable = decoded.size();
    m_latestByThread = rekeyed(std::move(decoded));
    dropOldest(m_latestByThread);
    rebuildIDs();
    // Re-keying merged entries: write the merged map now. Unreadable entries alone do not
    // trigger a write, so a file of nothing but unreadable entries is not deleted at load.
    if (m_latestByThread.size() != readable)
        save();
}

void RecentConversationStore::record(const QList<NotificationItem>& items)
{
    bool changed = false;
    for (const NotificationItem& item : items) {
        if (!ConversationThread::canShowThread(item))
            continue;
        const QString key = ConversationThread::threadKey(item);
        if (const auto stored = m_latestByThread.constFind(key);
            stored != m_latestByThread.constEnd() && stored->timestamp() >= item.timestamp())
            continue;
        if (m_ids.contains(item.id())) {
            for (auto it = m_latestByThread.begin(); it != m_latestByThread.end();) {
                if (it.key() != key && it->id() == item.id())
                    it = m_latestByThread.erase(it);
                else
                    ++it;
            }
        }
        m_latestByThread.insert(key, item);
        rebuildIDs();
        changed = true;
    }
    if (changed && dropOldest(m_latestByThread))
        rebuildIDs();
    if (changed)
        save();
}

void RecentConversationStore::remove(const QSet<QString>& threadKeys)
{
    const qsizetype before = m_latestByThread.size();
    for (const QString& key : threadKeys)
        m_latestByThread.remove(key);
    if (m_latestByThread.size() == before)
        return;
    rebuildIDs();
    save();
}

void RecentConversationStore::rebuildIDs()
{
    m_ids.clear();
    for (const NotificationItem& item : std::as_const(m_latestByThread))
        m_ids.insert(item.id());
}

void RecentConversationStore::flush()
{
    // A write that failed is tried again, with what the store holds now.
    if (m_file->lastWriteFailure())
        save();
    m_writer.flush();
}

void RecentConversationStore::save()
{
    // The map is shared with the job, not copied; the writer encodes it.
    m_writer.schedule([file = m_file, latestByThread = m_latestByThread] {
        if (latestByThread.isEmpty()) {
            file->remove();
            return;
        }
        // Keys sorted, so the same map always writes the same bytes.
        QStringList keys = latestByThread.keys();
        keys.sort();
        OrderedJson root = OrderedJson::object();
        for (const QString& key : keys)
            root.insert(key, latestByThread.value(key).toJson());
        if (const auto failure = file->write(root.toJson()))
            qCCritical(recentConversationStoreLog()).noquote() << "could not save recent conversations:" << *failure;
    });
}
