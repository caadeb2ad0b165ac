#pragma once

#include <QString>

// Whether a title is fit to show: some apps post their bundle id as the title.
namespace NotificationDisplayText {

// Not empty, not the bundle id in any letter case, and not shaped like a bundle id.
bool isUsableTitle(const QString& title, const QString& bundleID);

// Three or more dot-separated ASCII pieces of letters, digits and "-", the first of which
// is "com", "net", "org", "edu" or "io" in any letter case.
bool looksLikeBundleIdentifier(const QString& text);

}
