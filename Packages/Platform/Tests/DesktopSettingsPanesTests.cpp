#include "Workspace/DesktopSettingsPanes.h"
#include "Workspace/Workspace.h"

#include <gtest/gtest.h>

using DesktopSettingsPanes::Command;
using DesktopSettingsPanes::Desktop;
using DesktopSettingsPanes::Environment;

namespace {

QUrl settingsLink(const char* pane)
{
    return QUrl(QString::fromLatin1("x-apple.systempreferences:") + QLatin1String(pane));
}

const Environment gnome { Desktop::gnome, "/usr/bin/gnome-control-center", {}, false };
const Environment kde { Desktop::kde, {}, "/usr/bin/systemsettings", false };
const Environment handlerOnly { Desktop::other, {}, {}, true };
const Environment kdeWithHandler { Desktop::kde, {}, "/usr/bin/systemsettings", true };
const Environment bare { Desktop::other, "/usr/bin/gnome-control-center", "/usr/bin/systemsettings", false };

}

// Each pane the program links to, on each desktop: the desktop's own panel where it has one,
// the settings handler's page where one is registered, nothing otherwise.
TEST(DesktopSettingsPanes, EachPaneOpensTheDesktopsOwnPanel)
{
    const struct {
        const char* link;
        Environment environment;
        std::optional<Command> command;
    } cases[] = {
        { "com.apple.preference.security?Privacy_Bluetooth", gnome, Command { "/usr/bin/gnome-control-center", { "bluetooth" }, {} } },
        { "com.apple.BluetoothSettings", kde, Command { "/usr/bin/systemsettings", { "kcm_bluetooth" }, {} } },
        { "com.apple.preference.security?Privacy_LocationServices", gnome, Command { "/usr/bin/gnome-control-center", { "location" }, {} } },
        { "com.apple.preference.security?Privacy_LocationServices", kde, std::nullopt },
        { "com.apple.preference.security?Privacy_LocationServices", kdeWithHandler, Command { {}, {}, QUrl("settings://privacy/location") } },
        { "com.apple.Notifications-Settings.extension?id=com.tinyspeck.slackmacgap", gnome,
          Command { "/usr/bin/gnome-control-center", { "notifications" }, {} } },
        { "com.apple.Notifications-Settings.extension", kde, Command { "/usr/bin/systemsettings", { "kcm_notifications" }, {} } },
        { "com.apple.Trackpad-Settings.extension", gnome, Command { "/usr/bin/gnome-control-center", { "mouse" }, {} } },
        { "com.apple.Trackpad-Settings.extension", kde, Command { "/usr/bin/systemsettings", { "kcm_touchpad" }, {} } },
        { "com.apple.Trackpad-Settings.extension", handlerOnly, Command { {}, {}, QUrl("settings://input/pointing/touch") } },
        { "com.apple.preference.security?Privacy_Microphone", kde, Command { "/usr/bin/systemsettings", { "kcm_pulseaudio" }, {} } },
        { "com.apple.Displays-Settings.extension", gnome, Command { "/usr/bin/gnome-control-center", { "display" }, {} } },
        // The programs are there, but neither desktop runs and no handler is registered.
        { "com.apple.preference.security?Privacy_Bluetooth", bare, std::nullopt },
        // Panes without a counterpart on these desktops.
        { "com.apple.preference.security?Privacy_AllFiles", gnome, std::nullopt },
        { "com.apple.preference.security?Privacy_Accessibility", kdeWithHandler, std::nullopt },
        { "com.apple.preference.security?Privacy_Calendars", gnome, std::nullopt },
        { "com.apple.LoginItems-Settings.extension", handlerOnly, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopSettingsPanes::command(settingsLink(c.link), c.environment), c.command) << c.link;
    EXPECT_EQ(DesktopSettingsPanes::command(QUrl("https://example.com"), gnome), std::nullopt);
}

TEST(DesktopSettingsPanes, TheDesktopComesFromItsNameList)
{
    EXPECT_EQ(DesktopSettingsPanes::desktop("ubuntu:GNOME"), Desktop::gnome);
    EXPECT_EQ(DesktopSettingsPanes::desktop("KDE"), Desktop::kde);
    EXPECT_EQ(DesktopSettingsPanes::desktop("XFCE"), Desktop::other);
    EXPECT_EQ(DesktopSettingsPanes::desktop(""), Desktop::other);
}

// The workspace launches the panel through its settings launcher; where nothing can open
// the pane it says so and launches nothing.
TEST(DesktopSettingsPanes, TheWorkspaceLaunchesThePanel)
{
    Workspace& workspace = Workspace::shared();
    QList<Command> launched;
    bool launchSucceeds = true;
    workspace.setSettingsLauncher([&](const Command& command) {
        launched.append(command);
        return launchSucceeds;
    });
    QList<QUrl> offered;
    workspace.setURLOpener([&](const QUrl& url) {
        offered.append(url);
        return true;
    });
    const QUrl bluetooth = settingsLink("com.apple.preference.security?Privacy_Bluetooth");

    workspace.setSettingsEnvironment(gnome);
    EXPECT_TRUE(workspace.canOpenSettings(bluetooth));
    EXPECT_TRUE(workspace.openURL(bluetooth));
    launchSucceeds = false;
    EXPECT_FALSE(workspace.openURL(bluetooth)) << "the panel did not start";
    EXPECT_EQ(launched, QList<Command>({ Command { "/usr/bin/gnome-control-center", { "bluetooth" }, {} },
                                         Command { "/usr/bin/gnome-control-center", { "bluetooth" }, {} } }));

    // The handler's page goes through the link opener.
    workspace.setSettingsEnvironment(handlerOnly);
    EXPECT_TRUE(workspace.openURL(bluetooth));
    EXPECT_EQ(offered, QList<QUrl>({ QUrl("settings://network/bluetooth") }));

    // Nothing to open with: not handed on, and the views can tell beforehand.
    workspace.setSettingsEnvironment(Environment {});
    EXPECT_FALSE(workspace.canOpenSettings(bluetooth));
    EXPECT_FALSE(workspace.openURL(bluetooth));
    EXPECT_EQ(launched.size(), 2);
    EXPECT_EQ(offered.size(), 1);

    workspace.setSettingsLauncher({});
    workspace.setURLOpener({});
    workspace.setSettingsEnvironment(std::nullopt);
    workspace.clearOpenedURLs();
}
