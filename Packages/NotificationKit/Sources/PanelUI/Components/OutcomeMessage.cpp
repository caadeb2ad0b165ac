#include "PanelUI/Components/OutcomeMessage.h"

#include "PanelUI/Onboarding/PermissionGuide.h"

#include <QCoreApplication>

namespace OutcomeMessage {

std::optional<Content> content(std::optional<ActionOutcome> outcome, const QString& appName,
                               const char* failureText, bool usesSystemProtectionOverride)
{
    if (!outcome || *outcome == ActionOutcome::succeeded)
        return std::nullopt;
    switch (*outcome) {
    case ActionOutcome::openedApp:
        return Content{QCoreApplication::translate("OutcomeMessage", "Opened %1 so you can continue there.").arg(appName), false};
    case ActionOutcome::needsAccessibilityPermission:
        return Content{usesSystemProtectionOverride
                           ? QCoreApplication::translate("OutcomeMessage", "Kestovan needs Override System Protections for this.")
                           : QCoreApplication::translate("OutcomeMessage", "Kestovan needs Accessibility access for this."),
                       true};
    case ActionOutcome::notificationCenterUnreachable:
        return Content{QCoreApplication::translate("OutcomeMessage", "No Notification Center is reachable on this computer."), false};
    default:
        return Content{QCoreApplication::translate("OutcomeMessage", failureText), false};
    }
}

void openSettings(PermissionGuide& guide)
{
    guide.show(PermissionGuide::Kind::controlOtherApps);
}

}
