#pragma once

#include "Neighbours/Onboarding.h"
#include "Neighbours/Services.h"
#include "Neighbours/SettingsWindow.h"
#include "Neighbours/WidgetsPanel.h"

// The program's stand-ins for neighbours that have nothing to do on this desktop.

// No system Notification Center and no menu-bar clock on this desktop: nothing to watch.
class NoNotificationCenterReplacement final : public NotificationCenterReplacement {
public:
    void startWatcher(std::function<void()>) override {}
    void startClockInterceptor(std::function<void()>) override {}
    void expectPanel() override {}
};
