#pragma once

#include "AccessibilityKit/SystemBanner.h"
#include "Clock/Date.h"
#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>

#include <optional>

// The notification a caught system banner stands for until its database row arrives.
namespace ProvisionalItems {

inline const QString idPrefix = QStringLiteral("banner-");
inline const QString actionIDPrefix = QStringLiteral("banner-action-");

// Apps whose provisional items offer an inline reply: Messages, WhatsApp and Telegram under
// every bundle id their conversations are known by.
bool isReplyApp(const QString& bundleID);

// The newest feed item of the same app with exactly the banner's title.
std::optional<NotificationItem> previousItem(const SystemBanner& banner, const QString& bundleID,
                                             const QList<NotificationItem>& feedItems);

// The item shown for `banner` of the app `bundleID`, delivered `now`, with the id
// "banner-<uuid>". It borrows the app name, reply route, sender and chat of the previous
// item of the same conversation where there is one.
NotificationItem make(const SystemBanner& banner, const QString& bundleID, const QList<NotificationItem>& feedItems,
                      Date now, const QString& uuid);

// The actions of a provisional item that cannot reply: those of the previous item or of one
// of the app's five newest items whose buttons are the banner's, else one per button title,
// pressed by name on the system banner.
QList<NotificationAction> actions(const SystemBanner& banner, const QString& bundleID,
                                  const std::optional<NotificationItem>& previous, const QList<NotificationItem>& feedItems);

}
