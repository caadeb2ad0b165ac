#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// What became of an action on a notification. Failures are outcomes, never exceptions.
enum class ActionOutcome {
    succeeded,
    openedApp,                    // the app was opened instead
    needsAccessibilityPermission,
    failed,
    notificationCenterUnreachable, // no Notification Center runs on this machine

};

// "succeeded", "openedApp", ... (for logs and QML).
QString actionOutcomeName(ActionOutcome outcome);
std::optional<ActionOutcome> actionOutcomeFromName(const QString& name);

Q_DECLARE_METATYPE(ActionOutcome)
