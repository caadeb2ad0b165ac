#pragma once

#include <QString>

// The user's freedesktop Trash ("files" and "info" under $XDG_DATA_HOME/Trash).
namespace DesktopTogglesTrash {

struct Result {
    int deleted = 0;     // entries removed (a folder counts once with everything in it)
    int undeletable = 0; // entries left behind, each logged
    bool trashUnusable = false; // the Trash itself is a link or cannot be opened
};

// The home's Trash: <home>/.local/share/Trash under a root, else the desktop's data folder's.
QString homeTrashPath();

// Deletes everything in `trashPath`'s "files" and "info" folders and its size cache. Follows
// no link (a link is removed, never what it points to) and never leaves the Trash: every step
// is taken relative to an open folder of it, and a folder that turns into a link between
// looking and opening is refused. An entry that cannot be deleted is logged and the rest goes
// on. A missing Trash is an empty one. Blocking.
Result empty(const QString& trashPath);

}
