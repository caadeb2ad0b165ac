/*
 * Opens SQLite files for reading and ties connections, read transactions and prepared statements
 * to C++ lifetimes, so that destructors release the handles. A caller opens a connection, prepares
 * a statement, binds its parameters, steps row by row and reads columns of the current row.
 * Failures come back as null, an empty optional, false or Step::error. The reason stays on the
 * connection, so it has to be asked for before another call replaces it.
 */
#include "NotificationStore/Database/SQLiteConnection.h"

#include "Files/RegularFile.h"

#include <sqlite3.h>

std::shared_ptr<SQLiteConnection> SQLiteConnection::openReadOnly(const QString& path,
    std::optional<int> busyTimeoutMilliseconds)
{
    // Taken before the open: a file replaced in between shows as replaced at the next check.
    const auto identity = path.isEmpty() ? std::nullopt : FileIdentity::of(path);
    // SQLite's open would wait for good on a pipe in the database's place.
    if (!identity || !RegularFile::isRegular(path))
        return nullptr;
    sqlite3* handle = nullptr;
    // Success here does not prove that the file is a database: SQLite reads it only when a
    // statement first needs it.
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle,
        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when the open fails, and that handle has to be closed
    // too.
    if (result != SQLITE_OK || !handle) {
        if (handle)
            sqlite3_close_v2(handle);
        return nullptr;
    }
    if (busyTimeoutMilliseconds)
        sqlite3_busy_timeout(handle, *busyTimeoutMilliseconds);
    // A poll scans the whole window of rows; the system's file cache keeps the file near at
    // hand, so a connection caches little of it itself rather than SQLite's default 2 MB.
    sqlite3_exec(handle, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<SQLiteConnection>(new SQLiteConnection(path, handle, *identity));
}

SQLiteConnection::~SQLiteConnection()
{
    // The v2 close waits for statements not yet finalised, so one that outlives the connection can
    // still be released.
    sqlite3_close_v2(m_handle);
}

std::optional<SQLiteStatement> SQLiteConnection::prepare(const char* sql) const
{
    sqlite3_stmt* statement = nullptr;
    // Empty text or a lone comment compiles to SQLITE_OK with no statement, hence the second test.
    // Finalising null does nothing.
    if (sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) != SQLITE_OK || !statement) {
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    return SQLiteStatement(statement);
}

bool SQLiteConnection::execute(const char* sql) const
{
    return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SQLiteReadTransaction::SQLiteReadTransaction(std::shared_ptr<SQLiteConnection> connection)
{
    // A plain BEGIN takes no lock; the first read does, and fixes the state seen. If BEGIN fails,
    // as it does inside another transaction, m_connection stays null and the destructor leaves the
    // outer transaction alone.
    if (connection && connection->execute("BEGIN"))
        m_connection = std::move(connection);
}

SQLiteReadTransaction::~SQLiteReadTransaction()
{
    if (!m_connection)
        return;
    // The commit comes first, because pages still in use by a read cannot be freed.
    m_connection->execute("COMMIT");
    sqlite3_db_release_memory(m_connection->handle());
}

qint64 SQLiteConnection::cacheBytes() const
{
    int current = 0;
    int highest = 0;
    sqlite3_db_status(m_handle, SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
    return current;
}

QString SQLiteConnection::lastErrorMessage() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_handle));
}

QSet<QString> SQLiteConnection::columns(const char* table) const
{
    QSet<QString> names;
    auto statement = prepare((QByteArrayLiteral("PRAGMA table_info(") + table + ')').constData());
    if (!statement)
        return names;
    while (statement->step() == SQLiteStatement::Step::row) {
        if (auto name = statement->text(1))
            names.insert(*name);
    }
    return names;
}

bool SQLiteConnection::lastErrorIsBusy() const
{
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT (517) becomes 5, SQLITE_BUSY.
    const int code = sqlite3_errcode(m_handle) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

SQLiteStatement::~SQLiteStatement()
{
    sqlite3_finalize(m_statement);
}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept
{
    // Moving a statement onto itself would otherwise finalise the one it should keep.
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

bool SQLiteStatement::bind(int parameter, double value)
{
    return sqlite3_bind_double(m_statement, parameter, value) == SQLITE_OK;
}

bool SQLiteStatement::bind(int parameter, qint64 value)
{
    return sqlite3_bind_int64(m_statement, parameter, value) == SQLITE_OK;
}

bool SQLiteStatement::bind(int parameter, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this returns.
    return sqlite3_bind_text(m_statement, parameter, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

SQLiteStatement::Step SQLiteStatement::step()
{
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return Step::row;
    case SQLITE_DONE:
        return Step::done;
    default:
        return Step::error;
    }
}

void SQLiteStatement::reset()
{
    // A reset alone keeps the old bindings; once cleared, a parameter not bound again reads as
    // NULL.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

bool SQLiteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::optional<double> SQLiteStatement::number(int column) const
{
    // One look at the column for both its type and its value.
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_double(value);
}

double SQLiteStatement::doubleValue(int column) const
{
    // SQLite converts here: NULL reads as 0, and text as the number it starts with.
    return sqlite3_column_double(m_statement, column);
}

int SQLiteStatement::intValue(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

qint64 SQLiteStatement::int64Value(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::optional<QString> SQLiteStatement::text(int column) const
{
    const auto* characters = sqlite3_column_text(m_statement, column);
    if (!characters)
        return std::nullopt;
    // The length is asked for after the text, so that it counts the UTF-8 bytes just produced.
    return QString::fromUtf8(reinterpret_cast<const char*>(characters), sqlite3_column_bytes(m_statement, column));
}

std::optional<QByteArray> SQLiteStatement::blob(int column) const
{
    const void* bytes = sqlite3_column_blob(m_statement, column);
    const int count = sqlite3_column_bytes(m_statement, column);
    if (!bytes || count <= 0)
        return std::nullopt;
    // Copied, because SQLite's pointer lasts only until the next step, reset or conversion.
    return QByteArray(static_cast<const char*>(bytes), count);
}
