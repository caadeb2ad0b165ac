#pragma once

#include "NotificationStore/Database/NotificationDatabaseSession.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>

class QFileSystemWatcher;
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
    QFuture<ReadRows> fetchLatestRows();
    QFuture<QList<NotificationItem>> fetchNew();
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs();
    // See NotificationDatabaseSession::fetchAppRowsUpToCursor.
    QFuture<QList<NotificationItem>> fetchAppRowsUpToCursor(QString bundleID);
    QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(QSet<QString> watched, quint64 watchedVersion);
    // See NotificationDatabaseSession::fetchBefore.
    QFuture<ReadRows> fetchBefore(std::optional<RecordCursor> before, qint64 limit);
    // Finishes once a look on the worker finds that the next fetches could answer otherwise
    // than the last ones did (see NotificationDatabaseSession::changedSinceLastRead); until
    // then nothing reaches the caller's thread. The first look is one interval from now. After
    // a look that finds nothing, the next one waits for a change of the database's files (a
    // watch of the file, its journal or write-ahead log and its folder), for the moment a row
    // leaves the window, or for `fallbackLookInterval`, whichever comes first, and never comes
    // sooner than one interval after this call; for `settleAfterNotice` after each notice of
    // the files it looks every interval again; while only a look can tell (see
    // NotificationDatabaseSession::watchablePath) it looks every interval. A newer call
    // replaces the waiting one, which is cancelled, as is a future the caller cancels.
    QFuture<void> nextChange(std::chrono::milliseconds interval);
    // Looks for a change so far (any thread).
    int looksForChange() const { return m_looks.load(); }
    // Whether the last call read a backup copy instead of the live database
    // (NotificationDatabaseSession::readsBackupCopy); any thread.
    bool readsBackupCopy() const { return m_readsBackupCopy->load(); }

    // The rare look while the files are watched, for a change whose notice was lost.
    static constexpr std::chrono::milliseconds fallbackLookInterval { 30'000 };
    // How long looks go on at the interval after a notice of the files: a notice can come
    // before its change can be seen. A write-ahead log's frames are written (a notice) before
    // the index in shared memory that commits them is updated (no notice), so on a busy
    // machine the look a notice brings can still find the database unchanged.
    static constexpr std::chrono::milliseconds settleAfterNotice { 2'000 };

private:
    template <typename Work>
    QFuture<std::invoke_result_t<Work>> run(Work work);
    // On the worker: one look for a change.
    void lookForChange();
    // On the worker: watches the database at `path` (nothing: no watch).
    void watchFiles(const std::optional<QString>& path);
    // On the worker: adds the file and its write-ahead log to the watch where they exist.
    void watchWriteAheadLog();
    // On the worker: a watched file or the folder changed.
    void filesChanged();

    std::unique_ptr<NotificationDatabaseSession> m_session;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread; the calls run as its events, in order
    // On the worker only: the change awaited and its look timer.
    std::shared_ptr<QPromise<void>> m_change;
    QTimer* m_changeTimer = nullptr;
    std::chrono::milliseconds m_changeInterval { 0 };
    std::chrono::steady_clock::time_point m_earliestLook;
    bool m_awaitingFiles = false; // the change timer only stands in for a lost notice
    std::chrono::steady_clock::time_point m_lastNotice;
    QFileSystemWatcher* m_files = nullptr;
    std::optional<QString> m_watchedPath;
    std::atomic<int> m_looks { 0 };
    // Shared with the calls queued on the worker, which may outlive a moved-from reader.
    std::shared_ptr<std::atomic<bool>> m_readsBackupCopy = std::make_shared<std::atomic<bool>>(false);
};
