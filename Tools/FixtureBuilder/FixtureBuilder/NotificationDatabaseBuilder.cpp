/*
 * Creates a new notification database and adds app and record rows to it. The constructor replaces
 * whatever file had the path and lays down the tables; after that, records refer to apps by the
 * ids app() hands out. The builder opens no transaction itself, so each insert commits on its own
 * unless the caller brackets them with begin() and commit() on writer().
 */
#include "FixtureBuilder/NotificationDatabaseBuilder.h"

#include <QVariant>

NotificationDatabaseBuilder::NotificationDatabaseBuilder(const QString& path, Index index)
    : m_writer(path)
{
    // The system's tables; it keeps no index besides the primary keys.
    m_writer.execute(QStringLiteral(
        "CREATE TABLE dbinfo (key VARCHAR, value VARCHAR);"
        "INSERT INTO dbinfo (key, value) VALUES ('version', '17');"
        "CREATE TABLE app (app_id INTEGER PRIMARY KEY, identifier VARCHAR, badge INTEGER NULL);"
        "CREATE TABLE record (rec_id INTEGER PRIMARY KEY, app_id INTEGER, uuid BLOB, data BLOB,"
        " request_date REAL, request_last_date REAL, delivered_date REAL, presented Bool,"
        " style INTEGER, snooze_fire_date REAL);"
        "CREATE TABLE requests (app_id INTEGER PRIMARY KEY, list BLOB);"
        "CREATE TABLE delivered (app_id INTEGER PRIMARY KEY, list BLOB);"
        "CREATE TABLE displayed (app_id INTEGER PRIMARY KEY, list BLOB);"
        "CREATE TABLE snoozed (app_id INTEGER PRIMARY KEY, list BLOB);"));
    if (index == Index::onDeliveredDate)
        m_writer.execute(QStringLiteral("CREATE INDEX record_delivered ON record(delivered_date);"));
}

// Ids are remembered in m_apps, not looked up in the database, so an app row inserted directly
// through writer() is unknown here and a call would add a second one.
qint64 NotificationDatabaseBuilder::app(const QString& identifier)
{
    if (const auto found = m_apps.constFind(identifier); found != m_apps.constEnd())
        return *found;
    const qint64 id = m_writer.insert(QStringLiteral("INSERT INTO app (identifier) VALUES (?)"), { identifier });
    // Remembered only after the insert succeeded; a throw leaves no id for a missing row.
    m_apps.insert(identifier, id);
    return id;
}

qint64 NotificationDatabaseBuilder::add(const FixtureRecord& record)
{
    // An absent value becomes an invalid QVariant, which the writer binds as NULL. For rec_id, an
    // INTEGER PRIMARY KEY, NULL makes SQLite pick the id.
    const auto optionalValue = [](const auto& value) { return value ? QVariant(*value) : QVariant(); };
    return m_writer.insert(QStringLiteral(
        "INSERT INTO record (rec_id, app_id, data, request_date, delivered_date, presented, style)"
        " VALUES (?, ?, ?, ?, ?, ?, 1)"),
        { optionalValue(record.rowid), optionalValue(record.appID), optionalValue(record.data),
          record.deliveredDate, record.deliveredDate, record.presented });
}

// May add the app's row first; `presented` keeps its default of 1.
qint64 NotificationDatabaseBuilder::add(const QString& identifier, const QByteArray& data, double deliveredDate, std::optional<qint64> rowid)
{
    return add(FixtureRecord { rowid, app(identifier), data, deliveredDate });
}
