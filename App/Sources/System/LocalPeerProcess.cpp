#include "System/LocalPeerProcess.h"

#include <QByteArray>
#include <QFile>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

std::optional<LocalPeerProcess> LocalPeerProcess::ofSocket(qintptr socketDescriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0 || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    if (credentials.pid <= 0 || credentials.pid == ::getpid() || credentials.uid != ::getuid())
        return std::nullopt;
    const std::optional<unsigned long long> started = startTimeOf(credentials.pid);
    if (!started)
        return std::nullopt;
    return LocalPeerProcess { credentials.pid, *started };
}

std::optional<unsigned long long> LocalPeerProcess::startTimeOf(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.readAll();
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, so the fields
    // are counted from its last parenthesis; the start time is the 22nd field.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    constexpr qsizetype startTimeAfterName = 22 - 3;
    if (fields.size() <= startTimeAfterName)
        return std::nullopt;
    bool ok = false;
    const unsigned long long started = fields[startTimeAfterName].toULongLong(&ok);
    return ok ? std::optional(started) : std::nullopt;
}

bool LocalPeerProcess::endForGood() const
{
    if (pid <= 0 || isGone())
        return false;
    return ::kill(pid, SIGKILL) == 0;
}
