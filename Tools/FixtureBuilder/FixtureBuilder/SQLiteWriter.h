#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <stdexcept>

struct sqlite3;

// A writable SQLite file for building fixtures (the program itself only ever reads).
// Values bind as: invalid QVariant -> NULL, QByteArray -> blob, double -> real,
// integers and bool -> integer, anything else -> text. Failures throw an Error, so a build
// aborts loudly.
class SQLiteWriter {
public:
    // A failed open or statement: what was done, SQLite's message, and its result code.
    class Error : public std::runtime_error {
    public:
        Error(const QString& message, int code) : std::runtime_error(message.toStdString()), m_code(code) { }
        // The primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
        int code() const { return m_code; }
        // Another connection held the lock longer than the busy timeout.
        bool isBusy() const;

    private:
        int m_code;
    };

    enum class Mode { create, openExisting };
    // How long a statement waits for another connection's lock before it fails.
    static constexpr int busyTimeoutMilliseconds = 5000;

    // Creates (or replaces) the file, in rollback-journal mode like the system's own files;
    // or opens an existing one to change it while a reader has it open. Never through a link
    // (FileReplacement's rules), nor over another user's file.
    explicit SQLiteWriter(const QString& path, Mode mode = Mode::create, int busyTimeout = busyTimeoutMilliseconds);
    ~SQLiteWriter();
    SQLiteWriter(const SQLiteWriter&) = delete;
    SQLiteWriter& operator=(const SQLiteWriter&) = delete;

    void execute(const QString& sql);
    // Runs one statement with positional parameters; gives the last inserted row id.
    qint64 insert(const QString& sql, const QVariantList& values);
    // Takes the write lock at once, so a transaction waits for other writers at its start
    // instead of failing half-way.
    void begin() { execute(QStringLiteral("BEGIN IMMEDIATE")); }
    void commit() { execute(QStringLiteral("COMMIT")); }

private:
    sqlite3* m_handle = nullptr;
};
