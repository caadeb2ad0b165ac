#include "PanelUI/Onboarding/OnboardingItems.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString onboardingText(const char* text)
{
    return QCoreApplication::translate("Onboarding", text);
}

OnboardingPermissionItem makeItem(OnboardingItemID id, const char* icon, const char* title, const char* whyTitle, const char* whyBody,
                                  const char* howTitle, const QString& howBody, const QString& settingsPath, QStringList related = {})
{
    return OnboardingPermissionItem { id,
                                      QString::fromUtf8(icon),
                                      onboardingText(title),
                                      onboardingText(whyTitle),
                                      onboardingText(whyBody),
                                      onboardingText(howTitle),
                                      howBody,
                                      settingsPath,
                                      std::move(related) };
}

}

QString OnboardingItems::rawValue(OnboardingItemID id)
{
    switch (id) {
    case OnboardingItemID::fullDiskAccess: return QStringLiteral("fullDiskAccess");
    case OnboardingItemID::accessibility: return QStringLiteral("accessibility");
    case OnboardingItemID::trackpadGesture: return QStringLiteral("trackpadGesture");
    case OnboardingItemID::automation: return QStringLiteral("automation");
    case OnboardingItemID::microphone: return QStringLiteral("microphone");
    case OnboardingItemID::speechRecognition: return QStringLiteral("speechRecognition");
    case OnboardingItemID::apps: return QStringLiteral("apps");
    case OnboardingItemID::widgetsPanelCalendar: return QStringLiteral("widgetsPanelCalendar");
    case OnboardingItemID::widgetsPanelBluetooth: return QStringLiteral("widgetsPanelBluetooth");
    }
    return {};
}

std::optional<OnboardingItemID> OnboardingItems::fromRawValue(const QString& raw)
{
    for (int index = 0; index <= int(OnboardingItemID::widgetsPanelBluetooth); ++index) {
        if (rawValue(OnboardingItemID(index)) == raw)
            return OnboardingItemID(index);
    }
    return std::nullopt;
}

OnboardingImportance OnboardingItems::importance(OnboardingItemID id)
{
    switch (id) {
    case OnboardingItemID::fullDiskAccess:
    case OnboardingItemID::accessibility:
    case OnboardingItemID::trackpadGesture:
        return OnboardingImportance::necessary;
    case OnboardingItemID::automation:
    case OnboardingItemID::microphone:
    case OnboardingItemID::speechRecognition:
        return OnboardingImportance::recommended;
    case OnboardingItemID::apps:
    case OnboardingItemID::widgetsPanelCalendar:
    case OnboardingItemID::widgetsPanelBluetooth:
        break;
    }
    return OnboardingImportance::optional;
}

std::optional<OnboardingPermissionType> OnboardingItems::permissionType(OnboardingItemID id)
{
    switch (id) {
    case OnboardingItemID::fullDiskAccess: return OnboardingPermissionType::fullDiskAccess;
    case OnboardingItemID::accessibility: return OnboardingPermissionType::accessibility;
    case OnboardingItemID::trackpadGesture: return OnboardingPermissionType::trackpadGesture;
    case OnboardingItemID::automation: return OnboardingPermissionType::automation;
    case OnboardingItemID::microphone: return OnboardingPermissionType::microphone;
    case OnboardingItemID::speechRecognition: return OnboardingPermissionType::speechRecognition;
    case OnboardingItemID::apps: return std::nullopt;
    case OnboardingItemID::widgetsPanelCalendar: return OnboardingPermissionType::calendar;
    case OnboardingItemID::widgetsPanelBluetooth: return OnboardingPermissionType::bluetooth;
    }
    return std::nullopt;
}

bool OnboardingItems::isWidgetsItem(OnboardingItemID id)
{
    return id == OnboardingItemID::widgetsPanelCalendar || id == OnboardingItemID::widgetsPanelBluetooth;
}

