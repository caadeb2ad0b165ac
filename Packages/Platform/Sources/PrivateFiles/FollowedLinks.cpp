#include "PrivateFiles/FollowedLinks.h"

#include "Logging/Log.h"
#include "PrivateFiles/FolderWriters.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// As many as the system itself follows in one path.
constexpr int mostLinksFollowed = 40;
// A target that is no folder (or no file) of the user's: the link is treated as one that may
// not be followed.
constexpr int refusedTarget = -1;

const QLoggingCategory& followedLinksLog() { return Log::category(QStringLiteral("Files")); }

std::atomic<PrivateFiles::FolderCheckedHook> folderCheckedHook { nullptr };

bool isTrustedOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// A folder the system shares between all users, such as /tmp: root's, and sticky, so nobody
// may rename or remove what another made in it.
bool isSharedSystemFolder(const struct stat& status) { return status.st_uid == 0 && (status.st_mode & S_ISVTX) != 0; }

// Whether the user's files may be put in (or reached through) the folder of `status`: nobody
// but the user (or root) can add, rename or swap names in it.
bool isTrustedFolder(const struct stat& status)
{
    return isTrustedOwner(status.st_uid) && (!PrivateFiles::othersMayWrite(status) || isSharedSystemFolder(status));
}

QByteArray nameJoined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray folderAbove(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray lastName(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// An absolute path without "." or ".." and without a trailing slash; empty for an empty or
// relative one, which would land wherever the working folder happens to be.
QByteArray cleanAbsoluteName(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isRelative())
        return {};
    return QFile::encodeName(QDir::cleanPath(path));
}

// The part of `path` that is reached as it is: the program's root when `path` lies under it,
// else the home; "/" for a path outside it.
QByteArray anchorOf(const QByteArray& path)
{
    const QString root = Paths::root();
    const QByteArray anchor = cleanAbsoluteName(root.isEmpty() ? Paths::home() : root);
    if (anchor.size() > 1 && (path == anchor || path.startsWith(anchor + '/')))
        return anchor;
    return "/";
}

QByteArray linkTextAt(int folder, const QByteArray& name)
{
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(folder, name.constData(), text.data(), size_t(text.size()));
    if (length <= 0 || length >= text.size())
        return {};
    text.truncate(length);
    return text;
}

PrivateFiles::Descriptor duplicated(const PrivateFiles::Descriptor& descriptor)
{
    return PrivateFiles::Descriptor(::fcntl(descriptor.get(), F_DUPFD_CLOEXEC, 0));
}

// Walks folders one name at a time, each opened without following a link, so that every later
// step happens in the folder that was checked.
class FolderWalker {
public:
    explicit FolderWalker(PrivateFiles::FolderWalk walk)
        : m_walk(walk)
        , m_programFolder(cleanAbsoluteName(Paths::applicationSupport()))
        , m_programFolders { m_programFolder, cleanAbsoluteName(Paths::caches()) }
    {
        // Without a root the preferences have a folder of their own ("Kestovan" in the
        // configuration folder); under one they sit among other programs' preferences.
        if (Paths::root().isEmpty())
            m_programFolders.append(folderAbove(cleanAbsoluteName(Paths::preferencesFile())));
    }

    // Opens the absolute `path`: its anchor as it is (made first when missing), the rest name
    // by name. 0 or the system's error number.
    int open(const QByteArray& path, PrivateFiles::Descriptor& folder, QByteArray& reached)
    {
        const QByteArray anchor = anchorOf(path);
        if (m_walk == PrivateFiles::FolderWalk::makeMissing) {
            if (const int error = makeAnchor(anchor))
                return error;
        }
        folder = PrivateFiles::Descriptor(::open(anchor.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder.isOpen())
            return errno;
        reached = anchor;
        m_inNarrowedFolder = false;
        return descend(folder, reached, path.mid(anchor.size()));
    }

    // Goes through `relative` (names separated by slashes) from `folder`.
    int descend(PrivateFiles::Descriptor& folder, QByteArray& reached, const QByteArray& relative)
    {
        for (const QByteArray& name : relative.split('/')) {
            if (name.isEmpty() || name == ".")
                continue;
            if (name == "..") {
                folder = PrivateFiles::Descriptor(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!folder.isOpen())
                    return errno;
                reached = folderAbove(reached);
                m_inNarrowedFolder = false;
                continue;
            }
            if (const int error = step(folder, reached, name))
                return error;
        }
        return 0;
    }

    // Whether the folder reached last was one others could write until this walk narrowed it.
    bool inNarrowedFolder() const { return m_inNarrowedFolder; }

private:
    // Each folder from the top down, following links: the root (or home) is the user's choice.
    static int makeAnchor(const QByteArray& anchor)
    {
        for (qsizetype end = anchor.indexOf('/', 1);; end = anchor.indexOf('/', end + 1)) {
            const QByteArray folder = end < 0 ? anchor : anchor.left(end);
            if (::mkdir(folder.constData(), 0700) == 0)
                ::chmod(folder.constData(), 0700);
            else if (errno != EEXIST)
                return errno;
            if (end < 0)
                return 0;
        }
    }

    // Into the folder `name` of `folder`.
    int step(PrivateFiles::Descriptor& folder, QByteArray& reached, const QByteArray& name)
    {
        const QByteArray path = nameJoined(reached, name);
        bool made = false;
        // Looked at again after a change (made, set aside) or a swap seen on the way.
        for (int look = 0; look < 4; ++look) {
            struct stat status {};
            if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT || m_walk == PrivateFiles::FolderWalk::lookOnly)
                    return errno;
                if (::mkdirat(folder.get(), name.constData(), 0700) == 0)
                    made = true;
                else if (errno != EEXIST)
                    return errno;
                continue;
            }
            if (S_ISLNK(status.st_mode)) {
                // In a folder narrowed just now, a link may have been set while others could
                // write there: its mode now says nothing about who did.
                if (!m_inNarrowedFolder && PrivateFiles::mayFollowLinkAt(folder.get(), status)) {
                    if (const int error = throughLink(folder, reached, name); error != refusedTarget)
                        return error;
                }
                if (m_walk == PrivateFiles::FolderWalk::lookOnly)
                    return ENOENT;
                if (const int error = setAsideForAFreshFolder(folder.get(), name, path, QStringLiteral("a link that someone else could have set")))
                    return error;
                continue;
            }
            if (!S_ISDIR(status.st_mode))
                return ENOTDIR;
            PrivateFiles::Descriptor next(::openat(folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat opened {};
            if (!next.isOpen() || ::fstat(next.get(), &opened) != 0 || opened.st_ino != status.st_ino || opened.st_dev != status.st_dev)
                continue;
            // Checked on the descriptor that is used from here on: a folder swapped in after
            // this look is never the one written in.
            const bool narrowable = opened.st_uid == ::geteuid() && isOwnedByTheProgram(path);
            if (!isTrustedFolder(opened) && !narrowable) {
                if (const int error = refuseFolder(folder.get(), name, path, opened))
                    return error;
                continue;
            }
            const bool shared = PrivateFiles::othersMayWrite(opened);
            if (m_walk == PrivateFiles::FolderWalk::makeMissing && (made || isProgramFolder(path) || (shared && narrowable)))
                settleMode(folder.get(), name, opened);
            m_inNarrowedFolder = shared && !made;
            if (const PrivateFiles::FolderCheckedHook hook = folderCheckedHook.load())
                hook(QFile::decodeName(path));
            folder = std::move(next);
            reached = path;
            return 0;
        }
        return EAGAIN;
    }

    // A folder of another user's, or one others may write, at `name` of `folder` (`status`):
    // nothing of the user's goes in it. Set aside for a fresh one in the program's own folders
    // (0: look again); elsewhere left, and the walk fails. A look only reads it as missing.
    int refuseFolder(int folder, const QByteArray& name, const QByteArray& path, const struct stat& status)
    {
        m_refusedFolder = true;
        if (m_walk == PrivateFiles::FolderWalk::lookOnly)
            return ENOENT;
        const QString what = isTrustedOwner(status.st_uid) ? QStringLiteral("a folder others may write") : QStringLiteral("another user's folder");
        if (const int error = setAsideForAFreshFolder(folder, name, path, what))
            return error;
        m_refusedFolder = false;
        return 0;
    }

    // What may not be used on the way, `what` at `name` of `folder`: renamed aside (0: look
    // again, a fresh folder is made) only in a folder of the program's own; one shared with
    // other programs (the home's configuration folder) is left as the user may have set it,
    // and the walk fails.
    int setAsideForAFreshFolder(int folder, const QByteArray& name, const QByteArray& path, const QString& what)
    {
        const QString shown = QFile::decodeName(path);
        if (!isOwnedByTheProgram(path)) {
            qCWarning(followedLinksLog()).noquote() << QStringLiteral("%1 is %2; nothing is written in it").arg(shown, what);
            return EPERM;
        }
        const QByteArray aside = PrivateFiles::setAsideAt(folder, name, shown);
        if (aside.isEmpty()) {
            const int error = errno;
            qCCritical(followedLinksLog()).noquote() << QStringLiteral("%1 is %2, which could not be moved aside (%3); nothing is written in it")
                                                           .arg(shown, what, qt_error_string(error));
            return error;
        }
        qCWarning(followedLinksLog()).noquote() << QStringLiteral("%1 was %2; kept it as %3 and a fresh folder takes its place")
                                                      .arg(shown, what, QFile::decodeName(aside));
        return 0;
    }

    // Follows the link `name` of `folder`, which may be followed; refusedTarget when it does
    // not end at a folder of the user's.
    int throughLink(PrivateFiles::Descriptor& folder, QByteArray& reached, const QByteArray& name)
    {
        if (++m_linksFollowed > mostLinksFollowed)
            return ELOOP;
        const QByteArray target = linkTextAt(folder.get(), name);
        if (target.isEmpty())
            return refusedTarget;
        PrivateFiles::Descriptor end;
        QByteArray endReached;
        int error = 0;
        m_refusedFolder = false;
        if (target.startsWith('/')) {
            error = open(QFile::encodeName(QDir::cleanPath(QFile::decodeName(target))), end, endReached);
        } else {
            end = duplicated(folder);
            endReached = reached;
            error = end.isOpen() ? descend(end, endReached, target) : errno;
        }
        // A link to (or through) a folder nobody but the user may use is one not followed.
        if (error)
            return std::exchange(m_refusedFolder, false) ? refusedTarget : error;
        struct stat status {};
        if (::fstat(end.get(), &status) != 0 || !S_ISDIR(status.st_mode) || !isTrustedFolder(status))
            return refusedTarget;
        folder = std::move(end);
        reached = endReached;
        return 0;
    }

    static bool isAtOrIn(const QByteArray& path, const QByteArray& folder)
    {
        return folder.size() > 1 && (path == folder || path.startsWith(folder + '/'));
    }

    // The program's own folder in Application Support or one in it, whose mode it settles.
    bool isProgramFolder(const QByteArray& path) const { return isAtOrIn(path, m_programFolder); }

    // A folder only the program uses (its folders in Application Support, the caches and the
    // preferences' own), which a link in its place may be set aside from.
    bool isOwnedByTheProgram(const QByteArray& path) const
    {
        return std::any_of(m_programFolders.cbegin(), m_programFolders.cend(), [&](const QByteArray& folder) { return isAtOrIn(path, folder); });
    }

    // A folder just made gets 0700 exactly (the umask may have narrowed it); a folder of the
    // program's own that an older version made with the umask's mode is narrowed to it, when
    // the user's. Through a descriptor of the folder checked, never a link.
    static void settleMode(int parent, const QByteArray& name, const struct stat& checked)
    {
        if (checked.st_uid != ::geteuid() || (checked.st_mode & 07777) == 0700)
            return;
        const PrivateFiles::Descriptor writable(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (writable.isOpen() && ::fstat(writable.get(), &status) == 0 && status.st_ino == checked.st_ino && status.st_dev == checked.st_dev)
            ::fchmod(writable.get(), 0700);
    }

    PrivateFiles::FolderWalk m_walk;
    QByteArray m_programFolder;
    QList<QByteArray> m_programFolders;
    int m_linksFollowed = 0;
    // Whether the walk failed at a folder that was not the user's to write in.
    bool m_refusedFolder = false;
    // Whether the folder last stepped into was one others could write until this walk.
    bool m_inNarrowedFolder = false;
};

}

PrivateFiles::Descriptor& PrivateFiles::Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

PrivateFiles::Descriptor::~Descriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void PrivateFiles::setFolderCheckedHook(FolderCheckedHook hook)
{
    folderCheckedHook.store(hook);
}

bool PrivateFiles::mayFollowLinkAt(int folder, const struct stat& link)
{
    if (!S_ISLNK(link.st_mode) || !isTrustedOwner(link.st_uid))
        return false;
    struct stat holder {};
    return ::fstat(folder, &holder) == 0 && S_ISDIR(holder.st_mode) && isTrustedOwner(holder.st_uid)
        && !PrivateFiles::othersMayWrite(holder);
}

bool PrivateFiles::mayFollowLink(const QString& path)
{
    const FilePlace place = placeOf(path, LinkInPlace::setAside, FolderWalk::lookOnly);
    struct stat status {};
    return place.folder.error == 0 && ::fstatat(place.folder.descriptor.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && mayFollowLinkAt(place.folder.descriptor.get(), status);
}

PrivateFiles::OpenedFolder PrivateFiles::openFolder(const QString& path, FolderWalk walk)
{
    OpenedFolder opened;
    const QByteArray name = cleanAbsoluteName(path);
    if (name.isEmpty()) {
        opened.error = EINVAL;
        return opened;
    }
    QByteArray reached;
    FolderWalker walker(walk);
    opened.error = walker.open(name, opened.descriptor, reached);
    opened.path = QFile::decodeName(reached);
    opened.narrowed = walker.inNarrowedFolder();
    return opened;
}

QString PrivateFiles::FilePlace::path() const
{
    return Paths::join(folder.path, QFile::decodeName(name));
}

PrivateFiles::FilePlace PrivateFiles::placeOf(const QString& path, LinkInPlace rule, FolderWalk walk)
{
    FilePlace place;
    const QByteArray name = cleanAbsoluteName(path);
    if (name.size() <= 1) {
        place.folder.error = EINVAL;
        return place;
    }
    place.name = lastName(name);
    place.folder = openFolder(QFile::decodeName(folderAbove(name)), walk);
    if (place.folder.error != 0 || rule == LinkInPlace::setAside || place.folder.narrowed)
        return place;

    // The chain of links at the name, each one that may be followed, to a regular file of the
    // user's; the folders on the way to each target only looked at.
    FolderWalker targetWalker(FolderWalk::lookOnly);
    Descriptor folder = duplicated(place.folder.descriptor);
    QByteArray reached = QFile::encodeName(place.folder.path);
    QByteArray current = place.name;
    for (int hops = 0; folder.isOpen() && hops <= mostLinksFollowed; ++hops) {
        struct stat status {};
        if (::fstatat(folder.get(), current.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return place;
        if (S_ISREG(status.st_mode)) {
            if (hops == 0 || status.st_uid != ::geteuid())
                return place;
            FilePlace followed;
            followed.folder.descriptor = std::move(folder);
            followed.folder.path = QFile::decodeName(reached);
            followed.name = current;
            followed.followedLink = true;
            return followed;
        }
        if (!S_ISLNK(status.st_mode) || !mayFollowLinkAt(folder.get(), status))
            return place;
        const QByteArray target = linkTextAt(folder.get(), current);
        if (target.isEmpty() || target.endsWith('/'))
            return place;
        const qsizetype slash = target.lastIndexOf('/');
        current = target.mid(slash + 1);
        int error = 0;
        if (target.startsWith('/'))
            error = targetWalker.open(QFile::encodeName(QDir::cleanPath(QFile::decodeName(folderAbove(target)))), folder, reached);
        else if (slash > 0)
            error = targetWalker.descend(folder, reached, target.left(slash));
        if (error != 0 || current == "." || current == "..")
            return place;
    }
    return place;
}

QByteArray PrivateFiles::setAsideAt(int folder, const QByteArray& name, const QString& shownPath)
{
    // unusedAsidePath picks a name nothing has; RENAME_NOREPLACE keeps it so should one appear.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray aside = QFile::encodeName(QFileInfo(Paths::unusedAsidePath(shownPath, QStringLiteral("unreadable"))).fileName());
        if (::renameat2(folder, name.constData(), folder, aside.constData(), RENAME_NOREPLACE) == 0)
            return aside;
        // A file system without the flag: the name was free a moment ago.
        if (errno == EINVAL && ::renameat(folder, name.constData(), folder, aside.constData()) == 0)
            return aside;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

int PrivateFiles::removeOwnFile(const QString& path, LinkInPlace rule)
{
    const FilePlace place = placeOf(path, LinkInPlace::setAside, FolderWalk::lookOnly);
    if (place.folder.error != 0)
        return place.folder.error;
    struct stat status {};
    if (::fstatat(place.folder.descriptor.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    const bool ownFile = S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
    const bool ownLink = rule == LinkInPlace::followOwn && mayFollowLinkAt(place.folder.descriptor.get(), status);
    if (!ownFile && !ownLink)
        return EPERM;
    return ::unlinkat(place.folder.descriptor.get(), place.name.constData(), 0) == 0 ? 0 : errno;
}
