#pragma once

#include "NotificationFeed/Stores/JsonStoreFile.h"
#include "Concurrency/StoreFileWriter.h"
#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>

// The newest notification of each chat conversation, kept in "RecentConversations.json"
// so that the latest message of a conversation stays in the panel after the Notification
// Center has dropped it. The store lives on the GUI thread; its file is written on a thread
// of its own, the changes of a few seconds in one write.
class RecentConversationStore {
public:
    // The most conversations remembered; the ones whose latest item is oldest go first.
    static constexpr qsizetype maxConversations = 100;

    // Application Support/"Kestovan"/"RecentConversations.json".
    static QString defaultFilePath();

    // Loads the file at once: entries that do not read are skipped; a file that cannot be
    // read at all is moved aside. Entries are re-keyed under the current thread rules.
    explicit RecentConversationStore(const QString& filePath = defaultFilePath(),
                                     std::chrono::milliseconds writeWindow = StoreFileWriter::defaultWindow);

    // Thread key -> newest item of that conversation.
    const QHash<QString, NotificationItem>& latestByThread() const { return m_latestByThread; }
    // Whether some remembered item has this id.
    bool holdsItem(const QString& id) const { return m_ids.contains(id); }

    // Remembers the newest item per conversation of `items` (newest first), within
    // `maxConversations`; saves once.
    void record(const QList<NotificationItem>& items);
    // Forgets those conversations; saves when one was held.
    void remove(const QSet<QString>& threadKeys);

    // Returns once the file holds the store as it is now.
    void flush();
    // Why the file does not hold it: its last write failed (a full disk), and the store keeps it in
    // memory only; each flush() tries the file again. Nothing once a write succeeded. Any thread.
    std::optional<QString> saveFailure() const { return m_file->lastWriteFailure(); }

private:
    void rebuildIDs();
    void save();

    // Used on the writer's thread only, once loaded.
    std::shared_ptr<JsonStoreFile> m_file;
    QHash<QString, NotificationItem> m_latestByThread;
    QSet<QString> m_ids;
    // Last, so it is gone (having written what waits) before what its jobs use.
    StoreFileWriter m_writer;
};
