#pragma once

#include "PanelUI/Components/Environment/PanelAppMenu.h"
#include "PanelUI/Preferences/NotificationDesignMode.h"
#include "Screens/Screens.h"

#include <QObject>

#include <functional>

// The widgets panel at the left edge, as the shell drives it: its settings, its controller
// and the callbacks the coordinator reports through (WidgetsPanelHost is the program's).
class WidgetsPanelCoordinator : public QObject {
    Q_OBJECT
public:
    static inline const QString hasSeenOnboardingKey = QStringLiteral("widgetsPanel.hasSeenOnboarding");

    // Settings ("widgetsPanel.isEnabled", "…showsEdgeHandle", "…edgeHandlePosition").
    virtual bool isEnabled() const = 0;
    virtual bool showsEdgeHandle() const = 0;
    virtual EdgeHandlePosition edgeHandlePosition() const = 0;
    virtual bool hasSeenOnboarding() const = 0;
    virtual void setHasSeenOnboarding(bool seen) = 0;

    // The panel controller.
    virtual bool isOpen() const = 0;
    virtual bool isWindowVisible() const = 0;
    virtual void prepare(const ScreenInfo& screen) = 0;
    virtual void settle(bool open, double velocity) = 0;
    // Opens the panel as settle(true, 0) does, leaving the keyboard where it is (a panel shown
    // beside the settings as a preview).
    virtual void openWithoutKeyboard() { settle(true, 0); }
    // Gives the open panel the keyboard again: the window that lay over it closed.
    virtual void takeKeyboard() {}
    // The application's commands the panel offers as its app menu (the menu key or Shift+F10
    // with no control of its own taking them).
    virtual void setAppMenu(const PanelAppMenu&) {}
    // Wires the panel's own triggers and starts them.
    virtual void start() = 0;
    // The widget store's quit: screen-time tracking, now-playing and keep-awake end, and what
    // they hold is saved.
    virtual void applicationWillTerminate() = 0;
    // Writes what the widgets still hold unsaved (a note being typed, screen time) into the
    // preferences and files now; stops nothing. Safe to call again, and while the process ends.
    virtual void saveEverything() = 0;

    std::function<void(bool)> onVisibilityChange;
    std::function<void(bool)> onSwipeVisibilityChange;
    // The settings shortcut pressed while the panel has the keyboard.
    std::function<void()> onOpenSettings;

signals:
    // isEnabled, showsEdgeHandle or edgeHandlePosition changed.
    void settingsChanged();

protected:
    using QObject::QObject;
};
