/*
 * Builds the menu's entries afresh from the host's callbacks for both display and execution. The
 * view sends back a row index, so forMenu() and run() must share the order given by entries().
 */
#include "PanelUI/Components/Environment/PanelAppMenu.h"

#include <QCoreApplication>
#include <QVariantMap>

// The parameter openSettings has been moved from by the time the fallback is chosen, so the
// fallback copies the member instead. This relies on openAppsSettings being declared after
// openSettings.
PanelAppMenu::PanelAppMenu(Command openSettings, Command openSetup, Command quit, Command closePanel,
                           std::optional<Command> openAppsSettings)
    : openSettings(std::move(openSettings))
    , openSetup(std::move(openSetup))
    , quit(std::move(quit))
    , closePanel(std::move(closePanel))
    , openAppsSettings(openAppsSettings ? std::move(*openAppsSettings) : this->openSettings)
{
}

namespace AppMenuItems {

QList<AppMenuItem> entries(const std::optional<PanelAppMenu>& appMenu)
{
    if (!appMenu)
        return {};
    return {
        {QCoreApplication::translate("AppMenuItems", "Settings\u2026"), appMenu->openSettings},
        {QCoreApplication::translate("AppMenuItems", "Permissions Setup\u2026"), appMenu->openSetup},
        {QString(), {}},
        {QCoreApplication::translate("AppMenuItems", "Quit Kestovan"), appMenu->quit},
    };
}

QVariantList forMenu(const std::optional<PanelAppMenu>& appMenu)
{
    QVariantList listed;
    for (const AppMenuItem& entry : entries(appMenu))
        listed.append(QVariantMap { { QStringLiteral("title"), entry.title }, { QStringLiteral("isDivider"), entry.isDivider() } });
    return listed;
}

void run(const std::optional<PanelAppMenu>& appMenu, int index)
{
    const QList<AppMenuItem> listed = entries(appMenu);
    // Index 2 is the divider and does nothing, while 3 quits; an empty callback is skipped because
    // calling it would throw.
    if (index < 0 || index >= listed.size() || listed[index].isDivider() || !listed[index].action)
        return;
    listed[index].action();
}

}
