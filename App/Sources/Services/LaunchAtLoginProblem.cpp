#include "Services/LaunchAtLoginProblem.h"

#include "Defaults/PreferencesSaveProblem.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at `path` when it is not a file of the user's to replace or remove.
QString loginProblemInPlace(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QCoreApplication::translate("LaunchAtLogin", "Something that is not a file of yours is in its place.");
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("LaunchAtLogin", "A folder is in its place.");
    if (S_ISREG(status.st_mode) && status.st_uid != ::geteuid())
        return QCoreApplication::translate("LaunchAtLogin", "The file there belongs to another user.");
    return QCoreApplication::translate("LaunchAtLogin", "Something that is not a file of yours is in its place.");
}

// The system's words for an error that has none of its own here, as a sentence.
QString loginProblemSystemSentence(const QString& message)
{
    QString sentence = message.trimmed();
    if (sentence.isEmpty())
        return {};
    sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(u'.'))
        sentence += u'.';
    return sentence;
}

QString loginProblemOfError(int error, bool existingFileReadOnly)
{
    switch (error) {
    case ENOTDIR:
        return QCoreApplication::translate("LaunchAtLogin", "A file is in the place of one of its folders.");
    case EISDIR:
        return QCoreApplication::translate("LaunchAtLogin", "A folder is in its place.");
    default:
        break;
    }
    const PreferencesSaveProblem problem = PreferencesSaveProblem::fromError(error, existingFileReadOnly);
    using Cause = PreferencesSaveProblem::Cause;
    switch (problem.cause) {
    case Cause::readOnlyFile:
        return QCoreApplication::translate("LaunchAtLogin", "The file there is read-only.");
    case Cause::readOnlyDisk:
        return QCoreApplication::translate("LaunchAtLogin", "The disk is read-only.");
    case Cause::diskFull:
        return QCoreApplication::translate("LaunchAtLogin", "The disk is full.");
    case Cause::permissionDenied:
        return QCoreApplication::translate("LaunchAtLogin", "Permission was denied.");
    case Cause::none:
    case Cause::unreadableFileKept:
    case Cause::other:
        break;
    }
    return loginProblemSystemSentence(problem.systemMessage);
}

}

QString LaunchAtLoginProblem::ofWrite(const QString& path, const FileReplacement::Failure& failure)
{
    if (failure.notOwnFile)
        return loginProblemInPlace(path);
    return loginProblemOfError(failure.error, failure.existingFileReadOnly);
}

QString LaunchAtLoginProblem::ofRemoval(const QString& path, int error)
{
    // The removal answers EPERM for anything that is not a file of the user's.
    if (error == EPERM)
        return loginProblemInPlace(path);
    return loginProblemOfError(error, false);
}

QString LaunchAtLoginProblem::executableUnknown()
{
    return QCoreApplication::translate("LaunchAtLogin", "Kestovan can't tell where its own program file is.");
}

QString LaunchAtLoginProblem::stateNotReached(bool enabled)
{
    return enabled ? QCoreApplication::translate("LaunchAtLogin", "The entry written there does not start Kestovan.")
                   : QCoreApplication::translate("LaunchAtLogin", "An entry that starts Kestovan is still there.");
}
