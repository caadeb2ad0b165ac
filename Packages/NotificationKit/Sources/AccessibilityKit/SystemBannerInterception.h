#pragma once

#include "AccessibilityKit/SystemBanner.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>

#include <functional>
#include <memory>

// What the banner controller needs of the system banner interceptor: switching the catching
// of system banners on and off, and acting on the system element behind a caught banner.
// The interceptor reports each newly caught banner once, on the GUI thread, through the
// handler it is created with.
class SystemBannerInterception {
public:
    using Handler = std::function<void(const QList<SystemBanner>&)>;
    using Factory = std::function<std::unique_ptr<SystemBannerInterception>(Handler)>;

    virtual ~SystemBannerInterception() = default;

    // On: system banners are caught and moved out of sight. Off: they show again.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Puts every system banner window that is still off screen back on it.
    virtual void restoreStrandedWindows() = 0;
    // Presses or closes the system's own banner; false when it is gone or cannot be acted on.
    virtual bool open(const SystemBanner& banner) = 0;
    virtual bool close(const SystemBanner& banner) = 0;
    // Whether the system still shows the banner (true when it cannot tell).
    virtual bool isWaiting(const SystemBanner& banner) = 0;
    // Whether the banner shows the item: the rule that ties banner text to a notification.
    virtual bool shows(const SystemBanner& banner, const NotificationItem& item) const = 0;
};
