#include "FixtureBuilder/FixtureFiles.h"

#include "Defaults/FileReplacement.h"

#include <stdexcept>

namespace FixtureFiles {

void write(const QString& path, const QByteArray& contents)
{
    // As the program writes its own files: never through a link someone else set, nor over a
    // device or another user's file.
    if (const FileReplacement::Failure failure = FileReplacement::replace(path, contents))
        throw std::runtime_error(("cannot write " + path + ": " + FileReplacement::describe(failure)).toStdString());
}

}
