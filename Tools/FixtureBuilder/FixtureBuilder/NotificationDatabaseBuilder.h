#pragma once

#include "FixtureBuilder/SQLiteWriter.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One row of the "record" table as a fixture wants it.
struct FixtureRecord {
    std::optional<qint64> rowid;     // chosen by SQLite when absent
    std::optional<qint64> appID;     // NULL when absent
    std::optional<QByteArray> data;  // NULL when absent
    double deliveredDate = 0;        // seconds since 2001
    int presented = 1;
};

// Writes a Notification Center database in the system's schema ("app", "record" and the
// other tables of version 17, no index besides the primary keys).
class NotificationDatabaseBuilder {
public:
    // An index on the delivery date the system does not have, for benchmarks that compare.
    enum class Index { none, onDeliveredDate };

    explicit NotificationDatabaseBuilder(const QString& path, Index index = Index::none);

    // The app's row id; one row per identifier.
    qint64 app(const QString& identifier);
    // The record's row id.
    qint64 add(const FixtureRecord& record);
    // Adds a record of `identifier`'s app.
    qint64 add(const QString& identifier, const QByteArray& data, double deliveredDate, std::optional<qint64> rowid = {});

    SQLiteWriter& writer() { return m_writer; }

private:
    SQLiteWriter m_writer;
    QHash<QString, qint64> m_apps;
};
