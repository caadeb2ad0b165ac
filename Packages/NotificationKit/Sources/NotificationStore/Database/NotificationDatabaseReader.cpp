#include "NotificationStore/Database/NotificationDatabaseReader.h"

#include <QtConcurrent/QtConcurrentRun>

NotificationDatabaseReader::NotificationDatabaseReader(NotificationReaderConfiguration configuration, const Clock& clock)
    : m_session(std::make_unique<NotificationDatabaseSession>(configuration, clock))
{
    m_executor.setMaxThreadCount(1);
    // Keep the one worker: the connection is used from it alone for the reader's life.
    m_executor.setExpiryTimeout(-1);
    m_executor.setObjectName(QStringLiteral("NotificationDatabaseReader"));
}

NotificationDatabaseReader::~NotificationDatabaseReader()
{
    m_executor.waitForDone();
}

QFuture<QList<NotificationItem>> NotificationDatabaseReader::fetchLatest()
{
    return QtConcurrent::run(&m_executor, [session = m_session.get()] { return session->fetchLatest(); });
}

QFuture<QList<NotificationItem>> NotificationDatabaseReader::fetchNew()
{
    return QtConcurrent::run(&m_executor, [session = m_session.get()] { return session->fetchNew(); });
}

QFuture<std::optional<QSet<QString>>> NotificationDatabaseReader::fetchLiveIDs()
{
    return QtConcurrent::run(&m_executor, [session = m_session.get()] { return session->fetchLiveIDs(); });
}

QFuture<std::optional<QSet<QString>>> NotificationDatabaseReader::fetchLiveIDsAmong(QSet<QString> watched, quint64 watchedVersion)
{
    return QtConcurrent::run(&m_executor, [session = m_session.get(), watched = std::move(watched), watchedVersion] {
        return session->fetchLiveIDsAmong(watched, watchedVersion);
    });
}
