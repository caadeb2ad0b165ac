#pragma once

#include "Defaults/FileReplacement.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cerrno>
#include <functional>

// A file writer over a disk a test can fill: files are replaced as the program replaces them
// until `full` is set; from then on every write is refused as a full disk refuses it (ENOSPC),
// and counted in `refused`. The writer it hands out refers to it, so it must outlive its users.
class FullDiskWriter {
public:
    std::function<FileReplacement::Failure(const QString& path, const QByteArray& bytes)> writer()
    {
        return [this](const QString& path, const QByteArray& bytes) {
            if (!full)
                return FileReplacement::replace(path, bytes);
            ++refused;
            return FileReplacement::Failure{ ENOSPC };
        };
    }

    std::atomic<bool> full = false;
    std::atomic<int> refused = 0;
};
