#pragma once

#include "Clock/Clock.h"
#include "NotificationModels/NotificationItem.h"
#include "NotificationStore/Database/NotificationDatabaseReader.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What the feed needs of the Notification Center database. Calls are served one after the
// other, off the GUI thread; results come back as futures.
class NotificationFeedReader {
public:
    virtual ~NotificationFeedReader() = default;

    // The newest rows of the window again, newest first; resets the cursor.
    virtual QFuture<QList<NotificationItem>> fetchLatest() = 0;
    // The rows after the cursor, newest first; advances the cursor.
    virtual QFuture<QList<NotificationItem>> fetchNew() = 0;
    // The ids of every row still present, or nothing when the database cannot be read.
    virtual QFuture<std::optional<QSet<QString>>> fetchLiveIDs() = 0;
    // The most rows one fetch gives: the feed lists no more database items than that.
    virtual qsizetype rowLimit() const { return NotificationReaderConfiguration().maxRows; }
};

// The feed's reader over the real database, on the database reader's own executor.
class DatabaseFeedReader final : public NotificationFeedReader {
public:
    explicit DatabaseFeedReader(NotificationReaderConfiguration configuration = {}, const Clock& clock = Clock::system())
        : m_rowLimit(configuration.maxRows)
        , m_reader(std::move(configuration), clock)
    {
    }

    QFuture<QList<NotificationItem>> fetchLatest() override { return m_reader.fetchLatest(); }
    QFuture<QList<NotificationItem>> fetchNew() override { return m_reader.fetchNew(); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override { return m_reader.fetchLiveIDs(); }
    qsizetype rowLimit() const override { return m_rowLimit; }

private:
    qsizetype m_rowLimit;
    NotificationDatabaseReader m_reader;
};
