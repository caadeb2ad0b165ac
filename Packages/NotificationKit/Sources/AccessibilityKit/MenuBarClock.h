#pragma once

#include "AccessibilityKit/AXElement.h"

#include <QList>
#include <QString>

#include <optional>

// Finds the menu-bar clock in the system processes that draw the menu bar.
namespace MenuBarClock {

struct Host {
    QString bundleID;
    bool deepSearch; // also search the whole application element and its windows
};
// "com.apple.MenuBarAgent" (deep), "com.apple.controlcenter", "com.apple.systemuiserver".
const QList<Host>& hosts();

inline const QString clockIdentifier = QStringLiteral("com.apple.menuextra.clock");

// The clock drawn by the first running process with `bundleID`: first by its identifier, then
// by its texts. Searches never leave the host's own elements.
std::optional<AXElement> find(const QString& bundleID, bool deepSearch);
// The first clock of any host, in host order.
std::optional<AXElement> findInAnyHost();
// Title, description or subrole naming a clock ("clock", "uhr", ...), in any letter case, or a
// title or description showing a time of day such as 9:41.
bool looksLikeClock(const AXElement& element);
bool looksLikeClock(const QString& title, const QString& description, const QString& subrole);

}