QList<OnboardingPermissionItem> OnboardingItems::baseItems(bool usesOverride)
{
    const QString fullDiskHow = usesOverride
        ? onboardingText("Open System Settings → Privacy & Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.")
        : onboardingText("Open System Settings → Privacy & Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.");
    const QString accessibilityHow = usesOverride
        ? onboardingText("Open System Settings → Privacy & Security → System & App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.")
        : onboardingText("Open System Settings → Privacy & Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.");
    const QString accessibilityPath = usesOverride ? onboardingText("System Settings → Privacy & Security → System & App Protection Override")
                                                   : onboardingText("System Settings → Privacy & Security → Accessibility");
    return {
        makeItem(OnboardingItemID::fullDiskAccess, "externaldrive.fill", "Full Disk Access", "Why Kestovan needs this",
                 "Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.",
                 "Where to find it", fullDiskHow, onboardingText("System Settings → Privacy & Security → Full Disk Access"),
                 { QStringLiteral("com.apple.MobileSMS"), QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("com.tinyspeck.slackmacgap"),
                   QStringLiteral("com.apple.mail") }),
        makeItem(OnboardingItemID::accessibility, "accessibility", "Accessibility", "Why Kestovan needs this",
                 "Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.",
                 "Where to find it", accessibilityHow, accessibilityPath),
        makeItem(OnboardingItemID::trackpadGesture, "hand.draw", "Trackpad Gesture", "Why this matters",
                 "Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.",
                 "Where to find it",
                 onboardingText("Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done."),
                 onboardingText("System Settings → Trackpad → More Gestures → Notification Center")),
        makeItem(OnboardingItemID::automation, "message.fill", "Automation", "Why Kestovan needs this",
                 "Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.", "How to enable",
                 onboardingText("Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy & Security → Automation and turn on Messages under Kestovan."),
                 onboardingText("System Settings → Privacy & Security → Automation"), { QStringLiteral("com.apple.MobileSMS") }),
        makeItem(OnboardingItemID::microphone, "mic.fill", "Microphone", "Why Kestovan needs this", "Record voice replies and dictate your answers.",
                 "How to enable",
                 onboardingText("Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan."),
                 onboardingText("System Settings → Privacy & Security → Microphone")),
        makeItem(OnboardingItemID::speechRecognition, "waveform", "Speech Recognition", "Why Kestovan needs this",
                 "Dictate your replies instead of typing them.", "How to enable",
                 onboardingText("Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan."),
                 onboardingText("System Settings → Privacy & Security → Speech Recognition")),
    };
}

OnboardingPermissionItem OnboardingItems::appsItem()
{
    const QString how = onboardingText("1. Click Connect next to an app: your browser opens its sign-in.") + u'\n'
        + onboardingText("2. Pick your account or workspace.") + u'\n' + onboardingText("3. Click Allow, and your browser brings you back here.")
        + u'\n' + u'\n'
        + onboardingText("Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.");
    return makeItem(OnboardingItemID::apps, "square.grid.2x2.fill", "Apps", "What you get",
                    "Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.",
                    "How it works", how, onboardingText("Add or remove accounts later in Kestovan Settings → Apps"));
}

QList<OnboardingPermissionItem> OnboardingItems::widgetsPanelItems()
{
    return {
        makeItem(OnboardingItemID::widgetsPanelCalendar, "calendar", "Calendar", "Why the widgets need this",
                 "Shows your next events in the Calendar widget. Upcoming event alerts use the same access.", "How to enable",
                 onboardingText("Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan."),
                 onboardingText("System Settings → Privacy & Security → Calendars"), { QStringLiteral("com.apple.iCal") }),
        makeItem(OnboardingItemID::widgetsPanelBluetooth, "dot.radiowaves.left.and.right", "Bluetooth", "Why the widgets need this",
                 "Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.",
                 "How to enable",
                 onboardingText("Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan."),
                 onboardingText("System Settings → Privacy & Security → Bluetooth")),
    };
}

QList<OnboardingPermissionItem> OnboardingItems::catalog(bool includesApps, bool usesOverride)
{
    QList<OnboardingPermissionItem> items = baseItems(usesOverride);
    if (includesApps)
        items.append(appsItem());
    items.append(widgetsPanelItems());
    return items;
}

OnboardingPermissionStatus OnboardingItems::fromFullDiskAccess(bool granted)
{
    return granted ? OnboardingPermissionStatus::granted : OnboardingPermissionStatus::notDetermined;
}

