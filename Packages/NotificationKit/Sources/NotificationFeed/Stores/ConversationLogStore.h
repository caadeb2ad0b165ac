#pragma once

#include "Clock/Date.h"
#include "NotificationFeed/Stores/JsonStoreFile.h"
#include "Concurrency/StoreFileWriter.h"
#include "NotificationModels/ConversationMessage.h"
#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

// The program's own memory of conversations: every chat notification the feed sees is
// logged per thread as an incoming message, every reply sent from the panel as an outgoing
// one. Kept in "ConversationLog.json", at most `maxEntriesPerThread` per thread and the
// `maxThreads` most recent threads. The log lives on the GUI thread; its file is written
// on a thread of its own, the changes of a few seconds in one write.
class ConversationLogStore {
public:
    static constexpr qsizetype maxEntriesPerThread = 200;
    // The threads whose newest message is oldest go first.
    static constexpr qsizetype maxThreads = 100;

    struct Entry {
        ConversationMessage message;
        std::optional<QString> notificationID; // absent for messages the user sent
    };

    // Application Support/"Kestovan"/"ConversationLog.json".
    static QString defaultFilePath();
    // The process-wide log at the default path, created on first use.
    static ConversationLogStore& shared();

    // Loads the file: entries that do not read are skipped; a file that cannot be read at
    // all is moved aside.
    explicit ConversationLogStore(const QString& filePath = defaultFilePath(),
                                  std::chrono::milliseconds writeWindow = StoreFileWriter::defaultWindow);
    // Writes what is still waiting.
    ~ConversationLogStore();

    // Oldest first; empty for an unknown key.
    QList<ConversationMessage> messages(const QString& threadKey) const;
    const QHash<QString, QList<Entry>>& threads() const { return m_threads; }

    // Logs the chat notifications among `items`; saves once when anything changed.
    void recordIncoming(const QList<NotificationItem>& items);
    // Logs a reply the user sent; saves.
    void recordSent(const QString& text, const QString& threadKey, Date date);
    // Forgets those threads; saves when one was held.
    void remove(const QSet<QString>& threadKeys);

    // Returns once the file holds the log as it is now.
    void flush();
    // Why the file does not hold it: its last write failed (a full disk), and the store keeps it in
    // memory only; each flush() tries the file again. Nothing once a write succeeded. Any thread.
    std::optional<QString> saveFailure() const { return m_file->lastWriteFailure(); }

    // "sent-<date>-<hash of text>"; the hash is stable within one run.
    static QString sentMessageID(const QString& text, Date date);

private:
    static Entry incomingEntry(const NotificationItem& item, const QString& text, bool hasMedia);
    static void trim(QList<Entry>& entries);
    // Forgets the threads beyond `maxThreads`; whether one went.
    bool dropOldestThreads();
    void save();

    // Used on the writer's thread only, once loaded.
    std::shared_ptr<JsonStoreFile> m_file;
    QHash<QString, QList<Entry>> m_threads;
    // Last, so it is gone (having written what waits) before what its jobs use.
    std::unique_ptr<StoreFileWriter> m_writer;
};
