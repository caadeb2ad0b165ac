#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

#include <sys/stat.h>

// Which links the program follows on the way to a file it writes (and so reads, since only
// what would be written through a link is read through it). A link is followed only where
// nobody but the user can have planted it or can swap it: the link is the user's own, and so
// is the folder that holds it, which neither group nor others may write. Root's links and
// folders count as the user's (root may change anything anyway); a file counts only when the
// user's. Nothing goes through or into a folder of another user's or one group or others may
// write, but for the system's shared ones (root's and sticky, like /tmp). The folders are
// walked one name at a time from
// the program's root (the root set, else the home; "/" for a path outside both), each opened
// without following a link and then used by its descriptor, so what was checked is what is
// written in even if a name is swapped meanwhile. The root itself is the user's choice and is
// reached as it is.
namespace PrivateFiles {

// An open descriptor, closed with the object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};

// What a writer does with a link in its file's own place.
enum class LinkInPlace {
    // Never followed (the files of what the user wrote or received): it is set aside.
    setAside,
    // Followed when mayFollowLinkAt says so and it ends at a regular file of the user's own
    // (the preferences kept among dotfiles, a desktop entry, a calendar); set aside otherwise.
    followOwn,
};

// Whether a link whose status (not followed) is `link`, in the open folder `folder`, may be
// followed: see above.
bool mayFollowLinkAt(int folder, const struct stat& link);
// The same for the link at `path`, its folder reached as openFolder() reaches it.
bool mayFollowLink(const QString& path);

enum class FolderWalk {
    // A missing folder, a link on the way that may not be followed, or a folder the user's
    // files may not go in, gives ENOENT.
    lookOnly,
    // A missing folder is made (0700). A link on the way that may not be followed, or a folder
    // of another user's or one others may write, is set aside (`<name>.unreadable-<time>`,
    // with a line in the log) and a fresh folder made in its place when it is at or in a
    // folder only the program uses (Application Support's "Kestovan", the caches, the
    // preferences' own folder); elsewhere (a folder other programs share, such as the
    // configuration folder) it is left and the walk fails (EPERM). The program's own folders
    // in Application Support are narrowed to 0700 when the user's, and so are its others when
    // group or others may write them.
    makeMissing,
};

struct OpenedFolder {
    Descriptor descriptor;
    // The folder reached, each link followed on the way resolved.
    QString path;
    // The system's error number when the folder could not be opened (0: open).
    int error = 0;
    // Others could write the folder until this walk narrowed it (a program folder an older
    // version made with the umask's mode): a link in it may have been set by anyone, and is
    // not followed.
    bool narrowed = false;
};

// For tests: called with each folder's path once the walk has checked it, before anything is
// done in it, so a test can swap names there and see the folder checked is the one used. None
// (null) in the program.
using FolderCheckedHook = void (*)(const QString& path);
void setFolderCheckedHook(FolderCheckedHook hook);

// Opens the folder `path` as described above. A link on the way is followed only when it may
// be, and only to a folder of the user's.
OpenedFolder openFolder(const QString& path, FolderWalk walk);

// Where a file is written: its folder, open, and its name in it.
struct FilePlace {
    OpenedFolder folder;
    QByteArray name;
    // Whether a link at the given name was followed to get here.
    bool followedLink = false;
    QString path() const;
};

// Where a writer with `rule` puts the file `path`: its folder opened as openFolder() does and
// its name. With followOwn, a link at the name that may be followed and ends (through links
// that may be followed too) at a regular file of the user's is that file's place; anything
// else leaves the place at the name, where the writer sets the link aside.
FilePlace placeOf(const QString& path, LinkInPlace rule, FolderWalk walk);

// Renames what is at `name` in `folder` (shown in the log as `shownPath`) to
// `<name>.unreadable-<time>` beside it, never over another name; the name it took, or an empty
// one with errno set.
QByteArray setAsideAt(int folder, const QByteArray& name, const QString& shownPath);

// Removes `path` when it is a regular file of the user's, its folder reached as a writer
// reaches it (never through a link that may not be followed). A link at the name is not the
// file; with followOwn, a link that may be followed is removed itself, its target left.
// 0; ENOENT when nothing is there; EPERM for anything else, which is left alone.
int removeOwnFile(const QString& path, LinkInPlace rule = LinkInPlace::setAside);

}
