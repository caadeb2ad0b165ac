#include "NotificationFeed/Stores/JsonStoreFile.h"

#include "Defaults/FileReplacement.h"
#include "Files/RegularFile.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

JsonStoreFile::JsonStoreFile(QString path, const QLoggingCategory& log)
    : m_path(std::move(path))
    , m_log(log)
{
}

QJsonObject JsonStoreFile::load()
{
    // A pipe, a folder or a device in the file's place is set aside as a damaged file is,
    // without opening it: reading a pipe would hold the start for good. Nothing is read
    // through a link (the write sets it aside), at the name or among the folders above.
    // Another user's file is not the store's: left as it is (the write fails), nothing taken.
    const RegularFile file = RegularFile::openAsWritten(m_path, RegularFile::storeMaximumSize, PrivateFiles::LinkInPlace::setAside);
    if (file.outcome() == RegularFile::Outcome::missing || file.outcome() == RegularFile::Outcome::notOwn)
        return {};
    const std::optional<QByteArray> bytes = file.readAll();
    if (!bytes) {
        moveAside(file.problem());
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        moveAside(error.errorString());
        return {};
    }
    if (!document.isObject()) {
        moveAside(QStringLiteral("the top level is not an object"));
        return {};
    }
    return document.object();
}

void JsonStoreFile::moveAside(const QString& reason)
{
    // Renamed in the folder it was read from, as the write would reach it.
    const PrivateFiles::FilePlace place = PrivateFiles::placeOf(m_path, PrivateFiles::LinkInPlace::setAside, PrivateFiles::FolderWalk::lookOnly);
    const QByteArray aside = place.folder.error == 0 ? PrivateFiles::setAsideAt(place.folder.descriptor.get(), place.name, m_path) : QByteArray();
    if (!aside.isEmpty()) {
        qCWarning(m_log).noquote() << QStringLiteral("could not read %1 (%2); kept it as %3")
                                          .arg(QFileInfo(m_path).fileName(), reason, QFile::decodeName(aside));
        return;
    }
    m_writeBlocked = true;
    qCCritical(m_log).noquote() << QStringLiteral("could not read %1 (%2) nor move it aside; it will not be overwritten")
                                       .arg(QFileInfo(m_path).fileName(), reason);
}

bool JsonStoreFile::keepOriginalIfNeeded()
{
    if (!m_keepOriginal)
        return true;
    if (!QFileInfo::exists(m_path)) {
        m_keepOriginal = false;
        return true;
    }
    const QString copy = Paths::unusedAsidePath(m_path, QStringLiteral("unreadable"));
    // The copy holds what the original holds: as private as every file of the store. Only a
    // regular file is read: a device swapped in since the load would never end.
    const std::optional<QByteArray> original = RegularFile::readAllAsWritten(m_path, RegularFile::storeMaximumSize, PrivateFiles::LinkInPlace::setAside);
    if (!original || FileReplacement::replacePrivate(copy, *original)) {
        qCCritical(m_log).noquote() << QStringLiteral("could not keep a copy of %1, whose unreadable entries the next save would drop; not saving")
                                           .arg(QFileInfo(m_path).fileName());
        return false;
    }
    m_keepOriginal = false;
    qCWarning(m_log).noquote() << QStringLiteral("saving %1 without its unreadable entries; kept the original as %2")
                                      .arg(QFileInfo(m_path).fileName(), QFileInfo(copy).fileName());
    return true;
}

std::optional<QString> JsonStoreFile::write(const QByteArray& json)
{
    if (m_writeBlocked)
        return remembered(QStringLiteral("an unreadable file is in the way"));
    if (!keepOriginalIfNeeded())
        return remembered(QStringLiteral("the original could not be kept"));
    // The stores hold what the user received and wrote: 0600, in folders made 0700. Replaced
    // whole, and during the program's end without waiting for a slow disk's sync.
    if (const FileReplacement::Failure failure = FileReplacement::replacePrivate(m_path, json))
        return remembered(FileReplacement::describe(failure));
    return remembered(std::nullopt);
}

std::optional<QString> JsonStoreFile::remembered(std::optional<QString> failure)
{
    const QMutexLocker lock(&m_failureLock);
    m_lastWriteFailure = failure;
    return failure;
}

std::optional<QString> JsonStoreFile::lastWriteFailure() const
{
    const QMutexLocker lock(&m_failureLock);
    return m_lastWriteFailure;
}

void JsonStoreFile::remove()
{
    if (m_writeBlocked || !keepOriginalIfNeeded())
        return;
    // Only the store's own file: never what a link points at, nor another user's file.
    PrivateFiles::removeOwnFile(m_path);
    // Nothing of the store is left for the file to hold.
    remembered(std::nullopt);
}
