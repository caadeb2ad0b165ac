/*
 * Calls such as start() and removeAll() go to a banner controller held by value, while panel
 * queries and replies go to a coordinator held by reference. One object implements both
 * interfaces, so it can hand itself to its own controller as the center.
 */
#pragma once

#include "Banners/BannerController.h"
#include "Banners/BannerPanelHost.h"
#include "Neighbours/Services.h"

class NotificationCenterCoordinator;

// The program's own banner controller as the launch sequence starts it, replying through
// the notification panel's coordinator.
class OwnBanners final : public BannerControl, public BannerPanelHost {
public:
    OwnBanners(NotificationFeed& feed, NotificationActionService& actionService, NotificationCenterCoordinator& coordinator,
               BannerEnvironment environment = {});

    void start() override { m_controller.start(); }
    void removeAll(bool keepingEventAlerts) override { m_controller.removeAll(keepingEventAlerts); }
    void showEventAlert(const NotificationItem& item, bool playsSound) override
    {
        m_controller.showEventAlert(item, playsSound);
    }
    void stopCatchingSystemBanners() override;

    bool isPanelVisible() const override;
    void showReply(const NotificationItem& item, bool isLoading) override;
    void resolvePendingReply(const QString& pendingID, const NotificationItem& item) override;
    void cancelPendingReply(const QString& pendingID) override;

    BannerController& controller() { return m_controller; }

private:
    // Not owned: the coordinator must outlive this object.
    NotificationCenterCoordinator& m_coordinator;
    // Declared after m_coordinator, so it is built second and destroyed first.
    BannerController m_controller;
};
