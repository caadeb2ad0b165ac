#include "NotificationStore/Database/NotificationDatabaseSession.h"

#include "Logging/Log.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/RecordQuery.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QLoggingCategory& notificationDatabaseSessionLog()
{
    return Log::category(QStringLiteral("NotificationDatabase"));
}

constexpr double sameInstant = RecordCursor::sameInstant;

// A date the queries take (RecordQuery::dateLimit): a number, not text, bytes or NULL, and
// finite within the limit; nothing for any other.
std::optional<double> usableDate(const SQLiteStatement& statement, int column)
{
    const std::optional<double> date = statement.number(column);
    if (!date || std::fabs(*date) >= RecordQuery::dateLimit)
        return std::nullopt;
    return date;
}

// The record of the row a statement of RecordQuery's record columns stands on.
NotificationRecord recordAt(const SQLiteStatement& statement)
{
    return NotificationRecord { statement.blob(0), statement.doubleValue(1), statement.intValue(2), statement.text(3), statement.int64Value(4) };
}

// Newest first (by date, then row id), as the reader hands rows on.
void sortNewestFirst(QList<NotificationRecord>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const NotificationRecord& a, const NotificationRecord& b) {
        return a.deliveredDate != b.deliveredDate ? a.deliveredDate > b.deliveredDate : a.rowid > b.rowid;
    });
}

// One line for the rows a read left out for their dates; nothing when there were none.
void reportUnusableDates(qint64 count)
{
    if (count > 0)
        qCWarning(notificationDatabaseSessionLog()).noquote()
            << "left out" << count << (count == 1 ? "row" : "rows") << "whose delivery date is not a number of seconds";
}

}

ReadRows ReadRows::ofItems(QList<NotificationItem> items)
{
    ReadRows rows;
    rows.rowCount = items.size();
    if (!items.isEmpty()) {
        if (const auto rowid = NotificationRecordParser::rowidOfItemID(items.first().id()))
            rows.newestRow = RecordCursor { items.first().timestamp().secondsSinceReferenceDate, *rowid };
        if (const auto rowid = NotificationRecordParser::rowidOfItemID(items.last().id()))
            rows.oldestRow = RecordCursor { items.last().timestamp().secondsSinceReferenceDate, *rowid };
    }
    rows.items = std::move(items);
    return rows;
}

NotificationDatabaseSession::NotificationDatabaseSession(NotificationReaderConfiguration configuration, const Clock& clock,
                                                         NotificationRecordParser* parser)
    : m_configuration(configuration)
    , m_clock(clock)
    , m_ownParser(parser ? nullptr : std::make_unique<NotificationRecordParser>())
    , m_parser(parser ? parser : m_ownParser.get())
{
}

void NotificationDatabaseSession::revalidate(bool lookForBetterFile)
{
    if (!m_connection)
        return;
    if (!m_connection->stillReadsItsPath()) {
        qCInfo(notificationDatabaseSessionLog()) << "the notification database file was replaced or removed; looking for it again";
        forgetConnection();
        return;
    }
    if (!lookForBetterFile || !m_onFallback || m_configuration.databasePath)
        return;
    auto choice = NotificationDatabaseLocator::locate(m_configuration.busyTimeoutMilliseconds);
    if (!choice || choice->path == m_connection->path()) {
        m_onFallback = !choice || choice->isFallback;
        return;
    }
    qCInfo(notificationDatabaseSessionLog()) << "a better notification database can be read now; switching to it";
    forgetConnection();
    m_nextChoice = std::move(choice);
}

