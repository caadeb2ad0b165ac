#include "NotificationModels/SystemNotificationBundle.h"

#include "Paths/Paths.h"
#include "PropertyList/PropertyList.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>

namespace {

// The lazily built indexes. One lock guards them: the first caller builds while
// concurrent first callers wait; afterwards reads copy an implicitly shared hash.
struct Indexes {
    // Not recursive: the helpers ending in "Locked" expect the caller to hold it and must not lock
    // it again.
    QMutex mutex;
    // For this and the indexes below, an unset optional means "not built yet". An empty hash is a
    // finished result and is not built again.
    std::optional<QString> directory;
    std::optional<QHash<QString, QString>> pathsByLowercasedID;
    // Derived from the path index, so the two must be dropped together.
    std::optional<QHash<QString, QString>> idsByLowercasedDisplayName;
};

Indexes& indexes()
{
    static Indexes shared;
    return shared;
}

QString directoryLocked(Indexes& state)
{
    // Resolved once, so a later change of the Paths root has no effect here until the reset.
    if (!state.directory)
        state.directory = Paths::system(QStringLiteral("/System/Library/UserNotifications/Bundles"));
    return *state.directory;
}

QHash<QString, QString> pathsLocked(Indexes& state)
{
    if (!state.pathsByLowercasedID) {
        QHash<QString, QString> paths;
        const QDir folder(directoryLocked(state));
        // A missing folder lists nothing, which leaves an empty index. Sorting by name makes the
        // choice between two names that differ only in case repeatable: the first one keeps the
        // id.
        for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            if (!name.endsWith(QStringLiteral(".bundle")))
                continue;
            // "com.apple.Foo.bundle" gives the id "com.apple.foo"; the path below keeps the name
            // as it is on disk.
            const QString id = name.chopped(int(qstrlen(".bundle"))).toLower();
            if (!paths.contains(id))
                paths.insert(id, folder.filePath(name));
        }
        state.pathsByLowercasedID = paths;
    }
    return *state.pathsByLowercasedID;
}

// Hands out a copy so that the lock is released before the caller opens a bundle.
QHash<QString, QString> bundlePaths()
{
    Indexes& state = indexes();
    QMutexLocker lock(&state.mutex);
    return pathsLocked(state);
}

std::optional<QString> textValue(const QVariant& value)
{
    // QVariant::toString would also turn a number or a boolean into text, so the type is checked
    // first.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Every display name a bundle shows, unlocalised first, then each localisation's.
QStringList displayNames(const Bundle& bundle)
{
    const QString key = QStringLiteral("CFBundleDisplayName");
    QStringList names;
    if (const auto name = textValue(bundle.infoDictionary().value(key)))
        names.append(*name);

    if (const auto url = bundle.urlForResource(QStringLiteral("InfoPlist"), QStringLiteral("loctable"))) {
        const auto tables = PropertyList::readDictionaryFile(url->toLocalFile());
        // The table maps each localisation to a dictionary of its own. One entry of another type
        // makes the whole file ignored, not just that entry.
        const bool allTables = tables && std::all_of(tables->cbegin(), tables->cend(), [](const QVariant& table) {
            return table.typeId() == QMetaType::QVariantMap;
        });
        if (allTables) {
            for (const QVariant& table : *tables) {
                if (const auto name = textValue(table.toMap().value(key)))
                    names.append(*name);
            }
        }
    }

    // Bundles may also keep their names in "<lang>.lproj/InfoPlist.strings"; the bundle
    // shows those too, so a banner may carry them.
    for (const QString& localization : bundle.localizations()) {
        const QString path = Paths::join(bundle.resourcesPath(), localization + QStringLiteral(".lproj/InfoPlist.strings"));
        if (const auto strings = PropertyList::readStringTableFile(path); strings && strings->contains(key))
            names.append(strings->value(key));
    }
    return names;
}

QHash<QString, QString> buildDisplayNameIndex(const QHash<QString, QString>& paths)
{
    // Visited in id order so that a name shared by two bundles always goes to the same one.
    QStringList ids = paths.keys();
    ids.sort();
    QHash<QString, QString> index;
    for (const QString& id : ids) {
        const auto bundle = Bundle::open(paths.value(id));
        // A bundle that cannot be opened adds no names, but its id stays in the path index.
        if (!bundle)
            continue;
        for (const QString& name : displayNames(*bundle)) {
            const QString lowercased = name.toLower();
            // A name equal to the id says nothing new, and displayName() reports none for it
            // either. The first taker keeps a name: if "com.a" and "com.b" both show "Reminders",
            // it leads to "com.a".
            if (lowercased.isEmpty() || lowercased == id || index.contains(lowercased))
                continue;
            index.insert(lowercased, id);
        }
    }
    return index;
}

QString trimmedOfSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    // For a text of blanks alone, `start` has already reached `end`, so this gives an empty
    // string.
    return text.mid(start, end - start);
}

QString removingPathExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "AppIcon.icns" becomes "AppIcon". A name without a dot (-1) or with its only dot in front
    // (0) stays whole, so the result is empty only for an empty name.
    return dot > 0 ? name.left(dot) : name;
}

