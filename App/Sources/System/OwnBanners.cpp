/*
 * Passes calls between the banner controller and the notification panel's coordinator. The
 * constructor completes the environment, builds the controller from it and registers this object
 * as the controller's center. Panel queries and reply steps then go straight on to the
 * coordinator, with no state of their own kept here.
 */
#include "System/OwnBanners.h"

#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "Panel/NotificationCenterCoordinator.h"
#include "PanelUI/Navigation/PanelNavigation.h"

namespace {

// The program catches the system's banners through accessibility unless told otherwise.
BannerEnvironment withSystemInterceptor(BannerEnvironment environment)
{
    // A factory the caller supplied is kept; only an empty one is filled in, before the controller
    // receives the environment.
    if (!environment.makeInterceptor)
        environment.makeInterceptor = [](SystemBannerInterception::Handler onBanners) {
            return std::make_unique<SystemBannerInterceptor>(std::move(onBanners));
        };
    return environment;
}

}

OwnBanners::OwnBanners(NotificationFeed& feed, NotificationActionService& actionService,
                       NotificationCenterCoordinator& coordinator, BannerEnvironment environment)
    : m_coordinator(coordinator), m_controller(feed, actionService, withSystemInterceptor(std::move(environment)))
{
    // Comes once both members are initialised, since the panel methods reached through this
    // pointer use m_coordinator.
    m_controller.setCenter(this);
}

void OwnBanners::stopCatchingSystemBanners()
{
    // Off restores any system banner window the interceptor had moved away.
    if (SystemBannerInterception* interceptor = m_controller.interceptor())
        interceptor->setEnabled(false);
}

bool OwnBanners::isPanelVisible() const
{
    return m_coordinator.isVisible();
}

void OwnBanners::showReply(const NotificationItem& item, bool isLoading)
{
    m_coordinator.showReply(item, isLoading);
}

void OwnBanners::resolvePendingReply(const QString& pendingID, const NotificationItem& item)
{
    m_coordinator.navigation().resolvePendingReply(pendingID, item);
}

void OwnBanners::cancelPendingReply(const QString& pendingID)
{
    m_coordinator.cancelPendingReply(pendingID);
}
