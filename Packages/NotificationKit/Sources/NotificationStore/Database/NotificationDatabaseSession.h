#pragma once

#include "Clock/Clock.h"
#include "NotificationModels/NotificationItem.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "NotificationStore/Parsing/NotificationRecord.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"

#include <QList>
#include <QHash>
#include <QSet>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// How much of the database one reader looks at.
struct NotificationReaderConfiguration {
    qint64 maxRows = 200;     // the most rows one query returns
    double maxAge = 604800;   // seconds; older rows are never read
    int busyTimeoutMilliseconds = SQLiteConnection::defaultBusyTimeoutMilliseconds;
    // A file to read instead of the one the locator picks (the dump tool reads a given file).
    std::optional<QString> databasePath;
};

// The newest row read so far.
struct RecordCursor {
    double deliveredDate = 0;
    qint64 rowid = 0;
    bool operator==(const RecordCursor&) const = default;

    // Dates closer together than this are one instant, told apart by their row ids, as the
    // queries take them (RecordQuery).
    static constexpr double sameInstant = 1.0e-4;
    // Whether this row comes before `other` in the reader's order: by date, then row id.
    bool isOlderThan(const RecordCursor& other) const
    {
        if (std::fabs(deliveredDate - other.deliveredDate) < sameInstant)
            return rowid < other.rowid;
        return deliveredDate < other.deliveredDate;
    }
};

// The items of the rows one read found, and the rows themselves as far as a caller paging
// through them needs: a row without data, of an app the database does not name, or with a
// record that cannot be read gives no item, yet it was read, so whether more rows lie beyond
// a read of `limit` rows and where the next page starts are told by the rows, not the items.
struct ReadRows {
    QList<NotificationItem> items;
    qsizetype rowCount = 0;
    std::optional<RecordCursor> newestRow; // the newest row read (by date, then row id)
    std::optional<RecordCursor> oldestRow; // the oldest row read

    // Rows that each gave their item, newest first (readers that stand in for the database).
    static ReadRows ofItems(QList<NotificationItem> items);
};

// The connection, cursor and parser behind the database reader. Not thread-safe: the reader
// runs every call on its one executor. Never writes to the database.
class NotificationDatabaseSession {
public:
    explicit NotificationDatabaseSession(NotificationReaderConfiguration configuration = {},
                                         const Clock& clock = Clock::system(),
                                         NotificationRecordParser* parser = nullptr);

    // Forgets the cursor and reads the newest rows of the window again.
    QList<NotificationItem> fetchLatest();
    // fetchLatest, with the number of rows it read.
    ReadRows fetchLatestRows();
    // Items of the newest rows after the cursor (the whole window without one), at most the
    // row limit, newest first; the cursor moves past every row after it, read or not. A read
    // that fails part-way gives nothing and leaves the cursor where it was. A database file
    // replaced since the last call is opened afresh and read from its newest rows.
    QList<NotificationItem> fetchNew();
    // Items of every row of the app `bundleID` up to the cursor (the rows the reads so far
    // have had their chance at, listed or left beyond the row limit) and of any age, older
    // than the window too, without a row limit, newest first; nothing before the first read or when the read fails. Leaves
    // the cursor alone.
    QList<NotificationItem> fetchAppRowsUpToCursor(const QString& bundleID);
    // The newest rows of the window older than `before` (a row's date and row id), or,
    // without it, the rows up to and including the cursor; at most `limit` rows, newest
    // first; never a row after the cursor, nothing before the first read. Leaves the cursor
    // alone: for a list that has room again after removals.
    ReadRows fetchBefore(const std::optional<RecordCursor>& before, qint64 limit);
    // The ids of every row of the window, or nothing when they cannot all be read.
    std::optional<QSet<QString>> fetchLiveIDs();
    // The ids among `watched` whose rows are in the window, or nothing when the database cannot
    // be read. Each id's row is looked up by its row id, so the cost follows `watched`, not the
    // window. `watchedVersion` changes whenever `watched` does: with it and the database
    // unchanged, the last answer stands without a query.
    std::optional<QSet<QString>> fetchLiveIDsAmong(const QSet<QString>& watched, quint64 watchedVersion);
    // Whether the next fetchNew or live-id read could answer other than the last ones did: the
    // database changed since (another connection committed, the file was replaced), a row they
    // reported present has left the window, or the last read failed or has not happened. One
    // read of the change counter when nothing changed; reads no rows.
    bool changedSinceLastRead();
    // The file whose changes (its own, its journal's and write-ahead log's, its folder's) are
    // the only writes that could make changedSinceLastRead() say yes, once it said no; nothing
    // while only a look can tell (no connection, a failed read, a fallback file, no read yet).
    std::optional<QString> watchablePath() const;
    // Seconds until the first row the last reads reported present leaves the window (then
    // changedSinceLastRead() says yes without any write); nothing when no such row is kept.
    std::optional<double> secondsUntilARowLeaves() const;