bool precedesByCodePoints(const QUrl& a, const QUrl& b)
{
    // Comparing QStrings goes by UTF-16 units, where surrogate pairs sort before U+E000 to U+FFFF.
    // Decoding first puts U+FFFD before U+1F600, as their code points do.
    const QList<uint> left = QFileInfo(a.toLocalFile()).fileName().toUcs4();
    const QList<uint> right = QFileInfo(b.toLocalFile()).fileName().toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

}

QString SystemNotificationBundle::directory()
{
    Indexes& state = indexes();
    QMutexLocker lock(&state.mutex);
    return directoryLocked(state);
}

std::optional<Bundle> SystemNotificationBundle::bundle(const QString& bundleID)
{
    const QHash<QString, QString> paths = bundlePaths();
    const auto it = paths.constFind(bundleID.toLower());
    if (it == paths.cend())
        return std::nullopt;
    return Bundle::open(it.value());
}

std::optional<QString> SystemNotificationBundle::displayName(const QString& bundleID)
{
    const auto found = bundle(bundleID);
    if (!found)
        return std::nullopt;
    const auto name = textValue(found->localizedInfoValue(QStringLiteral("CFBundleDisplayName")));
    // The comparison ignores case, so "com.apple.Foo" is no name for "com.apple.foo".
    if (!name || name->isEmpty() || name->toLower() == bundleID.toLower())
        return std::nullopt;
    return name;
}

std::optional<QString> SystemNotificationBundle::bundleIDMatchingDisplayName(const QString& name)
{
    const QString wanted = trimmedOfSpacesAndTabs(name).toLower();
    if (wanted.isEmpty())
        return std::nullopt;
    Indexes& state = indexes();
    QMutexLocker lock(&state.mutex);
    // Built with the lock held, so other callers wait while the bundles are opened. It must use
    // pathsLocked(), since bundlePaths() would lock the same mutex again and deadlock.
    if (!state.idsByLowercasedDisplayName)
        state.idsByLowercasedDisplayName = buildDisplayNameIndex(pathsLocked(state));
    const auto it = state.idsByLowercasedDisplayName->constFind(wanted);
    if (it == state.idsByLowercasedDisplayName->cend())
        return std::nullopt;
    return it.value();
}

std::optional<QUrl> SystemNotificationBundle::iconURL(const QString& bundleID)
{
    const auto found = bundle(bundleID);
    if (!found)
        return std::nullopt;
    if (const auto iconFile = textValue(found->localizedInfoValue(QStringLiteral("CFBundleIconFile")))) {
        // The key may hold the name with or without its extension, hence the cut. When no such
        // file is found, the search goes on below.
        if (auto url = found->urlForResource(removingPathExtension(*iconFile), QStringLiteral("icns")))
            return url;
    }
    QList<QUrl> icons = found->urlsForResources(QStringLiteral("icns"));
    if (icons.isEmpty())
        return std::nullopt;
    // Stable, so icons with the same file name in different folders keep the order in which the
    // bundle listed them.
    std::stable_sort(icons.begin(), icons.end(), precedesByCodePoints);
    return icons.first();
}

std::optional<QString> SystemNotificationBundle::assetIconName(const QString& bundleID)
{
    const auto found = bundle(bundleID);
    if (!found)
        return std::nullopt;
    const QVariantMap& info = found->infoDictionary();
    const QVariant center = info.value(QStringLiteral("UNUserNotificationCenter"));
    const QVariant icons = center.toMap().value(QStringLiteral("UNNotificationIcons"));
    // toMap() gives an empty map for a value that is no map, so reading `icons` before this check
    // does no harm.
    if (center.typeId() == QMetaType::QVariantMap && icons.typeId() == QMetaType::QVariantMap) {
        const auto defaultIcon = textValue(icons.toMap().value(QStringLiteral("UNNotificationIconDefault")));
        if (defaultIcon && !defaultIcon->isEmpty())
            return defaultIcon;
    }
    const auto iconName = textValue(info.value(QStringLiteral("CFBundleIconName")));
    // Empty text counts as absent here and above, so an empty default icon still leads to this
    // key.
    if (iconName && !iconName->isEmpty())
        return iconName;
    return std::nullopt;
}

std::optional<QUrl> SystemNotificationBundle::companionApplicationURL(const QString& bundleID)
{
    // The keys must be lower case, because the id is lowered before the lookup.
    static const QHash<QString, QString> companionApplicationPaths {
        { QStringLiteral("com.apple.btmnotificationagent"), QStringLiteral("/System/Applications/System Settings.app") },
        { QStringLiteral("com.apple.screentimenotifications"), QStringLiteral("/System/Library/CoreServices/Screen Time.app") },
        { QStringLiteral("com.apple.screentimeenablednotifications"), QStringLiteral("/System/Library/CoreServices/Screen Time.app") },
        { QStringLiteral("com.apple.screentimesettingsenablednotifications"), QStringLiteral("/System/Library/CoreServices/Screen Time.app") },
    };
    const auto it = companionApplicationPaths.constFind(bundleID.toLower());
    if (it == companionApplicationPaths.cend())
        return std::nullopt;
    // Mapped at each call so the companion follows the current Paths root.
    const QString path = Paths::system(it.value());
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

void SystemNotificationBundle::resetIndexesForTesting()
{
    Indexes& state = indexes();
    QMutexLocker lock(&state.mutex);
    // All three go under one lock; a name index left behind would still lead to ids from the
    // former folder.
    state.directory.reset();
    state.pathsByLowercasedID.reset();
    state.idsByLowercasedDisplayName.reset();
}
