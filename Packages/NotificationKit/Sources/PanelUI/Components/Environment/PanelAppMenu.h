#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The application's commands that a panel host offers its cards (settings, setup, quit,
// hiding the panel). Copies share the callbacks.
struct PanelAppMenu {
    using Command = std::function<void()>;

    // Without `openAppsSettings`, opening the apps page opens the settings window.
    PanelAppMenu(Command openSettings, Command openSetup, Command quit, Command closePanel,
                 std::optional<Command> openAppsSettings = std::nullopt);

    Command openSettings;
    Command openSetup;
    Command quit;
    Command closePanel;
    Command openAppsSettings;
};

// The entries a host's menu adds for its app menu: "Settings…", "Permissions Setup…",
// a divider and "Quit Kestovan"; nothing without a menu.
struct AppMenuItem {
    QString title; // translated; empty for the divider
    PanelAppMenu::Command action;
    bool isDivider() const { return title.isEmpty(); }
};

namespace AppMenuItems {
QList<AppMenuItem> entries(const std::optional<PanelAppMenu>& appMenu);
}
