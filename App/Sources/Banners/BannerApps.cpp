/*
 * Works out a bundle id from a banner's text by collecting candidate names and looking each one up
 * in the feed, the running applications, the application folders and the system's sources.
 * bundleID() drives this: quotedName() supplies its second candidate, and installedAppBundleID()
 * does the disk lookup, building a path only from a name isSafeAppName() accepts.
 */
#include "Banners/BannerApps.h"

#include "Bundle/Bundle.h"
#include "NotificationModels/SystemNotificationBundle.h"
#include "Paths/Paths.h"
#include "Workspace/Workspace.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <utility>

namespace BannerApps {

std::optional<QString> quotedName(const QString& text)
{
    static const std::array<std::pair<QChar, QChar>, 8> pairs = { {
        { QChar(0x201C), QChar(0x201D) }, // “ ”
        { QChar(0x201E), QChar(0x201C) }, // „ “
        { QChar(0x00AB), QChar(0x00BB) }, // « »
        { QChar(0x300C), QChar(0x300D) }, // 「 」
        { QChar(u'"'), QChar(u'"') },
        { QChar(0x2018), QChar(0x2019) }, // ‘ ’
        { QChar(0x201A), QChar(0x2018) }, // ‚ ‘
        { QChar(0x00BB), QChar(0x00AB) }, // » «
    } };
    // The order of the table decides, not the position in the text: "Mail" followed by “Notes”
    // gives Notes.
    for (const auto& [opening, closing] : pairs) {
        const qsizetype start = text.indexOf(opening);
        if (start < 0)
            continue;
        // Starting one past the opening mark keeps the straight quote, which is its own closing
        // mark, from matching itself.
        const qsizetype end = text.indexOf(closing, start + 1);
        if (end < 0)
            continue;
        // For “ Mail ” the marks are at 0 and 7, so six characters are taken and trimmed to Mail.
        // A blank result moves on to the next kind of mark.
        const QString name = text.mid(start + 1, end - start - 1).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

bool isSafeAppName(const QString& name)
{
    // Two dots in a row are refused anywhere: Notes..2 fails, Notes.2 passes.
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

std::optional<QString> installedAppBundleID(const QString& name, const QStringList& folders)
{
    if (!isSafeAppName(name))
        return std::nullopt;
    for (const QString& folder : folders) {
        const std::optional<Bundle> bundle = Bundle::open(Paths::join(folder, name + QStringLiteral(".app")));
        if (!bundle)
            continue;
        // A bundle without an identifier does not end the search; a later folder may hold one that
        // has it.
        if (std::optional<QString> id = bundle->bundleIdentifier())
            return id;
    }
    return std::nullopt;
}

QStringList defaultApplicationFolders()
{
    return { Paths::system(QStringLiteral("/Applications")), Paths::system(QStringLiteral("/System/Applications")),
             Paths::inHome(QStringLiteral("Applications")) };
}

QString bundleID(const SystemBanner& banner, const QList<NotificationItem>& feedItems, const QStringList& folders)
{
    QStringList names;
    if (!banner.appName.isEmpty())
        names.append(banner.appName);
    if (std::optional<QString> quoted = quotedName(banner.title); quoted && !quoted->isEmpty())
        names.append(*quoted);

    const QList<RunningApplication> running = Workspace::shared().runningApplications();
    // Names form the outer loop, so any match for the banner's app name wins over even a feed
    // match for the quoted name.
    for (const QString& name : names) {
        for (const NotificationItem& item : feedItems)
            if (item.appName() == name)
                return item.appBundleID();
        const auto runningApp = std::find_if(running.begin(), running.end(),
                                             [&](const RunningApplication& app) { return app.localizedName == name; });
        if (runningApp != running.end() && !runningApp->bundleIdentifier.isEmpty())
            return runningApp->bundleIdentifier;
        if (std::optional<QString> installed = installedAppBundleID(name, folders))
            return *installed;
        if (std::optional<QString> system = SystemNotificationBundle::bundleIDMatchingDisplayName(name))
            return *system;
    }
    return QString();
}

}
