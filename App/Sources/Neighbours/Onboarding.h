#pragma once

// The onboarding windows and the permission state they ask about, as the shell uses them
// (the program's are in Onboarding/).
class OnboardingWindowController {
public:
    virtual ~OnboardingWindowController() = default;
    virtual void showOnboarding() = 0;
    // The onboarding opened at its widgets-panel section.
    virtual void showWidgetsPanelOnboarding() = 0;
    // Whether the calendar or the Bluetooth permission is still undecided.
    virtual bool widgetsPanelPermissionsUndecided() const = 0;
};

// The trackpad gesture tutorial: a completed swipe marks its step when it is the current one.
class GestureTutorial {
public:
    virtual ~GestureTutorial() = default;
    virtual void notificationsSwiped(bool open) = 0;
    virtual void widgetsSwiped(bool open) = 0;
};
