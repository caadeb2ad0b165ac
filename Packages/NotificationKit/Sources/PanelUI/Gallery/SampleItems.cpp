/*
 * Makes the sample notifications used by the gallery scenes. The public functions each describe
 * one case, such as a reply, a link, a bare action or calendar buttons, and pass it through
 * make(), which fills in the item. Times are offsets back from the `now` given by the caller, so
 * the same `now` yields the same items. IDs are fixed strings that scenes use to select a row, so
 * changing one here means changing it there.
 */
#include "PanelUI/Gallery/SampleItems.h"

#include <QUrl>

namespace SampleItems {

namespace {

// The defaults describe an item that can neither be replied to nor acted on; callers pass only
// what differs.
NotificationItem make(const QString& id, const QString& bundleID, const QString& appName, const QString& title,
                      const QString& body, const QDateTime& at, ReplyCapability reply = ReplyCapability::none(),
                      QList<NotificationAction> actions = {})
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = bundleID;
    fields.appName = appName;
    fields.title = title;
    fields.body = body;
    fields.timestamp = Date::fromQDateTime(at);
    fields.replyCapability = reply;
    fields.actions = std::move(actions);
    return NotificationItem(std::move(fields));
}

// Makes an action carried out by pressing the banner's own button, in contrast to one that opens a
// URL.
NotificationAction press(const QString& id, const QString& title, const QString& identifier, bool destructive = false)
{
    return NotificationAction(id, title, identifier, destructive, NotificationAction::Route::pressBanner());
}

}

NotificationItem replyable(const QDateTime& now)
{
    return make(QStringLiteral("com.example.chat-1-1"), QStringLiteral("com.example.chat"), QStringLiteral("Chat"),
                QStringLiteral("Mira Okafor"), QStringLiteral("Are we still on for lunch at noon?"), now.addSecs(-5 * 60),
                ReplyCapability::axReply(), {press(QStringLiteral("a1"), QStringLiteral("Mark as Read"), QStringLiteral("read"))});
}

// Its single action opens a settings URL instead of pressing the banner. With `now` at 09:41 the
// item is dated 07:41.
NotificationItem linkOnly(const QDateTime& now)
{
    return make(QStringLiteral("com.apple.softwareupdate-2-1"), QStringLiteral("com.apple.softwareupdate"),
                QStringLiteral("Software Update"), QStringLiteral("Updates Available"),
                QStringLiteral("Restart to finish installing updates."), now.addSecs(-2 * 3600), ReplyCapability::none(),
                {NotificationAction(QStringLiteral("u1"), QStringLiteral("Open Software Update"), QStringLiteral("open-software-update"),
                                    false, NotificationAction::Route::openURL(QUrl(QStringLiteral("x-apple.systempreferences:update"))))});
}

// The action has an identifier but no title, so a card has no label of its own to show for it. The
// item is 30 seconds old.
NotificationItem actionOnly(const QDateTime& now)
{
    return make(QStringLiteral("com.example.tasks-3-1"), QStringLiteral("com.example.tasks"), QStringLiteral("Tasks"),
                QStringLiteral("Daily review"), QStringLiteral("Three tasks are due today."), now.addSecs(-30),
                ReplyCapability::none(), {press(QStringLiteral("t1"), QString(), QStringLiteral("ACTION"))});
}

// Relies on the defaults of make() for no reply and no actions. At three days old it is the oldest
// of the samples.
NotificationItem plain(const QDateTime& now)
{
    return make(QStringLiteral("com.example.mail-4-1"), QStringLiteral("com.example.mail"), QStringLiteral("Mail"),
                QStringLiteral("Invoice #2041"), QStringLiteral("Your invoice for November is ready."), now.addSecs(-3 * 86400));
}

// Two actions, of which only Decline is marked destructive. The 14:00 in the body is fixed text
// and does not move with `now`.
NotificationItem calendar(const QDateTime& now)
{
    return make(QStringLiteral("com.apple.iCal-5-1"), QStringLiteral("com.apple.iCal"), QStringLiteral("Calendar"),
                QStringLiteral("Design review"), QStringLiteral("Today at 14:00 \u2013 Room 3"), now.addSecs(-90),
                ReplyCapability::none(),
                {press(QStringLiteral("c1"), QStringLiteral("Accept"), QStringLiteral("ACCEPT")),
                 press(QStringLiteral("c2"), QStringLiteral("Decline"), QStringLiteral("DECLINE"), true)});
}

// The three chat items share a bundle ID and have other apps' items between them, so a list must
// gather rows that are not adjacent to form the group.
QList<NotificationItem> feed(const QDateTime& now)
{
    // Builds a chat item from its number and age: 11 and 12 minutes give the ID
    // "com.example.chat-11-1" and a time 720 seconds back. Numbers start at 10, which keeps these
    // IDs apart from that of replyable().
    auto chat = [&](int n, const QString& sender, const QString& text, int minutes) {
        return make(QStringLiteral("com.example.chat-%1-1").arg(n), QStringLiteral("com.example.chat"), QStringLiteral("Chat"),
                    sender, text, now.addSecs(-minutes * 60), ReplyCapability::axReply());
    };
    return {chat(10, QStringLiteral("Mira Okafor"), QStringLiteral("On my way!"), 1), linkOnly(now),
            chat(11, QStringLiteral("Jonas Berg"), QStringLiteral("Pushed the fix, can you review?"), 12), plain(now),
            chat(12, QStringLiteral("Mira Okafor"), QStringLiteral("See you at noon."), 58)};
}

}
