#pragma once

#include <QString>

namespace DesktopEntry {

// A path as one argument of a desktop entry's "Exec" value: in double quotes, with the
// characters the format reserves inside quotes escaped, backslashes escaped once more for
// the key file itself, and "%" doubled so it is never read as a field code.
QString quotedExecArgument(const QString& argument);

}
