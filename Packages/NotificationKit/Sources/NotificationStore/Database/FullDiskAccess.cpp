#include "NotificationStore/Database/FullDiskAccess.h"

#include "NotificationStore/Database/NotificationDatabaseLocator.h"

#include "Workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QUrl>

bool FullDiskAccess::isGranted()
{
    const QDir group(NotificationDatabaseLocator::groupContainerFolder());
    if (group.exists() && !group.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return true;
    for (const QString& path : NotificationDatabaseLocator::primaryCandidatePaths()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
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
