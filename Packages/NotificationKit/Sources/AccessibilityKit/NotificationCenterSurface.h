#pragma once

#include <QString>
#include <QStringList>

// What the automation relies on of the system Notification Center and the menu bar: process
// identifiers, roles, subroles, identifiers and action names, compared as exact strings.
namespace NotificationCenterSurface {

inline const QString processBundleID = QStringLiteral("com.apple.notificationcenterui");
inline const QString fallbackProcessName = QStringLiteral("usernoted");

// Identifiers found only inside the open panel.
inline const QString listIdentifier = QStringLiteral("AXNotificationListItems");
inline const QString widgetEditorIdentifier = QStringLiteral("widget-editor-button");

// Roles that can show a notification.
inline const QStringList containerRoles { QStringLiteral("AXGroup"), QStringLiteral("AXCell"), QStringLiteral("AXRow") };
// One notification: a banner or an alert.
inline const QString bannerSubrole = QStringLiteral("AXNotificationCenterBanner");
inline const QString alertSubrole = QStringLiteral("AXNotificationCenterAlert");
inline const QStringList bannerSubroles { bannerSubrole, alertSubrole };
// One app's stack of notifications; banners and alerts stack alike.
inline const QString bannerStackSubrole = QStringLiteral("AXNotificationCenterBannerStack");
inline const QString alertStackSubrole = QStringLiteral("AXNotificationCenterAlertStack");
inline const QStringList stackSubroles { bannerStackSubrole, alertStackSubrole };
inline const QString closeButtonSubrole = QStringLiteral("AXCloseButton");
// Every kind of element that is part of the list of notifications begins with this.
inline const QString notificationKindPrefix = QStringLiteral("AXNotificationCenter");

inline const QString pressAction = QStringLiteral("AXPress");
inline const QString showMenuAction = QStringLiteral("AXShowMenu");
inline const QString removeAction = QStringLiteral("AXRemoveAction");
inline const QString confirmAction = QStringLiteral("AXConfirm");
// A notification's own actions: "Name:<label>", optionally followed by "\nTarget:...".
inline const QString namedActionPrefix = QStringLiteral("Name:");

inline bool isStackSubrole(const QString& subrole) { return stackSubroles.contains(subrole); }
inline bool isBannerSubrole(const QString& subrole) { return bannerSubroles.contains(subrole); }
inline bool isNamedAction(const QString& action) { return action.startsWith(namedActionPrefix); }

// The label of a named action: the text after "Name:", cut before "Target:", trimmed.
inline QString namedActionLabel(const QString& action)
{
    QString label = action.mid(namedActionPrefix.size());
    const qsizetype target = label.indexOf(QStringLiteral("Target:"));
    if (target >= 0)
        label.truncate(target);
    return label.trimmed();
}

}
