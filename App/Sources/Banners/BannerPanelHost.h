#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QString>

// What the banners need of the notification panel: whether it is on screen, and opening
// the reply view, also for a notification whose row has not arrived yet.
class BannerPanelHost {
public:
    virtual ~BannerPanelHost() = default;

    virtual bool isPanelVisible() const = 0;
    // Opens the panel with the reply view on the item; `isLoading` while the full item is
    // still awaited.
    virtual void showReply(const NotificationItem& item, bool isLoading) = 0;
    // The full item arrived: the reply opened on `pendingID` continues on it.
    virtual void resolvePendingReply(const QString& pendingID, const NotificationItem& item) = 0;
    // The full item never arrived: the reply opened on `pendingID` is given up.
    virtual void cancelPendingReply(const QString& pendingID) = 0;
};
