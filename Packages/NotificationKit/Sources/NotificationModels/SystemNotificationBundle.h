#pragma once

#include "Bundle/Bundle.h"

#include <QString>
#include <QUrl>

#include <optional>

// The read-only index of the system's notification bundles
// ("/System/Library/UserNotifications/Bundles", through Paths::system). Each bundle's
// folder is named after the bundle id of the source it stands for. Bundle ids are
// compared lower-cased. The indexes are built once per process on first use.
namespace SystemNotificationBundle {

// The folder of the bundles.
QString directory();

std::optional<Bundle> bundle(const QString& bundleID);

// The localised "CFBundleDisplayName"; nothing when empty or merely the bundle id.
std::optional<QString> displayName(const QString& bundleID);

// The lower-cased bundle id whose display name, in any of its localisations, is `name`
// (ignoring case and surrounding spaces and tabs).
std::optional<QString> bundleIDMatchingDisplayName(const QString& name);

// The ".icns" file named by "CFBundleIconFile", else the first ".icns" by file name.
std::optional<QUrl> iconURL(const QString& bundleID);

// The asset icon: "UNUserNotificationCenter" / "UNNotificationIcons" /
// "UNNotificationIconDefault", else "CFBundleIconName".
std::optional<QString> assetIconName(const QString& bundleID);

// An application whose icon can stand for the source, when it exists.
std::optional<QUrl> companionApplicationURL(const QString& bundleID);

// Forgets the indexes so the next call builds them again from the current Paths root.
// For tests, which point Paths at a fresh folder each time.
void resetIndexesForTesting();

}
