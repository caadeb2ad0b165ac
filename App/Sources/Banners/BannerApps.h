#pragma once

#include "AccessibilityKit/SystemBanner.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which app a caught system banner came from, found from the names its text carries.
namespace BannerApps {

// The text inside the first pair of quotation marks that holds any, trying “…”, „…“, «…»,
// 「…」, "…", ‘…’, ‚…‘ and »…« in this order; trimmed; nothing when none holds text.
std::optional<QString> quotedName(const QString& text);

// Whether a name read from banner text may name "<folder>/<name>.app": banner text comes
// from other apps and the network, so a name that could leave the folder ("/", "..", a
// leading "." or a control character) never becomes a path.
bool isSafeAppName(const QString& name);

// The bundle id of "<folder>/<name>.app" in the first of `folders` where that bundle has
// one; nothing for an unsafe name.
std::optional<QString> installedAppBundleID(const QString& name, const QStringList& folders);

// "/Applications", "/System/Applications" and the home's "Applications", through Paths.
QStringList defaultApplicationFolders();

// The bundle id of the app that posted `banner`: for its app name, then for the name quoted
// in its title, the first of: a feed item of that app name, a running application of that
// name, an installed application of that name, a system notification source of that
// display name. Empty when nothing fits.
QString bundleID(const SystemBanner& banner, const QList<NotificationItem>& feedItems, const QStringList& folders);

}
