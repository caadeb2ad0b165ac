/*
 * Empties the Trash by working down from open folder descriptors rather than full paths. empty()
 * opens the Trash and its two folders, and removeTrashFolderContents() clears each one, contents
 * before the folder that held them, adding to the one Result passed down. A failure at one entry
 * is logged and counted, and its neighbours are still tried.
 */
#include "DesktopToggles/DesktopTogglesTrash.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DesktopTogglesTrash {

namespace {

const QLoggingCategory& desktopTogglesTrashLog()
{
    return Log::category(QStringLiteral("QuickToggles"));
}

// O_NOFOLLOW makes the open fail when the name itself is a link, O_DIRECTORY when it is no folder;
// O_CLOEXEC keeps the descriptor out of programs started meanwhile.
constexpr int trashFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void logUndeletableTrashEntry(const QString& path, int error)
{
    qCWarning(desktopTogglesTrashLog()).noquote()
        << "could not delete" << Log::redacted(desktopTogglesTrashLog(), path) << "from the Trash:" << std::strerror(error);
}

// Removes everything inside the open folder `folder` (shown as `path` in the log).
void removeTrashFolderContents(int folder, const QString& path, Result& result, bool countTopLevel)
{
    // fdopendir takes over its descriptor and closedir closes it, so it gets a duplicate: `folder`
    // is still needed below and is closed by the caller.
    const int listing = dup(folder);
    DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            close(listing);
        ++result.undeletable;
        logUndeletableTrashEntry(path, errno);
        return;
    }
    // The names are read in full first, because what readdir returns for entries removed meanwhile
    // is unspecified. Closing the listing before descending also leaves just one open descriptor
    // per level.
    QList<QByteArray> names;
    while (dirent* entry = readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    closedir(entries);

    for (const QByteArray& name : names) {
        const QString entryPath = Paths::join(path, QString::fromLocal8Bit(name));
        struct stat status;
        if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished meanwhile counts as neither deleted nor undeletable.
            if (errno != ENOENT) {
                ++result.undeletable;
                logUndeletableTrashEntry(entryPath, errno);
            }
            continue;
        }
        int flags = 0;
        if (S_ISDIR(status.st_mode)) {
            // O_NOFOLLOW: a folder swapped for a link since fstatat is refused, not entered.
            const int inner = openat(folder, name.constData(), trashFolderFlags);
            if (inner < 0) {
                ++result.undeletable;
                logUndeletableTrashEntry(entryPath, errno);
                continue;
            }
            removeTrashFolderContents(inner, entryPath, result, false);
            close(inner);
            flags = AT_REMOVEDIR;
        }
        // A link is an entry like any other file: unlinkat removes the link itself.
        if (unlinkat(folder, name.constData(), flags) != 0) {
            if (errno == ENOENT)
                continue;
            // A folder that kept an undeletable entry was logged with that entry.
            if (errno != ENOTEMPTY && errno != EEXIST)
                logUndeletableTrashEntry(entryPath, errno);
            // A folder that stays because of its contents counts too: one undeletable file inside
            // one trashed folder makes 2.
            ++result.undeletable;
            continue;
        }
        // Nested calls pass false, so a trashed folder holding three files adds 1, not 4.
        if (countTopLevel)
            ++result.deleted;
    }
}

}

QString homeTrashPath()
{
    if (!Paths::root().isEmpty())
        return Paths::inHome(QStringLiteral(".local/share/Trash"));
    return Paths::join(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), QStringLiteral("Trash"));
}

Result empty(const QString& trashPath)
{
    Result result;
    const QByteArray encoded = QFile::encodeName(trashPath);
    const int trash = open(encoded.constData(), trashFolderFlags);
    if (trash < 0) {
        if (errno != ENOENT) {
            result.trashUnusable = true;
            qCWarning(desktopTogglesTrashLog()).noquote()
                << "the Trash" << Log::redacted(desktopTogglesTrashLog(), trashPath)
                << "cannot be opened (a link is never followed):" << std::strerror(errno);
        }
        return result;
    }
    // "files" goes first: an interruption then leaves records without files, not files without
    // records.
    for (const char* name : {"files", "info"}) {
        const int folder = openat(trash, name, trashFolderFlags);
        if (folder < 0) {
            if (errno != ENOENT) {
                ++result.undeletable;
                logUndeletableTrashEntry(Paths::join(trashPath, QString::fromLatin1(name)), errno);
            }
            continue;
        }
        removeTrashFolderContents(folder, Paths::join(trashPath, QString::fromLatin1(name)), result, qstrcmp(name, "files") == 0);
        close(folder);
    }
    // The size cache describes what was in "files"; a stale one would mislead file managers.
    if (unlinkat(trash, "directorysizes", 0) != 0 && errno != ENOENT)
        logUndeletableTrashEntry(Paths::join(trashPath, QStringLiteral("directorysizes")), errno);
    // A size cache that stays is only logged; it adds nothing to `undeletable`, so the emptying
    // can still count as a success.
    close(trash);
    return result;
}

}
