#pragma once

#include "NotificationStore/Database/NotificationDatabaseSession.h"

#include <QFuture>
#include <QSet>
#include <QThreadPool>

#include <memory>

// The one reader of the Notification Center database: a serial executor of its own (one
// worker thread) that keeps the connection, the cursor and the parser. Calls queue in order
// and never overlap; results come back as futures, so the GUI thread never waits on the
// database. Continue them on the GUI thread with `handOff(future, context, ...)`.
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

private:
    QThreadPool m_executor;
    std::unique_ptr<NotificationDatabaseSession> m_session;
};
