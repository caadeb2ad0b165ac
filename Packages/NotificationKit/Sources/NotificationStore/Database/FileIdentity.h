#pragma once

#include <QString>

#include <optional>

// Which file a path names right now (device and inode): a file renamed over the old one, or
// deleted and created again, has another identity, while a rewrite in place keeps it. An
// open connection keeps its inode alive, so its number cannot be reused while it is held.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;

    // Nothing when there is no file at the path.
    static std::optional<FileIdentity> of(const QString& path);
};