    const std::optional<RecordCursor>& cursor() const { return m_cursor; }
    bool isOpen() const { return m_connection != nullptr; }
    // Whether the open file is a copy read for want of the live database ("db"), which could
    // not be read when the file was chosen: a backup or the copy the system set aside as
    // corrupt. Never for a file given in the configuration.
    bool readsBackupCopy() const;
    // Why the last call read nothing (no database, a failed open, prepare or step); nothing
    // after a call that read the database.
    const std::optional<QString>& lastError() const { return m_lastError; }

private:
    using Binder = std::function<void(SQLiteStatement&)>;
    // Lets go of a connection whose file was replaced or removed, or, while the open file is
    // only a fallback, one that a better candidate now beats.
    void revalidate(bool lookForBetterFile);
    std::shared_ptr<SQLiteConnection> openIfNeeded();
    // Records a failure of the open connection; keeps the connection only when another
    // connection's lock was the cause, so that anything else makes the next call look again.
    void failed(const QString& what);
    // Logs the readable state when it changed since the last call.
    void reportState();
    // fetchNew(), with the rows read counted and the oldest of them noted.
    ReadRows fetchNewRows();
    ReadRows readNew();
    // Parses the records into items, each record's bytes freed once parsed.
    QList<NotificationItem> parsed(QList<NotificationRecord>& records);
    // The rows as read (newest first): parsed, counted and the oldest of them noted.
    ReadRows readRows(QList<NotificationRecord>& records);
    std::optional<QSet<QString>> readLiveIDs();
    std::optional<QSet<QString>> readWatchedLiveIDs(const QSet<QString>& watched, quint64 watchedVersion);
    std::optional<SQLiteStatement> prepare(const char* sql);
    // A statement kept prepared on the open connection, reset after each use.
    SQLiteStatement* kept(std::shared_ptr<SQLiteStatement>& slot, const char* sql);

