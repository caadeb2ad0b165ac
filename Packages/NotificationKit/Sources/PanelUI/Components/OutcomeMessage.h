#pragma once

#include "NotificationActions/ActionOutcome.h"

#include <QString>

#include <optional>

class PermissionGuide;

// The one-line caption under a card or actions row when an action did not simply succeed.
namespace OutcomeMessage {

struct Content {
    QString text;
    bool showsOpenSettingsLink = false; // the accessibility case offers "Open Settings"
    friend bool operator==(const Content&, const Content&) = default;
};

inline const char* const defaultFailureText = "Couldn't run this action.";

// Nothing for no outcome or `succeeded`. `failureText` is an untranslated English key;
// `usesSystemProtectionOverride` picks the wording of the permission text (newer systems
// call the permission Override System Protections).
std::optional<Content> content(std::optional<ActionOutcome> outcome, const QString& appName,
                               const char* failureText, bool usesSystemProtectionOverride);

// The "Open Settings" link: the guide for the accessibility permission.
void openSettings(PermissionGuide& guide);

}
