#pragma once

#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationItem.h"

#include <QString>

// The text and symbol of an action's button: the apps' raw titles and identifiers mapped to
// a small fixed vocabulary of short titles and matching symbols.
namespace ActionTitle {
// A title from the fixed vocabulary is translated; any other title is shown as it is.
QString display(const NotificationAction& action);
// A symbol name ("checkmark", "arrow.up.right", ...).
QString symbol(const NotificationAction& action);
}

// The layout rules the card applies to an item's own actions.
namespace NotificationActionsRowRules {
// At least one action, and every action opens a link: the row is centred across the bar.
bool centersButtons(const NotificationItem& item);
// At least one action, and every action is the app's untitled default ("ACTION").
bool isOnlyShowButton(const NotificationItem& item);
// Destructive actions are drawn in the destructive style, unless they only mark as read.
bool usesDestructiveStyle(const NotificationAction& action);
// Destructive buttons give up width first.
inline int layoutPriority(const NotificationAction& action) { return usesDestructiveStyle(action) ? 0 : 1; }
}
