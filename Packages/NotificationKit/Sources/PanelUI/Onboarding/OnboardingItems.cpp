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
        ? QCoreApplication::translate("Onboarding", "Open System Settings → Privacy & Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.")
        : QCoreApplication::translate("Onboarding", "Open System Settings → Privacy & Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.");
    const QString accessibilityHow = usesOverride
        ? QCoreApplication::translate("Onboarding", "Open System Settings → Privacy & Security → System & App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.")
        : QCoreApplication::translate("Onboarding", "Open System Settings → Privacy & Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.");
    const QString accessibilityPath = usesOverride ? QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → System & App Protection Override")
                                                   : QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Accessibility");
    return {
        makeItem(OnboardingItemID::fullDiskAccess, "externaldrive.fill", QT_TRANSLATE_NOOP("Onboarding", "Full Disk Access"), QT_TRANSLATE_NOOP("Onboarding", "Why Kestovan needs this"),
                 QT_TRANSLATE_NOOP("Onboarding", "Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty."),
                 QT_TRANSLATE_NOOP("Onboarding", "Where to find it"), fullDiskHow, QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Full Disk Access"),
                 { QStringLiteral("com.apple.MobileSMS"), QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("com.tinyspeck.slackmacgap"),
                   QStringLiteral("com.apple.mail") }),
        makeItem(OnboardingItemID::accessibility, "accessibility", QT_TRANSLATE_NOOP("Onboarding", "Accessibility"), QT_TRANSLATE_NOOP("Onboarding", "Why Kestovan needs this"),
                 QT_TRANSLATE_NOOP("Onboarding", "Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way."),
                 QT_TRANSLATE_NOOP("Onboarding", "Where to find it"), accessibilityHow, accessibilityPath),
        makeItem(OnboardingItemID::trackpadGesture, "hand.draw", QT_TRANSLATE_NOOP("Onboarding", "Trackpad Gesture"), QT_TRANSLATE_NOOP("Onboarding", "Why this matters"),
                 QT_TRANSLATE_NOOP("Onboarding", "Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens."),
                 QT_TRANSLATE_NOOP("Onboarding", "Where to find it"),
                 QCoreApplication::translate("Onboarding", "Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done."),
                 QCoreApplication::translate("Onboarding", "System Settings → Trackpad → More Gestures → Notification Center")),
        makeItem(OnboardingItemID::automation, "message.fill", QT_TRANSLATE_NOOP("Onboarding", "Automation"), QT_TRANSLATE_NOOP("Onboarding", "Why Kestovan needs this"),
                 QT_TRANSLATE_NOOP("Onboarding", "Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably."), QT_TRANSLATE_NOOP("Onboarding", "How to enable"),
                 QCoreApplication::translate("Onboarding", "Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy & Security → Automation and turn on Messages under Kestovan."),
                 QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Automation"), { QStringLiteral("com.apple.MobileSMS") }),
        makeItem(OnboardingItemID::microphone, "mic.fill", QT_TRANSLATE_NOOP("Onboarding", "Microphone"), QT_TRANSLATE_NOOP("Onboarding", "Why Kestovan needs this"), QT_TRANSLATE_NOOP("Onboarding", "Record voice replies and dictate your answers."),
                 QT_TRANSLATE_NOOP("Onboarding", "How to enable"),
                 QCoreApplication::translate("Onboarding", "Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan."),
                 QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Microphone")),
        makeItem(OnboardingItemID::speechRecognition, "waveform", QT_TRANSLATE_NOOP("Onboarding", "Speech Recognition"), QT_TRANSLATE_NOOP("Onboarding", "Why Kestovan needs this"),
                 QT_TRANSLATE_NOOP("Onboarding", "Dictate your replies instead of typing them."), QT_TRANSLATE_NOOP("Onboarding", "How to enable"),
                 QCoreApplication::translate("Onboarding", "Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan."),
                 QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Speech Recognition")),
    };
}

OnboardingPermissionItem OnboardingItems::appsItem()
{
    const QString how = QCoreApplication::translate("Onboarding", "1. Click Connect next to an app: your browser opens its sign-in.") + u'\n'
        + QCoreApplication::translate("Onboarding", "2. Pick your account or workspace.") + u'\n' + QCoreApplication::translate("Onboarding", "3. Click Allow, and your browser brings you back here.")
        + u'\n' + u'\n'
        + QCoreApplication::translate("Onboarding", "Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.");
    return makeItem(OnboardingItemID::apps, "square.grid.2x2.fill", QT_TRANSLATE_NOOP("Onboarding", "Apps"), QT_TRANSLATE_NOOP("Onboarding", "What you get"),
                    QT_TRANSLATE_NOOP("Onboarding", "Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac."),
                    QT_TRANSLATE_NOOP("Onboarding", "How it works"), how, QCoreApplication::translate("Onboarding", "Add or remove accounts later in Kestovan Settings → Apps"));
}

QList<OnboardingPermissionItem> OnboardingItems::widgetsPanelItems()
{
    return {
        makeItem(OnboardingItemID::widgetsPanelCalendar, "calendar", QT_TRANSLATE_NOOP("Onboarding", "Calendar"), QT_TRANSLATE_NOOP("Onboarding", "Why the widgets need this"),
                 QT_TRANSLATE_NOOP("Onboarding", "Shows your next events in the Calendar widget. Upcoming event alerts use the same access."), QT_TRANSLATE_NOOP("Onboarding", "How to enable"),
                 QCoreApplication::translate("Onboarding", "Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan."),
                 QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Calendars"), { QStringLiteral("com.apple.iCal") }),
        makeItem(OnboardingItemID::widgetsPanelBluetooth, "dot.radiowaves.left.and.right", QT_TRANSLATE_NOOP("Onboarding", "Bluetooth"), QT_TRANSLATE_NOOP("Onboarding", "Why the widgets need this"),
                 QT_TRANSLATE_NOOP("Onboarding", "Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click."),
                 QT_TRANSLATE_NOOP("Onboarding", "How to enable"),
                 QCoreApplication::translate("Onboarding", "Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan."),
                 QCoreApplication::translate("Onboarding", "System Settings → Privacy & Security → Bluetooth")),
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
    return OnboardingItems::isWidgetsItem(id) ? QCoreApplication::translate("Onboarding", "WIDGETS") : QCoreApplication::translate("Onboarding", "PERMISSIONS");
}

QString OnboardingDetail::importanceLabel(OnboardingImportance importance)
{
    switch (importance) {
    case OnboardingImportance::necessary: return QCoreApplication::translate("Onboarding", "Necessary");
    case OnboardingImportance::recommended: return QCoreApplication::translate("Onboarding", "Recommended");
    case OnboardingImportance::optional: break;
    }
    return QCoreApplication::translate("Onboarding", "Optional");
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
        return status == S::granted ? QCoreApplication::translate("Onboarding", "Apple’s gesture is off") : QCoreApplication::translate("Onboarding", "Apple’s gesture is on");
    case OnboardingItemID::accessibility:
        if (status == S::denied)
            return QCoreApplication::translate("Onboarding", "Limited to chosen apps. Choose Override System Protections instead.");
        break;
    case OnboardingItemID::apps:
        if (status == S::granted)
            return QCoreApplication::translate("Onboarding", "Connected: %1").arg(conjunctionList(connectedAppNames));
        if (status == S::denied)
            return QCoreApplication::translate("Onboarding", "An app signed Kestovan out. Connect it again below.");
        return QCoreApplication::translate("Onboarding", "Optional · No apps connected");
    default:
        break;
    }
    return statusWord(status);
}

QString OnboardingDetail::statusWord(OnboardingPermissionStatus status)
{
    switch (status) {
    case OnboardingPermissionStatus::granted: return QCoreApplication::translate("Onboarding", "Granted");
    case OnboardingPermissionStatus::denied: return QCoreApplication::translate("Onboarding", "Access denied");
    case OnboardingPermissionStatus::notDetermined: break;
    }
    return QCoreApplication::translate("Onboarding", "Not enabled yet");
}

QString OnboardingDetail::primaryActionLabel(OnboardingItemID id, OnboardingPermissionStatus status)
{
    if (id == OnboardingItemID::trackpadGesture)
        return QCoreApplication::translate("Onboarding", "Open Trackpad Settings");
    if (id == OnboardingItemID::fullDiskAccess || id == OnboardingItemID::accessibility || status == OnboardingPermissionStatus::denied)
        return QCoreApplication::translate("Onboarding", "Open System Settings");
    return QCoreApplication::translate("Onboarding", "Grant");
}

OnboardingDetail::HeaderAction OnboardingDetail::headerAction(OnboardingItemID id, OnboardingPermissionStatus status)
{
    if (id == OnboardingItemID::apps)
        return {};
    const bool systemPane = id == OnboardingItemID::fullDiskAccess || id == OnboardingItemID::accessibility || id == OnboardingItemID::trackpadGesture;
    if (status == OnboardingPermissionStatus::granted) {
        if (!systemPane)
            return {};
        return { true, id == OnboardingItemID::trackpadGesture ? QCoreApplication::translate("Onboarding", "Open Trackpad Settings") : QCoreApplication::translate("Onboarding", "Open Settings"), {},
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
        return QCoreApplication::translate("Onboarding", "macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.");
    return QCoreApplication::translate("Onboarding", "This was denied earlier. Turn it on in System Settings to use this feature.");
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
