/*
 * Keeps a fixed set of system sources, each with buttons by notification category and a default
 * list. Every source is built on first use and held in a function-local static, and all() gathers
 * copies of them. A caller looks a source up by bundle id with source(), then asks it for the
 * buttons of a category with actions(). The buttons carry a URL that opens a settings pane.
 */
#include "NotificationModels/SystemNotificationSource.h"

#include <array>
#include <utility>

namespace {

const QString settingsScheme = QStringLiteral("x-apple.systempreferences:");

// A built-in button: same id and identifier, never destructive, opens a settings pane.
NotificationAction settingsAction(const QString& id, const QString& title, const QString& pane)
{
    // The pane is appended as it stands: "com.apple.LoginItems-Settings.extension" gives
    // "x-apple.systempreferences:com.apple.LoginItems-Settings.extension".
    return NotificationAction(id, title, id, false, NotificationAction::Route::openURL(QUrl(settingsScheme + pane)));
}

}

// `bundleID` must already be lower case, since source() lowers only the id it is asked for.
SystemNotificationSource::SystemNotificationSource(QString bundleID,
                                                   QHash<QString, QList<NotificationAction>> actionsByCategory,
                                                   QList<NotificationAction> defaultActions)
    : m_bundleID(std::move(bundleID))
    , m_actionsByCategory(std::move(actionsByCategory))
    , m_defaultActions(std::move(defaultActions))
{
}

// Each privacy button has the id "manage-privacy", whatever its anchor; only the URL tells them
// apart.
NotificationAction SystemNotificationSource::privacyLink(const QString& anchor)
{
    return settingsAction(QStringLiteral("manage-privacy"), QStringLiteral("Manage"),
                          QStringLiteral("com.apple.preference.security?") + anchor);
}

const SystemNotificationSource& SystemNotificationSource::softwareUpdate()
{
    // The default list is empty, so a notification of any other category gets no button.
    static const SystemNotificationSource source(
        QStringLiteral("com.apple.softwareupdatenotification"),
        {{QStringLiteral("INSTALL_TONIGHT_OR_REMIND_ME_LATER"),
          {settingsAction(QStringLiteral("open-software-update"), QStringLiteral("Open Software Update"),
                          QStringLiteral("com.apple.Software-Update-Settings.extension"))}}},
        {});
    return source;
}

const SystemNotificationSource& SystemNotificationSource::loginItems()
{
    // With no categories listed, each notification of this source gets the default button.
    static const SystemNotificationSource source(
        QStringLiteral("com.apple.btmnotificationagent"), {},
        {settingsAction(QStringLiteral("open-login-items"), QStringLiteral("Open Login Items"),
                        QStringLiteral("com.apple.LoginItems-Settings.extension"))});
    return source;
}

const SystemNotificationSource& SystemNotificationSource::privacyAndSecurity()
{
    static const SystemNotificationSource source = [] {
        // Permission service -> the anchor of its pane in Privacy & Security.
        static const std::array<std::pair<const char*, const char*>, 6> services = {{
            {"kTCCServiceSystemPolicyAppBundles", "Privacy_AppBundles"},
            {"kTCCServiceSystemPolicyAppData", "Privacy_AppData"},
            {"kTCCServiceSystemPolicyAllFiles", "Privacy_AllFiles"},
            {"kTCCServiceAccessibility", "Privacy_Accessibility"},
            {"kTCCServiceScreenCapture", "Privacy_ScreenCapture"},
            {"kTCCServiceListenEvent", "Privacy_ListenEvent"},
        }};
        QHash<QString, QList<NotificationAction>> byCategory;
        byCategory.reserve(services.size());
        // "kTCCServiceScreenCapture" yields the category
        // "com.apple.tcc.notification.kTCCServiceScreenCapture", whose button opens the anchor
        // "Privacy_ScreenCapture".
        for (const auto& [service, anchor] : services)
            byCategory.insert(QStringLiteral("com.apple.tcc.notification.") + QLatin1String(service),
                              {privacyLink(QLatin1String(anchor))});
        // A service that is not in the table falls back to the general "Privacy" anchor.
        return SystemNotificationSource(QStringLiteral("com.apple.tccd"), byCategory,
                                        {privacyLink(QStringLiteral("Privacy"))});
    }();
    return source;
}

const QList<SystemNotificationSource>& SystemNotificationSource::all()
{
    // source() searches only this list, so a new source must be added here to be found.
    static const QList<SystemNotificationSource> sources = {softwareUpdate(), loginItems(), privacyAndSecurity()};
    return sources;
}

std::optional<SystemNotificationSource> SystemNotificationSource::source(const QString& bundleID)
{
    const QString lowered = bundleID.toLower();
    for (const SystemNotificationSource& source : all())
        if (source.m_bundleID == lowered)
            return source;
    return std::nullopt;
}

QList<NotificationAction> SystemNotificationSource::actions(const std::optional<QString>& category) const
{
    // No category and an unknown one both end at the defaults. A category listed with an empty
    // list would return that empty list instead.
    if (category) {
        const auto it = m_actionsByCategory.constFind(*category);
        if (it != m_actionsByCategory.constEnd())
            return *it;
    }
    return m_defaultActions;
}
