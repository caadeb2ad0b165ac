#include "NotificationStore/Database/NotificationDatabaseSession.h"

#include "Logging/Log.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/RecordQuery.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"

#include <cmath>

namespace {

const QLoggingCategory& logger()
{
    return Log::category(QStringLiteral("NotificationDatabase"));
}

constexpr double sameInstant = 1.0e-4;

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
        qCInfo(logger()) << "the notification database file was replaced or removed; looking for it again";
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
    qCInfo(logger()) << "a better notification database can be read now; switching to it";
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
        m_cursorFile = m_connection->identity();
    }
    if (*path != m_announcedPath) {
        m_announcedPath = *path;
        qCInfo(logger()).noquote() << "using notification database at" << Log::redacted(logger(), *path)
                                   << (m_onFallback ? "(for want of a better one)" : "");
    }
    return m_connection;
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
        qCWarning(logger()).noquote() << "cannot read the notification database:" << *m_lastError;
    else
        qCInfo(logger()) << "the notification database can be read again";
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
            records << NotificationRecord { statement->blob(0), statement->doubleValue(1), statement->intValue(2),
                                            statement->text(3), statement->int64Value(4) };
            continue;
        case SQLiteStatement::Step::done:
            return records;
        case SQLiteStatement::Step::error:
            failed(QStringLiteral("read failed"));
            return std::nullopt;
        }
    }
}

void NotificationDatabaseSession::forgetConnection()
{
    m_dataVersionStatement.reset();
    m_connection.reset();
    m_versionOfNewRows.reset();
    m_versionOfLiveIDs.reset();
    m_liveIDs.clear();
    m_liveIDsByDate.clear();
    m_idTextByRowid.clear();
}

std::optional<qint64> NotificationDatabaseSession::dataVersion()
{
    if (!m_dataVersionStatement) {
        auto statement = prepare(RecordQuery::dataVersion);
        if (!statement)
            return std::nullopt;
        m_dataVersionStatement = std::make_shared<SQLiteStatement>(std::move(*statement));
    }
    std::optional<qint64> version;
    if (m_dataVersionStatement->step() == SQLiteStatement::Step::row)
        version = m_dataVersionStatement->int64Value(0);
    m_dataVersionStatement->reset();
    if (!version)
        failed(QStringLiteral("read failed"));
    return version;
}

double NotificationDatabaseSession::lowerDateBound() const
{
    return m_clock.now().secondsSinceReferenceDate - m_configuration.maxAge;
}

void NotificationDatabaseSession::advanceCursor(const QList<NotificationRecord>& records)
{
    if (records.isEmpty())
        return;
    RecordCursor cursor = m_cursor.value_or(RecordCursor { records.first().deliveredDate, records.first().rowid });
    for (const NotificationRecord& record : records) {
        if (record.deliveredDate > cursor.deliveredDate) {
            cursor = { record.deliveredDate, record.rowid };
        } else if (std::fabs(record.deliveredDate - cursor.deliveredDate) < sameInstant) {
            // Keep the later date: moving it back would make a row read already count as
            // "after" the cursor again and deliver it twice.
            cursor.rowid = std::max(cursor.rowid, record.rowid);
        }
    }
    m_cursor = cursor;
}

QList<NotificationItem> NotificationDatabaseSession::fetchLatest()
{
    m_cursor.reset();
    return fetchNew();
}

QList<NotificationItem> NotificationDatabaseSession::fetchNew()
{
    m_lastError.reset();
    revalidate(true);
    QList<NotificationItem> items = readNew();
    reportState();
    return items;
}

QList<NotificationItem> NotificationDatabaseSession::readNew()
{
    const double lowerBound = lowerDateBound();
    // Read before the rows: a change committed meanwhile shows at the next poll.
    const auto version = dataVersion();
    if (!version || (m_cursor && version == m_versionOfNewRows))
        return {};
    std::optional<QList<NotificationRecord>> records;
    if (m_cursor) {
        const RecordCursor cursor = *m_cursor;
        records = query(RecordQuery::afterCursor, [&](SQLiteStatement& statement) {
            statement.bind(1, cursor.deliveredDate);
            statement.bind(2, cursor.rowid);
            statement.bind(3, lowerBound);
            statement.bind(4, m_configuration.maxRows);
        });
    } else {
        records = query(RecordQuery::window, [&](SQLiteStatement& statement) {
            statement.bind(1, lowerBound);
            statement.bind(2, m_configuration.maxRows);
        });
    }
    if (!records)
        return {};
    m_versionOfNewRows = version;
    advanceCursor(*records);
    const MediaAttachmentLookup::BatchScope mediaBatch;
    QList<NotificationItem> items;
    items.reserve(records->size());
    for (const NotificationRecord& record : *records) {
        if (auto item = m_parser->item(record))
            items << std::move(*item);
    }
    return items;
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
    auto statement = prepare(RecordQuery::liveIDs);
    if (!statement)
        return std::nullopt;
    statement->bind(1, lowerBound);
    QSet<QString> ids;
    ids.reserve(m_idTextByRowid.size());
    std::deque<std::pair<double, QString>> byDate;
    QHash<qint64, std::pair<double, QString>> idTexts;
    idTexts.reserve(m_idTextByRowid.size());
    for (;;) {
        switch (statement->step()) {
        case SQLiteStatement::Step::row: {
            // A row whose app has no identifier never becomes an item, so it has no live id.
            const std::optional<QString> bundleID = statement->text(0);
            if (!bundleID)
                continue;
            const qint64 rowid = statement->int64Value(1);
            const double date = statement->doubleValue(2);
            const auto previous = m_idTextByRowid.constFind(rowid);
            const QString id = previous != m_idTextByRowid.constEnd() && previous->first == date
                ? previous->second
                : NotificationRecordParser::itemID(*bundleID, rowid, date);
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
