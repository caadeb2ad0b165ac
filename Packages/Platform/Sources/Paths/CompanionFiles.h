#pragma once

#include "Paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>

// Files that ship with the program and are started or loaded on demand (a helper tool, a
// module): where they are looked for and which one is used.
namespace Paths {

// In order: `fileName` in the program's folder, in each of `bundleFolders` (relative to it),
// then in `buildFolder`, where the build writes it, so test programs and tools elsewhere in
// the build tree find it too. An empty `buildFolder` adds nothing.
inline QStringList companionCandidates(const QString& fileName, const QStringList& bundleFolders, const QString& buildFolder)
{
    QStringList paths;
    if (const QString folder = programFolder(); !folder.isEmpty()) {
        const QDir program(folder);
        paths.append(program.filePath(fileName));
        for (const QString& bundleFolder : bundleFolders)
            paths.append(program.filePath(bundleFolder + QLatin1Char('/') + fileName));
    }
    if (!buildFolder.isEmpty())
        paths.append(QDir(buildFolder).filePath(fileName));
    paths.removeDuplicates();
    return paths;
}

// The first of `paths` that exists.
inline std::optional<QString> firstExisting(const QStringList& paths)
{
    const auto found = std::find_if(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo::exists(path); });
    return found != paths.end() ? std::optional<QString>(*found) : std::nullopt;
}

}
