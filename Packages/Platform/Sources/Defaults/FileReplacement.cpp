#include "Defaults/FileReplacement.h"

#include "Logging/Log.h"
#include "PrivateFiles/FollowedLinks.h"
#include "Session/ProgramEnd.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes every byte, through short writes and interruptions; 0 or the error number.
int writeFully(int descriptor, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += step;
    }
    return 0;
}

// Syncs the file to the disk, and returns its error number (0: none); during the program's end
// no longer than ProgramEnd::syncsDeadline(): the sync then goes on, on a thread of its own,
// and 0 is returned, as the file written and renamed outlives the process anyway (the sync
// guards against a power loss only). The end may begin while a sync is waited for.
int syncWithinTheEnd(int descriptor)
{
    struct Sync {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        int error = 0;
    };
    const auto sync = std::make_shared<Sync>();
    // The syncing thread's own descriptor: the file may be closed and renamed meanwhile.
    const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return ::fsync(descriptor) == 0 ? 0 : errno;
    try {
        std::thread([sync, own] {
            const int error = ::fsync(own) == 0 ? 0 : errno;
            ::close(own);
            {
                const std::lock_guard guard(sync->lock);
                sync->finished = true;
                sync->error = error;
            }
            sync->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        const int error = ::fsync(own) == 0 ? 0 : errno;
        ::close(own);
        return error;
    }
    std::unique_lock guard(sync->lock);
    while (!sync->finished) {
        const QDeadlineTimer deadline = ProgramEnd::syncsDeadline();
        if (deadline.hasExpired())
            return 0;
        // Looked at again now and then: an end that begins meanwhile brings a deadline.
        const auto wait = std::min<std::chrono::nanoseconds>(deadline.remainingTimeAsDuration(), std::chrono::milliseconds(50));
        sync->done.wait_for(guard, wait);
    }
    return sync->error;
}

enum class ModeOfNewFile {
    keepReplaced,
    privateToUser,
    // The mode of a file reached through a followed link; 0600 for the file at the name.
    privateUnlessLinked,
};

std::atomic<FileReplacement::BeforeRenameHook> beforeRenameHook { nullptr };

// Whether the file `name` in `folder` is still the one read: the same file, not changed since.
// Missing, or anything but that very file, is a change.
bool stillAsRead(int folder, const QByteArray& name, const FileReplacement::Version& read)
{
    struct stat status {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
        && FileReplacement::Version::of(status) == read;
}

const QLoggingCategory& replacementLog() { return Log::category(QStringLiteral("Files")); }

QString kindInTheWay(const struct stat& status)
{
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// Makes room for a file of the program's own at `name` in `folder` (`shown` in the log):
// nothing, or a regular file of this user's, is room already. A link, a pipe or a device is
// renamed aside, so neither what a link points at nor a device is ever written. A folder (it
// may hold anything) and a file of another user are left alone, and the write fails.
FileReplacement::Failure makeRoom(int folder, const QByteArray& name, const QString& shown)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return { errno == ENOENT ? 0 : errno };
    if (S_ISREG(status.st_mode))
        return { status.st_uid == ::geteuid() ? 0 : EPERM, false, status.st_uid != ::geteuid() };
    if (S_ISDIR(status.st_mode))
        return { EISDIR, false, true };
    const QByteArray aside = PrivateFiles::setAsideAt(folder, name, shown);
    if (aside.isEmpty()) {
        const int error = errno;
        qCCritical(replacementLog()).noquote() << QStringLiteral("%1 is %2, which could not be moved aside (%3); it is not written")
                                                      .arg(QFile::decodeName(name), kindInTheWay(status), qt_error_string(error));
        return { error, false, true };
    }
    qCWarning(replacementLog()).noquote() << QStringLiteral("%1 was %2, not a file of the program's own; kept it as %3 and a fresh file takes its place")
                                                 .arg(QFile::decodeName(name), kindInTheWay(status), QFile::decodeName(aside));
    return {};
}

// A new temporary file "<name>.XXXXXX" (six letters or digits, as InterruptedReplacement
// expects) in `folder`, made exclusively and never through a link; its descriptor, or -1.
int createTemporaryBeside(int folder, const QByteArray& name, QByteArray& temporary)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = name + '.';
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
        const int descriptor = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

FileReplacement::Failure replaceFile(const QString& path, const QByteArray& bytes, ModeOfNewFile mode,
                                     const std::optional<FileReplacement::Version>& read = std::nullopt)
{
    // replace() follows a link that may be followed to a regular file of this user's;
    // replacePrivate() never. The folders on the way are made, and a link among them that
    // may not be followed set aside (PrivateFiles::placeOf).
    const PrivateFiles::FilePlace place = PrivateFiles::placeOf(
        path, mode == ModeOfNewFile::privateToUser ? PrivateFiles::LinkInPlace::setAside : PrivateFiles::LinkInPlace::followOwn,
        PrivateFiles::FolderWalk::makeMissing);
    if (place.folder.error != 0)
        return { place.folder.error };
    const int folder = place.folder.descriptor.get();
    const QByteArray& name = place.name;
    // Changed since it was read: nothing is written, and whatever stands there now (even a
    // link or a pipe another program put there) is left for the caller to read again.
    const auto changed = [] { return FileReplacement::Failure { EAGAIN, false, false, true }; };
    if (read && !stillAsRead(folder, name, *read))
        return changed();
    if (const FileReplacement::Failure failure = makeRoom(folder, name, place.path()))
        return failure;
    struct stat existing {};
    const bool present = ::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (present && ::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
        return { errno, true };

    QByteArray temporary;
    const int descriptor = createTemporaryBeside(folder, name, temporary);
    if (descriptor < 0)
        return { errno };
    // A new file gets the mode of the one it replaces (or the usual private one).
    const bool keepsMode = (mode == ModeOfNewFile::keepReplaced || (mode == ModeOfNewFile::privateUnlessLinked && place.followedLink))
        && present && S_ISREG(existing.st_mode);
    ::fchmod(descriptor, keepsMode ? (existing.st_mode & 07777) : 0600);

    int error = writeFully(descriptor, bytes);
    if (error == 0)
        error = syncWithinTheEnd(descriptor);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && read) {
        if (const FileReplacement::BeforeRenameHook hook = beforeRenameHook.load())
            hook(place.path());
        // Looked at again as late as can be: writing and syncing a large file takes a while.
        if (!stillAsRead(folder, name, *read)) {
            ::unlinkat(folder, temporary.constData(), 0);
            return changed();
        }
    }
    if (error == 0 && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folder, temporary.constData(), 0);
    return { error };
}

}

QString FileReplacement::replacedPath(const QString& path)
{
    const PrivateFiles::FilePlace place = PrivateFiles::placeOf(path, PrivateFiles::LinkInPlace::followOwn, PrivateFiles::FolderWalk::lookOnly);
    return place.followedLink ? place.path() : path;
}

FileReplacement::Failure FileReplacement::replace(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes, ModeOfNewFile::keepReplaced);
}

FileReplacement::Failure FileReplacement::replaceIfUnchanged(const QString& path, const QByteArray& bytes, const Version& read)
{
    return replaceFile(path, bytes, ModeOfNewFile::keepReplaced, read);
}

void FileReplacement::setBeforeRenameHook(BeforeRenameHook hook)
{
    beforeRenameHook.store(hook);
}

FileReplacement::Version FileReplacement::Version::of(const struct stat& status)
{
    const auto nanoseconds = [](const struct timespec& time) { return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_nsec); };
    return { quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim) };
}

FileReplacement::Failure FileReplacement::replacePrivate(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes, ModeOfNewFile::privateToUser);
}

FileReplacement::Failure FileReplacement::replacePrivateOrLinked(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes, ModeOfNewFile::privateUnlessLinked);
}

QString FileReplacement::describe(const Failure& failure)
{
    if (failure.changedMeanwhile)
        return QStringLiteral("another program changed the file since it was read");
    if (failure.notOwnFile)
        return QStringLiteral("what is in the file's place is not the program's own file");
    if (failure.existingFileReadOnly)
        return QStringLiteral("the file may not be written");
    return QString::fromLocal8Bit(std::strerror(failure.error));
}
