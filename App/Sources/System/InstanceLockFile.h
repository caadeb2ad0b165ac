#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The file whose lock says which copy of the program runs (SingleInstance). Only a regular
// file of this user's with no other name is ever locked: a link (symbolic, or a hard link: a
// file that has another name too), a pipe, a device or a socket in its place is set aside as a
// damaged file is (`<name>.unreadable-<time>`, with a line in the log) and a fresh file made,
// so the record is never written into a file that is also someone's elsewhere, nothing is
// opened through a link and no device is opened at all; a folder or a file of another user is
// left as it is, and there is no lock to be had. What was opened is checked again on its
// descriptor, so a name swapped between the look and the open is never written either.
//
// A copy that ends removes the file (removeIfAt()), so a copy still waiting on the file it
// opened before may get the lock of a file that no longer has the name: a lock counts only
// while its file is still the one at the path (isAt()); otherwise it is opened again.
//
// The copy that holds the lock keeps a record in the file: its process and the socket it
// listens on, which may lie in a folder other starts do not see as theirs (another runtime
// folder). The record counts only while its writer holds the lock: a crashed copy leaves one
// behind, and the next holder replaces it first thing.
namespace InstanceLockFile {

inline constexpr qsizetype maximumUnsavedLines = 8;
inline constexpr qsizetype maximumUnsavedLineSize = 240;

struct Record {
    pid_t pid = 0;
    // The process's start time in clock ticks since boot: with the number it names one process.
    unsigned long long startTime = 0;
    // Where it listens; empty while it listens nowhere.
    QString socket;
    // What its end could not save, one line each (written as it lets go), so that the copy that
    // replaced it can say so in its own log: at most maximumUnsavedLines of printable text.
    QStringList unsaved;
    friend bool operator==(const Record&, const Record&) = default;
};

struct Opened {
    int descriptor = -1;
    // Why there is no usable file, in words, when descriptor is -1.
    QString problem;
};

// Opens (making it when missing, 0600) the lock file at `path`, not yet locked. Setting aside
// and making happen under a lock of the folder, so two copies starting together never set
// aside the file the other one has just made.
Opened open(const QString& path);

// Whether `descriptor` is the file at `path` now.
bool isAt(int descriptor, const QString& path);

// Removes the name `path` when it is still the file of `descriptor` (a later copy's fresh file
// is never removed). Any thread; only system calls.
void removeIfAt(int descriptor, const QByteArray& path) noexcept;

// Replaces the record in the file of `descriptor` (held locked by the caller). A reader
// meanwhile finds no record or a part of one, never a wrong one: only whole lines count.
bool writeRecord(int descriptor, const Record& record);
// The record in the file of `descriptor`; an empty one when it holds none (yet).
Record readRecord(int descriptor);
// The record in the file at `path`, when that is a regular file of this user's with no other
// name (never read through a link, never blocking on a pipe); an empty one otherwise.
Record readRecordAt(const QString& path);

}
