/*
 * Compares nothing itself: it asks stat(), which follows symbolic links, and turns any failure
 * into an empty result.
 */
#include "NotificationStore/Database/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileIdentity> FileIdentity::of(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity { quint64(status.st_dev), quint64(status.st_ino) };
}
