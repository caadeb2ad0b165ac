#pragma once

#include "Defaults/FileReplacement.h"

#include <QString>

// Why the login item's entry could not be changed, as the settings tell the user: one short
// sentence, translated. The log keeps the system's own words beside it.
namespace LaunchAtLoginProblem {

// Writing the entry at `path` failed.
QString ofWrite(const QString& path, const FileReplacement::Failure& failure);
// Removing the entry at `path` failed with the error number `error` (EPERM: what is there is
// not a file of the user's).
QString ofRemoval(const QString& path, int error);
// The program cannot name its own executable, so no entry can start it.
QString executableUnknown();
// The step reported no error, yet the entry read afterwards is not in the state asked for.
QString stateNotReached(bool enabled);

}
