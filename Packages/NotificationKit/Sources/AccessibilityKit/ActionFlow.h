#pragma once

#include "AccessibilityKit/AXElement.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationItem.h"

#include <QCoro/QCoroTask>

#include <optional>

// Presses one of a notification's own actions on the system's notification: on its banner
// while it is still on screen, else in the open panel (as a named action, or through the
// notification's menu).
namespace ActionFlow {

// Panel path: locates the item's banner and presses the action there.
QCoro::Task<bool> perform(NotificationAction action, NotificationItem item, NotificationCenterUI nc);
// Banner path: only the named actions of the item's incoming banner; never waits.
bool performOnIncomingBanner(const NotificationAction& action, const NotificationItem& item, const NotificationCenterUI& nc);
// The item's banner among those on screen; nothing while the panel is open.
std::optional<AXElement> incomingBanner(const NotificationItem& item, const NotificationCenterUI& nc);

// The named action whose label equals the action's title or identifier (any case), else the
// first whose label contains one of them; performs it. A chosen action that fails ends it.
bool pressNamedAction(const NotificationAction& action, const AXElement& element);
// A button, menu button or menu item whose title or description mentions the action.
bool isButton(const AXElement& element, const NotificationAction& action);
bool mentions(const QString& text, const NotificationAction& action);

// A banner, an alert or a stack of either: what incoming notifications are.
bool isIncoming(const AXElement& element);

}
