#include "System/LocalPeerProcess.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <csignal>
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
    if (!credentials || credentials->pid <= 0 || credentials->pid == ::getpid() || credentials->uid != ::getuid())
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
    // Checked again: the number may have been given to another process meanwhile.
    if (startTimeOf(pid) != startTime)
        return std::nullopt;
    return LocalPeerProcess { pid, startTime };
}

bool LocalPeerProcess::isOfThisUser(qintptr socketDescriptor)
{
    const std::optional<ucred> credentials = peerOf(socketDescriptor);
    return credentials && credentials->uid == ::getuid();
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
    if (pid <= 0 || isGone())
        return false;
    return ::kill(pid, SIGCONT) == 0;
}

bool LocalPeerProcess::terminate() const
{
    if (pid <= 0 || isGone())
        return false;
    return ::kill(pid, SIGTERM) == 0;
}

bool LocalPeerProcess::endForGood() const
{
    if (pid <= 0 || isGone())
        return false;
    return ::kill(pid, SIGKILL) == 0;
}
