#pragma once

#include <functional>
#include <optional>

// The settings window, as the shell uses it (the program's is SettingsWindowHost in Settings/).

// The settings pages in sidebar order.
enum class SettingsPage { general, appearance, notifications, opening, widgetsPanel, apps, permissions, feedback, about };

// Which panel the settings window wants shown beside it.
enum class SettingsCompanionPanel { notifications, widgets };

class SettingsWindowController {
public:
    virtual ~SettingsWindowController() = default;
    // Opens the window at `page` (none keeps the page it shows).
    virtual void show(std::optional<SettingsPage> page) = 0;
    // The selected page (the settings navigation's page).
    virtual SettingsPage page() const = 0;
    virtual void setPage(SettingsPage page) = 0;

    std::function<void(SettingsCompanionPanel)> onShowPanel;
    // The window got the keyboard: what a side panel shows over it (a conversation) goes, so
    // the control with the keyboard is not hidden under it.
    std::function<void()> onTakesKeyboard;
    // The window closed (Escape, Control-W, its close button): the keyboard goes back to the
    // panel it lay over, which no window manager may hand it.
    std::function<void()> onClosed;
};
