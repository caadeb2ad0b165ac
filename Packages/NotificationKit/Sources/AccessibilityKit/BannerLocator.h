#pragma once

#include "AccessibilityKit/AXElement.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "NotificationModels/NotificationItem.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>

// An app's stacks of notifications (banner stacks and alert stacks alike).
namespace BannerStack {

// Whether the element is a stack: its subrole is a banner stack's or an alert stack's.
bool isStack(const AXElement& element);
// The stacks whose description begins with the app's name (normalised, any letter case), in
// tree order; none for an empty name.
QList<AXElement> stacks(const QString& appName, const NotificationCenterUI& nc);
// Presses the stack (or, when that fails, its first named action) and waits 0.5 s for it to
// open; false at once when neither press works.
QCoro::Task<bool> expand(AXElement stack);
// The press of expand() without the wait.
bool press(const AXElement& stack);

}

// Finds the element that shows a notification item, expanding stacks when it is inside one.
// Of several elements that show it, the one whose lines are the item's own; none when two
// are equally alike, so a look-alike is never taken for it. Notification Center draws its list
// anew when a notification arrives, and every element it showed is gone: when the stack
// pressed for the item went while it opened, the item is looked for again in the list as it
// is now, up to `lookupsWhileRedrawn` looks in all.
namespace BannerLocator {

constexpr int lookupsWhileRedrawn = 5;

QCoro::Task<std::optional<AXElement>> banner(NotificationItem item, NotificationCenterUI nc);
// The element, banner or stack, that shows the item best: in the open panel's list while the
// panel is open (else anywhere), expanding nothing. None when none shows it (`anyShows` then
// false) or when two show it equally well.
std::optional<AXElement> shownElement(const NotificationItem& item, const NotificationCenterUI& nc, bool stacksMatchOnTitle,
                                      bool* anyShows = nullptr);
// After a stack was expanded: the banner beside it (under its parent) that shows the item.
std::optional<AXElement> member(const AXElement& stack, const NotificationItem& item);

}

// The banner inside a stack that an inline reply goes to.
namespace StackExpander {

// Expands the stack and returns the banner in it that shows the item, tested like any banner
// (a stack is picked on its title alone, and "Al" is part of "Alice": the member must show the
// item itself). Nothing when no member does.
QCoro::Task<std::optional<AXElement>> banner(AXElement stack, NotificationItem item, NotificationCenterUI nc);

}
