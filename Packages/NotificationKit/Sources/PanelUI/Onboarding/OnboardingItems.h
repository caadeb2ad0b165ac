#pragma once

#include "AccessibilityKit/AccessibilityPermission.h"
#include "CalendarStore/CalendarStoreTypes.h"
#include "NotificationActions/MessagesAppleScript.h"
#include "PanelUI/Onboarding/WidgetsPanelPermissions.h"
#include "Permissions/Permissions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The setup items, in sidebar order.
enum class OnboardingItemID {
    fullDiskAccess,
    accessibility,
    trackpadGesture,
    automation,
    microphone,
    speechRecognition,
    apps,
    widgetsPanelCalendar,
    widgetsPanelBluetooth,
};

enum class OnboardingImportance { necessary, recommended, optional };
enum class OnboardingPermissionStatus { notDetermined, granted, denied };
// Where a permission is changed in System Settings.
enum class OnboardingPermissionType { fullDiskAccess, accessibility, trackpadGesture, automation, microphone, speechRecognition, calendar, bluetooth };

// One setup item with its texts (translated when made).
struct OnboardingPermissionItem {
    OnboardingItemID id = OnboardingItemID::fullDiskAccess;
    QString icon;
    QString title;
    QString whyTitle;
    QString whyBody;
    QString howTitle;
    QString howBody;
    QString settingsPath;
    QStringList relatedAppBundleIDs;
    friend bool operator==(const OnboardingPermissionItem&, const OnboardingPermissionItem&) = default;
};

namespace OnboardingItems {

QString rawValue(OnboardingItemID id);
std::optional<OnboardingItemID> fromRawValue(const QString& raw);
OnboardingImportance importance(OnboardingItemID id);
// The type opened for a denied item; none for the Apps item.
std::optional<OnboardingPermissionType> permissionType(OnboardingItemID id);
bool isWidgetsItem(OnboardingItemID id);

// The six base items (texts chosen by the system-protection names), the Apps item and the
// two widgets items.
QList<OnboardingPermissionItem> baseItems(bool usesSystemProtectionOverride);
OnboardingPermissionItem appsItem();
QList<OnboardingPermissionItem> widgetsPanelItems();
// The base items, the Apps item when a connector app is installed, the widgets items.
QList<OnboardingPermissionItem> catalog(bool includesApps, bool usesSystemProtectionOverride);

// How each system answer reads as an item status.
OnboardingPermissionStatus fromFullDiskAccess(bool granted);
OnboardingPermissionStatus fromAccessibility(AccessibilityPermission::State state);
OnboardingPermissionStatus fromSystemGesture(bool systemGestureOn);
OnboardingPermissionStatus fromPermission(PermissionStatus status);
// None for `unknown`: the stored status stays.
std::optional<OnboardingPermissionStatus> fromAutomation(MessagesAppleScript::AutomationStatus status);
OnboardingPermissionStatus fromCalendar(CalendarAuthorization authorization);
OnboardingPermissionStatus fromWidgetsStatus(WidgetsPanelPermissions::Status status);

// The settings link of a type; the general Privacy & Security pane for none.
QString settingsLink(std::optional<OnboardingPermissionType> type);

}

// What the detail column shows for an item in a status.
namespace OnboardingDetail {

// The colour a text or badge takes, as a setup palette field.
enum class Tint { textPrimary, textSecondary, accent, success, error };

QString sectionCaption(OnboardingItemID id);
QString importanceLabel(OnboardingImportance importance);
Tint importanceTint(OnboardingImportance importance, OnboardingPermissionStatus status);
Tint statusTint(OnboardingPermissionStatus status);
// `connectedAppNames`: the installed connectors that are connected, for the Apps item.
QString statusLabel(OnboardingItemID id, OnboardingPermissionStatus status, const QStringList& connectedAppNames = {});
// The short word for a status, the same for every item: "Granted", "Access denied", "Not enabled yet".
QString statusWord(OnboardingPermissionStatus status);
QString primaryActionLabel(OnboardingItemID id, OnboardingPermissionStatus status);

struct HeaderAction {
    enum class Style { allow, destructive };
    bool shown = false;
    QString label;
    QString symbol; // empty: text only
    Style style = Style::allow;
    friend bool operator==(const HeaderAction&, const HeaderAction&) = default;
};
HeaderAction headerAction(OnboardingItemID id, OnboardingPermissionStatus status);
// The text under the cards of a denied item; empty when none shows.
QString deniedText(OnboardingItemID id, OnboardingPermissionStatus status);

// The setup window's scale of sizes: the larger of width / 980 and height / 700, in 1…1.2.
double textScale(double width, double height);

// "A", "A and B", "A, B and C" in the current locale's standard conjunction list.
QString conjunctionList(const QStringList& names);

}
