#include "FixtureBuilder/NotificationDatabaseBuilder.h"

#include <QVariant>

NotificationDatabaseBuilder::NotificationDatabaseBuilder(const QString& path)
    : m_writer(path)
{
    m_writer.execute(QStringLiteral(
        "CREATE TABLE app (app_id INTEGER PRIMARY KEY, identifier VARCHAR, badge INTEGER NULL);"
        "CREATE TABLE record (rec_id INTEGER PRIMARY KEY, app_id INTEGER, uuid BLOB, data BLOB,"
        " request_date REAL, request_last_date REAL, delivered_date REAL, presented Bool,"
        " style INTEGER, snooze_fire_date REAL);"
        "CREATE INDEX record_delivered ON record(delivered_date);"));
}

qint64 NotificationDatabaseBuilder::app(const QString& identifier)
{
    if (const auto found = m_apps.constFind(identifier); found != m_apps.constEnd())
        return *found;
    const qint64 id = m_writer.insert(QStringLiteral("INSERT INTO app (identifier) VALUES (?)"), { identifier });
    m_apps.insert(identifier, id);
    return id;
}

qint64 NotificationDatabaseBuilder::add(const FixtureRecord& record)
{
    const auto optionalValue = [](const auto& value) { return value ? QVariant(*value) : QVariant(); };
    return m_writer.insert(QStringLiteral(
        "INSERT INTO record (rec_id, app_id, data, request_date, delivered_date, presented, style)"
        " VALUES (?, ?, ?, ?, ?, ?, 1)"),
        { optionalValue(record.rowid), optionalValue(record.appID), optionalValue(record.data),
          record.deliveredDate, record.deliveredDate, record.presented });
}

qint64 NotificationDatabaseBuilder::add(const QString& identifier, const QByteArray& data, double deliveredDate, std::optional<qint64> rowid)
{
    return add(FixtureRecord { rowid, app(identifier), data, deliveredDate });
}
