#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;

// A writable SQLite file for building fixtures (the program itself only ever reads).
// Values bind as: invalid QVariant -> NULL, QByteArray -> blob, double -> real,
// integers and bool -> integer, anything else -> text. Failures abort the build loudly.
class SQLiteWriter {
public:
    enum class Mode { create, openExisting };
    // How long a statement waits for another connection's lock before it fails.
    static constexpr int busyTimeoutMilliseconds = 5000;

    // Creates (or replaces) the file, in rollback-journal mode like the system's own files;
    // or opens an existing one to change it while a reader has it open.
    explicit SQLiteWriter(const QString& path, Mode mode = Mode::create);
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
