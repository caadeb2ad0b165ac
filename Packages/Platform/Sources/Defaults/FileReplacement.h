#pragma once

#include <QByteArray>
#include <QString>

#include <QtGlobal>

struct stat;

// Replaces a file's contents all at once: the bytes go to a temporary file beside it, are
// synced, and that file is renamed over the old one, so a full disk or a crash leaves the
// old file or the new one, never half of either. During the program's end the sync is waited
// for no longer than ProgramEnd::syncsDeadline(): a slow disk then gets the file renamed
// without it (it outlives the process; only a power loss could still take it). A temporary
// file that an ending process left is settled at the next opening (InterruptedReplacement).
namespace FileReplacement {

// What stopped a replacement: the system's error number of the step that failed (0: none).
struct Failure {
    int error = 0;
    // The file exists and may not be written (its mode, or a read-only disk): it is left
    // alone, as replacing it by a rename would ignore what its owner set.
    bool existingFileReadOnly = false;
    // What is in the file's place is not this user's to replace: a file of another user, or
    // something that is not a file and could not be set aside. It is left as it is.
    bool notOwnFile = false;
    // (replaceIfUnchanged) The file is no longer the one read: another program wrote it, or
    // put another in its place, meanwhile. What that program left is kept.
    bool changedMeanwhile = false;
    explicit operator bool() const { return error != 0; }
};

// A file as it was when it was read: which file it is (device and inode) and what another
// writer changes, in place (size, modification and status-change times) or by putting a
// new file in its place (the inode).
struct Version {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since 1970
    qint64 statusChanged = 0;
    friend bool operator==(const Version&, const Version&) = default;

    static Version of(const struct stat& status);
};

// The program never replaces what is not its own regular file. A link, a pipe, a device or a
// socket in the file's place is set aside as a damaged file is (renamed to
// `<name>.unreadable-<time>`, with a warning in the log), so nothing is written through a
// link and no device is replaced; a fresh file then takes the name. A folder or a file of
// another user is left alone, and the replacement fails (Failure::notOwnFile). A link among
// the folders on the way is followed only where PrivateFiles::placeOf follows it (the user's
// own, in a folder nobody else may write); another is set aside and a fresh folder made.

// Makes `path` hold `bytes`; an empty Failure when it does. For files the user may keep
// elsewhere on purpose (the preferences among their dotfiles, a desktop entry, a calendar): a
// link of the user's own, in a folder nobody else may write, that ends at a regular file of
// this user's stays a link and that file is replaced. The
// file keeps the mode of the one it replaces (a new one is 0600); missing folders are made 0700.
Failure replace(const QString& path, const QByteArray& bytes);
// The same for a file that holds what the user wrote or received: never through a link, and
// 0600 whatever the file it replaces had (an older, wider one is narrowed).
Failure replacePrivate(const QString& path, const QByteArray& bytes);
// The same for such a file that the user may keep elsewhere (the preferences among their
// dotfiles): a link is followed as replace() follows it, and the file it ends at keeps its
// mode, which its owner set there; the file at `path` itself is 0600 whatever the one it
// replaces had, as with replacePrivate().
Failure replacePrivateOrLinked(const QString& path, const QByteArray& bytes);
// replace(), only while the file `path` ends at is still `read` (taken from the descriptor
// the old contents were read through, before reading them). Looked at before anything is
// written and again right before the new file is renamed into place: when another program
// changed it meanwhile nothing is replaced, and the failure says so (changedMeanwhile).
// Only a change in the moment between that last look and the rename goes unseen.
Failure replaceIfUnchanged(const QString& path, const QByteArray& bytes, const Version& read);
// For tests: called with the file's path once the new contents are written and synced, just
// before the last look at the file they replace, so a test can change it there. None (null)
// in the program.
using BeforeRenameHook = void (*)(const QString& path);
void setBeforeRenameHook(BeforeRenameHook hook);
// The failure in words, for a log or a caller that reports a text.
QString describe(const Failure& failure);
// The file replace() writes, and writes its temporary file beside: the end of a chain of
// links that may be followed when that is a regular file of this user's (a link stays a
// link), `path` otherwise.
QString replacedPath(const QString& path);

}