std::shared_ptr<SQLiteConnection> NotificationDatabaseSession::openIfNeeded()
{
    if (m_connection)
        return m_connection;
    std::optional<QString> path = m_configuration.databasePath;
    m_onFallback = false;
    if (!path) {
        auto choice = std::exchange(m_nextChoice, std::nullopt);
        if (!choice)
            choice = NotificationDatabaseLocator::locate(m_configuration.busyTimeoutMilliseconds);
        if (choice) {
            path = choice->path;
            m_onFallback = choice->isFallback;
        }
    }
    if (!path) {
        m_lastError = QStringLiteral("no readable notification database");
        return nullptr;
    }
    forgetConnection();
    m_connection = SQLiteConnection::openReadOnly(*path, m_configuration.busyTimeoutMilliseconds);
    if (!m_connection) {
        m_lastError = QStringLiteral("cannot open the notification database");
        return nullptr;
    }
    if (m_cursorFile != m_connection->identity()) {
        // Row ids of another file say nothing about this one.
        m_cursor.reset();
        m_aheadRows.clear();
        m_newestRead.reset();
        m_cursorFile = m_connection->identity();
    }
    if (*path != m_announcedPath) {
        m_announcedPath = *path;
        qCInfo(notificationDatabaseSessionLog()).noquote() << "using notification database at" << Log::redacted(notificationDatabaseSessionLog(), *path)
                                   << (m_onFallback ? "(for want of a better one)" : "");
    }
    return m_connection;
}

bool NotificationDatabaseSession::readsBackupCopy() const
{
    return m_connection && m_onFallback && !m_configuration.databasePath
        && !NotificationDatabaseLocator::isLiveDatabaseName(m_connection->path());
}

void NotificationDatabaseSession::failed(const QString& what)
{
    if (!m_connection)
        return;
    m_lastError = what + QStringLiteral(": ") + m_connection->lastErrorMessage();
    // A damaged or replaced file, a changed schema: the next call looks for the database again.
    if (!m_connection->lastErrorIsBusy())
        forgetConnection();
}

void NotificationDatabaseSession::reportState()
{
    // Once when reading starts failing (with the first reason) and once when it works again;
    // a file that stays damaged or missing is not logged at every poll.
    const bool failing = m_lastError.has_value();
    if (failing == m_reportedFailing)
        return;
    m_reportedFailing = failing;
    if (failing)
        qCWarning(notificationDatabaseSessionLog()).noquote() << "cannot read the notification database:" << *m_lastError;
    else
        qCInfo(notificationDatabaseSessionLog()) << "the notification database can be read again";
}

std::optional<SQLiteStatement> NotificationDatabaseSession::prepare(const char* sql)
{
    const auto connection = openIfNeeded();
    if (!connection)
        return std::nullopt;
    auto statement = connection->prepare(sql);
    if (!statement)
        failed(QStringLiteral("prepare failed"));
    return statement;
}