OnboardingPermissionStatus OnboardingItems::fromAccessibility(AccessibilityPermission::State state)
{
    switch (state) {
    case AccessibilityPermission::State::granted: return OnboardingPermissionStatus::granted;
    case AccessibilityPermission::State::limitedToChosenApps: return OnboardingPermissionStatus::denied;
    case AccessibilityPermission::State::missing: break;
    }
    return OnboardingPermissionStatus::notDetermined;
}

OnboardingPermissionStatus OnboardingItems::fromSystemGesture(bool systemGestureOn)
{
    return systemGestureOn ? OnboardingPermissionStatus::notDetermined : OnboardingPermissionStatus::granted;
}

OnboardingPermissionStatus OnboardingItems::fromPermission(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::authorized: return OnboardingPermissionStatus::granted;
    case PermissionStatus::restricted:
    case PermissionStatus::denied: return OnboardingPermissionStatus::denied;
    case PermissionStatus::notDetermined: break;
    }
    return OnboardingPermissionStatus::notDetermined;
}

std::optional<OnboardingPermissionStatus> OnboardingItems::fromAutomation(MessagesAppleScript::AutomationStatus status)
{
    switch (status) {
    case MessagesAppleScript::AutomationStatus::granted: return OnboardingPermissionStatus::granted;
    case MessagesAppleScript::AutomationStatus::denied: return OnboardingPermissionStatus::denied;
    case MessagesAppleScript::AutomationStatus::notDetermined: return OnboardingPermissionStatus::notDetermined;
    case MessagesAppleScript::AutomationStatus::unknown: break;
    }
    return std::nullopt;
}

OnboardingPermissionStatus OnboardingItems::fromCalendar(CalendarAuthorization authorization)
{
    return fromWidgetsStatus(WidgetsPanelPermissions::fromCalendar(authorization));
}

OnboardingPermissionStatus OnboardingItems::fromWidgetsStatus(WidgetsPanelPermissions::Status status)
{
    switch (status) {
    case WidgetsPanelPermissions::Status::granted: return OnboardingPermissionStatus::granted;
    case WidgetsPanelPermissions::Status::denied: return OnboardingPermissionStatus::denied;
    case WidgetsPanelPermissions::Status::notDetermined: break;
    }
    return OnboardingPermissionStatus::notDetermined;
}

QString OnboardingItems::settingsLink(std::optional<OnboardingPermissionType> type)
{
    const QString base = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy");
    if (!type)
        return base;
    switch (*type) {
    case OnboardingPermissionType::fullDiskAccess: return base + QStringLiteral("_AllFiles");
    case OnboardingPermissionType::accessibility: return base + QStringLiteral("_Accessibility");
    case OnboardingPermissionType::trackpadGesture: return QStringLiteral("x-apple.systempreferences:com.apple.Trackpad-Settings.extension");
    case OnboardingPermissionType::automation: return base + QStringLiteral("_Automation");
    case OnboardingPermissionType::microphone: return base + QStringLiteral("_Microphone");
    case OnboardingPermissionType::speechRecognition: return base + QStringLiteral("_SpeechRecognition");
    case OnboardingPermissionType::calendar: return WidgetsPanelPermissions::calendarSettingsLink;
    case OnboardingPermissionType::bluetooth: return WidgetsPanelPermissions::bluetoothSettingsLink;
    }
    return base;
}

QString OnboardingDetail::sectionCaption(OnboardingItemID id)
{
    return OnboardingItems::isWidgetsItem(id) ? onboardingText("WIDGETS") : onboardingText("PERMISSIONS");
}

QString OnboardingDetail::importanceLabel(OnboardingImportance importance)
{
    switch (importance) {
    case OnboardingImportance::necessary: return onboardingText("Necessary");
    case OnboardingImportance::recommended: return onboardingText("Recommended");
    case OnboardingImportance::optional: break;
    }
    return onboardingText("Optional");
}

OnboardingDetail::Tint OnboardingDetail::importanceTint(OnboardingImportance importance, OnboardingPermissionStatus status)
{
    if (status == OnboardingPermissionStatus::granted)
        return Tint::success;
    switch (importance) {
    case OnboardingImportance::necessary: return Tint::error;
    case OnboardingImportance::recommended: return Tint::accent;
    case OnboardingImportance::optional: break;
    }
    return Tint::textSecondary;
}

