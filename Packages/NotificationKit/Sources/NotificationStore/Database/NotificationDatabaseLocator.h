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

// The database to read and how sure the choice is.
struct Choice {
    QString path;
    // A better candidate exists but could not be read just now (locked, damaged), or only a
    // file the system set aside as corrupt could be read: worth looking again later.
    bool isFallback = false;
    bool operator==(const Choice&) const = default;
};

// The readable candidate with the most records (a tie goes to a file named "db", then to the
// earlier candidate). Files the system named as corrupt ("db.corrupt") are a last resort,
// read only when no other candidate can be. A lone readable candidate is not counted.
// Nothing when no candidate can be read. Probes every call; a locked candidate is waited
// for at most `busyTimeoutMilliseconds`.
std::optional<Choice> locate(int busyTimeoutMilliseconds = 2500);
// The path `locate()` picks.
std::optional<QString> resolvePath();

// Whether the system set this file aside as corrupt (its name has ".corrupt").
bool isNamedCorrupt(const QString& path);
// Whether the file has the name of the database the system writes to ("db"), not of a copy.
bool isLiveDatabaseName(const QString& path);

}