std::optional<QList<NotificationRecord>> NotificationDatabaseSession::query(const char* sql, const Binder& bind)
{
    auto statement = prepare(sql);
    if (!statement)
        return std::nullopt;
    bind(*statement);
    QList<NotificationRecord> records;
    for (;;) {
        switch (statement->step()) {
        case SQLiteStatement::Step::row:
            records << recordAt(*statement);
            continue;
        case SQLiteStatement::Step::done:
            // The queries leave their answer unsorted (RecordQuery).
            sortNewestFirst(records);
            return records;
        case SQLiteStatement::Step::error:
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
    }
}

std::optional<QList<NotificationRecord>> NotificationDatabaseSession::newestRowsOfWindow(double lowerBound, qint64 fromRowid, qint64 limit)
{
    // The dates alone first: of a window of thousands of rows only `limit` are wanted whole.
    auto dates = prepare(RecordQuery::datesOfWindow);
    if (!dates)
        return std::nullopt;
    dates->bind(1, lowerBound);
    dates->bind(2, fromRowid);
    std::vector<RecordCursor> rows;
    // Text and bytes compare above the bound whatever they say: counted here, and left out.
    qint64 unusable = 0;
    // Rows read already that stand ahead of the clock are not new (usually there are none).
    const bool skipsRowsAhead = !m_aheadRows.isEmpty();
    for (;;) {
        const SQLiteStatement::Step step = dates->step();
        if (step == SQLiteStatement::Step::done)
            break;
        if (step == SQLiteStatement::Step::error) {
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
        const std::optional<double> date = usableDate(*dates, 1);
        if (!date)
            ++unusable;
        else if (const qint64 rowid = dates->int64Value(0); !skipsRowsAhead || !isKnownAhead(rowid, *date))
            rows.push_back(RecordCursor { *date, rowid });
    }
    reportUnusableDates(unusable);
    const auto newer = [](const RecordCursor& a, const RecordCursor& b) {
        return a.deliveredDate != b.deliveredDate ? a.deliveredDate > b.deliveredDate : a.rowid > b.rowid;
    };
    if (limit >= 0 && qint64(rows.size()) > limit) {
        std::nth_element(rows.begin(), rows.begin() + limit, rows.end(), newer);
        rows.resize(size_t(limit));
    }
    std::sort(rows.begin(), rows.end(), newer);

    auto row = prepare(RecordQuery::byRowid);
    if (!row)
        return std::nullopt;
    QList<NotificationRecord> records;
    records.reserve(qsizetype(rows.size()));
    for (const RecordCursor& wanted : rows) {
        row->bind(1, wanted.rowid);
        const SQLiteStatement::Step step = row->step();
        if (step == SQLiteStatement::Step::error) {
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
        // Within one read transaction every row found above is still there.
        if (step == SQLiteStatement::Step::row)
            records << NotificationRecord { row->blob(0), row->doubleValue(1), row->intValue(2), row->text(3), row->int64Value(4) };
        row->reset();
    }
    return records;
}

void NotificationDatabaseSession::forgetConnection()
{
    m_windowStart.reset();
    m_dataVersionStatement.reset();
    m_rowStatement.reset();
    m_newestRowStatement.reset();
    m_windowProbeStatement.reset();
    m_unusableDatesStatement.reset();
    m_versionOfRowChecks.reset();
    m_rowChecks.clear();
    m_answeredWatchedVersion.reset();
    m_connection.reset();
    m_versionOfNewRows.reset();
    m_versionOfLiveIDs.reset();
    m_liveIDs.clear();
    m_liveIDsByDate.clear();
    m_idTextByRowid.clear();
}

SQLiteStatement* NotificationDatabaseSession::kept(std::shared_ptr<SQLiteStatement>& slot, const char* sql)
{
    if (!slot) {
        auto statement = prepare(sql);
        if (!statement)
            return nullptr;
        slot = std::make_shared<SQLiteStatement>(std::move(*statement));
    }
    return slot.get();
}

std::optional<qint64> NotificationDatabaseSession::dataVersion()
{
    SQLiteStatement* statement = kept(m_dataVersionStatement, RecordQuery::dataVersion);
    if (!statement)
        return std::nullopt;
    std::optional<qint64> version;
    if (statement->step() == SQLiteStatement::Step::row)
        version = statement->int64Value(0);
    statement->reset();
    if (!version)
        failed(QStringLiteral("read failed"));
    return version;
}

std::optional<NotificationDatabaseSession::TopRow> NotificationDatabaseSession::newestRow()
{
    SQLiteStatement* statement = kept(m_newestRowStatement, RecordQuery::newestRow);
    if (!statement)
        return std::nullopt;
    std::optional<TopRow> top;
    switch (statement->step()) {
    case SQLiteStatement::Step::row:
        top = TopRow { statement->int64Value(0), statement->doubleValue(1) };
        break;
    case SQLiteStatement::Step::done:
        top = TopRow {};
        break;
    case SQLiteStatement::Step::error:
        break;
    }
    statement->reset();
    if (!top)
        failed(QStringLiteral("read failed"));
    return top;
}

std::optional<qint64> NotificationDatabaseSession::firstRowidOfWindow(double lowerBound)
{
    // Rows delivered up to a day out of the order of their row ids are still found.
    constexpr double outOfOrderMargin = 86400;
    const double bound = lowerBound - outOfOrderMargin;
    const SQLiteReadTransaction transaction(m_connection);
    const auto top = newestRow();
    auto oldest = prepare(RecordQuery::oldestRowid);
    if (!top || !oldest)
        return std::nullopt;
    if (oldest->step() != SQLiteStatement::Step::row) {
        failed(QStringLiteral("read failed"));
        return std::nullopt;
    }
    // The smallest row id from which on one of the next rows is newer than the bound; past the
    // newest row that holds by definition. A probe that saw only the first row at or after it
    // would be sent past rows still in the window by one row stored far out of order there
    // (dated long before its neighbours), as a gap leaves one once the rows after it are gone
    // (an app cleared, newest first): so each probe looks at a run of rows, and only a longer
    // run of such rows could mislead it. The start found lies at most a run below the true one;
    // the window's own date condition passes over the few old rows between. A run counts only
    // rows with a date: one of text or bytes would stand above every number in its run's
    // maximum, and a run of rows without one would say nothing of the rows past it.
    const qint64 oldestRowid = oldest->int64Value(0);
    qint64 low = oldestRowid;
    qint64 high = top->rowid + 1;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        SQLiteStatement* probe = kept(m_windowProbeStatement, RecordQuery::newestOfRunFrom);
        if (!probe)
            return std::nullopt;
        probe->bind(1, middle);
        probe->bind(2, qint64(windowProbeRun));
        const SQLiteStatement::Step step = probe->step();
        const bool newer = step == SQLiteStatement::Step::row
            && (probe->int64Value(1) == 0 || (!probe->isNull(0) && probe->doubleValue(0) > bound));
        probe->reset();
        if (step != SQLiteStatement::Step::row) {
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
        if (newer)
            high = middle;
        else
            low = middle + 1;
    }
    // Between reads, the start moves only over rows checked to have left: from the last start
    // found (valid while the bound has not gone back, as a clock set back would), so a run
    // of rows stored out of order that the probes meet later, once rows around them have gone,
    // cannot take the start past rows it held. The first read of a connection trusts the
    // probes: checking every row below them would read the whole table.
    const bool knownStartHolds = m_windowStart && bound >= m_windowStart->bound;
    const qint64 checkedFrom = knownStartHolds ? std::max(m_windowStart->rowid, oldestRowid) : low;
    qint64 start = std::max(low, checkedFrom);
    if (low > checkedFrom) {
        auto newer = prepare(RecordQuery::firstNewerRowBetween);
        if (!newer)
            return std::nullopt;
        newer->bind(1, checkedFrom);
        newer->bind(2, low);
        newer->bind(3, bound);
        switch (newer->step()) {
        case SQLiteStatement::Step::row:
            start = newer->int64Value(0);
            break;
        case SQLiteStatement::Step::done:
            break;
        case SQLiteStatement::Step::error:
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
    }
    m_windowStart = WindowStart { start, bound };
    return start;
}

double NotificationDatabaseSession::lowerDateBound() const
{
    return m_clock.now().secondsSinceReferenceDate - m_configuration.maxAge;
}

double NotificationDatabaseSession::aheadDateBound() const
{
    // The rows are stamped by this machine's clock, so one dated ahead of it by more than the
    // moments between reading the clock and the rows (or a small step of the clock) is no
    // true delivery time: as a cursor it would stand before every row delivered until then.
    return m_clock.now().secondsSinceReferenceDate + aheadSlack;
}

bool NotificationDatabaseSession::isKnownAhead(qint64 rowid, double deliveredDate) const
{
    if (m_aheadRows.isEmpty())
        return false;
    const auto found = m_aheadRows.constFind(rowid);
    return found != m_aheadRows.constEnd() && std::fabs(*found - deliveredDate) < sameInstant;
}

void NotificationDatabaseSession::advanceCursor(const QList<NotificationRecord>& records, double aheadBound)
{
    std::optional<RecordCursor> advanced = m_cursor;
    qint64 newlyAhead = 0;
    for (const NotificationRecord& record : records) {
        if (record.deliveredDate > aheadBound) {
            if (!isKnownAhead(record.rowid, record.deliveredDate))
                ++newlyAhead;
            m_aheadRows.insert(record.rowid, record.deliveredDate);
            continue;
        }
        if (!advanced) {
            advanced = RecordCursor { record.deliveredDate, record.rowid };
            continue;
        }
        RecordCursor& cursor = *advanced;
        if (record.deliveredDate > cursor.deliveredDate) {
            cursor = { record.deliveredDate, record.rowid };
        } else if (std::fabs(record.deliveredDate - cursor.deliveredDate) < sameInstant) {
            // Keep the later date: moving it back would make a row read already count as
            // "after" the cursor again and deliver it twice.
            cursor.rowid = std::max(cursor.rowid, record.rowid);
        }
    }
    if (newlyAhead > 0)
        qCInfo(notificationDatabaseSessionLog()).noquote()
            << "listed" << newlyAhead << (newlyAhead == 1 ? "row" : "rows") << "dated ahead of the clock; the reads go on from the rows before"
            << (newlyAhead == 1 ? "it" : "them");
    m_cursor = advanced;
    // A row kept aside that the cursor has passed is no longer after it: no read gives it again.
    if (m_cursor && !m_aheadRows.isEmpty()) {
        const RecordCursor cursor = *m_cursor;
        m_aheadRows.removeIf([&](const QHash<qint64, double>::iterator& row) {
            return !(row.value() > cursor.deliveredDate
                     || (std::fabs(row.value() - cursor.deliveredDate) < sameInstant && row.key() > cursor.rowid));
        });
    }
}

QList<NotificationItem> NotificationDatabaseSession::fetchLatest()
{
    return fetchLatestRows().items;
}

ReadRows NotificationDatabaseSession::fetchLatestRows()
{
    m_cursor.reset();
    m_aheadRows.clear();
    return fetchNewRows();
}

QList<NotificationItem> NotificationDatabaseSession::fetchNew()
{
    return fetchNewRows().items;
}

ReadRows NotificationDatabaseSession::fetchNewRows()
{
    m_lastError.reset();
    revalidate(true);
    ReadRows rows = readNew();
    reportState();
    return rows;
}

ReadRows NotificationDatabaseSession::readNew()
{
    const double lowerBound = lowerDateBound();
    const double aheadBound = aheadDateBound();
    // Rows were read before: only rows after them are new (the window's rows all stood ahead
    // of the clock, and so set no cursor, when there is none).
    const bool hasRead = m_cursor || !m_aheadRows.isEmpty();
    // Read before the rows: a change committed meanwhile shows at the next poll.
    const auto version = dataVersion();
    if (!version || (hasRead && version == m_versionOfNewRows))
        return {};
    // One lock for the reads; let go before parsing, so the system's writes wait no longer.
    std::optional<SQLiteReadTransaction> transaction(std::in_place, m_connection);
    const auto top = newestRow();
    if (!top)
        return {};
    const bool knowsNewestRow = hasRead && m_newestRead;
    if (knowsNewestRow && *top == *m_newestRead) {
        // A change that added no row (a badge, a presented flag, a removal further down).
        m_versionOfNewRows = version;
        return {};
    }
    // Rows above the newest row read are the new ones. Without one, or when that row itself
    // is gone (and its row id perhaps given to a new row), the whole window is looked at.
    std::optional<qint64> floor;
    if (knowsNewestRow && top->rowid > m_newestRead->rowid) {
        floor = m_newestRead->rowid;
    } else if (const auto first = firstRowidOfWindow(lowerBound)) {
        floor = *first - 1;
    } else {
        return {};
    }
    std::optional<QList<NotificationRecord>> records;
    if (m_cursor) {
        const RecordCursor cursor = *m_cursor;
        // Rows kept aside for their dates ahead of the clock are after the cursor still, and
        // newest of all: room for them too, so that they take no newer row's place.
        const qint64 aside = qint64(m_aheadRows.size());
        records = query(RecordQuery::afterCursor, [&](SQLiteStatement& statement) {
            statement.bind(1, cursor.deliveredDate);
            statement.bind(2, cursor.rowid);
            statement.bind(3, lowerBound);
            statement.bind(4, m_configuration.maxRows < 0 ? m_configuration.maxRows : m_configuration.maxRows + aside);
            statement.bind(5, *floor);
        });
        if (records && aside > 0) {
            records->removeIf([&](const NotificationRecord& record) { return isKnownAhead(record.rowid, record.deliveredDate); });
            if (m_configuration.maxRows >= 0 && records->size() > m_configuration.maxRows)
                records->resize(qsizetype(m_configuration.maxRows));
        }
        // The query passes over new rows without a date; they are told of once, as they come.
        if (records && top->rowid > *floor) {
            if (SQLiteStatement* unusable = kept(m_unusableDatesStatement, RecordQuery::unusableDatesAbove)) {
                unusable->bind(1, *floor);
                if (unusable->step() == SQLiteStatement::Step::row)
                    reportUnusableDates(unusable->int64Value(0));
                unusable->reset();
            }
        }
    } else {
        records = newestRowsOfWindow(lowerBound, *floor + 1, m_configuration.maxRows);
    }
    transaction.reset();
    if (!records)
        return {};
    m_versionOfNewRows = version;
    m_newestRead = *top;
    advanceCursor(*records, aheadBound);
    return readRows(*records);
}

ReadRows NotificationDatabaseSession::readRows(QList<NotificationRecord>& records)
{
    ReadRows rows;
    rows.rowCount = records.size();
    // query() put them newest first.
    if (!records.isEmpty()) {
        rows.newestRow = RecordCursor { records.first().deliveredDate, records.first().rowid };
        rows.oldestRow = RecordCursor { records.last().deliveredDate, records.last().rowid };
    }
    rows.items = parsed(records);
    return rows;
}

QList<NotificationItem> NotificationDatabaseSession::parsed(QList<NotificationRecord>& records)
{
    const MediaAttachmentLookup::BatchScope mediaBatch;
    QList<NotificationItem> items;
    items.reserve(records.size());
    // Each record is handed over whole: its bytes are freed once parsed, not after the batch.
    for (NotificationRecord& record : records) {
        if (auto item = m_parser->item(std::move(record)))
            items << std::move(*item);
    }
    return items;
}

QList<NotificationItem> NotificationDatabaseSession::fetchAppRowsUpToCursor(const QString& bundleID)
{
    m_lastError.reset();
    revalidate(false);
    QList<NotificationItem> found;
    if ((m_cursor || !m_aheadRows.isEmpty()) && openIfNeeded()) {
        std::optional<SQLiteReadTransaction> transaction(std::in_place, m_connection);
        // Older rows than the window's too: the panel never lists them, yet they are the app's
        // notifications, and its clear is asked to take them all.
        std::optional<QList<NotificationRecord>> records = QList<NotificationRecord> {};
        if (m_cursor) {
            const RecordCursor cursor = *m_cursor;
            records = query(RecordQuery::ofAppUpToCursor, [&](SQLiteStatement& statement) {
                statement.bind(1, bundleID);
                statement.bind(2, cursor.deliveredDate);
                statement.bind(3, cursor.rowid);
            });
        }
        // The rows read already that stand ahead of the clock are after the cursor, yet had their
        // chance as well.
        if (records && !m_aheadRows.isEmpty())
            records = withAppRowsAhead(std::move(*records), bundleID);
        transaction.reset();
        if (records)
            found = parsed(*records);
    }
    reportState();
    return found;
}

std::optional<QList<NotificationRecord>> NotificationDatabaseSession::withAppRowsAhead(QList<NotificationRecord> records,
                                                                                   const QString& bundleID)
{
    auto row = prepare(RecordQuery::byRowid);
    if (!row)
        return std::nullopt;
    for (auto ahead = m_aheadRows.cbegin(); ahead != m_aheadRows.cend(); ++ahead) {
        row->bind(1, ahead.key());
        const SQLiteStatement::Step step = row->step();
        if (step == SQLiteStatement::Step::error) {
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
        // Still that very row (a row id may be given again), and of the app.
        if (step == SQLiteStatement::Step::row && row->text(3) == bundleID) {
            if (const auto date = usableDate(*row, 1); date && std::fabs(*date - ahead.value()) < sameInstant)
                records << recordAt(*row);
        }
        row->reset();
    }
    sortNewestFirst(records);
    return records;
}

ReadRows NotificationDatabaseSession::fetchBefore(const std::optional<RecordCursor>& before, qint64 limit)
{
    m_lastError.reset();
    revalidate(false);
    ReadRows found;
    if (m_cursor && limit > 0 && openIfNeeded()) {
        // Never past the cursor: the rows after it are the next fetchNew's.
        const RecordCursor cursor = *m_cursor;
        const bool beforeCursor = before
            && (before->deliveredDate < cursor.deliveredDate - sameInstant
                || (std::fabs(before->deliveredDate - cursor.deliveredDate) < sameInstant && before->rowid <= cursor.rowid));
        const RecordCursor bound = beforeCursor ? *before : RecordCursor { cursor.deliveredDate, cursor.rowid + 1 };
        const double lowerBound = lowerDateBound();
        std::optional<SQLiteReadTransaction> transaction(std::in_place, m_connection);
        std::optional<QList<NotificationRecord>> records;
        if (const auto first = firstRowidOfWindow(lowerBound)) {
            records = query(RecordQuery::before, [&](SQLiteStatement& statement) {
                statement.bind(1, lowerBound);
                statement.bind(2, limit);
                statement.bind(3, *first);
                statement.bind(4, bound.deliveredDate);
                statement.bind(5, bound.rowid);
            });
        }
        transaction.reset();
        if (records)
            found = readRows(*records);
    }
    reportState();
    return found;
}

bool NotificationDatabaseSession::changedSinceLastRead()
{
    // A connection that failed, a file only picked for want of a better one, a replaced file:
    // the next read looks for the database again.
    if (!m_connection || m_reportedFailing || m_onFallback || !m_connection->stillReadsItsPath())
        return true;
    const auto version = dataVersion();
    if (!version) {
        m_lastError.reset(); // not a read: the next fetch reports its own state
        return true;
    }
    const auto readAt = [&](const std::optional<qint64>& versionRead) { return versionRead && versionRead != version; };
    if (!m_versionOfNewRows || readAt(m_versionOfNewRows) || readAt(m_versionOfRowChecks) || readAt(m_versionOfLiveIDs))
        return true;
    const double lowerBound = lowerDateBound();
    const bool watchedRowLeft = m_answeredWatchedVersion && !m_watchedLive.isEmpty() && m_oldestWatchedLiveDate <= lowerBound;
    const bool liveRowLeft = m_versionOfLiveIDs && !m_liveIDsByDate.empty() && m_liveIDsByDate.front().first <= lowerBound;
    return watchedRowLeft || liveRowLeft;
}

std::optional<QString> NotificationDatabaseSession::watchablePath() const
{
    if (!m_connection || m_reportedFailing || m_onFallback || !m_versionOfNewRows)
        return std::nullopt;
    return m_connection->path();
}

std::optional<double> NotificationDatabaseSession::secondsUntilARowLeaves() const
{
    std::optional<double> oldest;
    if (m_answeredWatchedVersion && !m_watchedLive.isEmpty())
        oldest = m_oldestWatchedLiveDate;
    if (m_versionOfLiveIDs && !m_liveIDsByDate.empty())
        oldest = std::min(oldest.value_or(m_liveIDsByDate.front().first), m_liveIDsByDate.front().first);
    if (!oldest)
        return std::nullopt;
    return std::max(0.0, *oldest - lowerDateBound());
}

std::optional<QSet<QString>> NotificationDatabaseSession::fetchLiveIDs()
{
    m_lastError.reset();
    revalidate(false);
    auto ids = readLiveIDs();
    reportState();
    return ids;
}

std::optional<QSet<QString>> NotificationDatabaseSession::readLiveIDs()
{
    const double lowerBound = lowerDateBound();
    const auto version = dataVersion();
    if (!version)
        return std::nullopt;
    if (version == m_versionOfLiveIDs) {
        // Unchanged since the last read: only the rows that left the window go.
        while (!m_liveIDsByDate.empty() && m_liveIDsByDate.front().first <= lowerBound) {
            m_liveIDs.remove(m_liveIDsByDate.front().second);
            m_liveIDsByDate.pop_front();
        }
        return m_liveIDs;
    }
    const auto first = firstRowidOfWindow(lowerBound);
    if (!first)
        return std::nullopt;
    auto statement = prepare(RecordQuery::liveIDs);
    if (!statement)
        return std::nullopt;
    statement->bind(1, lowerBound);
    statement->bind(2, *first);
    QSet<QString> ids;
    ids.reserve(m_idTextByRowid.size());
    std::deque<std::pair<double, QString>> byDate;
    QHash<qint64, std::pair<double, QString>> idTexts;
    idTexts.reserve(m_idTextByRowid.size());
    for (;;) {
        switch (statement->step()) {
        case SQLiteStatement::Step::row: {
            // A row whose app has no identifier never becomes an item, so it has no live id.
            if (statement->isNull(0))
                continue;
            const qint64 rowid = statement->int64Value(1);
            const double date = statement->doubleValue(2);
            // A row seen before keeps its id: its app's identifier is only read for a new one,
            // so a scan of known rows makes no strings.
            const auto previous = m_idTextByRowid.constFind(rowid);
            const QString id = previous != m_idTextByRowid.constEnd() && previous->first == date
                ? previous->second
                : NotificationRecordParser::itemID(statement->text(0).value_or(QString()), rowid, date);
            idTexts.insert(rowid, { date, id });
            ids.insert(id);
            byDate.emplace_back(date, id);
            continue;
        }
        case SQLiteStatement::Step::done:
            m_idTextByRowid = std::move(idTexts);
            m_versionOfLiveIDs = version;
            m_liveIDs = ids;
            m_liveIDsByDate = std::move(byDate);
            return ids;
        case SQLiteStatement::Step::error:
            failed(QStringLiteral("reading live ids failed"));
            return std::nullopt;
        }
    }
}

std::optional<QSet<QString>> NotificationDatabaseSession::fetchLiveIDsAmong(const QSet<QString>& watched, quint64 watchedVersion)
{
    m_lastError.reset();
    revalidate(false);
    auto ids = readWatchedLiveIDs(watched, watchedVersion);
    reportState();
    return ids;
}

std::optional<QSet<QString>> NotificationDatabaseSession::readWatchedLiveIDs(const QSet<QString>& watched, quint64 watchedVersion)
{
    const double lowerBound = lowerDateBound();
    const auto version = dataVersion();
    if (!version)
        return std::nullopt;
    if (version != m_versionOfRowChecks) {
        m_rowChecks.clear();
        m_versionOfRowChecks = version;
        m_answeredWatchedVersion.reset();
    }
    // Same rows, same watched ids, and none of the present ones has left the window yet.
    if (m_answeredWatchedVersion == watchedVersion && (m_watchedLive.isEmpty() || m_oldestWatchedLiveDate > lowerBound))
        return m_watchedLive;
    QSet<QString> live;
    double oldest = 0;
    const SQLiteReadTransaction transaction(m_connection);
    for (const QString& id : watched) {
        auto found = m_rowChecks.constFind(id);
        if (found == m_rowChecks.constEnd()) {
            const auto check = checkRow(id);
            if (!check)
                return std::nullopt;
            found = m_rowChecks.insert(id, *check);
        }
        if (found->present && found->deliveredDate > lowerBound) {
            oldest = live.isEmpty() ? found->deliveredDate : std::min(oldest, found->deliveredDate);
            live.insert(id);
        }
    }
    m_watchedLive = live;
    m_oldestWatchedLiveDate = oldest;
    m_answeredWatchedVersion = watchedVersion;
    return live;
}

std::optional<NotificationDatabaseSession::RowCheck> NotificationDatabaseSession::checkRow(const QString& itemID)
{
    const auto parsedRowid = NotificationRecordParser::rowidOfItemID(itemID);
    if (!parsedRowid)
        return RowCheck {};
    const qint64 rowid = *parsedRowid;
    SQLiteStatement* statement = kept(m_rowStatement, RecordQuery::row);
    if (!statement)
        return std::nullopt;
    statement->bind(1, rowid);
    RowCheck check;
    const SQLiteStatement::Step step = statement->step();
    if (step == SQLiteStatement::Step::row) {
        const auto bundleID = statement->text(0);
        const double date = statement->doubleValue(1);
        // The same row id may hold another notification by now (ids are the row's app and date too).
        if (bundleID && usableDate(*statement, 1) && NotificationRecordParser::itemID(*bundleID, rowid, date) == itemID)
            check = RowCheck { true, date };
    }
    statement->reset();
    if (step == SQLiteStatement::Step::error) {
        failed(QStringLiteral("reading live ids failed"));
        return std::nullopt;
    }
    return check;
}
