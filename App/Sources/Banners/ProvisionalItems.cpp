/*
 * Builds the item shown for a system banner from the banner's own text and whatever an earlier
 * item of the same app and title can lend. make() looks up that previous item first, because the
 * app name, the reply route and the actions all depend on it. An item that can reply gets no
 * actions; any other takes them from a known item with matching buttons, or gets ones that press
 * the banner's.
 */
#include "Banners/ProvisionalItems.h"

#include "Banners/BannerApps.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/SystemNotificationBundle.h"

#include <algorithm>

namespace ProvisionalItems {

namespace {

constexpr int recentItemsOfferingActions = 5;

// Without a previous item the app alone decides; with one, a reply route it had is enough for any
// app.
bool canReply(const QString& bundleID, const std::optional<NotificationItem>& previous)
{
    return isReplyApp(bundleID) || (previous && previous->replyCapability().canReply());
}

bool fits(const NotificationItem& candidate, const SystemBanner& banner)
{
    const QList<NotificationAction>& own = candidate.actions();
    const bool hasBareButton = std::any_of(own.begin(), own.end(), [](const NotificationAction& action) {
        return action.title().isEmpty() && action.identifier() == QStringLiteral("ACTION");
    });
    // An untitled action cannot be compared by name, so such a candidate fits any banner with
    // exactly one button, whatever that button says.
    if (hasBareButton)
        return banner.buttonTitles.size() == 1;
    QStringList titles;
    for (const NotificationAction& action : own)
        titles.append(action.title());
    // Count, order and spelling must all agree: Accept, Decline does not fit Decline, Accept.
    return titles == banner.buttonTitles;
}

}

bool isReplyApp(const QString& bundleID)
{
    return IMessageThread::isIMessageBundleID(bundleID) || WhatsAppThread::isWhatsAppBundleID(bundleID)
        || TelegramThread::isTelegramBundleID(bundleID);
}

std::optional<NotificationItem> previousItem(const SystemBanner& banner, const QString& bundleID,
                                             const QList<NotificationItem>& feedItems)
{
    for (const NotificationItem& item : feedItems)
        if (item.appBundleID() == bundleID && item.title() == banner.title)
            return item;
    return std::nullopt;
}

NotificationItem make(const SystemBanner& banner, const QString& bundleID, const QList<NotificationItem>& feedItems,
                      Date now, const QString& uuid)
{
    const std::optional<NotificationItem> previous = previousItem(banner, bundleID, feedItems);
    const bool replies = canReply(bundleID, previous);

    NotificationItemFields fields;
    fields.id = idPrefix + uuid;
    fields.appBundleID = bundleID;
    // A previous item settles the name even if its own is empty; the later sources are asked only
    // without one.
    if (previous)
        fields.appName = previous->appName();
    else if (std::optional<QString> name = SystemNotificationBundle::displayName(bundleID))
        fields.appName = *name;
    else if (!banner.appName.isEmpty())
        fields.appName = banner.appName;
    else
        fields.appName = BannerApps::quotedName(banner.title).value_or(QString());
    fields.title = banner.title;
    fields.subtitle = banner.subtitle;
    fields.body = banner.body;
    fields.timestamp = now;
    fields.source = NotificationSource::accessibility;
    // A previous item that can reply lends its own route; failing that, a reply app gets axReply()
    // and any other app openApp().
    if (previous && previous->replyCapability().canReply())
        fields.replyCapability = previous->replyCapability();
    else
        fields.replyCapability = replies ? ReplyCapability::axReply() : ReplyCapability::openApp();
    if (previous) {
        fields.senderImageURL = previous->senderImageURL();
        fields.senderHandle = previous->senderHandle();
        fields.subjectAppBundleID = previous->subjectAppBundleID();
        fields.chatIdentifiers = previous->chatIdentifiers();
    }
    if (!replies)
        fields.actions = actions(banner, bundleID, previous, feedItems);
    return NotificationItem(std::move(fields));
}

QList<NotificationAction> actions(const SystemBanner& banner, const QString& bundleID,
                                  const std::optional<NotificationItem>& previous, const QList<NotificationItem>& feedItems)
{
    QList<NotificationItem> candidates;
    if (previous)
        candidates.append(*previous);
    for (const NotificationItem& item : feedItems) {
        // The previous item takes none of the five places: with it the list stops at six, without
        // it at five. It can be listed twice, being in the feed too, which only repeats a test.
        if (candidates.size() >= recentItemsOfferingActions + (previous ? 1 : 0))
            break;
        if (item.appBundleID() == bundleID)
            candidates.append(item);
    }
    for (const NotificationItem& candidate : candidates)
        if (fits(candidate, banner))
            return candidate.actions();

    QList<NotificationAction> pressed;
    for (int index = 0; index < banner.buttonTitles.size(); ++index) {
        const QString& title = banner.buttonTitles[index];
        // The index keeps ids distinct when titles repeat: the second button is banner-action-1.
        pressed.append(NotificationAction(actionIDPrefix + QString::number(index), title, title, false,
                                          NotificationAction::Route::pressBanner()));
    }
    return pressed;
}

}
