#pragma once

#include "NotificationFeed/Stores/JsonStoreFile.h"
#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The newest notification of each chat conversation, kept in "RecentConversations.json"
// so that the latest message of a conversation stays in the panel after the Notification
// Center has dropped it. GUI thread only.
class RecentConversationStore {
public:
    // The most conversations remembered; the ones whose latest item is oldest go first.
    static constexpr qsizetype maxConversations = 100;

    // Application Support/"Kestovan"/"RecentConversations.json".
    static QString defaultFilePath();

    // Loads the file at once: entries that do not read are skipped; a file that cannot be
    // read at all is moved aside. Entries are re-keyed under the current thread rules.
    explicit RecentConversationStore(const QString& filePath = defaultFilePath());

    // Thread key -> newest item of that conversation.
    const QHash<QString, NotificationItem>& latestByThread() const { return m_latestByThread; }
    // Whether some remembered item has this id.
    bool holdsItem(const QString& id) const { return m_ids.contains(id); }

    // Remembers the newest item per conversation of `items` (newest first), within
    // `maxConversations`; saves once.
    void record(const QList<NotificationItem>& items);
    // Forgets those conversations; saves when one was held.
    void remove(const QSet<QString>& threadKeys);

private:
    void rebuildIDs();
    void save();

    JsonStoreFile m_file;
    QHash<QString, NotificationItem> m_latestByThread;
    QSet<QString> m_ids;
};
