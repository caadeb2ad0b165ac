/*
 * Fills in the card settings for each kind of host, starting from the struct's defaults and
 * changing only what differs. The design mode decides card-shaped outlines for all three hosts,
 * but plain cards only for the floating panel.
 */
#include "PanelUI/Components/Environment/PanelEnvironment.h"

PanelEnvironment PanelEnvironment::docked(NotificationDesignMode mode, std::optional<PanelAppMenu> appMenu)
{
    PanelEnvironment environment;
    environment.showsCenteredCalendarJoin = true;
    environment.usesCardShapedOutlines = NotificationDesignModes::usesCardShape(mode);
    environment.darkCardBorderOpacity = 0.04;
    environment.panelAppMenu = std::move(appMenu);
    return environment;
}

PanelEnvironment PanelEnvironment::floating(NotificationDesignMode mode, std::optional<PanelAppMenu> appMenu)
{
    PanelEnvironment environment;
    environment.usesFloatingCardChrome = true;
    environment.showsCenteredCalendarJoin = true;
    environment.usesCardShapedOutlines = NotificationDesignModes::usesCardShape(mode);
    environment.darkCardBorderOpacity = 0.07;
    // With this set, CardStyle::border picks the gradient edge in the dark scheme before it looks
    // at the opacity above.
    environment.usesPlainFloatingCards = mode == NotificationDesignMode::floatingPlain;
    environment.panelAppMenu = std::move(appMenu);
    return environment;
}

// The border opacity stays 0 and plain cards stay off whatever the mode, so CardStyle::border
// gives no line in the dark scheme.
PanelEnvironment PanelEnvironment::banner(NotificationDesignMode mode)
{
    PanelEnvironment environment;
    environment.usesFloatingCardChrome = true;
    environment.showsCenteredCalendarJoin = true;
    environment.expandsCalendarNotesInPlace = true;
    environment.usesCardShapedOutlines = NotificationDesignModes::usesCardShape(mode);
    return environment;
}
