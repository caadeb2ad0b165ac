#pragma once

#include <QHash>
#include <QString>

// The display name of an app by bundle id: the installed app's Info.plist, else the system
// notification bundle's name, else the id's last piece. Cached for the resolver's life.
class AppNameResolver {
public:
    QString name(const QString& bundleID);

private:
    QHash<QString, QString> m_cache;
};