OnboardingDetail::Tint OnboardingDetail::statusTint(OnboardingPermissionStatus status)
{
    switch (status) {
    case OnboardingPermissionStatus::granted: return Tint::success;
    case OnboardingPermissionStatus::denied: return Tint::error;
    case OnboardingPermissionStatus::notDetermined: break;
    }
    return Tint::accent;
}

QString OnboardingDetail::statusLabel(OnboardingItemID id, OnboardingPermissionStatus status, const QStringList& connectedAppNames)
{
    using S = OnboardingPermissionStatus;
    switch (id) {
    case OnboardingItemID::trackpadGesture:
        return status == S::granted ? onboardingText("Apple’s gesture is off") : onboardingText("Apple’s gesture is on");
    case OnboardingItemID::accessibility:
        if (status == S::denied)
            return onboardingText("Limited to chosen apps. Choose Override System Protections instead.");
        break;
    case OnboardingItemID::apps:
        if (status == S::granted)
            return onboardingText("Connected: %1").arg(conjunctionList(connectedAppNames));
        if (status == S::denied)
            return onboardingText("An app signed Kestovan out. Connect it again below.");
        return onboardingText("Optional · No apps connected");
    default:
        break;
    }
    return statusWord(status);
}

QString OnboardingDetail::statusWord(OnboardingPermissionStatus status)
{
    switch (status) {
    case OnboardingPermissionStatus::granted: return onboardingText("Granted");
    case OnboardingPermissionStatus::denied: return onboardingText("Access denied");
    case OnboardingPermissionStatus::notDetermined: break;
    }
    return onboardingText("Not enabled yet");
}

QString OnboardingDetail::primaryActionLabel(OnboardingItemID id, OnboardingPermissionStatus status)
{
    if (id == OnboardingItemID::trackpadGesture)
        return onboardingText("Open Trackpad Settings");
    if (id == OnboardingItemID::fullDiskAccess || id == OnboardingItemID::accessibility || status == OnboardingPermissionStatus::denied)
        return onboardingText("Open System Settings");
    return onboardingText("Grant");
}

OnboardingDetail::HeaderAction OnboardingDetail::headerAction(OnboardingItemID id, OnboardingPermissionStatus status)
{
    if (id == OnboardingItemID::apps)
        return {};
    const bool systemPane = id == OnboardingItemID::fullDiskAccess || id == OnboardingItemID::accessibility || id == OnboardingItemID::trackpadGesture;
    if (status == OnboardingPermissionStatus::granted) {
        if (!systemPane)
            return {};
        return { true, id == OnboardingItemID::trackpadGesture ? onboardingText("Open Trackpad Settings") : onboardingText("Open Settings"), {},
                 HeaderAction::Style::allow };
    }
    return { true, primaryActionLabel(id, status), systemPane ? QStringLiteral("gearshape") : QStringLiteral("hand.raised.fill"),
             status == OnboardingPermissionStatus::denied ? HeaderAction::Style::destructive : HeaderAction::Style::allow };
}

QString OnboardingDetail::deniedText(OnboardingItemID id, OnboardingPermissionStatus status)
{
    if (id == OnboardingItemID::apps || status != OnboardingPermissionStatus::denied)
        return {};
    if (id == OnboardingItemID::accessibility)
        return onboardingText("macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.");
    return onboardingText("This was denied earlier. Turn it on in System Settings to use this feature.");
}

double OnboardingDetail::textScale(double width, double height)
{
    return std::min(std::max({ width / 980.0, height / 700.0, 1.0 }), 1.2);
}

QString OnboardingDetail::conjunctionList(const QStringList& names)
{
    if (names.size() <= 1)
        return names.value(0);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(locale, ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    if (U_FAILURE(status) || !formatter)
        return names.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> items;
    items.reserve(names.size());
    for (const QString& name : names)
        items.emplace_back(reinterpret_cast<const UChar*>(name.utf16()), int32_t(name.size()));
    icu::UnicodeString joined;
    formatter->format(items.data(), int32_t(items.size()), joined, status);
    if (U_FAILURE(status))
        return names.join(QStringLiteral(", "));
    return QString(reinterpret_cast<const QChar*>(joined.getBuffer()), joined.length());
}
