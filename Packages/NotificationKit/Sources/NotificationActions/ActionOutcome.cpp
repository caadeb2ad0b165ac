/*
 * Converts action outcomes to their text names and back, through one table.
 */
#include "NotificationActions/ActionOutcome.h"

#include <array>

namespace {
// Entries stand in enum order because the index is the enum value: `openedApp` is 1.
constexpr std::array names = {"succeeded", "openedApp", "needsAccessibilityPermission", "failed", "notificationCenterUnreachable"};
}

QString actionOutcomeName(ActionOutcome outcome)
{
    return QLatin1String(names[size_t(outcome)]);
}

std::optional<ActionOutcome> actionOutcomeFromName(const QString& name)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return ActionOutcome(i);
    }
    return std::nullopt;
}
