/*
 * Turns database requests into events for one worker object and their results into futures. The
 * fetch calls go through run(), which queues the work on the worker's thread, where the session
 * does the reading. nextChange() starts a loop on that same thread: a single-shot timer leads to
 * lookForChange(), which either finishes the waiting promise or arms the timer again, while
 * notices from the watched files can bring the timer forward through filesChanged(). The promise,
 * timer and watcher need no lock because they are touched on the worker's thread alone.
 */
#include "NotificationStore/Database/NotificationDatabaseReader.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <cmath>

NotificationDatabaseReader::NotificationDatabaseReader(NotificationReaderConfiguration configuration, const Clock& clock)
    : m_session(std::make_unique<NotificationDatabaseSession>(configuration, clock))
{
    m_thread.setObjectName(QStringLiteral("NotificationDatabaseReader"));
    // Without a parent, since an object that has one cannot be moved to another thread.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    // Kept for the reader's life: the connection is used from this thread alone.
    m_thread.start();
}

NotificationDatabaseReader::~NotificationDatabaseReader()
{
    // Queued behind every call already made, so those still run; the timer goes on its thread.
    QMetaObject::invokeMethod(m_worker, [this] {
        // The timer and the watcher live on the worker's thread, so they are deleted there.
        // Dropping a waiting promise unfinished leaves its future cancelled.
        delete m_changeTimer;
        m_changeTimer = nullptr;
        delete m_files;
        m_files = nullptr;
        m_change.reset();
        m_thread.quit();
    }, Qt::QueuedConnection);
    m_thread.wait();
    // Only once the thread has ended, when no event of the worker can still be running.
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
    // The bare session pointer stays valid because the destructor waits for the thread before the
    // session is destroyed.
    return run([session = m_session.get(), backup = m_readsBackupCopy] {
        auto items = session->fetchLatest();
        // Stored before the future finishes, so whoever continues on the result already sees the
        // flag of this read.
        backup->store(session->readsBackupCopy());
        return items;
    });
}

QFuture<ReadRows> NotificationDatabaseReader::fetchLatestRows()
{
    return run([session = m_session.get(), backup = m_readsBackupCopy] {
        auto rows = session->fetchLatestRows();
        backup->store(session->readsBackupCopy());
        return rows;
    });
}

QFuture<QList<NotificationItem>> NotificationDatabaseReader::fetchNew()
{
    return run([session = m_session.get(), backup = m_readsBackupCopy] {
        auto items = session->fetchNew();
        backup->store(session->readsBackupCopy());
        return items;
    });
}

QFuture<std::optional<QSet<QString>>> NotificationDatabaseReader::fetchLiveIDs()
{
    return run([session = m_session.get()] { return session->fetchLiveIDs(); });
}

QFuture<QList<NotificationItem>> NotificationDatabaseReader::fetchAppRowsUpToCursor(QString bundleID)
{
    return run([session = m_session.get(), bundleID = std::move(bundleID)] { return session->fetchAppRowsUpToCursor(bundleID); });
}

QFuture<ReadRows> NotificationDatabaseReader::fetchBefore(std::optional<RecordCursor> before, qint64 limit)
{
    return run([session = m_session.get(), before, limit] { return session->fetchBefore(before, limit); });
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
            // Cancelled and then finished, so the older future comes to an end instead of staying
            // pending.
            m_change->future().cancel();
            m_change->finish();
        }
        m_change = promise;
        m_changeInterval = interval;
        m_earliestLook = std::chrono::steady_clock::now() + interval;
        m_awaitingFiles = false;
        if (!m_changeTimer) {
            m_changeTimer = new QTimer(m_worker);
            m_changeTimer->setSingleShot(true);
            QObject::connect(m_changeTimer, &QTimer::timeout, m_worker, [this] { lookForChange(); });
        }
        m_changeTimer->start(interval);
    }, Qt::QueuedConnection);
    return future;
}

