#pragma once

#include <QString>

#include <optional>

// Folders and files that only the user can reach: folders 0700, files 0600, whatever the
// umask. Files that hold what the user wrote or received are written through
// FileReplacement::replacePrivate, which makes their folders here.
namespace PrivateFiles {

// Makes `path` and any missing folder above it, each new one 0700. Folders that exist keep
// their mode (one may be a shared folder such as /tmp), except the program's own folder in
// Application Support and those in it, which an older version made with the umask's mode:
// when the user's, they are narrowed to 0700. Below the program's root (or the home) a link
// on the way is followed only when the user's own in a folder nobody else may write
// (FollowedLinks.h), and nothing is made in a folder of another user's or one others may
// write (but a shared one of the system's, such as /tmp); among the program's own folders any
// such link or folder is set aside and a fresh folder made in its place, elsewhere it is left
// and the result is EPERM. 0, or the system's error number.
int makeFolder(const QString& path);

// Makes sure `path` is a folder only this user can reach, for files others must neither read
// nor plant: made 0700 when missing (its parent must exist); an existing one must be a real
// folder (not a link, checked without following it) owned by this user, and is set to 0700.
// False for anything else: a folder of another user's is left alone.
bool ensurePrivateFolder(const QString& path);

// Makes `path` 0700 when missing (its parent must exist); whether it is a real folder, checked
// without following a link: a link at the name, even to a folder, is not one. Unlike
// ensurePrivateFolder, an existing folder keeps its owner and mode (a shared one stays shared).
bool makeRealFolder(const QString& path);

// makeFolder for the folders above `path`, then ensurePrivateFolder for `path` itself.
bool makePrivateFolder(const QString& path);

// Whether `path` is a real folder (not a link) owned by this user that neither group nor
// others may write, so nobody else can add or swap names in it.
bool isUnsharedFolder(const QString& path);

// Creates `path` as a new empty 0600 file: never an existing file and never through a link
// (O_CREAT | O_EXCL | O_NOFOLLOW). 0, or the system's error number (EEXIST when a file or
// link has the name).
int createNew(const QString& path);

// Creates a new empty 0600 file named "<prefix><six random characters><suffix>" in `folder`,
// as createNew does; its path, or nothing when it could not be made.
std::optional<QString> createUnique(const QString& folder, const QString& prefix, const QString& suffix = {});

// Whether `path` is a regular file owned by this user, checked without following a link.
bool isOwnRegularFile(const QString& path);

}
