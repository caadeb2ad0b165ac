#pragma once

#include "NotificationStore/Database/FileIdentity.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

class SQLiteStatement;

// A read-only connection to one SQLite file. The handle is closed when the last owner lets
// go; there is no explicit close. Nothing is ever written through it.
class SQLiteConnection {
public:
    // The busy timeout the Notification Center database is read with.
    static constexpr int defaultBusyTimeoutMilliseconds = 2500;

    // Opens `path` read-only without SQLite's own mutex (one executor uses the connection).
    // Gives nothing when the file does not exist or the open fails. Without a busy timeout a
    // locked database fails a read at once.
    static std::shared_ptr<SQLiteConnection> openReadOnly(const QString& path,
        std::optional<int> busyTimeoutMilliseconds = defaultBusyTimeoutMilliseconds);

    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_handle; }
    // The file the path named just before it was opened.
    const FileIdentity& identity() const { return m_identity; }
    // Whether the file at the path is still the one this connection reads.
    bool stillReadsItsPath() const { return FileIdentity::of(m_path) == m_identity; }

    // Runs statements that return no rows; false on an error.
    bool execute(const char* sql) const;

    // Compiles the whole text; nothing when SQLite reports an error or gives no statement.
    std::optional<SQLiteStatement> prepare(const char* sql) const;
    QString lastErrorMessage() const;
    // The column names of a table as declared (empty when there is no such table). `table` is
    // one of our own constants, never outside text.
    QSet<QString> columns(const char* table) const;
    // Whether the last failure was another connection holding a lock past the busy timeout:
    // the file itself is fine.
    bool lastErrorIsBusy() const;
    // The memory the connection's page cache holds now.
    qint64 cacheBytes() const;

private:
    SQLiteConnection(QString path, sqlite3* handle, FileIdentity identity)
        : m_path(std::move(path)), m_handle(handle), m_identity(identity) {}

    QString m_path;
    sqlite3* m_handle;
    FileIdentity m_identity;
};

// One read transaction over several statements while it lives: they see one state of the
// file and share one lock, instead of locking and checking the file once per statement. Its
// end lets go of the pages it cached: the next read comes after the file changed, and a burst
// of notifications would otherwise leave a cache of its size behind.
class SQLiteReadTransaction {
public:
    explicit SQLiteReadTransaction(std::shared_ptr<SQLiteConnection> connection);
    ~SQLiteReadTransaction();
    SQLiteReadTransaction(const SQLiteReadTransaction&) = delete;
    SQLiteReadTransaction& operator=(const SQLiteReadTransaction&) = delete;

private:
    std::shared_ptr<SQLiteConnection> m_connection;
};

// A prepared statement, finalised when released. Binding and column reads are thin
// conveniences over the handle; parameter and column numbers are SQLite's own.
class SQLiteStatement {
public:
    enum class Step { row, done, error };

    explicit SQLiteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    ~SQLiteStatement();
    SQLiteStatement(SQLiteStatement&& other) noexcept : m_statement(std::exchange(other.m_statement, nullptr)) {}
    SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    sqlite3_stmt* handle() const { return m_statement; }

    bool bind(int parameter, double value);
    bool bind(int parameter, qint64 value);
    bool bind(int parameter, const QString& value);

    Step step();
    // Ends the current read and clears the bindings, ready to run again.
    void reset();

    bool isNull(int column) const;
    // The value when it is stored as a number (integer or real); nothing for text, bytes or
    // NULL, whatever number they would read as.
    std::optional<double> number(int column) const;
    double doubleValue(int column) const;
    int intValue(int column) const;
    qint64 int64Value(int column) const;
    // NULL gives nothing; any other value its UTF-8 text.
    std::optional<QString> text(int column) const;
    // NULL or zero length gives nothing.
    std::optional<QByteArray> blob(int column) const;

private:
    sqlite3_stmt* m_statement;
};
