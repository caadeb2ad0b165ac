#pragma once

#include "Neighbours/Onboarding.h"
#include "Neighbours/Services.h"
#include "Neighbours/SettingsWindow.h"
#include "Neighbours/WidgetsPanel.h"

class UserDefaults;

// The program's stand-ins for neighbours that are not built yet. Each keeps what state it
// owns where the finished one will (user defaults keys), answers truthfully, and logs (once
// per kind of request) what it cannot do yet instead of pretending.

class PendingOnboarding final : public OnboardingWindowController, public GestureTutorial {
public:
    void showOnboarding() override;
    void showWidgetsPanelOnboarding() override;
    // No calendar store and no Bluetooth here: both permissions are denied, not undecided.
    bool widgetsPanelPermissionsUndecided() const override { return false; }
    // No tutorial is ever running.
    void notificationsSwiped(bool) override {}
    void widgetsSwiped(bool) override {}
};

// No system Notification Center and no menu-bar clock on this desktop: nothing to watch.
class NoNotificationCenterReplacement final : public NotificationCenterReplacement {
public:
    void startWatcher(std::function<void()>) override {}
    void startClockInterceptor(std::function<void()>) override {}
    void expectPanel() override {}
};
