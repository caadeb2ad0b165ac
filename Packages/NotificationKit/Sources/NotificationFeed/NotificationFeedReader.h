#pragma once

#include "Clock/Clock.h"
#include "NotificationModels/NotificationItem.h"
#include "NotificationStore/Database/NotificationDatabaseReader.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>

// What the feed needs of the Notification Center database. Calls are served one after the
// other, off the GUI thread; results come back as futures.
class NotificationFeedReader {
public:
    virtual ~NotificationFeedReader() = default;

    // The newest rows of the window again, newest first; resets the cursor. Their count tells
    // whether older rows may lie beyond the row limit, whatever became of each.
    virtual QFuture<ReadRows> fetchLatest() = 0;
    // The rows after the cursor, newest first; advances the cursor.
    virtual QFuture<QList<NotificationItem>> fetchNew() = 0;
    // The ids of every row still present, or nothing when the database cannot be read.
    virtual QFuture<std::optional<QSet<QString>>> fetchLiveIDs() = 0;
    // The ids among `watched` whose rows are still present, or nothing when the database
    // cannot be read; ids beyond `watched` may come too. `watchedVersion` changes whenever
    // `watched` does, so a reader may answer an unchanged database and an unchanged set from
    // its last answer. By default every id still present.
    virtual QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(const QSet<QString>& watched, quint64 watchedVersion)
    {
        Q_UNUSED(watched);
        Q_UNUSED(watchedVersion);
        return fetchLiveIDs();
    }
    // Every row of the app `bundleID` that the fetches so far have had their chance at (listed,
    // or left beyond the row limit) and every older one, older than the window too, without a
    // row limit; rows newer than the last fetch are not among them. By default none.
    virtual QFuture<QList<NotificationItem>> fetchAppRows(const QString& bundleID)
    {
        Q_UNUSED(bundleID);
        return QtFuture::makeReadyFuture(QList<NotificationItem>());
    }
    // Up to `limit` rows older than the row `before` (its date and row id; without it, the
    // rows up to the cursor), newest first, within the window; the cursor stays. By default
    // none.
    virtual QFuture<ReadRows> fetchOlder(const std::optional<RecordCursor>& before, qint64 limit)
    {
        Q_UNUSED(before);
        Q_UNUSED(limit);
        return QtFuture::makeReadyFuture(ReadRows());
    }
    // The most rows one fetch gives: the feed lists no more database items than that.
    virtual qsizetype rowLimit() const { return NotificationReaderConfiguration().maxRows; }
    // Whether the last fetch read a backup copy because the live database could not be read;
    // asked on the GUI thread once a fetch has finished.
    virtual bool readsBackupCopy() const { return false; }

    // Whether the reader can tell when the database changed (nextChange); without it the feed
    // polls on its own timer.
    virtual bool watchesChanges() const { return false; }
    // Finishes once the reader, looking every `interval` on its own thread, finds that the
    // next fetches could answer otherwise than the last ones did; cancelled by a newer call.
    virtual QFuture<void> nextChange(std::chrono::milliseconds interval)
    {
        Q_UNUSED(interval);
        return QFuture<void>();
    }
};

// The feed's reader over the real database, on the database reader's own executor.
class DatabaseFeedReader final : public NotificationFeedReader {
public:
    explicit DatabaseFeedReader(NotificationReaderConfiguration configuration = {}, const Clock& clock = Clock::system())
        : m_rowLimit(configuration.maxRows)
        , m_reader(std::move(configuration), clock)
    {
    }

    QFuture<ReadRows> fetchLatest() override { return m_reader.fetchLatestRows(); }
    QFuture<QList<NotificationItem>> fetchNew() override { return m_reader.fetchNew(); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override { return m_reader.fetchLiveIDs(); }
    // Looks up the watched rows alone: no copy of every id of the window crosses threads.
    QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(const QSet<QString>& watched, quint64 watchedVersion) override
    {
        return m_reader.fetchLiveIDsAmong(watched, watchedVersion);
    }
    QFuture<QList<NotificationItem>> fetchAppRows(const QString& bundleID) override
    {
        return m_reader.fetchAppRowsUpToCursor(bundleID);
    }
    QFuture<ReadRows> fetchOlder(const std::optional<RecordCursor>& before, qint64 limit) override
    {
        return m_reader.fetchBefore(before, limit);
    }
    qsizetype rowLimit() const override { return m_rowLimit; }
    bool readsBackupCopy() const override { return m_reader.readsBackupCopy(); }
    bool watchesChanges() const override { return true; }
    QFuture<void> nextChange(std::chrono::milliseconds interval) override { return m_reader.nextChange(interval); }
    const NotificationDatabaseReader& databaseReader() const { return m_reader; }

private:
    qsizetype m_rowLimit;
    NotificationDatabaseReader m_reader;
};