void NotificationDatabaseReader::lookForChange()
{
    if (m_change && !m_change->isCanceled()) {
        ++m_looks;
        // Taken before the look, because only a watch already in place then covers the writes that
        // follow it. The first test keeps two empty paths from passing as a match.
        const bool watchedBefore = m_watchedPath && m_watchedPath == m_session->watchablePath();
        if (!m_session->changedSinceLastRead()) {
            const auto path = m_session->watchablePath();
            watchFiles(path);
            // A write between this look and a watch made after it would go unnoticed: the
            // files stand in for the looks only from the next look on.
            m_awaitingFiles = watchedBefore && path == m_watchedPath;
            if (!m_awaitingFiles) {
                m_changeTimer->start(m_changeInterval);
                return;
            }
            std::chrono::milliseconds wait = fallbackLookInterval;
            if (std::chrono::steady_clock::now() - m_lastNotice < settleAfterNotice)
                wait = m_changeInterval;
            // A row leaving in 1.25 s gives 1251 ms, so the look is timed for just after it has
            // left.
            if (const auto leaves = m_session->secondsUntilARowLeaves())
                wait = std::min(wait, std::chrono::milliseconds(qint64(std::ceil(*leaves * 1000)) + 1));
            m_changeTimer->start(std::max(wait, m_changeInterval));
            return;
        }
    }
    // Reached when a change was found and also when the caller cancelled: either way looking stops
    // until the next nextChange().
    if (m_change)
        m_change->finish();
    m_change.reset();
    m_awaitingFiles = false;
    m_changeTimer->stop();
}

void NotificationDatabaseReader::watchFiles(const std::optional<QString>& path)
{
    if (path == m_watchedPath)
        return;
    delete m_files;
    m_files = nullptr;
    m_watchedPath.reset();
    if (!path)
        return;
    m_files = new QFileSystemWatcher(m_worker);
    // The folder tells a journal or log made or removed and the file replaced; the files tell
    // writes in place.
    if (!m_files->addPath(QFileInfo(*path).absolutePath()) || !m_files->addPath(*path)) {
        // With half a watch some changes would give no notice, so it is dropped whole.
        // m_watchedPath stays empty, which keeps the looks at every interval and lets the next one
        // try the watch again.
        delete m_files;
        m_files = nullptr;
        return;
    }
    // Set first, as watchWriteAheadLog() dereferences it without a check.
    m_watchedPath = path;
    watchWriteAheadLog();
    QObject::connect(m_files, &QFileSystemWatcher::directoryChanged, m_worker, [this] {
        watchWriteAheadLog();
        filesChanged();
    });
    QObject::connect(m_files, &QFileSystemWatcher::fileChanged, m_worker, [this] { filesChanged(); });
}

void NotificationDatabaseReader::watchWriteAheadLog()
{
    // The file itself too: one replaced by a rename is a new file the old watch lost.
    for (const QString& file : { *m_watchedPath, *m_watchedPath + QStringLiteral("-wal") })
        if (!m_files->files().contains(file) && QFileInfo::exists(file))
            m_files->addPath(file);
}

void NotificationDatabaseReader::filesChanged()
{
    if (!m_change || !m_awaitingFiles)
        return;
    m_lastNotice = std::chrono::steady_clock::now();
    // One look for a burst of changes, never sooner than the interval asked for.
    const auto untilEarliest = std::chrono::ceil<std::chrono::milliseconds>(m_earliestLook - std::chrono::steady_clock::now());
    const auto delay = std::max(std::chrono::milliseconds(0), untilEarliest);
    // The timer is only ever brought forward: with 20000 ms left and the earliest moment 5000 ms
    // past, the delay is 0 and the look comes at once, while further notices of the burst cannot
    // push it back.
    if (!m_changeTimer->isActive() || m_changeTimer->remainingTimeAsDuration() > delay)
        m_changeTimer->start(delay);
}
