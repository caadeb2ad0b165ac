#pragma once

#include <QList>
#include <QString>

#include <optional>

// The changes the simulated Notification Center makes to a sample home, as the real system
// makes them to a user's: a closed or answered notification's row leaves the Notification
// Center database, "Clear All" empties it, and a reply sent from a Messages notification
// becomes the user's own message in the Messages database. Blocking SQLite writes: call off
// the GUI thread.
namespace SampleHomeWriter {

// The record's row number, read from a notification item's id ("<bundle>-<row>-<date>").
std::optional<qint64> rowOfItemID(const QString& itemID, const QString& bundleID);

bool deleteRecord(const QString& notificationDatabase, qint64 row);
// Every row of `rows` in one transaction: an app's Clear of thousands is one write.
bool deleteRecords(const QString& notificationDatabase, const QList<qint64>& rows);
bool deleteAllRecords(const QString& notificationDatabase);
// Adds `text` as sent by the user to the chat with `handle` (an existing handle row), dated
// `secondsSinceReferenceDate`.
bool addSentMessage(const QString& messagesDatabase, const QString& handle, const QString& text, double secondsSinceReferenceDate);

}