    // The newest row by row id; a row id of 0 in an empty table.
    struct TopRow {
        qint64 rowid = 0;
        double deliveredDate = 0;
        bool operator==(const TopRow&) const = default;
    };
    std::optional<TopRow> newestRow();
    // The first row id of the window: rows are stored with growing row ids as they are
    // delivered, so the window is a tail of the table, found by a binary search over row ids
    // and checked against the rows it would pass over.
    std::optional<qint64> firstRowidOfWindow(double lowerBound);
    // How many rows each probe of that search looks at.
    static constexpr int windowProbeRun = 64;
    // The window's start as last found, and the date bound it was found for: no row below it
    // was newer than that bound.
    struct WindowStart {
        qint64 rowid = 0;
        double bound = 0;
    };
    // Whether the row of an item id is in the database with that very id, and its date.
    struct RowCheck {
        bool present = false;
        double deliveredDate = 0;
    };
    std::optional<RowCheck> checkRow(const QString& itemID);
    // Every row, or nothing when the query cannot be run or a step fails.
    std::optional<QList<NotificationRecord>> query(const char* sql, const Binder& bind);
    // The newest `limit` rows of the window (by date, then row id) among the row ids from
    // `fromRowid` on, newest first; nothing when a read fails.
    std::optional<QList<NotificationRecord>> newestRowsOfWindow(double lowerBound, qint64 fromRowid, qint64 limit);
    // `records` with the rows of the app `bundleID` among those kept aside for their dates ahead
    // of the clock, newest first; nothing when a read fails.
    std::optional<QList<NotificationRecord>> withAppRowsAhead(QList<NotificationRecord> records, const QString& bundleID);
    double lowerDateBound() const;
    // Rows dated later than this, now plus a few seconds, are ahead of the clock (a damaged
    // date, a clock set back): they are read and listed, yet move no cursor.
    double aheadDateBound() const;
    // Seconds a row may stand after the clock and still be taken as delivered then: the time
    // between reading the clock and reading the rows (a read may wait out the system's write)
    // and a small step of the clock. Each such second is one in which a row delivered later
    // but dated before that one could be passed over, so they are few.
    static constexpr double aheadSlack = 5;
    // Whether a row is one read already that stands ahead of the clock.
    bool isKnownAhead(qint64 rowid, double deliveredDate) const;
    // Moves the cursor past the rows read, but for the ones dated after `aheadBound`: those are
    // kept aside, so that no later read gives them again, while the rows delivered after them
    // but dated before them are still read.
    void advanceCursor(const QList<NotificationRecord>& records, double aheadBound);
    // The database's change counter on the open connection (opening it when needed).
    std::optional<qint64> dataVersion();
    void forgetConnection();

    NotificationReaderConfiguration m_configuration;
    const Clock& m_clock;
    std::unique_ptr<NotificationRecordParser> m_ownParser;
    NotificationRecordParser* m_parser;
    std::shared_ptr<SQLiteConnection> m_connection;
    std::optional<RecordCursor> m_cursor;
    std::optional<QString> m_lastError;
    bool m_reportedFailing = false;
    // The locator's pick, and whether it was only a fallback worth replacing.
    std::optional<NotificationDatabaseLocator::Choice> m_nextChoice;
    bool m_onFallback = false;
    // The file the cursor counts rows of; another file's rows are read from the newest again.
    std::optional<FileIdentity> m_cursorFile;
    // The rows read that were dated ahead of the clock and so did not move the cursor (row id
    // and date), until the cursor passes their dates: usually none.
    QHash<qint64, double> m_aheadRows;
    QString m_announcedPath;

    // What did not change need not be read again: the change counter when the rows after the
    // cursor and the live ids were last read, and those ids (oldest first, to drop the ones
    // that leave the window).
    std::shared_ptr<SQLiteStatement> m_dataVersionStatement;
    std::shared_ptr<SQLiteStatement> m_rowStatement;
    std::shared_ptr<SQLiteStatement> m_newestRowStatement;
    std::shared_ptr<SQLiteStatement> m_windowProbeStatement;
    std::shared_ptr<SQLiteStatement> m_unusableDatesStatement;
    std::optional<WindowStart> m_windowStart;
    std::optional<qint64> m_versionOfNewRows;
    // The newest row when new rows were last read: rows above it are the new ones.
    std::optional<TopRow> m_newestRead;
    // Rows looked up for the watched ids, valid while the change counter stays the same,
    // and the last answer with the version of the watched set it answered.
    std::optional<qint64> m_versionOfRowChecks;
    QHash<QString, RowCheck> m_rowChecks;
    std::optional<quint64> m_answeredWatchedVersion;
    QSet<QString> m_watchedLive;
    double m_oldestWatchedLiveDate = 0;
    std::optional<qint64> m_versionOfLiveIDs;
    QSet<QString> m_liveIDs;
    std::deque<std::pair<double, QString>> m_liveIDsByDate;
    // The id text of every row seen, so a reread formats only the rows that are new.
    QHash<qint64, std::pair<double, QString>> m_idTextByRowid;
};
