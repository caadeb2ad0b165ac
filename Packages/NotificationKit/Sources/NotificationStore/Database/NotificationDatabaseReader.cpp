#include "NotificationStore/Database/NotificationDatabaseReader.h"

#include <QTimer>

NotificationDatabaseReader::NotificationDatabaseReader(NotificationReaderConfiguration configuration, const Clock& clock)
    : m_session(std::make_unique<NotificationDatabaseSession>(configuration, clock))
{
    m_thread.setObjectName(QStringLiteral("NotificationDatabaseReader"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    // Kept for the reader's life: the connection is used from this thread alone.
    m_thread.start();
}

NotificationDatabaseReader::~NotificationDatabaseReader()
{
    // Queued behind every call already made, so those still run; the timer goes on its thread.
    QMetaObject::invokeMethod(m_worker, [this] {
        delete m_changeTimer;
        m_changeTimer = nullptr;
        m_change.reset();
        m_thread.quit();
    }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_worker;
}

template <typename Work>
QFuture<std::invoke_result_t<Work>> NotificationDatabaseReader::run(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    QFuture<Result> future = promise->future();
    // A call the worker never runs (the reader went first) leaves a cancelled future.
    QMetaObject::invokeMethod(m_worker, [promise, work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            work();
        } else {
            promise->addResult(work());
        }
        promise->finish();
    }, Qt::QueuedConnection);
    return future;
}

QFuture<QList<NotificationItem>> NotificationDatabaseReader::fetchLatest()
{
    return run([session = m_session.get()] { return session->fetchLatest(); });
}

QFuture<QList<NotificationItem>> NotificationDatabaseReader::fetchNew()
{
    return run([session = m_session.get()] { return session->fetchNew(); });
}

QFuture<std::optional<QSet<QString>>> NotificationDatabaseReader::fetchLiveIDs()
{
    return run([session = m_session.get()] { return session->fetchLiveIDs(); });
}

QFuture<std::optional<QSet<QString>>> NotificationDatabaseReader::fetchLiveIDsAmong(QSet<QString> watched, quint64 watchedVersion)
{
    return run([session = m_session.get(), watched = std::move(watched), watchedVersion] {
        return session->fetchLiveIDsAmong(watched, watchedVersion);
    });
}

QFuture<void> NotificationDatabaseReader::nextChange(std::chrono::milliseconds interval)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    QMetaObject::invokeMethod(m_worker, [this, promise, interval] {
        if (m_change) {
            m_change->future().cancel();
            m_change->finish();
        }
        m_change = promise;
        if (!m_changeTimer) {
            m_changeTimer = new QTimer(m_worker);
            QObject::connect(m_changeTimer, &QTimer::timeout, m_worker, [this] { lookForChange(); });
        }
        m_changeTimer->start(interval);
    }, Qt::QueuedConnection);
    return future;
}

void NotificationDatabaseReader::lookForChange()
{
    if (!m_change || m_change->isCanceled() || m_session->changedSinceLastRead()) {
        if (m_change)
            m_change->finish();
        m_change.reset();
        m_changeTimer->stop();
    }
}
