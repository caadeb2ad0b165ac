#pragma once

#include <QString>

// Where the QML engine keeps the views it compiles at run time (the shell's, which are not
// compiled ahead): Qt's own choice is a "qmlcache" folder it makes with the umask's mode in the
// caches folder and reads from whoever owns it, and what it reads there is run. Here it is
// "qmlcache" in the program's caches folder, reached as a writer reaches it and checked as the
// program's own: a private folder of the user's that nobody else could write and that holds
// nothing of another user's. Anything else at the name (a link, another user's folder, one
// others could write, or one in a caches folder others could write until now) is set aside,
// with a line in the log, and a fresh folder made; where none can be made, no compiled view is
// kept at all.
namespace QmlDiskCache {

// Chooses the folder and tells Qt (QML_DISK_CACHE_PATH, or QML_DISABLE_DISK_CACHE where there
// is none). Qt reads both once, as the first view compiles: call it before any QML engine.
// The folder chosen; empty when the cache is off.
QString placeInOwnFolder();

}
