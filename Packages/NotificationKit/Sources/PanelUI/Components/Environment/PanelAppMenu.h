#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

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
// The entries as a menu view takes them: one {title, isDivider} map each.
QVariantList forMenu(const std::optional<PanelAppMenu>& appMenu);
// Runs the entry at `index` of entries(); nothing for a divider or an index out of range.
void run(const std::optional<PanelAppMenu>& appMenu, int index);
}
