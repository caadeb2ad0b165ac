#pragma once

#include "PanelUI/Components/Environment/PanelAppMenu.h"
#include "PanelUI/Preferences/NotificationDesignMode.h"

#include <QObject>

#include <optional>

// The values a panel host writes for the cards it draws, so one card view serves the docked
// panel, the floating panel and the banners. A card outside every host reads the defaults.
struct PanelEnvironment {
    Q_GADGET
    Q_PROPERTY(bool usesFloatingCardChrome MEMBER usesFloatingCardChrome)
    Q_PROPERTY(bool showsCenteredCalendarJoin MEMBER showsCenteredCalendarJoin)
    Q_PROPERTY(bool expandsCalendarNotesInPlace MEMBER expandsCalendarNotesInPlace)
    Q_PROPERTY(bool usesCardShapedOutlines MEMBER usesCardShapedOutlines)
    Q_PROPERTY(double darkCardBorderOpacity MEMBER darkCardBorderOpacity)
    Q_PROPERTY(bool usesPlainFloatingCards MEMBER usesPlainFloatingCards)
    Q_PROPERTY(bool hasAppMenu READ hasAppMenu)

public:
    bool usesFloatingCardChrome = false;
    bool showsCenteredCalendarJoin = false;
    bool expandsCalendarNotesInPlace = false;
    bool usesCardShapedOutlines = false;
    std::optional<PanelAppMenu> panelAppMenu;
    double darkCardBorderOpacity = 0.0;
    bool usesPlainFloatingCards = false;

    bool hasAppMenu() const { return panelAppMenu.has_value(); }

    // The docked panel (panel, panelClassic).
    static PanelEnvironment docked(NotificationDesignMode mode, std::optional<PanelAppMenu> appMenu);
    // The floating panel (floating, floatingPlain).
    static PanelEnvironment floating(NotificationDesignMode mode, std::optional<PanelAppMenu> appMenu);
    // The banner stack: follows the chosen design mode, offers no app menu.
    static PanelEnvironment banner(NotificationDesignMode mode);
};
