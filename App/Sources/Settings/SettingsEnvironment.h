#pragma once

#include "Services/LaunchAtLogin.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppActivation;
class AppConnector;
class AppLanguageService;
class AppUpdater;
class CalendarService;
class NotificationSounds;
class OnboardingWindowController;
class PanelPreferences;
class Screens;
class SettingsNavigation;
class UserProfilePicture;
class WidgetsPanelPermissionAccess;
class WidgetsPanelSettings;

// Everything the settings window reads, writes and asks of the rest of the program.
struct SettingsEnvironment {
    PanelPreferences& preferences;
    AppLanguageService& language;
    LaunchAtLogin& launchAtLogin;
    AppUpdater& updater;
    UserProfilePicture& profilePicture;
    NotificationSounds& sounds;
    CalendarService& calendar;
    WidgetsPanelSettings& widgetsPanel;
    WidgetsPanelPermissionAccess& widgetsPermissions;
    OnboardingWindowController& onboarding;
    SettingsNavigation& navigation;
    Screens& screens;
    AppActivation& activation;
    // Opens the widgets panel in its editing state.
    std::function<void()> editWidgets;
    // The login item's status as the system has it now (by default read afresh from the
    // autostart entry).
    std::function<LaunchAtLogin::Status()> loginItemStatus = {};
    // The picture file the user chooses; nothing when they cancel (by default a file dialog).
    std::function<std::optional<QString>()> choosePicture = {};
    // Starts the program anew in the chosen language (by default the language service's relaunch).
    std::function<void()> relaunch = {};
    // The connectable apps in registry order (by default the registry's).
    std::function<QList<AppConnector*>()> connectors = {};
    // Whether the trackpad swipes can work here (by default whether the multitouch library
    // opens): without it their toggles show off and cannot be turned on.
    std::function<bool()> trackpadSwipeAvailable = {};
    // The running system's major version: the Material card needs 26 or later.
    int systemMajorVersion = 0;
};
