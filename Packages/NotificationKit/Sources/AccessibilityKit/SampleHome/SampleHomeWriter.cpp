/*
 * Changes a sample home's two SQLite files and reports success as a bool. Each write opens its own
 * connection and closes it before returning, so no state is shared between calls. Single
 * statements go through one helper that prepares, binds and steps them; the batch delete manages
 * its own connection to keep many deletes in one transaction. Failures are logged and returned as
 * false.
 */
#include "AccessibilityKit/SampleHome/SampleHomeWriter.h"

#include "Logging/Log.h"

#include <QList>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

namespace {

const QLoggingCategory& sampleHomeWriterLog()
{
    return Log::category(QStringLiteral("SampleNotificationCenter"));
}

// The database file opened for writing, waiting a moment for another writer; null (said in the
// log) when it cannot be opened.
sqlite3* openForWriting(const QString& path)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        qCWarning(sampleHomeWriterLog) << "cannot open" << path << "for writing";
        // A failed open can still leave a handle to release; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2500);
    return db;
}

// Runs one statement with text, integer or real parameters on a file opened for writing.
bool run(const QString& path, const char* sql, const QVariantList& values = {})
{
    sqlite3* db = openForWriting(path);
    if (!db)
        return false;
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
    // SQLite numbers parameters from 1, the list from 0. The first failed bind ends the loop and
    // keeps the statement from running.
    for (int i = 0; ok && i < values.size(); ++i) {
        const QVariant& value = values[i];
        // The variant's type picks the bind. Text is copied (SQLITE_TRANSIENT) because its UTF-8
        // buffer is a temporary, gone before the step.
        if (value.typeId() == QMetaType::Double)
            ok = sqlite3_bind_double(statement, i + 1, value.toDouble()) == SQLITE_OK;
        else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            ok = sqlite3_bind_int64(statement, i + 1, value.toLongLong()) == SQLITE_OK;
        else
            ok = sqlite3_bind_text(statement, i + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK;
    }
    ok = ok && sqlite3_step(statement) == SQLITE_DONE;
    if (!ok)
        qCWarning(sampleHomeWriterLog) << "write to" << path << "failed:" << sqlite3_errmsg(db);
    // Finalize comes before close, which refuses while a statement is alive, and after the log
    // line, which needs this connection's error text.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

}

std::optional<qint64> SampleHomeWriter::rowOfItemID(const QString& itemID, const QString& bundleID)
{
    if (!itemID.startsWith(bundleID + u'-'))
        return std::nullopt;
    // Cutting the prefix by length keeps hyphens in the bundle ID harmless: "a-b-42-7" with "a-b"
    // leaves "42-7", so row 42.
    const QString rest = itemID.mid(bundleID.size() + 1);
    bool ok = false;
    const qint64 row = rest.section(u'-', 0, 0).toLongLong(&ok);
    return ok ? std::optional<qint64>(row) : std::nullopt;
}

bool SampleHomeWriter::deleteRecord(const QString& notificationDatabase, qint64 row)
{
    return run(notificationDatabase, "DELETE FROM record WHERE rec_id = ?", { row });
}

bool SampleHomeWriter::deleteRecords(const QString& notificationDatabase, const QList<qint64>& rows)
{
    if (rows.isEmpty())
        return true;
    sqlite3* db = openForWriting(notificationDatabase);
    if (!db)
        return false;
    sqlite3_stmt* statement = nullptr;
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before
    // any row is deleted.
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "DELETE FROM record WHERE rec_id = ?", -1, &statement, nullptr) == SQLITE_OK;
    for (qsizetype i = 0; ok && i < rows.size(); ++i) {
        ok = sqlite3_bind_int64(statement, 1, rows[i]) == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE;
        // A stepped statement must be reset before it can be bound to the next row.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        qCWarning(sampleHomeWriterLog) << "write to" << notificationDatabase << "failed:" << sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return ok;
}

bool SampleHomeWriter::deleteAllRecords(const QString& notificationDatabase)
{
    return run(notificationDatabase, "DELETE FROM record");
}

bool SampleHomeWriter::addSentMessage(const QString& messagesDatabase, const QString& handle, const QString& text, double secondsSinceReferenceDate)
{
    // Whole nanoseconds: 1.5 s becomes 1500000000.
    const qint64 nanoseconds = qint64(secondsSinceReferenceDate * 1e9);
    // The values follow the order of the question marks, so the handle comes last. LIMIT 1 adds
    // one message even when several handle rows share the id.
    return run(messagesDatabase,
               "INSERT INTO message (guid, text, handle_id, service, date, is_from_me, associated_message_type)"
               " SELECT ?, ?, ROWID, service, ?, 1, 0 FROM handle WHERE id = ? LIMIT 1",
               { QUuid::createUuid().toString(QUuid::WithoutBraces), text, nanoseconds, handle });
}
