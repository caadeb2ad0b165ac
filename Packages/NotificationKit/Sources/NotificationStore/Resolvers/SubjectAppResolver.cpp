/*
 * Works out which app a login items notice is about from the names quoted in its body. Each name
 * is looked up among the running apps first, which needs no disk access, then as a bundle in the
 * applications folders. The first name that leads to a bundle id wins, and results are cached by
 * name, misses included.
 */
#include "NotificationStore/Resolvers/SubjectAppResolver.h"

#include "Bundle/Bundle.h"
#include "NotificationModels/SystemNotificationSource.h"
#include "Paths/Paths.h"
#include "Workspace/Workspace.h"

#include <QRegularExpression>

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
}

// Unlike QString::trimmed, this leaves line breaks at the ends in place.
QString trimmedOfSpaces(const QString& text)
{
    const auto isSpace = [](QChar c) { return c.isSpace() && !isLineBreak(c); };
    qsizetype start = 0, end = text.size();
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// The order is the search order: an app in an earlier folder hides one of the same name further
// down.
QStringList applicationDirectories()
{
    return { Paths::system(QStringLiteral("/Applications")), Paths::system(QStringLiteral("/Applications/Utilities")),
             Paths::system(QStringLiteral("/System/Applications")), Paths::inHome(QStringLiteral("Applications")) };
}

}

QStringList SubjectAppResolver::quotedNames(const QString& text)
{
    // Opening and closing marks need not belong to the same pair, so quotes of different languages
    // match. The name itself cannot contain a closing mark.
    static const QRegularExpression pattern(
        QStringLiteral("[\u201C\u201E\u00AB\"\u300C\u2018]([^\u201D\u201C\u00BB\"\u300D\u2019]{1,80})[\u201D\u201C\u00BB\"\u300D\u2019]"));
    QStringList names;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QString name = trimmedOfSpaces(matches.next().captured(1));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool SubjectAppResolver::isSafeAppName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) && !name.startsWith(u'.');
}

std::optional<QString> SubjectAppResolver::runningAppBundleID(const QString& name)
{
    for (const RunningApplication& app : Workspace::shared().runningApplications()) {
        // The first app with this name decides; if it has no bundle id, the other running apps are
        // not tried.
        if (app.localizedName.compare(name, Qt::CaseInsensitive) == 0)
            return app.bundleIdentifier.isEmpty() ? std::nullopt : std::optional(app.bundleIdentifier);
    }
    return std::nullopt;
}

std::optional<QString> SubjectAppResolver::installedAppBundleID(const QString& name)
{
    if (!isSafeAppName(name))
        return std::nullopt;
    for (const QString& folder : applicationDirectories()) {
        // A bundle without an identifier does not end the search; the next folder is tried.
        if (const auto bundle = Bundle::open(Paths::join(folder, name + QStringLiteral(".app")))) {
            if (auto id = bundle->bundleIdentifier())
                return id;
        }
    }
    return std::nullopt;
}

std::optional<QString> SubjectAppResolver::bundleID(const QString& notificationBundleID, const std::optional<QString>& body)
{
    if (!body || notificationBundleID.toLower() != SystemNotificationSource::loginItems().bundleID())
        return std::nullopt;
    for (const QString& name : quotedNames(*body)) {
        auto cached = m_cache.constFind(name);
        if (cached == m_cache.constEnd()) {
            auto found = runningAppBundleID(name);
            if (!found)
                found = installedAppBundleID(name);
            // insert returns an iterator to the new entry, so fresh and cached results are read
            // the same way below.
            cached = m_cache.insert(name, found);
        }
        // A name without an app is skipped, so a later quoted name can still match.
        if (*cached)
            return *cached;
    }
    return std::nullopt;
}
