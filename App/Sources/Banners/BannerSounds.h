#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>

#include <optional>

// The sounds that go with banners.
class BannerSounds {
public:
    virtual ~BannerSounds() = default;

    // Learns from the feed which apps bring their own sound.
    virtual void learn(const QList<NotificationItem>& items) = 0;
    // The sound for a notification of `bundleID` (may be empty).
    virtual void playSound(const QString& bundleID, std::optional<bool> requestsSound) = 0;
    // The "Glass" sound of an event alert.
    virtual void playAlertSound() = 0;
};
