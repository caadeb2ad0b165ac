#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What a replacement of the preferences (FileReplacement::replacePrivateOrLinked) leaves when
// the process ends between writing its temporary file beside it and renaming that file into
// place: `<name>.XXXXXX`, six letters or digits. Settled at the next opening, before the file
// is read: the newest one that is complete (a whole JSON object) and newer than the file takes
// its place, as the write it stands for would have, with the mode that write would have given
// it (a linked file's own, else 0600); every other one (incomplete, older than the file) is
// removed. Only regular files of this user by that name are looked at: anything else is left
// alone, and nothing is put over what is not the program's own file (a link that the
// replacement does not follow, a device).
namespace InterruptedReplacement {

struct Settled {
    // The temporary file put in place, if any (its name).
    QString taken;
    // The temporary files removed (their names).
    QStringList removed;
};

Settled settle(const QString& path);

}
