#pragma once

#include "NotificationStore/Database/NotificationDatabaseSession.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QThread>

#include <chrono>
#include <memory>
#include <type_traits>

class QTimer;

// The one reader of the Notification Center database: a serial executor of its own (one
// worker thread with its own event loop) that keeps the connection, the cursor and the
// parser. Calls queue in order and never overlap; results come back as futures, so the GUI
// thread never waits on the database. Continue them on the GUI thread with
// `handOff(future, context, ...)`.
class NotificationDatabaseReader {
public:
    explicit NotificationDatabaseReader(NotificationReaderConfiguration configuration = {},
                                        const Clock& clock = Clock::system());
    // Waits for the call in progress; queued calls still run first.
    ~NotificationDatabaseReader();
    NotificationDatabaseReader(const NotificationDatabaseReader&) = delete;
    NotificationDatabaseReader& operator=(const NotificationDatabaseReader&) = delete;

    QFuture<QList<NotificationItem>> fetchLatest();
    QFuture<QList<NotificationItem>> fetchNew();
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs();
    QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(QSet<QString> watched, quint64 watchedVersion);
    // Finishes once a look on the worker, every `interval`, finds that the next fetches could
    // answer otherwise than the last ones did (see NotificationDatabaseSession::
    // changedSinceLastRead); until then nothing reaches the caller's thread. The first look is
    // one interval from now. A newer call replaces the waiting one, which is cancelled, as is
    // a future the caller cancels.
    QFuture<void> nextChange(std::chrono::milliseconds interval);

private:
    template <typename Work>
    QFuture<std::invoke_result_t<Work>> run(Work work);
    // On the worker: one look for a change.
    void lookForChange();

    std::unique_ptr<NotificationDatabaseSession> m_session;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread; the calls run as its events, in order
    // On the worker only: the change awaited and its look timer.
    std::shared_ptr<QPromise<void>> m_change;
    QTimer* m_changeTimer = nullptr;
};
