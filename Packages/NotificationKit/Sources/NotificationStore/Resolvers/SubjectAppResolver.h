#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The app a system notice talks about ("“Foo” added items that can run in the background"):
// the first quoted name that is a running or installed app. Cached per name.
class SubjectAppResolver {
public:
    std::optional<QString> bundleID(const QString& notificationBundleID, const std::optional<QString>& body);

    // Every quoted name of up to 80 characters, trimmed of spaces, in order.
    static QStringList quotedNames(const QString& text);
    // Whether a quoted name may be joined to an applications folder: notification text must
    // not pick a path ("/", NUL, or a leading "." as in "..").
    static bool isSafeAppName(const QString& name);

    static std::optional<QString> runningAppBundleID(const QString& name);
    static std::optional<QString> installedAppBundleID(const QString& name);

private:
    QHash<QString, std::optional<QString>> m_cache;
};
