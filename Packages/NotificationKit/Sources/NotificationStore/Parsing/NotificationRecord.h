#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One row of the Notification Center database, as the reader fetched it.
struct NotificationRecord {
    std::optional<QByteArray> plistData; // absent for NULL or an empty blob
    double deliveredDate = 0;            // seconds since 2001-01-01 UTC
    qint32 presented = 0;                // carried, not used
    std::optional<QString> bundleID;     // absent when the row's app is not in the "app" table
    qint64 rowid = 0;
};
