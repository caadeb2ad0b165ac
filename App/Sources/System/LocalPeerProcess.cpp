#include "System/LocalPeerProcess.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <csignal>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Who is at the other end of a connected local socket, as the system tells it.
std::optional<ucred> peerOf(qintptr socketDescriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0 || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials;
}

}

std::optional<LocalPeerProcess> LocalPeerProcess::ofSocket(qintptr socketDescriptor)
{
    const std::optional<ucred> credentials = peerOf(socketDescriptor);
    if (!credentials || credentials->pid <= 0 || credentials->pid == ::getpid() || credentials->uid != ::getuid()
        || !processRunsThisProgram(credentials->pid))
        return std::nullopt;
    const std::optional<unsigned long long> started = startTimeOf(credentials->pid);
    if (!started)
        return std::nullopt;
    return LocalPeerProcess { credentials->pid, *started };
}

std::optional<LocalPeerProcess> LocalPeerProcess::recorded(pid_t pid, unsigned long long startTime)
{
    if (pid <= 0 || pid == ::getpid() || startTimeOf(pid) != startTime)
        return std::nullopt;
    // The owner of a process's folder is the user it runs as.
    struct stat process {};
    if (::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &process) != 0 || process.st_uid != ::geteuid())
        return std::nullopt;
    // A record may name any process of the user (edited by hand or by a tool): only a copy of
    // this program is ever asked to quit or ended.
    if (!processRunsThisProgram(pid))
        return std::nullopt;
    // Checked again: the number may have been given to another process meanwhile.
    if (startTimeOf(pid) != startTime)
        return std::nullopt;
    return LocalPeerProcess { pid, startTime };
}

namespace {

// Where the process's executable lies, without the mark the system adds once that file was
// replaced ("/path/kestovan (deleted)"); empty when it cannot be read.
QByteArray executablePathOf(const QByteArray& link)
{
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), path.data(), size_t(path.size()));
    if (length <= 0 || length >= path.size())
        return {};
    path.truncate(length);
    constexpr QByteArrayView replaced = " (deleted)";
    if (path.endsWith(replaced))
        path.chop(replaced.size());
    return path;
}

}

bool LocalPeerProcess::processRunsThisProgram(pid_t pid)
{
    if (pid <= 0)
        return false;
    if (pid == ::getpid())
        return true;
    const QByteArray theirs = "/proc/" + QByteArray::number(pid) + "/exe";
    struct stat their {}, own {};
    if (::stat(theirs.constData(), &their) == 0 && ::stat("/proc/self/exe", &own) == 0 && their.st_dev == own.st_dev
        && their.st_ino == own.st_ino)
        return true;
    const QByteArray path = executablePathOf(theirs);
    return !path.isEmpty() && path == executablePathOf("/proc/self/exe");
}

std::optional<pid_t> LocalPeerProcess::processOf(qintptr socketDescriptor)
{
    const std::optional<ucred> credentials = peerOf(socketDescriptor);
    if (!credentials || credentials->pid <= 0)
        return std::nullopt;
    return credentials->pid;
}

namespace {

// Whether the account of one open descriptor (/proc/<pid>/fdinfo/<n>) lists an exclusive
// flock held through it: a line "lock:\t1: FLOCK  ADVISORY  WRITE <pid> <dev>:<inode> 0 EOF".
// Only locks taken through that very descriptor are listed, never one a request still waits for.
bool listsExclusiveFlock(const QByteArray& account)
{
    QFile file(QFile::decodeName(account));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A few short lines, and a line per lock on the file.
    for (const QByteArray& line : file.read(65536).split('\n')) {
        if (!line.startsWith("lock:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.contains("FLOCK") && fields.contains("WRITE"))
            return true;
    }
    return false;
}

}

bool LocalPeerProcess::holdsLockOn(pid_t pid, dev_t device, ino_t inode)
{
    if (pid <= 0)
        return false;
    const QByteArray process = "/proc/" + QByteArray::number(pid);
    DIR* descriptors = ::opendir((process + "/fd").constData());
    if (!descriptors)
        return false;
    bool holds = false;
    while (!holds) {
        const dirent* entry = ::readdir(descriptors);
        if (!entry)
            break;
        const QByteArray number(entry->d_name);
        bool isNumber = false;
        number.toInt(&isNumber);
        if (!isNumber)
            continue;
        // The link of an open descriptor leads to its file even once that file is renamed or
        // removed: stat() gives the identity this process's own fstat() gives.
        struct stat opened {};
        if (::stat((process + "/fd/" + number).constData(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != device
            || opened.st_ino != inode)
            continue;
        holds = listsExclusiveFlock(process + "/fdinfo/" + number);
    }
    ::closedir(descriptors);
    return holds;
}

bool LocalPeerProcess::isOfThisUser(qintptr socketDescriptor)
{
    const std::optional<ucred> credentials = peerOf(socketDescriptor);
    return credentials && credentials->uid == ::getuid();
}

bool LocalPeerProcess::runsThisProgram(qintptr socketDescriptor)
{
    const std::optional<ucred> credentials = peerOf(socketDescriptor);
    return credentials && processRunsThisProgram(credentials->pid);
}

namespace {

// The fields of /proc/<pid>/stat after the process's name, the state first; none once the
// process is gone.
std::optional<QList<QByteArray>> statFieldsOf(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.readAll();
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, so the fields
    // are counted from its last parenthesis.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    return stat.mid(nameEnd + 2).split(' ');
}

// Field numbers of proc(5), counted after the name (field 2).
constexpr qsizetype stateAfterName = 3 - 3;
constexpr qsizetype startTimeAfterName = 22 - 3;

}

std::optional<unsigned long long> LocalPeerProcess::startTimeOf(pid_t pid)
{
    const std::optional<QList<QByteArray>> fields = statFieldsOf(pid);
    if (!fields || fields->size() <= startTimeAfterName)
        return std::nullopt;
    bool ok = false;
    const unsigned long long started = fields->at(startTimeAfterName).toULongLong(&ok);
    return ok ? std::optional(started) : std::nullopt;
}

bool LocalPeerProcess::isStopped() const
{
    if (pid <= 0)
        return false;
    const std::optional<QList<QByteArray>> fields = statFieldsOf(pid);
    if (!fields || fields->size() <= startTimeAfterName || fields->at(startTimeAfterName).toULongLong() != startTime)
        return false;
    // "T": stopped by a signal; "t": stopped by a tracer, which SIGCONT does not continue.
    return fields->at(stateAfterName) == "T";
}

bool LocalPeerProcess::wake() const
{
    if (!maySignal())
        return false;
    return ::kill(pid, SIGCONT) == 0;
}

bool LocalPeerProcess::terminate() const
{
    if (!maySignal())
        return false;
    return ::kill(pid, SIGTERM) == 0;
}

bool LocalPeerProcess::endForGood() const
{
    if (!maySignal())
        return false;
    return ::kill(pid, SIGKILL) == 0;
}
