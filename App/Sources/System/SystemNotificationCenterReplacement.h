#pragma once

#include "Neighbours/Services.h"

#include <memory>

class ClockClickInterceptor;
class Screens;
class SystemNotificationCenterWatcher;

// The program's panel in place of the system Notification Center: the watcher that notices the
// user opening the system panel and the interceptor of clicks on the menu-bar clock. Both stay
// idle while accessibility is not granted. GUI thread.
class SystemNotificationCenterReplacement final : public NotificationCenterReplacement {
public:
    explicit SystemNotificationCenterReplacement(Screens& screens);
    ~SystemNotificationCenterReplacement() override;

    void startWatcher(std::function<void()> onOpen) override;
    void startClockInterceptor(std::function<void()> onClick) override;
    void expectPanel() override;

private:
    Screens& m_screens;
    std::unique_ptr<SystemNotificationCenterWatcher> m_watcher;
    std::unique_ptr<ClockClickInterceptor> m_clockInterceptor;
};
