#include "NotificationModels/ConversationThread.h"

#include "NotificationModels/KnownApps.h"
#include "NotificationModels/TextRules.h"

#include <QSet>

namespace {

bool inSet(const QSet<QString>& ids, const QString& bundleID)
{
    return ids.contains(bundleID.toLower());
}

bool hasChatTitle(const NotificationItem& item)
{
    return !TextRules::isBlank(item.title());
}

// The longest sender name a Slack body can start with (user-perceived characters).
constexpr qsizetype maximumSlackSenderLength = 80;

}

namespace IMessageThread {

bool isIMessageBundleID(const QString& bundleID)
{
    static const QSet<QString> ids = {QStringLiteral("com.apple.mobilesms"), QStringLiteral("com.apple.messages")};
    return inSet(ids, bundleID);
}

bool canShowThread(const NotificationItem& item)
{
    return isIMessageBundleID(item.appBundleID()) && item.senderHandle() && !item.senderHandle()->isEmpty();
}

QString threadKey(const NotificationItem& item)
{
    return ConversationThread::threadKey(item);
}

}

namespace WhatsAppThread {

bool isWhatsAppBundleID(const QString& bundleID)
{
    static const QSet<QString> ids = {
        QStringLiteral("net.whatsapp.whatsapp"), QStringLiteral("net.whatsapp.whatsappsmb"),
        QStringLiteral("desktop.whatsapp"),
    };
    return inSet(ids, bundleID);
}

bool canShowThread(const NotificationItem& item)
{
    return isWhatsAppBundleID(item.appBundleID()) && hasChatTitle(item);
}

}

namespace TelegramThread {

bool isTelegramBundleID(const QString& bundleID)
{
    static const QSet<QString> ids = {QStringLiteral("com.tdesktop.telegram"), QStringLiteral("ru.keepcoder.telegram")};
    return inSet(ids, bundleID);
}

bool canShowThread(const NotificationItem& item)
{
    return isTelegramBundleID(item.appBundleID()) && hasChatTitle(item);
}

}

namespace SignalThread {

bool isSignalBundleID(const QString& bundleID)
{
    return bundleID.toLower() == KnownApps::signal;
}

bool canShowThread(const NotificationItem& item)
{
    if (!isSignalBundleID(item.appBundleID()))
        return false;
    const QString title = TextRules::trimmed(item.title());
    // A notice titled with the app's own name is not a conversation.
    return !title.isEmpty() && title.toLower() != u"signal";
}

ChatAndSender chatAndSender(const QString& title)
{
    const QString t = TextRules::trimmed(title);
    const qsizetype at = t.indexOf(u" in ");
    if (at < 0)
        return {t, std::nullopt};
    const QString sender = TextRules::trimmedOfSpaces(QStringView(t).left(at));
    const QString chat = TextRules::trimmedOfSpaces(QStringView(t).mid(at + 4));
    if (sender.isEmpty() || chat.isEmpty())
        return {t, std::nullopt};
    return {chat, sender};
}

}

namespace SlackThread {

std::optional<SlackMessageRef> message(const NotificationItem& item)
{
    const auto& reference = item.appReference();
    if (!reference)
        return std::nullopt;
    const SlackMessageRef* ref = reference->slackRef();
    if (!ref || ref->kind() != SlackMessageRef::Kind::message)
        return std::nullopt;
    return *ref;
}

bool canShowThread(const NotificationItem& item)
{
    return message(item).has_value();
}

QString threadKey(const SlackMessageRef& ref)
{
    QString key = QStringLiteral("slack|") + ref.teamID() + u'|' + ref.itemID();
    if (ref.isThreadReply())
        key += u'|' + *ref.threadTS();
    return key;
}

SenderAndText senderAndText(const QString& body, const SlackMessageRef& ref)
{
    // Direct-message bodies carry no sender prefix.
    if (ref.kind() != SlackMessageRef::Kind::message || ref.itemID().startsWith(u'D'))
        return {std::nullopt, body};
    const qsizetype at = body.indexOf(u": ");
    if (at < 0)
        return {std::nullopt, body};
    const QString sender = TextRules::trimmedOfSpaces(QStringView(body).left(at));
    if (sender.isEmpty() || sender.contains(u'\n') || TextRules::characterCount(sender) > maximumSlackSenderLength)
        return {std::nullopt, body};
    return {sender, body.mid(at + 2)};
}

}

namespace ConversationThread {

bool canShowThread(const NotificationItem& item)
{
    return IMessageThread::canShowThread(item) || WhatsAppThread::canShowThread(item)
        || SlackThread::canShowThread(item) || SignalThread::canShowThread(item)
        || TelegramThread::canShowThread(item);
}

QString threadKey(const NotificationItem& item)
{
    if (const auto ref = SlackThread::message(item))
        return SlackThread::threadKey(*ref);
    QString name;
    if (SignalThread::canShowThread(item)) {
        name = SignalThread::chatAndSender(item.title()).chat;
    } else {
        const auto& handle = item.senderHandle();
        name = TextRules::trimmed(handle && !handle->isEmpty() ? *handle : item.title());
    }
    return item.appBundleID().toLower() + u'|' + name.toLower();
}

}
