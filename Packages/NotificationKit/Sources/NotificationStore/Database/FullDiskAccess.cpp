/*
 * Finds out about access by trying it: lists the group container folder, then opens the fixed
 * candidates one by one, stopping at the first success.
 */
#include "NotificationStore/Database/FullDiskAccess.h"

#include "NotificationStore/Database/NotificationDatabaseLocator.h"

#include "Files/RegularFile.h"
#include "Workspace/Workspace.h"

#include <QDir>
#include <QUrl>

#include <limits>

bool FullDiskAccess::isGranted()
{
    const QDir group(NotificationDatabaseLocator::groupContainerFolder());
    // A folder that exists but lists nothing proves no access, so the candidates still get their
    // turn.
    if (group.exists() && !group.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return true;
    for (const QString& path : NotificationDatabaseLocator::primaryCandidatePaths()) {
        // Opened as a regular file only: a pipe there would block the check for good.
        if (RegularFile::open(path, std::numeric_limits<qint64>::max()).isOpen())
            return true;
    }
    return false;
}

void FullDiskAccess::openSystemSettings()
{
    const QUrl url(QString::fromLatin1(settingsURL), QUrl::StrictMode);
    if (url.isValid())
        Workspace::shared().openURL(url);
}
