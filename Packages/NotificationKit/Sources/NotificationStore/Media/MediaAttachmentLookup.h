#pragma once

#include "Clock/Date.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Finds the voice note or picture a chat notification announces, in the chat app's own
// database: the incoming attachment of that chat nearest to the delivery time, within 120 s
// either side, when its file exists. Only the notification's own chat is searched (Messages:
// the sender's handle; WhatsApp: its chat ids), so another chat's media is never shown.
// Each call opens and closes its own read-only connection; any thread.
namespace MediaAttachmentLookup {

// While one is alive on a thread, the lookups of that thread keep their connections and
// statements and reuse them; all are closed when it ends. The reader holds one around the
// rows of one fetch, so a batch opens each chat database once and nothing stays open (or
// locked) between polls.
class BatchScope {
public:
    BatchScope();
    ~BatchScope();
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    bool m_ownsBatch; // an inner scope shares the outer one's batch
};

QString messagesDBPath();
// The personal or the Business app's container, by the posting app's bundle id.
QString whatsAppContainer(const QString& bundleID);
QString whatsAppDBPath(const QString& bundleID);
QString whatsAppMediaBasePath(const QString& bundleID); // ends with "/"

// Nothing without a sender handle.
std::optional<QUrl> findMessagesAudioAttachment(const std::optional<QString>& senderHandle, Date notificationDate);
std::optional<QUrl> findMessagesImageAttachment(const std::optional<QString>& senderHandle, Date notificationDate);

// Nothing without chat ids; a group id, when there is one, names the chat.
std::optional<QUrl> findWhatsAppAudioAttachment(const QString& bundleID, const QStringList& chatIdentifiers, Date notificationDate);
std::optional<QUrl> findWhatsAppImageAttachment(const QString& bundleID, const QStringList& chatIdentifiers, Date notificationDate);

}
