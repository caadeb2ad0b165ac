#include "Settings/Gallery/SettingsWindowScenes.h"

#include "CalendarKit/CalendarService.h"
#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "Neighbours/AppActivation.h"
#include "Neighbours/Onboarding.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/UserProfilePicture.h"
#include "Screens/Screens.h"
#include "Services/AppLanguageService.h"
#include "Services/LaunchAtLogin.h"
#include "Settings/LanguageRelaunchPrompt.h"
#include "Settings/SettingsContent.h"
#include "Settings/SettingsModule.h"
#include "Settings/SettingsNavigation.h"
#include "Settings/WidgetsPanelPermissionAccess.h"
#include "Sounds/NotificationSounds.h"
#include "System/AppUpdater.h"
#include "System/UpdateFramework.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"

#include <QCoreApplication>

namespace {

// Nothing to open in a picture.
struct GalleryOnboarding final : OnboardingWindowController {
    void showOnboarding() override {}
    void showWidgetsPanelOnboarding() override {}
    bool widgetsPanelPermissionsUndecided() const override { return false; }
};

// One of each widgets permission state.
struct GalleryWidgetsPermissions final : WidgetsPanelPermissionAccess {
    Status calendar() const override { return Status::notDetermined; }
    Status bluetooth() const override { return Status::granted; }
    Status location() const override { return Status::denied; }
    bool canOpenSettings(const QString&) const override { return true; }
    void requestCalendar(std::function<void(Status)>) override {}
    void requestBluetooth(std::function<void(Status)>) override {}
    void requestLocation(std::function<void(Status)>) override {}
    void openCalendarSettings() override {}
    void openBluetoothSettings() override {}
    void openLocationSettings() override {}
};

// The settings content over the gallery home's preferences, made once.
SettingsContent& galleryContent()
{
    static SettingsContent* content = [] {
        QObject* owner = QCoreApplication::instance();
        auto* navigation = new SettingsNavigation(owner);
        static GalleryOnboarding onboarding;
        static GalleryWidgetsPermissions permissions;
        static AppActivation activation;
        auto* calendar = new CalendarService(CalendarStore::make(), Clock::system(), owner);
        auto* updater = new AppUpdater(std::make_unique<NoUpdateFramework>(UserDefaults::standard()), owner);
        PanelPreferences::shared().setShowsMenuBarIcon(false);
        PanelPreferences::shared().setFilterBarVisibleAppLimit(6);
        PanelPreferences::shared().setShowsEdgeHandle(false);
        SettingsEnvironment environment { PanelPreferences::shared(), AppLanguageService::shared(), LaunchAtLogin::shared(),
                                          *updater, UserProfilePicture::shared(), NotificationSounds::shared(), *calendar,
                                          WidgetsPanelSettings::shared(), permissions, onboarding, *navigation,
                                          Screens::shared(), activation, [] {} };
        environment.loginItemStatus = [] { return LaunchAtLogin::Status::requiresApproval; };
        environment.systemMajorVersion = 26;
        auto* made = new SettingsContent(std::move(environment), nullptr, owner);
        made->applicationBecameActive();
        return made;
    }();
    return *content;
}

QUrl settingsScene(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/Settings/Gallery/%1").arg(QLatin1String(file)));
}

}

void SettingsWindowScenes::add()
{
    for (SettingsPage page : SettingsPages::all()) {
        const QString id = SettingsPages::rawValue(page);
        GalleryScenes::add({ QStringLiteral("settings-") + id,
                             QStringLiteral("the settings window at its %1 page, light and dark").arg(id),
                             settingsScene("SettingsWindowScene.qml"), [page] {
                                 SettingsModule::registerTypes();
                                 SettingsContent& content = galleryContent();
                                 static_cast<SettingsNavigation*>(content.navigation())->setPage(page);
                                 return QVariantMap { { QStringLiteral("content"), QVariant::fromValue(&content) } };
                             } });
    }
    GalleryScenes::add({ QStringLiteral("language-relaunch-prompt"),
                         QStringLiteral("the relaunch prompt after choosing French, light and dark"),
                         settingsScene("LanguageRelaunchPromptScene.qml"), [] {
                             SettingsModule::registerTypes();
                             AppLanguageService& language = AppLanguageService::shared();
                             language.setSelection(AppLanguage::french);
                             auto* prompt = new LanguageRelaunchPrompt(language, QCoreApplication::instance());
                             return QVariantMap { { QStringLiteral("prompt"), QVariant::fromValue(prompt) } };
                         } });
}
