/*
 * Sorts the error number of a failed write into a cause to tell the user, keeping the system's
 * text whatever the number.
 */
#include "Defaults/PreferencesSaveProblem.h"

#include <cerrno>
#include <cstring>

PreferencesSaveProblem PreferencesSaveProblem::fromError(int error, bool existingFileReadOnly)
{
    PreferencesSaveProblem problem;
    problem.systemMessage = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case EROFS:
        problem.cause = Cause::readOnlyDisk;
        break;
    case ENOSPC:
    case EDQUOT:
        problem.cause = Cause::diskFull;
        break;
    case EACCES:
    case EPERM:
        // Both numbers fit either case, so the caller's flag decides between them.
        problem.cause = existingFileReadOnly ? Cause::readOnlyFile : Cause::permissionDenied;
        break;
    default:
        problem.cause = Cause::other;
        break;
    }
    return problem;
}
