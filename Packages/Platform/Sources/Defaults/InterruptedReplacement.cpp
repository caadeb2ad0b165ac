#include "Defaults/InterruptedReplacement.h"

#include "Defaults/FileReplacement.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLoggingCategory& defaultsLog() { return Log::category(QStringLiteral("Defaults")); }

std::int64_t modifiedNs(const struct stat& status)
{
    return std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

struct Candidate {
    QString path;
    std::int64_t modified = 0;
    bool complete = false;
};

// A temporary file of this user's, regular, read whole through the one descriptor that was
// looked at; nothing when it is not one (a link, a folder, another user's, gone meanwhile).
std::optional<Candidate> readCandidate(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid()) {
        ::close(descriptor);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    return Candidate { path, modifiedNs(status), error.error == QJsonParseError::NoError && document.isObject() };
}

// Sets the mode of a temporary file of this user's, checked again on the descriptor that is changed.
bool takeMode(const QString& path, mode_t mode)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const bool changed = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
        && ::fchmod(descriptor, mode) == 0;
    ::close(descriptor);
    if (!changed)
        errno = EPERM;
    return changed;
}

}

InterruptedReplacement::Settled InterruptedReplacement::settle(const QString& givenPath)
{
    const QString replaced = FileReplacement::replacedPath(givenPath);
    // The folder the write reaches, its links resolved: nothing is looked at (or removed)
    // through a link the write would not follow.
    const PrivateFiles::OpenedFolder reached = PrivateFiles::openFolder(QFileInfo(replaced).absolutePath(), PrivateFiles::FolderWalk::lookOnly);
    if (reached.error != 0)
        return {};
    const QString path = Paths::join(reached.path, QFileInfo(replaced).fileName());
    const QFileInfo info(path);
    const QDir folder = info.dir();
    // mkstemp's six characters.
    const QRegularExpression temporaryName(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    std::optional<Candidate> newest;
    QList<Candidate> others;
    for (const QString& name : folder.entryList({ info.fileName() + QStringLiteral(".??????") }, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporaryName.match(name).hasMatch())
            continue;
        std::optional<Candidate> candidate = readCandidate(folder.filePath(name));
        if (!candidate)
            continue;
        if (candidate->complete && (!newest || candidate->modified > newest->modified)) {
            if (newest)
                others.append(*newest);
            newest = candidate;
        } else {
            others.append(*candidate);
        }
    }
    Settled settled;
    const QByteArray target = QFile::encodeName(path);
    if (newest) {
        // Older than the file in place: a later write got through after it.
        struct stat current {};
        const bool present = ::lstat(target.constData(), &current) == 0;
        if (present && !(S_ISREG(current.st_mode) && current.st_uid == ::geteuid())) {
            // Not the program's own file (a link not followed, a device, another user's file):
            // nothing is put over it.
            qCWarning(defaultsLog()).noquote() << "left the save" << QFileInfo(newest->path).fileName()
                                               << "that the last run left: what is in the file's place is not the program's own file";
        } else if (!present || modifiedNs(current) < newest->modified) {
            // The mode the write it stands for would have given it: a file reached through a
            // link keeps its own, the one at the name is private.
            const bool throughLink = replaced != givenPath;
            const mode_t mode = present && throughLink ? (current.st_mode & 07777) : 0600;
            if (takeMode(newest->path, mode) && ::rename(QFile::encodeName(newest->path).constData(), target.constData()) == 0) {
                settled.taken = QFileInfo(newest->path).fileName();
                qCWarning(defaultsLog()).noquote() << "took the save" << settled.taken << "that the last run left before putting it in place";
            } else {
                qCWarning(defaultsLog()).noquote() << "could not put the save" << QFileInfo(newest->path).fileName()
                                                   << "that the last run left in place:" << qt_error_string(errno);
            }
        } else {
            others.append(*newest);
        }
    }
    for (const Candidate& other : std::as_const(others)) {
        if (::unlink(QFile::encodeName(other.path).constData()) == 0)
            settled.removed.append(QFileInfo(other.path).fileName());
    }
    if (!settled.removed.isEmpty())
        qCInfo(defaultsLog()).noquote() << "removed saves the last run left unfinished or outdated:" << settled.removed.join(QStringLiteral(", "));
    return settled;
}
