#pragma once

#include "NotificationModels/NotificationItem.h"
#include "NotificationModels/SlackMessageRef.h"

#include <QString>

#include <optional>

// Per chat app: which notifications can show a conversation thread, and which thread a
// notification belongs to. Bundle ids are lower-cased before they are compared.

namespace IMessageThread {
bool isIMessageBundleID(const QString& bundleID);
// A Messages notification with a (non-empty) sender handle.
bool canShowThread(const NotificationItem& item);
// Same as ConversationThread::threadKey.
QString threadKey(const NotificationItem& item);
}

namespace WhatsAppThread {
bool isWhatsAppBundleID(const QString& bundleID);
// A WhatsApp notification with a title (the chat's name).
bool canShowThread(const NotificationItem& item);
}

namespace TelegramThread {
bool isTelegramBundleID(const QString& bundleID);
bool canShowThread(const NotificationItem& item);
}

namespace SignalThread {
bool isSignalBundleID(const QString& bundleID);
// A Signal notification whose title names a chat (not the app itself).
bool canShowThread(const NotificationItem& item);

struct ChatAndSender {
    QString chat;
    std::optional<QString> sender;
};
// Signal titles group messages "<sender> in <group>"; anything else is the chat alone.
ChatAndSender chatAndSender(const QString& title);
}

namespace SlackThread {
// The item's Slack message reference; nothing for other items and for saved items.
std::optional<SlackMessageRef> message(const NotificationItem& item);
bool canShowThread(const NotificationItem& item);
// "slack|<team>|<channel>", plus "|<thread ts>" for replies inside a thread.
QString threadKey(const SlackMessageRef& ref);

struct SenderAndText {
    std::optional<QString> sender;
    QString text;
};
// Channel message bodies read "<sender>: <text>"; direct messages carry no sender.
SenderAndText senderAndText(const QString& body, const SlackMessageRef& ref);
}

namespace ConversationThread {
// Whether any chat app's rule can show a thread for the item.
bool canShowThread(const NotificationItem& item);
// The key of the thread the item belongs to, for any item: "<bundle id>|<chat>" in lower
// case, or the Slack thread key.
QString threadKey(const NotificationItem& item);
}
