#include "Services/LaunchAtLogin.h"

#include "Defaults/FileReplacement.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"
#include "Services/DesktopEntry.h"
#include "Services/LaunchAtLoginProblem.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Far more than a desktop entry holds: anything larger is not one.
constexpr qint64 largestEntryRead = 1024 * 1024;

const QLoggingCategory& loginItemLog()
{
    return Log::category(QStringLiteral("App"));
}

}

LaunchAtLogin::LaunchAtLogin(QString executable, QObject* parent) : LaunchAtLogin(std::move(executable), FileReplacement::replace, parent)
{
}

LaunchAtLogin::LaunchAtLogin(QString executable, EntryWrite write, QObject* parent)
    : QObject(parent), m_executable(std::move(executable)), m_write(std::move(write))
{
    if (m_executable.isEmpty() && QCoreApplication::instance())
        m_executable = QCoreApplication::applicationFilePath();
    m_status = readStatus();
}

LaunchAtLogin& LaunchAtLogin::shared()
{
    static LaunchAtLogin launchAtLogin;
    return launchAtLogin;
}

QString LaunchAtLogin::entryPath()
{
    return Paths::inHome(QStringLiteral(".config/autostart/kestovan.desktop"));
}

QString LaunchAtLogin::entryText(const QString& executable)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kestovan\n"
                          "Exec=%1\n"
                          "X-GNOME-Autostart-enabled=true\n"
                          "NoDisplay=true\n")
        .arg(DesktopEntry::quotedExecArgument(executable));
}

LaunchAtLogin::Status LaunchAtLogin::readStatus() const
{
    if (m_executable.isEmpty())
        return Status::notFound;
    // A device or a pipe in the entry's place is never read, nor a link the write would not follow.
    const std::optional<QByteArray> entry = RegularFile::readAllAsWritten(entryPath(), largestEntryRead, PrivateFiles::LinkInPlace::followOwn);
    if (!entry)
        return Status::notRegistered;
    // Enabled when the entry starts this executable and is neither hidden nor switched off.
    const QString text = QString::fromUtf8(*entry);
    bool startsThis = false;
    bool switchedOff = false;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed == QStringLiteral("Exec=") + DesktopEntry::quotedExecArgument(m_executable))
            startsThis = true;
        if (trimmed == QStringLiteral("Hidden=true") || trimmed == QStringLiteral("X-GNOME-Autostart-enabled=false"))
            switchedOff = true;
    }
    return startsThis && !switchedOff ? Status::enabled : Status::notRegistered;
}

bool LaunchAtLogin::setEnabled(bool enabled)
{
    // The entry may have changed since it was read last (the user's own, written or removed
    // meanwhile): what is asked for is the state, not a flip of what was read then.
    refresh();
    if (isEnabled() == enabled) {
        setLastProblem({});
        return true;
    }
    QString logged;
    QString told;
    if (enabled && m_executable.isEmpty()) {
        logged = QStringLiteral("the program's own executable cannot be named");
        told = LaunchAtLoginProblem::executableUnknown();
    } else if (enabled) {
        if (const FileReplacement::Failure failure = m_write(entryPath(), entryText(m_executable).toUtf8())) {
            logged = FileReplacement::describe(failure);
            told = LaunchAtLoginProblem::ofWrite(entryPath(), failure);
        }
    } else {
        const int removed = PrivateFiles::removeOwnFile(entryPath(), PrivateFiles::LinkInPlace::followOwn);
        if (removed != 0 && removed != ENOENT) {
            logged = removed == EPERM ? QStringLiteral("what is there is not a file of this user's")
                                      : QString::fromLocal8Bit(std::strerror(removed));
            told = LaunchAtLoginProblem::ofRemoval(entryPath(), removed);
        }
    }
    refresh();
    if (logged.isEmpty() && isEnabled() != enabled) {
        logged = enabled ? QStringLiteral("the entry written does not start this program") : QStringLiteral("an entry still starts this program");
        told = LaunchAtLoginProblem::stateNotReached(enabled);
    }
    setLastProblem(told);
    if (logged.isEmpty())
        return true;
    qCWarning(loginItemLog).noquote() << QStringLiteral("could not %1 start at login (%2): %3")
                                             .arg(enabled ? QStringLiteral("turn on") : QStringLiteral("turn off"), entryPath(), logged);
    return false;
}

void LaunchAtLogin::setLastProblem(const QString& problem)
{
    if (problem == m_lastProblem)
        return;
    m_lastProblem = problem;
    emit lastProblemChanged();
}

void LaunchAtLogin::refresh()
{
    const Status status = readStatus();
    if (status == m_status)
        return;
    m_status = status;
    // A failure told before does not describe an entry that changed since.
    setLastProblem({});
    emit statusChanged();
}
