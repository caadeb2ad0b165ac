#pragma once

#include <sys/stat.h>

namespace PrivateFiles {

// Whether someone besides the owner of the file or folder of `status` may write it: others,
// or a group with a member other than its owner. A group that is its owner's alone (the
// private group every user gets on systems that then set a umask of 002) writes as the owner
// does, so the user's own folders made under such a umask stay the user's.
bool othersMayWrite(const struct stat& status);

// Whether the folder open at `folder` holds anything that is not the user's, each entry looked
// at without following a link; a folder that cannot be listed counts as holding something.
// The descriptor stays open and its own.
bool holdsAnythingOfOthers(int folder);

}
