#include "FixtureBuilder/SQLiteWriter.h"

#include "Defaults/FileReplacement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

[[noreturn]] void fail(sqlite3* handle, const QString& what)
{
    throw SQLiteWriter::Error(what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(handle)), sqlite3_errcode(handle) & 0xff);
}

}

bool SQLiteWriter::Error::isBusy() const
{
    return m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED;
}

SQLiteWriter::SQLiteWriter(const QString& path, Mode mode, int busyTimeout)
{
    // A fresh empty file of the user's own takes the name, as any file the program writes: a
    // link, a pipe or a device there is set aside (nothing is written through a link), a file
    // of another user is left and the build fails. SQLite then opens it without following a
    // link, so nothing swapped in since is written either.
    if (mode == Mode::create) {
        if (const FileReplacement::Failure failure = FileReplacement::replacePrivate(path, QByteArray()))
            throw Error(QStringLiteral("create ") + path + QStringLiteral(": ") + FileReplacement::describe(failure), SQLITE_CANTOPEN);
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_handle, flags, nullptr) != SQLITE_OK)
        fail(m_handle, QStringLiteral("open ") + path);
    // Other writers (the system, a second tool) hold the lock for moments: wait for them.
    sqlite3_busy_timeout(m_handle, busyTimeout);
    if (mode == Mode::openExisting)
        return;
    execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // Fixtures are rebuilt, never recovered: skip the syncs.
    execute(QStringLiteral("PRAGMA synchronous=OFF"));
}

SQLiteWriter::~SQLiteWriter()
{
    sqlite3_close_v2(m_handle);
}

void SQLiteWriter::execute(const QString& sql)
{
    char* error = nullptr;
    if (const int result = sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &error); result != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw Error(sql + QStringLiteral(": ") + message, result & 0xff);
    }
}

qint64 SQLiteWriter::insert(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        fail(m_handle, sql);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int parameter = i + 1;
        switch (value.metaType().id()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(statement, parameter);
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(statement, parameter, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(statement, parameter, value.toDouble());
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(statement, parameter, value.toLongLong());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(statement, parameter, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE) {
        const Error error(sql + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_handle)), result & 0xff);
        sqlite3_finalize(statement);
        throw error;
    }
    sqlite3_finalize(statement);
    return sqlite3_last_insert_rowid(m_handle);
}
