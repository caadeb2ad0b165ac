#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Finds the Notification Center database among the files the system may keep it in.
namespace NotificationDatabaseLocator {

// The group container folder the system keeps its current database in.
QString groupContainerFolder();

// The fixed candidates, in preference order; the per-user ones only when that folder is known.
QStringList primaryCandidatePaths();
// The fixed candidates followed by every other regular file of the group container folder.
QStringList candidatePaths();
// Regular files of `folder` other than "db", "db.corrupt" and SQLite's "-wal"/"-shm"
// companions, as full paths in name order. An unlistable folder gives an empty list.
QStringList extraFiles(const QString& folder);

// The per-user system folder, asked once per Paths root and kept.
std::optional<QString> darwinUserDirectory();

// The candidate with the most records (a tie goes to a file named "db", then to the earlier
// candidate), or nothing when none can be opened and counted. Probes every call.
std::optional<QString> resolvePath();

}
